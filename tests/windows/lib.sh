# Shared by the Windows tests' scripts, which run Windows programs under Wine on
# the test's X server.
set -euo pipefail
: "${WINEPREFIX:?set by the windows test preset}"
# No prompts for Wine's .NET and HTML engines, and no menu entries written
# into the Linux desktop for the shortcuts the MSI makes.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

fail() {
    echo "FAIL: $*"
    exit 1
}

# Moves to a Wine prefix of this test's own beside the suite's, made on first
# use (fresh: made anew), so that its settings reach no other test.
use_own_prefix() {
    export WINEPREFIX="$WINEPREFIX-$1"
    [ "${2:-}" != fresh ] || rm -rf "$WINEPREFIX"
    [ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1
    trap 'wineserver -k 2>/dev/null || true' EXIT
}

# Starts the program PATH in the background as Windows would start it: without
# the Unix display variables that Wine passes on to Windows programs. Sets
# program_pid; waiting for it gives the program's status.
start_program() {
    wine "$helper" launch "$(winepath -w "$1")" &
    program_pid=$!
}

# Waits up to SECONDS for the process PID to end, and returns its status.
wait_for_exit() {
    local pid=$1 seconds=$2
    for _ in $(seq $((seconds * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            return $?
        fi
        sleep 0.1
    done
    fail "process $pid still running after ${seconds} s"
}
