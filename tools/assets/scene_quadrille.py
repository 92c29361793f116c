"""Quadrille's own entries: its table, buttons, hints and end messages,
score cells, dice extras, help, options and music."""
import functools
import math

import cairo

import draw
import music
from draw import (GOLD, GREY_DARK, IVORY, NAVY, PARCHMENT, TEAL, TEAL_DEEP, TEAL_LIGHT,
                  Picture, canvas, heading, inset, panel, paragraph, rounded, text)
from preview import Preview, at, dialog, hotspot, label
from scene_shared import (HINT_ROW, bottom_buttons, general_font, initials_card, name_card,
                          options_controls, options_page, snd_undo)
from sound import Sound, note
from table import Entry, arr, font, mid, surf, tex, wav

W, H = 800, 600
DARK_CARD = (0x17 / 255, 0x3c / 255, 0x47 / 255)

LEFT_CELLS = ['sixes', 'fives', 'fours', 'threes', 'twos', 'chance']
RIGHT_CELLS = ['five of a kind', 'one colour', 'four of a kind', 'straight', 'full house', 'two pair']
LEFT_NOTES = ['12 per six, colour +3', '10 per five, colour +3', '8 per four, colour +3',
              '6 per three, colour +3', '4 per two, colour +3', 'sum of the dice']
RIGHT_NOTES = ['sum + 50, one colour +10', 'sum + 40, bonus +10', 'sum + 30, colour +8',
               'sum + 20, bonus +5 / +10', 'sum + 10, one colour +5', 'sum of the dice, colour +4']
LEFT_LADDER = [('x2', 80), ('x4', 100), ('x6', 120), ('x8', 140), ('x10', 160)]
RIGHT_LADDER = [('x2', 100), ('x3', 150), ('x4', 200), ('x5', 250), ('x6', 300)]
RUNGS = [555, 532, 509, 486, 463]
LADDER_X = (224, 406)

# A cell stands at (112 or 686, 52 + 80 k); its box (the hotspot) runs from
# y 24 + 80 k to 95 + 80 k. The plate is 40 high so that a number drawn 8 px
# above its bottom edge sits in its middle.
CELL_PLATE = (100, 40)
CELL_PLATE_ORIGIN = (-50, -13)
CELL_TOP = -28                     # the box's top, from the cell's position
UNDO = (42, 20)
UNDO_ORIGIN = (53, -33)            # 30 px below the cell: put beside the plate

# Everything the table places by the game's layout.
BOARD = (266, 122, 268, 270)       # the board card
LIP = (122, 147)                   # the lip the dice come up from under
SLOT_LINE = 198                    # parts the throwing slot from the scored rows
ROLL = (254, 34)
ROLL_AT = (273, 88)
BUTTON_DROP = 14                   # the bottom buttons hang below their y, clear of the subtotals
HINT_H = 54                        # the card ends above the ladders' tops
TOP_AT = (269, 89)
SECOND_HALF = (330, 130)
SECOND_HALF_ORIGIN = (-6, 18)
END_SIZE = (254, 46)


def dice_column_x(col):
    return 300 + 50 * col


def slot_y(k):
    return 365 - 48 * k


# ---- the table ---------------------------------------------------------------

def cell_box(ctx, left, k, name, note_text, face=None):
    top = 24 + 80 * k
    panel(ctx, left, top, 197, 71, fill=DARK_CARD, fill2=TEAL_DEEP, radius=10, line=2, shade=False)
    cx = left + 98
    if face is not None:
        draw.die_shape(ctx, left + 24, top + 35, 20, 0, face)
    text(ctx, cx, top + 13, name, 12, GOLD, True, 'centre')
    # the value plate of 45[2] covers this well when the cell is filled
    x0, y0 = cx + CELL_PLATE_ORIGIN[0], top - CELL_TOP + CELL_PLATE_ORIGIN[1]
    inset(ctx, x0 + 2, y0 + 2, CELL_PLATE[0] - 4, CELL_PLATE[1] - 4, 8)
    text(ctx, cx, top + 66, note_text, 10, TEAL_LIGHT, align='centre')


