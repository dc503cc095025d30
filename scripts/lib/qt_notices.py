#!/usr/bin/env python3
"""Collects the licences of what a static Qt build puts into a program: Qt's own
(LGPL-3.0, with the GPL-3.0 it builds on) and those of the third-party code that
Qt's attribution files name, for each piece the build compiled.
    qt_notices.py QT_SOURCE_DIR QT_BUILD_DIR OUTPUT_DIR"""
import json
import shutil
import sys
from pathlib import Path

source, build, output = (Path(arg) for arg in sys.argv[1:4])
compiled = (build / "build.ninja").read_text(errors="replace")
output.mkdir(parents=True, exist_ok=True)

for name in ("LGPL-3.0-only.txt", "GPL-3.0-only.txt"):
    shutil.copy(source / "LICENSES" / name, output / f"Qt-{name}")

SOURCE_SUFFIXES = (".c", ".cc", ".cpp")


def built(directory, files):
    """Whether the build compiled this code: one of its named sources, or,
    where it names only headers, any source in its directory."""
    named = [f for f in files if f.endswith(SOURCE_SUFFIXES)]
    if named:
        return any(f"{directory}/{f}" in compiled for f in named)
    return f"{directory}/" in compiled


notices = []
for attribution in sorted((source / "src").rglob("qt_attribution.json")):
    # Test support is linked into the tests only, never into the program.
    if "testlib" in attribution.parts:
        continue
    entries = json.loads(attribution.read_text(), strict=False)
    for entry in entries if isinstance(entries, list) else [entries]:
        # As build.ninja names it: from the source folder's name on, so that a
        # moved or linked source tree still matches.
        directory = f"{source.name}/" + str(
            (attribution.parent / entry.get("Path", ".")).resolve().relative_to(source.resolve()))
        files = entry.get("Files", [])
        files = files.split() if isinstance(files, str) else files
        if not built(directory, files):
            continue
        licence_names = []
        for index, licence in enumerate(entry.get("LicenseFile", "").split()):
            licence_path = attribution.parent / licence
            if licence_path.is_file():
                target = f"{entry['Id']}{'-' + str(index + 1) if index else ''}.txt"
                shutil.copy(licence_path, output / target)
                licence_names.append(target)
        notices.append(
            f"{entry.get('Name', entry['Id'])} {entry.get('Version', '')}".rstrip() + "\n"
            f"  Licence: {entry.get('License', '')} ({entry.get('LicenseId', '')})\n"
            f"  {entry.get('Copyright', '').strip()}\n".replace("\n  \n", "\n")
            + (f"  Licence text: {', '.join(licence_names)}\n" if licence_names else "")
        )

(output / "THIRD-PARTY-NOTICES.txt").write_text(
    "This program links Qt 6 statically. Qt is licensed under the GNU Lesser\n"
    "General Public License version 3 (Qt-LGPL-3.0-only.txt, which builds on\n"
    "Qt-GPL-3.0-only.txt). Qt contains the following third-party code:\n\n"
    + "\n".join(notices),
    encoding="utf-8",
)
print(f"{len(notices)} third-party notices", file=sys.stderr)
