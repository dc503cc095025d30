#!/usr/bin/env python3
"""Prints "bell" for every bell rung on the X server ($DISPLAY), as the XKB
extension reports it; prints "ready" once it listens. Wine rings the X bell
for a Windows program's MessageBeep."""
import ctypes
import sys

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XkbQueryExtension.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_int)] * 5
x11.XkbSelectEvents.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

XKB_USE_CORE_KEYBOARD = 0x0100
XKB_BELL_NOTIFY_MASK = 1 << 8

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("bell_watch: cannot open the display")
opcode, event_base, error_base = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
major, minor = ctypes.c_int(1), ctypes.c_int(0)
if not x11.XkbQueryExtension(display, opcode, event_base, error_base, major, minor):
    sys.exit("bell_watch: the X server has no XKB")
x11.XkbSelectEvents(display, XKB_USE_CORE_KEYBOARD, XKB_BELL_NOTIFY_MASK, XKB_BELL_NOTIFY_MASK)
x11.XSync(display, 0)
print("ready", flush=True)

event = ctypes.create_string_buffer(192)  # an XEvent
while True:
    x11.XNextEvent(display, event)
    # Only bell notifications were asked for: every XKB event is one.
    if int.from_bytes(event.raw[0:4], "little") == event_base.value:
        print("bell", flush=True)
