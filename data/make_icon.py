#!/usr/bin/env python3
"""Draws the program icon and writes every file made from it.

A grey rounded-square tile holding four round dark-brown keys with the signs
+, -, x and a division sign in a 2 x 2 grid. Each size is drawn from the
geometry at that size (strokes snapped to whole pixels), never scaled from
another one, and anti-aliased by supersampling the pixels an edge crosses.

Writes, next to this script:
  lanzhou-math.ico                              32 x 32, 32-bit BMP with AND mask
  icons/hicolor/NxN/apps/lanzhou-math.png       N = 16 22 24 32 48 64 128 256
  icons/hicolor/scalable/apps/lanzhou-math.svg

Standard library only; run it with any Python 3 and commit what it writes.
"""

import math
import os
import struct
import sys
import zlib

PNG_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
ICO_SIZE = 32

# Colours (R, G, B). The tile echoes the silver theme's frame colour.
TILE_TOP = (232, 231, 242)
TILE_BOTTOM = (170, 169, 190)
TILE_EDGE = (104, 103, 124)
TILE_SHINE = (255, 255, 255)
KEY_TOP = (128, 84, 52)
KEY_BOTTOM = (62, 36, 18)
KEY_RIM = (40, 22, 10)
SHADOW = (40, 36, 60)
SIGN = (250, 242, 226)


# ---------------------------------------------------------------- geometry --

