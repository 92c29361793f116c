#!/usr/bin/env python3
"""Tests of the asset generator: the container, its payloads and what the
program's loaders read from each entry."""
import os
import struct
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import make_data  # noqa: E402
import mmfile  # noqa: E402
import table  # noqa: E402

CHUNK_IDS = {'rgba', 'anim', 'wave', 'midi'}


def generate(out_dir, name, manifest=None):
    path = os.path.join(out_dir, name)
    extra = ['--manifest', os.path.join(out_dir, manifest)] if manifest else []
    subprocess.run([sys.executable, os.path.join(HERE, 'make_assets.py'), '--out', path] + extra,
                   check=True)
    with open(path, 'rb') as f:
        return f.read()


def entry_chunks(data, offsets, number):
    """(id, payload) of the chunks of one entry: from its offset up to the
    next entry's offset (or the end of the file)."""
    pos = offsets[number]
    end = offsets[number + 1] if number + 1 < len(offsets) else len(data)
    chunks = []
    while pos < end:
        cid, payload, pos = mmfile.read_chunk(data, pos)
        chunks.append((cid, payload))
    if pos != end:
        raise AssertionError('entry %d runs into the next one' % number)
    return chunks


def signature(chunks):
    """'rgba', 'wave', 'midi' or ('anim', count) per chunk."""
    out = []
    for cid, payload in chunks:
        out.append((cid, struct.unpack_from('<i', payload)[0]) if cid == 'anim' else cid)
    return out


def pictures(chunks):
    """Every decoded TGA of the chunks, with (entry position, frame)."""
    for k, (cid, payload) in enumerate(chunks):
        if cid == 'rgba':
            yield (k, 0), mmfile.decode_tga(payload)
        elif cid == 'anim':
            for i, t in enumerate(mmfile.read_anim(payload)):
                yield (k, i), mmfile.decode_tga(t)


