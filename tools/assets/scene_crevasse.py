"""Crevasse's own entries: the board with its crevasse, the reserve and the
lane, the buttons, hints and end messages, help, options and statistics
pages, sounds and music."""
import functools
import math

import draw
import music
from draw import (GOLD, GREY_DARK, IVORY, NAVY, PARCHMENT, TEAL, TEAL_DEEP, TEAL_LIGHT,
                  Picture, canvas, heading, inset, panel, paragraph, rounded, text)
from preview import Preview, at, dialog, hotspot, label
from scene_shared import DARK_CARD, bottom_buttons, chimes, fanfare, snd_sad
from sound import Sound, note
from table import Entry, arr, mid, surf, tex, wav

W, H = 800, 600

# The game's layout: board columns and heights, the reserve, the lane.
GAP = (2, 2)                       # (column, height)
LANE_Y = 302
KEYS = 'LMNOP'


def column_x(k):
    return 310 + 45 * k


def height_y(h):
    return 513 - 41 * h


def reserve_x(p):
    return 252 + 42 * (p % 8)


def reserve_y(p):
    return 172 + 42 * (p // 8)


def face_y(i):
    return 327 + 36 * i


FACE_X, COLOUR_X = 166, 741
SCORE_AT, BEST_AT = (385, 56), (506, 56)
BOARD = (284, 326, 232, 212)       # the board card, round the 5 x 5 cells
RESERVE = (227, 147, 346, 135)     # the tray round the 24 places
LANE = (224, 285, 352, 34)
# The inner square (columns and heights 1 to 3) is worth 20 a die: its
# line runs in the gaps between the wells.
INNER = (332.5, 369.5, 467.5, 492.5)

# Where the actors stand, for the previews and the layout test.
BOTTOM_BUTTONS = [(0, -12), (1, 97), (2, 550), (3, 622), (4, 694)]
BUTTON_DROP = 6                    # below the last face counter
UNDO_AT = [(184, 318), (486, 318)]
UNDO = (60, 26)
# One array for both: beside the board on either side, below the lane, and
# clear of column button 4 at (491, 320).
UNDO_ORIGIN = (34, 14)
COLUMN_BUTTON = (32, 16)
GO_AT = (338, 242)
HINT_AT = [(273, 101), (271, 101)]
MSG_AT = (273, 102)
HINT_SIZE = (254, 50)
ABOUT_AT = (271, 118)
HELP_ABOUT_AT = (261, 77)

# A full board without a clash, top row first: colour and face of each die
# (the about pictures show it, the previews fill the board from it).
FULL = ['16 02 25 31 26',
        '23 34 13 04 15',
        '11 06 .. 22 36',
        '33 24 35 14 05',
        '01 12 03 21 32']


def full_board():
    """{(column, height): (colour, face)} of FULL."""
    cells = {}
    for row, line in enumerate(FULL):
        for k, cell in enumerate(line.split()):
            if cell != '..':
                cells[(k, 4 - row)] = (int(cell[0]), int(cell[1]))
    return cells


# ---- the table -----------------------------------------------------------------

def crevasse(ctx, cx, cy):
    """The gap: a rift in the ice, too deep for a die to stand in."""
    top, bottom = cy - 19, cy + 19
    rim = [(-6, top), (-12, cy - 12), (-8, cy - 6), (-16, cy + 1), (-10, cy + 8), (-13, cy + 14),
           (-5, bottom), (5, bottom), (12, cy + 13), (8, cy + 7), (16, cy), (10, cy - 7),
           (14, cy - 13), (6, top)]
    ctx.set_source_rgba(*draw.rgba(IVORY, 0.16))
    rounded(ctx, cx - 20, cy - 19, 40, 38, 8)
    ctx.fill()
    for scale, fill, edge in ((1.0, (0.05, 0.16, 0.22), draw.mix(TEAL_LIGHT, draw.WHITE, 0.5)),
                              (0.5, (0.01, 0.04, 0.06), None)):
        ctx.move_to(cx + rim[0][0] * scale, cy + (rim[0][1] - cy) * scale)
        for dx, y in rim[1:]:
            ctx.line_to(cx + dx * scale, cy + (y - cy) * scale)
        ctx.close_path()
        ctx.set_source_rgb(*fill)
        if edge is None:
            ctx.fill()
            continue
        ctx.fill_preserve()
        ctx.set_line_width(1.6)
        ctx.set_source_rgb(*edge)
        ctx.stroke()
    # hairline cracks running off into the ice
    ctx.set_line_width(1)
    ctx.set_source_rgba(*draw.rgba(TEAL_LIGHT, 0.7))
    for (x0, y0), (x1, y1) in (((-16, 1), (-19, -5)), ((16, 0), (19, 6)), ((-13, 14), (-18, 17)),
                               ((14, -13), (18, -16))):
        ctx.move_to(cx + x0, cy + y0)
        ctx.line_to(cx + x1, cy + y1)
    ctx.stroke()


def face_icon(ctx, cx, cy, size, face):
    """A plain ivory die: the face a counter counts."""
    s = size / 2
    ctx.set_source_rgb(*NAVY)
    rounded(ctx, cx - s, cy - s, size, size, size * 0.2)
    ctx.fill()
    ctx.set_source(draw.vgradient(ctx, cy - s, cy + s, IVORY, PARCHMENT))
    rounded(ctx, cx - s + 1.5, cy - s + 1.5, size - 3, size - 3, size * 0.2 - 1)
    ctx.fill()
    d = size * 0.24
    for px, py in draw.PIPS[face]:
        ctx.arc(cx + px * d, cy + py * d, size * 0.085, 0, 2 * math.pi)
        ctx.set_source_rgb(*NAVY)
        ctx.fill()


def colour_swatch(ctx, cx, cy, size, colour):
    """A die's body without pips: the colour a counter counts."""
    body, _pip = draw.DIE_COLOURS[colour]
    s = size / 2
    ctx.set_source_rgb(*draw.mix(body, draw.BLACK, 0.45))
    rounded(ctx, cx - s, cy - s, size, size, size * 0.2)
    ctx.fill()
    ctx.set_source(draw.vgradient(ctx, cy - s, cy + s, draw.mix(body, draw.WHITE, 0.3), body))
    rounded(ctx, cx - s + 1.5, cy - s + 1.5, size - 3, size - 3, size * 0.2 - 1)
    ctx.fill()


def counter_column(ctx, x, caption, count, icon):
    text(ctx, x - 22, 305, caption, 13, PARCHMENT, True, 'centre')
    for i in range(count):
        y = face_y(i)
        icon(ctx, x - 46, y, i)
        inset(ctx, x - 20, y - 14, 40, 28, 7)


def game_background():
    surface, ctx = canvas(W, H)
    draw.table_background(ctx, W, H)
    heading(ctx, 150, 66, 'Crevasse', 32)
    for (cx, cy), cap in ((SCORE_AT, 'score'), (BEST_AT, 'best')):
        inset(ctx, cx - 48, cy - 14, 96, 28, 8)
        text(ctx, cx, cy - 19, cap, 11, PARCHMENT, True, 'centre')
    # the reserve: three rows of eight places
    x, y, w, h = RESERVE
    panel(ctx, x, y, w, h, fill=DARK_CARD, fill2=TEAL_DEEP, radius=12, line=2)
    ctx.set_line_width(1.5)
    ctx.set_source_rgba(*draw.rgba(TEAL_LIGHT, 0.4))
    for p in range(24):
        rounded(ctx, reserve_x(p) - 20, reserve_y(p) - 20, 40, 40, 8)
        ctx.stroke()
    # the lane the dice run along, with the key of each column where a die
    # turns down into it
    inset(ctx, *LANE, 12)
    ctx.set_source_rgba(*draw.rgba(GOLD, 0.35))
    ctx.set_line_width(1)
    ctx.set_dash([4, 5])
    ctx.move_to(LANE[0] + 14, LANE_Y)
    ctx.line_to(LANE[0] + LANE[2] - 14, LANE_Y)
    ctx.stroke()
    ctx.set_dash([])
    for k, key in enumerate(KEYS):
        ctx.set_source_rgb(*TEAL_DEEP)
        ctx.arc(column_x(k), LANE_Y, 8, 0, 2 * math.pi)
        ctx.fill()
        text(ctx, column_x(k), LANE_Y + 4.5, key, 12, GOLD, True, 'centre')
    # the board: five columns of five heights around the crevasse
    x, y, w, h = BOARD
    panel(ctx, x, y, w, h, fill=DARK_CARD, fill2=TEAL_DEEP, radius=12, line=3)
    ctx.set_line_width(1.5)
    for k in range(5):
        for hh in range(5):
            if (k, hh) == GAP:
                continue
            ctx.set_source_rgba(*draw.rgba(TEAL_LIGHT, 0.6 if hh == 0 else 0.35))
            rounded(ctx, column_x(k) - 20, height_y(hh) - 19, 40, 38, 8)
            ctx.stroke()
    ctx.set_source_rgba(*draw.rgba(GOLD, 0.55))
    ctx.set_dash([5, 4])
    l, t, r, b = INNER
    ctx.rectangle(l, t, r - l, b - t)
    ctx.stroke()
    ctx.set_dash([])
    crevasse(ctx, column_x(GAP[0]), height_y(GAP[1]))
    # the counters of faces (left) and colours (right)
    counter_column(ctx, FACE_X, 'faces', 6, lambda c, cx, cy, i: face_icon(c, cx, cy, 24, i + 1))
    counter_column(ctx, COLOUR_X, 'colours', 4, lambda c, cx, cy, i: colour_swatch(c, cx, cy, 24, i))
    return Picture(surface)


# ---- buttons -------------------------------------------------------------------

def undo_button():
    return [Picture(p.surface, UNDO_ORIGIN) for p in draw.button_set('Undo', *UNDO, 3, size=13)]


@functools.lru_cache(maxsize=None)
def column_button(state):
    """The gate from the lane into a column: a down arrow, gold while the
    column is chosen. Its key is on the lane above it."""
    w, h = COLUMN_BUTTON
    surface, ctx = canvas(w, h)
    top, bottom = ((0xf6 / 255, 0xd0 / 255, 0x6a / 255), GOLD) if state else (TEAL_LIGHT, TEAL)
    ctx.set_source_rgb(*NAVY)
    rounded(ctx, 0, 0, w, h, 5)
    ctx.fill()
    ctx.set_source(draw.vgradient(ctx, 1, h - 1, top, bottom))
    rounded(ctx, 1.5, 1.5 + state, w - 3, h - 3 - state, 4)
    ctx.fill()
    cx, cy = w / 2 + state * 0.5, h / 2 + state
    ctx.move_to(cx - 7, cy - 3.5)
    ctx.line_to(cx + 7, cy - 3.5)
    ctx.line_to(cx, cy + 4)
    ctx.close_path()
    ctx.set_source_rgb(*(NAVY if state else IVORY))
    ctx.fill()
    return draw.centred(surface)


# ---- hints and end messages ---------------------------------------------------------

# M0 is also game 6's first hint, and its Start is Crevasse's Go.
HINTS = [
    ('Type your initials if you like,', 'then press Start.'),
    ('Click a die and a column (L to P).', 'Neighbours: new colour, new face.'),
]
END_MESSAGES = [
    ('The crevasse is bridged!', 'All 24 dice placed: 1000 more.'),
    ('A superb board!', 'Only a few dice short of a full one.'),
    ('A fine board!', 'Well over half the dice are in.'),
    ('A good game.', 'Half the board and more is filled.'),
    ('The crevasse wins this time.', 'Press New for another try.'),
    ('A new best score!', 'Press New to go one better.'),
    ('Two neighbours clash.', 'Press New to try again.'),
    ('Your first game!', 'Now you have a score to beat.'),
]


@functools.lru_cache(maxsize=None)
def message_card(lines, kind, size):
    """A hint or end message above the reserve; its text must fit in one
    size, not shrink."""
    w, h = HINT_SIZE
    _probe, ctx = canvas(1, 1)
    for i, s in enumerate(lines):
        draw.font(ctx, size + (2 if kind == 'end' and i == 0 else 0), True)
        if draw.text_width(ctx, s) > w - 28:
            raise ValueError('message line too long for a %d px card: %r' % (w, s))
    return draw.message(lines, w, h, kind, size)


def hint(lines):
    return lambda: message_card(lines, 'hint', 11.5)


def end_message(lines):
    return lambda: message_card(lines, 'end', 11)


# ---- about pictures ------------------------------------------------------------------

def mini_board(ctx, cx, top, die, pitch):
    """The full board of FULL, with its crevasse."""
    for (k, h), (colour, face) in full_board().items():
        draw.die_shape(ctx, cx + (k - 2) * pitch, top + (4 - h) * pitch, die, colour, face)
    gx, gy = cx, top + 2 * pitch
    ctx.move_to(gx - 2, gy - die / 2)
    for dx, dy in ((-5, -0.25), (-1, 0), (-6, 0.25), (-1.5, 0.5), (1.5, 0.5), (5, 0.2),
                   (1, 0), (4, -0.3), (2, -0.5)):
        ctx.line_to(gx + dx, gy + dy * die)
    ctx.close_path()
    ctx.set_source_rgb(0.03, 0.09, 0.13)
    ctx.fill()


def about_card(w, h, lines, closes):
    surface, ctx = canvas(w, h)
    panel(ctx, 3, 3, w - 10, h - 10, radius=18, line=4)
    heading(ctx, (w - 4) / 2, 46, 'Crevasse', 30, NAVY)
    mini_board(ctx, (w - 4) / 2, 70, 17, 19)
    y = 172
    for s in lines:
        y = paragraph(ctx, 22, y, s, w - 48, 13, NAVY, align='centre') + 4
    if closes:
        text(ctx, (w - 4) / 2, h - 22, 'Click here to close.', 13, TEAL, True, 'centre')
    return Picture(surface)


def game_about():
    return about_card(258, 250, ['Twenty-four dice, five columns and a gap.',
                                 'No two neighbours alike.'], closes=False)


def help_about():
    return about_card(278, 300, ['The fourth game of Kestrova.',
                                 'Drop every die around the crevasse without two neighbours '
                                 'alike.', 'Made for Kestrova by Morvane.'], closes=True)


# ---- help, options, statistics -------------------------------------------------------

HELP = [
    ('The dice', 'Twenty-four dice, each colour with each face once, wait in the reserve. '
     'The board has five columns of five places; its centre is the crevasse, where no die '
     'can stand, so the middle column holds four dice.'),
    ('Dropping', 'Click a die and choose a column with its button or the keys L to P, in '
     'either order: the die runs along the lane and drops to the lowest free place. The '
     'first die of a game is chosen for you and drops by itself, unless you choose its '
     'column first.'),
    ('Neighbours', 'Two dice side by side, one above the other or corner to corner must '
     'differ in colour and in face. A die that lands beside its like ends the game: the '
     'pair blinks and the score of the board before it stands. Place all 24 and you win.'),
    ('Score', 'After every landing the board is scored: 10, plus 10 a die, 40 for each pair '
     'of good neighbours, 20 for each die beside the crevasse and each die in the inner '
     'square (the dashed frame), 100 for each full row or column (the crevasse counts as filled). A full board '
     'makes 4130, and the win adds 1000. The counters at the sides count the dice of each '
     'face and colour on the board.'),
    ('Undo', 'Undo or F6 takes the last die back, once, when at least two dice have landed.'),
]
HELP_KEYS = ('Keys: Enter starts, L to P choose a column, F6 undo, F8 a new game, F7 '
             'statistics, F1 this help, Esc asks to leave.')


def help_background():
    surface, ctx = canvas(W, H)
    draw.table_background(ctx, W, H)
    heading(ctx, W / 2, 56, 'Crevasse Help', 32)
    panel(ctx, 60, 74, 680, 424, radius=16)
    x, width, y = 88, 624, 102
    for title, body in HELP:
        text(ctx, x, y, title, 14, TEAL, True)
        y = paragraph(ctx, x, y + 18, body, width, 13, NAVY, leading=1.3) + 4
    paragraph(ctx, x, y + 2, HELP_KEYS, width, 12.5, GREY_DARK)
    return Picture(surface)


# ---- sounds and music ---------------------------------------------------------------

def snd_jingle():
    """Icy bells falling into place."""
    s = Sound(2.0, 781)
    for i, n in enumerate((88, 84, 79, 76, 72, 79, 84)):
        s.tone(i * 0.12, 1.0, note(n), 0.26, 0.002, 0.3 if i < 6 else 0.6, 'bell')
    s.chord(0.8, 1.1, (48, 55, 60, 64), 0.14, 0.5, 'sine')
    return s.wave()


def snd_column_key():
    """A gate clicking open."""
    s = Sound(0.16, 791)
    s.clack(0.0, 0.5, 1500, 0.012)
    s.tone(0.0, 0.12, note(74), 0.25, 0.001, 0.03, 'tri')
    return s.wave(0.6)


def snd_full_line():
    """A row or column full: a quick glittering run up."""
    s = Sound(0.9, 391)
    for i, n in enumerate((72, 76, 79, 84, 88)):
        s.tone(i * 0.045, 0.55, note(n), 0.2, 0.002, 0.14, 'bell')
    s.tone(0.22, 0.6, note(96), 0.14, 0.003, 0.2, 'sine')
    return s.wave()


def game_music():
    bars = [(0, 'min7'), (8, 'maj7'), (3, 'maj7'), (10, 'dom7'),
            (0, 'min9'), (5, 'min7'), (7, 'sus4'), (7, 'dom7'),
            (8, 'maj7'), (3, 'maj7'), (5, 'min7'), (10, 'dom7'),
            (0, 'min7'), (8, 'maj7'), (7, 'sus4'), (7, 'dom7')]
    return music.compose(bars, key=9, scale='minor', bpm=92, lead='celesta',
                         bass='fretless', pad='slow_strings', seed=84, drums='light',
                         swing=0.06, counter='harp')


ENTRIES = [
    Entry(17, 'Crevasse buttons', bottom_buttons(BUTTON_DROP)),
    Entry(38, 'Crevasse end sound', [wav('M8 or M9', chimes([67, 72, 71, 67], 0.14, 881, 0.3))]),
    Entry(39, 'Crevasse new full line', [wav('new full line', snd_full_line)]),
    Entry(57, 'Crevasse end messages M7-M9', [
        tex('M%d end message' % (7 + i), end_message(lines))
        for i, lines in enumerate(END_MESSAGES[5:])]),
    Entry(76, 'Crevasse help background', [surf('background', help_background)]),
    Entry(77, 'Crevasse table', [tex('background', game_background)]),
    Entry(78, 'Crevasse about jingle', [wav('about jingle', snd_jingle)]),
    Entry(79, 'Crevasse column key and end sounds', [
        wav('column key', snd_column_key),
        wav('M3', fanfare([72, 76, 79, 84, 88], 0.1, 0.8, 792, 'tri')),
        wav('M4', fanfare([72, 76, 79, 84], 0.11, 0.6, 793, 'tri', 0.22)),
        wav('M5', chimes([76, 79, 84], 0.12, 794, 0.3)),
        wav('M6', snd_sad),
    ]),
    Entry(80, 'Crevasse column buttons and about', [
        arr('column buttons', 2, lambda: [column_button(0), column_button(1)]),
        tex('about picture', game_about),
    ]),
    Entry(81, 'Crevasse help about page', [tex('about page', help_about)]),
    Entry(82, 'Crevasse messages M0-M6', [
        tex('M0 hint before the first landing', hint(HINTS[0])),
        tex('M1 hint after the first landing', hint(HINTS[1])),
    ] + [tex('M%d end message' % (2 + i), end_message(lines)) for i, lines in enumerate(END_MESSAGES[:5])]),
    Entry(83, 'Crevasse Undo button', [arr('Undo button', 3, undo_button)]),
    Entry(84, 'Crevasse music', [mid('music', game_music)]),
]


# ---- previews: the pictures where the scene's actors stand, far to near --------------

# The order the preview game dropped its dice: (column, height) into FULL.
PLAYED = [(2, 0), (1, 0), (0, 0), (3, 0), (0, 1), (1, 1), (3, 1), (2, 1), (0, 2), (4, 0), (3, 2)]


def die_at(colour, face, x, y):
    return at(31, colour, x, y, face - 1)


def board_dice(cells):
    full = full_board()
    return [die_at(*full[c], column_x(c[0]), height_y(c[1])) for c in cells]


def reserve_dice(taken, extra=()):
    """The dice still in the reserve: die i at place (7 i + 3) mod 24; taken
    are board cells of FULL, extra further (colour, face) pairs."""
    taken_pairs = {full_board()[c] for c in taken} | set(extra)
    layers = []
    for i in range(24):
        pair = (i // 6, i % 6 + 1)
        if pair not in taken_pairs:
            p = (7 * i + 3) % 24
            layers.append(die_at(*pair, reserve_x(p), reserve_y(p)))
    return layers


def counters(cells):
    full = full_board()
    faces = [sum(1 for c in cells if full[c][1] == f + 1) for f in range(6)]
    colours = [sum(1 for c in cells if full[c][0] == k) for k in range(4)]
    return ([label(42, 0, FACE_X, face_y(i), str(n), align_x=0) for i, n in enumerate(faces)]
            + [label(42, 0, COLOUR_X, face_y(i), str(n), align_x=0) for i, n in enumerate(colours)])


def numbers(score, best):
    return [label(42, 0, *SCORE_AT, str(score), align_x=0), label(42, 0, *BEST_AT, str(best), align_x=0)]


def buttons(new_state=0):
    return [at(17, i, x, 527, new_state if i == 1 else 0) for i, x in BOTTOM_BUTTONS]


def columns(chosen=None):
    return [at(80, 0, 311 + 45 * k, 320, 1 if k == chosen else 0) for k in range(5)]


def undos(state):
    return [at(83, 0, x, y, state) for x, y in UNDO_AT]


def playing(played, score, undo_state=0, chosen=None):
    return ([at(77, 0, 0, 0)] + buttons() + columns(chosen) + undos(undo_state)
            + board_dice(played) + reserve_dice(played) + counters(played) + numbers(score, 3540))


def reserve_place_of(pair):
    i = 6 * pair[0] + pair[1] - 1
    p = (7 * i + 3) % 24
    return reserve_x(p), reserve_y(p)


NEXT = full_board()[(4, 1)]
CLASH = [(2, 0), (1, 0), (0, 0), (3, 0), (0, 1), (1, 1)]
FATAL = (2, 5)                     # beside the green four of (1, 1)

PREVIEWS = [
    Preview('Crevasse, a die chosen, its column next', playing(PLAYED, 1830)
            + [at(34, 0, *reserve_place_of(NEXT)), at(82, 1, *HINT_AT[1])]),
    Preview('Crevasse, a die on the lane to column 4, Undo locked', playing(PLAYED, 1830, 2, 4)
            + [at(31, NEXT[0], 452, LANE_Y, NEXT[1] - 1), at(82, 1, *HINT_AT[1])]),
    Preview('Crevasse, lost: the clashing pair marked', [at(77, 0, 0, 0)] + buttons() + columns()
            + board_dice(CLASH) + [die_at(*FATAL, column_x(2), height_y(1))]
            + reserve_dice(CLASH, [FATAL]) + counters(CLASH) + numbers(760, 3540)
            + [at(34, 0, column_x(2), height_y(1)), at(34, 0, column_x(1), height_y(1)),
               at(82, 6, *MSG_AT), at(62, 0, 274, 532)]),
    Preview('Crevasse, won: the full board, the dice cycling', [at(77, 0, 0, 0)] + buttons()
            + columns() + [die_at((colour + (k + h) % 3) % 4, face, column_x(k), height_y(h))
                           for (k, h), (colour, face) in full_board().items()]
            + counters(list(full_board())) + numbers(5130, 5130)
            + [at(82, 2, *MSG_AT), at(62, 0, 274, 532)]),
    Preview('Crevasse, intro', [at(77, 0, 0, 0)] + buttons(2) + numbers(0, 3540)
            + counters([]) + [at(80, 1, *ABOUT_AT)]),
    Preview('Crevasse, after the intro: initials, Start and the first hint', [at(77, 0, 0, 0)]
            + buttons(2) + numbers(0, 3540) + counters([])
            + [at(22, 0, 274, 176), label(25, 0, 342, 222, 'ABCDEFG'), at(93, 0, *GO_AT),
               at(82, 0, *HINT_AT[0])]),
    Preview('Crevasse, the quit dialog', playing(PLAYED[:4], 460, 0)
            + [dialog((18, 1), (18, 4), 2, 400, 267)]),
    Preview('Crevasse help', [at(76, 0, 0, 0), at(2, 0, 88, 512), at(2, 1, 216, 512)]),
    Preview('Crevasse help, about', [at(76, 0, 0, 0), at(2, 0, 88, 512, 1), at(2, 1, 216, 512),
                                     at(81, 0, *HELP_ABOUT_AT)]),
    Preview('Crevasse options (entry 63)', [
        at(63, 0, 0, 0), at(9, 0, 275, 445), at(9, 1, 405, 445), at(9, 3, 380, 102),
        at(9, 3, 440, 171), at(9, 2, 277, 279), at(9, 2, 443, 279, 1), at(9, 2, 622, 279),
        label(25, 0, 285, 351, 'ABC'),
        hotspot(298, 283, 410, 306), hotspot(459, 283, 586, 306), hotspot(634, 283, 685, 306)]),
    Preview('Crevasse statistics (entries 48 and 11)', [
        at(48, 0, 0, 0), at(11, 0, 201, 484, 0), at(11, 0, 201, 512, 1),
        at(11, 1, 359, 483), at(11, 2, 473, 483),
        hotspot(223, 486, 341, 509), hotspot(223, 518, 341, 540),
        label(25, 0, 283, 34, 'ALL'),
        label(25, 0, 152, 86, '\r'.join(['5130', '3800', '3465', '3120', '2990'])),
        label(25, 0, 242, 86, '\r'.join(['ABC', 'ZOE', 'ABC', 'MAX', 'KIM'])),
        label(25, 0, 481, 86, '\r'.join(['1780', '3465', ' 620', '5130', '2990'])),
        label(25, 0, 571, 86, '\r'.join(['ZOE', 'ABC', 'MAX', 'ABC', 'KIM'])),
        label(25, 0, 220, 332, '3701', align_x=1), label(25, 0, 549, 332, '2797', align_x=1),
        label(25, 0, 510, 386, '7', align_x=1), label(25, 0, 510, 410, '1', align_x=1),
        label(25, 0, 510, 434, '2797', align_x=1)]),
]
