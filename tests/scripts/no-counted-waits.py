#!/usr/bin/env python3
"""Fails, naming the file and line, where a test or script waits by counting
polls (a loop of a fixed number of tries with a pause in it) instead of by a
deadline in seconds: the time such a loop allows grows and shrinks with how
slow each try is on a busy machine. Waits go through the shared helpers
(drill_wait_until in scripts/lib/common.sh, tests/web/lib/wait.mjs,
tests/a11y/waiting.py). A retry without a pause (a lost click sent again) is
not a wait and is left alone.
    no-counted-waits.py SOURCE_DIR"""
import pathlib
import re
import sys

# The head of a loop that runs a counted number of times.
COUNTED_LOOP = re.compile(
    r"for\s+\w+\s+in\s+\$\(seq\b"  # shell: for _ in $(seq 600)
    r"|for\s*\(\("  # shell: for ((i = 0; i < 10; i++))
    r"|\b(while|until)\b.*\s-(lt|le|gt|ge)\s"  # shell: while [ $tries -lt 100 ]
    r"|for\s*\([^;]*=\s*\d+\s*;[^;]*<"  # JavaScript, C++: for (let tries = 0; tries < 100; ...)
    r"|for\s+\w+\s+in\s+range\("  # Python: for _ in range(int(seconds * 10))
)
# A count kept inside a loop's body: [ $((tries += 1)) -le 50 ],
# tries=$((tries + 1)), tries += 1, ++tries.
COUNTER = re.compile(r"\$\(\(\s*\w+\s*(\+=|\+\+|-=|--)|\b(?P<n>\w+)=\$\(\(\s*(?P=n)\s*[-+]|\b\w+\s*[-+]=\s*1\b|\+\+\w|\w\+\+")
PAUSE = re.compile(r"\bsleep\b|\bSleep\(|setTimeout|msleep|usleep|qWait\b|sleep_for")
SOURCES = {".sh", ".py", ".mjs", ".js", ".cpp", ".h", ""}
SKIPPED_DIRS = {"node_modules", "__pycache__"}
# A loop's body: the lines after its head that are indented deeper, at most this many.
BODY_LINES = 15


def indent(line):
    return len(line) - len(line.lstrip())


def block(lines, at, deeper):
    """The lines from `at` (0-based) on that are indented deeper than it (a
    loop's body), or else as deep as it (the rest of the body it is in)."""
    taken = [lines[at]]
    for following in lines[at + 1 : at + 1 + BODY_LINES]:
        depth, own = indent(following), indent(lines[at])
        if following.strip() and (depth <= own if deeper else depth < own):
            break
        taken.append(following)
    return taken


def counted_waits(path):
    lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
    for at, line in enumerate(lines):
        if COUNTED_LOOP.search(line):
            body = block(lines, at, deeper=True)
        elif COUNTER.search(line):
            body = block(lines, at, deeper=False)
        else:
            continue
        if any(PAUSE.search(part) for part in body):
            yield at + 1, line.strip()


def main():
    root = pathlib.Path(sys.argv[1])
    me = pathlib.Path(__file__).resolve()
    found = 0
    for top in ("tests", "scripts"):
        for path in sorted((root / top).rglob("*")):
            if (not path.is_file() or path.suffix not in SOURCES or path.resolve() == me
                    or SKIPPED_DIRS.intersection(path.parts)):
                continue
            if path.suffix == "" and not path.read_bytes().startswith(b"#!"):
                continue
            for number, line in counted_waits(path):
                print(f"{path.relative_to(root)}:{number}: waits by counting tries, not by a deadline: {line}")
                found += 1
    if found:
        print(f"FAIL: {found} counted wait(s); wait with a deadline in seconds instead")
        return 1
    print("ok: no test or script waits by counting tries")
    return 0


sys.exit(main())
