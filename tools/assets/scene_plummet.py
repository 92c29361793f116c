"""Plummet's own entries: its table with the columns, houses and tray, the
buttons, hints and end messages, the compact die strips, the statistics,
help and options backgrounds, and its sounds and music."""
import functools

import cairo

import draw
import music
import scene_shared
from draw import (GOLD, IVORY, NAVY, PARCHMENT, TEAL, TEAL_DEEP, TEAL_LIGHT,
                  Picture, canvas, heading, inset, panel, paragraph, rounded, text)
from preview import Preview, at, dialog, hotspot, label
from sound import Sound, note
from table import Entry, arr, mid, surf, tex, wav

W, H = 800, 600
DARK_CARD = scene_shared.DARK_CARD

# The columns: centres 82 px apart, the first place at y 214; every die is
# placed by its centre.
COLUMNS = 6
FIRST_Y = 214
HOUSE_Y = 161          # the houses; their dice wait at y 164, the counters at 160
TRAY_AT = (169, 534)   # the tray; its dice wait at y 554, the rows counter at (399, 553)
SEPARATOR_Y = 192
WELL = (74, 338)       # each column's well, from y 192
HOUSE = (70, 46)
HOUSE_ORIGIN = (-35, -17)
TRAY = (460, 41)        # just covers the waiting dice (to y 574), off the frame line at y 580
SEPARATOR = (4, 336)
COMPACT = (40, 16)     # a compact strip: only 16 px of a die show above the next
MESSAGE_Y = 91
HINT = (340, 50)       # at x 230, centred on the table
END = (254, 46)        # at x 273
BUTTON = (120, 40)
ROLL = (120, 44)
BUTTONS_AT = [('New', 656, 225), ('Options', 657, 275), ('Stats', 656, 325),
              ('Help', 656, 375), ('Quit', 656, 425)]
ROLL_AT = (657, 522)


def column_x(c):
    return 194 + 82 * c


