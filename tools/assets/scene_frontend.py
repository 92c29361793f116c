"""Entries of the front end: main menu, its help and options scenes."""
import math
import random

import draw
import music
from draw import (GOLD, IVORY, NAVY, PARCHMENT, TEAL, TEAL_LIGHT,
                  Picture, canvas, heading, inset, panel, paragraph, rounded, text)
from sound import Sound
from preview import Preview, at, hotspot
from table import Entry, arr, mid, surf, tex, wav

W, H = 800, 600

# Main menu tiles: (key, title, tag line, tile rectangle, where the
# selection highlight stands, its frame).
TILES = [
    ('A', 'Quadrille', (78, 94, 268, 280), (76, 126), 0),
    ('B', 'Nonesuch', (303, 94, 493, 280), (304, 128), 1),
    ('C', 'Plummet', (534, 94, 724, 280), (540, 132), 0),
    ('D', 'Crevasse', (78, 318, 268, 508), (76, 364), 1),
    ('E', 'Glissade', (310, 318, 494, 508), (308, 363), 0),
    ('F', 'Snarl / Tether', (534, 318, 724, 508), (535, 362), 1),
]
HIGHLIGHT = (192, 144)


def mini_die(ctx, cx, cy, size, colour, face):
    draw.die_shape(ctx, cx, cy, size, colour, face)


def die_grid(ctx, x, y, w, h, die):
    """Five rows of five small dice centred in the box; die(r, c) gives the
    colour and face of each, row by row."""
    size, pitch = 21, 24
    x0 = x + (w - 5 * pitch) / 2 + pitch / 2
    y0 = y + (h - 5 * pitch) / 2 + pitch / 2
    for r in range(5):
        for c in range(5):
            mini_die(ctx, x0 + c * pitch, y0 + r * pitch, size, *die(r, c))


def art_quadrille(ctx, x, y, w, h, rng):
    die_grid(ctx, x, y, w, h, lambda r, c: (rng.randrange(4), rng.randrange(1, 7)))


def art_nonesuch(ctx, x, y, w, h, rng):
    die_grid(ctx, x, y, w, h, lambda r, c: ((r + 2 * c) % 5, (2 * r + c) % 6 + 1))