def ladder(ctx, x, steps, caption):
    """Rungs on a line at x; the marker of 42[2] stands on the line."""
    ctx.set_source_rgba(*draw.rgba(GOLD, 0.5))
    ctx.set_line_width(2)
    ctx.move_to(x, RUNGS[-1] - 3)        # clear of the hint card above
    ctx.line_to(x, RUNGS[0] + 8)
    ctx.stroke()
    for (mult, over), y in zip(steps, RUNGS):
        ctx.set_source_rgba(*draw.rgba(GOLD, 0.5))
        ctx.rectangle(x - 4, y - 0.75, 8, 1.5)
        ctx.fill()
        text(ctx, x + 14, y + 5, mult, 13, GOLD, True)
        text(ctx, x + 44, y + 5, 'over %d' % over, 11, PARCHMENT)
    # beside the middle rung, right of its caption and of the marker's band,
    # clear of the frame line below
    text(ctx, x + 112, RUNGS[2] + 4, caption, 11, TEAL_LIGHT)


def board_path(ctx, inset_by=0.0):
    x, y, w, h = BOARD
    rounded(ctx, x + inset_by, y + inset_by, w - 2 * inset_by, h - 2 * inset_by, 14)


def score_insets(ctx):
    """Score and best score, drawn over by the digit font (Nonesuch's too)."""
    for cx, cap in ((385, 'score'), (506, 'best')):
        inset(ctx, cx - 48, 55, 96, 28, 8)
        text(ctx, cx, 50, cap, 11, PARCHMENT, True, 'centre')


def slot_board(ctx, board, path, lip_top, slot_line):
    """A board card with its shadow and the throwing slot's band from the
    lip down to slot_line (Nonesuch's board too)."""
    x, y, w, h = board
    ctx.set_source_rgba(0, 0, 0, 0.28)
    rounded(ctx, x + 4, y + 5, w, h, 14)
    ctx.fill()
    ctx.set_source(draw.vgradient(ctx, y, y + h, DARK_CARD, TEAL_DEEP))
    path(ctx)
    ctx.fill()
    ctx.set_source_rgba(*draw.rgba(TEAL_LIGHT, 0.1))
    ctx.rectangle(x + 2, lip_top, w - 4, slot_line - lip_top)
    ctx.fill()


def game_background():
    surface, ctx = canvas(W, H)
    draw.table_background(ctx, W, H)
    score_insets(ctx)
    # the board: the throwing slot on top, four rows below
    slot_board(ctx, BOARD, board_path, LIP[1], SLOT_LINE)
    for k in range(5):
        for c in range(5):
            cx, cy = dice_column_x(c), slot_y(k)
            ctx.set_source_rgba(*draw.rgba(TEAL_LIGHT, 0.35 if k < 4 else 0.6))
            rounded(ctx, cx - 22, cy - 22, 44, 44, 9)
            ctx.set_line_width(1.5)
            ctx.stroke()
    ctx.set_source_rgb(*GOLD)
    ctx.set_line_width(3)
    board_path(ctx, 1.5)
    ctx.stroke()
    for i, (name, note_text) in enumerate(zip(LEFT_CELLS, LEFT_NOTES)):
        cell_box(ctx, 14, i, name, note_text, 6 - i if i < 5 else None)
    for i, (name, note_text) in enumerate(zip(RIGHT_CELLS, RIGHT_NOTES)):
        cell_box(ctx, 588, i, name, note_text)
    for cx, tx, align in ((113, 72, 'right'), (687, 728, 'left')):
        inset(ctx, cx - 37, 506, 74, 26, 8)
        text(ctx, tx, 524, 'total', 11, PARCHMENT, True, align)
    ladder(ctx, LADDER_X[0], LEFT_LADDER, 'left cells')
    ladder(ctx, LADDER_X[1], RIGHT_LADDER, 'right cells')
    return Picture(surface)


def top_frame():
    """H14, always shown in front of the dice: the lip of the throwing slot
    (dice rise under it to be thrown again) and the line below the slot,
    exactly over the board's own rim."""
    left, top = BOARD[0] - 2, BOARD[1] - 2
    w, h = BOARD[2] + 4, SLOT_LINE + 3 - top
    surface, ctx = canvas(w, h)
    ctx.translate(-left, -top)     # draw in screen coordinates
    x, y, bw, _bh = BOARD
    ctx.save()
    ctx.rectangle(x, y, bw, LIP[1] - y)
    ctx.clip()
    board_path(ctx, 1.5)
    ctx.set_source(draw.vgradient(ctx, y, LIP[1], (0x1f / 255, 0x5e / 255, 0x6b / 255), TEAL_DEEP))
    ctx.fill()
    ctx.restore()
    ctx.set_source_rgba(0, 0, 0, 0.35)
    ctx.rectangle(x + 3, LIP[1], bw - 6, 2)
    ctx.fill()
    ctx.set_source_rgb(*GOLD)
    ctx.rectangle(x + 3, LIP[1] - 1.5, bw - 6, 1.5)
    ctx.fill()
    ctx.save()
    ctx.rectangle(x - 2, y - 2, bw + 4, SLOT_LINE - y + 2)
    ctx.clip()
    ctx.set_line_width(3)
    board_path(ctx, 1.5)
    ctx.stroke()
    ctx.restore()
    ctx.rectangle(x + 1, SLOT_LINE - 1.5, bw - 2, 3)
    ctx.fill()
    return Picture(surface, (left - TOP_AT[0], top - TOP_AT[1]))


