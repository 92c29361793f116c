"""Entries that several games read: help and options controls, dialogs and
their buttons, statistics pages and controls, the options page, the bitmap
fonts, dice, markers, the Start button and the common sounds."""
import functools

import draw
from draw import (GOLD, GREY_DARK, IVORY, NAVY, PARCHMENT, TEAL, TEAL_DEEP, Picture, canvas, heading,
                  panel, paragraph, text)
from sound import Sound, note
from preview import Preview, at, dialog as dialog_at, hotspot, label
from table import Entry, arr, font, surf, tex, wav

W, H = 800, 600
DIALOG_BUTTON = (96, 34)
DARK_CARD = (0x17 / 255, 0x3c / 255, 0x47 / 255)
HELP_BUTTON = (108, 36)
OPTION_BUTTON = (110, 36)
GO = (124, 34)
GO_ORIGIN = (0, 18)                # below the initials card


@functools.lru_cache(maxsize=None)
def yes_no():
    """Two-button dialogs take frames 2 i and 2 i + 1: Yes up, Yes pressed,
    No up, No pressed. Dialogs place buttons by their centre."""
    return (draw.button_set('Yes', *DIALOG_BUTTON, style='gold', centre=True)
            + draw.button_set('No', *DIALOG_BUTTON, centre=True))


@functools.lru_cache(maxsize=None)
def ok_button():
    return draw.button_set('OK', *DIALOG_BUTTON, style='gold', centre=True)


def hidden_picture():
    w, h = 360, 210
    surface, ctx = canvas(w, h)
    panel(ctx, 2, 2, w - 8, h - 8, radius=16)
    heading(ctx, (w - 6) / 2, 38, 'Well found!', 24, draw.TEAL)
    for i in range(5):
        draw.die_shape(ctx, 80 + i * 50, 78 - (i % 2) * 8, 34, i, 6 - i, angle=(i - 2) * 0.2)
    text(ctx, (w - 6) / 2, 124, 'The dice of Kestrova were thrown by Morvane.', 13, NAVY,
         align='centre')
    return Picture(surface)


def dialog(title, body):
    return lambda: draw.dialog_panel(title, body)


# ---- the bottom row of a game's table ------------------------------------------

def bottom_buttons(drop):
    """Options, New (disabled at times), Stats, Help and Exit, hung drop px
    below their y. Options stands at x -12: its picture starts 31 px right
    of it, a frame line's margin inside the frame line at x 9, and ends
    6 px before New at x 97."""
    def hung(pictures, dx=0):
        return [Picture(p.surface, (p.origin[0] + dx, p.origin[1] + drop)) for p in pictures]
    return [
        arr('Options button', 2, lambda: hung(draw.button_set('Options', 72, 32, size=15), 31)),
        arr('New button', 3, lambda: hung(draw.button_set('New', 82, 32, 3, size=15))),
        arr('Stats button', 2, lambda: hung(draw.button_set('Stats', 68, 32, size=15))),
        arr('Help button', 2, lambda: hung(draw.button_set('Help', 68, 32, size=15))),
        arr('Exit button', 2, lambda: hung(draw.button_set('Exit', 68, 32, style='coral', size=15))),
    ]


# ---- statistics controls ------------------------------------------------------

STATS_BUTTON = (100, 36)


# The captions of the three counters: where each ends (right aligned) and
# its text. Entry 10's numbers start right of their caption.
FINISHED_COUNTERS = ((444, 391, 'games started'), (525, 415, 'games finished'),
                     (525, 439, 'average score'))


