#!/usr/bin/env python3
"""Writes the level-data file "kestrovadata00.mm" and the answers kept with it.

The same container as the asset file: entry 0 holds the 25 ring levels,
entry 1 is a placeholder nobody reads, entry 2 the 25 chain levels. Each used
entry is a header 'file' chunk whose first data line is the level count, then
one 'file' chunk of text lines per level. Lines end with CR LF; lines starting
with '#' or a blank are comments for the data-line reader.

Both variants are generated from fixed seeds: a ring start is the target
turned by random ring steps, a chain start the solved chain walked off by
random legal moves. The answers file (beside the data file, ".answers") holds
a solution of every level for the tests: ring steps found by the solver below
from the two boards alone, and the chain walk reversed."""
import argparse
import collections
import functools
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mmfile import chunk, container  # noqa: E402

LEVELS = 25
TITLE_MAX, TEXT_MAX = 31, 63


def text_chunk(lines):
    """A 'file' chunk of CR LF ended lines (the last one too)."""
    for line in lines:
        if '\r' in line or '\n' in line:
            raise ValueError('a line holds a line break: %r' % line)
    return chunk('file', ''.join(line + '\r\n' for line in lines).encode('ascii'))


def header(count):
    return text_chunk(['# level count', str(count)])


def check_texts(title, text2):
    for s, limit in ((title, TITLE_MAX), (text2, TEXT_MAX)):
        if not s or len(s) > limit or s[0] in '# ':
            raise ValueError('text does not fit its field: %r' % s)


# ---- the ring variant --------------------------------------------------------

# One geometry for every ring level; entry 90 of the asset file draws the
# boards from the same numbers. Row pitch = column pitch, so a drag of d by d
# pixels follows the diamond's sides.
RING = dict(die=40, pitch=34, target_x0=50, target_y0=352, play_x0=470, play_y0=352)
RING_CODES = '012345ABCDEFGHIJKLMNOPQRSTUVWX'   # colour 4, then colours 0-3, faces 1-6

# Ring r: the border of rows 0..r, columns 4-r..4, clockwise from its left corner.
RINGS = {
    1: (3, 4, 9, 8),
    2: (2, 3, 4, 9, 14, 13, 12, 7),
    3: (1, 2, 3, 4, 9, 14, 19, 18, 17, 16, 11, 6),
    4: (0, 1, 2, 3, 4, 9, 14, 19, 24, 23, 22, 21, 20, 15, 10, 5),
}
RING_MOVES = [(r, d) for r in (1, 2, 3, 4) for d in (1, -1)]


def ring_cell_xy(row, col, x0, y0, pitch=RING['pitch']):
    """A die's position on a diamond board (cell (0, 0) the left corner)."""
    return x0 + (row + col) * pitch, y0 - (col - row) * pitch


def ring_step(board, ring, d):
    """One step of a ring: clockwise (d = 1) every cell takes the code of the
    cell before it in ring order, counter-clockwise the code after it."""
    cells = RINGS[ring]
    n = len(cells)
    out = list(board)
    for k in range(n):
        out[cells[k]] = board[cells[(k - d) % n]]
    return ''.join(out) if isinstance(board, str) else out


@functools.lru_cache(maxsize=None)
def _move_map(ring, d):
    """Where a step carries the die on each cell."""
    cells = RINGS[ring]
    dest = list(range(25))
    for k, c in enumerate(cells):
        dest[c] = cells[(k + d) % len(cells)]
    return tuple(dest)


def _apply_map(seq):
    pos = list(range(25))
    for ring, d in seq:
        m = _move_map(ring, d)
        pos = [m[p] for p in pos]
    return pos


def _inverse(seq):
    return [(r, -d) for r, d in reversed(seq)]


@functools.lru_cache(maxsize=None)
def _three_cycle():
    """A short sequence that moves exactly three dice, a to b to c to a:
    the commutator of ring 1 with ring 1 carried three cells along ring 2,
    two four-cycles that share one cell."""
    x = [(1, 1)]
    y = [(2, 1)] * 3 + [(1, 1)] + [(2, -1)] * 3
    seq = x + y + _inverse(x) + _inverse(y)
    pos = _apply_map(seq)
    moved = [p for p in range(25) if pos[p] != p]
    assert len(moved) == 3, moved
    a = moved[0]
    b = pos[a]
    c = pos[b]
    assert pos[c] == a
    return tuple(seq), (a, b, c)


