#!/usr/bin/env bash
# The Windows program file as it ships: a GUI program that needs no DLL beside
# it (it imports only Windows' own), with its version resource in Japanese and
# its manifest (per-monitor DPI awareness, Windows 10/11, common controls 6,
# asInvoker).
#   check-program-file.sh PROGRAM.exe VERSION
set -euo pipefail
program=$1 version=$2
fail() {
    echo "FAIL: $*"
    exit 1
}

headers=$(x86_64-w64-mingw32-objdump -p "$program")
grep -q "^Subsystem.*(Windows GUI)" <<<"$headers" || fail "not a GUI program"
imports=$(sed -n 's/^\tDLL Name: //p' <<<"$headers")
windows_own='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|comdlg32|imm32|winmm|ws2_32|version|uxtheme|dwmapi|shcore|shlwapi|userenv|netapi32|wtsapi32|authz|d3d9|d3d11|dxgi|dwrite|msvcrt|api-ms-win-[a-z0-9-]+)\.dll$'
foreign=$(tr 'A-Z' 'a-z' <<<"$imports" | grep -Ev "$windows_own" || true)
[ -z "$foreign" ] || fail "imports DLLs that Windows does not have: $foreign"

python3 - "$program" "$version" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
version = sys.argv[2]

def value(key):
    """A VERSIONINFO string: the key in UTF-16, padding, then the value."""
    at = data.find(key.encode("utf-16-le"))
    assert at >= 0, f"no {key} in the version resource"
    rest = data[at + 2 * len(key):]
    while rest[:2] == b"\0\0":
        rest = rest[2:]
    return rest.decode("utf-16-le", errors="replace").split("\0")[0]

expected = {"ProductName": "多角形の内角・外角", "CompanyName": "Zukanova Team",
            "FileVersion": version, "ProductVersion": version}
for key, wanted in expected.items():
    assert value(key) == wanted, f"{key} is {value(key)!r}, not {wanted!r}"
for part in (b"<dpiAwareness", b"PerMonitorV2", b'level="asInvoker"',
             b"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", b'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'):
    assert part in data, f"the manifest lacks {part.decode()}"
PY
echo "ok: $(basename "$program"): GUI, Windows' own DLLs only, $(stat -c %s "$program") bytes, version $version in Japanese, manifest"
