"""Nonesuch's own entries: its table with the throwing slot, the grid and
the twenty score cells' places, Score and Undo, hints and end pictures, the
grid pictures, the factor dice, the drag ghost, help, the options surface
it shares with Crevasse and Glissade, its sounds and music."""
import functools
import math

import cairo

import draw
import music
from draw import (GOLD, GOLD_DARK, GREY_DARK, IVORY, NAVY, PARCHMENT, TEAL_DEEP, TEAL_LIGHT,
                  Picture, canvas, heading, inset, panel, paragraph, rounded, text)
from preview import Preview, at, dialog, hotspot, label
from scene_quadrille import ghost_faces, score_insets, slot_board, top_frame
from scene_shared import DARK_CARD, chimes
from sound import Sound, note
from table import Entry, arr, mid, surf, tex, wav

W, H = 800, 600

# The throwing slot is Quadrille's (Roll at (273, 88), the dice fall from
# y 117 behind the lip to rest on y 173), so the top frame is its picture;
# below the slot the board holds the grid: scored row r rests at y 423 - 48 r.
BOARD = (266, 122, 268, 352)
SLOT_LINE = 198
GRID_TOP, GRID_BOTTOM = 205, 449
GRID_LEFT, GRID_SPLIT, GRID_RIGHT = 272, 402, 528
ROW_NUMBERS = (243, 223)
COLUMN_LETTERS_TOP = 452
LETTERS = 'ABCDE'

# Score cells: row cell i at (112, 466 - 56 i), column cell i at (686, ...);
# each with its colour factor die 55 px left and its face factor die 57 px
# right. A plate 42 high puts a number centred in it exactly where a number
# 8 px above its bottom would stand.
CELL_X = (112, 686)
PLATE = (70, 42)
FACTOR = 28
FACTOR_DX = (-55, 57)
CELL_BOX = (-78, -25, 156, 50)      # the box on the table, from the cell's position

ROLL_AT = (273, 88)
TOP_AT = (269, 89)
SCORE_AT, UNDO_AT = (506, 81), (162, 81)
SIDE_BUTTON = (100, 34)
# Score and Undo stand beside Roll (x 273..527), level with it.
SCORE_ORIGIN, UNDO_ORIGIN = (32, 7), (0, 7)
HINT_Y = 497
HINT_H = 44
END_AT = (273, 106)
END_SIZE = (254, 90)
ABOUT = (258, 228)


def cell_y(i):
    return 466 - 56 * i


def die_x(col):
    return 300 + 50 * col


def row_y(r):
    return 423 - 48 * r


# ---- the table -----------------------------------------------------------------------

def board_path(ctx, grow=0.0):
    x, y, w, h = BOARD
    rounded(ctx, x + grow, y + grow, w - 2 * grow, h - 2 * grow, 14)


def cell_box(ctx, cx, cy, name):
    """The place of one score cell: the plate's well, which shows the line's
    name until the cell is scored, and the wells of the two factor dice."""
    bx, by, bw, bh = CELL_BOX
    panel(ctx, cx + bx, cy + by, bw, bh, fill=DARK_CARD, fill2=TEAL_DEEP, radius=10, line=1.5,
          shade=False)
    pw, ph = PLATE
    inset(ctx, cx - pw / 2 + 2, cy - ph / 2 + 2, pw - 4, ph - 4, 8)
    text(ctx, cx, cy + 4, name, 11, TEAL_LIGHT, align='centre')
    for dx in FACTOR_DX:
        ctx.set_source_rgba(*draw.rgba(TEAL_LIGHT, 0.35))
        ctx.set_line_width(1.2)
        rounded(ctx, cx + dx - FACTOR / 2 - 1, cy - FACTOR / 2 - 1, FACTOR + 2, FACTOR + 2, 6)
        ctx.stroke()


def cell_column(ctx, cx, title, names):
    heading(ctx, cx, 192, title, 17, GOLD)
    for dx, caption in zip(FACTOR_DX, ('colours', 'faces')):
        text(ctx, cx + dx, 211, caption, 10, PARCHMENT, True, 'centre')
    text(ctx, cx, 211, 'score', 10, PARCHMENT, True, 'centre')
    for i, name in enumerate(names):
        cell_box(ctx, cx, cell_y(i), name)


