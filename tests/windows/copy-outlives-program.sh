#!/usr/bin/env bash
# The question copied last stays on the clipboard after the program has ended:
# a teacher who closes the tool before pasting loses nothing. Another Windows
# program keeps the Wine session alive meanwhile, as a Windows desktop session
# would. Nothing reads the clipboard before the program ends: a read would have
# the program render the text into the clipboard then, and hide a missing
# flush (a program killed without one leaves no text behind).
#   copy-outlives-program.sh PROGRAM.exe desktop_helper.exe
source "$(dirname "$0")/lib.sh"
program=$1 helper=$2
use_own_prefix session

session_input=$(mktemp -u)
mkfifo "$session_input"
wine "$helper" stay <"$session_input" &
exec 3>"$session_input"
rm -f "$session_input"

wine "$helper" offer "another program's text"
start_program "$program"
wine "$helper" window || fail "no window"
# Focus starts on the mode button: Tab to the pose button, Space; Tab to the
# copy button, Space. The program starts in mode 1, the sums of interior angles.
wine "$helper" type tsts
wine "$helper" close
wait_for_exit "$program_pid" 20 || fail "the program did not end cleanly"

after=$(wine "$helper" read) || fail "the clipboard lost the question when the program ended"
[[ "$after" =~ ^\ [一二三四五六七八九十]+角形の内角の和は何度ですか。$ ]] ||
    fail "after the program ended the clipboard holds \"$after\", not the question of mode 1 it copied"
exec 3>&-
echo "ok: \"$after\" stayed on the clipboard after the program ended"
