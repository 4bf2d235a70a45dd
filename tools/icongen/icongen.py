#!/usr/bin/env python3
"""Draws the interface's small pictures: the grenade kinds' icons on the grenade bar and its buttons (64 x 64) and
the mini-map's edge arrow.

Usage: tools/icongen/icongen.py --out assets/sprites
"""
import argparse
import math
import os
import struct
import zlib

SIZE = 64


def png(path, pixels):
    """Writes rows of (r, g, b, a) tuples as an 8-bit RGBA PNG."""
    width, height = len(pixels[0]), len(pixels)
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def draw(shapes, width=SIZE, height=SIZE):
    """Each shape is (inside(x, y) -> bool, colour), x and y from 0 to 1 across and down; later shapes cover
    earlier ones. Four samples a pixel."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sx, sy in ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)):
                x, y = (px + sx) / width, (py + sy) / height
                colour = None
                for inside, c in shapes:
                    if inside(x, y):
                        colour = c
                if colour:
                    for i in range(3):
                        acc[i] += colour[i] * 0.25
                    acc[3] += 0.25
            a = acc[3]
            row.append(tuple(int(round(v / a)) if a else 0 for v in acc[:3]) + (int(round(a * 255)),))
        rows.append(row)
    return rows


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def grenade():
    """An olive body with a darker band, the fuse head and its lever on top."""
    body = circle(0.5, 0.6, 0.3)
    return draw([(body, (92, 110, 52)),
                 (lambda x, y: body(x, y) and abs(y - 0.6) < 0.04, (60, 72, 34)),
                 (lambda x, y: body(x, y) and abs(x - 0.5) < 0.03, (60, 72, 34)),
                 (box(0.42, 0.18, 0.58, 0.32), (150, 150, 150)),
                 (lambda x, y: 0.58 <= x <= 0.8 and 0.2 <= y <= 0.26, (170, 170, 170)),
                 (circle(0.4, 0.5, 0.06), (140, 160, 90))])


def molotov():
    """A brown bottle with a rag at its neck and a flame above it."""
    def flame(x, y):
        t = (y - 0.04) / 0.26
        return 0.0 <= t <= 1.0 and abs(x - 0.5) <= 0.13 * math.sin(math.pi * t) + 0.02 * t
    return draw([(box(0.32, 0.48, 0.68, 0.94), (120, 70, 30)),
                 (circle(0.5, 0.5, 0.18), (120, 70, 30)),
                 (box(0.43, 0.26, 0.57, 0.42), (120, 70, 30)),
                 (box(0.4, 0.24, 0.6, 0.32), (225, 215, 190)),
                 (flame, (255, 140, 20)),
                 (lambda x, y: flame(x, y) and abs(x - 0.5) < 0.05 and y > 0.14, (255, 220, 60)),
                 (box(0.38, 0.58, 0.46, 0.84), (170, 110, 60))])


def map_arrow():
    """A strip from the mini-map's middle (the bottom) to its edge (the top), clear but for an orange arrowhead at
    the top with a dark rim: turned about its foot, the head points along the edge towards the target."""
    tip, base = 0.0, 0.23

    def head(grow):
        def inside(x, y):
            t = (y - tip) / (base - tip)
            return -grow / 4 <= t <= 1.0 + grow and abs(x - 0.5) <= 0.5 * t + grow / 2
        return inside
    return draw([(head(0.12), (40, 20, 10)), (head(0.0), (255, 115, 26))], 32, 196)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True)
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    for name, pixels in (("grenade", grenade()), ("molotov", molotov()), ("map_arrow", map_arrow())):
        png(os.path.join(a.out, name + ".png"), pixels)


if __name__ == "__main__":
    main()