@functools.lru_cache(maxsize=None)
def _triple_routes():
    """For every ordered triple of cells, a step that brings it closer to the
    three-cycle's cells: a breadth-first search back from them."""
    _, base = _three_cycle()
    toward = {base: None}
    frontier = [base]
    while frontier:
        nxt = []
        for s in frontier:
            for ring, d in RING_MOVES:
                back = _move_map(ring, -d)
                s2 = (back[s[0]], back[s[1]], back[s[2]])
                if s2 not in toward:
                    toward[s2] = (ring, d)
                    nxt.append(s2)
        frontier = nxt
    return toward


def _setup(triple):
    toward = _triple_routes()
    seq = []
    while toward[triple] is not None:
        ring, d = toward[triple]
        m = _move_map(ring, d)
        triple = (m[triple[0]], m[triple[1]], m[triple[2]])
        seq.append((ring, d))
    return seq


def _cycle(x, y, z):
    """Steps that move the dice on x, y, z to y, z, x and leave the rest."""
    cycle, _ = _three_cycle()
    setup = _setup((x, y, z))
    return setup + list(cycle) + _inverse(setup)


def simplify(seq):
    """Joins steps of one ring that follow each other (by the shorter way)."""
    out = []
    for ring, d in seq:
        if out and out[-1][0] == ring:
            n = len(RINGS[ring])
            total = (out[-1][1] + d) % n
            out.pop()
            if total > n // 2:
                total -= n
            if total:
                out.append((ring, total))
        else:
            out.append((ring, d))
    steps = []
    for ring, k in out:
        steps.extend([(ring, 1 if k > 0 else -1)] * abs(k))
    return steps


def _short_solution(start, target, depth=4):
    """An answer of at most 2 x depth steps when there is one: breadth-first
    from both boards until the two searches meet."""
    def spread(board, sign):
        seen = {board: None}
        frontier = [board]
        for _ in range(depth):
            nxt = []
            for b in frontier:
                for ring, d in RING_MOVES:
                    b2 = ring_step(b, ring, sign * d)
                    if b2 not in seen:
                        seen[b2] = (b, (ring, d))
                        nxt.append(b2)
            frontier = nxt
        return seen

    def path(seen, b):
        out = []
        while seen[b] is not None:
            b, move = seen[b]
            out.append(move)
        return out

    ahead = spread(start, 1)
    back = spread(target, -1)
    meets = [b for b in ahead if b in back]
    if not meets:
        return None
    best = min(meets, key=lambda b: len(path(ahead, b)) + len(path(back, b)))
    return path(ahead, best)[::-1] + path(back, best)


def solve_ring(start, target):
    """Ring steps [(ring, +1 clockwise / -1 counter-clockwise)] that turn the
    start board into the target board; None when they hold different dice.

    Short answers come from a search; otherwise every cell in turn gets its
    die by a three-cycle of unplaced cells, after one ring step when the
    rearrangement is odd and no two dice are alike."""
    start, target = str(start), str(target)
    if sorted(start) != sorted(target):
        return None
    if start == target:
        return []
    short = _short_solution(start, target)
    if short is not None:
        return short
    prefix = []
    board = start
    # Which die goes where: equal codes in reading order.
    wanted = collections.defaultdict(list)
    for i, c in enumerate(target):
        wanted[c].append(i)

    def assignment(b):
        queues = {c: list(v) for c, v in wanted.items()}
        return [queues[c].pop(0) for c in b]

    dest = assignment(board)
    if _parity(dest):
        twins = [c for c, v in wanted.items() if len(v) > 1]
        if twins:
            a, b = [i for i, c in enumerate(board) if c == twins[0]][:2]
            dest[a], dest[b] = dest[b], dest[a]
        else:
            prefix = [(1, 1)]
            board = ring_step(board, 1, 1)
            dest = assignment(board)
    seq = list(prefix)
    # at[p]: the target cell of the die now on cell p.
    at = list(dest)
    for t in range(25):
        if at[t] == t:
            continue
        p = at.index(t)
        # the third cell that is quickest to set up
        q = min((i for i in range(t + 1, 25) if i != p), key=lambda i: len(_setup((p, t, i))))
        seq.extend(_cycle(p, t, q))
        # p -> t, t -> q, q -> p
        at[t], at[q], at[p] = at[p], at[t], at[q]
    return simplify(seq)