def margin_slot(m):
    return 37 + 65 * (m % 2), 280 + 60 * (m // 2)


def layout(count, row):
    """Where a column of count dice shows its die of that row, and whether
    as a compact strip: rows below 2 (count - 7) are strips 16 px apart."""
    k = 2 * (count - 7)
    if k <= 0:
        return FIRST_Y + 40 * row, False
    if row < k:
        return 206 + 16 * row, True
    return 206 + 40 * row - 24 * k + 16, False


# ---- the table ----------------------------------------------------------------

def mini_run(ctx, x, y, size, pitch, colour):
    for i in range(6):
        draw.die_shape(ctx, x + i * pitch, y, size, colour, 6 - i)


def game_background():
    surface, ctx = canvas(W, H)
    draw.table_background(ctx, W, H)
    heading(ctx, 28, 62, 'Plummet', 30, align='left')
    text(ctx, 30, 82, 'a patience of dice', 12, TEAL_LIGHT, True)
    # score and best, drawn over by the digit font, centred on (385, 51)
    # and (506, 51)
    for cx, cap in ((385, 'score'), (506, 'best')):
        text(ctx, cx, 31, cap, 11, PARCHMENT, True, 'centre')
        inset(ctx, cx - 46, 36, 92, 30, 8)
    # the six column wells; the first place of each is marked
    for c in range(COLUMNS):
        x = column_x(c)
        inset(ctx, x - WELL[0] / 2, SEPARATOR_Y, WELL[0], WELL[1], 10)
        ctx.set_source_rgba(*draw.rgba(TEAL_LIGHT, 0.35))
        ctx.set_line_width(1.5)
        ctx.set_dash([4, 3])
        # small enough to hide under a die standing there
        rounded(ctx, x - 15.5, FIRST_Y - 15.5, 31, 31, 6)
        ctx.stroke()
        ctx.set_dash([])
    # the recess the tray lies in; it ends with the lid, which must reach
    # y 575 to cover the waiting dice
    inset(ctx, TRAY_AT[0] - 4, TRAY_AT[1] - 3, TRAY[0] + 8, TRAY[1] + 3, 12)
    margin(ctx)
    rule_card(ctx)
    # the buttons' column and the Roll well, a frame line's margin inside
    # the frame line
    inset(ctx, 646, 215, 135, 260, 12)
    inset(ctx, 647, 513, 134, 58, 12)
    return Picture(surface)


def margin(ctx):
    """The slots complete runs fly to: the m-th run's first die at
    (37 + 65 (m mod 2), 280 + 60 (m div 2)), the others 4 px further right
    and down each. The card ends 14 px above the frame line; the ninth
    slot's note stands in the free place beside it."""
    panel(ctx, 12, 226, 136, 340, fill=DARK_CARD, fill2=TEAL_DEEP, radius=12, line=2)
    text(ctx, 80, 248, 'Runs', 15, GOLD, True, 'centre')
    for m in range(9):
        x, y = margin_slot(m)
        ctx.set_source_rgba(*draw.rgba(TEAL_LIGHT, 0.3))
        rounded(ctx, x - 20, y - 20, 60, 60, 9)
        ctx.fill()
        ctx.set_source_rgba(*draw.rgba(TEAL_LIGHT, 0.55))
        ctx.set_line_width(1.5)
        rounded(ctx, x - 19.25, y - 19.25, 38.5, 38.5, 8)
        ctx.stroke()
        text(ctx, x, y + 6, str(m + 1), 16, draw.mix(TEAL_LIGHT, TEAL_DEEP, 0.35), True, 'centre')
    x, y = margin_slot(9)
    for i, line in enumerate(('the ninth', 'with three', 'colours')):
        text(ctx, x + 10, y - 6 + 13 * i, line, 10, TEAL_LIGHT, align='centre')


def rule_card(ctx):
    panel(ctx, 646, 30, 135, 170, fill=DARK_CARD, fill2=TEAL_DEEP, radius=12, line=2)
    cx = 646 + 135 / 2
    text(ctx, cx, 52, 'A run', 15, GOLD, True, 'centre')
    mini_run(ctx, cx - 45, 72, 17, 18, 0)
    text(ctx, cx, 100, '6 down to 1 in one', 11, PARCHMENT, align='centre')
    text(ctx, cx, 114, 'colour flies off', 11, PARCHMENT, align='centre')
    text(ctx, cx, 138, '+800 two colours', 11, IVORY, True, 'centre')
    text(ctx, cx, 153, '+1000 three colours', 11, IVORY, True, 'centre')
    text(ctx, cx, 180, 'each move -10', 12, GOLD, True, 'centre')


@functools.lru_cache(maxsize=None)
def house():
    """The dice of a house wait behind it, so it covers a die at y 164; the
    counter of dice left stands on its plate at y 160."""
    w, h = HOUSE
    surface, ctx = canvas(w, h)
    panel(ctx, 1, 1, w - 2, h - 2, fill=DARK_CARD, fill2=TEAL_DEEP, radius=8, line=2, shade=False)
    inset(ctx, w / 2 - 15, 3, 30, 28, 6)
    for dx in (-25, 25):
        draw.die_shape(ctx, w / 2 + dx, 15, 12, 3, 4)
        draw.die_shape(ctx, w / 2 + dx, 27, 12, 3, 4)
    # the mouth the dice fall out of
    ctx.set_source_rgb(*TEAL_DEEP)
    rounded(ctx, w / 2 - 22, h - 8, 44, 5, 2.5)
    ctx.fill()
    return Picture(surface, HOUSE_ORIGIN)


def tray():
    """The lid over the tray rows: each row's dice wait under it at y 554
    and rise out of its top edge; the rows counter stands in the middle,
    its caption right of it where the fourth column's waiting die would be."""
    w, h = TRAY
    surface, ctx = canvas(w, h)
    panel(ctx, 1, 1, w - 2, h - 2, fill=DARK_CARD, fill2=TEAL_DEEP, radius=10, line=2.5, shade=False)
    for c in range(COLUMNS):
        x = column_x(c) - TRAY_AT[0]
        ctx.set_source_rgb(*TEAL_DEEP)
        rounded(ctx, x - 21, 4, 42, 6, 3)
        ctx.fill()
        if c == COLUMNS // 2:
            continue
        ctx.set_source_rgba(*draw.rgba(TEAL_LIGHT, 0.35))
        ctx.set_line_width(1.5)
        rounded(ctx, x - 14, 10, 28, 22, 6)
        ctx.stroke()
        # a die waiting face down: its faces stay hidden until it rises
        ctx.set_source_rgba(*draw.rgba(TEAL_LIGHT, 0.25))
        rounded(ctx, x - 7, 14, 14, 14, 4)
        ctx.fill()
    cx = 399 - TRAY_AT[0]
    inset(ctx, cx - 17, 5, 34, 28, 6)
    text(ctx, cx + 24, 17, 'rows', 10, PARCHMENT, True)
    text(ctx, cx + 24, 29, 'left', 10, PARCHMENT, True)
    return Picture(surface)


def separator():
    """Between two columns, shown from the first Roll; in front of the
    table, behind the dice."""
    w, h = SEPARATOR
    surface, ctx = canvas(w, h)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, *draw.rgba(GOLD, 0.0))
    g.add_color_stop_rgba(0.06, *draw.rgba(GOLD, 0.85))
    g.add_color_stop_rgba(0.94, *draw.rgba(GOLD, 0.85))
    g.add_color_stop_rgba(1, *draw.rgba(GOLD, 0.0))
    ctx.set_source(g)
    rounded(ctx, 0.5, 0, w - 1, h, 1.5)
    ctx.fill()
    return Picture(surface)


