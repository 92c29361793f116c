"""Synthesized sound effects as RIFF WAVE files (PCM, 16-bit, 22050 Hz,
stereo: the format of the program's primary sound buffer)."""
import functools
import math
import random
import struct
from array import array

RATE = 22050
CHANNELS = 2
BITS = 16

NOTE_A4 = 440.0


def note(n):
    """Frequency of a MIDI note number."""
    return NOTE_A4 * 2 ** ((n - 69) / 12)


@functools.lru_cache(maxsize=None)
def _wave(freq, n, shape):
    """n samples of a steady sine or bell tone (shared by equal notes)."""
    w = 2 * math.pi * freq / RATE
    sin = math.sin
    if shape == 'sine':
        return [sin(w * i) for i in range(n)]
    w2, w3 = w * 2.76, w * 5.4
    # the upper partials of a bell die away long before the fundamental
    k = min(n, int(0.3 * RATE))
    fade = 1.0 / k
    head = [sin(w * i) + (0.35 * sin(w2 * i) + 0.15 * sin(w3 * i)) * (1 - i * fade)
            for i in range(k)]
    return head + [sin(w * i) for i in range(k, n)]


class Sound:
    """A mono buffer of float samples that effects are mixed into."""

    def __init__(self, seconds, seed=1):
        self.s = [0.0] * int(seconds * RATE)
        self.rng = random.Random(seed)

    def _span(self, start, dur):
        a = int(start * RATE)
        b = min(len(self.s), a + int(dur * RATE))
        return a, b

    def tone(self, start, dur, freq, amp=0.5, attack=0.004, decay=None, shape='sine',
             bend=0.0, vibrato=0.0):
        """A note; decay is the time constant of an exponential fade (None:
        held, then released over the last tenth). bend glides the pitch by
        that many octaves over the note."""
        a, b = self._span(start, dur)
        if decay is not None:
            b = min(b, a + int(decay * 5 * RATE))   # the rest is below hearing
        n = b - a
        if n <= 0:
            return self
        env = self._envelope(n, amp, attack, decay)
        if shape in ('sine', 'bell') and not bend and not vibrato:
            wave = _wave(round(freq, 3), n, shape)
        else:
            wave = self._oscillator(n, freq, shape, bend, vibrato)
        s = self.s
        s[a:b] = [x + e * v for x, e, v in zip(s[a:b], env, wave)]
        return self

    @staticmethod
    def _envelope(n, amp, attack, decay):
        att = max(1, int(attack * RATE))
        if decay is not None:
            k = math.exp(-1.0 / (decay * RATE))
            env = [amp] * n
            g = amp
            for i in range(n):
                env[i] = g
                g *= k
        else:
            release = max(1, n // 10)
            env = [amp] * n
            for i in range(n - release, n):
                env[i] = amp * (n - i) / release
        for i in range(min(att, n)):
            env[i] *= i / att
        # a note cut before it has died away still ends without a click
        tail = min(n, int(0.02 * RATE))
        for i in range(tail):
            env[n - 1 - i] *= i / tail
        return env

    @staticmethod
    def _oscillator(n, freq, shape, bend, vibrato):
        two_pi = 2 * math.pi
        out = [0.0] * n
        phase = 0.0
        for i in range(n):
            f = freq * (2 ** (bend * i / n)) if bend else freq
            if vibrato:
                f *= 1 + 0.006 * math.sin(two_pi * vibrato * i / RATE)
            phase += f / RATE
            p = phase - int(phase)
            if shape == 'tri':
                out[i] = 4 * abs(p - 0.5) - 1
            elif shape == 'square':
                out[i] = 0.6 if p < 0.5 else -0.6
            elif shape == 'sine':
                out[i] = math.sin(two_pi * p)
            elif shape == 'bell':
                out[i] = (math.sin(two_pi * p) + 0.35 * math.sin(two_pi * 2.76 * phase)
                          + 0.15 * math.sin(two_pi * 5.4 * phase))
            else:
                out[i] = 2 * p - 1
        return out

    def noise(self, start, dur, amp=0.3, decay=0.01, smooth=0.0):
        """A burst of noise; smooth (0..0.99) darkens it."""
        a, b = self._span(start, dur)
        s = self.s
        rnd = self.rng.random
        last = 0.0
        for i in range(b - a):
            t = i / RATE
            last = smooth * last + (1 - smooth) * (2 * rnd() - 1)
            s[a + i] += amp * math.exp(-t / decay) * last
        return self

    def clack(self, start, amp=0.5, pitch=2400.0, body=0.012):
        """A die hitting the table: a click of noise and a short knock."""
        self.noise(start, 0.03, amp * 0.8, 0.0035, 0.3)
        self.tone(start, 0.06, pitch * (0.9 + 0.2 * self.rng.random()), amp * 0.5,
                  0.0005, body, 'sine')
        self.tone(start, 0.08, pitch * 0.37, amp * 0.35, 0.0005, body * 1.6, 'sine')
        return self

    def rattle(self, start, dur, hits, amp=0.5):
        """Dice rolling: clacks at random times, thinning out at the end."""
        for i in range(hits):
            # spread over the roll, thicker at its start
            t = start + dur * (((i + self.rng.random()) / hits) ** 1.5)
            self.clack(t, amp * (0.5 + 0.5 * self.rng.random()),
                       1800 + 1600 * self.rng.random())
        return self

    def chord(self, start, dur, notes, amp=0.3, decay=0.5, shape='bell', spread=0.0):
        for i, n in enumerate(notes):
            self.tone(start + i * spread, dur - i * spread, note(n), amp, 0.005, decay, shape)
        return self

    def wave(self, peak=0.85):
        return wave_file(self.s, peak)


def wave_file(samples, peak=0.85):
    """A complete RIFF WAVE file of the samples, scaled to the given peak."""
    top = max(1e-9, max(samples), -min(samples))
    k = peak * 32767 / top
    n = len(samples)
    fade = min(n, int(0.004 * RATE))
    ints = array('h', map(round, map(k.__mul__, samples)))
    for i in range(fade):
        ints[n - 1 - i] = int(ints[n - 1 - i] * i / fade)
    frames = array('h', bytes(2 * n * CHANNELS))
    for c in range(CHANNELS):
        frames[c::CHANNELS] = ints
    if frames.itemsize != 2:
        raise RuntimeError('16-bit samples expected')
    data = frames.tobytes()
    if struct.pack('=h', 1) != struct.pack('<h', 1):
        swapped = array('h', data)
        swapped.byteswap()
        data = swapped.tobytes()
    block = CHANNELS * BITS // 8
    fmt = struct.pack('<HHIIHH', 1, CHANNELS, RATE, RATE * block, block, BITS)
    body = (b'WAVE' + b'fmt ' + struct.pack('<I', len(fmt)) + fmt
            + b'data' + struct.pack('<I', len(data)) + data)
    if len(data) & 1:
        body += b'\0'
    return b'RIFF' + struct.pack('<I', len(body)) + body
