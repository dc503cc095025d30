#!/usr/bin/python3
"""Cuts the page's font out of Debian's Noto Sans Mono CJK JP, as two WOFF2
faces of one family: the drill's (every character of the drill's sources,
and printable ASCII), and the worksheet's (the characters of the worksheet's
sources the drill's face lacks). The worksheet's face comes with its
@font-face rule, whose unicode-range lets a browser fetch it only when a
text needs it. The font's licence is written beside them. Every glyph is
drawn as the font draws it, the degree sign too: narrower than a digit, as
textbooks and the word processors' Japanese faces set it. The drill
window's question and answer boxes, which stand in for the desktop's, ask
for the face's own feature FULL_WIDTH_DEGREE, which widens it to a full
width as "ＭＳ ゴシック" draws it, so that their questions break into the
desktop's lines. The page is Japanese and written across: the faces keep
neither other languages' local forms nor vertical ones, nor the forms of
variation sequences.

    subset-font.py OUTPUT_DIR DRILL_SOURCE... -- WORKSHEET_SOURCE...
"""
import re
import sys
from pathlib import Path

from fontTools import subset
from fontTools.otlLib import builder
from fontTools.ttLib import TTCollection
from fontTools.ttLib.tables import otTables

COLLECTION = Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
FAMILY = "Noto Sans Mono CJK JP"
PAGE_FAMILY = "Drill Gothic"
DRILL_FACE = "drill-gothic.woff2"
SHEET_FACE = "drill-gothic-worksheet.woff2"
DEBIAN_COPYRIGHT = Path("/usr/share/doc/fonts-noto-cjk/copyright")
# Features a browser applies of its own accord but never to this page: the
# vertical ones (it is written across) and the local forms, whose other
# languages' glyphs made up a third of the faces (the Japanese ones are put
# into the character map instead: japanese_forms).
UNUSED_FEATURES = {"vert", "vrt2", "vkrn", "valt", "vpal", "vhal", "locl"}
# Likewise the vertical metrics, and the glyphs for characters followed by a
# variation selector, which the page's texts never have.
UNUSED_TABLES = ["vhea", "vmtx", "VORG"]
VARIATION_SEQUENCES = 14  # the character map's format for them
JAPANESE = "JAN "
DEGREE = "°"
# A feature of these faces alone (a private tag, in capitals, which no
# registered feature and so no other font has): the drill window's boxes ask
# for it, and "ＭＳ ゴシック", where the device has it, is left as it is.
FULL_WIDTH_DEGREE = "FWDG"


def font_from_collection():
    for font in TTCollection(COLLECTION).fonts:
        if font["name"].getDebugName(1) == FAMILY:
            return font
    sys.exit(f"{FAMILY} is not in {COLLECTION}")


def add_full_width_degree(font):
    """Adds FULL_WIDTH_DEGREE: the degree sign's advance made one em, its
    outline left where it is, near the left of the cell as the desktop's
    faces draw it. A positioning feature of the default script, which a
    browser uses for any script the table does not name."""
    name = font.getBestCmap()[ord(DEGREE)]
    widen = font["head"].unitsPerEm - font["hmtx"][name][0]
    gpos = font["GPOS"].table
    lookups = gpos.LookupList.Lookup
    subtable = builder.buildSinglePosSubtable({name: builder.buildValue({"XAdvance": widen})}, font.getReverseGlyphMap())
    lookups.append(builder.buildLookup([subtable]))
    feature = otTables.FeatureRecord()
    feature.FeatureTag = FULL_WIDTH_DEGREE
    feature.Feature = otTables.Feature()
    feature.Feature.FeatureParams = None
    feature.Feature.LookupListIndex = [len(lookups) - 1]
    # The features stay in their tags' order, the capitals first: the
    # language systems' indices move up by one.
    gpos.FeatureList.FeatureRecord.insert(0, feature)
    scripts = gpos.ScriptList.ScriptRecord
    if not any(script.ScriptTag == "DFLT" for script in scripts):
        sys.exit("the face's positioning table has no default script")
    for script in scripts:
        systems = [script.Script.DefaultLangSys] + [record.LangSys for record in script.Script.LangSysRecord]
        for system in filter(None, systems):
            system.FeatureIndex = [index + 1 for index in system.FeatureIndex]
            if system.ReqFeatureIndex != 0xFFFF:
                system.ReqFeatureIndex += 1
            if script.ScriptTag == "DFLT":
                system.FeatureIndex.insert(0, 0)


