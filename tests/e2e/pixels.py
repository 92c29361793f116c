#!/usr/bin/env python3
"""Pixel checks on screenshots, read through ImageMagick as raw RGB.

  pixels.py rgb FILE X Y                     prints "r g b"
  pixels.py share FILE X0 Y0 X1 Y1 R G B T    share (0..1) of pixels within T of the colour
  pixels.py diff FILE_A FILE_B X0 Y0 X1 Y1 T  share of pixels that differ by more than T
Rectangles are in screen pixels, right and bottom exclusive."""
import subprocess
import sys


def load(path, box=None):
    """(width, height, RGB bytes) of the file, or of the box (x0, y0, x1, y1) of it."""
    crop = []
    if box:
        x0, y0, x1, y1 = box
        crop = ['-crop', '%dx%d+%d+%d' % (x1 - x0, y1 - y0, x0, y0), '+repage']
    out = subprocess.run(['convert', path] + crop + ['-depth', '8', 'rgb:-'], check=True,
                         capture_output=True).stdout
    if box:
        return box[2] - box[0], box[3] - box[1], out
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
        box = rect(argv[3:7])
        _, _, data = load(argv[2], box)
        colour = rect(argv[7:10])
        tol = int(argv[10])
        total = len(data) // 3
        hits = sum(1 for i in range(0, len(data), 3)
                   if abs(data[i] - colour[0]) <= tol and abs(data[i + 1] - colour[1]) <= tol
                   and abs(data[i + 2] - colour[2]) <= tol)
        print('%.4f' % (hits / total if total else 0))
    elif cmd == 'diff':
        x0, y0, x1, y1 = rect(argv[4:8])
        tol = int(argv[8])
        w, h = x1 - x0, y1 - y0
        # ImageMagick counts the differing pixels; its fuzz is a share of 255.
        done = subprocess.run(['compare', '-metric', 'AE', '-fuzz', '%.2f%%' % (tol * 100.0 / 255),
                               '-extract', '%dx%d+%d+%d' % (w, h, x0, y0), argv[2], argv[3], 'null:'],
                              capture_output=True, text=True)
        count = float(done.stderr.split()[0]) if done.stderr.split() else float('nan')
        if done.returncode > 1 or count != count:
            sys.exit('compare failed: ' + done.stderr)
        print('%.4f' % (count / (w * h) if w * h else 0))
    else:
        sys.exit(__doc__)


if __name__ == '__main__':
    main(sys.argv)
