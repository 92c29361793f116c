"""Game 6's own entries, both variants: Snarl (the ring variant) with its two
diamond boards and four rings, Tether (the chain variant) with its target
display, play grid and chain links; their buttons, hints and end messages,
the shared about picture, solved marks, statistics, help and options pages,
sounds and music. Also the first hint and the Start button that Crevasse
reads as well (entries 82 and 93).

The boards are drawn from the level geometry of make_data.py, the numbers
the level data gives the game, so dice land on their places."""
import functools
import math

import draw
import make_data
import music
from draw import (GOLD, GOLD_DARK, IVORY, NAVY, PARCHMENT, TEAL, TEAL_DEEP,
                  TEAL_LIGHT, Picture, canvas, heading, inset, panel, paragraph, rounded, text)
from preview import Preview, at, hotspot, label
from scene_shared import DARK_CARD, HINT_ROW, chimes, initials_card, options_page
from sound import Sound, note
from table import Entry, arr, mid, surf, tex, wav

W, H = 800, 600
RING = make_data.RING
CHAIN = make_data.CHAIN

HINT = (254, 58)          # hints and end messages, centred on x 400 in Snarl
PLAY_HINT_SNARL = (320, 58)
PLAY_HINT_TETHER = (272, 58)
WIDE, NARROW, SMALL = (84, 32), (70, 32), (42, 30)
START = (124, 34)
START_DROP = 30           # the Start picture hangs below its y, clear of the initials card
TETHER_START_DROP = 12
MARK = 24
MARK_ORIGIN = (-17, -33)  # the solved mark sits left of the level number
RING_TINTS = [None, (0.91, 0.71, 0.23), (0.37, 0.70, 0.74), (0.56, 0.29, 0.79), (0.85, 0.36, 0.26)]


# ---- the Snarl boards ---------------------------------------------------------------

def ring_cells(ring):
    return make_data.RINGS[ring]


def innermost_ring(row, col):
    """The ring a press on a die of this cell takes."""
    if col == 0 or row == 4:
        return 4
    if col == 1 or row == 3:
        return 3
    if col == 2 or row == 2:
        return 2
    return 1


def tile(ctx, x, y, p, grow=0.0):
    """The diamond a die of the board stands on, its half-diagonal one pitch."""
    r = p + grow
    ctx.move_to(x - r, y)
    ctx.line_to(x, y - r)
    ctx.line_to(x + r, y)
    ctx.line_to(x, y + r)
    ctx.close_path()


def board_outline(ctx, x0, y0, p, cells_of_square):
    """The outline of the square of rows 0..r and columns 4-r..4 (r = 4: the
    whole board) as a diamond."""
    r = cells_of_square
    left = (x0 + (3 - r) * p, y0 - (4 - r) * p)
    top = (x0 + 4 * p, y0 - 5 * p)
    right = (x0 + (r + 5) * p, y0 - (4 - r) * p)
    bottom = (x0 + 4 * p, y0 - (3 - 2 * r) * p)
    ctx.move_to(*left)
    ctx.line_to(*top)
    ctx.line_to(*right)
    ctx.line_to(*bottom)
    ctx.close_path()


def diamond_board(ctx, x0, y0, markings):
    """Tiles under the 25 dice, and with markings each tile tinted by the ring
    a press on it takes, the four ring outlines nested at the top corner."""
    p = RING['pitch']
    ctx.set_source_rgba(0, 0, 0, 0.3)
    ctx.save()
    ctx.translate(4, 5)
    board_outline(ctx, x0, y0, p, 4)
    ctx.fill()
    ctx.restore()
    board_outline(ctx, x0, y0, p, 4)
    ctx.set_source(draw.vgradient(ctx, y0 - 5 * p, y0 + 5 * p, DARK_CARD, TEAL_DEEP))
    ctx.fill()
    for i in range(5):
        for j in range(5):
            x, y = make_data.ring_cell_xy(i, j, x0, y0)
            tile(ctx, x, y, p, -2.5)
            if markings:
                ctx.set_source_rgba(*draw.rgba(RING_TINTS[innermost_ring(i, j)], 0.42))
            else:
                ctx.set_source_rgba(*draw.rgba(TEAL_LIGHT, 0.16))
            ctx.fill_preserve()
            ctx.set_line_width(1)
            ctx.set_source_rgba(*draw.rgba(TEAL_LIGHT, 0.45))
            ctx.stroke()
    if markings:
        for r in (1, 2, 3):
            board_outline(ctx, x0, y0, p, r)
            ctx.set_line_width(3)
            ctx.set_source_rgb(*RING_TINTS[r])
            ctx.stroke()
    board_outline(ctx, x0, y0, p, 4)
    ctx.set_line_width(3)
    ctx.set_source_rgb(*(RING_TINTS[4] if markings else GOLD))
    ctx.stroke()


