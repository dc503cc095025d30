#!/usr/bin/env bash
# Starts the program on a private session bus with Qt's AT-SPI bridge on, and
# checks it through the accessibility bus with atspi_check.py.
#   check-accessibility.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
exec dbus-run-session -- bash -c '
    # Bring the accessibility bus up first, so the program finds it at start.
    /usr/bin/python3 -c "import pyatspi; pyatspi.Registry.getDesktop(0)" >/dev/null 2>&1
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" &
    program_pid=$!
    trap "kill $program_pid 2>/dev/null" EXIT
    /usr/bin/python3 "$2" "$(basename "$1")"
' check "$program" "$here/atspi_check.py" 2> >(grep -v -e "^dbus-daemon" -e "SpiRegistry daemon" >&2)