def stats_background(counters=FINISHED_COUNTERS):
    """The statistics page of the score-list games: ten best and ten last
    scores, counters and means, and the player choice at the bottom."""
    w, h = 800, 600
    surface, ctx = canvas(w, h)
    draw.table_background(ctx, w, h)
    # labels in the general font start 8 px right of their x (left
    # aligned) or end 8 px left of it (right aligned), lines 22 px apart
    text(ctx, 276, 41, 'Statistics of', 20, GOLD, True, 'right', shadow=(0, 0, 0, 0.5))
    draw.inset(ctx, 283, 20, 132, 28, 6)
    # the numbers are painted yellow, so they stand on dark cards
    for x0, title in ((100, 'Top ten'), (429, 'Last ten')):
        # the title clear of the rim above and of the first line's digits below (ink from y 80)
        panel(ctx, x0, 54, 272, 246, fill=DARK_CARD, fill2=draw.TEAL_DEEP, radius=12)
        text(ctx, x0 + 136, 72, title, 14, GOLD, True, 'centre')
        for i in range(10):
            text(ctx, x0 + 48, 86 + 22 * i + 5, '%d.' % (i + 1), 13, draw.TEAL_LIGHT, align='right')
    # the means end 8 px left of x 220 and 549; their captions follow them
    draw.inset(ctx, 100, 316, 272, 32, 8)
    draw.inset(ctx, 429, 316, 272, 32, 8)
    text(ctx, 226, 338, 'mean', 15, PARCHMENT, True)
    text(ctx, 555, 338, 'mean', 15, PARCHMENT, True)
    panel(ctx, 250, 364, 372, 88, fill=DARK_CARD, fill2=draw.TEAL_DEEP, radius=12)
    for x, y, caption in counters:
        text(ctx, x, y, caption, 15, PARCHMENT, True, 'right')
    text(ctx, 228, 503, 'this player', 16, IVORY, True)
    text(ctx, 228, 535, 'all players', 16, IVORY, True)
    return Picture(surface)


@functools.lru_cache(maxsize=None)
def won_stats_background():
    """The statistics page of entry 10 with its counters at x 510, right
    aligned: games started, games won, average. Plummet, Crevasse and
    Glissade show it, so it names no game."""
    surface, ctx = canvas(W, H)
    ctx.set_source_surface(stats_background().surface, 0, 0)
    ctx.paint()
    ctx.save()
    ctx.rectangle(244, 358, 390, 104)
    ctx.clip()
    draw.table_background(ctx, W, H)
    ctx.restore()
    panel(ctx, 262, 364, 268, 88, fill=DARK_CARD, fill2=TEAL_DEEP, radius=12)
    # the labels' numbers end 8 px left of x 510
    for y, cap in ((386, 'games started'), (410, 'games won'), (434, 'average score')):
        text(ctx, 418, y + 5, cap, 15, PARCHMENT, True, 'right')
    return Picture(surface)


def stats_controls():
    return [
        arr('view buttons', 2, lambda: [draw.radio(0), draw.radio(1)]),
        arr('reset button', 2, lambda: draw.button_set('Reset', *STATS_BUTTON, style='coral')),
        arr('back button', 2, lambda: draw.button_set('Back', *STATS_BUTTON)),
        tex('reset-dialog panel', dialog('Reset statistics?',
                                         'The scores and counts of this player are cleared for good.')),
        arr('reset-dialog buttons', 4, yes_no),
    ]


@functools.lru_cache(maxsize=None)
def initials_card():
    """The card behind the initials box, which stands 68 px right of and
    46 px below its corner."""
    w, h = 252, 80
    surface, ctx = canvas(w, h)
    panel(ctx, 2, 2, w - 7, h - 8, fill=DARK_CARD, fill2=draw.TEAL_DEEP, radius=12)
    text(ctx, (w - 5) / 2, 24, 'Your initials', 14, GOLD, True, 'centre')
    draw.inset(ctx, 66, 32, 124, 28, 6)
    return Picture(surface)


# ---- help and options controls, the options page ---------------------------------

def help_buttons():
    return [
        arr('About button', 2, lambda: draw.button_set('About', *HELP_BUTTON)),
        arr('Return button', 2, lambda: draw.button_set('Return', *HELP_BUTTON)),
    ]