def number_plate(ctx, cx, cy, caption, w=96):
    """The caption below the well, as in Tether, whose wells sit too near the
    frame line for one above."""
    inset(ctx, cx - w / 2, cy - 14, w, 28, 8)
    text(ctx, cx, cy + 26, caption, 11, PARCHMENT, True, 'centre')


def level_plate(ctx, nx, ny):
    """Behind the level number at (nx, ny): the number's well and, left of
    it, the solved mark's place."""
    panel(ctx, nx - 56, ny - 26, 90, 46, fill=DARK_CARD, fill2=TEAL_DEEP, radius=10, line=2, shade=False)
    text(ctx, nx - 8, ny - 14, 'level', 10, PARCHMENT, True, 'centre')
    inset(ctx, nx - 17, ny - 11, 42, 26, 7)


SNARL_LEVEL = (399, 429)
SNARL_SCORE, SNARL_BEST = (394, 69), (507, 69)


def snarl_background():
    surface, ctx = canvas(W, H)
    draw.table_background(ctx, W, H)
    heading(ctx, 140, 68, 'Snarl', 34)
    number_plate(ctx, *SNARL_SCORE, 'score')
    number_plate(ctx, *SNARL_BEST, 'best')
    diamond_board(ctx, RING['target_x0'], RING['target_y0'], markings=False)
    diamond_board(ctx, RING['play_x0'], RING['play_y0'], markings=True)
    # captions in the corners the diamonds leave free
    text(ctx, 28, 488, 'target', 15, GOLD, True)
    text(ctx, 28, 506, 'make your board', 11, PARCHMENT)
    text(ctx, 28, 520, 'look like this', 11, PARCHMENT)
    text(ctx, 772, 470, 'your board', 15, GOLD, True, 'right')
    text(ctx, 772, 488, 'a tint shows the ring', 11, PARCHMENT, align='right')
    text(ctx, 772, 502, 'that a press on its', 11, PARCHMENT, align='right')
    text(ctx, 772, 516, 'dice turns', 11, PARCHMENT, align='right')
    level_plate(ctx, *SNARL_LEVEL)
    return Picture(surface)


FIELD_AT = (426, 179)


def field_clear():
    """The play board without ring markings, drawn over it when they are off:
    clear outside the board."""
    w, h = 360, 356
    surface, ctx = canvas(w, h)
    ctx.translate(-FIELD_AT[0], -FIELD_AT[1])
    diamond_board(ctx, RING['play_x0'], RING['play_y0'], markings=False)
    return Picture(surface)


# ---- the Tether table -------------------------------------------------------------

TETHER_SCORE, TETHER_BEST = (182, 46), (288, 46)
TETHER_LEVEL = (187, 453)
LEVEL_FRAME_AT = (122, 392)


def cell_well(ctx, x, y, pitch, fill, edge):
    s = pitch - 2
    rounded(ctx, x - s / 2, y - s / 2, s, s, 8)
    ctx.set_source_rgba(*fill)
    ctx.fill_preserve()
    ctx.set_line_width(1)
    ctx.set_source_rgba(*edge)
    ctx.stroke()


