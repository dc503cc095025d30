#!/usr/bin/env bash
# The window on a 150 % Windows display: Wine set to 144 dpi, as Windows' own
# display setting does, and the window test expecting every control scaled by 1.5.
#   at-144-dpi.sh HighDpiTest.exe
source "$(dirname "$0")/lib.sh"
use_own_prefix 144dpi
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null
wine reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
    /v LogPixels /t REG_DWORD /d 144 /f >/dev/null
unset QT_SCALE_FACTOR
DRILL_EXPECTED_SCALE=1.5 "$(dirname "$0")/run-qtest.sh" "$1"
