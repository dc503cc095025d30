#!/usr/bin/python3
"""Window soak: thousands of clicks in random order on the three buttons
through the X server (xdotool). After every copy the clipboard, read back by
another process (xclip), must equal what the question box shows (read through
AT-SPI); the program's resident memory is sampled as it goes.

    soak.py PID CLICKS
"""
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tests/a11y"))
from accessible_window import extents, find_window, text_of  # noqa: E402
from waiting import poll_for  # noqa: E402

# Memory is compared from the end of the warm-up on: a quarter of the run, at
# most 500 clicks, so that a short run in CI still has a long stretch to measure.
MAX_WARM_UP = 500
MAX_GROWTH_KIB = 1024


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")


def centre(node):
    x, y, width, height = extents(node)
    return x + width // 2, y + height // 2


def clipboard_text():
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"],
                            capture_output=True, timeout=10)
    return result.stdout.decode("utf-8")


def main():
    pid, clicks = int(sys.argv[1]), int(sys.argv[2])
    warm_up = min(MAX_WARM_UP, clicks // 4 // 100 * 100)
    window = find_window(pid)
    children = list(window)
    question = children[1]
    buttons = {"mode": centre(children[4]), "pose": centre(children[6]), "copy": centre(children[8])}
    rng = random.Random(2026)
    copies = mismatches = 0
    samples = []
    for click in range(1, clicks + 1):
        name = rng.choice(list(buttons))
        x, y = buttons[name]
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "--delay", "0", "1"], check=True)
        if name == "copy":
            copies += 1
            # The click travels through the X server; give it up to two seconds to land.
            shown, pasted = poll_for(2, lambda: (text_of(question), clipboard_text()),
                                     done=lambda seen: seen[0] == seen[1], every=0.01)
            if shown != pasted:
                mismatches += 1
                print(f"click {click}: question box {shown!r}, clipboard {pasted!r}")
        if click % 100 == 0:
            samples.append((click, resident_kib(pid)))
    base = next(kib for at, kib in samples if at >= warm_up)
    final = samples[-1][1]
    peak = max(kib for at, kib in samples if at >= warm_up)
    print(f"clicks {clicks}, copies {copies}, mismatches {mismatches}")
    print(f"resident memory: {base} KiB after {warm_up} clicks, {final} KiB at the end, "
          f"peak {peak} KiB, growth {final - base} KiB")
    ok = mismatches == 0 and final - base < MAX_GROWTH_KIB
    print("PASS" if ok else "FAIL")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