def tether_background():
    g = CHAIN
    p = g['pitch']
    surface, ctx = canvas(W, H)
    draw.table_background(ctx, W, H)
    for (cx, cy), cap in ((TETHER_SCORE, 'score'), (TETHER_BEST, 'best')):
        number_plate(ctx, cx, cy, cap)
    heading(ctx, 560, 46, 'Tether', 32)
    # the target display: the window's dice from its top-left cell
    x0, y0 = g['target_x0'], g['target_y0']
    panel(ctx, x0 - 10, y0 - 8, 6 * p + 14, 6 * p + 12, fill=DARK_CARD, fill2=TEAL_DEEP, radius=12,
          line=2, shade=True)
    for r in range(6):
        for c in range(6):
            x, y = make_data.chain_cell_xy(r, c, x0, y0)
            cell_well(ctx, x, y, p, draw.rgba(TEAL_LIGHT, 0.12), draw.rgba(TEAL_LIGHT, 0.35))
    ctx.save()
    ctx.translate(30, y0 + 3 * p)
    ctx.rotate(-math.pi / 2)
    text(ctx, 0, 0, 'target', 16, GOLD, True, 'centre')
    ctx.restore()
    # the play grid, its corner where the target goes tinted gold
    px0, py0 = g['play_x0'], g['play_y0']
    rows, cols = g['play_rows'], g['play_cols']
    panel(ctx, px0 - 10, py0 - 8, cols * p + 14, rows * p + 12, fill=DARK_CARD, fill2=TEAL_DEEP,
          radius=12, line=2)
    for r in range(rows):
        for c in range(cols):
            x, y = make_data.chain_cell_xy(r, c, px0, py0)
            home = r - g['row_offset'] in range(6) and c - g['col_offset'] in range(6)
            fill = draw.rgba(GOLD, 0.28) if home else draw.rgba(TEAL_LIGHT, 0.10)
            cell_well(ctx, x, y, p, fill, draw.rgba(GOLD if home else TEAL_LIGHT, 0.5))
    zx = px0 + g['col_offset'] * p - 4
    zy = py0 + g['row_offset'] * p - 4
    rounded(ctx, zx, zy, 6 * p + 4, 6 * p + 4, 10)
    ctx.set_line_width(2.5)
    ctx.set_source_rgb(*GOLD)
    ctx.stroke()
    text(ctx, px0 + cols * p, py0 + rows * p + 24, 'lay the chain on the gold corner as the target shows',
         12, PARCHMENT, align='right')
    return Picture(surface)


def level_frame():
    """Behind the level number (187, 453); the solved mark stands at (155, 474)."""
    w, h = 140, 96
    surface, ctx = canvas(w, h)
    nx, ny = TETHER_LEVEL[0] - LEVEL_FRAME_AT[0], TETHER_LEVEL[1] - LEVEL_FRAME_AT[1]
    level_plate(ctx, nx, ny)
    return Picture(surface)


# ---- the chain links ----------------------------------------------------------------

LINK_SIDES = [(0,), (1,), (2,), (3,), (0, 1), (0, 2), (0, 3), (1, 2), (1, 3), (2, 3)]


@functools.lru_cache(maxsize=None)
def link_piece(frame):
    """Drawn behind a die: an ivory plate round it and a bar reaching half a
    pitch toward each neighbour, so neighbouring pieces meet in the gap."""
    p = CHAIN['pitch']
    surface, ctx = canvas(p, p)
    c = p / 2
    ctx.set_source_rgb(*NAVY)
    rounded(ctx, c - 21, c - 21, 42, 42, 10)
    ctx.fill()
    ctx.set_source_rgb(*IVORY)
    rounded(ctx, c - 20, c - 20, 40, 40, 9)
    ctx.fill()
    for side in LINK_SIDES[frame]:
        dx, dy = [(0, -1), (1, 0), (0, 1), (-1, 0)][side]
        ctx.save()
        ctx.translate(c, c)
        ctx.rotate(math.atan2(dy, dx))
        ctx.rectangle(0, -8, c + 1, 16)
        ctx.set_source_rgb(*NAVY)
        ctx.fill()
        ctx.rectangle(0, -6, c + 1, 12)
        ctx.set_source_rgb(*IVORY)
        ctx.fill()
        ctx.restore()
    return draw.centred(surface)


# ---- buttons ---------------------------------------------------------------------------

def hung(pictures, drop):
    return [Picture(p.surface, (p.origin[0], p.origin[1] + drop)) for p in pictures]


@functools.lru_cache(maxsize=None)
def start_button(drop):
    return hung(draw.button_set('Start', *START, 2, style='gold', size=17), drop)


def game_buttons():
    """Options, Stats, Help, Exit (two looks each), then Previous, Restart
    and Next (up, pressed, disabled)."""
    return [
        arr('Options button', 2, lambda: draw.button_set('Options', *WIDE, size=15)),
        arr('Stats button', 2, lambda: draw.button_set('Stats', *NARROW, size=15)),
        arr('Help button', 2, lambda: draw.button_set('Help', *NARROW, size=15)),
        arr('Exit button', 2, lambda: draw.button_set('Exit', *NARROW, style='coral', size=15)),
        arr('Previous button', 3, lambda: draw.button_set('\u25c0', *SMALL, 3, size=14)),
        arr('Restart button', 3, lambda: draw.button_set('\u21bb', *SMALL, 3, size=18)),
        arr('Next button', 3, lambda: draw.button_set('\u25b6', *SMALL, 3, size=14)),
    ]


# ---- hints, messages and marks -------------------------------------------------------

HINT_SIZE = 13


