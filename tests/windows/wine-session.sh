#!/usr/bin/env bash
# The Windows suite's Wine session, up from before its first Windows program to
# after its last: started by the setup of CTest's fixture, ended by its cleanup
# together with whatever the tests' own prefixes left running.
#   wine-session.sh start|stop
set -euo pipefail
: "${WINEPREFIX:?set by the test preset}"
source "$(dirname "$0")/../../scripts/lib/common.sh"
case ${1:-} in
start) drill_start_wine ;;
stop) drill_stop_wine "$WINEPREFIX" "$WINEPREFIX"-* ;;
*)
    echo "usage: $0 start|stop" >&2
    exit 2
    ;;
esac