def game_background():
    surface, ctx = canvas(W, H)
    draw.table_background(ctx, W, H)
    score_insets(ctx)
    # the rule of every line, at the top corners
    for cx, lines in ((84, ('A line scores', 'colours × faces', '× the sum of its faces')),
                      (716, ('Ten lines in all:', 'five rows and', 'five columns'))):
        for k, s in enumerate(lines):
            text(ctx, cx, 48 + 17 * k, s, 12 if k else 13, GOLD if k == 0 else IVORY, k == 0, 'centre')
    # the board: the throwing slot on top, the grid below
    slot_board(ctx, BOARD, board_path, 147, SLOT_LINE)
    for c in range(5):
        ctx.set_source_rgba(*draw.rgba(TEAL_LIGHT, 0.6))
        rounded(ctx, die_x(c) - 22, 151, 44, 44, 9)
        ctx.set_line_width(1.5)
        ctx.stroke()
    # the empty grid, framed by the grid pictures once the first row is in
    ctx.set_source_rgba(0, 0, 0, 0.18)
    rounded(ctx, GRID_LEFT + 2, GRID_TOP, GRID_RIGHT - GRID_LEFT - 4, GRID_BOTTOM - GRID_TOP, 10)
    ctx.fill()
    ctx.set_source_rgba(*draw.rgba(TEAL_LIGHT, 0.16))
    ctx.set_line_width(1)
    for r in range(5):
        for c in range(5):
            rounded(ctx, die_x(c) - 21.5, row_y(r) - 21.5, 43, 43, 9)
            ctx.stroke()
    ctx.set_source_rgb(*GOLD)
    ctx.set_line_width(3)
    board_path(ctx, 1.5)
    ctx.stroke()
    cell_column(ctx, CELL_X[0], 'Rows', ['row %d' % (i + 1) for i in range(5)])
    cell_column(ctx, CELL_X[1], 'Columns', ['column %s' % LETTERS[i] for i in range(5)])
    for cx, tx, align, cap in ((170, 126, 'right', 'rows'), (745, 701, 'right', 'columns')):
        inset(ctx, cx - 38, 503, 76, 26, 8)
        text(ctx, tx, 521, cap, 11, PARCHMENT, True, align)
    return Picture(surface)


# ---- the grid pictures (entry 70) ---------------------------------------------------

@functools.lru_cache(maxsize=None)
def grid_surface():
    """The whole grid frame, drawn in screen coordinates on a surface whose
    corner is (GRID_LEFT, GRID_TOP - 1); the two halves are cut from it so
    they join without a seam."""
    surface, ctx = canvas(GRID_RIGHT - GRID_LEFT, GRID_BOTTOM - GRID_TOP + 3)
    ctx.translate(-GRID_LEFT, -(GRID_TOP - 1))
    ctx.set_source_rgba(*draw.rgba(GOLD, 0.9))
    ctx.set_line_width(2.5)
    rounded(ctx, GRID_LEFT + 2, GRID_TOP, GRID_RIGHT - GRID_LEFT - 4, GRID_BOTTOM - GRID_TOP, 10)
    ctx.stroke()
    for r in range(5):
        for c in range(5):
            cx, cy = die_x(c), row_y(r)
            ctx.set_source_rgba(*draw.rgba(TEAL_DEEP, 0.9))
            rounded(ctx, cx - 22, cy - 22, 44, 44, 9)
            ctx.fill_preserve()
            ctx.set_line_width(1.5)
            ctx.set_source_rgba(*draw.rgba(GOLD, 0.55))
            ctx.stroke()
    # thin rules between the rows and the columns
    ctx.set_source_rgba(*draw.rgba(GOLD, 0.25))
    for r in range(4):
        ctx.rectangle(GRID_LEFT + 8, row_y(r) - 24.5, GRID_RIGHT - GRID_LEFT - 16, 1)
    for c in range(4):
        ctx.rectangle(die_x(c) + 24.5, GRID_TOP + 6, 1, GRID_BOTTOM - GRID_TOP - 12)
    ctx.fill()
    return surface


