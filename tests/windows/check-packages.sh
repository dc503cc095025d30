#!/usr/bin/env bash
# The Windows packages as a school would use them. The zip: its files, a
# read-me Notepad shows in Japanese, the program started from a folder whose
# path has Japanese characters and spaces, and the worksheet's launcher there
# opening the browser edition's worksheet view (in headless Chromium). The MSI:
# its two Start-menu shortcuts as written in its database, a silent
# per-machine install under Wine, the program, the page and the shortcuts where
# they belong, the Apps & features entry in Japanese, the installed program
# started, then a silent uninstall that leaves nothing behind.
#   check-packages.sh BUILD_DIR desktop_helper.exe
source "$(dirname "$0")/lib.sh"
build=$1 helper=$2
repo=$(cd "$(dirname "$0")/../.." && pwd)
product="多角形の内角・外角"
worksheet="多角形の内角・外角 プリント"
launcher=polygon-angle-drill-print.html

packages=$("$repo/scripts/package-windows" "$build" | tail -n2)
zip=$(sed -n 1p <<<"$packages")
msi=$(sed -n 2p <<<"$packages")
version=$(basename "$zip" | sed 's/^polygon-angle-drill-\(.*\)-windows-x64.zip$/\1/')
folder=polygon-angle-drill-$version

work=$(mktemp -d)
drill_on_exit 'rm -rf "$work"'
# Where Wine would mirror the Start menu into the Linux desktop's menus: the
# test's own, so that it can tell that nothing went there.
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
use_own_prefix packages fresh

echo "== the zip"
portable="$work/先生の ドリル/USB メモリー"
python3 - "$zip" "$folder" "$portable" "$worksheet" <<'PY'
import sys, zipfile
archive, folder, target, worksheet = sys.argv[1:5]
with zipfile.ZipFile(archive) as z:
    names = set(z.namelist())
    wanted = {f"{folder}/{n}" for n in ("polygon-angle-drill.exe", "はじめにお読みください.txt", "LICENSE.txt",
                                        "licenses/Qt-LGPL-3.0-only.txt", "licenses/Qt-GPL-3.0-only.txt",
                                        "licenses/THIRD-PARTY-NOTICES.txt", "licenses/harfbuzz-ng.txt",
                                        "licenses/mingw-w64-runtime.txt", "licenses/gcc-runtime.txt",
                                        "polygon-angle-drill.html", "polygon-angle-drill-print.html",
                                        "licenses/NotoSansCJK-OFL.txt",
                                        "licenses/emscripten-runtime.txt")}
    assert wanted <= names, f"missing from the zip: {wanted - names}"
    assert not [n for n in names if n.lower().endswith(".dll")], "a DLL in the zip"
    readme = z.getinfo(f"{folder}/はじめにお読みください.txt")
    assert readme.flag_bits & 0x800, "the read-me's name is not marked as UTF-8"
    text = z.read(readme)
    assert text.startswith(b"\xef\xbb\xbf"), "the read-me has no byte-order mark"
    lines = text.split(b"\n")[:-1]
    assert lines and all(line.endswith(b"\r") for line in lines), "the read-me's lines do not end in CRLF"
    # What a teacher needs first: how to start the program past SmartScreen's
    # warning, the browser edition where running it is not allowed, and where
    # each package puts the worksheet maker.
    for phrase in ("ダブルクリック", "何もインストールせず", "MIT ライセンス", "LGPL",
                   "Windows によって PC が保護されました", "「詳細情報」", "「実行」",
                   "polygon-angle-drill.html", "polygon-angle-drill-print.html", f"「{worksheet}」"):
        assert phrase in text.decode("utf-8-sig"), f"the read-me does not say {phrase}"
    z.extractall(target)
print("ok: the zip holds the program, the browser edition, the read-me and the licences")
PY
copied=$(pose_copy_and_close "$portable/$folder/polygon-angle-drill.exe")
echo "ok: the portable program ran from \"$portable\" and copied \"$copied\""
address=$("$repo/tests/install/open-worksheet.py" "$portable/$folder/$launcher") ||
    fail "the zip's $launcher did not open the worksheet view"