# ---- dice ---------------------------------------------------------------------

# Pips of a face on a strip: the die's own pattern laid on its side, in
# three columns 11 px apart and two rows 7 px apart.
STRIP_PIPS = {
    1: [(0, 0)],
    2: [(-1, -1), (1, 1)],
    3: [(-1, -1), (0, 0), (1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
    5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(-1, -1), (0, -1), (1, -1), (-1, 1), (0, 1), (1, 1)],
}


@functools.lru_cache(maxsize=None)
def compact_face(colour, face):
    """A die of a long column seen as a strip: as wide as a face of entry
    31 and centred on the die's place, 16 px high, so the strips of a
    column stack 16 px apart without covering one another."""
    w, h = COMPACT
    body, pip = draw.DIE_COLOURS[colour]
    surface, ctx = canvas(w, h)
    ctx.set_source_rgb(*draw.mix(body, draw.BLACK, 0.45))
    rounded(ctx, 1, 0, w - 2, h, 4)
    ctx.fill()
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, *draw.mix(body, draw.WHITE, 0.3))
    g.add_color_stop_rgb(0.6, *body)
    g.add_color_stop_rgb(1, *draw.mix(body, draw.BLACK, 0.15))
    ctx.set_source(g)
    rounded(ctx, 2.5, 1.5, w - 5, h - 3, 3)
    ctx.fill()
    ctx.set_source_rgb(*pip)
    for px, py in STRIP_PIPS[face]:
        ctx.arc(w / 2 + 11 * px, h / 2 + 3.5 * py, 2.1, 0, 2 * 3.141592653589793)
        ctx.fill()
    return draw.centred(surface)


# ---- buttons, hints and end messages -------------------------------------------------

def buttons():
    """In the order the game reads them; Roll and New are disabled at times."""
    def one(caption, states=2, style='teal'):
        return lambda: draw.button_set(caption, *BUTTON, states, style=style, size=17)
    return [
        arr('Roll button', 3, lambda: draw.button_set('Roll', *ROLL, 3, style='gold', size=19)),
        arr('Options button', 2, one('Options')),
        arr('New button', 3, one('New', 3)),
        arr('Stats button', 2, one('Stats')),
        arr('Help button', 2, one('Help')),
        arr('Quit button', 2, one('Quit', style='coral')),
        arr('spare button, not shown', 2, one('')),
    ]


HINTS = [
    ('55.1 hint while tray rows remain', ('Move runs onto a face one higher,', 'or press Roll to raise a tray row.')),
    ('55.2 hint after the last Roll', ('The tray is empty: build runs 6 to 1', 'of one colour to clear the columns.')),
]
END_MESSAGES = [
    ('55.3 end: best of this player', ('Your best score ever!', 'Press New to play again.')),
    ('55.4 end: in the all-players top ten', ('Into the top ten!', 'Among the best of all players.')),
    ('55.5 end: in this player\'s top ten', ('Into your top ten!', 'One of your best games.')),
    ('55.6 end: best of all players', ('A new record!', 'The best score of all players.')),
    ('55.7 end: no record', ('No record this time.', 'Press New to try again.')),
    ('55.8 end: the player\'s first game', ('Your first game!', 'Now you have a score to beat.')),
]


def hint(lines):
    return lambda: draw.message(lines, *HINT, 'hint', 15)


def end_message(lines):
    return lambda: draw.message(lines, *END, 'end', 14)


