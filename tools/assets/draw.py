"""The look of Kestrova: one palette, one type face, and the drawing kit
every scene's pictures are made from (cairo image surfaces)."""
import functools
import math
import re

import cairo

from mmfile import tga

FACE = 'DejaVu Sans'

# The palette: a teal table, ivory panels, navy ink, gold accents.
TEAL = (0x2a / 255, 0x7f / 255, 0x8c / 255)
TEAL_DARK = (0x14 / 255, 0x46 / 255, 0x52 / 255)
TEAL_DEEP = (0x0c / 255, 0x2c / 255, 0x35 / 255)
TEAL_LIGHT = (0x5f / 255, 0xb3 / 255, 0xbd / 255)
IVORY = (0xf4 / 255, 0xf1 / 255, 0xe8 / 255)
PARCHMENT = (0xe6 / 255, 0xdf / 255, 0xcc / 255)
NAVY = (0x1d / 255, 0x2b / 255, 0x3a / 255)
GOLD = (0xe8 / 255, 0xb4 / 255, 0x3a / 255)
GOLD_DARK = (0x9c / 255, 0x6f / 255, 0x12 / 255)
CORAL = (0xd9 / 255, 0x5b / 255, 0x43 / 255)
GREY = (0x8a / 255, 0x90 / 255, 0x93 / 255)
GREY_DARK = (0x55 / 255, 0x5b / 255, 0x5e / 255)
YELLOW = (1.0, 0.9, 0.25)
WHITE = (1.0, 1.0, 1.0)
BLACK = (0.0, 0.0, 0.0)

# The five die colours, each with its pip colour.
DIE_COLOURS = [
    ((0xd2 / 255, 0x3a / 255, 0x3a / 255), IVORY),   # 0 red
    ((0x2f / 255, 0x6b / 255, 0xd6 / 255), IVORY),   # 1 blue
    ((0x2a / 255, 0x9a / 255, 0x48 / 255), IVORY),   # 2 green
    ((0xf0 / 255, 0xc0 / 255, 0x20 / 255), NAVY),    # 3 yellow
    ((0x8e / 255, 0x4b / 255, 0xc9 / 255), IVORY),   # 4 purple
]

DIE = 40


class Picture:
    """A drawn image and the origin the engine adds to an actor's position."""

    def __init__(self, surface, origin=(0, 0)):
        self.surface = surface
        self.origin = origin
        self._tga = None

    @property
    def width(self):
        return self.surface.get_width()

    @property
    def height(self):
        return self.surface.get_height()

    def tga(self):
        if self._tga is None:
            self.surface.flush()
            data = bytearray(self.surface.get_data())
            alpha = data[3::4]
            opaque = alpha.count(255) == len(alpha)
            if not opaque:
                _unpremultiply(data, alpha)
            self._tga = tga(self.width, self.height, bytes(data), self.origin,
                            alpha=not opaque)
        return self._tga


