"""Scene previews for the contact sheet: a scene's pictures put where its
actors stand, so backgrounds, buttons and captions can be checked against
the layout. Each scene module may list PREVIEWS = [Preview(...), ...]."""

import draw


class Preview:
    def __init__(self, name, layers):
        self.name = name
        self.layers = layers


def at(entry, item, x, y, frame=0):
    """A picture (or one frame of an array) at an actor position."""
    return ('pic', entry, item, frame, x, y)


def label(entry, item, x, y, s, align_x=2, align_y=0):
    """A caption in a bitmap font, laid out as a frameless label button:
    8 px of room around the text inside its bounds."""
    return ('label', entry, item, x, y, s, align_x, align_y)


def dialog(panel, buttons, count, x, y):
    """A dialog centred on (x, y) with its row of buttons."""
    return ('dialog', panel, buttons, count, x, y)


def hotspot(left, top, right, bottom):
    return ('hotspot', left, top, right, bottom)


def _pictures(table, entry, item):
    return table[entry].items[item].pictures()


def _blit(ctx, pic, x, y):
    ctx.set_source_surface(pic.surface, x + pic.origin[0], y + pic.origin[1])
    ctx.paint()


def _label(ctx, glyphs, first, x, y, s, align_x, align_y, monospace=True, spacing=1):
    widest = max(g.width for g in glyphs)
    height = glyphs[0].height

    def glyph(ch):
        i = ord(ch) - ord(first)
        return glyphs[i] if 0 <= i < len(glyphs) else None

    line = s.split('\r')[0]
    w = sum((widest if monospace else (glyph(c).width if glyph(c) else widest)) + spacing for c in line)
    if align_x == 0:
        left = x - w // 2
    elif align_x == 1:
        left = x - 8 - w
    else:
        left = x + 8
    top = y - height // 2 if align_y == 0 else (y + 8 if align_y == 1 else y - 8 - height)
    cx, cy = left, top
    for ch in s:
        if ch == '\r':
            cx, cy = left, cy + height
            continue
        if ch == ' ':
            cx += widest
            continue
        g = glyph(ch)
        if g is not None:
            _blit(ctx, g, cx, cy)
            cx += (widest if monospace else g.width) + spacing


def render(table, preview):
    surface, ctx = draw.canvas(800, 600)
    ctx.set_source_rgb(0, 0, 0)
    ctx.paint()
    for layer in preview.layers:
        kind = layer[0]
        if kind == 'pic':
            _, entry, item, frame, x, y = layer
            _blit(ctx, _pictures(table, entry, item)[frame], x, y)
        elif kind == 'label':
            _, entry, item, x, y, s, ax, ay = layer
            it = table[entry].items[item]
            _label(ctx, it.pictures(), it.first or '0', x, y, s, ax, ay,
                   monospace=entry != 42)
        elif kind == 'dialog':
            _, (pe, pi), (be, bi), count, x, y = layer
            panel = _pictures(table, pe, pi)[0]
            buttons = _pictures(table, be, bi)
            left, top = x - panel.width // 2, y - panel.height // 2
            _blit(ctx, panel, left, top)
            for i in range(count):
                base = 2 * i if len(buttons) >= 4 else 0
                bx = left + (i + 1) * panel.width // (count + 1)
                by = top + panel.height - buttons[0].height // 2 - 35
                _blit(ctx, buttons[base], bx, by)
        elif kind == 'hotspot':
            _, l, t, r, b = layer
            ctx.set_source_rgba(1, 0, 1, 0.8)
            ctx.set_line_width(1)
            ctx.rectangle(l + 0.5, t + 0.5, r - l - 1, b - t - 1)
            ctx.stroke()
    # the part of the logical screen a window shows
    ctx.set_source_rgba(1, 0.3, 0.3, 0.6)
    ctx.set_line_width(1)
    ctx.rectangle(3.5, 13.5, 793, 574)
    ctx.stroke()
    return surface


def previews_of(table):
    import table as table_module
    return [(p.name, render(table, p)) for p in table_module.previews()]
