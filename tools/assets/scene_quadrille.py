"""Quadrille's own entries: its table, buttons, hints and end messages,
score cells, dice extras, help, options and music."""
import functools
import math

import draw
import music
from draw import (GOLD, GREY_DARK, IVORY, NAVY, PARCHMENT, TEAL, TEAL_DEEP, TEAL_LIGHT,
                  Picture, canvas, heading, inset, panel, paragraph, rounded, text)
from preview import Preview, at, hotspot, label
from scene_shared import general_font, initials_card, snd_undo
from sound import Sound, note
from table import Entry, arr, font, mid, surf, tex, wav

W, H = 800, 600
DARK_CARD = (0x17 / 255, 0x3c / 255, 0x47 / 255)

LEFT_CELLS = ['sixes', 'fives', 'fours', 'threes', 'twos', 'chance']
RIGHT_CELLS = ['five of a kind', 'one colour', 'four of a kind', 'straight', 'full house', 'two pair']
LEFT_NOTES = ['12 per six', '10 per five', '8 per four', '6 per three', '4 per two', 'sum of the dice']
RIGHT_NOTES = ['sum + 50', 'sum + 40', 'sum + 30', 'sum + 20', 'sum + 10', 'sum of the pairs']
LEFT_LADDER = [('x2', 80), ('x4', 100), ('x6', 120), ('x8', 140), ('x10', 160)]
RIGHT_LADDER = [('x2', 100), ('x3', 150), ('x4', 200), ('x5', 250), ('x6', 300)]
RUNGS = [555, 532, 509, 486, 463]

CELL_PLATE = (100, 36)
CELL_PLATE_ORIGIN = (-50, -10)     # the plate lies under the cell name


def dice_column_x(col):
    return 300 + 50 * col


def slot_y(k):
    return 365 - 48 * k


# ---- the table ---------------------------------------------------------------

def cell_box(ctx, left, k, name, note_text, face=None):
    top = 24 + 80 * k
    panel(ctx, left, top, 197, 71, fill=DARK_CARD, fill2=TEAL_DEEP, radius=10, line=2, shade=False)
    tx = left + 98
    if face is not None:
        draw.die_shape(ctx, left + 16, top + 12, 16, 0, face)
    text(ctx, tx, top + 14, name, 12, GOLD, True, 'centre')
    # the value plate of 45[2] covers this well when the cell is filled
    x0, y0 = left + 98 + CELL_PLATE_ORIGIN[0], top + 28 + CELL_PLATE_ORIGIN[1]
    inset(ctx, x0 + 2, y0 + 2, CELL_PLATE[0] - 4, CELL_PLATE[1] - 4, 8)
    text(ctx, tx, top + 66, note_text, 10, TEAL_LIGHT, align='centre')


def ladder(ctx, x, steps, caption):
    ctx.set_source_rgba(*draw.rgba(GOLD, 0.5))
    ctx.set_line_width(2)
    ctx.move_to(x + 12, RUNGS[-1] - 8)
    ctx.line_to(x + 12, RUNGS[0] + 8)
    ctx.stroke()
    for (mult, over), y in zip(steps, RUNGS):
        ctx.rectangle(x + 8, y - 0.75, 8, 1.5)
        ctx.fill()
        text(ctx, x + 20, y + 5, mult, 13, GOLD, True)
        text(ctx, x + 50, y + 5, 'over %d' % over, 11, PARCHMENT)
        ctx.set_source_rgba(*draw.rgba(GOLD, 0.5))
    text(ctx, x + 12, 578, caption, 11, TEAL_LIGHT, align='centre')


