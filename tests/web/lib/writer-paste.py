#!/usr/bin/env python3
# Pastes the X clipboard into a new LibreOffice Writer document, as a teacher
# would, and prints what Writer made of it as JSON on standard output:
#   {"graphics": N, "text": "...", "graphicSizes": [[w_mm, h_mm], ...],
#    "graphicTypes": ["image/svg+xml", null, ...]}
# graphics counts Writer's graphic objects (a figure pasted as a picture); text
# is the document's text, paragraphs apart by "\n"; graphicTypes gives each
# graphic's picture type, null for a picture Writer could not read (shown as a
# broken-picture icon, yet still a graphic object).
#
# Usage: DISPLAY=:N python3 writer-paste.py [--timeout S] [--pdf FILE] [--screenshot FILE]
#   --pdf FILE         also saves the document as PDF, for a person to look at
#   --screenshot FILE  also saves the screen with Writer's window (ImageMagick's import)
#
# Writer runs with a window on $DISPLAY: headless, it would not use the X
# clipboard. Each run starts its own soffice with a fresh profile in a temporary
# folder and a UNO pipe of its own, so that runs at once do not meet, and ends
# it and removes the profile however the run ends (failure, timeout, SIGTERM).
# Exit status: 0 with the JSON printed, 1 on any failure (said on stderr).
import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import uuid

try:
    import uno
except ImportError:
    # python3-uno is built for Debian's Python; a python3 found first on PATH
    # (pyenv, a virtual environment) lacks it.
    if os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3") and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3", os.path.abspath(__file__)] + sys.argv[1:])
    raise
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException


class Timeout(Exception):
    pass


class Stopped(Exception):
    pass


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


# A fresh profile would open Writer's first document with the tip of the day,
# a modal dialog that holds the paste back.
PROFILE_SETTINGS = """<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="ShowTipOfTheDay" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="FirstRun" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Setup/Product"><prop oor:name="LastTimeDonateShown" oor:op="fuse"><value>2000000000</value></prop></item>
<item oor:path="/org.openoffice.Setup/Product"><prop oor:name="LastTimeGetInvolvedShown" oor:op="fuse"><value>2000000000</value></prop></item>
</oor:items>
"""


class Writer:
    """One soffice of our own: started by start(), ended by stop()."""

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="writer-paste-")
        self.pipe = "writerpaste_" + uuid.uuid4().hex
        self.process = None
        self.desktop = None
        self.document = None
        self.output_text = ""
        self.log = None
        # stop() may come from the other thread while start() is under way:
        # whichever comes second sees the other's work.
        self.lock = threading.Lock()
        self.stopped = False

    def start(self, deadline):
        os.makedirs(os.path.join(self.profile, "user"))
        with open(os.path.join(self.profile, "user", "registrymodifications.xcu"), "w", encoding="utf-8") as f:
            f.write(PROFILE_SETTINGS)
        self.log = open(os.path.join(self.profile, "soffice.log"), "w+b")
        with self.lock:
            if self.stopped:
                raise Stopped("stopped before soffice started")
            # A session of its own: soffice is a script that starts oosplash,
            # which starts soffice.bin; stop() ends the whole group.
            self.process = subprocess.Popen(
                [
                    "soffice",
                    "--norestore",
                    "--nologo",
                    "--nodefault",
                    "--nolockcheck",
                    "-env:UserInstallation=" + uno.systemPathToFileUrl(self.profile),
                    "--accept=pipe,name=%s;urp;StarOffice.ComponentContext" % self.pipe,
                ],
                stdin=subprocess.DEVNULL,
                stdout=self.log,
                stderr=subprocess.STDOUT,
                start_new_session=True,
            )
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
        url = "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % self.pipe
        while True:
            if self.process.poll() is not None:
                raise RuntimeError("soffice ended (status %d) before taking UNO calls: %s" % (self.process.returncode, self.output()))
            try:
                context = resolver.resolve(url)
                break
            except NoConnectException:
                if time.monotonic() > deadline:
                    raise Timeout("soffice took no UNO calls in time")
                time.sleep(0.5)
        self.desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
        self.dispatcher = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.DispatchHelper", context)

    def new_document(self):
        self.document = self.desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, ())
        if self.document is None:
            raise RuntimeError("Writer made no new document")
        # The whole screen: the screenshot shows the page, not a small window
        # (there is no window manager to size it).
        window = self.document.getCurrentController().getFrame().getContainerWindow()
        window.setPosSize(0, 0, 1280, 1024, 15)
        window.setVisible(True)

    def paste(self):
        frame = self.document.getCurrentController().getFrame()
        self.dispatcher.executeDispatch(frame, ".uno:Paste", "", 0, ())

    def read(self):
        graphics = self.document.getGraphicObjects()
        sizes = []
        types = []
        for i in range(graphics.getCount()):
            graphic = graphics.getByIndex(i)
            size = graphic.getSize()  # in 1/100 mm
            sizes.append([size.Width / 100, size.Height / 100])
            # A picture Writer could not read still makes a graphic object (a
            # broken-picture icon with the alt text): its Graphic is empty.
            picture = graphic.Graphic
            empty = picture is None or picture.GraphicType == 0
            types.append(None if empty else picture.MimeType)
        # Writer ends paragraphs with the Windows line end in getString.
        text = self.document.getText().getString().replace("\r\n", "\n")
        return {"graphics": len(sizes), "text": text, "graphicSizes": sizes, "graphicTypes": types}

    def save_pdf(self, path):
        self.document.storeToURL(
            uno.systemPathToFileUrl(os.path.abspath(path)), (prop("FilterName", "writer_pdf_Export"),)
        )

    def group_gone(self, seconds):
        deadline = time.monotonic() + seconds
        while True:
            self.process.poll()  # reaps our child: a zombie still counts in the group
            try:
                os.killpg(self.process.pid, 0)
            except ProcessLookupError:
                return True
            if time.monotonic() >= deadline:
                return False
            time.sleep(0.1)

    def output(self):
        if self.log is None:
            return ""
        try:
            self.log.flush()
            self.log.seek(0)
            return self.log.read().decode("utf-8", "replace").strip()[-2000:]
        except Exception:
            return ""

    def close(self):
        try:
            if self.document is not None:
                self.document.setModified(False)
                self.document.close(True)
            if self.desktop is not None:
                self.desktop.terminate()
        except Exception:
            pass  # the bridge goes down with soffice: expected

    def stop(self, politely):
        """Ends soffice and removes the profile. Politely (closing the document,
        then terminating) when soffice answers; at once when it may be stuck,
        as a UNO call would then hang this thread too."""
        with self.lock:
            self.stopped = True
        if politely:
            # Given 20 s: soffice that answered a moment ago may hang now.
            closing = threading.Thread(target=self.close, daemon=True)
            closing.start()
            closing.join(20)
        if self.process is not None:
            # soffice.bin may outlive the program that started it: the whole
            # group has to be gone.
            gone = politely and self.group_gone(25)
            for sig in () if gone else (signal.SIGTERM, signal.SIGKILL):
                try:
                    os.killpg(self.process.pid, sig)
                except ProcessLookupError:
                    break
                if self.group_gone(10):
                    break
        self.output_text = self.output()
        try:
            self.log.close()
        except Exception:
            pass
        shutil.rmtree(self.profile, ignore_errors=True)


