# Shared by the Windows tests' scripts, which run Windows programs under Wine on
# the test's X server. Wine's settings (the prefix, no prompts, no menu entries
# mirrored into the Linux desktop) come from the windows test preset.
set -euo pipefail
: "${WINEPREFIX:?set by the windows test preset}"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"

# To standard error, which a caller capturing a helper's output still shows.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Moves to a Wine prefix of this test's own beside the suite's, copied on first
# use (fresh: anew) from the suite's template, so that its settings reach no
# other test. Its Wine session lasts as long as the test, not just as long as
# each program.
use_own_prefix() {
    local template
    template=$(drill_wine_prefix_template)
    [ -d "$template" ] || fail "no Wine prefix template at $template: the WineSession fixture makes it"
    export WINEPREFIX="$WINEPREFIX-$1"
    drill_on_exit "drill_stop_wine $(printf %q "$WINEPREFIX")"
    if [ "${2:-}" = fresh ]; then
        drill_stop_wine "$WINEPREFIX"
        rm -rf "$WINEPREFIX"
    fi
    [ -d "$WINEPREFIX" ] || cp -a "$template" "$WINEPREFIX"
    drill_start_wine
}

# Starts the program PATH in the background as Windows would start it: without
# the Unix display variables that Wine passes on to Windows programs. Sets
# program_pid; waiting for it gives the program's status.
start_program() {
    wine "$helper" launch "$(winepath -w "$1")" &
    program_pid=$!
}

# Starts the program PATH, waits for its window, poses and copies a question
# with the keyboard (focus starts on the mode button: Tab, Space on the pose
# button; Tab, Space on the copy button), closes it, and prints what another
# program then pastes.
pose_copy_and_close() {
    start_program "$1"
    wine "$helper" window || fail "$1 showed no window"
    wine "$helper" type tsts
    local copied
    copied=$(wine "$helper" read) || fail "nothing on the clipboard after the copy"
    [[ "$copied" == " "*"ですか。" ]] || fail "the clipboard holds \"$copied\", not a question line"
    wine "$helper" close
    wait_for_exit "$program_pid" 20 || fail "$1 did not end cleanly"
    echo "$copied"
}

# Waits up to SECONDS for the process PID to end, and returns its status.
wait_for_exit() {
    local pid=$1 seconds=$2
    drill_wait_until "$seconds" "process $pid to end" drill_has_ended "$pid" ||
        fail "process $pid still running after ${seconds} s"
    wait "$pid"
}