def grid_half(left, right):
    w, h = right - left, GRID_BOTTOM - GRID_TOP + 3
    surface, ctx = canvas(w, h)
    ctx.set_source_surface(grid_surface(), GRID_LEFT - left, 0)
    ctx.paint()
    return Picture(surface, (0, GRID_TOP - 1 - 204))


def grid_left():
    return grid_half(GRID_LEFT, GRID_SPLIT)


def grid_right():
    return grid_half(GRID_SPLIT, GRID_RIGHT)


def column_letters():
    """Under the grid, centred on it: the letters the column cells go by."""
    left, w, h = die_x(0) - 22, 4 * 50 + 44, 18
    surface, ctx = canvas(w, h)
    for c, letter in enumerate(LETTERS):
        text(ctx, die_x(c) - left, 14, letter, 14, GOLD, True, 'centre', shadow=(0, 0, 0, 0.5))
    return Picture(surface, (left - 397, COLUMN_LETTERS_TOP - 448))


def row_numbers():
    """Beside the grid: row 1 at the bottom, where the first row lands."""
    w, h = 24, 4 * 48 + 18
    surface, ctx = canvas(w, h)
    for r in range(5):
        cy = row_y(r) - ROW_NUMBERS[1]
        ctx.arc(11, cy, 8.5, 0, 2 * math.pi)
        ctx.set_source_rgb(*GOLD)
        ctx.fill()
        text(ctx, 11, cy + 4.5, str(r + 1), 12, NAVY, True, 'centre')
    return Picture(surface)


# ---- buttons, hints and end pictures ---------------------------------------------------

def side_button(caption, style, origin):
    return [Picture(p.surface, origin) for p in draw.button_set(caption, *SIDE_BUTTON, 3, style=style, size=16)]


HINTS = [
    # after the second throw (shown without blinking), the first, the third
    ('One throw left: hold dice and throw,', 'or Score to drop the row into the grid.'),
    ('Click dice to hold them, drag to swap,', 'then throw again or Score the row.'),
    ('No throws left: swap dice if you like,', 'then Score to drop the row in the grid.'),
]

END_MESSAGES = [
    ('A new record!', 'The best grid of all players.', 'Press New to play again.'),
    ('Your best grid yet!', 'Your highest score so far.', 'Press New to play again.'),
    ('Into the top ten!', 'One of the ten best grids.', 'Press New to play again.'),
    ('Into your top ten!', 'One of your ten best grids.', 'Press New to play again.'),
    ('The grid is full.', 'No record this time.', 'Press New to try again.'),
    ('Your first grid!', 'Now you have a score to beat.', 'Press New to play again.'),
]


def fitted(lines, w, h, kind, size):
    """A message card whose text keeps its size: a line too long for the
    card stops the build instead of shrinking the type."""
    _probe, ctx = canvas(1, 1)
    draw.font(ctx, size, True)
    for s in lines:
        if draw.text_width(ctx, s) > w - 28:
            raise ValueError('line too long for a %d px card: %r' % (w, s))
    return draw.message(lines, w, h, kind, size)


def hint_picture(lines):
    """At y 497, centred on the board; low enough to end above the bottom
    buttons beside it."""
    return fitted(lines, 2 * (400 - 240), HINT_H, 'hint', 13)


def end_picture(lines):
    """Over the empty throwing slot: every row lies in the grid by then."""
    return fitted(lines, *END_SIZE, 'end', 13)


def nonesuch_title():
    """The name between two dice, shown above the board during the intro;
    wide enough to cover the score and best-score boxes under it."""
    w, h = 296, 62
    surface, ctx = canvas(w, h)
    panel(ctx, 2, 2, w - 8, h - 8, radius=14)
    heading(ctx, (w - 6) / 2, 39, 'Nonesuch', 28, NAVY)
    for dx, colour, face in ((-120, 0, 5), (120, 4, 6)):
        draw.die_shape(ctx, (w - 6) / 2 + dx, (h - 6) / 2 + 1, 26, colour, face, angle=dx / 800)
    return Picture(surface)