def _parity(perm):
    seen = [False] * len(perm)
    odd = 0
    for i in range(len(perm)):
        if seen[i]:
            continue
        j, n = i, 0
        while not seen[j]:
            seen[j] = True
            j = perm[j]
            n += 1
        odd ^= (n - 1) & 1
    return odd


# Start boards: the target turned by this many random steps.
RING_SCRAMBLE = [1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 16, 18, 21, 24, 27, 30, 34, 38, 42, 47, 52, 58, 64, 72]
RING_PATTERNS = ['rows', 'columns', 'rising', 'falling', 'scattered']
RING_TEXTS = {
    'rows': 'Each row of the target holds one colour',
    'columns': 'Each column of the target holds one colour',
    'rising': 'The colours of the target run in rising stripes',
    'falling': 'The colours of the target run in falling stripes',
    'scattered': 'The colours of the target are scattered',
}


def ring_target(rng, pattern):
    colours = list(range(5))
    rng.shuffle(colours)
    faces = {c: rng.sample(range(6), 6) for c in range(5)}
    used = {c: 0 for c in range(5)}
    if pattern == 'scattered':
        return ''.join(rng.sample(RING_CODES, 25))
    board = []
    for i in range(5):
        for j in range(5):
            group = {'rows': i, 'columns': j, 'rising': (i + j) % 5, 'falling': (i - j) % 5}[pattern]
            colour = colours[group]
            face = faces[colour][used[colour]]
            used[colour] += 1
            board.append(RING_CODES[6 + 6 * colour + face] if colour < 4 else RING_CODES[face])
    return ''.join(board)


def ring_levels():
    rng = random.Random(60104)
    levels = []
    for i in range(LEVELS):
        pattern = RING_PATTERNS[i % len(RING_PATTERNS)]
        target = ring_target(rng, pattern)
        start = target
        while start == target:
            start, last = target, None
            for _ in range(RING_SCRAMBLE[i]):
                # never straight back
                ring, d = rng.choice([m for m in RING_MOVES if last is None or m != (last[0], -last[1])])
                start = ring_step(start, ring, d)
                last = (ring, d)
        levels.append(dict(title='Snarl %d' % (i + 1), text2=RING_TEXTS[pattern], target=target, start=start))
    return levels


def level_head(comment, level, die):
    """A level's first lines in both variants: four numbers, the two texts,
    two numbers and the die size."""
    check_texts(level['title'], level['text2'])
    return [comment, '0', '0', '0', '0', level['title'], level['text2'], '0', '0', str(die), str(die)]


def ring_level_lines(level):
    g = RING
    head = level_head('# ring level: four numbers, two texts, two numbers, die size, board size', level, g['die'])
    return head + [
        '5', '5',
        '# target board origin y, x; play board origin y, x',
        str(g['target_y0']), str(g['target_x0']),
        str(g['play_y0']), str(g['play_x0']),
        '0', '0',
        '# row pitch, column pitch',
        str(g['pitch']), str(g['pitch']),
        '0', '0',
        '# target board, then start board',
        level['target'],
        level['start'],
        'end',
    ]


# ---- the chain variant -------------------------------------------------------

# One play grid for every chain level, and the target display beside it. The
# target window is solved in the grid's top-left corner, which the game's
# background marks; entry 100 draws both from these numbers.
CHAIN = dict(die=40, pitch=44, target_x0=48, target_y0=150, play_x0=330, play_y0=70,
             play_rows=9, play_cols=10, row_offset=0, col_offset=0)
CHAIN_CODES = 'ABCDEFGHIJKLMNOPQRSTUVWXabcdef'
CHAIN_SIZES = [(1, 3), (1, 4), (2, 2), (1, 5), (2, 3), (3, 2), (2, 4), (3, 3), (2, 5), (4, 3), (3, 4),
               (2, 6), (5, 3), (3, 5), (4, 4), (3, 6), (5, 4), (4, 5), (6, 4), (4, 6), (5, 5), (5, 6),
               (6, 5), (6, 6), (6, 6)]