def game_background():
    surface, ctx = canvas(W, H)
    draw.table_background(ctx, W, H)
    # score and best score, drawn over by the digit font
    for cx, cap in ((385, 'score'), (506, 'best')):
        inset(ctx, cx - 48, 55, 96, 28, 8)
        text(ctx, cx, 50, cap, 11, PARCHMENT, True, 'centre')
    # the board: the throwing slot on top, four rows below
    panel(ctx, 266, 140, 268, 252, fill=DARK_CARD, fill2=TEAL_DEEP, radius=14)
    for k in range(5):
        for c in range(5):
            x, y = dice_column_x(c), slot_y(k)
            ctx.set_source_rgba(*draw.rgba(TEAL_LIGHT, 0.35 if k < 4 else 0.6))
            rounded(ctx, x - 22, y - 22, 44, 44, 9)
            ctx.set_line_width(1.5)
            ctx.stroke()
    ctx.set_source_rgba(*draw.rgba(GOLD, 0.5))
    ctx.rectangle(276, 199, 248, 1.5)
    ctx.fill()
    for i, (name, note_text) in enumerate(zip(LEFT_CELLS, LEFT_NOTES)):
        cell_box(ctx, 14, i, name, note_text, 6 - i if i < 5 else None)
    for i, (name, note_text) in enumerate(zip(RIGHT_CELLS, RIGHT_NOTES)):
        cell_box(ctx, 588, i, name, note_text)
    for cx, tx, align in ((113, 72, 'right'), (687, 728, 'left')):
        inset(ctx, cx - 37, 506, 74, 26, 8)
        text(ctx, tx, 524, 'total', 11, PARCHMENT, True, align)
    ladder(ctx, 212, LEFT_LADDER, 'left cells')
    ladder(ctx, 394, RIGHT_LADDER, 'right cells')
    return Picture(surface)


# ---- buttons and markers -----------------------------------------------------------

ROLL = (254, 34)


def bottom_buttons():
    # Options stands at x -12: its picture starts with a clear margin so the
    # button itself begins inside the window.
    options = [draw.padded(p, left=15) for p in draw.button_set('Options', 82, 32, size=15)]
    return [
        arr('Options button', 2, lambda: options),
        arr('New button', 3, lambda: draw.button_set('New', 82, 32, 3, size=15)),
        arr('Stats button', 2, lambda: draw.button_set('Stats', 68, 32, size=15)),
        arr('Help button', 2, lambda: draw.button_set('Help', 68, 32, size=15)),
        arr('Exit button', 2, lambda: draw.button_set('Exit', 68, 32, style='coral', size=15)),
    ]


@functools.lru_cache(maxsize=None)
def arrow(direction, state, w=62, h=40, ax=None):
    """A line marker: an arrow pointing down (a column) or along a
    diagonal, gold when its line is chosen; ax is the arrow's x."""
    surface, ctx = canvas(w, h)
    fill = GOLD if state else TEAL_LIGHT
    cx, cy = (w / 2 if ax is None else ax), h / 2
    ctx.translate(cx, cy)
    ctx.rotate({'down': 0, 'down-right': -math.pi / 4, 'down-left': math.pi / 4}[direction])
    ctx.move_to(-7, -16)
    ctx.line_to(7, -16)
    ctx.line_to(7, 0)
    ctx.line_to(15, 0)
    ctx.line_to(0, 16)
    ctx.line_to(-15, 0)
    ctx.line_to(-7, 0)
    ctx.close_path()
    ctx.set_source_rgb(*fill)
    ctx.fill_preserve()
    ctx.set_line_width(2)
    ctx.set_source_rgb(*NAVY)
    ctx.stroke()
    return Picture(surface)


def help_toggle(state):
    surface, ctx = canvas(34, 34)
    ctx.arc(17, 17, 15, 0, 2 * math.pi)
    ctx.set_source_rgb(*NAVY)
    ctx.fill()
    ctx.arc(17, 17 + state, 13, 0, 2 * math.pi)
    ctx.set_source_rgb(*(GOLD if state else TEAL_LIGHT))
    ctx.fill()
    text(ctx, 17, 24 + state, '?', 20, NAVY, True, 'centre')
    return Picture(surface)


# ---- pictures of entry 18 ----------------------------------------------------------

HINT_H = 58
HINTS = [
    (271, ('Press Roll to throw the first row.', 'Type your initials first if you like.')),
    (271, ('Press Roll to throw the next row.',)),
    (240, ('Last roll done: score the row in a free cell,', 'or hold dice and roll once more.')),
    (240, ('Click dice to hold them and roll again,', 'or click a free cell to score the row.')),
    (233, ('Now the lines: pick one by its arrow,', 'swap dice in rows, then score it.'), 274),
    (226, ('No die can be moved any more:', 'click a free cell to score the chosen line.')),
    (271, ('Drag dice along their row to better', 'the line, then score it in a cell.')),
    (271, ('No rolls left: click a free cell', 'to score this row.')),
]
END_MESSAGES = [
    ('A new record!', 'The best score of all players.'),
    ('Your best score ever!', 'Well played.'),
    ('Into the top ten!', 'Among the best of all players.'),
    ('Into your top ten!', 'One of your best games.'),
    ('Game over.', 'No record this time.'),
    ('Your first game!', 'Now you have a score to beat.'),
]


