#!/usr/bin/python3
"""Cuts the page's font out of Debian's Noto Sans Mono CJK JP: only the
characters the page can show (every text of the drill core's sources, and
printable ASCII), as WOFF2, with the font's licence written beside it. The
degree sign is made full-width, as the desktop's Japanese faces draw it, so
that questions break into the same lines.

    subset-font.py OUTPUT_DIR SOURCE...
"""
import re
import sys
from pathlib import Path

from fontTools import subset
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.ttLib import TTCollection

COLLECTION = Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
FAMILY = "Noto Sans Mono CJK JP"
DEBIAN_COPYRIGHT = Path("/usr/share/doc/fonts-noto-cjk/copyright")


def font_from_collection():
    for font in TTCollection(COLLECTION).fonts:
        if font["name"].getDebugName(1) == FAMILY:
            return font
    sys.exit(f"{FAMILY} is not in {COLLECTION}")


def make_full_width(font, character):
    """Widens the character's glyph to one em, its outline left where it is,
    near the left of the cell as the desktop's faces draw it."""
    name = font.getBestCmap()[ord(character)]
    em = font["head"].unitsPerEm
    char_strings = font["CFF "].cff.topDictIndex[0].CharStrings
    old = char_strings[name]
    pen = T2CharStringPen(em - old.private.nominalWidthX, font.getGlyphSet())
    font.getGlyphSet()[name].draw(pen)
    char_strings[name] = pen.getCharString(private=old.private, globalSubrs=old.globalSubrs)
    font["hmtx"][name] = (em, font["hmtx"][name][1])


def licence_text(font):
    """The font's own copyright line, then the OFL as Debian's copyright file gives it."""
    copyright_file = DEBIAN_COPYRIGHT.read_text(encoding="utf-8")
    match = re.search(r"^License: SIL-1\.1\n((?: .*\n?)+)", copyright_file, re.MULTILINE)
    if not match:
        sys.exit(f"no SIL-1.1 licence text in {DEBIAN_COPYRIGHT}")
    body = "\n".join("" if line == " ." else line[1:] for line in match.group(1).splitlines())
    return f"{FAMILY}, cut to the characters of this page.\n{font['name'].getDebugName(0)}\n\n{body}\n"


def main():
    out_dir = Path(sys.argv[1])
    text = "".join(Path(source).read_text(encoding="utf-8") for source in sys.argv[2:])
    characters = {ch for ch in text if ord(ch) > 0x7E} | {chr(c) for c in range(0x20, 0x7F)}

    font = font_from_collection()
    options = subset.Options()
    options.flavor = "woff2"
    options.name_IDs = ["*"]  # keeps the copyright and licence records
    options.name_languages = ["*"]
    options.layout_features = ["*"]
    options.hinting = False
    options.desubroutinize = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(ch) for ch in characters])
    subsetter.subset(font)
    make_full_width(font, "°")

    out_dir.mkdir(parents=True, exist_ok=True)
    font.flavor = "woff2"
    font.save(out_dir / "drill-gothic.woff2")
    (out_dir / "NotoSansCJK-OFL.txt").write_text(licence_text(font), encoding="utf-8")


if __name__ == "__main__":
    main()
