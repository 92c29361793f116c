"""Looping music as standard MIDI files (type 1, General MIDI programs).

The program plays every piece with endless repeats, so each one ends
exactly on its last bar line. The music loader reads a chunk in blocks of
8 bytes, so every file is made a multiple of 8 bytes long."""
import random
import struct

DIVISION = 480
DRUMS = 9

# General MIDI programs used here (0-based).
GM = {
    'piano': 0, 'epiano': 4, 'celesta': 8, 'glockenspiel': 9, 'vibraphone': 11,
    'marimba': 12, 'xylophone': 13, 'organ': 19, 'nylon': 24, 'steel': 25,
    'jazz_guitar': 26, 'acoustic_bass': 32, 'finger_bass': 33, 'fretless': 35,
    'strings': 48, 'slow_strings': 49, 'choir': 52, 'trumpet': 56,
    'french_horn': 60, 'brass': 61, 'sax': 65, 'oboe': 68, 'clarinet': 71,
    'flute': 73, 'recorder': 74, 'pan_flute': 75, 'warm_pad': 89, 'pizzicato': 45,
    'harp': 46, 'kalimba': 108, 'steel_drums': 114,
}

KICK, RIM, SNARE, HAT, OPEN_HAT, RIDE, SHAKER, TAMBOURINE, CLAVES = 36, 37, 38, 42, 46, 51, 82, 54, 75


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, name):
        self.name = name
        self.events = []   # (tick, order, bytes); note-offs sort first

    def add(self, tick, data, order=1):
        self.events.append((int(tick), order, bytes(data)))

    def program(self, ch, prog, volume=100, pan=64, reverb=40):
        self.add(0, (0xB0 | ch, 7, volume), 0)
        self.add(0, (0xB0 | ch, 10, pan), 0)
        self.add(0, (0xB0 | ch, 91, reverb), 0)
        if ch != DRUMS:
            self.add(0, (0xC0 | ch, prog), 0)

    def note(self, tick, length, ch, key, vel):
        self.add(tick, (0x90 | ch, key, max(1, min(127, vel))), 2)
        self.add(tick + max(1, int(length)), (0x80 | ch, key, 0), 1)

    def encode(self, end, extra=b''):
        head = b'\x00\xff\x03' + vlq(len(self.name)) + self.name.encode('ascii') + extra
        body = [head]
        last = 0
        for tick, _order, data in sorted(self.events):
            tick = min(tick, end)
            body.append(vlq(tick - last) + data)
            last = tick
        body.append(vlq(end - last) + b'\xff\x2f\x00')
        data = b''.join(body)
        return b'MTrk' + struct.pack('>I', len(data)) + data


def smf(tracks, end, bpm, beats=4):
    """A type 1 file of the tracks, the first carrying tempo and metre."""
    tempo = int(round(60000000 / bpm))
    meta = (b'\x00\xff\x51\x03' + tempo.to_bytes(3, 'big')
            + b'\x00\xff\x58\x04' + bytes((beats, 2, 24, 8)))
    header = b'MThd' + struct.pack('>IHHH', 6, 1, len(tracks), DIVISION)
    encoded = [t.encode(end, meta if i == 0 else b'') for i, t in enumerate(tracks)]
    size = len(header) + sum(len(e) for e in encoded)
    # Pad with a text event in the first track so the size is a multiple of 8.
    pad = (-(size + 4)) % 8
    text = b'\x00\xff\x01' + vlq(pad) + b'K' * pad
    encoded[0] = tracks[0].encode(end, meta + text)
    data = header + b''.join(encoded)
    assert len(data) % 8 == 0
    return data


# ---- a small arranger ------------------------------------------------------

CHORDS = {
    'maj': (0, 4, 7), 'min': (0, 3, 7), 'maj7': (0, 4, 7, 11), 'min7': (0, 3, 7, 10),
    'dom7': (0, 4, 7, 10), 'sus4': (0, 5, 7), 'add9': (0, 4, 7, 14), 'min9': (0, 3, 7, 14),
    'dim': (0, 3, 6),
}
RHYTHMS = [(1.0, 0.5, 0.5, 1.0, 1.0), (0.5, 0.5, 1.0, 2.0), (1.5, 0.5, 1.0, 1.0),
           (2.0, 1.0, 1.0), (1.0, 1.0, 0.5, 0.5, 1.0), (0.5, 0.5, 0.5, 0.5, 2.0)]