# ---- buttons and markers -----------------------------------------------------------

def roll_button():
    """Up, pressed and disabled; pressed sinks 2 px into where the shadow was."""
    up, pressed, disabled = draw.button_set('Roll', *ROLL, 3, style='gold', size=18)
    return [up, draw.padded(pressed, left=2, top=2), disabled]


def roll_shadow():
    """Drawn in front of the Roll button while it is up, so it is clear over
    the button and falls only to its right and below."""
    w, h = ROLL
    surface, ctx = canvas(w + 4, h + 4)
    for grow, alpha in ((0.0, 0.4), (1.0, 0.18)):
        ctx.set_source_rgba(0, 0, 0, alpha)
        rounded(ctx, 3 - grow, 3 - grow, w + 2 * grow, h + 2 * grow, 10)
        ctx.fill()
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    rounded(ctx, 0, 0, w, h, 10)
    ctx.fill()
    return Picture(surface)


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

# (x, lines[, width]): hints stand at y 401 and are centred on the board,
# except H4, which leaves room for the second-half help button at x 513.
HINTS = [
    (271, ('Press Roll to throw the first row.', 'Type your initials first if you like.')),
    (271, ('Press Roll to throw a new row.', 'Each row has three rolls at most.')),
    (240, ('One roll left: hold the dice to keep', 'and roll, or score the row in a free cell.')),
    (240, ('Two rolls left: click dice to hold them', 'and roll, or score the row in a free cell.')),
    (233, ('The lines: choose one by its arrow,', 'swap dice within rows, then score it.'), 274),
    (226, ('No die can be moved any more:', 'click a free cell to score the chosen line.')),
    (271, ('Swap dice within their rows,', 'then score the line in a free cell.')),
    (271, ('No rolls left: click a free cell', 'to score this row.')),
]
END_MESSAGES = [
    ('A new record!', 'The best score of all players.'),
    ('Your best score ever!', 'Press New to play again.'),
    ('Into the top ten!', 'Among the best of all players.'),
    ('Into your top ten!', 'One of your best games.'),
    ('No record this time.', 'Press New to try again.'),
    ('Your first game!', 'Now you have a score to beat.'),
]


HINT_SIZE = 13


@functools.lru_cache(maxsize=None)
def hint_picture(x, lines, width=None):
    """All hints in one size; a text too long for its card is an error,
    not a smaller type."""
    w, h = width or 2 * (400 - x), HINT_H
    surface, ctx = canvas(w, h)
    panel(ctx, 2, 2, w - 7, h - 8, edge=TEAL, radius=10, line=2.5)
    draw.font(ctx, HINT_SIZE)
    for s in lines:
        if draw.text_width(ctx, s) > w - 23:
            raise ValueError('hint line too long for a %d px card: %r' % (w, s))
    step = HINT_SIZE * 1.35
    y = (h - 6) / 2 - (len(lines) - 1) * step / 2 + HINT_SIZE * 0.36
    for s in lines:
        text(ctx, (w - 5) / 2, y, s, HINT_SIZE, NAVY, align='centre')
        y += step
    return Picture(surface)


def end_picture(lines):
    """At (273, 106): kept low enough to leave the top row's dice in view."""
    w, h = END_SIZE
    surface, ctx = canvas(w, h)
    panel(ctx, 2, 2, w - 7, h - 7, edge=GOLD, radius=10, line=2.5)
    text(ctx, (w - 5) / 2, 20, lines[0], 15, NAVY, True, 'centre')
    text(ctx, (w - 5) / 2, 35, lines[1], 12, NAVY, align='centre')
    return Picture(surface)


