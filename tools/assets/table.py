"""The entry table: for every entry number, its items in loading order.

Each scene group has a module (scene_frontend, scene_shared, ...) with a
list ENTRIES of Entry records; build() joins them into one table. An
entry that several groups read can be continued by a later group with
Entry(n, ..., continues=True): its items go after the earlier ones."""
import functools
import importlib
import multiprocessing
import os

import mmfile

# Kinds, as the program's loaders read them.
TEX = 'texture'        # one 'rgba' image loaded as a texture
SURF = 'surface'       # one 'rgba' image loaded as a plain surface (opaque)
ARR = 'array'          # one 'anim' chunk: a count and that many images
FONT = 'font'          # one 'anim' chunk of glyphs, read by the font loader
WAV = 'sound'          # one 'wave' chunk: a RIFF WAVE file
MID = 'music'          # one 'midi' chunk: a standard MIDI file


class Item:
    """One item of an entry; make() returns a Picture (TEX, SURF), a list of
    Pictures (ARR, FONT) or the payload bytes (WAV, MID)."""

    def __init__(self, kind, name, make, count=None, first=None):
        self.kind = kind
        self.name = name
        self._make = make
        self.count = count
        self.first = first

    @functools.cached_property
    def value(self):
        v = self._make()
        if self.kind in (ARR, FONT):
            v = list(v)
            if self.count is not None and len(v) != self.count:
                raise ValueError('%s: %d images, the table says %d' % (self.name, len(v), self.count))
            self.count = len(v)
        return v

    def chunk(self):
        v = self.value
        if self.kind in (TEX, SURF):
            return mmfile.chunk('rgba', v.tga())
        if self.kind in (ARR, FONT):
            return mmfile.anim_chunk([p.tga() for p in v])
        if self.kind == WAV:
            return mmfile.chunk('wave', v)
        if self.kind == MID:
            return mmfile.chunk('midi', v)
        raise ValueError(self.kind)

    def pictures(self):
        if self.kind in (TEX, SURF):
            return [self.value]
        if self.kind in (ARR, FONT):
            return self.value
        return []


def tex(name, make):
    return Item(TEX, name, make)


def surf(name, make):
    return Item(SURF, name, make)


def arr(name, count, make):
    return Item(ARR, name, make, count)


def font(name, first, last, make):
    return Item(FONT, name, make, ord(last) - ord(first) + 1, first)


def wav(name, make):
    return Item(WAV, name, make)


def mid(name, make):
    return Item(MID, name, make)


class Entry:
    def __init__(self, number, name, items, continues=False):
        self.number = number
        self.name = name
        self.items = list(items)
        self.continues = continues


def placeholder():
    """What a number no loader reads holds: one tiny clear picture."""
    return mmfile.chunk('rgba', mmfile.tga(1, 1, b'\0\0\0\0'))


# One module per scene group, in this order (a group may continue an entry
# made by a group before it).
SCENE_MODULES = ['scene_frontend', 'scene_shared', 'scene_quadrille', 'scene_nonesuch', 'scene_plummet',
                 'scene_crevasse', 'scene_glissade', 'scene_snarl']


def modules():
    return [importlib.import_module(name) for name in SCENE_MODULES]


def previews():
    return [p for m in modules() for p in getattr(m, 'PREVIEWS', [])]


@functools.lru_cache(maxsize=None)
def build():
    """{number: Entry} of every module's entries."""
    table = {}
    for module in modules():
        for e in module.ENTRIES:
            if e.continues:
                if e.number not in table:
                    raise ValueError('entry %d is continued before it is made' % e.number)
                base = table[e.number]
                table[e.number] = Entry(e.number, base.name, base.items + e.items)
            elif e.number in table:
                raise ValueError('entry %d made twice (%s, %s)' % (e.number, table[e.number].name, e.name))
            else:
                table[e.number] = Entry(e.number, e.name, e.items)
    return table


def _payload(key):
    number, index = key
    return build()[number].items[index].value


def prepare(table):
    """Makes the sounds and music in worker processes while this one draws:
    they are plain bytes and the slowest part of the file."""
    keys = [(n, i) for n in sorted(table) for i, item in enumerate(table[n].items)
            if item.kind in (WAV, MID)]
    try:
        ctx = multiprocessing.get_context('fork')
    except ValueError:
        return
    with ctx.Pool(min(len(keys), os.cpu_count() or 1, 8)) as pool:
        for key, value in zip(keys, pool.map(_payload, keys, chunksize=1)):
            table[key[0]].items[key[1]].__dict__['value'] = value


def write(table=None):
    """The bytes of the asset file."""
    table = table or build()
    top = max(table)
    entries = []
    for n in range(top + 1):
        if n in table:
            entries.append([item.chunk() for item in table[n].items])
        else:
            entries.append([placeholder()])
    return mmfile.container(entries)
