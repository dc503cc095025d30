# What writer-paste.py and calc-paste.py share: an soffice of their own on
# $DISPLAY, a new document of one kind, the X clipboard pasted into it as a
# person pastes, and a run that prints what the document made of it as JSON.
#
# soffice runs with a window on $DISPLAY: headless, it would not use the X
# clipboard. Each run starts its own soffice with a fresh profile in a temporary
# folder and a UNO pipe of its own, so that runs at once do not meet, and ends
# it and removes the profile however the run ends (failure, timeout, SIGTERM).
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
    # (pyenv, a virtual environment) lacks it. The script is run again there.
    if os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3") and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3", os.path.abspath(sys.argv[0])] + sys.argv[1:])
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


# A fresh profile would open the first document with the tip of the day, a
# modal dialog that holds the paste back.
PROFILE_SETTINGS = """<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="ShowTipOfTheDay" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="FirstRun" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Setup/Product"><prop oor:name="LastTimeDonateShown" oor:op="fuse"><value>2000000000</value></prop></item>
<item oor:path="/org.openoffice.Setup/Product"><prop oor:name="LastTimeGetInvolvedShown" oor:op="fuse"><value>2000000000</value></prop></item>
</oor:items>
"""


class Office:
    """One soffice of our own: started by start(), ended by stop(). A subclass
    names the document's kind (FACTORY), reads it (read) and says how it is
    saved as PDF (PDF_FILTER)."""

    FACTORY = None
    PDF_FILTER = None

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="office-paste-")
        self.pipe = "officepaste_" + uuid.uuid4().hex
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
        self.document = self.desktop.loadComponentFromURL(self.FACTORY, "_blank", 0, ())
        if self.document is None:
            raise RuntimeError("soffice made no new document of %s" % self.FACTORY)
        # The whole screen: the screenshot shows the document, not a small
        # window (there is no window manager to size it).
        window = self.document.getCurrentController().getFrame().getContainerWindow()
        window.setPosSize(0, 0, 1280, 1024, 15)
        window.setVisible(True)

    def dispatch(self, command):
        frame = self.document.getCurrentController().getFrame()
        self.dispatcher.executeDispatch(frame, command, "", 0, ())

    def paste(self):
        self.dispatch(".uno:Paste")

    def read(self):
        raise NotImplementedError

    def save_pdf(self, path):
        self.document.storeToURL(uno.systemPathToFileUrl(os.path.abspath(path)), (prop("FilterName", self.PDF_FILTER),))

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


def settle(office, deadline):
    """Reads the document until two reads 1 s apart agree: a picture may still
    be arriving when the paste returns."""
    last = office.read()
    while time.monotonic() < deadline:
        time.sleep(1)
        now = office.read()
        if now == last:
            return now
        last = now
    return last


def work(office, args, deadline, outcome):
    try:
        office.start(deadline)
        office.new_document()
        office.paste()
        result = settle(office, deadline)
        if args.pdf:
            office.save_pdf(args.pdf)
        if args.screenshot:
            subprocess.run(["import", "-window", "root", args.screenshot], check=True, timeout=60)
        outcome["result"] = result
    except BaseException as error:
        outcome["error"] = error
    finally:
        outcome["done"].set()


def main(office, name, description):
    """Parses the common options, pastes into the office's new document and
    prints what it read as JSON. Exit status: 0 with the JSON printed, 1 on
    any failure (said on stderr)."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--timeout", type=float, default=240, help="seconds for the whole run (default 240)")
    parser.add_argument("--pdf", help="also save the document as PDF here")
    parser.add_argument("--screenshot", help="also save the screen with the document's window here (PNG)")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        print("%s: DISPLAY is not set: soffice reads the X clipboard through a window" % name, file=sys.stderr)
        return 1

    # The UNO calls run in a thread of their own: a call that hangs (soffice
    # stuck on a dialog) cannot be interrupted, while this thread can wait with
    # a deadline, take signals, and end soffice, which makes the call fail.
    stop_signal = []

    def on_stop(signum, frame):
        stop_signal.append(signum)
        outcome["done"].set()

    outcome = {"done": threading.Event()}
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(sig, on_stop)
    deadline = time.monotonic() + args.timeout
    worker = threading.Thread(target=work, args=(office, args, deadline, outcome), daemon=True)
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
        office.stop(politely=not stop_signal and outcome["done"].is_set())
    worker.join(10)
    if error is not None:
        log = office.output_text
        print("%s: %s: %s%s" % (name, type(error).__name__, error, "\nsoffice said: " + log if log else ""), file=sys.stderr)
        return 1
    json.dump(outcome["result"], sys.stdout, ensure_ascii=False)
    print()
    return 0
