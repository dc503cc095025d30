#!/usr/bin/env bash
# Stages an install of the build (DESTDIR) and checks what a desktop needs of
# it: the desktop entries and AppStream metadata validate cleanly, the icons are
# in place under the one application id, an optimised program is hardened, and
# where the build builds the browser edition's page, the worksheet's entry, run
# as a desktop runs it, opens the page's worksheet view; where it does not, the
# install holds neither the page nor that entry.
#   check-install.sh BUILD_DIR BUILD_TYPE with-page|without-page
set -euo pipefail
build=$1
type=$2
page=$3
here=$(cd "$(dirname "$0")" && pwd)
id=jp.zukanova.PolygonAngleDrill
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# The install runs on what the build built, and builds nothing itself.
output=$(DESTDIR="$stage" cmake --install "$build" --prefix /usr 2>&1) || {
    echo "FAIL: cmake --install: $output"
    exit 1
}
root="$stage/usr"

[ -x "$root/bin/polygon-angle-drill" ] || fail "no program in bin/"
for icon in icons/hicolor/32x32/apps/$id.png icons/hicolor/scalable/apps/$id.svg; do
    [ -s "$root/share/$icon" ] || fail "missing share/$icon"
done
[ "$(file -b "$root/share/icons/hicolor/32x32/apps/$id.png" | grep -o '32 x 32')" = "32 x 32" ] ||
    fail "the 32 px icon is not 32 × 32"

entries=("$root/share/applications/$id.desktop")
worksheet="$root/share/applications/$id.Worksheet.desktop"
[ "$page" = without-page ] || entries+=("$worksheet")
for desktop in "${entries[@]}"; do
    output=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $output"
    [ -z "$output" ] || fail "desktop-file-validate: $output"
    grep -qx "Icon=$id" "$desktop" || fail "$(basename "$desktop") names another icon"
done

check_worksheet_entry() {
    grep -qx 'Name\[ja\]=多角形の内角・外角 プリント' "$worksheet" || fail "the worksheet's entry has another name"
    for file in polygon-angle-drill.html polygon-angle-drill-print.html; do
        [ -s "$root/share/polygon-angle-drill/$file" ] || fail "missing share/polygon-angle-drill/$file"
    done
    read -r opener launcher rest <<<"$(sed -n 's/^Exec=//p' "$worksheet")"
    if [ "$opener" != xdg-open ] || [[ "$launcher" != /usr/* ]] || [ -n "$rest" ]; then
        fail "the worksheet's entry runs \"$opener $launcher $rest\", not xdg-open with the installed launcher"
    else
        # The entry's command as a desktop runs it, on the staged file, in a desktop
        # of the check's own whose web browser, found by xdg-open as any other
        # would be, is headless Chromium printing where the page led. xdg-open asks
        # a browser only where it sees a display; headless Chromium needs none.
        desktop_home="$stage/desktop"
        mkdir -p "$desktop_home/data/applications" "$desktop_home/config"
        printf '%s\n' "[Desktop Entry]" "Type=Application" "Name=Browser" "Exec=$here/open-worksheet.py %f" \
            "MimeType=text/html;" >"$desktop_home/data/applications/browser.desktop"
        printf '%s\n' "[Default Applications]" "text/html=browser.desktop" >"$desktop_home/config/mimeapps.list"
        if ! address=$(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u GNOME_DESKTOP_SESSION_ID -u KDE_FULL_SESSION \
            DISPLAY="${DISPLAY:-:0}" XDG_DATA_HOME="$desktop_home/data" XDG_DATA_DIRS="$desktop_home/none" \
            XDG_CONFIG_HOME="$desktop_home/config" XDG_CONFIG_DIRS="$desktop_home/none" \
            xdg-open "$stage$launcher" 2>&1); then
            fail "the worksheet's entry did not open its view: $address"
        elif [[ "$address" != "file://$root/share/polygon-angle-drill/polygon-angle-drill.html#print"* ]]; then
            fail "the worksheet's entry led to $address"
        fi
    fi
}

if [ "$page" = with-page ]; then
    check_worksheet_entry
else
    for left_out in "$worksheet" "$root/share/polygon-angle-drill" "$root/share/doc/polygon-angle-drill/NotoSansCJK-OFL.txt"; do
        [ ! -e "$left_out" ] || fail "a build without the page installs ${left_out#"$root"/}"
    done
    address="(no page in this build)"
fi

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

[ $failed -eq 0 ] && echo "ok: staged install of $type build, $page; the worksheet's entry: $address"
exit $failed