[[ "$address" == file://*/polygon-angle-drill.html#print* ]] || fail "the zip's $launcher led to $address"
echo "ok: the zip's $launcher opened $address"

echo "== the MSI"
# The worksheet's shortcut in the database: a file cannot be given the address
# fragment that opens the view, so the shortcut opens the launcher page.
msiinfo export "$msi" Shortcut | python3 -c '
import sys
product, worksheet, launcher = sys.argv[1:4]
rows = [line.rstrip("\r\n").split("\t") for line in sys.stdin][3:]
shortcuts = {row[2].split("|")[-1]: row for row in rows}
wanted = {product: "[INSTALLFOLDER]polygon-angle-drill.exe", worksheet: f"[INSTALLFOLDER]{launcher}"}
for name, target in wanted.items():
    assert name in shortcuts, f"no shortcut named {name} among {list(shortcuts)}"
    row = shortcuts[name]
    assert row[1] == "ProgramMenuFolder", f"the shortcut {name} is in {row[1]}, not the Start menu"
    assert row[4] == target, f"the shortcut {name} opens {row[4]}, not {target}"
print("ok: the MSI has the Start-menu shortcuts", ", ".join(f"{n} -> {t}" for n, t in wanted.items()))
' "$product" "$worksheet" "$launcher" || fail "the MSI's shortcuts are not as they should be"
wine msiexec /i "$(winepath -w "$msi")" /qn || fail "msiexec /i failed"
# A new session: the old one's server writes the registry to the prefix as it ends.
drill_start_wine
installed="$WINEPREFIX/drive_c/Program Files/Polygon Angle Drill"
for file in polygon-angle-drill.exe はじめにお読みください.txt LICENSE.txt licenses/Qt-LGPL-3.0-only.txt \
    licenses/THIRD-PARTY-NOTICES.txt polygon-angle-drill.html "$launcher" licenses/NotoSansCJK-OFL.txt; do
    [ -f "$installed/$file" ] || fail "not installed: $installed/$file"
done
# Windows puts a per-machine shortcut in the common Start menu; Wine 8's
# Installer puts it in the user's.
start_menu_shortcut() {
    find "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" \
        "$WINEPREFIX/drive_c/users" -path "*Start Menu/Programs/$1.lnk" | head -n1
}
shortcut=$(start_menu_shortcut "$product")
[ -n "$shortcut" ] || fail "no Start-menu shortcut named $product"
worksheet_shortcut=$(start_menu_shortcut "$worksheet")
[ -n "$worksheet_shortcut" ] || fail "no Start-menu shortcut named $worksheet"
# Wine would mirror it into the Linux desktop's menu; the tests keep that off.
[ -z "$(find "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" -type f 2>/dev/null)" ] ||
    fail "the shortcut reached the Linux desktop's menus: $(find "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" -type f)"
strings -a "$shortcut" | grep -qF 'Polygon Angle Drill\polygon-angle-drill.exe' ||
    fail "the shortcut does not start the installed program"
strings -a "$worksheet_shortcut" | grep -qF "Polygon Angle Drill\\$launcher" ||
    fail "the worksheet's shortcut does not open the installed $launcher"
python3 - "$WINEPREFIX/system.reg" "$product" "$version" <<'PY'
import re, sys
registry, product, version = sys.argv[1:4]
escaped = "".join(c if ord(c) < 128 else f"\\x{ord(c):04x}" for c in product)
blocks = open(registry, encoding="utf-8", errors="replace").read().split("\n\n")
entries = [b for b in blocks if re.match(r"\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\", b)
           and f'"DisplayName"="{escaped}"' in b]
assert entries, "no Apps & features entry with the Japanese product name"
entry = entries[0]
assert f'"DisplayVersion"="{version}"' in entry, "the entry has not the version"
assert '"Publisher"="Zukanova Team"' in entry, "the entry has not the publisher"
print("ok: the Apps & features entry reads", product, version, "Zukanova Team")
PY
copied=$(pose_copy_and_close "$installed/polygon-angle-drill.exe")
echo "ok: the installed program ran and copied \"$copied\""

wine msiexec /x "$(winepath -w "$msi")" /qn || fail "msiexec /x failed"
drill_start_wine
[ ! -e "$installed" ] || fail "left behind: $(find "$installed")"
[ ! -e "$shortcut" ] || fail "left behind: $shortcut"
[ ! -e "$worksheet_shortcut" ] || fail "left behind: $worksheet_shortcut"
! grep -qF '"Publisher"="Zukanova Team"' "$WINEPREFIX/system.reg" || fail "the Apps & features entry is left behind"
echo "ok: installed, started and uninstalled without a trace"