def second_half_help():
    """H15: below the hint it opens under and clear of the Stats button."""
    w, h = SECOND_HALF
    surface, ctx = canvas(w, h)
    panel(ctx, 2, 2, w - 8, h - 8, edge=TEAL, radius=12)
    text(ctx, (w - 6) / 2, 22, 'The second half', 15, TEAL, True, 'centre')
    paragraph(ctx, 14, 40, 'Choose a line by its arrow. Drag a die onto another die of its row '
              'to swap them, then click a free cell to score the line. Locked dice stay '
              'where they are.', w - 34, 12, NAVY)
    text(ctx, (w - 6) / 2, h - 14, 'Click here to close.', 11, TEAL, True, 'centre')
    return Picture(surface, SECOND_HALF_ORIGIN)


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
OVERLAY = 52           # a 40 px die in the middle, room for the lock at its corner
MARK = 46


@functools.lru_cache(maxsize=None)
def overlay_frames(colour):
    """Frame 0: the glow of a die that may be moved; the last frame: the
    veil and lock of a fixed die; the frames between blend the two. The
    lock sits on the die's corner, clear of the pips."""
    body, _pip = draw.DIE_COLOURS[colour]
    glow = draw.mix(body, draw.WHITE, 0.45)
    c = OVERLAY / 2
    frames = []
    for i in range(OVERLAY_FRAMES):
        t = i / (OVERLAY_FRAMES - 1)
        surface, ctx = canvas(OVERLAY, OVERLAY)
        if t < 1:
            for width, alpha in ((5, 0.35), (2.5, 1.0)):
                ctx.set_line_width(width)
                ctx.set_source_rgba(*draw.rgba(glow, alpha * (1 - t)))
                rounded(ctx, c - 22, c - 22, 44, 44, 10)
                ctx.stroke()
        if t > 0:
            ctx.set_source_rgba(0.1, 0.12, 0.15, 0.38 * t)
            rounded(ctx, c - 19, c - 19, 38, 38, 7)
            ctx.fill()
        if t == 1:
            lock(ctx, c + 19, c + 18)
        frames.append(draw.centred(surface))
    return frames


def lock(ctx, cx, cy):
    ctx.set_line_width(2.2)
    ctx.set_source_rgb(*NAVY)
    ctx.arc(cx, cy - 4, 4, math.pi, 0)
    ctx.stroke()
    ctx.set_source_rgb(*GOLD)
    rounded(ctx, cx - 6, cy - 4, 12, 9, 2)
    ctx.fill_preserve()
    ctx.set_line_width(1.2)
    ctx.set_source_rgb(*NAVY)
    ctx.stroke()


def hold_marker():
    """A gold frame round a held die (and, in the line half, round the die
    picked by a right click); clear over the face."""
    surface, ctx = canvas(MARK, MARK)
    ctx.set_line_width(5)
    ctx.set_source_rgba(*draw.rgba(GOLD, 0.35))
    rounded(ctx, 2.5, 2.5, MARK - 5, MARK - 5, 11)
    ctx.stroke()
    ctx.set_line_width(3)
    ctx.set_source_rgb(*GOLD)
    rounded(ctx, 2.5, 2.5, MARK - 5, MARK - 5, 11)
    ctx.stroke()
    # corner studs on the rim, outside the pips
    for sx, sy in ((5, 5), (MARK - 5, 5), (5, MARK - 5), (MARK - 5, MARK - 5)):
        ctx.arc(sx, sy, 3.2, 0, 2 * math.pi)
        ctx.set_source_rgb(*draw.GOLD_DARK)
        ctx.fill()
    return draw.centred(surface)


def line_marker():
    """Marks the dice of the chosen line: an ivory ring with four notches
    pointing in at the middle of each side, clear of the pips."""
    surface, ctx = canvas(MARK, MARK)
    c = MARK / 2
    ctx.set_source_rgb(*IVORY)
    ctx.set_line_width(2)
    rounded(ctx, 1, 1, MARK - 2, MARK - 2, 11)
    ctx.stroke()
    for angle in (0, math.pi / 2, math.pi, 3 * math.pi / 2):
        ctx.save()
        ctx.translate(c, c)
        ctx.rotate(angle)
        ctx.move_to(-5, -c + 1)
        ctx.line_to(5, -c + 1)
        ctx.line_to(0, -c + 8)
        ctx.close_path()
        ctx.set_source_rgb(*IVORY)
        ctx.fill_preserve()
        ctx.set_line_width(1)
        ctx.set_source_rgb(*NAVY)
        ctx.stroke()
        ctx.restore()
    return draw.centred(surface)


GHOST = 44