def settle(writer, deadline):
    """Reads the document until two reads 1 s apart agree: a picture may still
    be arriving when the paste returns."""
    last = writer.read()
    while time.monotonic() < deadline:
        time.sleep(1)
        now = writer.read()
        if now == last:
            return now
        last = now
    return last


def work(writer, args, deadline, outcome):
    try:
        writer.start(deadline)
        writer.new_document()
        writer.paste()
        result = settle(writer, deadline)
        if args.pdf:
            writer.save_pdf(args.pdf)
        if args.screenshot:
            subprocess.run(["import", "-window", "root", args.screenshot], check=True, timeout=60)
        outcome["result"] = result
    except BaseException as error:
        outcome["error"] = error
    finally:
        outcome["done"].set()


def main():
    parser = argparse.ArgumentParser(description="Pastes the X clipboard into a new Writer document; prints JSON.")
    parser.add_argument("--timeout", type=float, default=240, help="seconds for the whole run (default 240)")
    parser.add_argument("--pdf", help="also save the document as PDF here")
    parser.add_argument("--screenshot", help="also save the screen with Writer's window here (PNG)")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        print("writer-paste: DISPLAY is not set: Writer reads the X clipboard through a window", file=sys.stderr)
        return 1

    # The UNO calls run in a thread of their own: a call that hangs (soffice
    # stuck on a dialog) cannot be interrupted, while this thread can wait with
    # a deadline, take signals, and end soffice, which makes the call fail.
    stop_signal = []

    def on_stop(signum, frame):
        stop_signal.append(signum)
        outcome["done"].set()

    writer = Writer()
    outcome = {"done": threading.Event()}
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(sig, on_stop)
    deadline = time.monotonic() + args.timeout
    worker = threading.Thread(target=work, args=(writer, args, deadline, outcome), daemon=True)
    try:
        worker.start()
        outcome["done"].wait(args.timeout + 5)
        if stop_signal:
            error = Stopped("stopped by signal %d" % stop_signal[0])
        elif "result" in outcome:
            error = None
        elif "error" in outcome:
            error = outcome["error"]
        else:
            error = Timeout("no result in %g s" % args.timeout)
    finally:
        # A second signal must not cut the cleanup short.
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            signal.signal(sig, signal.SIG_IGN)
        writer.stop(politely=not stop_signal and outcome["done"].is_set())
    worker.join(10)
    if error is not None:
        log = writer.output_text
        print("writer-paste: %s: %s%s" % (type(error).__name__, error, "\nsoffice said: " + log if log else ""), file=sys.stderr)
        return 1
    json.dump(outcome["result"], sys.stdout, ensure_ascii=False)
    print()
    return 0


if __name__ == "__main__":
    sys.exit(main())