def _unpremultiply_table():
    tables = [bytes(256)]
    for a in range(1, 256):
        tables.append(bytes(min(255, (c * 255 + a // 2) // a) for c in range(256)))
    return tables


_UNPRE = _unpremultiply_table()


_PARTIAL = bytes([0] + [1] * 254 + [0])


def _unpremultiply(data, alpha):
    """Cairo keeps colours multiplied by alpha; TGA wants them straight.
    Only edge pixels are partly clear, so they are looked up, not scanned."""
    for m in re.finditer(b'\x01+', alpha.translate(_PARTIAL)):
        for i in range(m.start(), m.end()):
            t = _UNPRE[alpha[i]]
            j = 4 * i
            data[j] = t[data[j]]
            data[j + 1] = t[data[j + 1]]
            data[j + 2] = t[data[j + 2]]


def canvas(w, h):
    """A transparent surface and a context set up for reproducible text."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(w), int(h))
    ctx = cairo.Context(surface)
    opts = cairo.FontOptions()
    opts.set_antialias(cairo.ANTIALIAS_GRAY)
    opts.set_hint_style(cairo.HINT_STYLE_NONE)
    opts.set_hint_metrics(cairo.HINT_METRICS_OFF)
    ctx.set_font_options(opts)
    return surface, ctx


def centred(surface):
    """A picture whose position is its centre."""
    return Picture(surface, (-(surface.get_width() // 2), -(surface.get_height() // 2)))


def rgba(c, a=1.0):
    return (c[0], c[1], c[2], a)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def rounded(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


def vgradient(ctx, y0, y1, top, bottom):
    g = cairo.LinearGradient(0, y0, 0, y1)
    g.add_color_stop_rgb(0, *top)
    g.add_color_stop_rgb(1, *bottom)
    return g


# ---- text ----------------------------------------------------------------

def font(ctx, size, bold=False, italic=False):
    ctx.select_font_face(FACE, cairo.FONT_SLANT_OBLIQUE if italic else cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)


def text_width(ctx, s):
    return ctx.text_extents(s).x_advance


def text(ctx, x, y, s, size, colour, bold=False, align='left', shadow=None, italic=False):
    """Draws s with its baseline at y; align is left, centre or right of x."""
    font(ctx, size, bold, italic)
    w = text_width(ctx, s)
    if align == 'centre':
        x -= w / 2
    elif align == 'right':
        x -= w
    if shadow is not None:
        ctx.set_source_rgba(*shadow)
        ctx.move_to(x + 1.5, y + 1.5)
        ctx.show_text(s)
    ctx.set_source_rgb(*colour)
    ctx.move_to(x, y)
    ctx.show_text(s)
    return w


def wrap(ctx, s, width, size, bold=False):
    """Splits s into lines no wider than width at the given size."""
    font(ctx, size, bold)
    lines = []
    for para in s.split('\n'):
        line = ''
        for word in para.split(' '):
            trial = word if not line else line + ' ' + word
            if line and text_width(ctx, trial) > width:
                lines.append(line)
                line = word
            else:
                line = trial
        lines.append(line)
    return lines


def paragraph(ctx, x, y, s, width, size, colour, leading=1.35, bold=False, align='left'):
    """Wrapped text from baseline y; returns the baseline after the last line."""
    for line in wrap(ctx, s, width, size, bold):
        if line:
            tx = x + width / 2 if align == 'centre' else x
            text(ctx, tx, y, line, size, colour, bold, align)
        y += size * leading
    return y


# ---- frames and panels ---------------------------------------------------

def table_background(ctx, w, h):
    """The teal table every full-screen picture stands on."""
    ctx.set_source(vgradient(ctx, 0, h, TEAL_DARK, TEAL_DEEP))
    ctx.rectangle(0, 0, w, h)
    ctx.fill()
    ctx.set_line_width(2)
    ctx.set_source_rgba(*rgba(GOLD, 0.55))
    ctx.rectangle(9, 19, w - 18, h - 38)
    ctx.stroke()


def panel(ctx, x, y, w, h, fill=IVORY, edge=GOLD, radius=14, line=3, shade=True, fill2=None):
    """An ivory card with a gold rim and a soft shadow."""
    if shade:
        ctx.set_source_rgba(0, 0, 0, 0.28)
        rounded(ctx, x + 4, y + 5, w, h, radius)
        ctx.fill()
    ctx.set_source(vgradient(ctx, y, y + h, fill, fill2 or mix(fill, PARCHMENT, 0.8)))
    rounded(ctx, x, y, w, h, radius)
    ctx.fill_preserve()
    ctx.set_line_width(line)
    ctx.set_source_rgb(*edge)
    ctx.stroke()


def inset(ctx, x, y, w, h, radius=10, fill=TEAL_DEEP):
    """A sunken dark area (boards, tracks, wells)."""
    ctx.set_source_rgba(*rgba(fill, 0.85))
    rounded(ctx, x, y, w, h, radius)
    ctx.fill_preserve()
    ctx.set_line_width(1.5)
    ctx.set_source_rgba(*rgba(TEAL_LIGHT, 0.6))
    ctx.stroke()


def heading(ctx, x, y, s, size=30, colour=GOLD, align='centre'):
    return text(ctx, x, y, s, size, colour, True, align, shadow=(0, 0, 0, 0.5))


# ---- controls ------------------------------------------------------------

BUTTON_STYLES = {
    # face top, face bottom, rim, caption
    'teal': (TEAL_LIGHT, TEAL, NAVY, IVORY),
    'gold': ((0xf6 / 255, 0xd0 / 255, 0x6a / 255), GOLD, GOLD_DARK, NAVY),
    'coral': ((0xea / 255, 0x84 / 255, 0x6e / 255), CORAL, (0x7a / 255, 0x26 / 255, 0x18 / 255), IVORY),
}


@functools.lru_cache(maxsize=None)
def button(caption, w, h, state, style='teal', size=16, centre=False):
    """One look of a push or latch button: 0 up, 1 pressed, 2 disabled.

    The caption is part of the picture; pressed moves it down and right."""
    surface, ctx = canvas(w, h)
    top, bottom, rim, ink = BUTTON_STYLES[style]
    if state == 2:
        top, bottom, rim, ink = mix(top, GREY, 0.85), mix(bottom, GREY_DARK, 0.85), GREY_DARK, mix(IVORY, GREY, 0.5)
    r = min(10, h / 2 - 1)
    if state == 1:
        top, bottom = mix(bottom, BLACK, 0.15), mix(top, BLACK, 0.05)
    # Everything inside the rim is opaque, so every pixel takes clicks.
    ctx.set_source_rgb(*rim)
    rounded(ctx, 0, 0, w, h, r)
    ctx.fill()
    off = 1 if state == 1 else 0
    ctx.set_source(vgradient(ctx, 2, h - 2, top, bottom))
    rounded(ctx, 2, 2 + off, w - 4, h - 4 - off, r - 2)
    ctx.fill()
    if state != 1:
        ctx.set_source_rgba(1, 1, 1, 0.35)
        rounded(ctx, 4, 3, w - 8, (h - 6) / 2, r - 3)
        ctx.fill()
    font(ctx, size, True)
    ext = ctx.text_extents(caption)
    tx = (w - ext.x_advance) / 2 + off
    ty = h / 2 + size * 0.36 + off
    if state != 2:
        ctx.set_source_rgba(0, 0, 0, 0.35 if ink != NAVY else 0.0)
        ctx.move_to(tx + 1, ty + 1)
        ctx.show_text(caption)
    ctx.set_source_rgb(*ink)
    ctx.move_to(tx, ty)
    ctx.show_text(caption)
    return centred(surface) if centre else Picture(surface)


def padded(pic, left=0, top=0, right=0, bottom=0):
    """The picture on a larger clear canvas; the origin keeps its corner."""
    surface, ctx = canvas(pic.width + left + right, pic.height + top + bottom)
    ctx.set_source_surface(pic.surface, left, top)
    ctx.paint()
    return Picture(surface, pic.origin)


@functools.lru_cache(maxsize=None)
def button_shadow(w, h, dx=4, dy=4):
    """The soft shadow a raised button casts, to lie behind it."""
    surface, ctx = canvas(w + dx, h + dy)
    r = min(10, h / 2 - 1)
    for grow, alpha in ((0, 0.35), (1.5, 0.15)):
        ctx.set_source_rgba(0, 0, 0, alpha)
        rounded(ctx, dx - grow, dy - grow, w + 2 * grow - dx / 2, h + 2 * grow - dy / 2, r)
        ctx.fill()
    return Picture(surface)


def button_set(caption, w, h, states=2, style='teal', size=16, centre=False):
    return [button(caption, w, h, s, style, size, centre) for s in range(states)]


@functools.lru_cache(maxsize=None)
def radio(state):
    """The latch radio: an ivory ring, filled gold when pressed. 20 x 30,
    the ring centred on the caption line that starts 21 px to its right."""
    surface, ctx = canvas(20, 30)
    cx, cy = 10, 15
    ctx.arc(cx, cy, 9, 0, 2 * math.pi)
    ctx.set_source_rgb(*NAVY)
    ctx.fill()
    ctx.arc(cx, cy, 7.5, 0, 2 * math.pi)
    ctx.set_source(vgradient(ctx, cy - 8, cy + 8, IVORY, PARCHMENT))
    ctx.fill()
    if state:
        ctx.arc(cx, cy, 4.8, 0, 2 * math.pi)
        ctx.set_source(vgradient(ctx, cy - 5, cy + 5, GOLD, GOLD_DARK))
        ctx.fill()
    return Picture(surface)


@functools.lru_cache(maxsize=None)
def slider_thumb():
    surface, ctx = canvas(16, 28)
    ctx.set_source_rgb(*NAVY)
    rounded(ctx, 0, 0, 16, 28, 5)
    ctx.fill()
    ctx.set_source(vgradient(ctx, 2, 26, (0xf6 / 255, 0xd0 / 255, 0x6a / 255), GOLD_DARK))
    rounded(ctx, 2, 2, 12, 24, 4)
    ctx.fill()
    ctx.set_source_rgba(*rgba(NAVY, 0.6))
    for x in (6, 10):
        ctx.rectangle(x - 0.5, 8, 1, 12)
    ctx.fill()
    return centred(surface)


def slider_track(ctx, x0, x1, y, low='quiet', high='loud'):
    """The groove a slider thumb runs in, from x0 to x1 on the line y."""
    inset(ctx, x0 - 10, y - 5, x1 - x0 + 20, 10, 5)
    ctx.set_source_rgba(*rgba(GREY_DARK, 0.9))
    for i in range(11):
        x = x0 + (x1 - x0) * i / 10
        ctx.rectangle(x - 0.5, y + 9, 1, 6 if i % 5 == 0 else 3)
    ctx.fill()
    if low:
        text(ctx, x0 - 18, y + 5, low, 13, GREY_DARK, align='right')
    if high:
        text(ctx, x1 + 18, y + 5, high, 13, GREY_DARK)


# ---- dice ----------------------------------------------------------------

PIPS = {
    1: [(0, 0)],
    2: [(-1, -1), (1, 1)],
    3: [(-1, -1), (0, 0), (1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
    5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
}


def die_shape(ctx, cx, cy, size, colour, face, angle=0.0, squash=1.0, blur=False):
    """A rounded die centred on (cx, cy); squash narrows it for tumbling."""
    body, pip = DIE_COLOURS[colour]
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    ctx.scale(squash, 1.0)
    s = size / 2 - 1
    r = size * 0.2
    ctx.set_source_rgb(*mix(body, BLACK, 0.45))
    rounded(ctx, -s, -s, 2 * s, 2 * s, r)
    ctx.fill()
    g = cairo.LinearGradient(-s, -s, s, s)
    g.add_color_stop_rgb(0, *mix(body, WHITE, 0.35))
    g.add_color_stop_rgb(0.55, *body)
    g.add_color_stop_rgb(1, *mix(body, BLACK, 0.2))
    ctx.set_source(g)
    rounded(ctx, -s + 1.5, -s + 1.5, 2 * s - 3, 2 * s - 3, r - 1.5)
    ctx.fill()
    d = size * 0.24
    pr = size * 0.085
    for px, py in PIPS[face]:
        ctx.arc(px * d, py * d, pr * (1.25 if blur else 1.0), 0, 2 * math.pi)
        ctx.set_source_rgba(*rgba(pip, 0.75 if blur else 1.0))
        ctx.fill()
    ctx.restore()


@functools.lru_cache(maxsize=None)
def die(colour, face, size=DIE):
    surface, ctx = canvas(size, size)
    die_shape(ctx, size / 2, size / 2, size, colour, face)
    return centred(surface)


@functools.lru_cache(maxsize=None)
def tumble_frames(colour, count=8, size=DIE):
    """A die tumbling: turned and foreshortened, the face changing as it
    rolls over. Drawn symmetric enough to look right mirrored too."""
    frames = []
    faces = [1, 3, 5, 2, 6, 4, 2, 5, 3, 6, 1, 4]
    for i in range(count):
        surface, ctx = canvas(size, size)
        t = i / count
        angle = 2 * math.pi * t * 0.5
        squash = 0.72 + 0.28 * abs(math.cos(math.pi * t * 2))
        die_shape(ctx, size / 2, size / 2, size * 0.92, colour, faces[(i + colour) % len(faces)],
                  angle, squash, blur=True)
        frames.append(centred(surface))
    return frames


@functools.lru_cache(maxsize=None)
def marker_ring(size=48, colour=GOLD):
    """A frame drawn over a die to mark it; clear in the middle."""
    surface, ctx = canvas(size, size)
    m = 3
    ctx.set_line_width(4)
    ctx.set_source_rgba(0, 0, 0, 0.35)
    rounded(ctx, m + 1, m + 1, size - 2 * m, size - 2 * m, 10)
    ctx.stroke()
    ctx.set_source_rgb(*colour)
    rounded(ctx, m, m, size - 2 * m, size - 2 * m, 10)
    ctx.stroke()
    ctx.set_line_width(1.5)
    ctx.set_source_rgb(*WHITE)
    rounded(ctx, m, m, size - 2 * m, size - 2 * m, 10)
    ctx.stroke()
    return centred(surface)


# ---- messages ------------------------------------------------------------

@functools.lru_cache(maxsize=None)
def message(lines, w, h, kind='hint', size=17):
    """A hint or message card: lines of text on an ivory strip.

    kind 'hint' has a teal rim, 'end' a gold one and a bolder first line."""
    surface, ctx = canvas(w, h)
    edge = TEAL if kind == 'hint' else GOLD
    panel(ctx, 2, 2, w - 7, h - 8, edge=edge, radius=10, line=2.5)
    n = len(lines)
    font(ctx, size, True)
    widest = max(text_width(ctx, s) for s in lines)
    if widest > w - 28:
        size = size * (w - 28) / widest
    step = size * 1.3
    y = (h - 6) / 2 - (n - 1) * step / 2 + size * 0.36
    for i, s in enumerate(lines):
        bold = kind == 'end' and i == 0
        text(ctx, (w - 5) / 2, y, s, size + (2 if bold else 0), NAVY, bold, 'centre')
        y += step
    return Picture(surface)


@functools.lru_cache(maxsize=None)
def dialog_panel(title, body, w=360, h=180):
    """A dialog card: a question and a line under it, with room for the
    button row the dialog puts 35 px above the bottom."""
    surface, ctx = canvas(w, h)
    panel(ctx, 2, 2, w - 8, h - 8, radius=16, shade=True)
    ctx.set_source_rgba(*rgba(TEAL, 0.9))
    rounded(ctx, 10, 10, w - 24, 36, 10)
    ctx.fill()
    text(ctx, (w - 6) / 2, 35, title, 20, IVORY, True, 'centre', shadow=(0, 0, 0, 0.4))
    paragraph(ctx, 24, 74, body, w - 54, 15, NAVY, align='centre')
    return Picture(surface)


def glyph_strip(chars, w, h, size, colour, bold=True, shadow=True):
    """One picture per character, all w x h, the glyph centred in its cell
    (letters wider than the cell are narrowed to fit)."""
    pictures = []
    for ch in chars:
        surface, ctx = canvas(w, h)
        font(ctx, size, bold)
        ext = ctx.text_extents(ch)
        squeeze = min(1.0, (w - 2) / max(1.0, ext.width))
        ink = ext.width * squeeze
        x = (w - ink) / 2 - ext.x_bearing * squeeze
        y = h / 2 + size * 0.36
        ctx.translate(x, y)
        ctx.scale(squeeze, 1.0)
        if shadow:
            ctx.set_source_rgba(0, 0, 0, 0.75)
            ctx.move_to(1 / squeeze, 1)
            ctx.show_text(ch)
        ctx.set_source_rgb(*colour)
        ctx.move_to(0, 0)
        ctx.show_text(ch)
        pictures.append(Picture(surface))
    return pictures


def proportional_glyphs(chars, h, size, colour, pad=1):
    """Glyphs as wide as the character's ink (a proportional font)."""
    pictures = []
    for ch in chars:
        _probe, pctx = canvas(1, 1)
        font(pctx, size, True)
        ext = pctx.text_extents(ch)
        w = int(math.ceil(ext.width)) + 2 * pad + 1
        surface, ctx = canvas(w, h)
        font(ctx, size, True)
        x = pad - ext.x_bearing
        y = h / 2 + size * 0.36
        ctx.set_source_rgba(0, 0, 0, 0.75)
        ctx.move_to(x + 1, y + 1)
        ctx.show_text(ch)
        ctx.set_source_rgb(*colour)
        ctx.move_to(x, y)
        ctx.show_text(ch)
        pictures.append(Picture(surface))
    return pictures
