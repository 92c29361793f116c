#!/usr/bin/env python3
"""Draws the program's two icons (a die on a teal tile) as .ico files.

Run by the build: make_icons.py OUTDIR writes kestrova.ico (32 x 32 and
48 x 48) and kestrova_small.ico (16 x 16)."""
import os
import struct
import sys

TILE = (0x2a, 0x7f, 0x8c)
DIE = (0xf4, 0xf1, 0xe8)
PIP = (0x1d, 0x2b, 0x3a)


def pixel(size, x, y):
    """Colour (r, g, b, a) of one pixel of the icon at the given size."""
    s = size / 32.0
    cx, cy = x + 0.5, y + 0.5
    margin = 1.0 * s
    r = 6.0 * s

    def inside_rounded(x0, y0, x1, y1, radius):
        qx = min(max(cx, x0 + radius), x1 - radius)
        qy = min(max(cy, y0 + radius), y1 - radius)
        return (cx - qx) ** 2 + (cy - qy) ** 2 <= radius ** 2

    if not inside_rounded(margin, margin, size - margin, size - margin, r):
        return (0, 0, 0, 0)
    d0, d1 = 6.0 * s, size - 6.0 * s
    if inside_rounded(d0, d0, d1, d1, 3.5 * s):
        for px, py in ((0.3, 0.3), (0.5, 0.5), (0.7, 0.7), (0.7, 0.3), (0.3, 0.7)):
            ex = d0 + (d1 - d0) * px
            ey = d0 + (d1 - d0) * py
            if (cx - ex) ** 2 + (cy - ey) ** 2 <= (2.1 * s) ** 2:
                return PIP + (255,)
        return DIE + (255,)
    return TILE + (255,)


def icon_image(size):
    """A 32-bit BMP icon image: header, bottom-up BGRA rows, AND mask."""
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = []
    mask_rows = []
    stride = ((size + 31) // 32) * 4
    for y in range(size - 1, -1, -1):
        row = bytearray()
        bits = bytearray(stride)
        for x in range(size):
            r, g, b, a = pixel(size, x, y)
            row += bytes((b, g, r, a))
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        rows.append(bytes(row))
        mask_rows.append(bytes(bits))
    return header + b''.join(rows) + b''.join(mask_rows)


def write_ico(path, sizes):
    images = [icon_image(s) for s in sizes]
    out = struct.pack('<HHH', 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for size, data in zip(sizes, images):
        out += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, 'wb') as f:
        f.write(out + b''.join(images))


def main():
    outdir = sys.argv[1]
    os.makedirs(outdir, exist_ok=True)
    write_ico(os.path.join(outdir, 'kestrova.ico'), [32, 48])
    write_ico(os.path.join(outdir, 'kestrova_small.ico'), [16])


if __name__ == '__main__':
    main()
