#!/usr/bin/env python3
"""Damaged copies of the asset and data files for test_damaged_files.sh.

  damage.py SEED ASSETS DATA OUTDIR COUNT

Writes COUNT damaged files chosen by the seed, then the three asset files
with a byte inverted every 4 KiB, into OUTDIR, and prints one line per file:
"name<TAB>asset|data<TAB>what was done". About half of the asset damage lies
in the entries the main menu reads at start-up, so that it is met at once;
the rest anywhere."""
import os
import random
import struct
import sys

MENU_ENTRIES = (3, 5, 7, 29)   # read by the main menu as it starts
INVERT_STARTS = (1000, 2222, 3333)


def chunks(data):
    """(offset, id, size, parent end, entry) of every chunk, the group first."""
    group_end = 8 + struct.unpack_from('<I', data, 4)[0]
    count = struct.unpack_from('<I', data, 20)[0]
    offsets = sorted(struct.unpack_from('<%dI' % count, data, 24))
    entry_of = {o: i for i, o in enumerate(struct.unpack_from('<%dI' % count, data, 24))}
    out = [(0, b'RIFF', group_end - 8, len(data), -1)]

    def walk(pos, end, entry):
        while pos + 8 <= end:
            cid = data[pos:pos + 4][::-1]
            size = struct.unpack_from('<I', data, pos + 4)[0]
            e = entry
            if entry is None:
                starts = [o for o in offsets if o <= pos]
                e = entry_of[starts[-1]] if starts and cid != b'map ' else -1
            out.append((pos, cid, size, end, e))
            if cid == b'anim':
                walk(pos + 12, pos + 8 + size, e)
            pos += 8 + size + (size & 1)

    walk(12, group_end, None)
    return out


def le32(v):
    return struct.pack('<I', v & 0xFFFFFFFF)