@functools.lru_cache(maxsize=None)
def hint_card(lines, size=HINT, edge='hint'):
    """A card of lines in one size; a line too long for it stops the build."""
    w, h = size
    surface, ctx = canvas(w, h)
    panel(ctx, 2, 2, w - 7, h - 8, edge=TEAL if edge == 'hint' else GOLD, radius=10, line=2.5)
    step = HINT_SIZE * 1.35
    y = (h - 6) / 2 - (len(lines) - 1) * step / 2 + HINT_SIZE * 0.36
    for i, s in enumerate(lines):
        bold = edge == 'end' and i == 0
        draw.font(ctx, HINT_SIZE + (2 if bold else 0), bold)
        if draw.text_width(ctx, s) > w - 23:
            raise ValueError('line too long for a %d px card: %r' % (w, s))
        text(ctx, (w - 5) / 2, y, s, HINT_SIZE + (2 if bold else 0), NAVY, bold, 'centre')
        y += step
    return Picture(surface)


FIRST_HINT = ('Type your initials if you like,', 'then press Start to begin.')
SNARL_PLAY_HINT = ('Press a die and drag it along its ring:', 'each cell dragged turns the ring a step.')
TETHER_PLAY_HINT = ('Arrows move the marked lead die;', 'Insert or a tail click makes it lead.')
END_NEW_BEST = ('Solved, and a new best!', 'Previous or Next picks a level.')
END_SOLVED = ('Level solved!', 'Previous or Next picks a level.')


def solved_mark(size=MARK, origin=None):
    """A gold seal with a tick: this level has been solved."""
    surface, ctx = canvas(size, size)
    c = size / 2
    ctx.arc(c, c, c - 1, 0, 2 * math.pi)
    ctx.set_source_rgb(*NAVY)
    ctx.fill()
    ctx.arc(c, c, c - 2.5, 0, 2 * math.pi)
    ctx.set_source(draw.vgradient(ctx, 0, size, (0xf6 / 255, 0xd0 / 255, 0x6a / 255), GOLD_DARK))
    ctx.fill()
    ctx.set_line_width(size / 9)
    ctx.set_line_cap(1)
    ctx.set_source_rgb(*NAVY)
    ctx.move_to(c - size * 0.24, c + size * 0.02)
    ctx.line_to(c - size * 0.06, c + size * 0.2)
    ctx.line_to(c + size * 0.26, c - size * 0.2)
    ctx.stroke()
    return Picture(surface, origin) if origin else draw.centred(surface)


def about_card(w, h, lines, closes):
    surface, ctx = canvas(w, h)
    panel(ctx, 3, 3, w - 10, h - 10, radius=18, line=4)
    heading(ctx, (w - 4) / 2, 44, 'Snarl & Tether', 24, NAVY)
    # a ring of four dice and a short chain
    for k, (dx, dy) in enumerate(((-1, 0), (0, -1), (1, 0), (0, 1))):
        draw.die_shape(ctx, 64 + dx * 21, 96 + dy * 21, 24, k, k + 2)
    for k in range(4):
        draw.die_shape(ctx, 136 + 27 * k, 96 + (9 if k % 2 else -9), 24, (k + 1) % 5, 6 - k)
    y = 148
    for s in lines:
        y = paragraph(ctx, 22, y, s, w - 48, 13, NAVY, align='centre') + 6
    if closes:
        text(ctx, (w - 4) / 2, h - 20, 'Click here to close.', 12, TEAL, True, 'centre')
    return Picture(surface)


def about_picture():
    return about_card(258, 268, [
        'Game 6 of Kestrova: 25 levels in two ways to play.',
        'Snarl turns rings of dice, Tether steers a chain of them.'], closes=False)


def about_second():
    return about_card(258, 220, ['Made for Kestrova by Morvane.'], closes=False)


# ---- statistics -------------------------------------------------------------------------