def hint_picture(x, lines, width=None):
    # Hints are centred on the board, except where the second-half help
    # button stands to the right of the hint.
    return draw.message(lines, width or 2 * (400 - x), HINT_H, 'hint', 15)


def end_picture(lines):
    return draw.message(lines, 254, 72, 'end', 16)


def top_frame():
    """The frame around the throwing slot and the Roll button."""
    w, h = 262, 118
    surface, ctx = canvas(w, h)
    ctx.set_line_width(3)
    ctx.set_source_rgba(0, 0, 0, 0.35)
    rounded(ctx, 3.5, 3.5, w - 6, h - 6, 14)
    ctx.stroke()
    ctx.set_source_rgb(*GOLD)
    rounded(ctx, 2, 2, w - 6, h - 6, 14)
    ctx.stroke()
    return Picture(surface)


def second_half_help():
    w, h = 356, 148
    surface, ctx = canvas(w, h)
    panel(ctx, 2, 2, w - 8, h - 8, edge=TEAL, radius=12)
    text(ctx, (w - 6) / 2, 26, 'The second half', 16, TEAL, True, 'centre')
    paragraph(ctx, 18, 48, 'Score the seven lines of the grid: the five columns and the two '
              'diagonals. Choose a line by its arrow, drag dice to swap them within their row, '
              'then click a free cell. Click here to close.', w - 42, 13, NAVY)
    return Picture(surface)


def quadrille_title():
    w, h = 256, 62
    surface, ctx = canvas(w, h)
    panel(ctx, 2, 2, w - 8, h - 8, radius=14)
    heading(ctx, (w - 6) / 2, 40, 'Quadrille', 30, NAVY)
    return Picture(surface)


def about_card(w, h, name, lines, closes=True):
    surface, ctx = canvas(w, h)
    panel(ctx, 3, 3, w - 10, h - 10, radius=18, line=4)
    heading(ctx, (w - 4) / 2, 50, name, 32, NAVY)
    for c in range(4):
        draw.die_shape(ctx, (w - 4) / 2 + (c - 1.5) * 44, 92, 32, c, 5 - c, angle=(c - 1.5) * 0.1)
    y = 140
    for s in lines:
        y = paragraph(ctx, 24, y, s, w - 52, 14, NAVY, align='centre') + 6
    if closes:
        text(ctx, (w - 4) / 2, h - 24, 'Click here to close.', 13, TEAL, True, 'centre')
    return Picture(surface)


def game_about():
    return about_card(258, 250, 'Quadrille', [
        'Five rows of five dice, twelve cells to fill.',
        'Good totals on either side are multiplied.'], closes=False)


def help_about():
    return about_card(278, 300, 'Quadrille', [
        'The first game of Kestrova.',
        'Roll five rows of dice, then score the seven lines of the grid.',
        'Made for Kestrova by Morvane.'])


# ---- dice extras ----------------------------------------------------------------------

OVERLAY_FRAMES = 5
OVERLAY = 46


@functools.lru_cache(maxsize=None)
def overlay_frames(colour):
    """Frame 0: the glow of a die that may be moved; the last frame: the
    veil and lock of a fixed die; the frames between blend the two."""
    body, _pip = draw.DIE_COLOURS[colour]
    glow = draw.mix(body, draw.WHITE, 0.35)
    frames = []
    for i in range(OVERLAY_FRAMES):
        t = i / (OVERLAY_FRAMES - 1)
        surface, ctx = canvas(OVERLAY, OVERLAY)
        if t < 1:
            for width, alpha in ((5, 0.35), (2.5, 1.0)):
                ctx.set_line_width(width)
                ctx.set_source_rgba(*draw.rgba(glow, alpha * (1 - t)))
                rounded(ctx, 3, 3, OVERLAY - 6, OVERLAY - 6, 10)
                ctx.stroke()
        if t > 0:
            ctx.set_source_rgba(0.1, 0.12, 0.15, 0.35 * t)
            rounded(ctx, 4, 4, OVERLAY - 8, OVERLAY - 8, 8)
            ctx.fill()
        if t == 1:
            lock(ctx, OVERLAY - 12, OVERLAY - 12)
        frames.append(draw.centred(surface))
    return frames


