#!/usr/bin/env python3
"""Turns the program icon's images into pixels the program uses as they are.

Reads the drawn PNG images (8-bit RGBA, not interlaced) and the 32 x 32 image
of the program's .ico (32 bits per pixel), and writes a C++ source holding
each as 0xAARRGGBB words, top row first (QImage::Format_ARGB32), beside the
.ico's bytes, so that the program tells its own icon by the bytes and never
decodes an image at start. Sizes given with --later are listed without
pixels: the program decodes their PNG files when they are asked for, which
keeps a quarter of a megabyte of pixels that the start never draws out of
the program's pages.

  make_icon_pixels.py --ico ICON.ico --output pixels.cpp [--later SIDE]...
                      SIDE=FILE.png...
"""

import argparse
import struct
import sys
import zlib


def fail(message):
    sys.exit("make_icon_pixels.py: " + message)


def png_rows(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail(path + " is no PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour != 6 or interlace != 0:
        fail(path + ": only 8-bit RGBA images without interlacing are read")
    raw = zlib.decompress(idat)
    stride = width * 4
    rows, previous, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = previous[i]
            corner = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
            elif kind != 0:
                fail(path + ": unknown filter %d" % kind)
        rows.append([(line[x + 3] << 24) | (line[x] << 16) | (line[x + 1] << 8) | line[x + 2]
                     for x in range(0, stride, 4)])
        previous = line
    return width, height, rows


def ico_rows(path, side):
    data = open(path, "rb").read()
    _, kind, count = struct.unpack("<HHH", data[:6])
    if kind != 1:
        fail(path + " is no .ico file")
    for index in range(count):
        w, h, _, _, _, bpp, size, offset = struct.unpack("<BBBBHHII", data[6 + 16 * index:22 + 16 * index])
        if (w or 256) != side or (h or 256) != side:
            continue
        header = struct.unpack("<IiiHH", data[offset:offset + 16])
        if header[0] != 40 or header[4] != 32:
            fail(path + ": only 32-bit images are read")
        pixels = offset + 40
        rows = []
        for y in range(side):
            line = data[pixels + y * side * 4:pixels + (y + 1) * side * 4]
            rows.append([struct.unpack("<I", line[x:x + 4])[0] for x in range(0, len(line), 4)])
        rows.reverse()  # stored bottom row first
        if all(p >> 24 == 0 for row in rows for p in row):
            fail(path + ": images without alpha are not read")
        return side, side, rows
    fail("%s has no %d x %d image" % (path, side, side))


def words(rows):
    flat = [p for row in rows for p in row]
    return ",\n".join(", ".join("0x%08x" % p for p in flat[i:i + 8]) for i in range(0, len(flat), 8))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--ico", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--later", type=int, action="append", default=[])
    parser.add_argument("images", nargs="+", help="SIDE=FILE.png")
    args = parser.parse_args()

    images = {32: ico_rows(args.ico, 32)}
    for item in args.images:
        side, path = item.split("=", 1)
        if int(side) == 32:
            continue  # the .ico's own image
        width, height, rows = png_rows(path)
        if width != int(side) or height != int(side):
            fail("%s is %d x %d, not %s x %s" % (path, width, height, side, side))
        images[int(side)] = (width, height, rows)

    ico = open(args.ico, "rb").read()
    out = ["// Made by make_icon_pixels.py from the program icon's images.",
           '#include "forms/qt/look/icon/program_icon_pixels.h"', "",
           "namespace lanzhou::forms::qt {", "", "namespace {", ""]
    for side in sorted(images):
        out.append("const std::uint32_t pixels%d[] = {\n%s};" % (side, words(images[side][2])))
    out.append("const unsigned char icoBytes[] = {\n%s};" %
               ",\n".join(", ".join("0x%02x" % b for b in ico[i:i + 16]) for i in range(0, len(ico), 16)))
    entries = {side: "{%d, pixels%d}" % (side, side) for side in images}
    entries.update({side: "{%d, nullptr}" % side for side in args.later})
    out.append("constexpr ProgramIconImage images[] = {%s};" %
               ", ".join(entries[side] for side in sorted(entries)))
    out += ["", "}  // namespace", "",
            "std::span<const ProgramIconImage> programIconImages() { return images; }", "",
            "std::string_view programIconIco() {",
            "    return {reinterpret_cast<const char*>(icoBytes), sizeof icoBytes};", "}", "",
            "}  // namespace lanzhou::forms::qt", ""]
    with open(args.output, "w") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
