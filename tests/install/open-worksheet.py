#!/usr/bin/env python3
"""Opens a file in headless Chromium, as a desktop entry's `xdg-open FILE` has
the web browser do, follows it wherever it leads, and prints the address it
ends at once the worksheet view shows and the drill's form does not. Fails
when that does not happen within 10 seconds.

Chromium is driven through its DevTools protocol over a pipe (file
descriptors 3 and 4, messages ended by a NUL), which needs nothing beyond
Python's standard library.
    open-worksheet.py FILE
"""
import json
import os
import pathlib
import signal
import subprocess
import sys
import tempfile
import time

# Chromium's switches for a machine whose network is closed.
CLOSED_NETWORK = ["--no-sandbox", "--disable-background-networking", "--disable-component-update",
                  "--disable-sync", "--no-first-run", "--disable-features=Translate,MediaRouter,OptimizationHints"]

STATE = """JSON.stringify((() => {
    const shown = (id) => { const e = document.getElementById(id);
                            return !!e && e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden'; };
    return { address: location.href, worksheet: shown('Worksheet'), form: shown('Form1') };
})())"""


class Browser:
    def __init__(self, profile):
        commands, self._commands = os.pipe()
        self._events, events = os.pipe()

        def pipes_at_3_and_4():
            # dup2 onto the descriptor itself would keep it closed on exec.
            for fd, number in ((commands, 3), (events, 4)):
                os.dup2(fd, number)
                os.set_inheritable(number, True)

        # Whatever the browser keeps goes into the profile, not into the
        # desktop's folders, which a caller may be watching.
        home = {f"XDG_{kind}_HOME": os.path.join(profile, kind.lower()) for kind in ("CONFIG", "DATA", "CACHE")}
        self.process = subprocess.Popen(
            ["chromium", "--headless", "--remote-debugging-pipe", f"--user-data-dir={profile}", *CLOSED_NETWORK,
             "about:blank"],
            env={**os.environ, **home},
            preexec_fn=pipes_at_3_and_4, close_fds=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        os.close(commands)
        os.close(events)
        self._next_id = 0
        self._buffer = b""

    def send(self, method, session=None, **params):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(self._commands, json.dumps(message).encode() + b"\0")
        while True:
            while b"\0" not in self._buffer:
                chunk = os.read(self._events, 65536)
                if not chunk:
                    raise RuntimeError(f"Chromium ended while answering {method}")
                self._buffer += chunk
            raw, self._buffer = self._buffer.split(b"\0", 1)
            reply = json.loads(raw)
            if reply.get("id") == self._next_id:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply["result"]

    def close(self):
        # Chromium's own helper processes go too: left behind, they would
        # go on writing into the profile while it is being removed.
        os.killpg(self.process.pid, signal.SIGKILL)
        self.process.wait()
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline and subprocess.run(
                ["pgrep", "-g", str(self.process.pid)], stdout=subprocess.DEVNULL).returncode == 0:
            time.sleep(0.05)


def main():
    target = pathlib.Path(sys.argv[1]).resolve()
    with tempfile.TemporaryDirectory() as profile:
        browser = Browser(profile)
        try:
            page = next(t for t in browser.send("Target.getTargets")["targetInfos"] if t["type"] == "page")
            session = browser.send("Target.attachToTarget", targetId=page["targetId"], flatten=True)["sessionId"]
            browser.send("Page.navigate", session, url=target.as_uri())
            state = None
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline:
                try:
                    result = browser.send("Runtime.evaluate", session, expression=STATE, returnByValue=True)
                    state = json.loads(result["result"]["value"])
                except (RuntimeError, KeyError) as error:  # between two pages, no document to ask
                    if browser.process.poll() is not None:
                        raise
                    state = {"between pages": str(error)}
                if state.get("worksheet") and not state.get("form"):
                    print(state["address"])
                    return 0
                time.sleep(0.1)
            print(f"{target.name} did not lead to the worksheet view: it ended at {state}", file=sys.stderr)
            return 1
        finally:
            browser.close()


sys.exit(main())