def sd_round_rect(x, y, x0, y0, x1, y1, r):
    """Signed distance to a rounded rectangle (negative inside)."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def sd_circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def sd_box(x, y, x0, y0, x1, y1):
    return sd_round_rect(x, y, x0, y0, x1, y1, 0.0)


def sd_capsule(x, y, ax, ay, bx, by, r):
    """Signed distance to a line segment with round ends of radius r."""
    px, py = x - ax, y - ay
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - t * dx, py - t * dy) - r


def union(*sdfs):
    return lambda x, y: min(f(x, y) for f in sdfs)


class Layout:
    """Where everything lies at one pixel size."""

    def __init__(self, size):
        s = size / 32.0
        self.size = size
        small = size < 20
        inset = 0.0 if small else float(round(size / 32.0))
        self.tile = (inset, inset, size - inset, size - inset)
        inner = size - 2 * inset
        self.tile_radius = max(2.5, inner * 0.2)
        self.edge = float(max(1, round(s * 0.6)))    # tile outline width
        # At the smallest size the keys may touch the outline: every pixel counts.
        pad = 1.0 if small else inner * 2.0 / 30.0
        gap = 1.0 if small else inner * 2.0 / 30.0
        d = (inner - 2 * pad - gap) / 2.0
        self.key_radius = d / 2.0
        self.stroke = float(max(1, math.floor(size / 16.0 + 0.25)))
        half = self.stroke / 2.0

        def snap(c):
            # Puts the edges of a stroke on pixel edges.
            return round(c - half) + half

        first = inset + pad + d / 2.0
        second = inset + pad + d + gap + d / 2.0
        self.centres = [(snap(cx), snap(cy)) for cy in (first, second)
                        for cx in (first, second)]
        # Half length of a bar, with the bar's ends on pixel edges too.
        self.arm = snap(d * (0.36 if small else 0.34))
        # One-pixel diagonals of the cross run through pixel centres.
        self.thin = self.stroke <= 1
        self.cross = float(max(1, round(self.arm * 0.8))) if self.thin else self.arm * 0.80
        self.small = small
        self.shadow_offset = max(0.5, size / 48.0)


def sign_shape(kind, cx, cy, lay):
    """The sign of one key as a signed-distance function."""
    h = lay.stroke / 2.0
    a = lay.arm
    bar = lambda x, y: sd_box(x, y, cx - a, cy - h, cx + a, cy + h)
    if kind == '+':
        upright = lambda x, y: sd_box(x, y, cx - h, cy - a, cx + h, cy + a)
        return union(bar, upright)
    if kind == '-':
        return bar
    if kind == 'x':
        k = lay.cross
        if lay.thin:
            # Whole pixels along both diagonals: a smoothed one-pixel
            # diagonal is only a grey smear at these sizes.
            steps = range(-int(k), int(k) + 1)
            cells = [(cx + i, cy + j) for i in steps for j in (i, -i)]
            return lambda x, y: min(sd_box(x, y, px - 0.5, py - 0.5, px + 0.5, py + 0.5)
                                    for px, py in cells)
        r = h * 1.05
        one = lambda x, y: sd_capsule(x, y, cx - k, cy - k, cx + k, cy + k, r)
        two = lambda x, y: sd_capsule(x, y, cx - k, cy + k, cx + k, cy - k, r)
        return union(one, two)
    # Division sign: the bar between two dots; square dots where a round one
    # would be a grey smudge.
    if lay.stroke <= 1:
        gap = 2.0
        dots = [lambda x, y, oy=oy: sd_box(x, y, cx - h, cy + oy - h, cx + h, cy + oy + h)
                for oy in (-gap, gap)]
        return union(bar, *dots)
    dot_r = h * 1.2
    dy = max(h + dot_r + 0.9, a * 0.72)
    top = lambda x, y: sd_circle(x, y, cx, cy - dy, dot_r)
    bottom = lambda x, y: sd_circle(x, y, cx, cy + dy, dot_r)
    return union(bar, top, bottom)


# ------------------------------------------------------------------ raster --

class Canvas:
    """Premultiplied RGBA floats, composited with the over operator."""

    def __init__(self, size):
        self.size = size
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]

    def fill(self, sdf, paint, bounds=None, opacity=1.0, samples=5):
        """Covers every pixel by the shape's coverage times the paint.

        paint(x, y) gives the colour at a pixel centre. Pixels the edge does
        not cross are decided from the centre alone; the others are
        supersampled on a samples x samples grid.
        """
        n = self.size
        x0, y0, x1, y1 = bounds if bounds else (0, 0, n, n)
        x0, y0 = max(0, int(math.floor(x0)) - 1), max(0, int(math.floor(y0)) - 1)
        x1, y1 = min(n, int(math.ceil(x1)) + 1), min(n, int(math.ceil(y1)) + 1)
        step = 1.0 / samples
        offsets = [(i + 0.5) * step for i in range(samples)]
        total = samples * samples
        for py in range(y0, y1):
            for px in range(x0, x1):
                d = sdf(px + 0.5, py + 0.5)
                if d > 0.75:
                    continue
                if d < -0.75:
                    cover = 1.0
                else:
                    hits = 0
                    for oy in offsets:
                        for ox in offsets:
                            if sdf(px + ox, py + oy) <= 0.0:
                                hits += 1
                    if hits == 0:
                        continue
                    cover = hits / total
                r, g, b = paint(px + 0.5, py + 0.5)
                a = cover * opacity
                dst = self.px[py * n + px]
                keep = 1.0 - a
                dst[0] = r / 255.0 * a + dst[0] * keep
                dst[1] = g / 255.0 * a + dst[1] * keep
                dst[2] = b / 255.0 * a + dst[2] * keep
                dst[3] = a + dst[3] * keep

    def rgba(self):
        """Straight (not premultiplied) 8-bit RGBA rows, top row first."""
        rows = []
        n = self.size
        for y in range(n):
            row = bytearray()
            for x in range(n):
                r, g, b, a = self.px[y * n + x]
                if a <= 0.0:
                    row += b'\0\0\0\0'
                    continue
                row += bytes((clamp8(r / a), clamp8(g / a), clamp8(b / a), clamp8(a)))
            rows.append(bytes(row))
        return rows


def clamp8(v):
    return max(0, min(255, int(round(v * 255.0))))


def mix(c0, c1, t):
    t = max(0.0, min(1.0, t))
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def vertical(c0, c1, y0, y1):
    return lambda x, y: mix(c0, c1, (y - y0) / (y1 - y0))


def solid(c):
    return lambda x, y: c


def draw(size):
    lay = Layout(size)
    canvas = Canvas(size)
    tx0, ty0, tx1, ty1 = lay.tile
    rad = lay.tile_radius
    e = lay.edge

    # The tile: an outline, then the face inside it with a soft vertical
    # gradient and a brighter line along its top inner edge.
    outline = lambda x, y: sd_round_rect(x, y, tx0, ty0, tx1, ty1, rad)
    canvas.fill(outline, solid(TILE_EDGE), lay.tile)
    face = lambda x, y: sd_round_rect(x, y, tx0 + e, ty0 + e, tx1 - e, ty1 - e, rad - e)
    canvas.fill(face, vertical(TILE_TOP, TILE_BOTTOM, ty0, ty1), lay.tile)
    if size >= 22:
        shine_ring = lambda x, y: max(face(x, y), -sd_round_rect(
            x, y, tx0 + e, ty0 + 2 * e, tx1 - e, ty1 - e, rad - e))
        canvas.fill(shine_ring, solid(TILE_SHINE), lay.tile, opacity=0.55)

    r = lay.key_radius
    for (cx, cy), kind in zip(lay.centres, ('+', '-', 'x', '/')):
        box = (cx - r - 2, cy - r - 2, cx + r + 2 + lay.shadow_offset,
               cy + r + 2 + lay.shadow_offset)
        # A soft shadow below the key lifts it off the tile.
        so = lay.shadow_offset
        if size >= 22:
            halo = lambda x, y, cx=cx, cy=cy: sd_circle(x, y, cx, cy + so, r + so * 0.6)
            canvas.fill(halo, solid(SHADOW), box, opacity=0.22)
        shadow = lambda x, y, cx=cx, cy=cy: sd_circle(x, y, cx, cy + so, r)
        canvas.fill(shadow, solid(SHADOW), box, opacity=0.35)
        # Rim, then the key face with light from above.
        rim = lambda x, y, cx=cx, cy=cy: sd_circle(x, y, cx, cy, r)
        canvas.fill(rim, solid(KEY_RIM), box)
        rim_w = max(0.8, size / 40.0)
        inner = lambda x, y, cx=cx, cy=cy: sd_circle(x, y, cx, cy, r - rim_w)
        canvas.fill(inner, vertical(KEY_TOP, KEY_BOTTOM, cy - r, cy + r), box)
        if size >= 22:
            # A crescent of light on the upper half of the key.
            gloss = lambda x, y, cx=cx, cy=cy: max(
                sd_circle(x, y, cx, cy - r * 0.18, r * 0.78),
                -sd_circle(x, y, cx, cy + r * 0.30, r * 0.92))
            canvas.fill(gloss, solid((255, 240, 225)), box, opacity=0.16)
        canvas.fill(sign_shape(kind, cx, cy, lay), solid(SIGN), box, samples=6)
    return canvas.rgba()


# ------------------------------------------------------------------ output --

def png_bytes(rows):
    size = len(rows)

    def chunk(tag, data):
        body = tag + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))

    raw = b''.join(b'\0' + row for row in rows)
    header = struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def ico_bytes(rows):
    """A single-image .ico: 32-bit BGRA DIB, bottom-up, then the AND mask."""
    size = len(rows)
    pixels = bytearray()
    for row in reversed(rows):
        for x in range(size):
            r, g, b, a = row[4 * x:4 * x + 4]
            pixels += bytes((b, g, r, a))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray(mask_stride)
        for x in range(size):
            if row[4 * x + 3] == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    dib = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0,
                      len(pixels) + len(mask), 0, 0, 0, 0) + pixels + mask
    header = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(dib), 6 + 16)
    return header + entry + dib


def svg_text():
    """The same drawing at 32 units, for the scalable icon theme folder."""
    lay = Layout(256)
    k = 32.0 / 256.0
    tx0, ty0, tx1, ty1 = (v * k for v in lay.tile)
    e = lay.edge * k
    rad = lay.tile_radius * k
    r = lay.key_radius * k
    so = lay.shadow_offset * k
    hex_ = lambda c: '#%02x%02x%02x' % c
    out = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">',
        '<defs>',
        '<linearGradient id="tile" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{hex_(TILE_TOP)}"/>'
        f'<stop offset="1" stop-color="{hex_(TILE_BOTTOM)}"/></linearGradient>',
        '<linearGradient id="key" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{hex_(KEY_TOP)}"/>'
        f'<stop offset="1" stop-color="{hex_(KEY_BOTTOM)}"/></linearGradient>',
        '</defs>',
        f'<rect x="{tx0:g}" y="{ty0:g}" width="{tx1 - tx0:g}" height="{ty1 - ty0:g}" '
        f'rx="{rad:g}" fill="{hex_(TILE_EDGE)}"/>',
        f'<rect x="{tx0 + e:g}" y="{ty0 + e:g}" width="{tx1 - tx0 - 2 * e:g}" '
        f'height="{ty1 - ty0 - 2 * e:g}" rx="{rad - e:g}" fill="url(#tile)"/>',
    ]
    h = lay.stroke * k / 2
    a = lay.arm * k
    sign = hex_(SIGN)
    for (cx, cy), kind in zip(lay.centres, ('+', '-', 'x', '/')):
        cx, cy = cx * k, cy * k
        out.append(f'<circle cx="{cx:g}" cy="{cy + so:g}" r="{r:g}" '
                   f'fill="{hex_(SHADOW)}" fill-opacity="0.35"/>')
        out.append(f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{hex_(KEY_RIM)}"/>')
        out.append(f'<circle cx="{cx:g}" cy="{cy:g}" r="{r - max(0.8, 256 / 40.0) * k:g}" '
                   'fill="url(#key)"/>')
        bar = (f'<rect x="{cx - a:g}" y="{cy - h:g}" width="{2 * a:g}" height="{2 * h:g}" '
               f'fill="{sign}"/>')
        if kind == '+':
            out.append(bar)
            out.append(f'<rect x="{cx - h:g}" y="{cy - a:g}" width="{2 * h:g}" '
                       f'height="{2 * a:g}" fill="{sign}"/>')
        elif kind == '-':
            out.append(bar)
        elif kind == 'x':
            q = lay.cross * k
            out.append(f'<path d="M{cx - q:g} {cy - q:g}L{cx + q:g} {cy + q:g}'
                       f'M{cx - q:g} {cy + q:g}L{cx + q:g} {cy - q:g}" stroke="{sign}" '
                       f'stroke-width="{2 * h * 1.05:g}" stroke-linecap="round"/>')
        else:
            dot = h * 1.2
            dy = max(h + dot + 0.9 * k, a * 0.72)
            out.append(bar)
            for sy in (cy - dy, cy + dy):
                out.append(f'<circle cx="{cx:g}" cy="{sy:g}" r="{dot:g}" fill="{sign}"/>')
    out.append('</svg>')
    return '\n'.join(out) + '\n'


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = 'w' if isinstance(data, str) else 'wb'
    with open(path, mode) as f:
        f.write(data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    drawn = {}
    for size in sorted(set(PNG_SIZES) | {ICO_SIZE}):
        drawn[size] = draw(size)
    for size in PNG_SIZES:
        write(os.path.join(here, 'icons', 'hicolor', f'{size}x{size}', 'apps',
                           'lanzhou-math.png'), png_bytes(drawn[size]))
    write(os.path.join(here, 'icons', 'hicolor', 'scalable', 'apps', 'lanzhou-math.svg'),
          svg_text())
    write(os.path.join(here, 'lanzhou-math.ico'), ico_bytes(drawn[ICO_SIZE]))
    return 0


if __name__ == '__main__':
    sys.exit(main())
