"""The program's window as the accessibility bus (AT-SPI) shows it: shared by
the accessibility check and the window soak."""
import sys

import pyatspi

from waiting import poll_for

# Generous: the program's first start on a busy machine builds the font caches.
WINDOW_SECONDS = 300


def find_window(pid):
    """The top-level accessible of the process, once it has registered."""

    def registered():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app[0]
        return None

    window = poll_for(WINDOW_SECONDS, registered, every=0.2)
    if window is None:
        sys.exit(f"FAIL: process {pid} did not appear on the accessibility bus within {WINDOW_SECONDS} s")
    return window


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def text_of(node):
    # Qt gives a label's text as its accessible name (it offers no Text interface).
    node.clearCache()
    return node.name
