#!/usr/bin/env bash
# Runs a QtTest program under Wine with its report written to a file, and shows
# the report: a Qt program's standard output does not reach a caller outside Wine.
#   run-qtest.sh TEST.exe [ARGS...]
set -uo pipefail
report=$(mktemp --suffix=.txt)
trap 'rm -f "$report"' EXIT
wine "$1" -o "$(winepath -w "$report"),txt" "${@:2}"
status=$?
cat "$report"
exit $status