CHAIN_WALK = [3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 23, 26, 29, 32, 36, 40, 44, 48, 53, 58, 64, 70, 76, 84]
SIDES = [(-1, 0), (0, 1), (1, 0), (0, -1)]   # above, right, below, left
KEYS = {(0, -1): 'L', (-1, 0): 'U', (0, 1): 'R', (1, 0): 'D'}
LINK_OF_SIDES = {(0,): '0', (1,): '1', (2,): '2', (3,): '3', (0, 1): '4', (0, 2): '5', (0, 3): '6',
                 (1, 2): '7', (1, 3): '8', (2, 3): '9'}


def chain_cell_xy(row, col, x0, y0, pitch=CHAIN['pitch'], die=CHAIN['die']):
    """A die's position on the target display or the play grid."""
    return col * pitch + die // 2 + x0, row * pitch + die // 2 + y0


def link_of(cell, neighbours):
    sides = tuple(sorted(SIDES.index((n[0] - cell[0], n[1] - cell[1])) for n in neighbours))
    return LINK_OF_SIDES[sides]


def hamiltonian_path(rng, rows, cols):
    """A random path through every cell of the window: a zigzag through the
    rows, then many backbites (an end steps onto a neighbour cell of the
    path and the part beyond that cell is turned round)."""
    path = [(r, c if r % 2 == 0 else cols - 1 - c) for r in range(rows) for c in range(cols)]
    for _ in range(20 * len(path)):
        if rng.random() < 0.5:
            path.reverse()
        end = path[-1]
        dr, dc = rng.choice(SIDES)
        cell = (end[0] + dr, end[1] + dc)
        if not (0 <= cell[0] < rows and 0 <= cell[1] < cols) or cell == path[-2]:
            continue
        i = path.index(cell)
        path = path[:i + 1] + path[i + 1:][::-1]
    return path


class ChainModel:
    """The chain game's move rules: positions from end A to end B on the grid."""

    def __init__(self, cells, rows, cols):
        self.pos = list(cells)
        self.rows, self.cols = rows, cols
        self.lead_a = True

    def move(self, d):
        """Steps the lead; False (and nothing moved) when a test refuses."""
        head = self.pos[0] if self.lead_a else self.pos[-1]
        new = (head[0] + d[0], head[1] + d[1])
        if not (0 <= new[0] < self.rows and 0 <= new[1] < self.cols):
            return False
        # every node but the lead and the trailing end holds its cell
        if new in self.pos[1:-1]:
            return False
        self.pos = [new] + self.pos[:-1] if self.lead_a else self.pos[1:] + [new]
        return True

    def solved(self, path, codes):
        """Every node in the window's place with the dice of its cell there."""
        off = (CHAIN['row_offset'], CHAIN['col_offset'])
        window = {cell: codes[cell] for cell in path}
        for k, p in enumerate(self.pos):
            cell = (p[0] - off[0], p[1] - off[1])
            if cell not in window or window[cell] != codes[path[k]]:
                return False
        return True


def replay_chain(model, tokens):
    """Plays answer tokens: 'S' switches the lead, L U R D move it."""
    moves = {v: k for k, v in KEYS.items()}
    for t in tokens:
        if t == 'S':
            model.lead_a = not model.lead_a
        elif not model.move(moves[t]):
            raise ValueError('a refused move: %s' % t)
    return model


def walk_chain(rng, cells, steps):
    """Random legal moves from the given cells, the lead switched now and
    then; returns the model and the moves as (lead was end A, tail before,
    tail after)."""
    model = ChainModel(cells, CHAIN['play_rows'], CHAIN['play_cols'])
    walk = []
    for _ in range(steps):
        if rng.random() < 0.25:
            model.lead_a = not model.lead_a
        # away from the target's corner more often than back toward it
        options = sorted(SIDES, key=lambda d: rng.random() - 0.35 * (d[0] + d[1]))
        for _ in range(2):
            tail = model.pos[-1] if model.lead_a else model.pos[0]
            if any(model.move(d) for d in options):
                walk.append((model.lead_a, tail, model.pos[-1] if model.lead_a else model.pos[0]))
                break
            model.lead_a = not model.lead_a
    return model, walk


