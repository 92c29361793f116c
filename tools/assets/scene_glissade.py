"""Glissade's own entries: its table with the board and the big house, the
buttons, pictures, hints and end messages, the reserve box, the blocker, its
sounds, help, options and music; and the entries it reads with other games
(statistics and options backgrounds, triple and landing sounds), continued
where a module before this one made them."""
import functools
import math
import random

import draw
import music
from draw import (GOLD, GREY_DARK, IVORY, NAVY, PARCHMENT, TEAL, TEAL_DEEP, TEAL_LIGHT,
                  Picture, canvas, heading, inset, panel, paragraph, rounded, text)
from preview import Preview, at, hotspot, label
from scene_shared import name_card
from sound import Sound, note
from table import Entry, arr, mid, surf, tex, wav

W, H = 800, 600
DARK_CARD = (0x17 / 255, 0x3c / 255, 0x47 / 255)
SLATE = (0x4b / 255, 0x52 / 255, 0x5a / 255)

# The board: cell (row, col) at (262 + 46 col, 219 + 46 row).
PITCH = 46
BOARD = (239, 196, 7 * PITCH, 7 * PITCH)
SCORE_AT, BEST_AT = (385, 51), (506, 51)
# Buttons of entry 109 in its order: Go, Options, New, Stats, Help, Quit.
BUTTONS = [(652, 520), (654, 230), (653, 180), (653, 280), (653, 330), (653, 380)]
SIDE_BUTTON = (118, 36)
GO_BUTTON = (118, 40)
# The reserve box stands at (580, 184) in front of the waiting dice and
# covers x 578-617, y 199-514; the triples-left counter shows at (599, 357).
BOX_AT = (580, 184)
BOX = (578, 199, 40, 316)
COUNTER_AT = (599, 357)
HINT_Y = 91
MESSAGE_X, H3_X = 271, 230
MESSAGE = (258, 52)
H3 = (340, 58)
BONUS_AT, BONUS = (340, 151), (120, 42)
ABOUT = (258, 290)
ABOUT_GAME, ABOUT_HELP = (271, 118), (261, 77)
INITIALS_AT, INITIALS_BOX = (275, 170), (343, 216)
OVERLAY_FRAMES, OVERLAY = 5, 52


def cell_x(col):
    return 262 + PITCH * col


def cell_y(row):
    return 219 + PITCH * row


