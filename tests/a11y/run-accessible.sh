#!/usr/bin/env bash
# Starts the program on a private session bus with Qt's AT-SPI bridge on, and
# runs a Python checker against it, given the program's process id first.
#   run-accessible.sh PROGRAM CHECKER [ARGS...]
set -euo pipefail
exec dbus-run-session -- bash -c '
    # Bring the accessibility bus up first, so the program finds it at start.
    /usr/bin/python3 -c "import pyatspi; pyatspi.Registry.getDesktop(0)" >/dev/null 2>&1
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" &
    program_pid=$!
    trap "kill $program_pid 2>/dev/null" EXIT
    checker=$2
    shift 2
    /usr/bin/python3 "$checker" "$program_pid" "$@"
' run-accessible "$@" 2> >(grep -v -e "^dbus-daemon" -e "SpiRegistry daemon" >&2)