@functools.lru_cache(maxsize=None)
def about_picture():
    """Shown in the game during the intro at (271, 118) and as the help's
    about page at (261, 77)."""
    w, h = 258, 286
    surface, ctx = canvas(w, h)
    panel(ctx, 3, 3, w - 10, h - 10, radius=18, line=4)
    heading(ctx, (w - 4) / 2, 48, 'Plummet', 32, NAVY)
    # the falling run starts 14 px below the title and ends clear of the text
    for i in range(6):
        draw.die_shape(ctx, 54 + 30 * i, 84 + 6 * i, 26, 1, 6 - i, angle=0.08 * (i - 2.5))
    y = paragraph(ctx, 24, 158, 'Six columns, six houses and a tray of dice.', w - 52, 13, NAVY,
                  align='centre') + 3
    paragraph(ctx, 24, y, 'Lay runs from 6 down to 1 in one colour: each one flies off and '
              'scores.', w - 52, 13, NAVY, align='centre')
    text(ctx, (w - 4) / 2, h - 32, 'Made for Kestrova by Morvane.', 12, TEAL, True, 'centre')
    return Picture(surface)


# ---- statistics, help and options ----------------------------------------------------

HELP_TEXT = [
    [
        ('The table', 'Six columns stand in the middle. Above each one a house holds four dice; '
         'below them the tray holds four rows of six dice with two colours, five rows with '
         'three colours (see Options).'),
        ('Roll', 'The first Roll drops a die from every house into the top of its column. Each '
         'later Roll sends the next tray row up, one die onto the end of every column: five '
         'Rolls in all, or six with three colours. Roll waits while dice are moving.'),
        ('Moving dice', 'Drag a die with the dice below it to another column: they must be '
         'its colour and fall by one to the column\'s end, as 5, 4, 3, while the end die alone '
         'can always go. Drop them on an empty column or on an end die one higher than the '
         'first, of any colour.'),
    ],
    [
        ('Runs', 'Six dice of one colour lying 6, 5, 4, 3, 2, 1 at a column\'s end fly off to '
         'the margin and earn 800, or 1000 with three colours. A column emptied by a move or a '
         'run takes the next die of its house.'),
        ('Score', 'You start with 400 and every move costs 10. All dice gone in runs, eight or '
         'nine, win the game; a score of 0 loses it. When no move is left, start a new game.'),
        ('Long columns', 'From eight dice on, the first dice of a column shrink to strips so '
         'that it fits; they move like any other die.'),
        ('Keys', 'Enter rolls, F8 starts a new game, F7 shows the statistics, F1 this help, '
         'Esc asks to leave.'),
    ],
]


def help_background():
    surface, ctx = canvas(W, H)
    draw.table_background(ctx, W, H)
    heading(ctx, W / 2, 58, 'Plummet Help', 32)
    panel(ctx, 44, 76, 712, 420, radius=16)
    col_w = 310
    for i, sections in enumerate(HELP_TEXT):
        x = 76 + i * (col_w + 30)
        y = 108
        for head, body in sections:
            text(ctx, x, y, head, 16, TEAL, True)
            y = paragraph(ctx, x, y + 20, body, col_w, 13, NAVY, leading=1.32) + 8
        if y > 490:
            raise ValueError('the help text runs off its card')
    return Picture(surface)


def options_background():
    return scene_shared.options_page('Options', 360, [
        scene_shared.HINT_ROW, (353, 'Difficulty', ((301, 'two colours'), (466, 'three colours')))],
        403, [(150, 220, 'Two colours deal 48 dice with four tray rows and 800 a run; three colours '
               'deal 54 dice with five rows and 1000 a run. A new difficulty starts a new game.',
               500, 'centre')])


# ---- sounds and music -----------------------------------------------------------------

def jingle():
    """A run of notes falling to a landing chord."""
    s = Sound(2.1, 551)
    for i, n in enumerate((84, 81, 79, 76, 74, 72)):
        s.tone(i * 0.11, 0.5, note(n), 0.26, 0.003, 0.2, 'bell')
    s.tone(0.66, 0.6, note(48), 0.35, 0.004, 0.2, 'tri')
    s.chord(0.7, 1.35, (60, 64, 67, 72), 0.16, 0.55, 'bell', spread=0.02)
    return s.wave()


def game_music():
    bars = [(0, 'maj7'), (5, 'maj7'), (9, 'min7'), (7, 'sus4'),
            (0, 'add9'), (4, 'min7'), (5, 'maj7'), (7, 'dom7'),
            (9, 'min7'), (5, 'maj7'), (2, 'min7'), (7, 'dom7'),
            (0, 'maj7'), (9, 'min7'), (2, 'min9'), (7, 'sus4')]
    return music.compose(bars, key=5, scale='major', bpm=92, lead='harp',
                         bass='fretless', pad='warm_pad', seed=59, drums='light',
                         swing=0.1, counter='pizzicato')


