#!/usr/bin/env bash
# Two runs filling one shared cache at once, as the scripts of two clones
# would: the second waits while the first builds, says so once, then uses the
# first one's build instead of building again. A run killed mid-build leaves
# the cache to the next run, which builds it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/common.sh"
cache=$(mktemp -d)
runs=()
trap 'kill "${runs[@]}" 2>/dev/null || true; rm -rf "$cache"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# Starts run NAME in the background, made as scripts/build-qt-windows makes
# its own: the lock, then a build unless one is complete. The build writes its
# start and end to the cache's log, and lasts until the file go-NAME appears.
start_run() {
    bash -c '
        source "$1/../../scripts/lib/common.sh"
        cache=$2 name=$3
        drill_lock "$cache/build.lock" "filling the cache"
        if [ ! -f "$cache/complete" ]; then
            echo "build $name" >>"$cache/log"
            until [ -f "$cache/go-$name" ]; do sleep 0.05; done
            touch "$cache/complete"
            echo "done $name" >>"$cache/log"
        fi
        echo "$cache/prefix"
    ' run "$here" "$cache" "$1" >"$cache/out-$1" 2>"$cache/err-$1" &
    runs+=($!)
}

# Waits up to 10 s for the shell CONDITION, and fails with MESSAGE otherwise.
wait_until() {
    drill_wait_until 10 "$1" eval "$1" || fail "$2"
}

expect_log() {
    [ "$(cat "$cache/log")" = "$1" ] || fail "$2; the cache's log reads: $(tr '\n' ',' <"$cache/log")"
}

echo "== two runs at once"
start_run first
wait_until '[ -f "$cache/log" ]' "the first run did not start its build"
start_run second
wait_until '[ -s "$cache/err-second" ]' "the second run did not say that it waits"
expect_log "build first" "the second run built beside the first"
[ "$(cat "$cache/err-second")" = "Waiting for another run filling the cache ($cache/build.lock)" ] ||
    fail "the second run said: $(cat "$cache/err-second")"
touch "$cache/go-first"
wait "${runs[0]}" || fail "the first run failed: $(cat "$cache/err-first")"
wait "${runs[1]}" || fail "the second run failed: $(cat "$cache/err-second")"
expect_log $'build first\ndone first' "not one build"
[ "$(wc -l <"$cache/err-second")" -eq 1 ] || fail "the second run said more than it waits: $(cat "$cache/err-second")"
[ ! -s "$cache/err-first" ] || fail "the first run, which had nothing to wait for, said: $(cat "$cache/err-first")"
for name in first second; do
    [ "$(cat "$cache/out-$name")" = "$cache/prefix" ] || fail "the $name run printed: $(cat "$cache/out-$name")"
done
echo "ok: the second run waited, said so once, and used the first run's build"

echo "== a run killed mid-build"
rm -f "$cache/log" "$cache/complete"
start_run killed
wait_until '[ -f "$cache/log" ]' "the run to be killed did not start its build"
start_run next
wait_until '[ -s "$cache/err-next" ]' "the next run did not wait for the one building"
kill -KILL "${runs[2]}"
wait "${runs[2]}" 2>/dev/null || true
wait_until 'grep -q "build next" "$cache/log"' "the next run never built after the first was killed"
touch "$cache/go-next"
wait "${runs[3]}" || fail "the next run failed: $(cat "$cache/err-next")"
expect_log $'build killed\nbuild next\ndone next' "the next run did not complete the build"
echo "ok: the lock went with the killed run, and the next run built the cache"