@functools.lru_cache(maxsize=None)
def ghost_faces(colour):
    frames = []
    for face in range(1, 7):
        surface, ctx = canvas(GHOST, GHOST)
        ctx.push_group()
        draw.die_shape(ctx, GHOST / 2, GHOST / 2, 42, colour, face)
        ctx.pop_group_to_source()
        ctx.paint_with_alpha(0.7)
        frames.append(draw.centred(surface))
    return frames


def ghost_shadows():
    """Drawn in front of the ghost while it lies off its row: the shadow of
    a die lifted from the board, clear over the ghost itself."""
    frames = []
    size = 60
    c = size / 2
    for colour in range(4):
        body, _pip = draw.DIE_COLOURS[colour]
        surface, ctx = canvas(size, size)
        ctx.set_source_rgba(*draw.rgba(draw.mix(body, draw.BLACK, 0.6), 0.55))
        rounded(ctx, c - 20 + 8, c - 20 + 8, 40, 40, 9)
        ctx.fill()
        ctx.set_operator(cairo.OPERATOR_CLEAR)
        rounded(ctx, c - 21, c - 21, 42, 42, 9)
        ctx.fill()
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


def star(ctx, cx, cy, r, points=5):
    for i in range(2 * points):
        rr = r if i % 2 == 0 else r * 0.45
        a = -math.pi / 2 + i * math.pi / points
        (ctx.move_to if i == 0 else ctx.line_to)(cx + rr * math.cos(a), cy + rr * math.sin(a))
    ctx.close_path()


def cell_highlight():
    """25 px above the cell; it stays shown once it has blinked, so it only
    brightens the plate's rim and sets a star at its left, clear of the
    cell's name, number and note."""
    pw, ph = CELL_PLATE
    # the plate from the highlight's position
    px, py = CELL_PLATE_ORIGIN[0], CELL_PLATE_ORIGIN[1] + 25
    r = 9
    left, top = px - r - 1, py
    w, h = pw + r + 1, ph
    surface, ctx = canvas(w, h)
    ctx.translate(-left, -top)
    ctx.set_line_width(3.5)
    ctx.set_source_rgb(*draw.mix(GOLD, draw.WHITE, 0.35))
    rounded(ctx, px + 1.75, py + 1.75, pw - 3.5, ph - 3.5, 7)
    ctx.stroke()
    star(ctx, px, py + ph / 2, r)
    ctx.set_source_rgb(*GOLD)
    ctx.fill_preserve()
    ctx.set_line_width(1.2)
    ctx.set_source_rgb(*NAVY)
    ctx.stroke()
    return Picture(surface, (left, top))


def undo_button():
    return [Picture(p.surface, UNDO_ORIGIN) for p in draw.button_set('Undo', *UNDO, size=11)]


# ---- help and options ---------------------------------------------------------------

PAGE = (616, 300)


def help_background():
    surface, ctx = canvas(W, H)
    draw.table_background(ctx, W, H)
    heading(ctx, W / 2, 62, 'Quadrille Help', 34)
    panel(ctx, 80, 100, 640, 320, radius=16)
    x, width = 112, 576
    y = paragraph(ctx, x, 140, 'Quadrille is played with twenty-five dice in four colours on a '
                  'board of five rows, and scored in twelve cells: six on the left, six on the '
                  'right. Twelve scorings fill them and end the game.', width, 15, NAVY)
    y = paragraph(ctx, x, y + 8, 'In the first half you throw the five rows one by one, rolling '
                  'each up to three times, and score every row in a free cell. In the second half '
                  'you score the seven lines of the full grid, the five columns and the two '
                  'diagonals, after swapping dice within their rows to better them.',
                  width, 15, NAVY)
    y = paragraph(ctx, x, y + 8, 'Good totals are multiplied: the ladders below the board show '
                  'how much each side is worth.', width, 15, NAVY)
    y = paragraph(ctx, x, y + 8, 'Keys in the game: Enter rolls, U undoes the last score, 1 to 7 '
                  'choose a line, F1 opens this help, Esc asks to leave.', width, 14, GREY_DARK)
    paragraph(ctx, x, y + 4, 'Playing and Scoring below open the rules; a click on a page '
              'closes it.', width, 14, GREY_DARK)
    return Picture(surface)