def about_picture():
    """Shown in the game at (271, 118) during the intro and as the help
    scene's about page at (261, 77); neither closes by a click."""
    w, h = ABOUT
    surface, ctx = canvas(w, h)
    panel(ctx, 3, 3, w - 10, h - 10, radius=18, line=4)
    heading(ctx, (w - 4) / 2, 48, 'Nonesuch', 32, NAVY)
    for c in range(5):
        draw.die_shape(ctx, (w - 4) / 2 + (c - 2) * 42, 88, 32, c, c + 2, angle=(c - 2) * 0.08)
    y = 134
    for s in ('Five rows of five dice fill the grid.',
              'Each row and each column scores colours × faces × sum.',
              'Made for Kestrova by Morvane.'):
        y = paragraph(ctx, 18, y, s, w - 40, 13, NAVY, align='centre') + 6
    return Picture(surface)


# ---- dice ----------------------------------------------------------------------------

@functools.lru_cache(maxsize=None)
def factor_die(face):
    """The small die beside a score cell that counts up to a factor."""
    s = FACTOR
    surface, ctx = canvas(s, s)
    ctx.set_source_rgb(*GOLD_DARK)
    rounded(ctx, 0.5, 0.5, s - 1, s - 1, 6)
    ctx.fill()
    ctx.set_source(draw.vgradient(ctx, 1, s - 1, IVORY, PARCHMENT))
    rounded(ctx, 2, 2, s - 4, s - 4, 5)
    ctx.fill()
    for px, py in draw.PIPS[face]:
        ctx.arc(s / 2 + px * 6.5, s / 2 + py * 6.5, 2.4, 0, 2 * math.pi)
        ctx.set_source_rgb(*NAVY)
        ctx.fill()
    return draw.centred(surface)


def ghost_shadows():
    """One per colour, drawn in front of the ghost while it is off its band:
    a soft shade below and to the right of a lifted die, clear over the
    ghost itself."""
    frames = []
    size = 64
    c = size / 2
    for colour in range(5):
        body, _pip = draw.DIE_COLOURS[colour]
        shade = draw.mix(body, draw.BLACK, 0.7)
        surface, ctx = canvas(size, size)
        # the shade falls everywhere but on the ghost's own square
        ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        ctx.rectangle(0, 0, size, size)
        rounded(ctx, c - 22, c - 22, 44, 44, 10)
        ctx.clip()
        for grow, alpha in ((3, 0.18), (1.5, 0.3), (0, 0.42)):
            rounded(ctx, c - 11 - grow, c - 10 - grow, 40 + 2 * grow, 40 + 2 * grow, 10)
            ctx.set_source_rgba(*draw.rgba(shade, alpha))
            ctx.fill()
        frames.append(draw.centred(surface))
    return frames


def cell_plate():
    """A badge with cut corners between the cell's two factor dice; the
    number stands in its middle."""
    w, h = PLATE
    cut = 9
    surface, ctx = canvas(w, h)
    points = [(cut, 1), (w - cut, 1), (w - 1, cut), (w - 1, h - cut), (w - cut, h - 1),
              (cut, h - 1), (1, h - cut), (1, cut)]
    for i, (px, py) in enumerate(points):
        (ctx.line_to if i else ctx.move_to)(px, py)
    ctx.close_path()
    ctx.set_source(draw.vgradient(ctx, 0, h, (0x22 / 255, 0x55 / 255, 0x66 / 255), NAVY))
    ctx.fill_preserve()
    ctx.set_line_width(2)
    ctx.set_source_rgb(*GOLD)
    ctx.stroke()
    return draw.centred(surface)


# ---- help and options ----------------------------------------------------------------

HELP_BUTTON = (108, 36)


HELP = [
    'Nonesuch is played with twenty-five dice in five colours. You fill a grid of five rows '
    'of five dice, one row at a time, and score every row and every column of it.',
    'Roll throws the five dice of a row into the slot. Click a die to hold it: the next throw '
    'lifts only the dice not held, and they land with new faces and colours. A row has three '
    'throws at most. Once the row has landed, drag a die onto another die of the row to swap '
    'the two.',
    'Score drops the row into the grid, the first row at the bottom, and the next row is '
    'thrown from the slot. Undo takes the last Score back, once, with the throws the row had '
    'left.',
    'A line scores its number of colours × its number of different faces × the sum of its '
    'faces: 1 2 3 4 5 in five colours makes 5 × 5 × 15 = 375, and 2 to 6 in five colours 500, '
    'the best a row can do. The row cells on the left score the rows; the column cells on the '
    'right score the columns, counted again after every row. The ten cells together are the '
    'score.',
    'When the fifth row is in the grid the game is over, and New starts the next one.',
]
HELP_KEYS = ('Keys: Enter throws, F6 undoes, F7 opens the statistics, F8 starts a new game, '
             'F1 opens this help, Esc asks to leave.')


