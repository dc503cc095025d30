#!/usr/bin/env bash
# Started without a reachable display, the program must end with one line on
# standard error and a failure status, not abort with a core dump.
set -u
program=$1
failed=0

expect_one_line_failure() {
    local what=$1
    shift
    local stderr status
    stderr=$( (ulimit -c 0; env "$@" "$program") 2>&1 >/dev/null)
    status=$?
    if [ "$status" -eq 0 ] || [ "$status" -ge 128 ]; then
        echo "FAIL $what: status $status"; failed=1
    elif [ "$(printf '%s\n' "$stderr" | wc -l)" -ne 1 ] || [ -z "$stderr" ]; then
        echo "FAIL $what: expected one line, got:"; printf '%s\n' "$stderr"; failed=1
    else
        echo "ok   $what: status $status: $stderr"
    fi
}

expect_one_line_failure "no display set" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
expect_one_line_failure "display that is not there" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4094
expect_one_line_failure "platform that is not there" -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland
exit $failed