def stats_slot(n):
    return 94 + 144 * (n // 5), 130 + 40 * (n % 5)


# The level tiles are drawn this far left of their marks' places, so that the
# grid stands in the middle of the page; the marks carry the same shift.
STATS_SHIFT = -26
STATS_TILE = 120
STATS_GRID = (36, 106, 728, 216)   # the card round the 25 tiles


def stats_header(ctx):
    """The top line both variants share: the caption and the initials well."""
    text(ctx, 276, 41, 'Statistics of', 20, GOLD, True, 'right', shadow=(0, 0, 0, 0.5))
    inset(ctx, 283, 20, 132, 28, 6)


def stats_background():
    surface, ctx = canvas(W, H)
    draw.table_background(ctx, W, H)
    stats_header(ctx)
    panel(ctx, *STATS_GRID, fill=DARK_CARD, fill2=TEAL_DEEP, radius=14)
    for n in range(25):
        x, y = stats_slot(n)
        x += STATS_SHIFT
        inset(ctx, x - 16, y - 16, STATS_TILE, 32, 8)
        ctx.arc(x, y, 11, 0, 2 * math.pi)
        ctx.set_line_width(1.5)
        ctx.set_source_rgba(*draw.rgba(TEAL_LIGHT, 0.6))
        ctx.stroke()
        text(ctx, x + 20, y + 5, 'level %d' % (n + 1), 14, PARCHMENT, True)
    # the counters end 8 px left of x 490, their captions stand before them
    panel(ctx, 300, 372, 200, 70, fill=DARK_CARD, fill2=TEAL_DEEP, radius=12)
    text(ctx, 436, 400, 'levels started', 15, PARCHMENT, True, 'right')
    text(ctx, 436, 425, 'levels solved', 15, PARCHMENT, True, 'right')
    text(ctx, 228, 503, 'this player', 16, IVORY, True)
    text(ctx, 228, 531, 'all players', 16, IVORY, True)
    return Picture(surface)


def corner_picture():
    """At (608, 72): the key to the marks, its right end on the grid card's."""
    w, h = 170, 30
    surface, ctx = canvas(w, h)
    panel(ctx, 1, 1, w - 4, h - 4, fill=DARK_CARD, fill2=TEAL_DEEP, radius=9, line=1.5, shade=False)
    mark = solved_mark(20)
    ctx.set_source_surface(mark.surface, 8, 4)
    ctx.paint()
    text(ctx, 36, 19, 'a level solved', 13, PARCHMENT, True)
    return Picture(surface, (STATS_GRID[0] + STATS_GRID[2] - (w - 3) - 608, 0))


def title_surface(x, name):
    """The variant's title at (x, 20), continuing the initials well under it."""
    w, h = 430, 36
    surface, ctx = canvas(w, h)
    ctx.translate(-x, -20)
    draw.table_background(ctx, W, H)
    stats_header(ctx)
    text(ctx, 426, 41, 'in ' + name, 20, GOLD, True, shadow=(0, 0, 0, 0.5))
    return Picture(surface)


# ---- help pages --------------------------------------------------------------------------

def help_page(title, sections):
    surface, ctx = canvas(W, H)
    draw.table_background(ctx, W, H)
    heading(ctx, W / 2, 58, title, 32)
    panel(ctx, 60, 84, 680, 396, radius=16)
    x, width = 88, 624
    y = 116
    for head, body in sections:
        text(ctx, x, y, head, 15, TEAL, True)
        y = paragraph(ctx, x, y + 19, body, width, 13, NAVY, leading=1.32) + 10
    if y > 476:
        raise ValueError('%s runs past its card' % title)
    return Picture(surface)


def snarl_help():
    return help_page('Snarl Help', [
        ('The goal', 'Two boards of 25 dice stand as diamonds: the target on the left and your '
         'board on the right. Make your board show the same die in every place, colour and '
         'face, as the target does.'),
        ('The rings', 'Four rings share the top corner of your board: the smallest holds 4 '
         'dice, the largest runs round the whole board with 16. Press a die with the left '
         'mouse button and you take the smallest ring through it; with the ring tints on, the tint '
         'of its place shows which. Drag along the ring and its dice follow: every full cell dragged turns the '
         'ring one step. Let go, and a ring moved more than half a cell takes one step more. '
         'Dragging far outside the ring lets go of it.'),
        ('Levels and score', '25 levels, the first one step from its target. Previous (\u25c0) '
         'and Next (\u25b6, or F3) choose a level, Restart (\u21bb, or F6) starts it afresh. '
         'Each level you solve adds 1000 points once; the seal beside the level number shows a '
         'level you have solved.'),
        ('More', 'Stats shows your levels; Options sets hints, sounds, the ring tints and '
         'whether game 6 is played with rings or with a chain. F1 opens this help, Esc asks to '
         'leave.'),
    ])


def tether_help():
    return help_page('Tether Help', [
        ('The goal', 'The target on the left shows a window of dice. The same dice lie on the '
         'play grid as one chain. Lay the chain in the gold corner of the grid so that every '
         'die matches the die the target shows in that place, colour and face.'),
        ('Moving the chain', 'One end of the chain leads; a marker shows which. The arrow keys '
         '(or 4, 8, 6 and 2 on the number pad) move the lead one cell and the chain follows '
         'it like a snake. Insert, or a click on the other end, makes that end the lead. The '
         'lead cannot leave the grid or enter a cell the chain holds, except the tail\'s, '
         'which the tail leaves in the same move.'),
        ('Levels and score', '25 levels, from a chain of three dice to a window of six by '
         'six. Previous (\u25c0, or F5) and Next (\u25b6, or F3) choose a level, Restart (\u21bb, or '
         'F6) starts it afresh. Each '
         'level you solve adds 1000 points once; the seal beside the level number shows a '
         'level you have solved.'),
        ('More', 'Stats shows your levels; Options sets hints, sounds and whether game 6 is '
         'played with a chain or with rings. F1 opens this help, Esc asks to leave.'),
    ])


# ---- options pages -----------------------------------------------------------------------

def game6_options(title, rings):
    """Captions start 24 px right of their radios, on the radio's middle line."""
    rows = [(248, 'Play with', ((301, 'rings (Snarl)'), (466, 'chain (Tether)'))), HINT_ROW]
    notes = []
    if rings:
        rows.append((352, 'Ring tints', ((301, 'shown'), (466, 'hidden'))))
    else:
        notes.append((290, 345, 'A new way to play starts again at level 1.', 380, 'left'))
    return options_page(title, 360, rows, 405, notes)


# ---- sounds and music ----------------------------------------------------------------------

def snd_solved():
    """A rising run with a chord under it."""
    s = Sound(1.6, 751)
    for i, n in enumerate((72, 76, 79, 84, 88)):
        s.tone(i * 0.09, 1.2 - i * 0.09, note(n), 0.28, 0.003, 0.35, 'bell')
    s.chord(0.45, 1.1, (60, 64, 67), 0.14, 0.5, 'sine')
    return s.wave()


def snd_step():
    s = Sound(0.18, 913)
    s.clack(0.0, 0.6, 2100, 0.01)
    s.tone(0.01, 0.12, note(84), 0.22, 0.002, 0.03, 'bell')
    return s.wave()


def game_music():
    bars = [(0, 'min7'), (3, 'maj7'), (8, 'maj7'), (7, 'sus4'),
            (0, 'min9'), (5, 'min7'), (10, 'dom7'), (3, 'maj7'),
            (8, 'maj7'), (5, 'min7'), (2, 'dim'), (7, 'dom7'),
            (0, 'min7'), (3, 'maj7'), (7, 'sus4'), (7, 'dom7')]
    return music.compose(bars, key=9, scale='dorian', bpm=92, lead='kalimba',
                         bass='fretless', pad='warm_pad', seed=97, drums='shaker',
                         swing=0.1, counter='harp')


# ---- the entries ---------------------------------------------------------------------------

ENTRIES = [
    Entry(75, 'game 6 level solved', [wav('level solved', snd_solved)]),
    Entry(85, 'Snarl options background', [surf('background', lambda: game6_options('Options', True))]),
    Entry(86, 'Snarl help background', [surf('background', snarl_help)]),
    Entry(87, 'game 6 statistics', [
        surf('background', stats_background),
        tex('solved mark', lambda: solved_mark(22, (STATS_SHIFT - 11, -11))),
        tex('corner picture', corner_picture),
        surf('Snarl title', lambda: title_surface(364, 'Snarl')),
    ]),
    Entry(88, 'Tether statistics title', [surf('Tether title', lambda: title_surface(366, 'Tether'))]),
    Entry(89, 'game 6 initials-box background', [tex('initials-box background', initials_card)]),
    Entry(90, 'Snarl boards', [
        tex('background with ring markings', snarl_background),
        tex('board without markings', field_clear),
    ]),
    Entry(91, 'game 6 sounds and Snarl buttons', [
        wav('about jingle', chimes([69, 74, 78, 81, 78, 86, 90], 0.12, 911, 0.3)),
        wav('start', chimes([67, 71, 74, 79], 0.06, 912, 0.12)),
        wav('drag step', snd_step),
    ] + game_buttons()),
    Entry(92, 'Tether buttons', game_buttons() + [
        arr('Start button', 2, lambda: start_button(TETHER_START_DROP)),
    ]),
    Entry(94, 'game 6 about', [
        tex('about picture', about_picture),
        tex('second picture', about_second),
    ]),
    Entry(95, 'game 6 end messages and play hint', [
        tex('solved with a new best', lambda: hint_card(END_NEW_BEST, edge='end')),
        tex('solved', lambda: hint_card(END_SOLVED, edge='end')),
        tex('Snarl play hint', lambda: hint_card(SNARL_PLAY_HINT, PLAY_HINT_SNARL)),
    ]),
    Entry(96, 'game 6 solved mark', [tex('solved mark', lambda: solved_mark(MARK, MARK_ORIGIN))]),
    Entry(97, 'game 6 music', [mid('music', game_music)]),
    Entry(98, 'Tether options background', [surf('background', lambda: game6_options('Options', False))]),
    Entry(99, 'Tether help background', [surf('background', tether_help)]),
    Entry(100, 'Tether table', [tex('background', tether_background)]),
    Entry(101, 'Tether level frame', [tex('level frame', level_frame)]),
    Entry(102, 'Tether play hint', [tex('play hint', lambda: hint_card(TETHER_PLAY_HINT, PLAY_HINT_TETHER))]),
    Entry(103, 'Tether chain links', [arr('link pieces', 10, lambda: [link_piece(f) for f in range(10)])]),
]


# ---- previews: the scenes as their actors stand, far to near -------------------------------

SNARL_BUTTONS = [(3, 214, 520), (4, 305, 520), (5, 383, 520), (6, 460, 520)]
SNARL_LEVEL_BUTTONS = [(7, 290, 462), (8, 335, 462), (9, 382, 462)]
TETHER_BUTTONS = [(0, 386, 502), (1, 477, 502), (2, 555, 502), (3, 634, 502)]
TETHER_LEVEL_BUTTONS = [(4, 76, 492), (5, 121, 492), (6, 168, 492)]


def ring_die(code):
    """(colour, frame) of a ring code."""
    i = make_data.RING_CODES.index(code)
    return (4, i) if i < 6 else ((i - 6) // 6, (i - 6) % 6)


def chain_die(code):
    i = make_data.CHAIN_CODES.index(code)
    return (i // 6, i % 6)


def snarl_dice(level):
    layers = []
    for board, x0, y0 in ((level['target'], RING['target_x0'], RING['target_y0']),
                          (level['start'], RING['play_x0'], RING['play_y0'])):
        for n, code in enumerate(board):
            colour, frame = ring_die(code)
            x, y = make_data.ring_cell_xy(n // 5, n % 5, x0, y0)
            layers.append(at(31, colour, x, y, frame))
    return layers


def snarl_frame(score, best, level, prev_state=0, next_state=0):
    return ([at(91, k, x, y) for k, x, y in SNARL_BUTTONS]
            + [at(91, k, x, y, s) for (k, x, y), s in zip(SNARL_LEVEL_BUTTONS, (prev_state, 0, next_state))]
            + [label(42, 0, *SNARL_SCORE, str(score), align_x=0), label(42, 0, *SNARL_BEST, str(best), align_x=0),
               label(42, 0, *SNARL_LEVEL, str(level), align_x=0)])


def tether_dice(level, cells=None):
    """The target display and the chain (on its start cells, or the given ones)."""
    g = CHAIN
    layers = []
    for r, row in enumerate(level['rows']):
        for c in range(len(row) // 2):
            colour, frame = chain_die(row[2 * c])
            layers.append(at(31, colour, *make_data.chain_cell_xy(r, c, g['target_x0'], g['target_y0']), frame))
    cells = cells or level['start_cells']
    path = level['path']
    places = [make_data.chain_cell_xy(r, c, g['play_x0'], g['play_y0']) for r, c in cells]
    for k, (x, y) in enumerate(places):
        near = [cells[j] for j in (k - 1, k + 1) if 0 <= j < len(cells)]
        frame = int(make_data.link_of(cells[k], near))
        layers.append(at(103, 0, x, y, frame))
    for k, (x, y) in enumerate(places):
        colour, face = chain_die(level['codes'][path[k]])
        layers.append(at(31, colour, x, y, face))
    layers.append(at(34, 0, *places[0]))
    return layers


def tether_frame(score, best, level, prev_state=0, next_state=0):
    return ([at(92, k, x, y) for k, x, y in TETHER_BUTTONS]
            + [at(92, k, x, y, s) for (k, x, y), s in zip(TETHER_LEVEL_BUTTONS, (prev_state, 0, next_state))]
            + [at(101, 0, *LEVEL_FRAME_AT),
               label(42, 0, *TETHER_SCORE, str(score), align_x=0), label(42, 0, *TETHER_BEST, str(best), align_x=0),
               label(42, 0, *TETHER_LEVEL, str(level), align_x=0)])


def _levels():
    return make_data.levels()


def snarl_previews():
    ring, _chain = _levels()
    level = ring[11]
    return [
        Preview('Snarl, level 12 with rings shown, play hint, solved mark', [at(90, 0, 0, 0)]
                + snarl_frame(3000, 7000, 12) + snarl_dice(level)
                + [at(95, 2, 240, 102), at(96, 0, 367, 450)]),
        Preview('Snarl, rings hidden, level 1 solved with a new best', [at(90, 0, 0, 0), at(90, 1, *FIELD_AT)]
                + snarl_frame(1000, 1000, 1, prev_state=2)
                + snarl_dice(dict(target=ring[0]['target'], start=ring[0]['target']))
                + [at(95, 0, 271, 102), at(96, 0, 367, 450)]),
        Preview('Snarl, after the intro: initials, Start, first hint', [at(90, 0, 0, 0)]
                + snarl_frame(0, 7000, 1)[:4]
                + [at(89, 0, 274, 163), label(25, 0, 342, 209, 'ABCDEFG'), at(93, 0, 338, 222),
                   at(82, 0, 273, 102)]),
    ]


def tether_previews():
    _ring, chain = _levels()
    level = chain[15]
    solved = [(r + CHAIN['row_offset'], c + CHAIN['col_offset']) for r, c in chain[8]['path']]
    return [
        Preview('Tether, level 16: target, chain on its start, play hint', [at(100, 0, 0, 0)]
                + tether_frame(5000, 9000, 16) + tether_dice(level)
                + [at(102, 0, 44, 84), at(96, 0, 155, 474)]),
        Preview('Tether, level 9 solved, end message', [at(100, 0, 0, 0)]
                + tether_frame(9000, 9000, 9) + tether_dice(chain[8], solved)
                + [at(95, 1, 60, 84), at(96, 0, 155, 474)]),
        Preview('Tether, after the intro: initials, Start, first hint', [at(100, 0, 0, 0)]
                + tether_frame(0, 9000, 1)[:4]
                + [at(89, 0, 60, 433), label(25, 0, 128, 479, 'ABCDEFG'), at(92, 7, 124, 500),
                   at(82, 0, 60, 84)]),
    ]


def stats_preview(title_entry, title_at, name):
    marks = [at(87, 1, *stats_slot(n)) for n in (0, 1, 2, 5, 6, 11)]
    return Preview('%s statistics' % name, [
        at(87, 0, 0, 0), at(*title_entry, *title_at), at(87, 2, 608, 72),
        at(11, 0, 201, 480, 1), at(11, 0, 201, 508, 0), at(11, 1, 359, 479), at(11, 2, 473, 479),
        hotspot(223, 484, 341, 508), hotspot(223, 512, 341, 536),
        label(25, 0, 283, 34, 'ABCDEFG'), label(25, 0, 490, 395, '14', align_x=1),
        label(25, 0, 490, 420, '6', align_x=1)] + marks)


def options_preview(entry, name, rings):
    layers = [at(entry, 0, 0, 0), at(9, 0, 280, 445), at(9, 1, 410, 445), at(9, 3, 340, 102),
              at(9, 3, 455, 171), at(9, 2, 277, 279, 1), at(9, 2, 443, 279), at(9, 2, 622, 279),
              at(9, 2, 277, 226, 1 if rings else 0), at(9, 2, 443, 226, 0 if rings else 1),
              label(25, 0, 285, 399, 'ABCDEFG'),
              hotspot(298, 283, 410, 306), hotspot(459, 283, 586, 306), hotspot(634, 283, 685, 306),
              hotspot(298, 230, 406, 253), hotspot(459, 230, 575, 253)]
    if rings:
        layers += [at(9, 2, 277, 331, 1), at(9, 2, 443, 331), hotspot(298, 335, 363, 358),
                   hotspot(459, 335, 518, 358)]
    return Preview('%s options' % name, layers)


PREVIEWS = snarl_previews() + tether_previews() + [
    stats_preview((87, 3), (364, 20), 'Snarl'),
    Preview('Snarl help, about page', [at(86, 0, 0, 0), at(2, 0, 158, 500, 1), at(2, 1, 274, 500),
                                       at(94, 0, 261, 77)]),
    options_preview(85, 'Snarl', True),
    stats_preview((88, 0), (366, 20), 'Tether'),
    Preview('Tether help, about page', [at(99, 0, 0, 0), at(2, 0, 284, 500, 1), at(2, 1, 400, 500),
                                        at(94, 0, 261, 77)]),
    options_preview(98, 'Tether', False),
]