class Damage:
    def __init__(self, rng, data, menu):
        self.rng = rng
        self.data = data
        self.all = chunks(data)
        self.body = [c for c in self.all if c[4] >= 0]
        self.menu = [c for c in self.body if c[4] in menu] or self.body

    def pick(self, kind=None, menu=False):
        pool = [c for c in (self.menu if menu else self.body) if kind is None or c[1] == kind]
        return self.rng.choice(pool or self.body)

    def make(self, menu):
        """(bytes, description) of one damaged copy."""
        d = bytearray(self.data)
        r = self.rng
        ways = ['cut', 'cut fitted', 'header byte', 'payload byte', 'size', 'count', 'map offset',
                'image header', 'sound length', 'music length', 'random bytes']
        way = r.choice(ways)
        c = self.pick(menu=menu)
        name = "'%s' at %d (entry %d)" % (c[1].decode('latin-1'), c[0], c[4])
        if way == 'cut':
            at = c[0] + r.choice((0, 1, 4, 7, 8))
            return bytes(d[:at]), 'cut at %d' % at
        if way == 'cut fitted':
            at = c[0] + r.choice((0, 4, 8, 8 + c[2] // 2))
            d = d[:at]
            d[4:8] = le32(at - 8)
            return bytes(d), 'cut at %d, group size fitted' % at
        if way == 'header byte':
            at = c[0] + r.randrange(8)
            d[at] ^= 0xFF
            return bytes(d), 'header byte %d of %s inverted' % (at - c[0], name)
        if way == 'payload byte' and c[2] > 0:
            at = c[0] + 8 + r.randrange(c[2])
            d[at] ^= 0xFF
            return bytes(d), 'byte %d inverted, in %s' % (at, name)
        if way == 'size':
            v = r.choice((0, c[3] - c[0] - 8 + 1, 0x7FFFFFFF))
            d[c[0] + 4:c[0] + 8] = le32(v)
            return bytes(d), 'size 0x%X for %s' % (v, name)
        if way == 'count':
            a = self.pick(b'anim', menu)
            if a[1] == b'anim':
                v = r.choice((0, struct.unpack_from('<I', d, a[0] + 8)[0] + 1, 0x7FFFFFFF, 0xFFFFFFFF))
                d[a[0] + 8:a[0] + 12] = le32(v)
                return bytes(d), 'count 0x%X for the anim at %d (entry %d)' % (v, a[0], a[4])
        if way == 'map offset':
            count = struct.unpack_from('<I', d, 20)[0]
            e = c[4] if 0 <= c[4] < count else r.randrange(count)
            other = self.rng.choice(self.body)
            v = r.choice((len(d), len(d) + 100, 0x7FFFFFFF, other[0] + 1 + r.randrange(max(1, other[2])),
                          struct.unpack_from('<I', d, 24 + 4 * r.randrange(count))[0]))
            d[24 + 4 * e:28 + 4 * e] = le32(v)
            return bytes(d), 'offset of entry %d set to 0x%X' % (e, v)
        if way == 'image header':
            p = self.pick(b'rgba', menu)
            if p[1] == b'rgba':
                field, value = r.choice(((12, b'\0\0'), (14, b'\0\0'), (12, b'\xff\xff'), (14, b'\x00\x80'),
                                         (16, b'\x10'), (16, b'\x00'), (2, b'\x01'), (0, b'\xff')))
                at = p[0] + 8 + field
                d[at:at + len(value)] = value
                return bytes(d), 'image header byte %d set to %s, picture at %d (entry %d)' % (
                    field, value.hex(), p[0], p[4])
        if way == 'sound length':
            w = self.pick(b'wave', menu)
            if w[1] == b'wave':
                at = w[0] + 8 + r.choice((4, 16, 40))   # the RIFF, 'fmt ' and 'data' lengths
                v = r.choice((0, 0x7FFFFFFF, 0xFFFFFFF8, w[2] + 1))
                d[at:at + 4] = le32(v)
                return bytes(d), 'sound length at %d set to 0x%X (entry %d)' % (at, v, w[4])
        if way == 'music length':
            m = self.pick(b'midi', menu)
            if m[1] == b'midi':
                at = m[0] + 8 + r.choice((4, 18))      # 'MThd' and the first 'MTrk' lengths
                v = r.choice((0, 0x7FFFFFFF, m[2]))
                d[at:at + 4] = struct.pack('>I', v)
                return bytes(d), 'MIDI length at %d set to 0x%X (entry %d)' % (at, v, m[4])
        if way == 'random bytes':
            n = r.choice((0, 16, 4096))
            return bytes(r.randrange(256) for _ in range(n)), '%d random bytes' % n
        # The way did not fit the chunk picked: a byte of its header instead.
        at = c[0] + r.randrange(8)
        d[at] ^= 0xFF
        return bytes(d), 'header byte %d of %s inverted' % (at - c[0], name)


def main(argv):
    seed, assets, data, outdir, count = int(argv[1]), argv[2], argv[3], argv[4], int(argv[5])
    rng = random.Random(seed)
    asset_bytes = open(assets, 'rb').read()
    data_bytes = open(data, 'rb').read()
    kinds = {'asset': Damage(rng, asset_bytes, MENU_ENTRIES), 'data': Damage(rng, data_bytes, ())}
    os.makedirs(outdir, exist_ok=True)
    for i in range(count):
        target = 'data' if i % 4 == 3 else 'asset'
        damaged, what = kinds[target].make(menu=target == 'asset' and i % 2 == 0)
        name = '%02d-%s.mm' % (i, target)
        open(os.path.join(outdir, name), 'wb').write(damaged)
        print('%s\t%s\t%s' % (name, target, what))
    for start in INVERT_STARTS:
        d = bytearray(asset_bytes)
        for at in range(start, len(d), 4096):
            d[at] ^= 0xFF
        name = 'inverted-4k-%d.mm' % start
        open(os.path.join(outdir, name), 'wb').write(bytes(d))
        print('%s\tasset\ta byte inverted every 4 KiB from %d' % (name, start))


if __name__ == '__main__':
    main(sys.argv)
