#!/usr/bin/env bash
# On a Windows without any Japanese face the program still starts and stays
# usable: it poses and copies a question, and closes. Wine is shown none of the
# system's fonts, only its own Latin ones.
#   no-japanese-font.sh PROGRAM.exe desktop_helper.exe
source "$(dirname "$0")/lib.sh"
program=$1 helper=$2
fonts=$(mktemp -d)
drill_on_exit 'rm -rf "$fonts"'
cat >"$fonts/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$fonts/cache</cachedir></fontconfig>
CONF
export FONTCONFIG_FILE=$fonts/fonts.conf
use_own_prefix no-japanese-font fresh

copied=$(pose_copy_and_close "$program")
echo "ok: without Japanese fonts the program posed and copied \"$copied\" and closed"