def japanese_forms(font):
    """The glyphs the local forms of the Japanese language system put in place
    of others: what a browser draws for the page's lang="ja"."""
    gsub = font["GSUB"].table
    forms = {}
    for script in gsub.ScriptList.ScriptRecord:
        for language in script.Script.LangSysRecord:
            if language.LangSysTag != JAPANESE:
                continue
            for index in language.LangSys.FeatureIndex:
                record = gsub.FeatureList.FeatureRecord[index]
                if record.FeatureTag != "locl":
                    continue
                for lookup_index in record.Feature.LookupListIndex:
                    for table in gsub.LookupList.Lookup[lookup_index].SubTable:
                        table = getattr(table, "ExtSubTable", table)
                        if table.LookupType != 1:
                            sys.exit(f"the Japanese local forms should be single substitutions, not of type {table.LookupType}")
                        forms.update(table.mapping)
    return forms


def use_japanese_forms(font):
    """Maps each character straight to its Japanese local form."""
    forms = japanese_forms(font)
    for table in font["cmap"].tables:
        for code, name in table.cmap.items():
            if name in forms:
                table.cmap[code] = forms[name]


def licence_text(font):
    """The font's own copyright line, then the OFL as Debian's copyright file gives it."""
    copyright_file = DEBIAN_COPYRIGHT.read_text(encoding="utf-8")
    match = re.search(r"^License: SIL-1\.1\n((?: .*\n?)+)", copyright_file, re.MULTILINE)
    if not match:
        sys.exit(f"no SIL-1.1 licence text in {DEBIAN_COPYRIGHT}")
    body = "\n".join("" if line == " ." else line[1:] for line in match.group(1).splitlines())
    return (
        f"{FAMILY}, cut to the characters of this page ({DRILL_FACE}, {SHEET_FACE}).\n"
        f"{font['name'].getDebugName(0)}\n\n{body}\n"
    )


def cut_face(characters, path):
    font = font_from_collection()
    use_japanese_forms(font)
    font["cmap"].tables = [table for table in font["cmap"].tables if table.format != VARIATION_SEQUENCES]
    options = subset.Options()
    options.flavor = "woff2"
    options.name_IDs = ["*"]  # keeps the copyright and licence records
    options.name_languages = ["*"]
    # Only the layout features a browser applies of its own accord (fontTools'
    # default), less those it never applies to this page: the others (full-,
    # half- and proportional-width forms, the older and traditional kanji
    # shapes) are never asked for by the page, and their glyphs more than
    # doubled the drill's face.
    options.layout_features = [tag for tag in options.layout_features if tag not in UNUSED_FEATURES]
    options.drop_tables += UNUSED_TABLES
    options.hinting = False
    options.desubroutinize = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(ch) for ch in characters])
    subsetter.subset(font)
    if DEGREE in characters:
        add_full_width_degree(font)
    font.flavor = "woff2"
    # The collection's own date kept, not the time of the build: the same
    # sources give the same face, byte for byte.
    font.recalcTimestamp = False
    font.save(path)
    return font


def unicode_range(characters):
    """The characters as a unicode-range: runs of consecutive code points as one range."""
    runs = []
    for code in sorted(ord(ch) for ch in characters):
        if runs and runs[-1][1] == code - 1:
            runs[-1][1] = code
        else:
            runs.append([code, code])
    return ", ".join(f"U+{a:X}" if a == b else f"U+{a:X}-{b:X}" for a, b in runs)


def characters_of(sources):
    return {ch for source in sources for ch in Path(source).read_text(encoding="utf-8") if ord(ch) > 0x7E}


def main():
    out_dir = Path(sys.argv[1])
    split = sys.argv.index("--")
    drill = characters_of(sys.argv[2:split]) | {chr(c) for c in range(0x20, 0x7F)}
    sheet = characters_of(sys.argv[split + 1 :]) - drill

    out_dir.mkdir(parents=True, exist_ok=True)
    font = cut_face(drill, out_dir / DRILL_FACE)
    cut_face(sheet, out_dir / SHEET_FACE)
    (out_dir / "drill-gothic-worksheet.css").write_text(
        "/* The worksheet's characters the drill's face lacks: fetched when a text needs them. */\n"
        "@font-face {\n"
        f'  font-family: "{PAGE_FAMILY}";\n'
        f'  src: url("./{SHEET_FACE}") format("woff2");\n'
        "  font-display: block;\n"
        f"  unicode-range: {unicode_range(sheet)};\n"
        "}\n",
        encoding="utf-8",
    )
    (out_dir / "NotoSansCJK-OFL.txt").write_text(licence_text(font), encoding="utf-8")


if __name__ == "__main__":
    main()
