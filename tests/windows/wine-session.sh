#!/usr/bin/env bash
# The Windows suite's Wine session, up from before its first Windows program to
# after its last: started by the setup of CTest's fixture, ended by its cleanup
# together with whatever the tests' own prefixes left running. Given the
# desktop helper, the session keeps Wine's desktop up too: its process would
# otherwise end after each test's last window, and the next test's first window
# would start it anew, attached to that test's streams. The session first makes
# the suite's prefix template, from which its own prefix and the tests' own are
# copied.
#   wine-session.sh start [desktop_helper.exe] | stop
set -euo pipefail
: "${WINEPREFIX:?set by the test preset}"
source "$(dirname "$0")/../../scripts/lib/common.sh"

keep_desktop() {
    local input=$WINEPREFIX/desktop-user.input log=$WINEPREFIX/desktop-user.log
    rm -f "$input"
    mkfifo "$input"
    # Read and written by the helper itself: its input never ends.
    setsid wine "$1" stay <>"$input" >"$log" 2>&1 &
    # Generous: Wine's first desktop on a fresh prefix sets up its fonts.
    drill_wait_until 120 "Wine's desktop" grep -q staying "$log" && return 0
    echo "Wine's desktop did not start: $(cat "$log")" >&2
    return 1
}

case ${1:-} in
start)
    drill_make_wine_prefix_template
    [ -d "$WINEPREFIX" ] || cp -a "$(drill_wine_prefix_template)" "$WINEPREFIX"
    drill_start_wine
    if [ -n "${2:-}" ]; then keep_desktop "$2"; fi
    ;;
stop) drill_stop_wine "$WINEPREFIX" "$WINEPREFIX"-* ;;
*)
    echo "usage: $0 start [desktop_helper.exe] | stop" >&2
    exit 2
    ;;
esac