def options_controls():
    return [
        arr('OK button', 2, lambda: draw.button_set('OK', *OPTION_BUTTON, style='gold')),
        arr('Cancel button', 2, lambda: draw.button_set('Cancel', *OPTION_BUTTON)),
        arr('radio button', 2, lambda: [draw.radio(0), draw.radio(1)]),
        tex('slider thumb', draw.slider_thumb),
    ]


# The radios stand at x 277, 443 and 622; each caption starts 24 px right
# of its radio, inside the radio's caption hotspot.
HINT_CHOICES = ((301, 'on and blinking'), (466, 'on'), (645, 'off'))
HINT_ROW = (300, 'Hints', HINT_CHOICES)


def options_page(title, card_height, rows, initials_y, notes=()):
    """A game's options page: the two volume sliders (thumbs at y 102 and
    171), notes (x, y, text, width, align), rows of radio captions (y,
    caption, ((x, choice), ...)) and the well of the initials box, whose
    caption stands on baseline initials_y."""
    surface, ctx = canvas(W, H)
    draw.table_background(ctx, W, H)
    heading(ctx, W / 2, 48, title, 30)
    panel(ctx, 90, 70, 620, card_height, radius=16)
    for y, cap in ((102, 'Sound effects'), (171, 'Music')):
        text(ctx, 234, y + 6, cap, 16, TEAL, True, 'right')
        draw.slider_track(ctx, 300, 500, y)
    for x, y, s, width, align in notes:
        paragraph(ctx, x, y, s, width, 13, GREY_DARK, align=align)
    for y, cap, choices in rows:
        text(ctx, 250, y, cap, 16, TEAL, True, 'right')
        for x, choice in choices:
            text(ctx, x, y, choice, 14, NAVY)
    text(ctx, 250, initials_y, 'Initials', 16, TEAL, True, 'right')
    draw.inset(ctx, 285, initials_y - 19, 130, 27, 6)
    return Picture(surface)


def hints_options_page():
    """Shared by Nonesuch, Crevasse and Glissade: nothing on it names a game.
    OK and Cancel stand below the card at x 275-280 and 405-410."""
    return options_page('Options', 320, [HINT_ROW], 357,
                        [(160, 226, 'Hints tell what to do next.', 480, 'centre')])


def go_button():
    """Crevasse's Go and game 6's Start: the player starts the first game."""
    return [Picture(p.surface, GO_ORIGIN) for p in draw.button_set('Start', *GO, style='gold', size=18)]


def name_card(name, w=256, h=62, radius=14, baseline=40, size=30):
    """A game's name on a small card, shown above its board at the intro."""
    surface, ctx = canvas(w, h)
    panel(ctx, 2, 2, w - 8, h - 8, radius=radius)
    heading(ctx, (w - 6) / 2, baseline, name, size, NAVY)
    return Picture(surface)


def first_hint(lines):
    return lambda: draw.message(lines, 258, 58, 'hint', 15)


# ---- fonts --------------------------------------------------------------------

def general_font():
    """'0' to 'Z', monospaced: numbers, initials and the statistics columns."""
    chars = [chr(c) for c in range(ord('0'), ord('Z') + 1)]
    return draw.glyph_strip(chars, 13, 22, 17, draw.YELLOW)


def digit_font():
    return draw.proportional_glyphs('0123456789', 26, 21, draw.YELLOW)


@functools.lru_cache(maxsize=None)
def game_over():
    """A slim banner in the picture's rows 17 to 38: at Crevasse's (274, 532)
    it fills the rows between the board's edge (y 539) and the frame line
    (y 580) but 9 px clear of each, as wide as the board above it (x 284 to
    516); the other games show it over a board."""
    w, h = 260, 52
    surface, ctx = canvas(w, h)
    panel(ctx, 11, 18, 230, 20, fill=draw.NAVY, fill2=draw.TEAL_DEEP, edge=GOLD, radius=8, line=2,
          shade=False)
    text(ctx, 126, 34, 'GAME OVER', 16, GOLD, True, 'centre', shadow=(0, 0, 0, 0.6))
    return Picture(surface)


