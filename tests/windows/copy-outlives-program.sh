#!/usr/bin/env bash
# The question copied last stays on the clipboard after the program has ended:
# a teacher who closes the tool before pasting loses nothing. Another Windows
# program keeps the Wine session alive meanwhile, as a Windows desktop session
# would; it reads the clipboard while the program runs and after it has ended.
#   copy-outlives-program.sh PROGRAM.exe desktop_helper.exe
source "$(dirname "$0")/lib.sh"
program=$1 helper=$2
use_own_prefix session

session_input=$(mktemp -u)
mkfifo "$session_input"
wine "$helper" stay <"$session_input" &
exec 3>"$session_input"
rm -f "$session_input"

wine "$program" &
program_pid=$!
wine "$helper" window || fail "no window"
# Focus starts on the mode button: Tab to the pose button, Space; Tab to the
# copy button, Space.
wine "$helper" type tsts
shown=$(wine "$helper" read) || fail "nothing on the clipboard after the copy"
[[ "$shown" == " "*"ですか。" ]] || fail "the clipboard holds \"$shown\", not a question line"

wine "$helper" close
wait_for_exit "$program_pid" 20 || fail "the program did not end cleanly"
after=$(wine "$helper" read) || fail "the clipboard lost the question when the program ended"
[ "$after" == "$shown" ] || fail "after the program ended the clipboard holds \"$after\", not \"$shown\""
exec 3>&-
echo "ok: \"$shown\" stayed on the clipboard after the program ended"
