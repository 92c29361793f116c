#!/usr/bin/env python3
"""Makes the asset file "kestrovaassets.mm" and a contact sheet of its
pictures.

    make_assets.py --out build/bin/kestrovaassets.mm --sheet build/contact-sheet.png \
                   --manifest build/bin/kestrovaassets.manifest

Needs python3-cairo and the DejaVu fonts; everything else is the standard
library. The same sources give the same bytes on every run."""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import table  # noqa: E402


def write_file(path, data):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    tmp = path + '.tmp'
    with open(tmp, 'wb') as f:
        f.write(data)
    os.replace(tmp, path)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--out', required=True, help='the asset file to write')
    parser.add_argument('--sheet', help='a PNG contact sheet to write')
    parser.add_argument('--manifest', help="a text list of every entry's items to write")
    parser.add_argument('--previews', metavar='DIR', help='also write each scene preview as a PNG')
    args = parser.parse_args(argv)
    entries = table.build()
    table.prepare(entries)
    data = table.write(entries)
    write_file(args.out, data)
    if args.manifest:
        import manifest
        write_file(args.manifest, manifest.text(entries).encode('utf-8'))
    if args.sheet:
        import sheet
        os.makedirs(os.path.dirname(os.path.abspath(args.sheet)), exist_ok=True)
        sheet.write(entries, args.sheet)
    if args.previews:
        import preview
        os.makedirs(args.previews, exist_ok=True)
        for i, (name, surface) in enumerate(preview.previews_of(entries)):
            surface.write_to_png(os.path.join(args.previews, '%02d-%s.png' % (
                i, ''.join(c if c.isalnum() else '-' for c in name))))
    return 0


if __name__ == '__main__':
    sys.exit(main())