def ladder_marker():
    """Quadrille's multiplier marker, at a ladder's line on the rung reached:
    a gold diamond on the line and a light band over the rung's caption,
    which starts 14 px right of the line."""
    w, h, left = 118, 18, 12
    surface, ctx = canvas(w, h)
    ctx.set_source_rgba(*draw.rgba(GOLD, 0.28))
    draw.rounded(ctx, 0, 1, w, h - 2, 9)
    ctx.fill()
    ctx.move_to(left, 1)
    ctx.line_to(left + 9, h / 2)
    ctx.line_to(left, h - 1)
    ctx.line_to(left - 9, h / 2)
    ctx.close_path()
    ctx.set_source_rgb(*GOLD)
    ctx.fill_preserve()
    ctx.set_line_width(1.5)
    ctx.set_source_rgb(*NAVY)
    ctx.stroke()
    return Picture(surface, (-left, -(h // 2)))


# ---- sounds -------------------------------------------------------------------

def snd_select():
    s = Sound(0.45, 291)
    s.tone(0.0, 0.4, note(88), 0.35, 0.002, 0.12, 'bell')
    s.tone(0.07, 0.38, note(95), 0.3, 0.002, 0.14, 'bell')
    return s.wave()


def snd_knock():
    s = Sound(0.22, 292)
    s.clack(0.0, 0.8, 900, 0.02)
    return s.wave(0.7)


def snd_error():
    s = Sound(0.34, 293)
    s.tone(0.0, 0.32, 110, 0.4, 0.003, None, 'square')
    s.tone(0.0, 0.32, 117, 0.3, 0.003, None, 'square')
    return s.wave(0.6)


def snd_run():
    """A run completed: six steps climbing, one per die, and a bright chord."""
    s = Sound(1.3, 552)
    for i, n in enumerate((67, 69, 71, 72, 74, 76)):
        s.tone(i * 0.07, 0.25, note(n), 0.22, 0.002, 0.07, 'bell')
    s.noise(0.0, 0.45, 0.08, 0.15, 0.85)
    s.chord(0.44, 0.85, (72, 76, 79, 84), 0.18, 0.3, 'bell', spread=0.012)
    return s.wave()


def snd_margin():
    """A die settling in the margin: a soft knock with a small ring."""
    s = Sound(0.25, 553)
    s.clack(0.0, 0.45, 1500, 0.01)
    s.tone(0.005, 0.2, note(91), 0.12, 0.002, 0.05, 'bell')
    return s.wave(0.6)


def snd_click():
    s = Sound(0.06, 441)
    s.noise(0.0, 0.02, 0.6, 0.002, 0.2)
    s.tone(0.0, 0.05, 2600, 0.4, 0.0005, 0.006)
    return s.wave(0.6)


def snd_undo():
    s = Sound(0.42, 442)
    s.tone(0.0, 0.2, note(79), 0.3, 0.004, 0.08, 'bell')
    s.tone(0.1, 0.32, note(72), 0.3, 0.004, 0.12, 'bell')
    return s.wave(0.7)


def snd_roll(seconds, hits, seed):
    def make():
        s = Sound(seconds + 0.1, seed)
        s.rattle(0.0, seconds, hits, 0.6)
        return s.wave(0.8)
    return make


def snd_hold():
    s = Sound(0.09, 273)
    s.clack(0.0, 0.5, 3200, 0.006)
    s.tone(0.0, 0.08, note(84), 0.2, 0.001, 0.02, 'sine')
    return s.wave(0.6)


def snd_swap():
    s = Sound(0.34, 274)
    s.noise(0.0, 0.3, 0.12, 0.12, 0.9)
    s.clack(0.04, 0.5, 2100, 0.01)
    s.clack(0.2, 0.5, 2500, 0.01)
    return s.wave(0.7)


def fanfare(notes, step, hold, seed, shape='saw', amp=0.25):
    def make():
        s = Sound(step * len(notes) + hold + 0.1, seed)
        for i, n in enumerate(notes):
            last = i == len(notes) - 1
            length, decay = (hold, hold / 3) if last else (step * 1.6, 0.2)
            s.tone(i * step, length, note(n), amp, 0.01, decay, shape, vibrato=5.0 if last else 0.0)
            s.tone(i * step, length, note(n - 12), amp * 0.5, 0.01, decay, 'tri')
        return s.wave()
    return make


def chimes(notes, step, seed, decay=0.35, amp=0.3):
    def make():
        s = Sound(step * len(notes) + decay * 3, seed)
        for i, n in enumerate(notes):
            s.tone(i * step, decay * 3, note(n), amp, 0.003, decay, 'bell')
        return s.wave()
    return make


def snd_zero():
    s = Sound(0.5, 377)
    s.tone(0.0, 0.45, note(43), 0.5, 0.004, 0.15, 'tri', bend=-0.25)
    s.clack(0.0, 0.4, 300, 0.03)
    return s.wave(0.7)


def snd_sad():
    s = Sound(1.1, 378)
    s.tone(0.0, 0.45, note(67), 0.3, 0.01, 0.3, 'tri')
    s.tone(0.35, 0.75, note(63), 0.3, 0.01, 0.35, 'tri', bend=-0.02)
    return s.wave()


def snd_sparkle():
    s = Sound(0.9, 379)
    for i, n in enumerate((84, 88, 91, 96, 100, 103)):
        s.tone(i * 0.05, 0.6, note(n), 0.18, 0.002, 0.15, 'bell')
    return s.wave()


def snd_level():
    """A multiplier level reached: a swoop up and a bright bell on top."""
    s = Sound(1.0, 388)
    s.tone(0.0, 0.3, note(55), 0.3, 0.01, None, 'tri', bend=1.0)
    s.tone(0.26, 0.7, note(79), 0.3, 0.003, 0.22, 'bell')
    s.tone(0.34, 0.66, note(86), 0.22, 0.003, 0.22, 'bell')
    return s.wave()


def snd_five_kind():
    """Five quick notes climbing into a full chord."""
    s = Sound(1.6, 373)
    for i, n in enumerate((60, 64, 67, 72, 76)):
        s.tone(i * 0.06, 0.3, note(n), 0.2, 0.003, 0.08, 'bell')
    s.chord(0.32, 1.25, (60, 67, 72, 76, 79, 84), 0.2, 0.4, 'bell', spread=0.015)
    return s.wave()


def snd_one_colour():
    """A glissando wash of one key, held as a soft chord."""
    s = Sound(1.3, 374)
    for i, n in enumerate((62, 66, 69, 74, 78, 81, 86, 90)):
        s.tone(i * 0.025, 0.5, note(n), 0.14, 0.002, 0.12, 'sine')
    for n in (62, 69, 74, 78):
        s.tone(0.2, 1.05, note(n), 0.12, 0.05, 0.4, 'tri', vibrato=5.5)
    return s.wave()


def snd_four_kind():
    """Four stabs of one chord, the last one held."""
    s = Sound(1.1, 375)
    for i in range(4):
        s.chord(i * 0.11, 0.7 if i == 3 else 0.1, (60, 64, 67, 72), 0.2,
                0.3 if i == 3 else 0.04, 'bell')
    return s.wave()


def snd_straight():
    """A quick run up the scale and its octave."""
    s = Sound(0.9, 376)
    for i, n in enumerate((60, 62, 64, 65, 67)):
        s.tone(i * 0.065, 0.12, note(n), 0.3, 0.003, 0.04, 'tri')
    s.tone(0.33, 0.55, note(72), 0.3, 0.003, 0.18, 'tri')
    return s.wave()


def snd_full_house():
    """Three and two: three quick notes, then two held ones."""
    s = Sound(1.0, 380)
    for i in range(3):
        s.tone(i * 0.08, 0.2, note(65), 0.28, 0.003, 0.06, 'bell')
    s.tone(0.3, 0.5, note(72), 0.28, 0.003, 0.15, 'bell')
    s.tone(0.42, 0.55, note(77), 0.28, 0.003, 0.18, 'bell')
    return s.wave()


def snd_chance():
    """A plain plink and plonk: any five dice."""
    s = Sound(0.5, 387)
    s.tone(0.0, 0.2, note(74), 0.35, 0.002, 0.06, 'sine')
    s.tone(0.1, 0.35, note(67), 0.35, 0.002, 0.1, 'sine')
    s.clack(0.0, 0.25, 2600, 0.006)
    return s.wave()


END_SOUNDS = [
    ('S0 first place', fanfare([60, 64, 67, 72, 67, 72, 76], 0.12, 0.9, 370)),
    ('S1 top ten', fanfare([67, 72, 76, 79], 0.13, 0.7, 371)),
    ('S2 end without record', snd_sad),
    ('S3 multiplier level', snd_level),
    ('S4 colour bonus', snd_sparkle),
    ('S5 five of a kind', snd_five_kind),
    ('S6 one colour', snd_one_colour),
    ('S7 four of a kind', snd_four_kind),
    ('S8 straight', snd_straight),
    ('S9 full house', snd_full_house),
    ('S10 two pair', chimes([72, 72, 79, 79], 0.09, 381, 0.2)),
    ('S11 face cell, five dice', chimes([76, 79, 84, 88, 91], 0.06, 382, 0.25)),
    ('S12 face cell, four dice', chimes([76, 79, 84, 88], 0.06, 383, 0.25)),
    ('S13 face cell, three dice', chimes([76, 79, 84], 0.06, 384, 0.25)),
    ('S14 face cell, two dice', chimes([76, 79], 0.06, 385, 0.25)),
    ('S15 face cell, one die', chimes([76], 0.06, 386, 0.25)),
    ('S16 chance', snd_chance),
    ('S17 zero score', snd_zero),
]

ENTRIES = [
    Entry(2, 'help buttons (About, Return)', help_buttons()),
    Entry(9, 'options controls', options_controls()),
    Entry(10, 'statistics of Quadrille and Nonesuch', [surf('background', stats_background)]
          + stats_controls()),
    Entry(11, 'statistics controls', stats_controls()),
    Entry(18, 'dialog panels and buttons', [
        tex('hidden-picture panel', hidden_picture),
        tex('quit panel', dialog('Leave this game?', 'You go back to the main menu, and the game in play ends here.')),
        tex('new-game panel', dialog('Start again?', 'What you have played so far is given up and you begin afresh.')),
        tex('confirmation panel', dialog('Are you sure?', 'Please confirm your choice.')),
        arr('two-button dialog buttons', 4, yes_no),
        arr('one-button dialog button', 2, ok_button),
    ]),
    Entry(20, 'Nonesuch dialog buttons', [
        arr('two-button dialog buttons', 4, yes_no),
        arr('one-button dialog button', 2, ok_button),
    ]),
    Entry(22, 'initials box and first hints', [
        tex('initials-box background', initials_card),
        tex('first hint', first_hint(('Type your initials if you like,', 'then make your first move.'))),
        tex('hint before the first move', first_hint(('Ready when you are:', 'make your next move.'))),
    ]),
    Entry(25, 'general bitmap font', [
        font('general font', '0', 'Z', general_font),
    ]),
    Entry(27, 'dice sounds', [
        wav('roll of one die', snd_roll(0.45, 6, 271)),
        wav('row roll', snd_roll(1.1, 26, 272)),
        wav('hold click', snd_hold),
        wav('swap', snd_swap),
        wav('error', snd_error),
        wav('roll of two dice', snd_roll(0.6, 11, 275)),
    ]),
    Entry(29, 'selection and move sounds', [
        wav('select', snd_select),
        wav('move, landing', snd_knock),
        wav('error, blocked', snd_error),
    ]),
    Entry(31, 'die faces', [
        arr('faces, colour %d' % c, 6, (lambda c=c: [draw.die(c, f) for f in range(1, 7)]))
        for c in range(5)
    ]),
    Entry(32, 'roll animations', [
        arr('tumble, colour %d' % c, 8, (lambda c=c: draw.tumble_frames(c)))
        for c in range(5)
    ]),
    Entry(34, 'die marker', [
        tex('marker', draw.marker_ring),
    ]),
    Entry(37, 'end-of-game and scoring sounds', [wav(name, make) for name, make in END_SOUNDS]),
    Entry(42, 'digit font and status pictures', [
        font('digit font', '0', '9', digit_font),
        tex('game over', game_over),
        tex('ladder marker', ladder_marker),
    ]),
    Entry(44, 'click and undo sounds', [
        wav('click', snd_click),
        wav('undo', snd_undo),
    ]),
    Entry(48, 'statistics of Plummet, Crevasse and Glissade', [surf('background', won_stats_background)]),
    # Plummet reads the first sound of 52 and 60, Glissade continues them
    Entry(52, 'run and triple sounds', [wav('run completed', snd_run)]),
    Entry(60, 'margin and landing sounds', [wav('margin', snd_margin)]),
    Entry(62, 'shared game-over picture', [
        tex('game over', game_over),
    ]),
    Entry(63, 'options of Nonesuch, Crevasse and Glissade', [surf('background', hints_options_page)]),
    Entry(93, 'Go and Start button', [arr('Go button', 2, go_button)]),
]


TOP = '\r'.join(['1840', '1720', '1655', '1610', ' 985', ' 940', ' 872', ' 860', ' 815', ' 790'])
TOP_INITIALS = '\r'.join(['ABC', 'ZOE', 'ABC', 'MAX', 'ABC', 'ZOE', 'KIM', 'ABC', 'MAX', 'KIM'])

PREVIEWS = [
    Preview('statistics (entries 10 and 25)', [
        at(10, 0, 0, 0), at(10, 1, 201, 484, 1), at(10, 1, 201, 512, 0),
        at(10, 2, 359, 483), at(10, 3, 473, 483),
        hotspot(223, 486, 341, 509), hotspot(223, 518, 341, 540),
        label(25, 0, 283, 34, 'ABC'),
        label(25, 0, 152, 86, TOP), label(25, 0, 242, 86, TOP_INITIALS),
        label(25, 0, 481, 86, '\r'.join([' 640', '1205', ' 985', ' 433', '1840'])),
        label(25, 0, 571, 86, '\r'.join(['ABC', 'ABC', 'ABC', 'ABC', 'ABC'])),
        label(25, 0, 220, 332, '1109', align_x=1), label(25, 0, 549, 332, '1020', align_x=1),
        label(25, 0, 446, 386, '12'), label(25, 0, 527, 410, '10'), label(25, 0, 527, 434, '874')]),
    Preview('reset dialog over statistics', [
        at(10, 0, 0, 0), dialog_at((10, 4), (10, 5), 2, 400, 238)]),
    Preview('quit and hidden-picture dialogs', [
        at(3, 0, 0, 0), dialog_at((18, 1), (18, 4), 2, 400, 160), dialog_at((18, 0), (18, 5), 1, 401, 420)]),
    Preview('new-game dialog, dice, markers, digits', [
        at(3, 0, 0, 0), dialog_at((18, 2), (18, 4), 2, 400, 267)]
        + [at(31, c, 300 + 50 * c, 420, c) for c in range(5)]
        + [at(32, c, 300 + 50 * c, 470, c) for c in range(5)]
        + [at(34, 0, 300, 420), at(62, 0, 274, 532),
           label(42, 0, 385, 69, '12345', align_x=1), label(42, 0, 506, 69, '67890', align_x=1)]),
]