def lock(ctx, cx, cy):
    ctx.set_line_width(2)
    ctx.set_source_rgb(*NAVY)
    ctx.arc(cx, cy - 4, 4, math.pi, 0)
    ctx.stroke()
    ctx.set_source_rgb(*GOLD)
    rounded(ctx, cx - 6, cy - 4, 12, 9, 2)
    ctx.fill_preserve()
    ctx.set_line_width(1)
    ctx.set_source_rgb(*NAVY)
    ctx.stroke()


def hold_marker():
    surface, ctx = canvas(OVERLAY, OVERLAY)
    ctx.set_line_width(3)
    ctx.set_source_rgb(*GOLD)
    rounded(ctx, 2.5, 2.5, OVERLAY - 5, OVERLAY - 5, 10)
    ctx.stroke()
    ctx.set_source_rgb(*GOLD)
    rounded(ctx, 7, OVERLAY - 15, OVERLAY - 14, 13, 4)
    ctx.fill()
    text(ctx, OVERLAY / 2, OVERLAY - 5, 'HOLD', 9, NAVY, True, 'centre')
    return draw.centred(surface)


def line_marker():
    surface, ctx = canvas(OVERLAY, OVERLAY)
    ctx.set_source_rgb(*IVORY)
    ctx.set_line_width(1.5)
    ctx.set_dash([4, 3])
    rounded(ctx, 1.5, 1.5, OVERLAY - 3, OVERLAY - 3, 11)
    ctx.stroke()
    ctx.set_dash([])
    ctx.move_to(OVERLAY - 4, 4)
    ctx.line_to(OVERLAY - 4, 15)
    ctx.line_to(OVERLAY - 15, 4)
    ctx.close_path()
    ctx.set_source_rgb(*GOLD)
    ctx.fill()
    return draw.centred(surface)


@functools.lru_cache(maxsize=None)
def ghost_faces(colour):
    frames = []
    for face in range(1, 7):
        surface, ctx = canvas(44, 44)
        ctx.push_group()
        draw.die_shape(ctx, 22, 22, 42, colour, face)
        ctx.pop_group_to_source()
        ctx.paint_with_alpha(0.7)
        frames.append(draw.centred(surface))
    return frames


def ghost_shadows():
    frames = []
    for colour in range(4):
        body, _pip = draw.DIE_COLOURS[colour]
        surface, ctx = canvas(48, 48)
        ctx.set_source_rgba(0, 0, 0, 0.35)
        rounded(ctx, 6, 6, 40, 40, 9)
        ctx.fill()
        ctx.set_line_width(2)
        ctx.set_source_rgba(*draw.rgba(body, 0.8))
        rounded(ctx, 5, 5, 40, 40, 9)
        ctx.stroke()
        frames.append(draw.centred(surface))
    return frames


# ---- score cells ---------------------------------------------------------------------

def cell_plate():
    w, h = CELL_PLATE
    surface, ctx = canvas(w, h)
    ctx.set_source(draw.vgradient(ctx, 0, h, (0x1f / 255, 0x5e / 255, 0x6b / 255), TEAL_DEEP))
    rounded(ctx, 1, 1, w - 2, h - 2, 8)
    ctx.fill_preserve()
    ctx.set_line_width(2)
    ctx.set_source_rgb(*GOLD)
    ctx.stroke()
    return Picture(surface, CELL_PLATE_ORIGIN)


def cell_highlight():
    w, h = 150, 22
    surface, ctx = canvas(w, h)
    ctx.set_source_rgb(*GOLD)
    rounded(ctx, 1, 1, w - 2, h - 2, 10)
    ctx.fill()
    text(ctx, w / 2, 16, 'colour bonus!', 13, NAVY, True, 'centre')
    return draw.centred(surface)


def undo_button():
    return [Picture(p.surface, (-30, -2)) for p in draw.button_set('Undo', 60, 20, size=11)]


# ---- help and options ---------------------------------------------------------------

PAGE = (616, 296)