def page(title, columns):
    """A help page: a title and two columns of headed paragraphs."""
    w, h = PAGE
    surface, ctx = canvas(w, h)
    ctx.set_source_rgb(*IVORY)
    ctx.paint()
    ctx.set_source_rgb(*GOLD)
    ctx.set_line_width(4)
    ctx.rectangle(2, 2, w - 4, h - 4)
    ctx.stroke()
    text(ctx, w / 2, 30, title, 19, TEAL, True, 'centre')
    col_w = (w - 60) / 2
    for i, sections in enumerate(columns):
        x = 20 + i * (col_w + 20)
        y = 54
        for head, body in sections:
            if head:
                text(ctx, x, y, head, 13, NAVY, True)
                y += 16
            y = paragraph(ctx, x, y, body, col_w, 11.5, NAVY, leading=1.3) + 3
    text(ctx, w / 2, h - 10, 'Click the page to close it.', 11, TEAL, align='centre')
    return Picture(surface)


def page_playing():
    return page('Playing Quadrille', [[
        ('The rows', 'Roll throws a row of five dice into the top of the board. Click dice to '
         'hold them: the next Roll throws only the others, with new faces and colours. A row '
         'has three rolls at most. Then click a free cell to score the row; it slides down '
         'and Roll throws the next.'),
        ('Undo', 'Undo, beside the cell scored last (or the U key), takes that score back '
         'once; the dice return as they were. The last line cannot be undone.'),
    ], [
        ('The lines', 'After the fifth row the grid is full. Its seven lines, the five '
         'columns and the two diagonals, are scored as well, one by one. Choose a line by '
         'its arrow above the board or by the keys 1 to 7.'),
        ('Swaps', 'Drag a die onto another die of its row to swap the two. The dice of scored '
         'lines are locked, and so is a row\'s last free die. After each line the next is '
         'chosen for you: the one your swaps touched most.'),
        ('The end', 'When all twelve cells are filled the game is over; New starts the next.'),
    ]])


def page_scoring():
    return page('The cells', [[
        ('Left cells', 'Sixes, fives, fours, threes and twos score twice the face for each '
         'die showing it: three fives make 30. Three or more of those dice in one colour add '
         'a colour bonus of 3. No such die scores 0.'),
        ('', 'Chance scores the sum of the five dice.'),
        ('Multipliers', 'A left total over 80 is doubled; over 100, 120, 140 and 160 it is '
         'multiplied by 4, 6, 8 and 10. A right total over 100, 150, 200, 250 and 300 is '
         'multiplied by 2, 3, 4, 5 and 6. The score is the two totals, each times its '
         'multiplier.'),
    ], [
        ('Right cells', 'The sum of the five dice plus a bonus; a cell the dice do not make '
         'scores 0.'),
        ('', 'Five of a kind: sum + 50; in one colour +10.'),
        ('', 'One colour: sum + 40; +10 more if also five of a kind or a straight.'),
        ('', 'Four of a kind: sum + 30; +8 if four of them share a colour.'),
        ('', 'Straight, 1 to 5 or 2 to 6: sum + 20; +5 if in order along the line, '
         '+10 in one colour.'),
        ('', 'Full house, three and two of a kind (five of a kind counts): sum + 10; '
         'in one colour +5.'),
        ('', 'Two pair (a full house or four of a kind counts): the sum; +4 if both pairs '
         'share one colour.'),
    ]])