def art_plummet(ctx, x, y, w, h, rng):
    size, pitch = 22, 28
    x0 = x + (w - 6 * pitch) / 2 + pitch / 2
    for c in range(6):
        n = [5, 3, 6, 2, 4, 5][c]
        colour = c % 4
        for i in range(n):
            mini_die(ctx, x0 + c * pitch, y + 16 + i * 12, size, (colour + i // 3) % 4, 6 - i if i < 6 else 1)
    mini_die(ctx, x0 + 2.5 * pitch, y + h - 14, size, 1, 3)


def art_crevasse(ctx, x, y, w, h, rng):
    size, pitch = 21, 24
    x0 = x + (w - 5 * pitch) / 2 + pitch / 2
    heights = [5, 4, 0, 3, 5]
    for c in range(5):
        for i in range(heights[c]):
            mini_die(ctx, x0 + c * pitch, y + h - 14 - i * pitch, size, (c + i) % 4, (c * 5 + i) % 6 + 1)
    mini_die(ctx, x0 + 2 * pitch, y + h - 14 - 4 * pitch, size, 3, 6)
    ctx.set_source_rgba(*draw.rgba(GOLD, 0.9))
    ctx.set_line_width(2)
    ctx.move_to(x0 + 2 * pitch, y + h - 14 - 3.4 * pitch)
    ctx.line_to(x0 + 2 * pitch, y + h - 14 - 1.2 * pitch)
    ctx.stroke()
    ctx.move_to(x0 + 2 * pitch - 5, y + h - 14 - 1.6 * pitch)
    ctx.line_to(x0 + 2 * pitch, y + h - 14 - 1.0 * pitch)
    ctx.line_to(x0 + 2 * pitch + 5, y + h - 14 - 1.6 * pitch)
    ctx.stroke()


def art_glissade(ctx, x, y, w, h, rng):
    pitch = 17
    x0 = x + (w - 7 * pitch) / 2
    y0 = y + (h - 7 * pitch) / 2
    ctx.set_line_width(1)
    ctx.set_source_rgba(*draw.rgba(TEAL_LIGHT, 0.7))
    for i in range(8):
        ctx.move_to(x0 + i * pitch, y0)
        ctx.line_to(x0 + i * pitch, y0 + 7 * pitch)
        ctx.move_to(x0, y0 + i * pitch)
        ctx.line_to(x0 + 7 * pitch, y0 + i * pitch)
    ctx.stroke()
    cells = [(1, 1), (1, 2), (1, 3), (3, 0), (3, 4), (4, 4), (5, 2), (2, 5), (5, 5), (0, 6), (6, 1)]
    for i, (r, c) in enumerate(cells):
        mini_die(ctx, x0 + c * pitch + pitch / 2, y0 + r * pitch + pitch / 2, 15,
                 0 if i < 3 else i % 4, 4 if i < 3 else (i % 6) + 1)
    ctx.set_source_rgb(*GOLD)
    ctx.set_line_width(2.5)
    ay = y0 + 1.5 * pitch
    ctx.move_to(x0 + 4.3 * pitch, ay)
    ctx.line_to(x0 + 6.6 * pitch, ay)
    ctx.stroke()
    ctx.move_to(x0 + 4.3 * pitch, ay - 5)
    ctx.line_to(x0 + 3.7 * pitch, ay)
    ctx.line_to(x0 + 4.3 * pitch, ay + 5)
    ctx.close_path()
    ctx.fill()


def art_snarl(ctx, x, y, w, h, rng):
    cx, cy = x + w / 2, y + h / 2
    p = 12
    ctx.set_line_width(1.5)
    for r in range(1, 5):
        ctx.set_source_rgba(*draw.rgba(GOLD, 0.25 + 0.15 * r))
        ctx.move_to(cx, cy - r * p * 1.15)
        ctx.line_to(cx + r * p * 1.15, cy)
        ctx.line_to(cx, cy + r * p * 1.15)
        ctx.line_to(cx - r * p * 1.15, cy)
        ctx.close_path()
        ctx.stroke()
    for i in range(5):
        for j in range(5):
            dx = (i + j - 4) * p
            dy = -(j - i) * p
            mini_die(ctx, cx + dx, cy + dy, 15, (i + j) % 5, (i * 5 + j) % 6 + 1)


ART = [art_quadrille, art_nonesuch, art_plummet, art_crevasse, art_glissade, art_snarl]


def menu_background():
    surface, ctx = canvas(W, H)
    draw.table_background(ctx, W, H)
    heading(ctx, W / 2, 70, 'Kestrova', 40)
    text(ctx, W / 2, 88, 'six solitaire dice games', 14, PARCHMENT, align='centre')
    rng = random.Random(3)
    for i, (key, title, (l, t, r, b), (hx, hy), _frame) in enumerate(TILES):
        panel(ctx, l, t, r - l, b - t, fill=(0xfb / 255, 0xf8 / 255, 0xef / 255), radius=12)
        # letter badge and title in the band above the highlight
        band = hy - t
        ctx.set_source_rgb(*TEAL)
        ctx.arc(l + 20, t + band / 2 + 1, 11, 0, 2 * math.pi)
        ctx.fill()
        text(ctx, l + 20, t + band / 2 + 6.5, key, 15, IVORY, True, 'centre')
        draw.font(ctx, 19, True)
        size = min(19, 19 * (r - l - 52) / draw.text_width(ctx, title))
        text(ctx, (l + r) / 2 + 10, t + band / 2 + 7, title, size, NAVY, True, 'centre')
        ax, ay, aw, ah = hx + 10, hy + 8, HIGHLIGHT[0] - 20, min(HIGHLIGHT[1], b - hy) - 16
        inset(ctx, ax, ay, aw, ah, 8)
        ART[i](ctx, ax, ay, aw, ah, rng)
    text(ctx, W / 2, 582, 'Click a game or press its letter.   F1 help   O options   Esc quit', 13,
         PARCHMENT, align='centre')
    return Picture(surface)


def title_card(w, h, title_y, size, dice_y, die, faces, tilt):
    """The product's title card: the name, the tag line and five dice."""
    surface, ctx = canvas(w, h)
    panel(ctx, 3, 3, w - 10, h - 10, radius=18, line=4)
    heading(ctx, (w - 4) / 2, title_y, 'Kestrova', size, NAVY)
    text(ctx, (w - 4) / 2, title_y + size * 0.6, 'six solitaire dice games', size * 0.35, TEAL,
         align='centre')
    pitch = die * 1.4
    for i in range(5):
        draw.die_shape(ctx, (w - 4) / 2 + (i - 2) * pitch, dice_y, die, i, faces[i],
                       angle=(i - 2) * tilt)
    return surface, ctx


def title_picture():
    surface, _ctx = title_card(258, 150, 66, 46, 118, 28, (1, 3, 5, 1, 3), 0.12)
    return Picture(surface)


def highlight(frame):
    w, h = HIGHLIGHT
    surface, ctx = canvas(w, h)
    colour = GOLD if frame == 0 else draw.TEAL
    for width, alpha in ((10, 0.18), (6, 0.35), (3, 1.0)):
        ctx.set_line_width(width)
        ctx.set_source_rgba(*draw.rgba(colour, alpha))
        rounded(ctx, 6, 6, w - 12, h - 12, 12)
        ctx.stroke()
    ctx.set_source_rgba(*draw.rgba(colour, 0.12))
    rounded(ctx, 8, 8, w - 16, h - 16, 10)
    ctx.fill()
    return Picture(surface)


def intro_sound():
    s = Sound(2.2, seed=31)
    for i, n in enumerate((60, 64, 67, 72, 76)):
        s.tone(i * 0.11, 2.0 - i * 0.11, music_note(n), 0.28, 0.004, 0.7, 'bell')
    s.chord(0.6, 1.6, (48, 55, 64, 72), 0.18, 0.8, 'sine')
    s.tone(0.62, 1.5, music_note(84), 0.12, 0.01, 0.5, 'bell')
    return s.wave()


def music_note(n):
    return 440.0 * 2 ** ((n - 69) / 12)


# ---- help and about ------------------------------------------------------

HELP_TEXT = [
    ('Choosing a game', 'Click a game\'s tile on the main menu, or press its letter A to F. '
     'Each game has its own help, options and statistics, reached from the buttons on its table.'),
    ('The games', None),
]
GAMES = [
    ('A', 'Quadrille', 'roll five rows of dice and score them in twelve poker-like cells.'),
    ('B', 'Nonesuch', 'a 5 x 5 grid whose lines score distinct colours and faces.'),
    ('C', 'Plummet', 'a patience of six columns of dice dealt from houses and a tray.'),
    ('D', 'Crevasse', 'drop 24 dice into five columns around a central gap.'),
    ('E', 'Glissade', 'push runs of dice along a 7 x 7 board to make triples.'),
    ('F', 'Snarl', '25 puzzles of turning rings of dice; its variant Tether steers a chain.'),
]


def help_page():
    surface, ctx = canvas(W, H)
    draw.table_background(ctx, W, H)
    heading(ctx, W / 2, 58, 'Kestrova Help', 32)
    panel(ctx, 70, 76, 660, 422, radius=16)
    x, width, size = 100, 600, 14

    def section(y, title):
        text(ctx, x, y, title, 17, TEAL, True)
        return y + 22

    y = section(108, 'Choosing a game')
    y = paragraph(ctx, x, y, HELP_TEXT[0][1], width, size, NAVY) + 12
    y = section(y, 'The six games')
    for key, name, what in GAMES:
        ctx.set_source_rgb(*TEAL)
        ctx.arc(x + 9, y - 5, 9, 0, 2 * math.pi)
        ctx.fill()
        text(ctx, x + 9, y, key, 12, IVORY, True, 'centre')
        wname = text(ctx, x + 26, y, name, size, NAVY, True)
        text(ctx, x + 30 + wname, y, '- ' + what, size, NAVY)
        y += 22
    y = section(y + 8, 'Keys and options')
    y = paragraph(ctx, x, y,
                  'F1 opens this help, O the options, Esc quits the program. The options set the '
                  'music volume and whether Kestrova runs in a window or on the full screen; '
                  'the window mode changes at the next start.', width, size, NAVY) + 12
    y = section(y, 'Players')
    paragraph(ctx, x, y,
              'Type your initials when a game begins: every game keeps its statistics for each '
              'player and for all players, the best and last scores or, in Snarl, the levels solved.',
              width, size, NAVY)
    return Picture(surface)


def about_page():
    w, h = 278, 360
    surface, ctx = title_card(w, h, 58, 38, 124, 30, (1, 2, 3, 4, 5), -0.1)
    lines = ['Quadrille  Nonesuch  Plummet', 'Crevasse  Glissade  Snarl']
    y = 176
    for s in lines:
        text(ctx, (w - 4) / 2, y, s, 14, NAVY, True, 'centre')
        y += 20
    paragraph(ctx, 24, y + 16, 'Pictures, sounds and music made for Kestrova by Morvane.',
              w - 52, 14, NAVY, align='centre')
    text(ctx, (w - 4) / 2, h - 52, 'Version 1.0', 13, draw.GREY_DARK, align='centre')
    text(ctx, (w - 4) / 2, h - 28, 'Click here to close.', 13, TEAL, True, 'centre')
    return Picture(surface)


# ---- options -----------------------------------------------------------------

def options_background():
    surface, ctx = canvas(W, H)
    draw.table_background(ctx, W, H)
    heading(ctx, W / 2, 62, 'Options', 34)
    panel(ctx, 210, 100, 380, 300, radius=16)
    text(ctx, 400, 142, 'Music volume', 18, TEAL, True, 'centre')
    draw.slider_track(ctx, 300, 500, 171)
    text(ctx, 400, 214, 'Window mode', 18, TEAL, True, 'centre')
    # captions start right of the radios at (277, 226) and (443, 226)
    text(ctx, 302, 247, 'windowed', 16, NAVY)
    text(ctx, 467, 247, 'full screen', 16, NAVY)
    paragraph(ctx, 240, 296, 'A new window mode takes effect the next time Kestrova starts.',
              320, 14, draw.GREY_DARK, align='centre')
    paragraph(ctx, 240, 350, 'OK keeps the changes, Cancel leaves everything as it was.',
              320, 14, draw.GREY_DARK, align='centre')
    return Picture(surface)


def menu_music():
    bars = [(0, 'maj7'), (9, 'min7'), (5, 'maj7'), (7, 'dom7'),
            (0, 'maj7'), (4, 'min7'), (5, 'maj7'), (7, 'sus4'),
            (9, 'min7'), (2, 'min7'), (7, 'dom7'), (0, 'maj7'),
            (5, 'maj7'), (4, 'min7'), (2, 'min7'), (7, 'dom7')]
    return music.compose(bars, key=0, scale='major', bpm=96, lead='vibraphone',
                         bass='finger_bass', pad='warm_pad', seed=7, drums='light',
                         swing=0.12, counter='marimba')


MENU_BUTTON = (92, 36)

ENTRIES = [
    Entry(0, 'front-end options background', [
        surf('background', options_background),
    ]),
    Entry(1, 'front-end help page', [
        surf('help page', help_page),
    ]),
    Entry(3, 'main menu', [
        tex('background', menu_background),
        tex('title picture', title_picture),
        arr('selection highlight', 2, lambda: [highlight(0), highlight(1)]),
        wav('intro sound', intro_sound),
    ]),
    Entry(4, 'front-end about page', [
        tex('about page', about_page),
    ]),
    Entry(5, 'main-menu buttons', [
        arr('Help button', 2, lambda: draw.button_set('Help', *MENU_BUTTON)),
        arr('Options button', 2, lambda: draw.button_set('Options', *MENU_BUTTON)),
        arr('Exit button', 2, lambda: draw.button_set('Exit', *MENU_BUTTON, style='coral')),
    ]),
    Entry(7, 'main-menu music', [
        mid('menu music', menu_music),
    ]),
]


def menu_layers(selected=None, intro=False):
    layers = [at(3, 0, 0, 0)]
    if selected is not None:
        _key, _title, _rect, (hx, hy), frame = TILES[selected]
        layers.append(at(3, 2, hx, hy, frame))
    if intro:
        layers.append(at(3, 1, 271, 118))
    layers += [at(5, 0, 237, 525), at(5, 1, 337, 526), at(5, 2, 441, 525)]
    return layers


PREVIEWS = [
    Preview('main menu, tile 1 chosen', menu_layers(0) + [hotspot(*t[2]) for t in TILES]),
    Preview('main menu, intro', menu_layers(intro=True)),
    Preview('main menu, tiles 4 and 5 highlighted', menu_layers(3) + [at(3, 2, 308, 363, 0)]),
    Preview('front-end help with the about page', [
        at(1, 0, 0, 0), at(2, 0, 278, 512, 1), at(2, 1, 402, 512), at(4, 0, 261, 77)]),
    Preview('front-end help', [at(1, 0, 0, 0), at(2, 0, 278, 512), at(2, 1, 402, 512)]),
    Preview('front-end options', [
        at(0, 0, 0, 0), at(9, 0, 270, 445), at(9, 1, 400, 445, 1),
        at(9, 2, 277, 226, 1), at(9, 2, 443, 226, 0), at(9, 3, 415, 171),
        hotspot(298, 230, 406, 253), hotspot(459, 230, 575, 253)]),
]