def help_background():
    surface, ctx = canvas(W, H)
    draw.table_background(ctx, W, H)
    heading(ctx, W / 2, 62, 'Quadrille Help', 34)
    panel(ctx, 80, 100, 640, 320, radius=16)
    x, width = 112, 576
    y = paragraph(ctx, x, 140, 'Quadrille is played on a grid of five rows of five dice in four '
                  'colours, and scored in twelve cells: six on the left, six on the right.',
                  width, 15, NAVY)
    y = paragraph(ctx, x, y + 8, 'In the first half you throw the rows one by one. Each row may be '
                  'rolled up to three times, keeping the dice you hold, and is then scored into a '
                  'free cell. In the second half you score the seven lines of the finished grid, '
                  'the five columns and the two diagonals, after swapping dice within their rows.',
                  width, 15, NAVY)
    y = paragraph(ctx, x, y + 8, 'When the left or the right cells add up to enough, their total '
                  'is multiplied: the ladders below the board show by how much.', width, 15, NAVY)
    paragraph(ctx, x, y + 8, 'Rolling and Scoring open the two help pages; a click on a page '
              'closes it.', width, 15, draw.GREY_DARK)
    return Picture(surface)


def page(title, sections):
    w, h = PAGE
    surface, ctx = canvas(w, h)
    ctx.set_source_rgb(*IVORY)
    ctx.paint()
    ctx.set_source_rgb(*GOLD)
    ctx.set_line_width(4)
    ctx.rectangle(2, 2, w - 4, h - 4)
    ctx.stroke()
    text(ctx, w / 2, 34, title, 20, TEAL, True, 'centre')
    y = 62
    for head, body in sections:
        text(ctx, 24, y, head, 14, NAVY, True)
        y = paragraph(ctx, 24, y + 19, body, w - 48, 13, NAVY) + 4
    text(ctx, w / 2, h - 12, 'Click the page to close it.', 12, TEAL, align='centre')
    return Picture(surface)


def page_rolling():
    return page('Rolling the rows', [
        ('Roll', 'The Roll button throws the next row into the top of the board. Click dice to '
         'hold them; the others are thrown again by the next roll, up to three rolls a row.'),
        ('Scoring a row', 'Click a free cell to score the row there. Its dice then slide down the '
         'board. Undo, below the cell, takes the last score back once.'),
        ('Colours', 'Three or more of a face cell\'s dice in one colour earn a colour bonus, and '
         'the right cells pay extra for matching colours too.'),
    ])


def page_scoring():
    return page('The cells and the lines', [
        ('Left cells', 'Sixes to twos score twice the face for each die showing it. Chance '
         'scores the sum of the dice.'),
        ('Right cells', 'Five of a kind, one colour, four of a kind, a straight (1 to 5 or 2 to 6), '
         'a full house and two pair score the sum plus a bonus, or nothing when the dice '
         'do not make them.'),
        ('Lines', 'After the fifth row, choose a column or a diagonal by its arrow, drag dice to '
         'swap them within their row, and score the line. Dice of scored lines stay fixed.'),
    ])


def options_background():
    surface, ctx = canvas(W, H)
    draw.table_background(ctx, W, H)
    heading(ctx, W / 2, 48, 'Quadrille Options', 30)
    panel(ctx, 90, 70, 620, 360, radius=16)
    for y, cap in ((102, 'Sound effects'), (171, 'Music')):
        text(ctx, 234, y + 6, cap, 16, TEAL, True, 'right')
        draw.slider_track(ctx, 300, 500, y)
    paragraph(ctx, 160, 226, 'Hints tell what to do next. Line markers frame the dice of the '
              'line chosen in the second half.', 480, 13, GREY_DARK, align='centre')
    text(ctx, 250, 300, 'Hints', 16, TEAL, True, 'right')
    text(ctx, 301, 300, 'on and blinking', 14, NAVY)
    text(ctx, 466, 300, 'on', 14, NAVY)
    text(ctx, 645, 300, 'off', 14, NAVY)
    text(ctx, 250, 352, 'Line markers', 16, TEAL, True, 'right')
    text(ctx, 301, 352, 'on', 14, NAVY)
    text(ctx, 466, 352, 'off', 14, NAVY)
    text(ctx, 250, 405, 'Initials', 16, TEAL, True, 'right')
    draw.inset(ctx, 285, 386, 130, 27, 6)
    return Picture(surface)


# ---- sounds and music ---------------------------------------------------------------