ENTRIES = [
    Entry(47, 'Plummet options background', [surf('background', options_background)]),
    Entry(49, 'Plummet help background', [surf('background', help_background)]),
    Entry(50, 'Plummet table', [tex('background', game_background)]),
    Entry(51, 'Plummet about jingle', [wav('about jingle', jingle)]),
    Entry(53, 'Plummet buttons', buttons()),
    Entry(54, 'Plummet about', [
        tex('about picture', about_picture),
        tex('title card, not shown', lambda: scene_shared.name_card('Plummet')),
    ]),
    Entry(55, 'Plummet hints and end messages',
          [tex(name, hint(lines)) for name, lines in HINTS]
          + [tex(name, end_message(lines)) for name, lines in END_MESSAGES]),
    Entry(58, 'Plummet board pieces', [
        tex('column separator', separator),
        tex('house', house),
        tex('tray', tray),
    ]),
    Entry(59, 'Plummet music', [mid('music', game_music)]),
    Entry(61, 'Plummet compact faces', [
        arr('compact faces, colour %d' % c, 6, (lambda c=c: [compact_face(c, f) for f in range(1, 7)]))
        for c in range(4)]),
]


# ---- previews: the pictures where the scene's actors stand, far to near ------------

def table_layers(separators=True):
    layers = [at(50, 0, 0, 0)]
    if separators:
        layers += [at(58, 0, 233 + 82 * k, SEPARATOR_Y) for k in range(5)]
    return layers


def pieces(houses, rows, score, best, roll_state=0, new_state=0):
    """Houses and tray with their counters, the buttons and the numbers."""
    layers = [at(58, 1, column_x(c), HOUSE_Y) for c in range(COLUMNS)] + [at(58, 2, *TRAY_AT)]
    layers += [label(42, 0, column_x(c), 160, str(n), align_x=0) for c, n in enumerate(houses)]
    layers.append(label(42, 0, 399, 553, str(rows), align_x=0))
    layers += [at(53, 0, *ROLL_AT, roll_state)]
    for name, x, y in BUTTONS_AT:
        item = {'New': 2, 'Options': 1, 'Stats': 3, 'Help': 4, 'Quit': 5}[name]
        layers.append(at(53, item, x, y, new_state if name == 'New' else 0))
    layers += [label(42, 0, 385, 51, str(score), align_x=0), label(42, 0, 506, 51, str(best), align_x=0)]
    return layers


def column(c, dice):
    """Dice (colour, face) of column c, row 0 first, laid out as the game does."""
    layers = []
    for row, (colour, face) in enumerate(dice):
        y, compact = layout(len(dice), row)
        layers.append(at(61 if compact else 31, colour, column_x(c), y, face - 1))
    return layers


def flown(runs):
    """Complete runs in their margin slots: face 1 first, each next die 4 px
    right and down."""
    layers = []
    for m, colour in enumerate(runs):
        x, y = margin_slot(m)
        layers += [at(31, colour, x + 4 * i, y + 4 * i, i) for i in range(6)]
    return layers


def run(colour, top=6, length=6):
    return [(colour, top - i) for i in range(length)]


LONG = [(1, 2), (0, 5), (2, 3), (0, 6), (1, 4), (2, 1), (0, 2), (1, 6), (2, 5)] + run(0, 5, 4)