def help_background():
    """The rules on one page, with room below for About and Return at y 512
    and for the about page over it at (261, 77)."""
    surface, ctx = canvas(W, H)
    draw.table_background(ctx, W, H)
    heading(ctx, W / 2, 60, 'Nonesuch Help', 34)
    panel(ctx, 70, 84, 660, 410, radius=16)
    y = 118
    for body in HELP:
        y = paragraph(ctx, 100, y, body, 600, 14, NAVY) + 6
    paragraph(ctx, 100, y - 2, HELP_KEYS, 600, 13, GREY_DARK)
    return Picture(surface)


# ---- sounds and music -----------------------------------------------------------------

def about_sound():
    """Five dice dropping into a row, then a bright chord."""
    s = Sound(2.0, 651)
    for i, n in enumerate((64, 67, 71, 74, 79)):
        s.clack(i * 0.09, 0.35, 1900 + 300 * i)
        s.tone(i * 0.09, 0.5, note(n), 0.22, 0.003, 0.2, 'bell')
    s.chord(0.5, 1.4, (52, 64, 67, 71, 76), 0.16, 0.55, 'bell', spread=0.02)
    return s.wave()


def step_sound():
    """One step of a factor die: a light wooden tick."""
    s = Sound(0.08, 721)
    s.clack(0.0, 0.45, 2900, 0.005)
    s.tone(0.0, 0.06, note(91), 0.15, 0.001, 0.015, 'sine')
    return s.wave(0.6)


# Row cells finish with a sound that rises with colours + faces.
FINISHING = [
    ('factors 2-4', chimes([67, 72], 0.08, 741, 0.22, 0.28)),
    ('factors 5-7', chimes([67, 72, 76], 0.075, 742, 0.26, 0.28)),
    ('factors 8-9', chimes([67, 72, 76, 79, 84], 0.07, 743, 0.3, 0.26)),
]


def top_finish():
    """Colours and faces both five: a run up to a held major chord."""
    s = Sound(1.7, 744)
    for i, n in enumerate((67, 72, 76, 79, 84, 88)):
        s.tone(i * 0.06, 0.35, note(n), 0.2, 0.003, 0.1, 'bell')
    s.chord(0.38, 1.25, (60, 67, 72, 76, 79, 84, 88), 0.17, 0.45, 'bell', spread=0.012)
    return s.wave()


def game_music():
    bars = [(0, 'maj7'), (2, 'min7'), (4, 'min7'), (5, 'maj7'),
            (7, 'dom7'), (9, 'min7'), (2, 'min9'), (7, 'sus4'),
            (0, 'add9'), (5, 'maj7'), (4, 'min7'), (9, 'min7'),
            (2, 'min7'), (5, 'maj7'), (7, 'sus4'), (7, 'dom7')]
    return music.compose(bars, key=5, scale='major', bpm=92, lead='celesta',
                         bass='fretless', pad='slow_strings', seed=71, drums='light',
                         swing=0.06, counter='harp')