def jingle():
    s = Sound(2.0, 151)
    for i, n in enumerate((67, 72, 76, 79, 76, 84)):
        s.tone(i * 0.13, 0.5 if i < 5 else 1.2, note(n), 0.3, 0.004, 0.25 if i < 5 else 0.5, 'bell')
    s.chord(0.65, 1.3, (48, 60, 64, 67), 0.15, 0.6, 'sine')
    return s.wave()


def game_music():
    bars = [(0, 'min7'), (5, 'min7'), (10, 'dom7'), (3, 'maj7'),
            (8, 'maj7'), (2, 'dim'), (7, 'dom7'), (0, 'min7'),
            (0, 'min7'), (5, 'min9'), (10, 'dom7'), (3, 'maj7'),
            (8, 'maj7'), (5, 'min7'), (7, 'sus4'), (7, 'dom7')]
    return music.compose(bars, key=2, scale='dorian', bpm=104, lead='marimba',
                         bass='acoustic_bass', pad='strings', seed=26, drums='shaker',
                         swing=0.08, counter='nylon')


ENTRIES = [
    Entry(8, 'Quadrille options', [
        surf('background', options_background),
        arr('OK button', 2, lambda: draw.button_set('OK', 110, 36, style='gold')),
        arr('Cancel button', 2, lambda: draw.button_set('Cancel', 110, 36)),
        arr('radio button', 2, lambda: [draw.radio(0), draw.radio(1)]),
        tex('slider thumb', draw.slider_thumb),
    ]),
    Entry(12, 'Quadrille help background', [surf('background', help_background)]),
    Entry(13, 'Quadrille help pages', [
        arr('page A button', 2, lambda: draw.button_set('Rolling', 104, 34)),
        arr('page B button', 2, lambda: draw.button_set('Scoring', 104, 34)),
        surf('page A', page_rolling),
        surf('page B', page_scoring),
    ]),
    Entry(14, 'Quadrille table', [tex('background', game_background)]),
    Entry(15, 'Quadrille about jingle', [wav('about jingle', jingle)]),
    Entry(16, 'Quadrille and Nonesuch buttons', [
        arr('Roll button', 3, lambda: draw.button_set('Roll', *ROLL, 3, style='gold', size=18)),
        tex('Roll shadow', lambda: draw.button_shadow(*ROLL)),
    ] + bottom_buttons() + [
        arr('second-half help toggle', 2, lambda: [help_toggle(0), help_toggle(1)]),
    ]),
    Entry(18, 'Quadrille markers, pictures and font', [
        arr('column line markers', 2, lambda: [arrow('down', 0), arrow('down', 1)]),
        arr('marker 49', 2, lambda: [arrow('down-right', s, 56) for s in (0, 1)]),
        arr('marker 55', 2, lambda: [arrow('down-left', s, 64, ax=52) for s in (0, 1)]),
        tex('about picture', game_about),
        tex('title picture', quadrille_title),
        tex('initials-box background', initials_card),
    ] + [tex('H%d hint' % i, (lambda h=h: hint_picture(*h))) for i, h in enumerate(HINTS)]
      + [tex('H%d end message' % (8 + i), (lambda lines=lines: end_picture(lines)))
         for i, lines in enumerate(END_MESSAGES)] + [
        tex('H14 top frame', top_frame),
        tex('H15 second-half help', second_half_help),
        font('initials font', '0', 'Z', general_font),
    ], continues=True),
    Entry(21, 'Quadrille help about page', [tex('about page', help_about)]),
    Entry(26, 'Quadrille music', [mid('music', game_music)]),
    Entry(33, 'Quadrille dice extras', [
        arr('movable overlay, colour %d' % c, OVERLAY_FRAMES, (lambda c=c: overlay_frames(c)))
        for c in range(4)] + [
        tex('hold marker', hold_marker),
        tex('line marker', line_marker),
    ] + [arr('ghost faces, colour %d' % c, 6, (lambda c=c: ghost_faces(c))) for c in range(4)]),
    Entry(36, 'Quadrille ghost shadow', [arr('ghost shadow', 4, ghost_shadows)]),
    Entry(45, 'Quadrille score cells', [
        wav('undo', snd_undo),
        tex('cell highlight', cell_highlight),
        arr('cell frames', 1, lambda: [cell_plate()]),
        arr('undo button', 2, undo_button),
    ]),
]


