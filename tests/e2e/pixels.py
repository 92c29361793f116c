#!/usr/bin/env python3
"""Pixel checks on screenshots, read through ImageMagick as raw RGB.

  pixels.py rgb FILE X Y                     prints "r g b"
  pixels.py share FILE X0 Y0 X1 Y1 R G B T    share (0..1) of pixels within T of the colour
  pixels.py diff FILE_A FILE_B X0 Y0 X1 Y1 T  share of pixels that differ by more than T
Rectangles are in screen pixels, right and bottom exclusive."""
import subprocess
import sys


def load(path):
    out = subprocess.run(['convert', path, '-depth', '8', 'rgb:-'], check=True, capture_output=True).stdout
    size = subprocess.run(['identify', '-format', '%w %h', path], check=True, capture_output=True).stdout.split()
    return int(size[0]), int(size[1]), out


def pixel(image, x, y):
    w, _, data = image
    i = (y * w + x) * 3
    return data[i], data[i + 1], data[i + 2]


def rect(args):
    return [int(a) for a in args]


def main(argv):
    cmd = argv[1]
    if cmd == 'rgb':
        img = load(argv[2])
        print(*pixel(img, int(argv[3]), int(argv[4])))
    elif cmd == 'share':
        img = load(argv[2])
        x0, y0, x1, y1 = rect(argv[3:7])
        colour = rect(argv[7:10])
        tol = int(argv[10])
        hits = total = 0
        for y in range(y0, y1):
            for x in range(x0, x1):
                p = pixel(img, x, y)
                total += 1
                hits += all(abs(p[k] - colour[k]) <= tol for k in range(3))
        print('%.4f' % (hits / total if total else 0))
    elif cmd == 'diff':
        a, b = load(argv[2]), load(argv[3])
        x0, y0, x1, y1 = rect(argv[4:8])
        tol = int(argv[8])
        differ = total = 0
        for y in range(y0, y1):
            for x in range(x0, x1):
                pa, pb = pixel(a, x, y), pixel(b, x, y)
                total += 1
                differ += any(abs(pa[k] - pb[k]) > tol for k in range(3))
        print('%.4f' % (differ / total if total else 0))
    else:
        sys.exit(__doc__)


if __name__ == '__main__':
    main(sys.argv)