SCALES = {'major': (0, 2, 4, 5, 7, 9, 11), 'minor': (0, 2, 3, 5, 7, 8, 10),
          'dorian': (0, 2, 3, 5, 7, 9, 10), 'mixolydian': (0, 2, 4, 5, 7, 9, 10)}


def compose(bars, key, scale, bpm, lead, bass, pad, seed, drums='light', swing=0.0,
            lead_octave=5, counter=None):
    """A looping piece: chord per bar (root offset from key, quality), a
    bass line, a held pad, a melody walking on chord and scale tones, a
    drum groove and, if given, a counter line an octave below the melody."""
    rng = random.Random(seed)
    beat = DIVISION
    bar = 4 * beat
    end = bar * len(bars)
    conductor = Track('Kestrova')
    t_lead = Track('melody')
    t_bass = Track('bass')
    t_pad = Track('harmony')
    t_drum = Track('drums')
    t_lead.program(0, GM[lead], 100, 70, 50)
    t_bass.program(1, GM[bass], 105, 60, 20)
    t_pad.program(2, GM[pad], 70, 54, 70)
    t_drum.program(DRUMS, 0, 80, 64, 30)
    tracks = [conductor, t_lead, t_bass, t_pad, t_drum]
    if counter:
        t_counter = Track('counter')
        t_counter.program(3, GM[counter], 80, 80, 50)
        tracks.append(t_counter)
    steps = SCALES[scale]
    scale_notes = [key + 12 * o + s for o in range(2, 8) for s in steps]
    lo = next(i for i, n in enumerate(scale_notes) if n >= 12 * lead_octave)
    hi = lo + 9
    idx, direction = lo + 2, 1
    rhythms = [rng.randrange(len(RHYTHMS)) for _ in range(4)]
    for b, (root, quality) in enumerate(bars):
        t0 = b * bar
        tones = [key + root + i for i in CHORDS[quality]]
        # harmony: the chord held for the bar, voiced around middle C
        for n in tones:
            t_pad.note(t0, bar - 10, 2, 48 + (n - 48) % 12 + (12 if (n - 48) % 12 < 4 else 0), 58)
        # bass: root, fifth, a walk into the next bar
        broot = 36 + (key + root - 36) % 12
        pattern = [(0, broot, 1.5), (1.5, broot, 0.5), (2, broot + 7, 1.5), (3.5, broot + (12 if b % 2 else 5), 0.5)]
        for pos, n, length in pattern:
            t_bass.note(t0 + pos * beat, length * beat - 20, 1, n, 92 if pos == 0 else 78)
        # melody: a rhythm per pair of bars, stepping along the scale and
        # landing on chord tones on the strong beats
        rhythm = RHYTHMS[rhythms[b // 2 % len(rhythms)]] if b < len(bars) - 1 else (2.0, 2.0)
        pos = 0.0
        chord_pcs = {(i + root) % 12 for i in CHORDS[quality]}
        for length in rhythm:
            strong = pos in (0.0, 2.0)
            if strong:
                near = [i for i in range(len(scale_notes)) if (scale_notes[i] - key) % 12 in chord_pcs
                        and lo <= i <= hi and i != idx]
                idx = min(near, key=lambda i: abs(i - (idx + direction)) + rng.random())
            else:
                idx += direction * rng.choice((1, 1, 1, 2))
            if idx <= lo or idx >= hi or rng.random() < 0.25:
                direction = -direction
            idx = max(lo, min(hi, idx))
            n = scale_notes[idx]
            delay = swing * beat if (pos * 2) % 2 == 1 else 0
            t_lead.note(t0 + pos * beat + delay, length * beat * 0.9 - delay, 0, n,
                        96 if strong else 78 + rng.randrange(12))
            if counter and strong:
                t_counter.note(t0 + pos * beat, 2 * beat - 30, 3, n - 12, 60)
            pos += length
        # drums
        for q in range(8):
            tick = t0 + q * beat // 2 + (int(swing * beat) if q % 2 else 0)
            if drums == 'none':
                break
            t_drum.note(tick, 60, DRUMS, HAT if drums != 'shaker' else SHAKER, 50 if q % 2 else 64)
            if q in (0, 4):
                t_drum.note(tick, 80, DRUMS, KICK, 88)
            if q in (2, 6) and drums in ('light', 'shaker'):
                t_drum.note(tick, 80, DRUMS, RIM, 62)
            if q in (2, 6) and drums == 'band':
                t_drum.note(tick, 80, DRUMS, SNARE, 70)
    return smf(tracks, end, bpm)
