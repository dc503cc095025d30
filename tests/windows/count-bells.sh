#!/usr/bin/env bash
# Runs a command while counting the bells rung on the X server, and fails
# unless the command succeeds and exactly EXPECTED bells rang.
#   count-bells.sh EXPECTED COMMAND [ARGS...]
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"
expected=$1
shift
bells=$(mktemp)
trap 'kill "$watcher" 2>/dev/null; rm -f "$bells"' EXIT
python3 "$(dirname "$0")/bell_watch.py" >"$bells" &
watcher=$!
drill_wait_until 30 "the bell watcher" grep -q ready "$bells"
"$@"
status=$?
sleep 0.5
rang=$(grep -c bell "$bells")
echo "bells rung: $rang (expected $expected)"
[ "$status" -eq 0 ] && [ "$rang" -eq "$expected" ]