ENTRIES = [
    Entry(24, 'Nonesuch end pictures and top frame', [
        tex(name, (lambda lines=lines: end_picture(lines))) for name, lines in zip(
            ['best of all players', 'best of this player', 'in the top ten of all players',
             "in the player's top ten", 'no record', "player's first game"], END_MESSAGES)
    ] + [tex('top frame', top_frame)]),
    Entry(35, 'Nonesuch drag ghost', [
        arr('ghost faces, colour %d' % c, 6, (lambda c=c: ghost_faces(c))) for c in range(5)
    ] + [arr('ghost shadow', 5, ghost_shadows)]),
    Entry(46, 'Nonesuch cell frames', [arr('cell frames', 1, lambda: [cell_plate()])]),
    Entry(64, 'Nonesuch help', [
        surf('background', help_background),
        arr('About button', 2, lambda: draw.button_set('About', *HELP_BUTTON)),
        arr('Return button', 2, lambda: draw.button_set('Return', *HELP_BUTTON)),
    ]),
    Entry(65, 'Nonesuch table and about sound', [
        tex('background', game_background),
        wav('about sound', about_sound),
    ]),
    Entry(67, 'Nonesuch Score and Undo', [
        arr('Score button', 3, lambda: side_button('Score', 'gold', SCORE_ORIGIN)),
        arr('Undo button', 3, lambda: side_button('Undo', 'teal', UNDO_ORIGIN)),
    ]),
    Entry(68, 'Nonesuch about and title', [
        tex('about picture', about_picture),
        tex('title', nonesuch_title),
    ]),
    Entry(69, 'Nonesuch throw hints', [
        tex(name, (lambda lines=lines: hint_picture(lines))) for name, lines in zip(
            ['after the second throw', 'after the first throw', 'after the third throw'], HINTS)
    ]),
    Entry(70, 'Nonesuch grid pictures', [
        tex('grid left', grid_left),
        tex('grid right', grid_right),
        tex('grid centre', column_letters),
        tex('grid row numbers', row_numbers),
    ]),
    Entry(71, 'Nonesuch music', [mid('music', game_music)]),
    Entry(72, 'Nonesuch step sound', [wav('factor step', step_sound)]),
    Entry(73, 'Nonesuch factor die', [arr('factor faces', 6, lambda: [factor_die(f) for f in range(1, 7)])]),
    Entry(74, 'Nonesuch finishing sounds', [wav(name, make) for name, make in FINISHING]
          + [wav('factors 10', top_finish)]),
]


# ---- previews: the pictures where the scene's actors stand, far to near ----------------

BOTTOM_BUTTONS = [(2, -11), (3, 98), (4, 550), (5, 622), (6, 694)]


def buttons(new_state=0):
    return [at(16, i, x, 527, new_state if i == 3 else 0) for i, x in BOTTOM_BUTTONS]


def numbers(score, best, left, right):
    return [label(42, 0, 385, 69, str(score), align_x=0), label(42, 0, 506, 69, str(best), align_x=0),
            label(42, 0, 170, 516, str(left), align_x=0), label(42, 0, 745, 516, str(right), align_x=0)]


def controls(roll=0, score=0, undo=2):
    return [at(24, 6, *TOP_AT), at(16, 0, *ROLL_AT, roll), at(16, 1, *ROLL_AT),
            at(67, 0, *SCORE_AT, score), at(67, 1, *UNDO_AT, undo)]


def grid_pictures():
    return [at(70, 0, 272, 204), at(70, 1, 402, 204), at(70, 2, 397, 448), at(70, 3, *ROW_NUMBERS)]


def placed(rows, face, colour):
    return [at(31, colour(r, c), die_x(c), row_y(r), face(r, c) - 1) for r in rows for c in range(5)]