class GeneratedFile(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.data = generate(cls.tmp.name, 'first.mm', 'first.manifest')
        with open(os.path.join(cls.tmp.name, 'first.manifest'), encoding='utf-8') as f:
            cls.manifest = f.read()
        cls.offsets = mmfile.read_container(cls.data)
        cls.table = table.build()

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def chunks(self, number):
        return entry_chunks(self.data, self.offsets, number)

    def test_two_runs_give_the_same_bytes(self):
        again = generate(self.tmp.name, 'second.mm')
        self.assertEqual(len(again), len(self.data))
        self.assertTrue(again == self.data, 'the two runs differ')

    def test_container_header_and_map(self):
        d = self.data
        self.assertEqual(d[0:4], b'FFIR')
        self.assertEqual(struct.unpack_from('<I', d, 4)[0], len(d) - 8)
        self.assertEqual(d[8:12], b'LFMM')
        self.assertEqual(d[12:16], b' pam')
        count = struct.unpack_from('<I', d, 20)[0]
        self.assertEqual(struct.unpack_from('<I', d, 16)[0], 4 + 4 * count)
        self.assertEqual(count, max(self.table) + 1, 'the map lists every number up to the highest')
        self.assertEqual(self.offsets[0], 24 + 4 * count, 'entry 0 starts right after the map')

    def test_chunks_tile_the_file_on_even_offsets(self):
        # Walking chunk by chunk from the first entry reaches the end of the
        # file exactly, every chunk starts on an even offset and every
        # entry offset is one of the chunk starts, in ascending order.
        starts = []
        pos = self.offsets[0]
        while pos < len(self.data):
            self.assertEqual(pos % 2, 0, 'chunk at an odd offset %d' % pos)
            starts.append(pos)
            cid, _payload, pos = mmfile.read_chunk(self.data, pos)
            self.assertIn(cid, CHUNK_IDS)
        self.assertEqual(pos, len(self.data))
        self.assertEqual(self.offsets, sorted(self.offsets))
        self.assertTrue(set(self.offsets) <= set(starts))

    def test_every_entry_holds_its_table_items(self):
        expected_id = {table.TEX: 'rgba', table.SURF: 'rgba', table.ARR: 'anim',
                       table.FONT: 'anim', table.WAV: 'wave', table.MID: 'midi'}
        for n in range(len(self.offsets)):
            with self.subTest(entry=n):
                chunks = self.chunks(n)
                if n not in self.table:
                    self.assertEqual(signature(chunks), ['rgba'], 'unused numbers hold one picture')
                    continue
                items = self.table[n].items
                self.assertEqual(len(chunks), len(items))
                for item, (cid, payload) in zip(items, chunks):
                    self.assertEqual(cid, expected_id[item.kind], item.name)
                    if cid == 'anim':
                        self.assertEqual(len(mmfile.read_anim(payload)), item.count, item.name)

    def test_manifest_describes_every_chunk_of_the_file(self):
        # The loader test under Wine trusts the manifest, so it must say
        # exactly what each chunk of the file holds.
        lines = self.manifest.split('\n')
        self.assertEqual(lines[-1], '', 'the manifest ends with a newline')
        lines = lines[:-1]
        self.assertEqual(len(lines), len(self.offsets))
        chunk_of = {'tex': 'rgba', 'surf': 'rgba', 'arr': 'anim', 'font': 'anim',
                    'wav': 'wave', 'mid': 'midi'}
        for n, line in enumerate(lines):
            number, name, *items = line.split('\t')
            with self.subTest(entry=n, line=line[:60]):
                self.assertEqual(number, str(n))
                self.assertEqual(name, self.table[n].name if n in self.table else 'unused')
                chunks = self.chunks(n)
                self.assertEqual(len(items), len(chunks))
                for k, (field, (cid, payload)) in enumerate(zip(items, chunks)):
                    kind, count, item_name = field.split(' ', 2)
                    self.assertEqual(chunk_of[kind], cid, 'item %d' % k)
                    if n in self.table:
                        self.assertEqual(item_name, self.table[n].items[k].name)
                    if kind in ('tex', 'surf'):
                        w, h, ox, oy, _d, _p = mmfile.decode_tga(payload)
                        self.assertEqual(count, '%dx%d@%d,%d' % (w, h, ox, oy), 'item %d' % k)
                    elif kind in ('arr', 'font'):
                        images = len(mmfile.read_anim(payload))
                        if kind == 'arr':
                            self.assertEqual(count, str(images), 'item %d' % k)
                        else:
                            first, last = (int(c) for c in count.split('-'))
                            self.assertEqual(last - first + 1, images, 'item %d' % k)
                            self.assertEqual(chr(first), self.table[n].items[k].first)
                    else:
                        self.assertEqual(count, str(len(payload)), 'item %d' % k)

    def test_entries_give_the_loaders_what_they_read(self):
        # What the program's loaders read from the start of each entry,
        # written down independently of the generator's table; an anim
        # count is the least the loader needs.
        A = 'anim'
        needs = {
            0: ['rgba'], 1: ['rgba'], 2: [(A, 2), (A, 2)],
            3: ['rgba', 'rgba', (A, 2), 'wave'], 4: ['rgba'], 5: [(A, 2)] * 3,
            7: ['midi'], 9: [(A, 2), (A, 2), (A, 2), 'rgba'],
            10: ['rgba', (A, 2), (A, 2), (A, 2), 'rgba', (A, 4)],
            11: [(A, 2), (A, 2), (A, 2), 'rgba', (A, 4)],
            18: ['rgba'] * 4 + [(A, 4), (A, 2)], 20: [(A, 4), (A, 2)], 22: ['rgba'] * 3,
            25: [(A, 43)], 27: ['wave'] * 6, 29: ['wave'] * 3,
            31: [(A, 6)] * 5, 32: [(A, 2)] * 5, 34: ['rgba'], 37: ['wave'] * 18,
            42: [(A, 10), 'rgba', 'rgba'], 44: ['wave'] * 2, 62: ['rgba'],
            # Quadrille
            8: ['rgba', (A, 2), (A, 2), (A, 2), 'rgba'], 12: ['rgba'],
            13: [(A, 2), (A, 2), 'rgba', 'rgba'], 14: ['rgba'], 15: ['wave'],
            16: [(A, 3), 'rgba', (A, 2), (A, 3), (A, 2), (A, 2), (A, 2), (A, 2)],
            21: ['rgba'], 26: ['midi'],
            33: [(A, 2)] * 4 + ['rgba', 'rgba'] + [(A, 6)] * 4, 36: [(A, 4)],
            45: ['wave', 'rgba', (A, 1), (A, 2)],
            # Crevasse
            17: [(A, 2), (A, 3), (A, 2), (A, 2), (A, 2)], 38: ['wave'], 39: ['wave'],
            48: ['rgba'], 57: ['rgba'] * 3, 63: ['rgba'], 76: ['rgba'], 77: ['rgba'],
            78: ['wave'], 79: ['wave'] * 5, 80: [(A, 2), 'rgba'], 81: ['rgba'],
            82: ['rgba'] * 7, 83: [(A, 3)], 84: ['midi'], 93: [(A, 2)],
            # Plummet
            47: ['rgba'], 48: ['rgba'], 49: ['rgba'], 50: ['rgba'], 51: ['wave'], 52: ['wave'],
            53: [(A, 3), (A, 2), (A, 3), (A, 2), (A, 2), (A, 2), (A, 2)], 54: ['rgba', 'rgba'],
            55: ['rgba'] * 8, 58: ['rgba'] * 3, 59: ['midi'], 60: ['wave'], 61: [(A, 6)] * 4,
            # Nonesuch
            24: ['rgba'] * 7, 35: [(A, 6)] * 5 + [(A, 5)], 46: [(A, 1)], 63: ['rgba'],
            64: ['rgba', (A, 2), (A, 2)], 65: ['rgba', 'wave'], 67: [(A, 3), (A, 3)],
            68: ['rgba', 'rgba'], 69: ['rgba'] * 3, 70: ['rgba'] * 4, 71: ['midi'],
            72: ['wave'], 73: [(A, 6)], 74: ['wave'] * 4,
            # Glissade, and the entries it reads with other games
            30: ['wave'] * 2, 48: ['rgba'], 52: ['wave'] * 2, 56: ['rgba'] * 6,
            60: ['wave'] * 3, 63: ['rgba'], 104: ['rgba'], 105: ['rgba'], 106: ['wave'],
            107: [(A, 1)], 108: [(A, 2)],
            109: [(A, 3), (A, 2), (A, 3), (A, 2), (A, 2), (A, 2)],
            110: ['rgba'] * 5, 112: ['rgba'], 113: ['rgba'], 114: ['midi'],
            # game 6: both variants
            75: ['wave'], 82: ['rgba'], 85: ['rgba'], 86: ['rgba'], 87: ['rgba'] * 4, 88: ['rgba'],
            89: ['rgba'], 90: ['rgba'] * 2, 91: ['wave'] * 3 + [(A, 2)] * 4 + [(A, 3)] * 3,
            92: [(A, 2)] * 4 + [(A, 3)] * 3 + [(A, 2)], 93: [(A, 2)], 94: ['rgba'] * 2,
            95: ['rgba'] * 3, 96: ['rgba'], 97: ['midi'], 98: ['rgba'], 99: ['rgba'], 100: ['rgba'],
            101: ['rgba'], 102: ['rgba'], 103: [(A, 10)],
        }
        # Quadrille reads all of entry 18: dialogs, markers, pictures, 16
        # hints and messages, and its initials font
        got = signature(self.chunks(18))
        self.assertEqual(len(got), 29)
        self.assertEqual(got[6:9], [(A, 2)] * 3)
        self.assertEqual(got[9:28], ['rgba'] * 19)
        self.assertEqual(got[28], (A, 43))
        for n, need in needs.items():
            with self.subTest(entry=n):
                got = signature(self.chunks(n))
                self.assertGreaterEqual(len(got), len(need))
                for want, have in zip(need, got):
                    if isinstance(want, tuple):
                        self.assertEqual(have[0], 'anim')
                        self.assertGreaterEqual(have[1], want[1])
                    else:
                        self.assertEqual(have, want)
        # faces hold exactly one image per face, the fonts one glyph per character
        self.assertEqual(signature(self.chunks(31)), [(A, 6)] * 5)
        self.assertEqual(signature(self.chunks(25)), [(A, 43)])
        self.assertEqual(signature(self.chunks(42))[0], (A, 10))
        # a factor die counts faces 1 to 6, the ghost's shadow has one frame per colour
        self.assertEqual(signature(self.chunks(73)), [(A, 6)])
        self.assertEqual(signature(self.chunks(35))[5], (A, 5))

    def test_every_picture_decodes(self):
        for n in range(len(self.offsets)):
            for where, (w, h, _ox, _oy, depth, pixels) in pictures(self.chunks(n)):
                with self.subTest(entry=n, item=where):
                    self.assertGreater(w, 0)
                    self.assertGreater(h, 0)
                    self.assertIn(depth, (24, 32))
                    self.assertEqual(len(pixels), w * h * 4)

    def test_surfaces_are_opaque_full_screens(self):
        for n, item in ((0, 0), (1, 0), (10, 0), (47, 0), (48, 0), (49, 0), (63, 0), (64, 0), (76, 0), (85, 0),
                        (86, 0), (87, 0), (98, 0), (99, 0)):
            w, h, ox, oy, _depth, pixels = mmfile.decode_tga(self.chunks(n)[item][1])
            self.assertEqual((w, h, ox, oy), (800, 600, 0, 0), 'entry %d' % n)
            self.assertEqual(pixels[3::4].count(255), w * h, 'entry %d has clear pixels' % n)

    def test_dice_markers_and_dialog_buttons_are_centred(self):
        # These are placed by their centre; other pictures by their corner.
        centred = [(31, k) for k in range(5)] + [(32, k) for k in range(5)] + [
            (34, 0), (9, 3), (18, 4), (18, 5), (20, 0), (20, 1), (10, 5), (11, 4),
            (8, 4), (36, 0), (80, 0)] + [(33, k) for k in range(10)] + [(61, k) for k in range(4)] + [
            (35, k) for k in range(6)] + [(46, 0), (73, 0), (103, 0)]
        for n, k in centred:
            for where, (w, h, ox, oy, _d, _p) in pictures(self.chunks(n)[k:k + 1]):
                with self.subTest(entry=n, item=k, frame=where[1]):
                    self.assertEqual((ox, oy), (-(w // 2), -(h // 2)))
        # game 6's statistics marks stand 26 px left of their places, with the
        # level tiles, so that the grid is in the middle of the page
        for where, (w, h, ox, oy, _d, _p) in pictures(self.chunks(87)[1:2]):
            self.assertEqual((ox, oy), (-(w // 2) - 26, -(h // 2)))
        for n, k in ((3, 0), (3, 1), (4, 0), (5, 0), (9, 0), (9, 2), (2, 0), (62, 0)):
            for where, (w, h, ox, oy, _d, _p) in pictures(self.chunks(n)[k:k + 1]):
                self.assertEqual((ox, oy), (0, 0), 'entry %d item %d' % (n, k))

    def test_dice_are_about_forty_pixels(self):
        for colour, (cid, payload) in enumerate(self.chunks(31)):
            faces = [mmfile.decode_tga(t) for t in mmfile.read_anim(payload)]
            for face, (w, h, *_rest) in enumerate(faces, 1):
                self.assertTrue(36 <= w <= 44 and 36 <= h <= 44, (colour, face, w, h))
            # the six faces differ from one another
            self.assertEqual(len({f[5] for f in faces}), 6, 'colour %d' % colour)
        # and the colours differ: the mean colour of face 1 per colour
        means = []
        for cid, payload in self.chunks(31):
            px = mmfile.decode_tga(mmfile.read_anim(payload)[0])[5]
            opaque = [i for i in range(0, len(px), 4) if px[i + 3] == 255]
            means.append(tuple(sum(px[i + c] for i in opaque) // len(opaque) for c in range(3)))
        for i in range(5):
            for j in range(i + 1, 5):
                self.assertGreater(sum(abs(a - b) for a, b in zip(means[i], means[j])), 90,
                                   'die colours %d and %d look alike' % (i, j))

    def test_buttons_take_clicks_and_show_their_state(self):
        # Clicks reach a button only where its pixel is opaque (alpha >= 128);
        # a press must look different from the button at rest.
        for n, k in (((2, 0), (2, 1), (5, 0), (5, 1), (5, 2), (9, 0), (9, 1), (18, 4), (18, 5),
                      (10, 2), (10, 3), (16, 0), (16, 3), (16, 4), (13, 0), (45, 3),
                      (17, 0), (17, 1), (17, 4), (80, 0), (83, 0), (93, 0),
                      (53, 0), (53, 1), (53, 2), (53, 3), (53, 4), (53, 5),
                      (67, 0), (67, 1), (64, 1), (64, 2))
                     + tuple((91, k) for k in range(3, 10)) + tuple((92, k) for k in range(8))):
            frames = [mmfile.decode_tga(t) for t in mmfile.read_anim(self.chunks(n)[k][1])]
            with self.subTest(entry=n, item=k):
                for w, h, _ox, _oy, _d, px in frames:
                    for x, y in ((w // 2, h // 2), (4, h // 2), (w - 5, h // 2)):
                        self.assertGreaterEqual(px[(y * w + x) * 4 + 3], 128)
                # four images are two dialog buttons: up and pressed of each
                groups = [frames[0:2], frames[2:4]] if len(frames) == 4 else [frames]
                for group in groups:
                    self.assertEqual(len({f[5] for f in group}), len(group), 'states look alike')

    def image(self, n, k, frame=0):
        """(w, h, ox, oy, depth, pixels) of item k of entry n (frame of an array)."""
        cid, payload = self.chunks(n)[k]
        return mmfile.decode_tga(mmfile.read_anim(payload)[frame] if cid == 'anim' else payload)

    def test_quadrille_pictures_leave_each_other_clear(self):
        # Pictures shown at the same time, at the game's actor positions:
        # their opaque pixels must not meet.
        # (entry, item, frame, x, y) of each side
        roll = [(16, 0, f, 273, 88) for f in (0, 2)]
        top_frame = (18, 26, 0, 269, 89)
        h4, toggle, second_half = (18, 16, 0, 233, 401), (16, 7, 0, 513, 403), (18, 27, 0, 222, 439)
        bottom = [(16, 2, 0, -12, 527), (16, 3, 0, 97, 527), (16, 3, 2, 97, 527),
                  (16, 4, 0, 550, 527), (16, 5, 0, 622, 527), (16, 6, 0, 694, 527)]
        top_row = [(31, c, f, 300 + 50 * c, 173) for c in range(4) for f in (0, 5)]
        pairs = [(r, top_frame) for r in roll]
        pairs += [(h4, toggle), (h4, second_half), (toggle, second_half)]
        pairs += [(second_half, b) for b in bottom]
        pairs += [((18, k, 0, 273, 106), d) for k in range(20, 26) for d in top_row]
        markers = [(18, 6, 1, 269 + 50 * i, 92) for i in range(5)] + [(18, 7, 1, 213, 89),
                                                                      (18, 8, 1, 498, 89)]
        pairs += [(a, b) for i, a in enumerate(markers) for b in markers[i + 1:]]
        ladder = [(42, 2, 0, x, y) for x in (224, 406) for y in (555, 532, 509, 486, 463)]
        hints = [(18, 12 + i, 0, x, 401) for i, x in enumerate((271, 271, 240, 240, 233, 226, 271, 271))]
        pairs += [(m, o) for m in ladder for o in hints + [(42, 1, 0, 270, 401)]]
        for k in range(6):
            for x in (112, 686):
                y = 52 + 80 * k
                pairs.append(((45, 3, 0, x, y + 30), (45, 2, 0, x, y)))
        for a, b in pairs:
            with self.subTest(a=a, b=b):
                self.assertEqual(overlap(self.image(*a[:3]), a[3:], self.image(*b[:3]), b[3:]), 0)

    def number_rect(self, x, y, digits):
        """The box of a status number in the digit font, centred on (x, y)."""
        glyphs = [mmfile.decode_tga(t) for t in mmfile.read_anim(self.chunks(42)[0][1])]
        gh = glyphs[0][1]
        gw = digits * (max(g[0] for g in glyphs) + 1)
        return (x - gw // 2 - 8, y - gh // 2 - 8, x - gw // 2 + gw + 8, y - gh // 2 + gh + 8)

    def assert_clear(self, pairs, rects):
        for a, b in pairs:
            with self.subTest(a=a, b=b):
                self.assertEqual(overlap(self.image(*a[:3]), a[3:], self.image(*b[:3]), b[3:]), 0)
        for a, rect in rects:
            with self.subTest(a=a, rect=rect):
                self.assertEqual(opaque_in(self.image(*a[:3]), a[3:], rect), 0)

    def test_snarl_dice_leave_buttons_numbers_and_hints_clear(self):
        g = make_data.RING
        dice = [(31, 0, 0) + make_data.ring_cell_xy(i, j, x0, y0)
                for x0, y0 in ((g['target_x0'], g['target_y0']), (g['play_x0'], g['play_y0']))
                for i in range(5) for j in range(5)]
        buttons = [(91, k, f, x, y) for k, x, y, n in ((3, 214, 520, 2), (4, 305, 520, 2), (5, 383, 520, 2),
                                                          (6, 460, 520, 2), (7, 290, 462, 3), (8, 335, 462, 3),
                                                          (9, 382, 462, 3)) for f in range(n)]
        shown = buttons + [(93, 0, 0, 338, 222), (82, 0, 0, 273, 102), (95, 0, 0, 271, 102),
                           (95, 1, 0, 271, 102), (95, 2, 0, 240, 102), (96, 0, 0, 367, 450),
                           (89, 0, 0, 274, 163)]
        numbers = [self.number_rect(394, 69, 5), self.number_rect(507, 69, 5), self.number_rect(399, 429, 2)]
        pairs = [(d, u) for d in dice for u in shown]
        # shown together: the bottom row, the level buttons and the solved
        # mark, Start and the initials card with the first hint
        pairs += [(a, b) for i, a in enumerate(buttons) for b in buttons[i + 1:] if a[:2] != b[:2]]
        pairs += [((96, 0, 0, 367, 450), b) for b in buttons]
        pairs += [((93, 0, 0, 338, 222), (89, 0, 0, 274, 163)), ((82, 0, 0, 273, 102), (89, 0, 0, 274, 163))]
        rects = [(d, r) for d in dice + buttons + [(96, 0, 0, 367, 450)] for r in numbers]
        self.assert_clear(pairs, rects)

    def test_snarl_board_without_markings_covers_the_play_board(self):
        g = make_data.RING
        clear = self.image(90, 1)
        for i in range(5):
            for j in range(5):
                x, y = make_data.ring_cell_xy(i, j, g['play_x0'], g['play_y0'])
                self.assertEqual(_alpha(clear, x - 426, y - 179), 255)
        for x, y in ((0, 0), (clear[0] - 1, 0), (0, clear[1] - 1), (clear[0] - 1, clear[1] - 1)):
            self.assertEqual(_alpha(clear, x, y), 0, 'the corners show the table')

    def test_tether_dice_leave_buttons_numbers_and_hints_clear(self):
        g = make_data.CHAIN
        target = [(31, 0, 0) + make_data.chain_cell_xy(r, c, g['target_x0'], g['target_y0'])
                  for r in range(6) for c in range(6)]
        play = [(k, 0, f) + make_data.chain_cell_xy(r, c, g['play_x0'], g['play_y0'])
                for r in range(g['play_rows']) for c in range(g['play_cols']) for k, f in ((31, 0), (103, 8))]
        buttons = [(92, k, f, x, y) for k, x, y, n in ((0, 386, 502, 2), (1, 477, 502, 2), (2, 555, 502, 2),
                                                          (3, 634, 502, 2), (4, 76, 492, 3), (5, 121, 492, 3),
                                                          (6, 168, 492, 3)) for f in range(n)]
        hints = [(82, 0, 0, 60, 84), (95, 0, 0, 60, 84), (95, 1, 0, 60, 84), (102, 0, 0, 44, 84)]
        level = [(101, 0, 0, 122, 392), (96, 0, 0, 155, 474)]
        numbers = [self.number_rect(182, 46, 5), self.number_rect(288, 46, 5), self.number_rect(187, 453, 2)]
        pairs = [(d, u) for d in target + play for u in buttons + hints + level]
        pairs += [(a, b) for i, a in enumerate(buttons) for b in buttons[i + 1:] if a[:2] != b[:2]]
        pairs += [((96, 0, 0, 155, 474), b) for b in buttons]
        pairs += [((92, 7, f, 124, 500), (89, 0, 0, 60, 433)) for f in (0, 1)]
        rects = [(d, r) for d in target + play + buttons + hints for r in numbers]
        rects += [((96, 0, 0, 155, 474), numbers[2])]
        self.assert_clear(pairs, rects)

    def test_chain_links_reach_half_a_pitch_toward_their_neighbours(self):
        sides = [(0,), (1,), (2,), (3,), (0, 1), (0, 2), (0, 3), (1, 2), (1, 3), (2, 3)]
        pitch = make_data.CHAIN['pitch']
        for frame, linked in enumerate(sides):
            w, h, ox, oy, _d, _px = image = self.image(103, 0, frame)
            self.assertEqual((w, h), (pitch, pitch))
            edges = [(w // 2, 0), (w - 1, h // 2), (w // 2, h - 1), (0, h // 2)]
            for side, (x, y) in enumerate(edges):
                with self.subTest(frame=frame, side=side):
                    self.assertEqual(_alpha(image, x, y) >= 128, side in linked)

    def test_quadrille_undo_stays_in_its_cell(self):
        # The undo button stands 30 px below the last scored cell; it must
        # lie inside that cell's box (x 14-211 or 588-785, y 24+80k-95+80k).
        for k in range(6):
            for x, left, right in ((112, 14, 211), (686, 588, 785)):
                w, h, ox, oy, _d, _p = self.image(45, 3)
                y = 52 + 80 * k + 30
                with self.subTest(k=k, x=x):
                    self.assertGreaterEqual(x + ox, left)
                    self.assertLessEqual(x + ox + w, right)
                    self.assertGreaterEqual(y + oy, 24 + 80 * k)
                    self.assertLessEqual(y + oy + h, 95 + 80 * k)

    def test_quadrille_buttons_stay_clear_of_the_subtotals(self):
        # The subtotals at (113, 519) and (687, 519) are clickable labels in
        # the digit font, nearer than the bottom buttons: centred, five
        # digits wide, with 8 px of room, they take every click inside.
        glyphs = [mmfile.decode_tga(t) for t in mmfile.read_anim(self.chunks(42)[0][1])]
        gh = glyphs[0][1]
        gw = 5 * (max(g[0] for g in glyphs) + 1)
        for x in (113, 687):
            label = (x - gw // 2 - 8, 519 - gh // 2 - 8, x - gw // 2 + gw + 8, 519 - gh // 2 + gh + 8)
            for k, f, bx in ((2, 0, -12), (3, 0, 97), (3, 2, 97), (4, 0, 550), (5, 0, 622), (6, 0, 694)):
                with self.subTest(subtotal=x, item=k, frame=f):
                    self.assertEqual(opaque_in(self.image(16, k, f), (bx, 527), label), 0)

    def test_quadrille_overlays_keep_what_is_behind_them_readable(self):
        # Pictures drawn in front of another: the Roll shadow (in front of
        # the Roll button while it is up), the hold and line markers and the
        # movable overlays (in front of a die's face), the ghost's shadow
        # (in front of the ghost), the cell highlight (in front of the cell
        # plate, 25 px above the cell, and the cell's name above the plate).
        # (front, back, highest alpha allowed in front of the back's opaque
        # pixels); positions relative to each other.
        # pips of a 40 px die lie within 13 px of its centre; the shadow may
        # only touch the button's smoothed rim
        pip_area = (-13, -13, 13, 13)
        cases = [((16, 1, 0, 0, 0), (16, 0, 0, 0, 0), 64)]
        for colour in range(4):
            cases.append(((36, 0, colour, 0, 0), (33, 6 + colour, 5, 0, 0), 0))
            for f in range(len(mmfile.read_anim(self.chunks(33)[colour][1]))):
                cases.append(((33, colour, f, 0, 0), pip_area, 110))
        cases += [((33, 4, 0, 0, 0), pip_area, 0), ((33, 5, 0, 0, 0), pip_area, 0)]
        cases.append(((45, 1, 0, 0, -25), (-40, -4, 40, 18), 0))       # the number's place
        cases.append(((45, 1, 0, 0, -25), (-46, -28, 46, -15), 0))     # the cell's name
        for front, back, most in cases:
            with self.subTest(front=front, back=back):
                image = self.image(*front[:3])
                if len(back) == 4:
                    worst = max_alpha_in(image, front[3:], back)
                else:
                    worst = max_alpha_over(image, front[3:], self.image(*back[:3]), back[3:])
                self.assertLessEqual(worst, most)

    def test_quadrille_markers_stand_on_their_places(self):
        # The ladder marker is on the ladder's line at its position; the
        # toggle has exactly two states (a toggle with more never goes up
        # again from pressed).
        w, h, ox, oy, _d, px = self.image(42, 2)
        self.assertEqual(px[((-oy) * w + (-ox)) * 4 + 3], 255)
        self.assertEqual(len(mmfile.read_anim(self.chunks(16)[7][1])), 2)

    def test_crevasse_pictures_leave_each_other_clear(self):
        # Pictures shown at the same time at Crevasse's actor positions.
        # (entry, item, frame, x, y) of each side
        columns = [(80, 0, f, 311 + 45 * k, 320) for k in range(5) for f in (0, 1)]
        undos = [(83, 0, f, x, 318) for x in (184, 486) for f in (0, 2)]
        bottom = [(17, 0, 0, -12, 527), (17, 1, 0, 97, 527), (17, 1, 2, 97, 527),
                  (17, 2, 0, 550, 527), (17, 3, 0, 622, 527), (17, 4, 0, 694, 527)]
        # dice on the board's outer columns and top row, on the lane, in the
        # reserve's top row
        board = [(31, 0, 0, 310 + 45 * k, 513 - 41 * h) for k in range(5) for h in range(5)
                 if (k, h) != (2, 2)]
        lane = [(31, 0, 0, x, 302) for x in range(232, 567, 6)]
        reserve = [(31, 0, 0, 252 + 42 * p, 172) for p in range(8)]
        messages = ([(82, 0, 0, 273, 101), (82, 1, 0, 271, 101)]
                    + [(82, k, 0, 273, 102) for k in range(2, 7)] + [(57, k, 0, 273, 102) for k in range(3)])
        pairs = [(a, b) for i, a in enumerate(columns) for b in columns[i + 1:] if a[3] != b[3]]
        pairs += [(u, o) for u in undos for o in columns + bottom + board + lane]
        # a die running along the lane passes in front of the column buttons
        pairs += [(c, d) for c in columns for d in board]
        pairs += [(m, d) for m in messages for d in reserve]
        pairs += [((62, 0, 0, 274, 532), b) for b in bottom]
        pairs += [((93, 0, 0, 338, 242), (22, 0, 0, 274, 176))]
    def test_plummet_pictures_leave_each_other_clear(self):
        # (entry, item, frame, x, y) of pictures shown at the same time
        columns = [194 + 82 * c for c in range(6)]
        buttons = [(53, 0, f, 657, 522) for f in (0, 1, 2)] + [(53, 2, f, 656, 225) for f in (0, 2)] + [
            (53, 1, 0, 657, 275), (53, 3, 0, 656, 325), (53, 4, 0, 656, 375), (53, 5, 0, 656, 425)]
        pairs = [(a, b) for i, a in enumerate(buttons) for b in buttons[i + 1:] if a[1] != b[1]]
        pairs += [(b, (58, 2, 0, 169, 534)) for b in buttons]
        # hints and end messages at y 91 stand above the houses
        messages = [(55, k, 0, 230, 91) for k in (0, 1)] + [(55, k, 0, 273, 91) for k in range(2, 8)] + [
            (22, k, 0, 271, 91) for k in (1, 2)]
        houses = [(58, 1, 0, x, 161) for x in columns]
        pairs += [(m, h) for m in messages for h in houses]
        # a house leaves the first place of its column free
        pairs += [(h, (31, 0, 0, h[3], 214)) for h in houses]
        # the separators stand between the dice of two columns
        for k in range(5):
            line = (58, 0, 0, 233 + 82 * k, 192)
            for x in (columns[k], columns[k + 1]):
                for y in (214, 254, 454, 494):
                    pairs.append((line, (31, 1, 5, x, y)))
                pairs.append((line, (61, 1, 5, x, 206)))
        # a column's strips and dice stand 16, 32 and 40 px apart
        for colour in range(4):
            for face in range(6):
                strip = (61, colour, face, 194, 222)
                pairs += [(strip, (61, colour, 5 - face, 194, 238)), (strip, (31, colour, face, 194, 254)),
                          ((31, colour, face, 194, 254), (31, colour, 5 - face, 194, 294))]
        # the last die of a run in the second margin slot clears column 0
        for y in (280, 520):
            pairs.append(((31, 0, 5, 102 + 20, y + 20), (31, 0, 5, 194, y)))
    def test_nonesuch_pictures_leave_each_other_clear(self):
        # Pictures shown at the same time at Nonesuch's actor positions:
        # their opaque pixels must not meet. (entry, item, frame, x, y)
        side = [(67, 0, f, 506, 81) for f in (0, 2)] + [(67, 1, f, 162, 81) for f in (0, 2)]
        roll = [(16, 0, f, 273, 88) for f in (0, 2)] + [(16, 1, 0, 273, 88), (24, 6, 0, 269, 89)]
        pairs = [(a, b) for a in side for b in roll]
        bottom = [(16, 2, 0, -11, 527), (16, 3, 0, 98, 527), (16, 3, 2, 98, 527),
                  (16, 4, 0, 550, 527), (16, 5, 0, 622, 527), (16, 6, 0, 694, 527)]
        hints = [(69, k, 0, 240, 497) for k in range(3)] + [(22, k, 0, 271, 497) for k in (1, 2)]
        pairs += [(h, b) for h in hints + [(42, 1, 0, 270, 497)] for b in bottom]
        pairs += [(h, (70, 2, 0, 397, 448)) for h in hints + [(42, 1, 0, 270, 497)]]
        top_row = [(31, c, f, 300 + 50 * c, 231) for c in range(5) for f in (0, 5)]
        pairs += [((24, k, 0, 273, 106), d) for k in range(6) for d in top_row]
        for x in (112, 686):
            for i in range(5):
                y = 466 - 56 * i
                for dx in (-55, 57):
                    pairs.append(((46, 0, 0, x, y), (73, 0, 5, x + dx, y)))
    def test_glissade_pictures_stand_where_the_game_puts_them(self):
        # Surfaces are opaque: the help page, the shared statistics and
        # options pages and the hint after the deal.
        for n, size in ((104, (800, 600)), (48, (800, 600)), (63, (800, 600)), (112, (340, 58))):
            w, h, ox, oy, _d, px = self.image(n, 0)
            self.assertEqual((w, h, ox, oy), size + (0, 0), 'entry %d' % n)
            self.assertEqual(px[3::4].count(255), w * h, 'entry %d has clear pixels' % n)
        # The reserve box at (580, 184) covers x 578-617, y 199-514 and
        # hides the waiting dice behind it.
        w, h, ox, oy, _d, px = self.image(113, 0)
        self.assertEqual((580 + ox, 184 + oy, w, h), (578, 199, 40, 316))
        self.assertEqual(px[3::4].count(255), w * h)
        # The triple markers frame three cells from the first one's centre.
        self.assertEqual(self.image(110, 2)[:4], (138, 46, -23, -23))
        self.assertEqual(self.image(110, 3)[:4], (46, 138, -23, -23))
        # The blocker and its overlay stand on their centre; the overlay's
        # first frame is the free look, nothing at all.
        overlays = len(mmfile.read_anim(self.chunks(108)[0][1]))
        for n, frames in ((107, 1), (108, overlays)):
            for f in range(frames):
                w, h, ox, oy, _d, _p = self.image(n, 0, f)
                self.assertEqual((ox, oy), (-(w // 2), -(h // 2)), 'entry %d frame %d' % (n, f))
        self.assertEqual(max(self.image(108, 0, 0)[5][3::4]), 0)

        def mean_colour(image):
            px = image[5]
            opaque = [i for i in range(0, len(px), 4) if px[i + 3] == 255]
            return tuple(sum(px[i + c] for i in opaque) // len(opaque) for c in range(3))
        blocker = mean_colour(self.image(107, 0))
        for colour in range(5):
            die = mean_colour(self.image(31, colour, 0))
            self.assertGreater(sum(abs(a - b) for a, b in zip(blocker, die)), 90,
                               'the blocker looks like a die of colour %d' % colour)

    def test_glissade_pictures_leave_each_other_clear(self):
        # (entry, item, frame, x, y) of pictures shown at the same time
        messages = [(22, 1, 0, 271, 91), (22, 2, 0, 271, 91), (112, 0, 0, 230, 91)]
        messages += [(56, k, 0, 271, 91) for k in range(6)]
        bonus = (110, 4, 0, 340, 151)
        top_row = [(31, 0, 0, 262 + 46 * c, 219) for c in range(7)]
        last_column = [(31, 0, 0, 538, 219 + 46 * r) for r in range(7)]
        box = (113, 0, 0, 580, 184)
        buttons = [(109, 0, f, 652, 520) for f in range(3)] + [(109, 2, f, 653, 180) for f in range(3)]
        buttons += [(109, 1, 0, 654, 230), (109, 3, 0, 653, 280), (109, 4, 0, 653, 330),
                    (109, 5, 0, 653, 380)]
        pairs = [(m, o) for m in messages for o in [bonus] + top_row]
        pairs += [(bonus, d) for d in top_row]
        pairs += [((22, 0, 0, 275, 170), (22, 1, 0, 271, 91))]
        pairs += [(box, o) for o in buttons + last_column + [(110, 0, 0, 271, 118), (62, 0, 0, 275, 300)]]
        pairs += [(a, b) for i, a in enumerate(buttons) for b in buttons[i + 1:] if a[:2] != b[:2]]
        for a, b in pairs:
            with self.subTest(a=a, b=b):
                self.assertEqual(overlap(self.image(*a[:3]), a[3:], self.image(*b[:3]), b[3:]), 0)

    def test_crevasse_buttons_stay_clear_of_the_counters(self):
        # The face counters at (166, 327 + 36 i): centred, two digits wide,
        # with 8 px of room.
        glyphs = [mmfile.decode_tga(t) for t in mmfile.read_anim(self.chunks(42)[0][1])]
        gh = glyphs[0][1]
        gw = 2 * (max(g[0] for g in glyphs) + 1)
        y = 327 + 36 * 5
        counter = (166 - gw // 2 - 8, y - gh // 2 - 8, 166 - gw // 2 + gw + 8, y - gh // 2 + gh + 8)
        for k, f, bx in ((0, 0, -12), (1, 0, 97), (1, 2, 97)):
            with self.subTest(item=k, frame=f):
                self.assertEqual(opaque_in(self.image(17, k, f), (bx, 527), counter), 0)
    def test_crevasse_game_over_fits_between_the_board_and_the_frame_line(self):
        # At (274, 532) the banner keeps 9 px from the board's edge (to y
        # 539) and from the frame line (from y 580).
        banner = self.image(62, 0)
        self.assertEqual(opaque_in(banner, (274, 532), (0, 0, 800, 549)), 0)
        self.assertEqual(opaque_in(banner, (274, 532), (0, 571, 800, 600)), 0)
        self.assertGreater(opaque_in(banner, (274, 532), (0, 549, 800, 571)), 0)

    def test_plummet_house_and_tray_hide_their_waiting_dice(self):
        # The dice wait behind them (house dice at y 164, tray dice at y
        # 554) and come out only as they fall or rise.
        for c in range(6):
            x = 194 + 82 * c
            for front, pos_f, pos_b in (((58, 1, 0), (x, 161), (x, 164)), ((58, 2, 0), (169, 534), (x, 554))):
                for colour in range(3):
                    with self.subTest(column=c, front=front, colour=colour):
                        self.assertEqual(uncovered(self.image(*front), pos_f, self.image(31, colour, 5), pos_b), 0)

    def test_plummet_compact_faces_are_readable_strips(self):
        # As wide as a face, 16 px high: all of it shows above the next die
        # of a long column, opaque so that a press on it picks the die up.
        for colour in range(4):
            faces = [mmfile.decode_tga(t) for t in mmfile.read_anim(self.chunks(61)[colour][1])]
            self.assertEqual(len({f[5] for f in faces}), 6, 'colour %d' % colour)
            for face, (w, h, ox, oy, _d, px) in enumerate(faces, 1):
                with self.subTest(colour=colour, face=face):
                    self.assertEqual((w, h, ox, oy), (40, 16, -20, -8))
                    for x in range(4, w - 4):
                        for y in (1, h // 2, h - 2):
                            self.assertEqual(px[(y * w + x) * 4 + 3], 255, (x, y))
    def test_nonesuch_numbers_stay_clear(self):
        # The score numbers (385, 69) and (506, 69) and the subtotals (170,
        # 516) and (745, 516) are labels in the digit font, five digits wide:
        # Score and Undo keep off the numbers, the bottom buttons off the
        # subtotals' boxes with their 8 px of room (they take clicks).
        glyphs = [mmfile.decode_tga(t) for t in mmfile.read_anim(self.chunks(42)[0][1])]
        gh = glyphs[0][1]
        gw = 5 * (max(g[0] for g in glyphs) + 1)

        def box(x, y, room=8):
            return (x - gw // 2 - room, y - gh // 2 - room, x - gw // 2 + gw + room, y - gh // 2 + gh + room)
        cases = [((67, k, f), at, box(x, 69, 0)) for k, at in ((0, (506, 81)), (1, (162, 81)))
                 for f in (0, 1, 2) for x in (385, 506)]
        cases += [((16, k, f), (bx, 527), box(x, 516)) for k, f, bx in
                  ((2, 0, -11), (3, 0, 98), (3, 2, 98), (4, 0, 550), (5, 0, 622), (6, 0, 694))
                  for x in (170, 745)]
        for image, at, rect in cases:
            with self.subTest(image=image, at=at, label=rect):
                self.assertEqual(opaque_in(self.image(*image), at, rect), 0)

    def test_nonesuch_grid_and_dice(self):
        # The two grid halves meet at one column of pixels, top and bottom
        # level; the factor die is smaller than a grid die; the ghost's
        # shadow keeps clear of the ghost it is drawn in front of.
        lw, lh, lox, loy, _d, _p = self.image(70, 0)
        rw, rh, rox, roy, _d, _p = self.image(70, 1)
        self.assertEqual(272 + lox + lw, 402 + rox)
        self.assertEqual((204 + loy, lh), (204 + roy, rh))
        self.assertLess(self.image(73, 0)[0], self.image(31, 0)[0])
        for colour in range(5):
            with self.subTest(colour=colour):
                self.assertEqual(max_alpha_over(self.image(35, 5, colour), (0, 0),
                                                self.image(35, colour, 5), (0, 0)), 0)

    def test_nonesuch_finishing_sounds_rise(self):
        # Four different sounds, each longer than the one for a lower sum.
        sounds = [payload for _cid, payload in self.chunks(74)]
        self.assertEqual(len(set(sounds)), 4)
        self.assertEqual(sorted(sounds, key=len), sounds)

    def test_panel_sounds_differ(self):
        # Quadrille plays a different sound for each of the 18 events.
        sounds = [payload for _cid, payload in self.chunks(37)]
        self.assertEqual(len(set(sounds)), 18)

    def test_bitmap_fonts(self):
        for n, count, mono in ((25, 43, True), (42, 10, False)):
            glyphs = [mmfile.decode_tga(t) for t in mmfile.read_anim(self.chunks(n)[0][1])]
            with self.subTest(entry=n):
                self.assertEqual(len(glyphs), count)
                self.assertEqual(len({g[1] for g in glyphs}), 1, 'glyph heights differ')
                self.assertTrue(all(g[2:4] == (0, 0) for g in glyphs))
                if mono:
                    self.assertEqual(len({g[0] for g in glyphs}), 1, 'monospaced glyph widths differ')
                for i, (w, h, _ox, _oy, _d, px) in enumerate(glyphs):
                    if chr(48 + i) in ':;':
                        continue
                    ink = [j for j in range(0, len(px), 4)
                           if px[j + 3] == 255 and px[j + 2] > 200 and px[j + 1] > 180 and px[j] < 120]
                    self.assertGreater(len(ink), 8, 'glyph %r has no yellow ink' % chr(48 + i))

    def payloads(self, kind):
        """(entry, item, payload) of every chunk of one kind."""
        found = [(n, k, payload) for n in range(len(self.offsets))
                 for k, (cid, payload) in enumerate(self.chunks(n)) if cid == kind]
        self.assertTrue(found, 'no %s chunk at all' % kind)
        return found

    def test_sounds_are_pcm_waves(self):
        for n, k, payload in self.payloads('wave'):
            with self.subTest(entry=n, item=k):
                self.assertEqual(payload[0:4], b'RIFF')
                self.assertEqual(struct.unpack_from('<I', payload, 4)[0], len(payload) - 8)
                self.assertEqual(payload[8:12], b'WAVE')
                fmt = data = None
                pos = 12
                while pos < len(payload):
                    cid2 = payload[pos:pos + 4]
                    size = struct.unpack_from('<I', payload, pos + 4)[0]
                    body = payload[pos + 8:pos + 8 + size]
                    if cid2 == b'fmt ':
                        fmt = struct.unpack_from('<HHIIHH', body)
                    elif cid2 == b'data':
                        data = body
                    pos += 8 + size + (size & 1)
                self.assertEqual(pos, len(payload))
                tag, channels, rate, avg, align, bits = fmt
                self.assertEqual((tag, channels, rate, bits), (1, 2, 22050, 16))
                self.assertEqual(align, 4)
                self.assertEqual(avg, 22050 * 4)
                self.assertGreater(len(data), 0)
                self.assertEqual(len(data) % 4, 0)
                self.assertLess(len(data) / avg, 3.0, 'an effect should be short')
                peak = max(abs(v) for v in struct.unpack('<%dh' % (len(data) // 2), data))
                self.assertGreater(peak, 3000, 'a silent sound')

    def test_music_is_looping_standard_midi(self):
        for n, k, payload in self.payloads('midi'):
            with self.subTest(entry=n, item=k):
                check_midi(self, payload)


def _alpha(image, x, y):
    w, h, _ox, _oy, _d, px = image
    return px[(y * w + x) * 4 + 3] if 0 <= x < w and 0 <= y < h else 0


def _rect(image, pos):
    w, h, ox, oy, _d, _p = image
    return pos[0] + ox, pos[1] + oy, pos[0] + ox + w, pos[1] + oy + h


def _cross(a, b):
    return max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3])


def overlap(a, pos_a, b, pos_b):
    """Screen pixels where both pictures are opaque (alpha >= 128)."""
    ra, rb = _rect(a, pos_a), _rect(b, pos_b)
    l, t, r, bot = _cross(ra, rb)
    return sum(1 for y in range(t, bot) for x in range(l, r)
               if _alpha(a, x - ra[0], y - ra[1]) >= 128 and _alpha(b, x - rb[0], y - rb[1]) >= 128)


def uncovered(front, pos_f, back, pos_b):
    """Opaque pixels of back that front does not cover with opaque ones."""
    rf, rb = _rect(front, pos_f), _rect(back, pos_b)
    return sum(1 for y in range(rb[1], rb[3]) for x in range(rb[0], rb[2])
               if _alpha(back, x - rb[0], y - rb[1]) >= 128 and _alpha(front, x - rf[0], y - rf[1]) < 255)


def opaque_in(image, pos, rect):
    """Opaque pixels of the picture inside a screen rectangle."""
    ri = _rect(image, pos)
    l, t, r, b = _cross(ri, rect)
    return sum(1 for y in range(t, b) for x in range(l, r) if _alpha(image, x - ri[0], y - ri[1]) >= 128)


def max_alpha_in(image, pos, rect):
    ri = _rect(image, pos)
    l, t, r, b = _cross(ri, rect)
    return max([_alpha(image, x - ri[0], y - ri[1]) for y in range(t, b) for x in range(l, r)] or [0])


def max_alpha_over(front, pos_f, back, pos_b):
    """The highest alpha of front over the opaque pixels of back."""
    rf, rb = _rect(front, pos_f), _rect(back, pos_b)
    l, t, r, b = _cross(rf, rb)
    return max([_alpha(front, x - rf[0], y - rf[1]) for y in range(t, b) for x in range(l, r)
                if _alpha(back, x - rb[0], y - rb[1]) >= 128] or [0])


def read_vlq(buf, i):
    """A MIDI variable-length number at i, and the position after it."""
    n = 0
    while True:
        b = buf[i]
        i += 1
        n = (n << 7) | (b & 0x7F)
        if not b & 0x80:
            return n, i


def check_midi(test, data):
    # The music loader reads chunks in blocks of 8 bytes.
    test.assertEqual(len(data) % 8, 0)
    test.assertEqual(data[0:4], b'MThd')
    length, fmt, ntracks, division = struct.unpack_from('>IHHH', data, 4)
    test.assertEqual((length, fmt), (6, 1))
    pos = 14
    ends = []
    programs = set()
    notes = 0
    for _ in range(ntracks):
        test.assertEqual(data[pos:pos + 4], b'MTrk')
        size = struct.unpack_from('>I', data, pos + 4)[0]
        track = data[pos + 8:pos + 8 + size]
        pos += 8 + size
        tick, i, sounding, ended = 0, 0, {}, False
        while i < len(track):
            delta, i = read_vlq(track, i)
            tick += delta
            status = track[i]
            test.assertTrue(status & 0x80, 'running status is not written')
            if status == 0xFF:
                kind = track[i + 1]
                n, j = read_vlq(track, i + 2)
                i = j + n
                if kind == 0x2F:
                    ended = True
                    test.assertEqual(i, len(track), 'events after the end of the track')
                continue
            high = status & 0xF0
            if high == 0xC0:
                programs.add((status & 0x0F, track[i + 1]))
                i += 2
                continue
            test.assertIn(high, (0x80, 0x90, 0xB0))
            key, vel = track[i + 1], track[i + 2]
            i += 3
            if high == 0x90 and vel:
                sounding[(status & 0x0F, key)] = sounding.get((status & 0x0F, key), 0) + 1
                notes += 1
            elif high in (0x80, 0x90):
                test.assertGreater(sounding.get((status & 0x0F, key), 0), 0, 'note-off without note')
                sounding[(status & 0x0F, key)] -= 1
        test.assertTrue(ended)
        test.assertFalse(any(sounding.values()), 'notes left sounding at the loop point')
        ends.append(tick)
    test.assertEqual(pos, len(data))
    test.assertEqual(len(set(ends)), 1, 'tracks end at different ticks')
    test.assertEqual(ends[0] % (4 * division), 0, 'the loop does not end on a bar line')
    test.assertTrue(any(ch != 9 for ch, _p in programs), 'no General MIDI program chosen')
    test.assertGreater(notes, 50)


class LevelReader:
    """The lines of one level chunk as the game's reader takes them: empty
    lines never count, data lines skip comments ('#' or a blank first)."""

    def __init__(self, payload):
        self.lines = [l for l in payload.decode('ascii').replace('\r', '\n').split('\n') if l]
        self.i = 0

    def plain(self):
        line = self.lines[self.i]
        self.i += 1
        return line

    def data(self):
        while self.lines[self.i][0] in '# ':
            self.i += 1
        return self.plain()

    def number(self):
        return int(self.data())


def read_ring_level(payload):
    r = LevelReader(payload)
    head = [r.number() for _ in range(4)] + [r.data(), r.data()] + [r.number() for _ in range(4)]
    level = dict(title=head[4], text2=head[5], die=(head[8], head[9]), rows=r.number(), cols=r.number())
    level.update(target_y0=r.number(), target_x0=r.number(), play_y0=r.number(), play_x0=r.number())
    r.number(), r.number()
    level.update(row_pitch=r.number(), col_pitch=r.number())
    r.number(), r.number()
    level.update(target=r.data(), start=r.data(), end=r.data())
    return level


def read_chain_level(payload):
    r = LevelReader(payload)
    head = [r.number() for _ in range(4)] + [r.data(), r.data()] + [r.number() for _ in range(4)]
    level = dict(title=head[4], text2=head[5], die=(head[8], head[9]), rows=r.number(), cols=r.number())
    for name in ('target_y0', 'target_x0', 'play_y0', 'play_x0', 'play_rows', 'play_cols',
                 'row_offset', 'col_offset', 'row_pitch', 'col_pitch'):
        level[name] = r.number()
    r.number(), r.number(), r.number()
    level['target'] = [r.data()] + [r.plain() for _ in range(level['rows'] - 1)]
    level['start'] = [r.data()] + [r.plain() for _ in range(level['rows'] - 1)]
    level['end'] = r.data()
    return level


def link_walk(level):
    """The target's chain from end A, as the game links it; None when the
    links are not one open chain through every window cell."""
    rows, cols = level['rows'], level['cols']
    link = {(r, c): level['target'][r][2 * c + 1] for r in range(rows) for c in range(cols)}
    sides = {'0': (0,), '1': (1,), '2': (2,), '3': (3,), '4': (0, 1), '5': (0, 2), '6': (0, 3),
             '7': (1, 2), '8': (1, 3), '9': (2, 3)}
    ends = [cell for cell in sorted(link) if link[cell] in '0123']
    if not ends:
        return None
    path = [ends[0]]
    out = sides[link[ends[0]]][0]
    while True:
        dr, dc = make_data.SIDES[out]
        cell = (path[-1][0] + dr, path[-1][1] + dc)
        if cell not in link or cell in path or link[cell] not in sides:
            return None
        back = (out + 2) % 4
        there = sides[link[cell]]
        if back not in there:
            return None
        path.append(cell)
        if len(there) == 1:
            break
        out = there[0] if there[1] == back else there[1]
    return path if len(path) == rows * cols else None


class LevelData(unittest.TestCase):
    """The level-data file read back as the game reads it: every level
    well-formed, and solved by the answers the tools find or keep."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        out = os.path.join(cls.tmp.name, 'kestrovadata00.mm')
        subprocess.run([sys.executable, os.path.join(HERE, 'make_data.py'), '--out', out], check=True)
        with open(out, 'rb') as f:
            cls.data = f.read()
        with open(os.path.join(cls.tmp.name, 'kestrovadata00.answers'), encoding='ascii') as f:
            cls.answers = {}
            for line in f:
                words = line.split()
                if words and words[0] in ('ring', 'chain'):
                    cls.answers[(words[0], int(words[1]))] = words[2:]
        cls.offsets = mmfile.read_container(cls.data)
        cls.ring = cls.levels(0, read_ring_level)
        cls.chain = cls.levels(2, read_chain_level)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    @classmethod
    def levels(cls, entry, read):
        chunks = entry_chunks(cls.data, cls.offsets, entry)
        for cid, _payload in chunks:
            assert cid == 'file'
        count = int(LevelReader(chunks[0][1]).data())
        assert count == len(chunks) - 1
        return [read(payload) for _cid, payload in chunks[1:]]

    def test_the_build_holds_these_bytes(self):
        built = os.path.join('bin', 'kestrovadata00.mm')
        if os.path.exists(built):
            with open(built, 'rb') as f:
                self.assertEqual(f.read(), self.data, 'the build tree holds an older data file')

    def test_every_line_is_cr_lf_ended_and_texts_fit(self):
        self.assertEqual(len(self.offsets), 3)
        for entry in (0, 2):
            for cid, payload in entry_chunks(self.data, self.offsets, entry):
                self.assertTrue(payload.endswith(b'\r\n'))
                self.assertEqual(payload.count(b'\r'), payload.count(b'\r\n'))
                self.assertEqual(payload.count(b'\n'), payload.count(b'\r\n'))
        for level in self.ring + self.chain:
            self.assertLessEqual(len(level['title']), 31)
            self.assertLessEqual(len(level['text2']), 63)
            self.assertNotIn(level['title'][0], '# ')
            self.assertNotIn(level['text2'][0], '# ')
            self.assertEqual(level['die'], (40, 40))
            self.assertEqual(level['end'], 'end')

    def test_ring_levels_rearrange_the_target_on_one_geometry(self):
        self.assertEqual(len(self.ring), 25)
        g = make_data.RING
        for i, level in enumerate(self.ring):
            with self.subTest(level=i):
                self.assertEqual((level['rows'], level['cols']), (5, 5))
                self.assertEqual((level['target_x0'], level['target_y0'], level['play_x0'], level['play_y0']),
                                 (g['target_x0'], g['target_y0'], g['play_x0'], g['play_y0']))
                self.assertEqual(level['row_pitch'], level['col_pitch'])
                self.assertEqual(level['row_pitch'], g['pitch'])
                for board in (level['target'], level['start']):
                    self.assertEqual(len(board), 25)
                    self.assertTrue(set(board) <= set(make_data.RING_CODES), board)
                self.assertEqual(sorted(level['start']), sorted(level['target']))
                self.assertNotEqual(level['start'], level['target'])
        # level 1 is one step of one ring
        first = self.ring[0]
        self.assertTrue(any(make_data.ring_step(first['start'], r, d) == first['target']
                            for r, d in make_data.RING_MOVES))

    def test_no_die_hides_anothers_face(self):
        # a die's pips lie within 14 px of its centre; another 40 px die
        # covers them only when it stands closer than 34 px on both axes
        g = make_data.RING
        for x0, y0 in ((g['target_x0'], g['target_y0']), (g['play_x0'], g['play_y0'])):
            places = [make_data.ring_cell_xy(i, j, x0, y0) for i in range(5) for j in range(5)]
            for a in places:
                for b in places:
                    if a != b:
                        self.assertGreaterEqual(max(abs(a[0] - b[0]), abs(a[1] - b[1])), 34)

    def test_the_solver_answers_every_ring_level_from_its_two_boards(self):
        for i, level in enumerate(self.ring):
            with self.subTest(level=i):
                steps = make_data.solve_ring(level['start'], level['target'])
                board = level['start']
                for ring, d in steps:
                    board = make_data.ring_step(board, ring, d)
                self.assertEqual(board, level['target'])
                kept = ['%d%s' % (r, '+' if d > 0 else '-') for r, d in steps]
                self.assertEqual(self.answers[('ring', i)], kept)
        self.assertEqual(len(make_data.solve_ring(self.ring[0]['start'], self.ring[0]['target'])), 1)

    def test_the_solver_takes_any_rearrangement(self):
        import random
        rng = random.Random(7)
        codes = make_data.RING_CODES
        for board_codes in (''.join(rng.sample(codes, 25)), 'AAAAABBBBBCCCCCDDDDDEEEEE', codes[:24] + 'A'):
            for _ in range(3):
                start = ''.join(rng.sample(board_codes, 25))
                board = start
                for ring, d in make_data.solve_ring(start, board_codes):
                    board = make_data.ring_step(board, ring, d)
                self.assertEqual(board, board_codes)
        self.assertIsNone(make_data.solve_ring('A' * 25, 'B' * 25))

    def test_chain_levels_link_one_chain_over_the_window(self):
        self.assertEqual(len(self.chain), 25)
        g = make_data.CHAIN
        sizes = [level['rows'] * level['cols'] for level in self.chain]
        self.assertEqual(sizes, sorted(sizes))
        self.assertEqual((self.chain[0]['rows'], self.chain[0]['cols']), (1, 3))
        self.assertEqual((self.chain[-1]['rows'], self.chain[-1]['cols']), (6, 6))
        for i, level in enumerate(self.chain):
            with self.subTest(level=i):
                for name in ('target_x0', 'target_y0', 'play_x0', 'play_y0', 'play_rows', 'play_cols'):
                    self.assertEqual(level[name], g[name], name)
                self.assertEqual(level['row_pitch'], g['pitch'])
                self.assertEqual(level['col_pitch'], g['pitch'])
                self.assertLessEqual(level['play_rows'], 16)
                self.assertLessEqual(level['play_cols'], 16)
                self.assertLessEqual(level['row_offset'] + level['rows'], level['play_rows'])
                self.assertLessEqual(level['col_offset'] + level['cols'], level['play_cols'])
                for row in level['target'] + level['start']:
                    self.assertEqual(len(row), 2 * level['cols'])
                path = link_walk(level)
                self.assertIsNotNone(path, 'the link walk misses end B or a cell')
                codes = [level['target'][r][2 * c] for r, c in path]
                self.assertTrue(set(codes) <= set(make_data.CHAIN_CODES))
                self.assertEqual(len(set(codes)), min(len(codes), 30))

    def test_kept_chain_answers_solve_from_the_start_under_the_move_rules(self):
        for i, level in enumerate(self.chain):
            with self.subTest(level=i):
                path = link_walk(level)
                pairs = ''.join(level['start'])
                start = [(int(pairs[2 * k], 16), int(pairs[2 * k + 1], 16)) for k in range(len(path))]
                for a, b in zip(start, start[1:]):
                    self.assertEqual(abs(a[0] - b[0]) + abs(a[1] - b[1]), 1)
                self.assertEqual(len(set(start)), len(start))
                codes = {cell: level['target'][cell[0]][2 * cell[1]] for cell in path}
                model = make_data.ChainModel(start, level['play_rows'], level['play_cols'])
                self.assertFalse(model.solved(path, codes))
                tokens = self.answers[('chain', i)]
                self.assertTrue(tokens)
                make_data.replay_chain(model, tokens)
                self.assertTrue(model.solved(path, codes))
        # a few moves at level 1, many later
        self.assertLessEqual(len(self.answers[('chain', 0)]), 8)
        self.assertGreater(len(self.answers[('chain', 24)]), 60)


class Writers(unittest.TestCase):
    def test_run_length_images_round_trip(self):
        # runs longer than a packet, single pixels between runs, a run at
        # the very end, and rows that continue into each other
        px = (b'\x01\x02\x03\x04' * 300 + b''.join(bytes((i, i, i, 255)) for i in range(200))
              + b'\x09\x08\x07\x06' * 2 + b'\x05\x05\x05\x05' + b'\x07\x07\x07\xff' * 297)
        w, h = 40, len(px) // 160
        for alpha in (True, False):
            image = px if alpha else bytes(b if i % 4 != 3 else 255 for i, b in enumerate(px))
            data = mmfile.tga(w, h, image, (-20, -7), alpha=alpha)
            self.assertEqual(data[2], 10, 'runs should make the picture smaller')
            dw, dh, ox, oy, depth, out = mmfile.decode_tga(data)
            self.assertEqual((dw, dh, ox, oy, depth), (w, h, -20, -7, 32 if alpha else 24))
            self.assertEqual(out, image)

    def test_noisy_images_stay_uncompressed(self):
        px = bytes((i * 7919) % 251 for i in range(4 * 64))
        data = mmfile.tga(8, 8, px)
        self.assertEqual(data[2], 2)
        self.assertEqual(len(data), 18 + len(px))
        self.assertEqual(mmfile.decode_tga(data)[5], px)

    def test_odd_chunks_are_padded_inside_anim(self):
        anim = mmfile.anim_chunk([b'x' * 101, b'y' * 100])
        cid, payload, end = mmfile.read_chunk(anim, 0)
        self.assertEqual((cid, end, len(anim)), ('anim', len(anim), 8 + 4 + 110 + 108))
        self.assertEqual(payload[4 + 8 + 101], 0)
        self.assertEqual(mmfile.read_anim(payload), [b'x' * 101, b'y' * 100])
        self.assertEqual(anim[0:4], b'mina')

    def test_container_offsets_point_at_entries(self):
        entries = [[mmfile.chunk('wave', b'abc')], [mmfile.chunk('rgba', b'1234'), mmfile.chunk('midi', b'z')]]
        data = mmfile.container(entries)
        offsets = mmfile.read_container(data)
        self.assertEqual(offsets[0], 24 + 8)
        self.assertEqual(mmfile.read_chunk(data, offsets[0])[:2], ('wave', b'abc'))
        self.assertEqual(offsets[1], offsets[0] + 12)
        self.assertEqual(mmfile.read_chunk(data, offsets[1])[:2], ('rgba', b'1234'))
        self.assertEqual(entry_chunks(data, offsets, 1)[1], ('midi', b'z'))


if __name__ == '__main__':
    unittest.main()
