"""The manifest beside the asset file: what the table says each entry holds,
for the test that reads the file back with the program's own loaders.

One line per map entry, fields separated by tabs: the number, the entry's
name, then one field per item in loading order, "kind count name":

    tex 800x600@0,0 background      picture: width x height @ origin
    surf 800x600@0,0 help page      plain surface, the same
    arr 2 About button              sprite array: image count
    font 48-90 general font         bitmap font: first-last character code
    wav 44144 click                 sound: payload bytes
    mid 9216 menu music             music: payload bytes

A number no loader reads is named "unused" and lists its placeholder."""
import mmfile
import table

KIND_NAMES = {table.TEX: 'tex', table.SURF: 'surf', table.ARR: 'arr', table.FONT: 'font',
              table.WAV: 'wav', table.MID: 'mid'}


def _picture(kind, width, height, origin, name):
    return '%s %dx%d@%d,%d %s' % (kind, width, height, origin[0], origin[1], name)


def _field(item):
    kind = KIND_NAMES[item.kind]
    v = item.value
    if item.kind in (table.TEX, table.SURF):
        return _picture(kind, v.width, v.height, v.origin, item.name)
    if item.kind == table.ARR:
        return '%s %d %s' % (kind, len(v), item.name)
    if item.kind == table.FONT:
        first = ord(item.first)
        return '%s %d-%d %s' % (kind, first, first + len(v) - 1, item.name)
    return '%s %d %s' % (kind, len(v), item.name)


def _placeholder_field():
    _cid, payload, _end = mmfile.read_chunk(table.placeholder(), 0)
    w, h, ox, oy, _depth, _pixels = mmfile.decode_tga(payload)
    return _picture('tex', w, h, (ox, oy), 'placeholder')


def lines(entries):
    """The manifest's lines, entry 0 to the highest number made."""
    out = []
    for n in range(max(entries) + 1):
        if n in entries:
            fields = [str(n), entries[n].name] + [_field(item) for item in entries[n].items]
        else:
            fields = [str(n), 'unused', _placeholder_field()]
        for f in fields:
            if '\t' in f or '\n' in f:
                raise ValueError('entry %d: a tab or newline in %r' % (n, f))
        out.append('\t'.join(fields))
    return out


def text(entries):
    return '\n'.join(lines(entries)) + '\n'