def cell(index, colours, faces, total):
    """A scored cell: plate, number and its two factor dice (index 0-4 rows,
    5-9 columns)."""
    x = CELL_X[index // 5]
    y = cell_y(index % 5)
    return [at(46, 0, x, y), label(42, 0, x, y, str(total), align_x=0),
            at(73, 0, x + FACTOR_DX[0], y, colours - 1), at(73, 0, x + FACTOR_DX[1], y, faces - 1)]


def line(faces, colours):
    return len(set(colours)), len(set(faces)), len(set(colours)) * len(set(faces)) * sum(faces)


def scored_cells(rows, face, colour):
    layers, left, right = [], 0, 0
    for r in rows:
        cf, ff, v = line([face(r, c) for c in range(5)], [colour(r, c) for c in range(5)])
        layers += cell(r, cf, ff, v)
        left += v
    for c in range(5):
        cf, ff, v = line([face(r, c) for r in rows], [colour(r, c) for r in rows])
        layers += cell(5 + c, cf, ff, v)
        right += v
    return layers, left, right


def face_a(r, c):
    return (r + 2 * c) % 6 + 1


def colour_a(r, c):
    return (2 * r + c) % 5


def playing_preview():
    cells, left, right = scored_cells(range(2), face_a, colour_a)
    slot = [(0, 3, 2), (1, 5, 1), (3, 4, 0), (4, 6, 3)]
    layers = ([at(65, 0, 0, 0)] + grid_pictures() + placed(range(2), face_a, colour_a)
              + [at(31, k, die_x(c), 173, f - 1) for c, f, k in slot]
              + [at(34, 0, die_x(1), 173), at(34, 0, die_x(4), 173)]
              + cells + controls(undo=0)
              + [at(69, 1, 240, HINT_Y)] + buttons()
              # the die of column 2 dragged off its band; the shadow is nearer
              + [at(35, 4, 412, 262, 1), at(35, 5, 412, 262, 4)]
              + numbers(left + right, 1840, left, right))
    return Preview('Nonesuch: third row after its first throw, two held, a die dragged', layers)


def fifth_row_preview():
    face = lambda r, c: (3 * r + c) % 6 + 1
    colour = lambda r, c: (r + 3 * c) % 5
    cells, left, right = scored_cells(range(4), face, colour)
    layers = ([at(65, 0, 0, 0)] + grid_pictures() + placed(range(4), face, colour)
              + [at(31, c, die_x(c), 173, c + 1) for c in range(5)]
              + cells + controls(roll=2)
              + [at(69, 2, 240, HINT_Y)] + buttons()
              + numbers(left + right, 1840, left, right))
    return Preview('Nonesuch: fifth row after its third throw, Roll disabled', layers)


def end_preview():
    face = lambda r, c: (r + c) % 5 + 2
    colour = lambda r, c: (r + 2 * c) % 5
    cells, left, right = scored_cells(range(5), face, colour)
    layers = ([at(65, 0, 0, 0)] + grid_pictures() + placed(range(5), face, colour) + cells
              + [at(24, 6, *TOP_AT), at(42, 1, 270, HINT_Y), at(24, 0, *END_AT)] + buttons()
              + numbers(left + right, left + right, left, right))
    return Preview('Nonesuch: the grid full, a record', layers)


PREVIEWS = [
    playing_preview(),
    fifth_row_preview(),
    end_preview(),
    Preview('Nonesuch: intro', [
        at(65, 0, 0, 0), at(24, 6, *TOP_AT)] + buttons(2) + numbers(0, 1840, 0, 0)
        + [at(68, 1, 270, 22), at(68, 0, 271, 118)]),
    Preview('Nonesuch: after the intro, initials and first hint', [
        at(65, 0, 0, 0)] + controls(score=2, undo=2)
        + [at(22, 0, 274, 213), label(25, 0, 342, 259, 'ABCDEFG'), at(22, 1, 271, HINT_Y)]
        + buttons(2) + numbers(0, 1840, 0, 0)),
    Preview('Nonesuch: end pictures', [at(65, 0, 0, 0)] + grid_pictures()
            + [at(24, k, 273, 8 + 98 * k) for k in range(6)]),
    Preview('Nonesuch: hints and the quit dialog', [
        at(65, 0, 0, 0)] + controls(undo=0) + buttons()
        + [at(69, k, 240, 250 + 60 * k) for k in range(3)] + [at(22, 2, 271, HINT_Y)]
        + [dialog((18, 1), (20, 0), 2, 400, 120)]),
    Preview('Nonesuch help', [
        at(64, 0, 0, 0), at(64, 1, 88, 512), at(64, 2, 216, 512)]),
    Preview('Nonesuch help, about', [
        at(64, 0, 0, 0), at(64, 1, 88, 512, 1), at(64, 2, 216, 512), at(68, 0, 261, 77)]),
    Preview('options of Nonesuch, Crevasse and Glissade', [
        at(63, 0, 0, 0), at(9, 0, 280, 445), at(9, 1, 410, 445), at(9, 3, 340, 102),
        at(9, 3, 455, 171), at(9, 2, 277, 279, 1), at(9, 2, 443, 279), at(9, 2, 622, 279),
        label(25, 0, 285, 351, 'ABCDEFG'),
        hotspot(298, 283, 410, 306), hotspot(459, 283, 586, 306), hotspot(634, 283, 685, 306)]),
]
