"""The program's window as the accessibility bus (AT-SPI) shows it: shared by
the accessibility check and the window soak."""
import sys
import time

import pyatspi


def find_window(pid):
    """The top-level accessible of the process, once it has registered."""
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app[0]
        time.sleep(0.2)
    sys.exit(f"FAIL: process {pid} did not appear on the accessibility bus")


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def text_of(node):
    # Qt gives a label's text as its accessible name (it offers no Text interface).
    node.clearCache()
    return node.name