def options_background():
    return options_page('Options', 360, [
        HINT_ROW, (352, 'Line markers', ((301, 'on'), (466, 'off')))], 405, [
        (160, 226, 'Hints tell what to do next. Line markers frame the dice of the line chosen in '
         'the second half.', 480, 'centre')])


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
    ] + options_controls()),
    Entry(12, 'Quadrille help background', [surf('background', help_background)]),
    Entry(13, 'Quadrille help pages', [
        arr('page A button', 2, lambda: draw.button_set('Playing', 104, 34)),
        arr('page B button', 2, lambda: draw.button_set('Scoring', 104, 34)),
        surf('page A', page_playing),
        surf('page B', page_scoring),
    ]),
    Entry(14, 'Quadrille table', [tex('background', game_background)]),
    Entry(15, 'Quadrille about jingle', [wav('about jingle', jingle)]),
    Entry(16, 'Quadrille and Nonesuch buttons', [
        arr('Roll button', 3, roll_button),
        tex('Roll shadow', roll_shadow),
    ] + bottom_buttons(BUTTON_DROP) + [
        arr('second-half help toggle', 2, lambda: [help_toggle(0), help_toggle(1)]),
    ]),
    Entry(18, 'Quadrille markers, pictures and font', [
        arr('column line markers', 2, lambda: [arrow('down', 0), arrow('down', 1)]),
        arr('marker 49', 2, lambda: [arrow('down-right', s, 56) for s in (0, 1)]),
        arr('marker 55', 2, lambda: [arrow('down-left', s, 64, ax=52) for s in (0, 1)]),
        tex('about picture', game_about),
        tex('title picture', lambda: name_card('Quadrille')),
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


# ---- previews: the pictures where the scene's actors stand, far to near --------------

def cell_y(k):
    return 52 + 80 * k


CELL_X = (112, 686)
BOTTOM_BUTTONS = [(2, -12), (3, 97), (4, 550), (5, 622), (6, 694)]


def cells(values):
    """Filled cells {(column, k): value}: plate and number."""
    layers = []
    for (col, k), v in sorted(values.items()):
        x, y = CELL_X[col], cell_y(k)
        layers.append(at(45, 2, x, y))
        # a label with frames: the caption ends 8 px above the plate's bottom
        layers.append(label(42, 0, x, y + CELL_PLATE_ORIGIN[1] + CELL_PLATE[1], str(v),
                            align_x=0, align_y=2))
    return layers


def numbers(score, best, left, right):
    return [label(42, 0, 385, 69, str(score), align_x=0), label(42, 0, 506, 69, str(best), align_x=0),
            label(42, 0, 113, 519, str(left), align_x=0), label(42, 0, 687, 519, str(right), align_x=0)]


def buttons(new_state=0):
    return [at(16, i, x, 527, new_state if i == 3 else 0) for i, x in BOTTOM_BUTTONS]


def grid(rows, frame=lambda c, r: (c * 3 + r) % 6):
    return [at(31, (c + 2 * r) % 4, dice_column_x(c), slot_y(r), frame(c, r))
            for r in rows for c in range(5)]


CELL_HOTSPOTS = [hotspot(x0, 24 + 80 * k, x1, 95 + 80 * k)
                 for k in range(6) for x0, x1 in ((14, 211), (588, 785))]

FIRST_HALF_CELLS = {(0, 0): 36, (0, 1): 43, (1, 3): 33, (0, 5): 21}

PREVIEWS = [
    Preview('Quadrille, first half: second roll, a colour bonus, undo', [
        at(14, 0, 0, 0)]
        + cells(FIRST_HALF_CELLS)
        + grid(range(3))
        + [at(31, c, dice_column_x(c), slot_y(4), 4 - c) for c in (0, 1, 3, 4)]
        + [at(32, 1, dice_column_x(2), 150, 3), at(33, 4, dice_column_x(1), slot_y(4)),
           at(33, 4, dice_column_x(4), slot_y(4))]
        + [at(42, 2, LADDER_X[0], RUNGS[0]), at(42, 2, LADDER_X[1], RUNGS[0])]
        + [at(18, 26, *TOP_AT), at(16, 0, *ROLL_AT), at(16, 1, *ROLL_AT), at(18, 15, 240, 401)]
        + buttons()
        + [at(45, 1, CELL_X[0], cell_y(1) - 25), at(45, 3, CELL_X[1], cell_y(3) + 30)]
        + numbers(134, 1640, 100, 33) + CELL_HOTSPOTS),
    Preview('Quadrille, first half: fifth row, no rolls left, Roll disabled', [
        at(14, 0, 0, 0)] + grid(range(4)) + grid([4], lambda c, r: c)
        + [at(18, 26, *TOP_AT), at(16, 0, *ROLL_AT, 2), at(16, 1, *ROLL_AT), at(18, 19, 271, 401)]
        + buttons() + numbers(0, 1640, 0, 0)),
    Preview('Quadrille, second half: a line chosen, a drag off the row, help open', [
        at(14, 0, 0, 0)]
        + cells({(0, 0): 36, (0, 1): 45, (0, 2): 24, (0, 3): 18, (1, 4): 32})
        + grid(range(5), lambda c, r: (c + 2 * r) % 6)
        + [at(33, (c + 2 * r) % 4, dice_column_x(c), slot_y(r), 4 if r < 2 else 0)
           for r in range(5) for c in range(5)]
        + [at(33, 5, dice_column_x(2), slot_y(r)) for r in range(5)]
        + [at(42, 2, LADDER_X[0], RUNGS[1])]
        + [at(18, 26, *TOP_AT), at(18, 7, 213, 89), at(18, 8, 498, 89)]
        + [at(18, 6, 269 + 50 * i, 92, 1 if i == 2 else 0) for i in range(5)]
        + [at(18, 16, 233, 401), at(16, 7, 513, 403, 1), at(18, 27, 222, 439)]
        + buttons()
        + [at(36, 0, 452, 290, 1), at(33, 6 + 1, 452, 290, 3)]
        + numbers(340, 1640, 123, 32)),
    Preview('Quadrille, second half: no die can be moved', [
        at(14, 0, 0, 0)]
        + cells({(0, 0): 36, (0, 1): 45, (0, 2): 24, (0, 3): 18, (0, 4): 8, (1, 4): 32,
                 (1, 0): 80, (1, 1): 0, (1, 2): 0, (1, 3): 50})
        + grid(range(5), lambda c, r: (c + 2 * r) % 6)
        + [at(33, (c + 2 * r) % 4, dice_column_x(c), slot_y(r), 4) for r in range(5)
           for c in range(5)]
        + [at(33, 5, dice_column_x(r), slot_y(r)) for r in range(5)]
        + [at(42, 2, LADDER_X[0], RUNGS[2]), at(42, 2, LADDER_X[1], RUNGS[1])]
        + [at(18, 26, *TOP_AT), at(18, 7, 213, 89, 1), at(18, 17, 226, 401)]
        + buttons() + [at(45, 3, CELL_X[1], cell_y(3) + 30)]
        + numbers(1396, 1640, 131, 162)),
    Preview('Quadrille, intro', [
        at(14, 0, 0, 0), at(18, 26, *TOP_AT)] + buttons(2)
        + numbers(0, 1640, 0, 0) + [at(18, 10, 272, 22), at(18, 9, 271, 118)]),
    Preview('Quadrille, after the intro: initials and first hint', [
        at(14, 0, 0, 0), at(18, 26, *TOP_AT), at(18, 11, 274, 213), at(16, 0, *ROLL_AT),
        at(16, 1, *ROLL_AT), label(18, 28, 342, 259, 'ABCDEFG'), at(18, 12, 271, 401)]
        + buttons(2) + numbers(0, 1640, 0, 0)),
    Preview('Quadrille, end of a game: record and celebration', [
        at(14, 0, 0, 0)]
        + cells({(c, k): 10 + 7 * k + 30 * c for c in (0, 1) for k in range(6)})
        + grid(range(5), lambda c, r: (c + r) % 6)
        + [at(42, 2, LADDER_X[0], RUNGS[4]), at(42, 2, LADDER_X[1], RUNGS[3])]
        + [at(18, 26, *TOP_AT), at(42, 1, 270, 401), at(18, 20, 273, 106)]
        + buttons() + numbers(3250, 3250, 225, 345)),
    Preview('Quadrille, new-game and quit dialogs', [
        at(14, 0, 0, 0), at(18, 26, *TOP_AT)] + buttons() + numbers(312, 1640, 61, 0)
        + [dialog((18, 2), (18, 4), 2, 400, 267)]),
    Preview('Quadrille help', [
        at(12, 0, 0, 0), at(2, 0, 88, 512), at(2, 1, 216, 512), at(13, 0, 94, 428),
        at(13, 1, 206, 428)]),
    Preview('Quadrille help, page A', [
        at(12, 0, 0, 0), at(2, 0, 88, 512), at(2, 1, 216, 512), at(13, 0, 94, 428, 1),
        at(13, 1, 206, 428), at(13, 2, 92, 120)]),
    Preview('Quadrille help, page B', [
        at(12, 0, 0, 0), at(2, 0, 88, 512), at(2, 1, 216, 512), at(13, 0, 94, 428),
        at(13, 1, 206, 428, 1), at(13, 3, 92, 120)]),
    Preview('Quadrille help, about', [
        at(12, 0, 0, 0), at(2, 0, 88, 512, 1), at(2, 1, 216, 512), at(13, 0, 94, 428),
        at(13, 1, 206, 428), at(21, 0, 261, 77)]),
    Preview('Quadrille options', [
        at(8, 0, 0, 0), at(8, 1, 280, 445), at(8, 2, 410, 445), at(8, 4, 340, 102),
        at(8, 4, 455, 171), at(8, 3, 277, 279, 1), at(8, 3, 443, 279), at(8, 3, 622, 279),
        at(8, 3, 277, 331), at(8, 3, 443, 331, 1), label(25, 0, 285, 399, 'ABCDEFG'),
        hotspot(298, 283, 410, 306), hotspot(459, 283, 586, 306), hotspot(634, 283, 685, 306),
        hotspot(298, 335, 363, 358), hotspot(459, 335, 518, 358)]),
]
