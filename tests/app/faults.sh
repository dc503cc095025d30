#!/usr/bin/env bash
# The program under faults from outside, each on an X server of its own:
# SIGTERM ends it at once with the usual status (143), and the X server going
# away ends it (status 1) instead of leaving it hanging or spinning.
#   faults.sh PROGRAM
set -u
program=$1
source "$(dirname "$0")/../../scripts/lib/common.sh"
failed=0

# The program's standard error, told where its window does not appear.
program_errors=$(mktemp)
drill_on_exit "rm -f $program_errors"

# Whether there is anything more to wait for: the window, or the program gone.
window_or_end() {
    drill_window_shown || drill_has_ended "$program_pid"
}

start_program() {
    drill_start_xvfb
    "$program" 2>"$program_errors" &
    program_pid=$!
    drill_on_exit "drill_stop_child $program_pid"
    drill_wait_until "$DRILL_WINDOW_SECONDS" "the program's window" window_or_end && drill_window_shown && return 0
    echo "FAIL: the window did not appear on $DISPLAY"; failed=1
    drill_has_ended "$program_pid" && echo "  the program ended; it said:" && sed 's/^/  /' "$program_errors"
}

# Waits up to the given seconds for the program to end; sets its status.
wait_for_exit() {
    if drill_wait_until "$1" "the program to end" drill_has_ended "$program_pid"; then
        wait "$program_pid"
        status=$?
        return
    fi
    kill -KILL "$program_pid" 2>/dev/null
    status="still running"
}

expect() {
    if [ "$2" = "$3" ]; then echo "ok   $1: status $2"; else echo "FAIL $1: status $2, expected $3"; failed=1; fi
}

start_program
# Short on purpose, both: the program must end promptly, not hang or spin.
kill -TERM "$program_pid" 2>/dev/null
wait_for_exit 2
expect "SIGTERM" "$status" 143
kill "$DRILL_XVFB_PID"; wait "$DRILL_XVFB_PID" 2>/dev/null

start_program
kill -KILL "$DRILL_XVFB_PID"; wait "$DRILL_XVFB_PID" 2>/dev/null
wait_for_exit 5
expect "X server gone" "$status" 1

exit $failed
