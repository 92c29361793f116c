"""The asset container and its image payload: RIFF 'MMFL' files and TGA.

Chunk ids are written as the little-endian value of their four-character
constant, so 'rgba' lands in the file as the bytes "abgr". The same
module reads such files back for the tests."""
import re
import struct

FORM_TYPE = 'MMFL'


def fourcc(name):
    """The four bytes a chunk id occupies in the file (letters reversed)."""
    if len(name) != 4:
        raise ValueError('chunk id must have four characters: %r' % name)
    return name.encode('ascii')[::-1]


def chunk(name, data):
    """One chunk: id, little-endian size, data, a zero byte after odd data."""
    pad = b'\0' if len(data) & 1 else b''
    return fourcc(name) + struct.pack('<I', len(data)) + data + pad


def anim_chunk(images):
    """An 'anim' chunk: the image count, then one 'rgba' chunk per image."""
    body = [struct.pack('<i', len(images))]
    body.extend(chunk('rgba', tga) for tga in images)
    return chunk('anim', b''.join(body))


def container(entries):
    """The whole file from a list of entries, each a list of chunk bytes.

    The 'map ' chunk holds the absolute offset of each entry's first chunk."""
    count = len(entries)
    map_size = 4 + 4 * count
    offset = 12 + 8 + map_size
    offsets = []
    for chunks in entries:
        if not chunks:
            raise ValueError('an entry needs at least one chunk')
        offsets.append(offset)
        offset += sum(len(c) for c in chunks)
    map_chunk = chunk('map ', struct.pack('<I%dI' % count, count, *offsets))
    body = fourcc(FORM_TYPE) + map_chunk + b''.join(b''.join(c) for c in entries)
    return fourcc('RIFF') + struct.pack('<I', len(body)) + body


# ---- TGA ---------------------------------------------------------------

_RUN_PATTERNS = {size: re.compile(rb'(?s)(' + b'.' * size + rb')\1*') for size in (3, 4)}