def chain_levels():
    rng = random.Random(60102)
    g = CHAIN
    levels = []
    for i, (rows, cols) in enumerate(CHAIN_SIZES):
        while True:
            path = hamiltonian_path(rng, rows, cols)
            # End A is the first end in reading order.
            if path[-1] < path[0]:
                path.reverse()
            n = len(path)
            pool = rng.sample(CHAIN_CODES, min(n, len(CHAIN_CODES)))
            pool += [rng.choice(CHAIN_CODES) for _ in range(n - len(pool))]
            codes = dict(zip(path, pool))
            solved = [(r + g['row_offset'], c + g['col_offset']) for r, c in path]
            model, walk = walk_chain(rng, solved, CHAIN_WALK[i])
            # A chain whose ends are walled in by its own body cannot leave
            # the target: that path is dropped.
            if walk and not model.solved(path, codes):
                break
        links = {}
        for k, cell in enumerate(path):
            links[cell] = link_of(cell, [path[j] for j in (k - 1, k + 1) if 0 <= j < n])
        # The answer: the walk backwards, each move undone by the other end.
        tokens, lead_a = [], True
        for was_a, tail, new_tail in reversed(walk):
            if lead_a == was_a:
                tokens.append('S')
                lead_a = not lead_a
            tokens.append(KEYS[(tail[0] - new_tail[0], tail[1] - new_tail[1])])
        target_rows = [''.join(codes[(r, c)] + links[(r, c)] for c in range(cols)) for r in range(rows)]
        start_pairs = ['%X%X' % p for p in model.pos]
        start_rows = [''.join(start_pairs[r * cols:(r + 1) * cols]) for r in range(rows)]
        levels.append(dict(title='Tether %d' % (i + 1),
                           text2='Steer the chain of %d dice onto its place in the corner' % n,
                           rows=target_rows, start=start_rows, answer=tokens,
                           path=path, codes=codes, start_cells=list(model.pos)))
    return levels


def chain_level_lines(level):
    g = CHAIN
    rows = level['rows']
    head = level_head('# chain level: four numbers, two texts, two numbers, die size, window size', level, g['die'])
    return head + [
        str(len(rows)), str(len(rows[0]) // 2),
        '# target display origin y, x; play grid origin y, x; play grid rows, columns',
        str(g['target_y0']), str(g['target_x0']),
        str(g['play_y0']), str(g['play_x0']),
        str(g['play_rows']), str(g['play_cols']),
        '# the window\'s place in the play grid; row pitch, column pitch',
        str(g['row_offset']), str(g['col_offset']),
        str(g['pitch']), str(g['pitch']),
        '0', '0', '0',
        '# target board (die code and link per cell), then the start cells in chain order',
    ] + rows + level['start'] + ['end']


# ---- the file ------------------------------------------------------------------

@functools.lru_cache(maxsize=None)
def levels():
    return ring_levels(), chain_levels()


def build():
    ring, chain = levels()
    entries = [[header(len(ring))] + [text_chunk(ring_level_lines(l)) for l in ring],
               [header(0)],
               [header(len(chain))] + [text_chunk(chain_level_lines(l)) for l in chain]]
    return container(entries)


def answers():
    """The answers file: one line per level, 'ring n' with steps like 3+ or
    2- (ring, clockwise or counter-clockwise), 'chain n' with L U R D moves
    of the lead and S for a lead switch."""
    ring, chain = levels()
    lines = ['# answers to the levels of kestrovadata00.mm']
    for i, l in enumerate(ring):
        steps = solve_ring(l['start'], l['target'])
        lines.append('ring %d %s' % (i, ' '.join('%d%s' % (r, '+' if d > 0 else '-') for r, d in steps)))
    for i, l in enumerate(chain):
        lines.append('chain %d %s' % (i, ' '.join(l['answer'])))
    return '\n'.join(lines) + '\n'


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--out', required=True)
    parser.add_argument('--answers', help='where the answers go (default: beside --out, ".answers")')
    args = parser.parse_args()
    data = build()
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    with open(args.out, 'wb') as f:
        f.write(data)
    path = args.answers or os.path.splitext(args.out)[0] + '.answers'
    with open(path, 'w', encoding='ascii', newline='\n') as f:
        f.write(answers())


if __name__ == '__main__':
    main()
