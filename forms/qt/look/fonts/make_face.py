#!/usr/bin/env python3
"""Cuts the program's embedded face out of AR PL UMing.

Keeps the glyphs of printable ASCII and of every character of the program's
fixed texts: the lines the definitions print (lanzhou_fixed_texts) and the
string literals of the sources that show texts (prompts, tray and message-box
texts). Embedded bitmaps and hinting stay, so the face draws exactly as the
installed one; the family is renamed so that it never stands in for the
installed face, and the name table says how and when the file was changed,
as the Arphic Public License asks.

With --han-family the output is a collection of two faces that share every
table but the character map, the names and OS/2: the first draws ASCII
too, the second (named by --han-family) leaves ASCII out, for a font whose
Latin text stays in another face. One file then serves both, a little over
the size of one face.

  make_face.py --font uming.ttc --index 0 --texts texts.txt --family NAME
               --output face.ttf [--no-ascii] [--han-family NAME]
               [--characters chars.txt] SOURCE...
"""

import argparse
import io
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')

# When this cut of the font was last changed: the day this script's way of
# cutting was last changed (set it anew with every change that alters the
# font), not the day of the build, so that every build gives the same bytes.
CHANGED = "2026-12-18"


def characters(texts_file, sources, ascii):
    chars = {chr(c) for c in range(0x20, 0x7F)} if ascii else set()
    with open(texts_file, encoding="utf-8") as texts:
        chars.update(texts.read())
    for path in sources:
        with open(path, encoding="utf-8") as source:
            for line in source:
                if line.lstrip().startswith("//"):
                    continue
                for literal in LITERAL.findall(line):
                    chars.update(c for c in literal if ord(c) > 0x7E)
    return {c for c in chars if ord(c) > 0x7E or (ascii and ord(c) >= 0x20)}


def rename(font, family, count, ascii, source_family):
    when = CHANGED
    notice = (f"Changed on {when} by the build of the Lanzhou Math Toolkit: cut from "
              f"{source_family} to the {count} characters of the program's fixed texts"
              f"{' and printable ASCII' if ascii else ''}, renamed {family}; outlines, bitmaps and hinting unchanged. "
              "Distributed under the Arphic Public License (ARPHICPL.TXT).")
    postscript = re.sub(r"[^A-Za-z0-9-]", "", family)
    names = font["name"]
    renamed = {1: family, 3: f"{family} {when}", 4: family, 6: postscript, 16: family}
    for record in list(names.names):
        if record.nameID in renamed:
            names.setName(renamed[record.nameID], record.nameID, record.platformID, record.platEncID,
                          record.langID)
    names.setName(notice, 10, 3, 1, 0x409)
    names.setName(notice, 10, 1, 0, 0)


def reloaded(font):
    """The font as its saved bytes read back, so that tables compare by their bytes."""
    data = io.BytesIO()
    font.save(data)
    data.seek(0)
    return TTFont(data, recalcTimestamp=False, lazy=False)


def without_ascii(font):
    """Unmaps printable ASCII; the glyphs stay, shared with the face that maps them."""
    for table in font["cmap"].tables:
        for code in [c for c in table.cmap if c <= 0x7E]:
            del table.cmap[code]
    codes = sorted({c for table in font["cmap"].tables for c in table.cmap})
    os2 = font["OS/2"]
    os2.usFirstCharIndex = min(codes[0], 0xFFFF)
    os2.usLastCharIndex = min(codes[-1], 0xFFFF)
    os2.recalcUnicodeRanges(font)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--font", required=True)
    parser.add_argument("--index", type=int, default=0)
    parser.add_argument("--texts", required=True)
    parser.add_argument("--family", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--characters")
    parser.add_argument("--no-ascii", action="store_true",
                        help="leave out ASCII, for a face that only draws the texts' other characters")
    parser.add_argument("--han-family",
                        help="add a second face of that name without ASCII, sharing the first one's glyphs")
    parser.add_argument("sources", nargs="*")
    args = parser.parse_args()
    if args.han_family and args.no_ascii:
        parser.error("--han-family adds the face without ASCII to a face with it")

    chars = characters(args.texts, args.sources, not args.no_ascii)
    font = TTFont(args.font, fontNumber=args.index, recalcTimestamp=False, lazy=False)
    source_family = font["name"].getDebugName(1)

    options = subset.Options()
    options.drop_tables = [t for t in options.drop_tables if t not in ("EBDT", "EBLC", "EBSC")]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.layout_features = ["*"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in chars])
    subsetter.subset(font)
    for table in ("BDF ", "FFTM"):  # FontForge's own tables, which fontTools cannot cut
        if table in font:
            del font[table]

    rename(font, args.family, len(chars), not args.no_ascii, source_family)
    if not args.han_family:
        font.save(args.output)
    else:
        first = reloaded(font)
        han = reloaded(font)
        without_ascii(han)
        rename(han, args.han_family, len([c for c in chars if ord(c) > 0x7E]), False, source_family)
        collection = TTCollection()
        collection.fonts = [first, reloaded(han)]
        collection.save(args.output, shareTables=True)
    if args.characters:
        with open(args.characters, "w", encoding="utf-8") as out:
            out.write("".join(sorted(chars)) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
