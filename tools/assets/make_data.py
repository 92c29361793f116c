#!/usr/bin/env python3
"""Writes the level-data file "kestrovadata00.mm".

The same container as the asset file: entry 0 holds the ring levels, entry 1
is a placeholder nobody reads, entry 2 the chain levels. Each used entry is a
header 'file' chunk whose first data line is the level count, then one
'file' chunk of text lines per level. Lines end with CR LF; lines starting
with '#' or a blank are comments for the data-line reader."""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mmfile import chunk, container  # noqa: E402


def text_chunk(lines):
    """A 'file' chunk of CR LF ended lines (the last one too)."""
    return chunk('file', ''.join(line + '\r\n' for line in lines).encode('ascii'))


def header(count):
    return text_chunk(['# level count', str(count)])


# A ring level: a 5 x 5 diamond board, 25 die codes per board.
RING_LEVELS = [
    dict(title='First\\rring', text2='Turn the rings until the boards match',
         target='ABCDEFGHIJKLMNOPQRSTUVWX0', start='BCDEFGHIJKLMNOPQRSTUVWX0A'),
    dict(title='Two colours', text2='Red and blue',
         target='AAAAAGGGGGAAAAAGGGGGAAAAA', start='GAAAAAGGGGAAAAAGGGGGAAAAA'),
    dict(title='Faces', text2='One to six',
         target='ABCDEFABCDEFABCDEFABCDEFA', start='FABCDEFABCDEFABCDEFABCDEA'),
]


def ring_level(level):
    return text_chunk([
        '# ring level',
        '0', '0', '0', '0',
        level['title'], level['text2'],
        '0', '0',
        '40', '40',          # die width, height
        '5', '5',            # board rows, columns
        '300', '60',         # target origin y, x
        '300', '400',        # play origin y, x
        '0', '0',
        '24', '40',          # row pitch, column pitch
        '0', '0',
        level['target'],
        level['start'],
        '# end',
        'end',
    ])


# A chain level: the target window's rows of (die code, link) pairs and the
# chain nodes' start cells (row and column digits) in chain order.
CHAIN_LEVELS = [
    dict(title='Short chain', rows=['A1B8C9', 'F1E8D6'], start=['000102', '121110']),
    dict(title='Column', rows=['G2', 'H5', 'I0'], start=['00', '10', '20']),
    dict(title='Square', rows=['M1N9', 'P1O6'], start=['0001', '1110']),
]


def chain_level(level):
    rows = level['rows']
    cols = len(rows[0]) // 2
    return text_chunk([
        '# chain level',
        '0', '0', '0', '0',
        level['title'], 'Steer the chain onto the target',
        '0', '0',
        '40', '40',              # die width, height
        str(len(rows)), str(cols),
        '120', '60',             # target origin y, x
        '120', '360',            # play origin y, x
        '6', '6',                # play rows, columns
        '2', '2',                # target row and column offset in the play grid
        '44', '44',              # row pitch, column pitch
        '0', '0', '0',
    ] + rows + level['start'] + ['end'])


def build():
    ring = [header(len(RING_LEVELS))] + [ring_level(l) for l in RING_LEVELS]
    chain = [header(len(CHAIN_LEVELS))] + [chain_level(l) for l in CHAIN_LEVELS]
    placeholder = [header(0)]
    return container([ring, placeholder, chain])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--out', required=True)
    args = parser.parse_args()
    data = build()
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    with open(args.out, 'wb') as f:
        f.write(data)


if __name__ == '__main__':
    main()
