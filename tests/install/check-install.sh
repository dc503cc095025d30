#!/usr/bin/env bash
# Stages an install of the build (DESTDIR) and checks what a desktop needs of
# it: the desktop entry and AppStream metadata validate cleanly, the icons are
# in place under the one application id, and an optimised program is hardened.
#   check-install.sh BUILD_DIR BUILD_TYPE
set -euo pipefail
build=$1
type=$2
id=jp.zukanova.PolygonAngleDrill
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
root="$stage/usr"

[ -x "$root/bin/polygon-angle-drill" ] || fail "no program in bin/"
for icon in icons/hicolor/32x32/apps/$id.png icons/hicolor/scalable/apps/$id.svg; do
    [ -s "$root/share/$icon" ] || fail "missing share/$icon"
done
[ "$(file -b "$root/share/icons/hicolor/32x32/apps/$id.png" | grep -o '32 x 32')" = "32 x 32" ] ||
    fail "the 32 px icon is not 32 × 32"

desktop="$root/share/applications/$id.desktop"
output=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $output"
[ -z "$output" ] || fail "desktop-file-validate: $output"
grep -qx "Icon=$id" "$desktop" || fail "desktop entry names another icon"

metainfo="$root/share/metainfo/$id.metainfo.xml"
output=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli: $output"
if printf '%s\n' "$output" | grep -qE '^[EW]:'; then fail "appstreamcli: $output"; fi
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metadata launches another id"

if [ "$type" = Release ] || [ "$type" = RelWithDebInfo ]; then
    # Debian 12's own C start files carry no CET note, so no program linked on it
    # can show control-flow integrity; every other check must pass.
    output=$(hardening-check --nocfprotection "$root/bin/polygon-angle-drill" 2>&1) ||
        fail "hardening-check: $output"
fi

[ $failed -eq 0 ] && echo "ok: staged install of $type build"
exit $failed
