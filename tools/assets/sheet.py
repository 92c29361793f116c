"""The contact sheet: every picture of the asset file with its entry and
item number, on a chequered ground so transparency shows, then the scene
previews at full size."""
import cairo

import draw
import preview
from draw import IVORY, NAVY, canvas

WIDTH = 1600
PREVIEWS_PER_PAGE = 24
PAD, LABEL = 8, 16


def _scale(pic):
    if pic.width > 500:
        return 0.5          # full-screen pictures at half size
    if pic.width <= 48 and pic.height <= 48:
        return 2            # dice, glyphs and markers at double size
    return 1


def _checker(ctx, x, y, w, h):
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    ctx.set_source_rgb(0.78, 0.78, 0.78)
    ctx.paint()
    ctx.set_source_rgb(0.62, 0.62, 0.62)
    for j in range(int(h // 8) + 1):
        for i in range(int(w // 8) + 1):
            if (i + j) % 2:
                ctx.rectangle(x + i * 8, y + j * 8, 8, 8)
    ctx.fill()
    ctx.restore()


def _blocks(table):
    """(label, pictures) per item, long arrays split to fit a row."""
    for n in sorted(table):
        for k, item in enumerate(table[n].items):
            pics = item.pictures()
            part, width, first = [], 0, 0
            for i, p in enumerate(pics):
                w = p.width * _scale(p) + PAD
                if part and width + w > WIDTH - 2 * PAD:
                    yield '%d[%d] %s (%d-%d)' % (n, k, item.name, first, i - 1), part
                    part, width, first = [], 0, i
                part.append(p)
                width += w
            if part:
                suffix = ' (%d-%d)' % (first, len(pics) - 1) if first else ''
                yield '%d[%d] %s%s' % (n, k, item.name, suffix), part


def write(table, path):
    placed = []
    x, y, row_h = PAD, PAD, 0
    for label, pics in _blocks(table):
        w = max(sum(p.width * _scale(p) for p in pics) + PAD * (len(pics) - 1), 7 * len(label))
        h = max(p.height * _scale(p) for p in pics) + LABEL
        if x + w > WIDTH - PAD and x > PAD:
            x, y, row_h = PAD, y + row_h + 2 * PAD, 0
        placed.append((x, y, label, pics))
        x += w + 3 * PAD
        row_h = max(row_h, h)
    y += row_h + 2 * PAD
    surface, ctx = canvas(WIDTH, int(y))
    ctx.set_source_rgb(*NAVY)
    ctx.paint()
    for x, y, label, pics in placed:
        draw.text(ctx, x, y + 12, label, 12, IVORY)
        cx = x
        for pic in pics:
            s = _scale(pic)
            w, h = pic.width * s, pic.height * s
            _checker(ctx, cx, y + LABEL, w, h)
            ctx.save()
            ctx.translate(cx, y + LABEL)
            ctx.scale(s, s)
            ctx.set_source_surface(pic.surface, 0, 0)
            ctx.get_source().set_filter(cairo.FILTER_BILINEAR if s < 1 else cairo.FILTER_NEAREST)
            ctx.paint()
            ctx.restore()
            cx += w + PAD
    surface.write_to_png(path)
    _write_previews(preview.previews_of(table), path)


def _write_previews(scenes, path):
    """The scene previews, two to a row, on pages of their own beside the
    sheet (one picture may be at most 32767 pixels high)."""
    stem = path[:-4] if path.endswith('.png') else path
    row = 600 + LABEL + 2 * PAD
    for page, first in enumerate(range(0, len(scenes), PREVIEWS_PER_PAGE)):
        part = scenes[first:first + PREVIEWS_PER_PAGE]
        surface, ctx = canvas(WIDTH, int(((len(part) + 1) // 2) * row + PAD))
        ctx.set_source_rgb(*NAVY)
        ctx.paint()
        for i, (name, scene) in enumerate(part):
            x = i % 2 * 800
            y = i // 2 * row + PAD
            draw.text(ctx, x + PAD, y + 12, 'scene preview: ' + name, 12, IVORY)
            ctx.set_source_surface(scene, x, y + LABEL)
            ctx.paint()
        surface.write_to_png('%s-scenes-%d.png' % (stem, page + 1))