def _rle(pixels, size):
    """Run-length packets of a stream of pixels of the given byte size.

    The pattern matches one pixel and its repeats, so its matches lie back
    to back on pixel boundaries; single pixels are gathered into raw
    packets straight from the byte string."""
    out = []
    raw_start = 0

    def flush_raw(end):
        pos = raw_start
        while pos < end:
            n = min(128, (end - pos) // size)
            out.append(bytes((n - 1,)))
            out.append(pixels[pos:pos + n * size])
            pos += n * size

    for m in _RUN_PATTERNS[size].finditer(pixels):
        start, end = m.span()
        if end - start == size:
            continue
        flush_raw(start)
        raw_start = end
        n = (end - start) // size
        px = pixels[start:start + size]
        while n > 0:
            k = min(n, 128)
            out.append(bytes((0x80 | (k - 1),)) + px)
            n -= k
    flush_raw(len(pixels))
    return b''.join(out)


def tga(width, height, bgra, origin=(0, 0), alpha=True, allow_rle=True):
    """A TGA image from straight (not premultiplied) top-down BGRA bytes.

    Opaque images are stored as 24-bit pixels; the run-length form is used
    when it is smaller. The origin goes into the x and y origin fields as
    signed values: it is the image's offset from an actor's position."""
    if len(bgra) != width * height * 4:
        raise ValueError('pixel data does not match %dx%d' % (width, height))
    if alpha:
        pixels, depth, descriptor = bytes(bgra), 32, 0x28
    else:
        rgb = bytearray(width * height * 3)
        rgb[0::3] = bgra[0::4]
        rgb[1::3] = bgra[1::4]
        rgb[2::3] = bgra[2::4]
        pixels, depth, descriptor = bytes(rgb), 24, 0x20
    kind = 2
    if allow_rle:
        packed = _rle(pixels, depth // 8)
        if len(packed) < len(pixels):
            pixels, kind = packed, 10
    header = struct.pack('<BBBHHBhhHHBB', 0, 0, kind, 0, 0, 0,
                         origin[0], origin[1], width, height, depth, descriptor)
    return header + pixels


def decode_tga(data):
    """(width, height, origin x, origin y, depth, top-down BGRA bytes).

    Reads only what the program's own loader accepts: types 2 and 10, 24
    or 32 bits, no colour map."""
    (id_len, _cmap, kind, _first, cmap_len, _cmap_bits, ox, oy, w, h,
     depth, descriptor) = struct.unpack_from('<BBBHHBhhHHBB', data)
    if kind not in (2, 10) or depth not in (24, 32) or cmap_len:
        raise ValueError('unsupported TGA: type %d depth %d' % (kind, depth))
    size = depth // 8
    pos = 18 + id_len
    want = w * h * size
    if kind == 2:
        pixels = data[pos:pos + want]
        if len(pixels) != want:
            raise ValueError('TGA pixel data too short')
        pos += want
    else:
        out = bytearray()
        while len(out) < want:
            if pos >= len(data):
                raise ValueError('TGA run-length data too short')
            head = data[pos]
            pos += 1
            n = (head & 0x7F) + 1
            if head & 0x80:
                out += data[pos:pos + size] * n
                pos += size
            else:
                out += data[pos:pos + size * n]
                pos += size * n
        if len(out) != want or pos > len(data):
            raise ValueError('TGA run-length data overruns the image')
        pixels = bytes(out)
    if pos != len(data):
        raise ValueError('TGA has %d bytes after its pixels' % (len(data) - pos))
    if size == 3:
        full = bytearray(b'\xff' * (w * h * 4))
        full[0::4] = pixels[0::3]
        full[1::4] = pixels[1::3]
        full[2::4] = pixels[2::3]
        pixels = bytes(full)
    if not descriptor & 0x20:
        stride = w * 4
        pixels = b''.join(pixels[r * stride:(r + 1) * stride] for r in range(h - 1, -1, -1))
    return w, h, ox, oy, depth, pixels


# ---- reading back --------------------------------------------------------

def read_chunk(data, pos):
    """(id, payload, next position) of the chunk at pos; ids come back in
    their natural spelling."""
    if pos + 8 > len(data):
        raise ValueError('chunk header past the end at %d' % pos)
    cid = data[pos:pos + 4][::-1].decode('latin-1')
    size, = struct.unpack_from('<I', data, pos + 4)
    end = pos + 8 + size
    if end > len(data):
        raise ValueError('chunk %r at %d runs past the end' % (cid, pos))
    nxt = end + (size & 1)
    if size & 1 and data[end:nxt] != b'\0':
        raise ValueError('chunk %r at %d lacks its zero pad byte' % (cid, pos))
    return cid, data[pos + 8:end], nxt


def read_container(data):
    """The entry offsets of a container, after checking its header."""
    if data[0:4] != b'FFIR' or data[8:12] != b'LFMM':
        raise ValueError('not an MMFL RIFF file')
    size, = struct.unpack_from('<I', data, 4)
    if size != len(data) - 8:
        raise ValueError('RIFF size %d does not match the file' % size)
    cid, payload, _ = read_chunk(data, 12)
    if cid != 'map ':
        raise ValueError('first chunk is %r, not the map' % cid)
    count, = struct.unpack_from('<I', payload)
    if len(payload) != 4 + 4 * count:
        raise ValueError('map size does not match its count')
    return list(struct.unpack_from('<%dI' % count, payload, 4))


def read_anim(payload):
    """The 'rgba' payloads inside an 'anim' chunk."""
    count, = struct.unpack_from('<i', payload)
    pos = 4
    images = []
    for _ in range(count):
        cid, tga_data, pos = read_chunk(payload, pos)
        if cid != 'rgba':
            raise ValueError('anim holds a %r chunk' % cid)
        images.append(tga_data)
    if pos != len(payload):
        raise ValueError('anim has %d bytes after its images' % (len(payload) - pos))
    return images