def slot(n):
    """Big-house slot n, where the first die of the n-th triple lands; the
    other two stack 4 and 8 px right and below."""
    return 33 + 46 * (n % 3), 200 + 48 * (n // 3)


# ---- the table -----------------------------------------------------------------

def board_card(ctx):
    x, y, w, h = BOARD
    ctx.set_source_rgba(0, 0, 0, 0.3)
    rounded(ctx, x - 2, y, w + 8, h + 9, 14)
    ctx.fill()
    ctx.set_source(draw.vgradient(ctx, y, y + h, DARK_CARD, TEAL_DEEP))
    rounded(ctx, x - 6, y - 6, w + 12, h + 12, 14)
    ctx.fill()
    for r in range(7):
        for c in range(7):
            cx, cy = cell_x(c), cell_y(r)
            ctx.set_source_rgba(*draw.rgba(TEAL_LIGHT, 0.08 if (r + c) % 2 else 0.04))
            rounded(ctx, cx - 21, cy - 21, 42, 42, 8)
            ctx.fill_preserve()
            ctx.set_source_rgba(*draw.rgba(TEAL_LIGHT, 0.4))
            ctx.set_line_width(1.2)
            ctx.stroke()
    ctx.set_source_rgb(*GOLD)
    ctx.set_line_width(3)
    rounded(ctx, x - 4.5, y - 4.5, w + 9, h + 9, 13)
    ctx.stroke()


def big_house(ctx):
    """Where the taken triples lie, three dice to a slot. The first column's
    dice stand 13 px from the table's edge, so the card's left edge only
    clears the frame line; its bottom keeps the frame line's margin."""
    panel(ctx, 11, 148, 147, 419, fill=DARK_CARD, fill2=TEAL_DEEP, radius=12, line=2)
    text(ctx, 84.5, 167, 'Triples taken', 12, GOLD, True, 'centre')
    for n in range(24):
        x, y = slot(n)
        ctx.set_source_rgba(*draw.rgba(TEAL_LIGHT, 0.35))
        ctx.set_line_width(1.2)
        rounded(ctx, x - 18, y - 18, 44, 44, 8)
        ctx.stroke()


def points_card(ctx):
    # a frame line's margin inside the frame line at x 791
    panel(ctx, 628, 30, 153, 134, fill=DARK_CARD, fill2=TEAL_DEEP, radius=12, line=2)
    text(ctx, 704.5, 50, 'Points', 13, GOLD, True, 'centre')
    rows = [('start', '200'), ('a triple', '100'), ('of one colour', '200'),
            ('all 24 taken', '+1000'), ('a drag that moves', '-10')]
    for i, (what, value) in enumerate(rows):
        y = 72 + 19 * i
        text(ctx, 640, y, what, 11, PARCHMENT)
        text(ctx, 771, y, value, 11, IVORY, True, 'right')


@functools.lru_cache(maxsize=None)
def game_background():
    surface, ctx = canvas(W, H)
    draw.table_background(ctx, W, H)
    heading(ctx, 118, 64, 'Glissade', 30)
    text(ctx, 118, 86, 'slide the dice, take the triples', 11, PARCHMENT, align='centre')
    # score and best score, right-aligned numbers of the digit font
    for (x, y), cap in ((SCORE_AT, 'score'), (BEST_AT, 'best')):
        inset(ctx, x - 92, y - 14, 93, 28, 8)
        text(ctx, x - 46, y - 19, cap, 11, PARCHMENT, True, 'centre')
    board_card(ctx)
    big_house(ctx)
    points_card(ctx)
    # the reserve box's shadow; the box itself stands in front of the dice
    bx, by, bw, bh = BOX
    ctx.set_source_rgba(0, 0, 0, 0.3)
    ctx.rectangle(bx + 4, by + 5, bw, bh)
    ctx.fill()
    return Picture(surface)


def reserve_box():
    """Entry 113: hides the reserve dice; they slide out of its left side
    onto the board. Opaque all over; the counter stands between its captions."""
    bx, by, w, h = BOX
    surface, ctx = canvas(w, h)
    # square corners: a clear pixel would let a waiting die show
    ctx.set_source_rgb(*draw.GOLD_DARK)
    ctx.rectangle(0, 0, w, h)
    ctx.fill()
    ctx.set_source(draw.vgradient(ctx, 0, h, (0x1f / 255, 0x5e / 255, 0x6b / 255), TEAL_DEEP))
    rounded(ctx, 2.5, 2.5, w - 5, h - 5, 6)
    ctx.fill()
    # no window of its own for the counter: the counter is shown only once
    # the dealt board has settled, and an empty frame would stand before Go
    wy = COUNTER_AT[1] - by
    for s, cy in (('RESERVE', (wy - 13) / 2 + 2), ('REFILLS LEFT', (wy + 13 + h) / 2)):
        ctx.save()
        ctx.translate(w / 2 + 4, cy)
        ctx.rotate(-math.pi / 2)
        text(ctx, 0, 0, s, 11, GOLD, True, 'centre')
        ctx.restore()
    return Picture(surface, (bx - BOX_AT[0], by - BOX_AT[1]))



# ---- buttons -------------------------------------------------------------------

def buttons():
    side = functools.partial(draw.button_set, size=15)
    return [
        arr('Go button', 3, lambda: draw.button_set('Go', *GO_BUTTON, 3, style='gold', size=18)),
        arr('Options button', 2, lambda: side('Options', *SIDE_BUTTON)),
        arr('New button', 3, lambda: side('New', *SIDE_BUTTON, 3)),
        arr('Stats button', 2, lambda: side('Stats', *SIDE_BUTTON)),
        arr('Help button', 2, lambda: side('Help', *SIDE_BUTTON)),
        arr('Quit button', 2, lambda: side('Quit', *SIDE_BUTTON, style='coral')),
    ]


# ---- pictures of entry 110 -----------------------------------------------------------

def about_picture():
    """Shown over the empty board at the intro and as the help's about
    page: the name, a triple of one face in three colours, the game."""
    w, h = ABOUT
    surface, ctx = canvas(w, h)
    panel(ctx, 3, 3, w - 10, h - 10, radius=18, line=4)
    heading(ctx, (w - 4) / 2, 52, 'Glissade', 32, NAVY)
    cx = (w - 4) / 2
    ctx.set_source_rgba(*draw.rgba(GOLD, 0.45))
    rounded(ctx, cx - 66, 76, 132, 42, 11)
    ctx.fill()
    for i, colour in enumerate((1, 0, 2)):
        draw.die_shape(ctx, cx - 42 + 42 * i, 97, 34, colour, 4)
    y = 150
    for s in ('Slide runs of dice along a 7\u00a0x\u00a07 board and take triples of one face.',
              'The fifth game of Kestrova, made by Morvane.'):
        y = paragraph(ctx, 22, y, s, w - 48, 14, NAVY, align='centre') + 8
    return Picture(surface)


def title_picture():
    return name_card('Glissade', 200, 56, radius=12, baseline=36, size=26)


def triple_marker(horizontal):
    """Behind the three dice of a triple, round all three cells: a gold
    band that shows in the gaps between the dice."""
    w, h = (3 * PITCH, PITCH) if horizontal else (PITCH, 3 * PITCH)
    surface, ctx = canvas(w, h)
    ctx.set_source_rgba(*draw.rgba(GOLD, 0.45))
    rounded(ctx, 0, 0, w, h, 12)
    ctx.fill()
    ctx.set_source_rgb(*GOLD)
    ctx.set_line_width(3)
    rounded(ctx, 1.5, 1.5, w - 3, h - 3, 11)
    ctx.stroke()
    return Picture(surface, (-PITCH // 2, -PITCH // 2))


def bonus_picture():
    w, h = BONUS
    surface, ctx = canvas(w, h)
    panel(ctx, 2, 2, w - 6, h - 6, fill=NAVY, fill2=TEAL_DEEP, edge=GOLD, radius=10, line=2, shade=False)
    text(ctx, (w - 2) / 2, 19, 'One colour!', 13, GOLD, True, 'centre')
    text(ctx, (w - 2) / 2, 33, '200 points', 11, IVORY, align='centre')
    return Picture(surface)


# ---- hints and end messages ----------------------------------------------------------

H3_LINES = ('Drag dice along their rows and columns.',
            'Three equal faces in a line make a triple.',
            'Each drag that moves the board costs 10.')
END_MESSAGES = [
    ('Your best score ever!', 'Press New for another board.'),    # E1
    ('Into the top ten!', 'Among the best of all players.'),      # E2
    ('Into your top ten!', 'One of your best boards.'),           # E3
    ('A new record!', 'The best score of all players.'),          # E0
    ('No record this time.', 'Press New for a fresh board.'),     # E4
    ('Your first game!', 'Now you have a score to beat.'),        # E5
]


def h3_hint():
    """H3, a plain surface at (230, 91): the hint card on its own piece of
    the table, since a surface has no clear pixels."""
    w, h = H3
    surface, ctx = canvas(w, h)
    ctx.set_source_surface(game_background().surface, -H3_X, -HINT_Y)
    ctx.paint()
    ctx.set_source_surface(draw.message(H3_LINES, w, h, 'hint', 12.5).surface, 0, 0)
    ctx.paint()
    return Picture(surface)


# ---- the blocker -------------------------------------------------------------------

def blocker_face():
    """A slate block with an iron cross: no pips, no die colour."""
    size = draw.DIE
    surface, ctx = canvas(size, size)
    ctx.set_source_rgb(*draw.mix(SLATE, draw.BLACK, 0.5))
    ctx.rectangle(1, 1, size - 2, size - 2)
    ctx.fill()
    ctx.set_source(draw.vgradient(ctx, 2, size - 2, draw.mix(SLATE, draw.WHITE, 0.25), SLATE))
    ctx.rectangle(3, 3, size - 6, size - 6)
    ctx.fill()
    ctx.set_line_cap(1)
    for width, colour in ((7, draw.mix(SLATE, draw.BLACK, 0.55)), (4, draw.GREY)):
        ctx.set_line_width(width)
        ctx.set_source_rgb(*colour)
        ctx.move_to(9, 9)
        ctx.line_to(size - 9, size - 9)
        ctx.move_to(size - 9, 9)
        ctx.line_to(9, size - 9)
        ctx.stroke()
    for x, y in ((7, 7), (size - 7, 7), (7, size - 7), (size - 7, size - 7)):
        ctx.arc(x, y, 2.2, 0, 2 * math.pi)
        ctx.set_source_rgb(*PARCHMENT)
        ctx.fill()
    return draw.centred(surface)


def padlock(ctx, cx, cy, body=draw.GREY):
    ctx.set_line_width(2.2)
    ctx.set_source_rgb(*NAVY)
    ctx.arc(cx, cy - 4, 4, math.pi, 0)
    ctx.stroke()
    ctx.set_source_rgb(*body)
    rounded(ctx, cx - 6, cy - 4, 12, 9, 2)
    ctx.fill_preserve()
    ctx.set_line_width(1.2)
    ctx.set_source_rgb(*NAVY)
    ctx.stroke()


def blocker_overlay():
    """Frame 0 shows nothing (free); the frames after it close two bands
    over the block and the last one hangs the lock on its corner."""
    c = OVERLAY / 2
    frames = []
    for i in range(OVERLAY_FRAMES):
        t = i / (OVERLAY_FRAMES - 1)
        surface, ctx = canvas(OVERLAY, OVERLAY)
        if t > 0:
            ctx.set_source_rgba(*draw.rgba(NAVY, 0.55 * t))
            for y in (c - 12, c + 8):
                ctx.rectangle(c - 20, y, 40 * t, 4)
            ctx.fill()
        if t == 1:
            padlock(ctx, c + 19, c + 18)
        frames.append(draw.centred(surface))
    return frames


# ---- help -------------------------------------------------------------------------

HELP = [[
    ('The board', 'Go deals 24 dice onto the 7 x 7 board; 48 more wait in the reserve box on '
     'the right. You start with 200 points.'),
    ('Moving', 'Press a die and drag it along its row or its column. The run of dice it belongs '
     'to slides with it, the dice behind it too, into the empty cells ahead. A drag may cross '
     'several cells. Blockers and locked dice never move, and a run stops at them.'),
    ('The cost', 'A drag that moves the board costs 10 points, however far it goes. A drag that '
     'leaves the board as it was costs nothing.'),
], [
    ('Triples', 'Three dice of the same face side by side in a row or a column make a triple, '
     'whatever their colours; a locked die counts. The triple flies to the big house on the '
     'left and scores 100 points, or 200 when the three dice are of one colour.'),
    ('Refills', 'Three reserve dice take the cells of a triple, the middle one locked. The '
     'counter on the box shows the refills left, 16 at the start. Then each triple leaves a '
     'blocker in its middle cell and its outer cells empty.'),
    ('The end', 'Take all 24 triples to win, with 1000 points more. A drag that leaves you at '
     '0 points or below loses the game.'),
]]
KEYS = ('Keys: Enter is Go, F1 opens this help, F7 the statistics, F8 starts a new game, '
        'Esc or F9 asks to leave.')


def help_page():
    surface, ctx = canvas(W, H)
    draw.table_background(ctx, W, H)
    heading(ctx, W / 2, 56, 'Glissade Help', 32)
    panel(ctx, 50, 74, 700, 426, radius=16)
    col_w = 300
    for i, sections in enumerate(HELP):
        x, y = 76 + i * (col_w + 48), 104
        for head, body in sections:
            text(ctx, x, y, head, 16, TEAL, True)
            y = paragraph(ctx, x, y + 21, body, col_w, 13, NAVY, leading=1.32) + 10
        if y > 470:
            raise ValueError('help column %d runs into the keys line' % i)
    paragraph(ctx, 76, 482, KEYS, 650, 12, GREY_DARK, align='centre')
    return Picture(surface)


# ---- sounds and music -----------------------------------------------------------------

def snd_shift():
    """A run sliding and settling: a soft swish and two light knocks."""
    s = Sound(0.4, 501)
    s.noise(0.0, 0.3, 0.35, 0.09, 0.85)
    s.clack(0.16, 0.35, 2000, 0.008)
    s.clack(0.22, 0.25, 2300, 0.008)
    return s.wave(0.7)


def snd_no_shift():
    """Nothing moved: a short dull bump."""
    s = Sound(0.25, 502)
    s.tone(0.0, 0.2, note(50), 0.5, 0.003, 0.06, 'tri', bend=-0.2)
    s.clack(0.0, 0.25, 700, 0.02)
    return s.wave(0.6)


def snd_triple_one_suit():
    """Three bells climbing into a bright chord with a sparkle on top."""
    s = Sound(1.5, 504)
    for i, n in enumerate((72, 76, 79)):
        s.tone(i * 0.08, 0.5, note(n), 0.28, 0.003, 0.15, 'bell')
    s.chord(0.26, 1.2, (72, 79, 84, 88), 0.18, 0.45, 'bell', spread=0.02)
    for i, n in enumerate((96, 100, 103)):
        s.tone(0.3 + i * 0.05, 0.5, note(n), 0.12, 0.002, 0.12, 'bell')
    return s.wave()


def snd_blocker_landing():
    """Stone on the board: a low, heavy knock."""
    s = Sound(0.4, 506)
    s.clack(0.0, 0.8, 520, 0.03)
    s.tone(0.0, 0.3, note(31), 0.5, 0.002, 0.07, 'sine')
    return s.wave(0.75)


def snd_removal():
    """A die taking off for the big house: a rising whoosh."""
    s = Sound(0.45, 507)
    s.noise(0.0, 0.4, 0.3, 0.12, 0.7)
    s.tone(0.0, 0.35, note(64), 0.18, 0.02, 0.12, 'sine', bend=1.0)
    return s.wave(0.7)


def jingle():
    """A glissando up the scale, landing on a held chord."""
    s = Sound(2.0, 508)
    for i, n in enumerate((60, 62, 64, 67, 69, 72, 74, 76, 79)):
        s.tone(i * 0.045, 0.4, note(n), 0.2, 0.002, 0.12, 'bell')
    s.chord(0.45, 1.5, (53, 60, 65, 69, 72), 0.16, 0.6, 'bell', spread=0.03)
    return s.wave()


def game_music():
    bars = [(0, 'maj7'), (2, 'min7'), (5, 'maj7'), (7, 'sus4'),
            (9, 'min7'), (4, 'min7'), (5, 'add9'), (7, 'dom7'),
            (0, 'maj7'), (9, 'min9'), (2, 'min7'), (7, 'dom7'),
            (5, 'maj7'), (4, 'min7'), (2, 'min7'), (7, 'sus4')]
    return music.compose(bars, key=5, scale='major', bpm=100, lead='flute',
                         bass='fretless', pad='warm_pad', seed=114, drums='light',
                         swing=0.1, counter='harp')


ENTRIES = [
    Entry(104, 'Glissade help page', [surf('help page', help_page)]),
    Entry(105, 'Glissade table', [tex('background', game_background)]),
    Entry(106, 'Glissade about jingle', [wav('about jingle', jingle)]),
    Entry(107, 'Glissade blocker face', [arr('blocker face', 1, lambda: [blocker_face()])]),
    Entry(108, 'Glissade blocker lock overlay', [
        arr('blocker lock overlay', OVERLAY_FRAMES, blocker_overlay)]),
    Entry(109, 'Glissade buttons', buttons()),
    Entry(110, 'Glissade pictures', [
        tex('about picture', about_picture),
        tex('title picture (not shown)', title_picture),
        tex('row marker', lambda: triple_marker(True)),
        tex('column marker', lambda: triple_marker(False)),
        tex('one-colour bonus', bonus_picture),
    ]),
    Entry(112, 'Glissade hint H3', [surf('H3 hint after the deal', h3_hint)]),
    Entry(113, 'Glissade reserve box', [tex('reserve box', reserve_box)]),
    Entry(114, 'Glissade music', [mid('music', game_music)]),
    Entry(56, 'Glissade end messages', [
        tex('%s end message' % tag, (lambda lines=lines: draw.message(lines, *MESSAGE, 'end', 13)))
        for tag, lines in zip(('E1', 'E2', 'E3', 'E0', 'E4', 'E5'), END_MESSAGES)]),
    Entry(30, 'Glissade shift sounds', [wav('shift', snd_shift), wav('no shift', snd_no_shift)]),
    # after the run and margin sounds, which Glissade plays as its triple and landing
    Entry(52, 'run and triple sounds', [wav('triple of one colour found', snd_triple_one_suit)],
          continues=True),
    Entry(60, 'margin and landing sounds', [
        wav('blocker landing', snd_blocker_landing),
        wav('removal', snd_removal),
    ], continues=True),
]


# ---- previews: the pictures where the scene's actors stand, far to near ------------------

def deal(seed=5):
    """A dealt board as the game deals it: 72 kinds, three of each, the
    first 24 on the cells with row + col odd."""
    rng = random.Random(seed)
    kinds = [k for k in range(24) for _ in range(3)]
    rng.shuffle(kinds)
    cells = [(r, c) for r in range(7) for c in range(7) if (r + c) % 2]
    return {rc: kinds[i] for i, rc in enumerate(cells)}


def dice(board):
    """{(row, col): kind} as die faces; kind 24 is a blocker."""
    layers = []
    for (r, c), kind in sorted(board.items()):
        if kind == 24:
            layers += [at(107, 0, cell_x(c), cell_y(r)), at(108, 0, cell_x(c), cell_y(r), OVERLAY_FRAMES - 1)]
        else:
            layers.append(at(31, kind // 6, cell_x(c), cell_y(r), kind % 6))
    return layers


def taken(n):
    """The first n triples in the big house, each a stack of three."""
    layers = []
    for t in range(n):
        x, y = slot(t)
        for k in range(3):
            layers.append(at(31, (t + k * (t % 2)) % 4, x + 4 * k, y + 4 * k, t % 6))
    return layers


def table_layers(go_state=2, new_state=0, score=200, best=1260):
    layers = [at(105, 0, 0, 0)]
    # Go is hidden (None) during the intro
    layers += [at(109, i, x, y, (go_state if i == 0 else new_state if i == 2 else 0))
               for i, (x, y) in enumerate(BUTTONS) if i or go_state is not None]
    layers += [label(42, 0, *SCORE_AT, str(score), align_x=1),
               label(42, 0, *BEST_AT, str(best), align_x=1)]
    return layers


def box():
    return [at(113, 0, *BOX_AT)]


# a horizontal triple of fours in one colour at row 3, columns 2-4, its
# middle die locked; another locked die at row 2; two blockers
MID_GAME = {(0, 1): 3, (0, 3): 15, (1, 0): 8, (1, 2): 20, (1, 4): 2, (1, 6): 11,
            (2, 0): 24, (2, 1): 21, (2, 2): 10, (2, 3): 15, (2, 5): 1,
            (3, 0): 16, (3, 2): 3, (3, 3): 3, (3, 4): 3, (3, 6): 12,
            (4, 1): 13, (4, 3): 19, (4, 4): 7, (4, 5): 10,
            (5, 0): 17, (5, 2): 2, (5, 4): 24, (5, 6): 6, (6, 1): 18, (6, 3): 14, (6, 5): 22}
# a run of two dice pulled up from rows 4 and 5 of column 2, 30 px so far
DRAGGED = {(0, 1): 3, (2, 2): 7, (4, 3): 12, (5, 1): 19, (6, 4): 0, (3, 0): 22, (1, 5): 9}
END_BOARD = {(r, c): 24 for r, c in ((0, 2), (1, 5), (2, 1), (3, 3), (4, 6), (5, 0), (5, 4), (6, 2))}

PREVIEWS = [
    Preview('Glissade, the dealt board', table_layers() + dice(deal()) + box()
            + [at(112, 0, H3_X, HINT_Y)]),
    Preview('Glissade, a triple of one colour, a locked die and blockers', table_layers(score=330)
            + taken(5) + [at(110, 2, cell_x(2), cell_y(3))] + dice(MID_GAME) + box()
            + [at(33, 0, cell_x(3), cell_y(3), 0), at(33, 3, cell_x(1), cell_y(2), OVERLAY_FRAMES - 1),
               at(110, 4, *BONUS_AT), at(112, 0, H3_X, HINT_Y)]),
    Preview('Glissade, a run dragged up its column', table_layers(score=170)
            + taken(6) + dice(DRAGGED)
            + [at(31, 1, cell_x(2), cell_y(4) - 30, 2), at(31, 0, cell_x(2), cell_y(5) - 30, 5)]
            + box() + [at(112, 0, H3_X, HINT_Y)]),
    Preview('Glissade, intro', table_layers(go_state=None, new_state=2) + box()
            + [at(110, 0, *ABOUT_GAME)]),
    Preview('Glissade, after the intro: initials and first hint',
            table_layers(go_state=0, new_state=2) + box()
            + [at(22, 1, MESSAGE_X, HINT_Y), at(22, 0, *INITIALS_AT),
               label(25, 0, *INITIALS_BOX, 'ABCDEFG')]),
    Preview('Glissade, all 24 triples taken: record', table_layers(score=3310, best=3310)
            + taken(24) + dice(END_BOARD) + box()
            + [at(56, 3, MESSAGE_X, HINT_Y), at(62, 0, 275, 300)]),
    Preview('Glissade help', [at(104, 0, 0, 0), at(2, 0, 278, 512), at(2, 1, 402, 512)]),
    Preview('Glissade help, about', [
        at(104, 0, 0, 0), at(2, 0, 278, 512, 1), at(2, 1, 402, 512), at(110, 0, *ABOUT_HELP)]),
    Preview('Glissade options (entries 63 and 9)', [
        at(63, 0, 0, 0), at(9, 0, 280, 445), at(9, 1, 410, 445), at(9, 3, 340, 102),
        at(9, 3, 455, 171), at(9, 2, 277, 279, 1), at(9, 2, 443, 279), at(9, 2, 622, 279),
        label(25, 0, 285, 351, 'ABCDEFG'),
        hotspot(298, 283, 410, 306), hotspot(459, 283, 586, 306), hotspot(634, 283, 685, 306)]),
    Preview('Glissade statistics (entries 48, 11 and 25)', [
        at(48, 0, 0, 0), at(11, 0, 201, 484, 1), at(11, 0, 201, 512, 0),
        at(11, 1, 359, 483), at(11, 2, 473, 483),
        label(25, 0, 283, 34, 'ABC'),
        label(25, 0, 152, 86, '\r'.join(['99999', ' 3310', ' 2870', ' 1460', ' 990', ' 640'])),
        label(25, 0, 242, 86, '\r'.join(['ZOE', 'ABC', 'ABC', 'MAX', 'ABC', 'KIM'])),
        label(25, 0, 481, 86, '\r'.join([' 190', '3310', '   0', ' 640'])),
        label(25, 0, 571, 86, '\r'.join(['ABC', 'ABC', 'ABC', 'ABC'])),
        label(25, 0, 220, 332, '1409', align_x=1), label(25, 0, 549, 332, '1035', align_x=1),
        label(25, 0, 510, 386, '12', align_x=1), label(25, 0, 510, 410, '3', align_x=1),
        label(25, 0, 510, 434, '1035', align_x=1)]),
]
