#!/usr/bin/env bash
# Checks a built .deb: its control fields, that it depends on Qt's and the C++
# runtime's libraries, on the Japanese font and on xdg-open, and that it holds
# the program, the browser edition's page with the launcher of its worksheet
# view, their desktop entries, metadata, icons, copyright file and licences
# and nothing else, the worksheet's entry opening the launcher it installs.
set -euo pipefail
package=$1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = polygon-angle-drill ] || fail "Package is $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is $(field Architecture)"
[[ "$(field Maintainer)" == "Zukanova Team <"*">" ]] || fail "Maintainer is $(field Maintainer)"
[ "$(field Section)" = education ] || fail "Section is $(field Section)"
description=$(field Description)
[ "$(printf '%s\n' "$description" | wc -l)" -ge 3 ] || fail "no long description"
depends=$(field Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 fonts-ipafont-gothic xdg-utils; do
    [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

expected="./usr/bin/polygon-angle-drill
./usr/share/applications/jp.zukanova.PolygonAngleDrill.Worksheet.desktop
./usr/share/applications/jp.zukanova.PolygonAngleDrill.desktop
./usr/share/doc/polygon-angle-drill/NotoSansCJK-OFL.txt
./usr/share/doc/polygon-angle-drill/copyright
./usr/share/doc/polygon-angle-drill/emscripten-runtime.txt
./usr/share/icons/hicolor/32x32/apps/jp.zukanova.PolygonAngleDrill.png
./usr/share/icons/hicolor/scalable/apps/jp.zukanova.PolygonAngleDrill.svg
./usr/share/metainfo/jp.zukanova.PolygonAngleDrill.metainfo.xml
./usr/share/polygon-angle-drill/polygon-angle-drill-print.html
./usr/share/polygon-angle-drill/polygon-angle-drill.html"
files=$(dpkg-deb -c "$package" | awk '$1 !~ /^d/ {print $6}' | sort)
[ "$files" = "$expected" ] || { fail "file list differs:"; diff <(echo "$expected") <(echo "$files") || true; }
packaged() { dpkg-deb --fsys-tarfile "$package" | tar -xO "$1"; }
copyright=$(packaged ./usr/share/doc/polygon-angle-drill/copyright)
grep -q "^License: Expat" <<<"$copyright" || fail "the copyright file does not give the MIT (Expat) licence"
grep -q "^License: .*OFL-1.1" <<<"$copyright" || fail "the copyright file does not give the page's font licence"
launcher=$(packaged ./usr/share/applications/jp.zukanova.PolygonAngleDrill.Worksheet.desktop | sed -n 's/^Exec=xdg-open //p')
[ "$launcher" = /usr/share/polygon-angle-drill/polygon-angle-drill-print.html ] ||
    fail "the worksheet's entry opens \"$launcher\", not the launcher the package installs"
[ $failed -eq 0 ] && echo "ok: $package: control fields, dependencies and file list"
exit $failed