def cell_layers():
    layers = []
    for k in range(6):
        for x in (112, 686):
            layers.append(at(45, 2, x, 52 + 80 * k))
            layers.append(label(42, 0, x, 52 + 80 * k + CELL_PLATE_ORIGIN[1] + CELL_PLATE[1] - 8,
                                str(12 + 7 * k), align_x=0, align_y=2))
    return layers


PREVIEWS = [
    Preview('Quadrille, first half', [
        at(14, 0, 0, 0), at(16, 1, 273, 88), at(16, 0, 273, 88)]
        + [at(16, 2 + i, x, 527) for i, x in enumerate((-12, 97, 550, 622, 694))]
        + [at(31, (c + r) % 4, dice_column_x(c), slot_y(r), (c * 3 + r) % 6) for r in range(5)
           for c in range(5) if r < 3 or (r == 4 and c != 2)]
        + [at(32, 1, dice_column_x(2), 150, 3), at(33, 4, dice_column_x(1), slot_y(4))]
        + [at(18, 26, 269, 89), at(18, 15, 240, 401), at(42, 2, 224, 532), at(42, 2, 406, 555)]
        + cell_layers()
        + [at(45, 1, 112, 52 + 80 * 2 - 25), at(45, 3, 112, 82 + 80 * 1),
           label(42, 0, 385, 69, '812', align_x=0), label(42, 0, 506, 69, '1640', align_x=0),
           label(42, 0, 113, 519, '142', align_x=0), label(42, 0, 687, 519, '230', align_x=0)]
        + [hotspot(14, 24 + 80 * k, 211, 95 + 80 * k) for k in range(6)]),
    Preview('Quadrille, second half', [
        at(14, 0, 0, 0), at(18, 7, 213, 89), at(18, 8, 498, 89)]
        + [at(18, 6, 269 + 50 * i, 92, 1 if i == 2 else 0) for i in range(5)]
        + [at(31, (c + r) % 4, dice_column_x(c), slot_y(r), (c + 2 * r) % 6) for r in range(5)
           for c in range(5)]
        + [at(33, (c + r) % 4, dice_column_x(c), slot_y(r), 4 if r < 2 else 0) for r in range(5)
           for c in range(5)]
        + [at(33, 5, dice_column_x(2), slot_y(r)) for r in range(5)]
        + [at(33, 6 + 1, 442, 300, 3), at(36, 0, 470, 330, 1)]
        + [at(16, 7, 513, 403), at(18, 16, 233, 401), at(18, 27, 222, 439)]
        + [at(16, 2 + i, x, 527) for i, x in enumerate((-12, 97, 550, 622, 694))]),
    Preview('Quadrille, intro and end', [
        at(14, 0, 0, 0), at(18, 10, 272, 22), at(18, 9, 271, 118), at(18, 11, 274, 213),
        label(18, 28, 342, 259, 'ABC'), at(18, 12, 271, 401), at(42, 1, 270, 401)]),
    Preview('Quadrille, end message', [
        at(14, 0, 0, 0), at(18, 20, 273, 106), at(42, 1, 270, 401)]),
    Preview('Quadrille help', [
        at(12, 0, 0, 0), at(2, 0, 88, 512), at(2, 1, 216, 512), at(13, 0, 94, 428),
        at(13, 1, 206, 428)]),
    Preview('Quadrille help, page A', [
        at(12, 0, 0, 0), at(2, 0, 88, 512), at(2, 1, 216, 512), at(13, 0, 94, 428, 1),
        at(13, 1, 206, 428), at(13, 2, 92, 120)]),
    Preview('Quadrille help, page B and about', [
        at(12, 0, 0, 0), at(2, 0, 88, 512), at(2, 1, 216, 512), at(13, 0, 94, 428),
        at(13, 1, 206, 428), at(13, 3, 92, 120), at(21, 0, 261, 77)]),
    Preview('Quadrille options', [
        at(8, 0, 0, 0), at(8, 1, 280, 445), at(8, 2, 410, 445), at(8, 4, 340, 102),
        at(8, 4, 455, 171), at(8, 3, 277, 279, 1), at(8, 3, 443, 279), at(8, 3, 622, 279),
        at(8, 3, 277, 331), at(8, 3, 443, 331, 1), label(25, 0, 285, 399, 'ABC'),
        hotspot(298, 283, 410, 306), hotspot(459, 283, 586, 306), hotspot(634, 283, 685, 306),
        hotspot(298, 335, 363, 358), hotspot(459, 335, 518, 358)]),
]