PREVIEWS = [
    Preview('Plummet, intro: the about picture', table_layers(False)
            + pieces([4] * 6, 5, 0, 4650, new_state=2) + [at(54, 0, 271, 118)]),
    Preview('Plummet, after the intro: initials and first hint', table_layers(False)
            + pieces([4] * 6, 5, 400, 4650, new_state=2)
            + [at(22, 0, 274, 250), label(25, 0, 342, 296, 'ABCDEFG'), at(22, 1, 271, MESSAGE_Y)]),
    Preview('Plummet, play: long columns, two runs flown, a run dragged', table_layers()
            + flown([0, 2])
            + column(0, LONG) + column(1, [(2, 6), (1, 3), (0, 1), (1, 5)] + run(2, 4, 3))
            + column(2, run(1, 6, 4)) + column(3, [(0, 3), (2, 2), (1, 6), (0, 4)] + run(1, 3, 2)[:0])
            + column(4, [(1, 1), (0, 6), (2, 5), (2, 4), (1, 2), (0, 3), (2, 6), (0, 1)])
            + column(5, [(2, 2)])
            + [at(31, 1, 452, 402, 4), at(31, 1, 452, 442, 3)]
            + pieces([1, 2, 3, 2, 3, 2], 2, 1510, 4650)
            + [at(55, 0, 230, MESSAGE_Y)]),
    Preview('Plummet, the tray empty and Roll disabled, a run flying', table_layers()
            + flown([0, 2, 1, 1, 0])
            + [at(32, 2, 60, 420, 3), at(32, 2, 110, 400, 5), at(31, 2, 160, 390, 2)]
            + column(0, [(0, 4), (1, 3)]) + column(1, [(2, 6), (1, 5), (2, 4)])
            + column(2, [(0, 6), (1, 1), (2, 5)] + run(2, 4, 2)) + column(4, [(1, 6), (0, 2)])
            + column(5, [(2, 6), (0, 5), (1, 4), (0, 2), (2, 1), (1, 2), (0, 4)])
            + pieces([0, 0, 1, 0, 0, 0], 0, 4880, 4650, roll_state=2)
            + [at(55, 1, 230, MESSAGE_Y)]),
    Preview('Plummet, won: a new record and the game over', table_layers()
            + flown([0, 1, 2, 0, 1, 2, 0, 1, 2])
            + pieces([0] * 6, 0, 8860, 8860) + [at(55, 5, 273, MESSAGE_Y), at(62, 0, 275, 300)]),
    Preview('Plummet, lost: the first game, and the quit dialog', table_layers()
            + flown([1])
            + column(0, [(0, 4), (1, 3), (0, 6)]) + column(1, [(1, 2)]) + column(3, [(0, 5), (1, 6)])
            + pieces([2, 2, 3, 1, 2, 3], 1, 0, 4650) + [at(55, 7, 273, MESSAGE_Y), at(62, 0, 275, 300)]
            + [dialog((18, 1), (18, 4), 2, 400, 267)]),
    Preview('statistics of Plummet, Crevasse and Glissade (entry 48)', [
        at(48, 0, 0, 0), at(11, 0, 201, 484, 1), at(11, 0, 201, 512, 0),
        at(11, 1, 359, 483), at(11, 2, 473, 483),
        hotspot(223, 486, 341, 509), hotspot(223, 518, 341, 540),
        label(25, 0, 283, 34, 'ABC'),
        label(25, 0, 152, 86, '\r'.join(['8860', '6610', '4880', '1510', ' 990', ' 610', ' 200',
                                          '  50', '  30', '   0'])),
        label(25, 0, 242, 86, '\r'.join(['ABC', 'ZOE', 'ABC', 'KIM', 'ABC', 'MAX', 'ZOE', 'ABC',
                                          'KIM', 'ABC'])),
        label(25, 0, 481, 86, '\r'.join(['   0', '8860', '  50', '1510'])),
        label(25, 0, 571, 86, '\r'.join(['ABC', 'ABC', 'ABC', 'ABC'])),
        label(25, 0, 220, 332, '2788', align_x=1), label(25, 0, 549, 332, '2605', align_x=1),
        label(25, 0, 510, 386, '12', align_x=1), label(25, 0, 510, 410, '3', align_x=1),
        label(25, 0, 510, 434, '2605', align_x=1)]),
    Preview('Plummet help', [at(49, 0, 0, 0), at(2, 0, 278, 512), at(2, 1, 402, 512)]),
    Preview('Plummet help, about', [
        at(49, 0, 0, 0), at(2, 0, 278, 512, 1), at(2, 1, 402, 512), at(54, 0, 261, 77)]),
    Preview('Plummet options', [
        at(47, 0, 0, 0), at(9, 0, 280, 445), at(9, 1, 410, 445), at(9, 3, 415, 102),
        at(9, 3, 460, 171), at(9, 2, 277, 279, 1), at(9, 2, 443, 279), at(9, 2, 622, 279),
        at(9, 2, 277, 331), at(9, 2, 443, 331, 1), label(25, 0, 285, 397, 'ABCDEFG'),
        hotspot(298, 283, 410, 306), hotspot(459, 283, 586, 306), hotspot(634, 283, 685, 306),
        hotspot(298, 336, 410, 359), hotspot(459, 336, 586, 359)]),
]
