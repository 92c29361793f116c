#!/usr/bin/env python3
"""Kestrova's benchmark (`make bench`): start-up, frame pacing, processor
share, frame cost and memory, each beside its yardstick from the same run.

Run inside tools/winenv (a Wine prefix and an Xvfb display of the build's
own):  bench.py BUILD_DIR [--runs N] [--program PATH] [--only PARTS]

It prints one table (median of the runs, [min .. max]) and saves it as
BUILD_DIR/bench/bench-<time>.txt and BUILD_DIR/bench/latest.txt. It fails
only when something cannot run. --only runs some parts of it, for a quicker
look while working (a comma list of start, menu, games, runner, assets, or
game1 .. game6 for one game): the other rows read "not measured", and the
table is saved as bench-<time>-partial.txt only.

Yardsticks: KestrovaProbe.exe, a bare window of the program's client size
with a Direct3D 9 HAL device that presents one cleared frame and waits (and,
run with "frames", presents a cleared frame every refresh period: the floor
of a program that draws nothing; and, run with "direct3d-first", makes and
asks its Direct3D object before its window, as the program's start-up must:
the floor of that order; with "sprite" or "copy" as well as "frames", a
frame filled with one picture). Frame costs come from KestrovaBench.exe, the
program with a recorder of every frame linked in. The menu intro's figures
are those of its fade-in, the part of it that moves: from the first frame
until the frames stop drawing (the title picture then stays still)."""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import time

import xwatch

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
# Steps of the fade-in at 32 bits per pixel and ticks of 1/256 s per step.
FADE_IN_SECONDS = 26 * 4 / 256.0
INTRO_SECONDS = 640 / 256.0
GAME_KEYS = 'abcdef'
# What sets each game's dice moving once the game waits: the key, the wait
# before they move and how long they keep moving. Game 6 moves its own way
# in each of its variants (GAME_VARIANTS).
GAME_MOVES = {1: ('Return', 0.05, 2.0), 2: ('Return', 0.05, 2.0), 3: ('Return', 0.05, 0.6),
              4: ('Return', 0.8, 2.0), 5: ('Return', 0.05, 3.0)}
# Game 6's variants, by its UseRingMode option: the ring (dice dragged round
# a ring with the mouse) and the chain (moved by keys, a cell per glide).
GAME_VARIANTS = {6: (('ring', 1), ('chain', 0))}
VARIANT_KEY = r'HKLM\Software\Morvane\Snarl\Config'
# The windowed client area and where the game's logical coordinates put its
# top-left corner.
CLIENT_SIZE = (794, 575)
CLIENT_ORIGIN = (3, 13)
# The ring variant's play board (the numbers tools/assets/make_data.py draws
# it from): the top corner's cell and the pitch of the diamonds.
RING_PLAY = (470, 352, 34)
# The chain's keys for the letters of the level answers.
CHAIN_KEYS = {'U': 'Up', 'D': 'Down', 'L': 'Left', 'R': 'Right', 'S': 'Insert'}
# A glide of one cell (44 pixels at 140 a second, 0.31 s), with a little to spare.
CHAIN_GLIDE = 0.33
# A game's still pages: help (F1), options (command 111, the keypad's divide
# key) and statistics (F7; "0" in game 1).
GAME_PAGES = (('help', 'F1'), ('options', 'KP_Divide'), ('stats', 'F7'))
STATS_KEYS = {1: '0'}


# The presenting probe and its variants that fill the frame with one picture:
# drawn as a sprite with the program's states (the floor of drawing a frame
# at all), and copied as the program copies a background. The probe's other
# words (point, opaque, nodepth, nomip) show what each sprite state costs.
PROBE_VARIANTS = (('probe frames', ['frames']), ('probe sprite', ['frames', 'sprite']),
                  ('probe copy', ['frames', 'copy']))
PARTS = ('start', 'menu', 'games', 'runner', 'assets')


class BenchError(Exception):
    pass


def log(text):
    print('[bench] ' + text, file=sys.stderr, flush=True)


# ---- processes ------------------------------------------------------------

processor_seconds = xwatch.processor_seconds


def peak_resident_mb(pid):
    try:
        with open('/proc/%d/status' % pid) as f:
            for line in f:
                if line.startswith('VmHWM:'):
                    return int(line.split()[1]) / 1024.0
    except OSError:
        pass
    return None


def helper_pids(prefix):
    """The Wine prefix's own processes (wineserver and Wine's services) and
    this run's X server: what frames cost beyond the program itself."""
    pids = []
    for name in os.listdir('/proc'):
        if not name.isdigit():
            continue
        try:
            with open('/proc/%s/environ' % name, 'rb') as f:
                env = f.read().split(b'\0')
            with open('/proc/%s/cmdline' % name, 'rb') as f:
                cmd = f.read()
            with open('/proc/%s/comm' % name) as f:
                comm = f.read().strip()
        except OSError:
            continue
        if ('WINEPREFIX=' + prefix).encode() in env and (comm == 'wineserver' or b'C:\\windows\\' in cmd):
            pids.append(int(name))
    parent = os.getppid()
    try:
        with open('/proc/%d/task/%d/children' % (parent, parent)) as f:
            for child in f.read().split():
                with open('/proc/%s/comm' % child) as c:
                    if c.read().strip() == 'Xvfb':
                        pids.append(int(child))
    except OSError:
        pass
    return pids


def share_over(pids, seconds):
    """Processor share (percent of one processor) of each pid set over the time."""
    before = [sum(processor_seconds(p) or 0 for p in group) for group in pids]
    start = time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - start
    after = [sum(processor_seconds(p) or 0 for p in group) for group in pids]
    return [100.0 * (a - b) / elapsed for a, b in zip(after, before)]


def wine(args, cwd=None):
    """Runs a Windows program to its end and returns its output. Through a
    file: Wine's services, started by the first program, would keep a pipe
    open for as long as the server lives."""
    path = os.path.join(cwd or '.', 'wine-output.txt')
    with open(path, 'w') as out:
        result = subprocess.run(['wine'] + args, cwd=cwd, stdout=out, stderr=subprocess.STDOUT,
                                stdin=subprocess.DEVNULL)
    with open(path, errors='replace') as f:
        return result.returncode, f.read()


def key(name):
    subprocess.run(['xdotool', 'key', '--delay', '80', name], check=False)


def chain_answer(build, level=0):
    """The keys that solve a level of the chain variant, from the answers the
    build keeps beside the data file."""
    try:
        with open(os.path.join(build, 'bin', 'kestrovadata00.answers')) as f:
            for line in f:
                parts = line.split()
                if parts[:2] == ['chain', str(level)]:
                    return [CHAIN_KEYS[p] for p in parts[2:]]
    except (OSError, KeyError):
        pass
    raise BenchError('no chain answer for level %d in kestrovadata00.answers' % level)


# ---- one start of a program -----------------------------------------------

class Start:
    """A program started under the watcher: its process and the times it saw."""

    def __init__(self, bench, mode, title, exe, args=(), log_name='program.log'):
        self.log_path = os.path.join(bench.game, log_name)
        command = 'cd "%s" && exec wine %s %s >"%s" 2>&1' % (bench.game, exe, ' '.join(args), self.log_path)
        self.launched_wall = time.time()
        try:
            self.process, self.times = xwatch.watch(mode, title, 60, ['sh', '-c', command])
        except RuntimeError as e:
            raise BenchError('%s did not start as expected: %s' % (exe, e))
        self.pid = self.process.pid

    def wall(self, name):
        return self.launched_wall + self.times[name]

    def screen_point(self, x, y):
        """The screen point of a logical point of the windowed game."""
        left, top, width, height = self.times['frame']
        border = (width - CLIENT_SIZE[0]) // 2
        return (left + border + x - CLIENT_ORIGIN[0], top + height - CLIENT_SIZE[1] - border + y - CLIENT_ORIGIN[1])

    def share_between(self, begin, end):
        """Processor share (percent of one) of the program between two wall
        times seen by the watcher, from its looks nearest inside them; None
        when fewer than two looks fell inside."""
        inside = [(self.launched_wall + t, used) for t, used in self.times['processor']
                  if begin <= self.launched_wall + t <= end]
        if len(inside) < 2 or inside[-1][0] <= inside[0][0]:
            return None
        return 100.0 * (inside[-1][1] - inside[0][1]) / (inside[-1][0] - inside[0][0])

    def sleep_until(self, name, offset):
        delay = self.wall(name) + offset - time.time()
        if delay > 0:
            time.sleep(delay)

    def fps_reports(self, since_bytes):
        """The frame rates Wine's fps channel reported after that point of the log."""
        try:
            with open(self.log_path, 'rb') as f:
                f.seek(since_bytes)
                text = f.read().decode('latin-1')
        except OSError:
            return []
        return [float(m) for m in re.findall(r'present \S+ @ approx ([0-9.]+)fps', text)]

    def log_size(self):
        try:
            return os.path.getsize(self.log_path)
        except OSError:
            return 0

    def end(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


# ---- the frame recorder's log -----------------------------------------------

def read_frames(path):
    """Game table rows and frames (wall seconds, scene class, cost us, present
    us, drawn: 1 when the frame was presented, 0 when it only ticked)."""
    games, frames = [], []
    try:
        with open(path) as f:
            for line in f:
                parts = line.split()
                if parts[:1] == ['game'] and len(parts) == 4:
                    games.append((int(parts[1]), parts[2], parts[3] == '1'))
                elif len(parts) in (4, 5, 6):
                    try:
                        frames.append((int(parts[0]) / 1e6, re.sub(r'^\d+', '', parts[1]), float(parts[2]),
                                       float(parts[3]), int(parts[4]) if len(parts) >= 5 else 1))
                    except ValueError:
                        pass
    except OSError:
        pass
    return games, frames


# What the recorder counts in each drawn frame (kestrova-draws.log).
DRAW_COUNTS = ('batches', 'sprites', 'texture switches', 'texts', 'fills', 'surface copies', 'sprite pixels',
               'surface pixels')


def read_draws(path):
    """Drawn frames' (wall seconds, counts in the order of DRAW_COUNTS)."""
    draws = []
    try:
        with open(path) as f:
            for line in f:
                parts = line.split()
                if len(parts) == 2 + len(DRAW_COUNTS):
                    try:
                        draws.append((int(parts[0]) / 1e6, [float(p) for p in parts[2:]]))
                    except ValueError:
                        pass
    except OSError:
        pass
    return draws


def window_frames(frames, start, end):
    return [f for f in frames if start <= f[0] < end]


def fade_in_span(frames, still=10):
    """Wall times of the program's first frame and of the first frame of its
    first run of `still` frames that drew nothing: the menu's fade-in, the
    part of its intro that moves (the title picture after it stays still).
    None when the frames never came to rest."""
    for i in range(len(frames) - still + 1):
        if not any(f[4] for f in frames[i:i + still]):
            return (frames[0][0], frames[i][0]) if i > 0 else None
    return None


def percentile(values, p):
    ordered = sorted(values)
    if not ordered:
        return None
    k = max(0, min(len(ordered) - 1, int(round(p / 100.0 * len(ordered) + 0.5)) - 1))
    return ordered[k]


# ---- the benchmark ------------------------------------------------------------

class Bench:
    def __init__(self, build, runs, program, only=None):
        self.build = build
        # None: every part; else the parts and the numbers of the games to run.
        self.only = only
        self.runs = runs
        self.dir = os.path.join(build, 'bench')
        self.game = os.path.join(self.dir, 'game')
        self.prefix = os.environ.get('WINEPREFIX', '')
        self.program = program
        self.samples = {}
        self.scene_names = {}
        self.notes = []
        self.refresh = None
        self.playable = []

    def add(self, name, value):
        if value is not None:
            self.samples.setdefault(name, []).append(value)

    # -- set-up
    def prepare(self):
        # Wine's frame-rate reports, and nothing else of its debug output.
        os.environ['WINEDEBUG'] = '-all,+fps'
        bin_dir = os.path.join(self.build, 'bin')
        shutil.rmtree(self.game, ignore_errors=True)
        os.makedirs(self.game)
        for name in ['KestrovaBench.exe', 'KestrovaProbe.exe', 'KestrovaMenuLoad.exe', 'dsetup.dll',
                     'kestrovaassets.mm', 'kestrovadata00.mm']:
            path = os.path.join(bin_dir, name)
            if not os.path.exists(path):
                raise BenchError('%s is missing: build the target bench_programs first' % path)
            shutil.copy(path, self.game)
        shutil.copy(self.program, os.path.join(self.game, 'Kestrova.exe'))
        # One server for the whole benchmark, so that each start measures the
        # program rather than Wine's own start.
        subprocess.run(['wineserver', '-p'], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        code, text = wine(['reg', 'add', r'HKLM\Software\Morvane\Kestrova\Config', '/v', 'Fullscreen',
                           '/t', 'REG_DWORD', '/d', '0', '/f'], cwd=self.game)
        if code != 0:
            raise BenchError('cannot set the window mode: ' + text)

    def finish(self):
        subprocess.run(['wineserver', '-k'], check=False)

    def still_window(self, start, name, seconds=10.0):
        """Processor share (the program alone, and with Wine's processes and
        the X server) and Wine's frame-rate reports over the seconds."""
        mark = start.log_size()
        alone, whole = share_over([[start.pid], [start.pid] + helper_pids(self.prefix)], seconds)
        self.add(name + ' share', alone)
        self.add(name + ' share whole', whole)
        reports = start.fps_reports(mark)
        if reports:
            self.add(name + ' fps', statistics.median(reports))

    # -- the probe
    def probe_runs(self):
        start = Start(self, 'probe', 'KestrovaProbe', 'KestrovaProbe.exe', log_name='probe.log')
        try:
            self.add('probe window', start.times['window'])
            self.add('probe first', start.times['first'])
            with open(start.log_path, errors='replace') as f:
                m = re.search(r'refresh (\d+)', f.read())
            if m:
                self.refresh = int(m.group(1))
            start.sleep_until('first', 1.0)
            self.still_window(start, 'probe idle')
            self.add('probe memory', peak_resident_mb(start.pid))
        finally:
            start.end()

        for variant, args in PROBE_VARIANTS:
            paced = Start(self, 'probe', 'KestrovaProbe', 'KestrovaProbe.exe', args, log_name='probe.log')
            try:
                paced.sleep_until('first', 1.0)
                self.still_window(paced, variant)
            finally:
                paced.end()

        late = Start(self, 'probe', 'KestrovaProbe', 'KestrovaProbe.exe', ['direct3d-first'], log_name='probe.log')
        try:
            self.add('probe direct3d-first window', late.times['window'])
        finally:
            late.end()

    # -- the program as it ships
    def program_run(self):
        start = Start(self, 'menu', 'Kestrova', 'Kestrova.exe')
        try:
            self.add('window', start.times['window'])
            self.add('first', start.times['first'])
            self.add('drawn', start.times['drawn'])
            # Past the intro, the menu stays as it is.
            start.sleep_until('drawn', INTRO_SECONDS + 1.0)
            self.still_window(start, 'idle')
            self.add('memory', peak_resident_mb(start.pid))
        finally:
            start.end()

    # -- the program with its frame recorder: scenes that animate, frame costs
    def scene_window(self, start, label, seconds, scene_pids):
        begin = time.time()
        alone, = share_over([scene_pids], seconds)
        end = time.time()
        return self.frame_figures(label, begin, end, alone)

    def fade_in_window(self, start, label):
        """The menu's fade-in, from the frame recorder's log, with the
        processor share the watcher saw over it (it ends before the watch
        does, so it cannot be sampled as it runs)."""
        games, frames = read_frames(os.path.join(self.game, 'kestrova-frames.log'))
        span = fade_in_span(frames)
        if not span:
            self.notes.append('%s: no fade-in found in the frame log' % label)
            return games
        return self.frame_figures(label, span[0], span[1], start.share_between(*span))

    def frame_figures(self, label, begin, end, share):
        """The recorder's frames between two wall times, beside the program's
        processor share over them; returns the game table rows of the log."""
        games, frames = read_frames(os.path.join(self.game, 'kestrova-frames.log'))
        inside = window_frames(frames, begin, end)
        self.add(label + ' share', share)
        if inside:
            self.add(label + ' fps', len(inside) / (end - begin))
            drawn = [f for f in inside if f[4]]
            self.add(label + ' drawn fps', len(drawn) / (end - begin))
            costs = [f[2] for f in inside]
            self.add(label + ' cost median', statistics.median(costs))
            self.add(label + ' cost p99', percentile(costs, 99))
            if drawn:
                self.add(label + ' drawn cost p99', percentile([f[2] for f in drawn], 99))
            names = sorted(set(f[1] for f in inside))
            self.scene_names[label] = '/'.join(names)
        draws = [d for d in read_draws(os.path.join(self.game, 'kestrova-draws.log')) if begin <= d[0] < end]
        for i, name in enumerate(DRAW_COUNTS):
            if draws:
                self.add('%s draws %s' % (label, name), statistics.median(d[1][i] for d in draws))
        return games

    def game_runs(self):
        """(game row, variant or None, name) of each game run."""
        runs = []
        for game in self.playable:
            number, title, _ = game
            for variant in GAME_VARIANTS.get(number, (None,)):
                name = 'game %d %s' % (number, title) + (' %s' % variant[0] if variant else '')
                runs.append((game, variant, name))
        return runs

    def moving_window(self, start, number, variant, name, pids):
        """Sets the game's dice moving and measures them while they move."""
        moving = GAME_MOVES.get(number)
        if moving:
            press, delay, seconds = moving
            key(press)
            time.sleep(delay)
            self.scene_window(start, name + ' moving', seconds, pids)
            return
        if not variant:
            return
        # Start: the initials box goes, the dice come.
        key('Return')
        time.sleep(1.5)
        if variant[0] == 'ring':
            self.ring_drag(start, name + ' moving', pids)
        else:
            self.chain_moves(start, name + ' moving', pids)

    def ring_drag(self, start, label, pids, seconds=2.0):
        """Ring 1's left corner die held and dragged up and down its side,
        never as far as half a cell: the ring follows the pointer all the
        while and no face turns."""
        x0, y0, pitch = RING_PLAY
        x, y = start.screen_point(x0 + 3 * pitch, y0 - 3 * pitch)
        subprocess.run(['xdotool', 'mousemove', str(x), str(y), 'sleep', '0.3', 'mousedown', '1', 'sleep', '0.3'],
                       check=False)
        # One pass up and back in about 0.4 s, in steps of about a frame.
        steps = [int(pitch * 0.45 * abs(((i % 24) - 12) / 12.0 - 1)) for i in range(int(seconds / 0.4 * 24) + 24)]
        moves = []
        for dy in steps:
            moves += ['mousemove', str(x), str(y - dy), 'sleep', '0.016']
        drag = subprocess.Popen(['xdotool'] + moves + ['mousemove', str(x), str(y), 'sleep', '0.2', 'mouseup', '1'])
        time.sleep(0.2)
        self.scene_window(start, label, seconds, pids)
        drag.wait()

    def chain_moves(self, start, label, pids):
        """Level 0's answer played by its keys, one glide after the other: the
        chain glides from the first move to the end of the last."""
        keys = chain_answer(self.build)
        while keys and keys[0] == 'Insert':
            key(keys.pop(0))
        if not keys:
            raise BenchError('the chain answer of level 0 has no move')
        # xdotool types the keys, each when the glide before it is over, while
        # the window is measured.
        typing = []
        for name in keys:
            typing += ['key', name, 'sleep', str(CHAIN_GLIDE)]
        player = subprocess.Popen(['xdotool'] + typing)
        self.scene_window(start, label, CHAIN_GLIDE * len(keys) - 0.05, pids)
        player.wait()

    def recorded_run(self, game=None, variant=None, name=None):
        log_path = os.path.join(self.game, 'kestrova-frames.log')
        if os.path.exists(log_path):
            os.remove(log_path)
        start = Start(self, 'menu', 'Kestrova', 'KestrovaBench.exe')
        try:
            pids = [start.pid]
            if game is None:
                # Past the intro: the fade-in's frames are in the log by now.
                start.sleep_until('drawn', INTRO_SECONDS + 0.5)
                games = self.fade_in_window(start, 'menu intro')
                self.playable = [g for g in games if g[2]]
                self.scene_window(start, 'menu idle', 5.0, pids)
                for label, press in (('help', 'F1'), ('options', 'o')):
                    key(press)
                    time.sleep(2.0)
                    self.scene_window(start, label, 4.0, pids)
                    key('Escape')
                    time.sleep(2.0)
            else:
                number = game[0]
                start.sleep_until('drawn', INTRO_SECONDS + 0.5)
                key(GAME_KEYS[number - 1])
                # Past the menu's fade-out, the frame that builds the table,
                # its fade-in and its dice coming into place.
                time.sleep(5.8)
                self.scene_window(start, name + ' waiting', 3.0, pids)
                self.moving_window(start, number, variant, name, pids)
                time.sleep(2.0)
                for part, press in GAME_PAGES:
                    key(STATS_KEYS.get(number, press) if part == 'stats' else press)
                    time.sleep(1.5)
                    self.scene_window(start, '%s %s' % (name, part), 2.5, pids)
                    key('Escape')
                    # The page's fade-out and the table's fade-in.
                    time.sleep(2.0)
        finally:
            start.end()

    # -- the runner's settings: Wine's defaults against the project's
    def set_csmt(self, value):
        args = ['reg', 'add', r'HKCU\Software\Wine\Direct3D', '/v', 'csmt', '/t', 'REG_DWORD', '/d', str(value), '/f']
        if value is None:
            args = ['reg', 'delete', r'HKCU\Software\Wine\Direct3D', '/v', 'csmt', '/f']
        wine(args, cwd=self.game)

    def runner_runs(self):
        threads = os.environ.get('LP_NUM_THREADS')
        csmt = os.environ.get('KESTROVA_CSMT', '0')
        for setting in ('defaults', 'project'):
            if setting == 'defaults':
                os.environ.pop('LP_NUM_THREADS', None)
                self.set_csmt(None)
            try:
                paced = Start(self, 'probe', 'KestrovaProbe', 'KestrovaProbe.exe', ['frames'], log_name='probe.log')
                try:
                    paced.sleep_until('first', 1.0)
                    self.add('runner %s probe' % setting, share_over([[paced.pid]], 5.0)[0])
                finally:
                    paced.end()
                log_path = os.path.join(self.game, 'kestrova-frames.log')
                if os.path.exists(log_path):
                    os.remove(log_path)
                start = Start(self, 'menu', 'Kestrova', 'KestrovaBench.exe')
                try:
                    start.sleep_until('drawn', 1.0)
                    self.fade_in_window(start, 'runner %s intro' % setting)
                finally:
                    start.end()
            finally:
                if threads is not None:
                    os.environ['LP_NUM_THREADS'] = threads
                self.set_csmt(int(csmt))

    # -- files
    def asset_runs(self):
        python = 'python3'
        try:
            with open(os.path.join(self.build, 'CMakeCache.txt')) as f:
                m = re.search(r'^HOST_PYTHON:FILEPATH=(.*)$', f.read(), re.M)
                if m:
                    python = m.group(1).strip()
        except OSError:
            pass
        out = os.path.join(self.dir, 'assets')
        os.makedirs(out, exist_ok=True)
        begin = time.monotonic()
        subprocess.run([python, os.path.join(ROOT, 'tools', 'assets', 'make_assets.py'), '--out',
                        os.path.join(out, 'kestrovaassets.mm'), '--sheet', os.path.join(out, 'sheet.png'),
                        '--manifest', os.path.join(out, 'kestrovaassets.manifest')],
                       check=True, capture_output=True)
        self.add('asset generation', time.monotonic() - begin)

        code, text = wine(['KestrovaMenuLoad.exe'], cwd=self.game)
        m = re.search(r'open ([0-9.]+) menu ([0-9.]+)', text)
        if not m:
            raise BenchError('KestrovaMenuLoad.exe failed (%d): %s' % (code, text))
        self.add('asset open', float(m.group(1)))
        self.add('menu load', float(m.group(2)))

    def wants(self, part):
        return self.only is None or part in self.only

    def wants_game(self, number=None):
        """Whether the game (any game, without a number) is to be run."""
        return self.wants('games') or any(p == number if number else isinstance(p, int) for p in self.only)

    def run(self):
        self.load_before = os.getloadavg()[0]
        self.prepare()
        try:
            for i in range(self.runs):
                log('run %d of %d' % (i + 1, self.runs))
                if self.wants('start'):
                    self.probe_runs()
                    self.program_run()
                # The menu's run also reads the game table: which games can be played.
                if self.wants('menu') or self.wants_game():
                    self.recorded_run()
                for game, variant, name in self.game_runs():
                    if self.wants_game(game[0]):
                        if variant:
                            code, text = wine(['reg', 'add', VARIANT_KEY, '/v', 'UseRingMode', '/t', 'REG_DWORD',
                                               '/d', str(variant[1]), '/f'], cwd=self.game)
                            if code != 0:
                                raise BenchError('cannot choose the %s variant: %s' % (variant[0], text))
                        self.recorded_run(game, variant, name)
                if self.wants('runner'):
                    self.runner_runs()
                if self.wants('assets'):
                    self.asset_runs()
        finally:
            self.finish()
        return self.table()

    # -- the table
    def stat(self, name):
        values = self.samples.get(name)
        if not values:
            return None
        return statistics.median(values), min(values), max(values)

    def table(self):
        rows = []

        def fmt(name, unit, digits=2):
            s = self.stat(name)
            if not s:
                return 'not measured'
            return '%.*f %s [%.*f .. %.*f]' % (digits, s[0], unit, digits, s[1], digits, s[2])

        def med(name):
            s = self.stat(name)
            return s[0] if s else None

        def verdict(ok):
            return '-' if ok is None else ('yes' if ok else 'NO')

        def row(what, figure, yardstick, target, ok):
            rows.append((what, figure, yardstick, target, verdict(ok)))

        def ratio_row(what, name, unit, digits, limit):
            """A figure of the program beside the same figure of the probe."""
            mine, probe = med(name), med('probe ' + name)
            ratio = mine / probe if mine and probe else None
            row(what, fmt(name, unit, digits), 'probe %s; ratio %s' % (
                fmt('probe ' + name, unit, digits), '%.2f' % ratio if ratio else '?'), 'ratio <= %s' % limit,
                ratio <= limit if ratio else None)

        refresh = self.refresh or 60
        w, pw = med('window'), med('probe window')
        ratio_row('launch to window "Kestrova"', 'window', 's', 3, 1.2)
        # The program checks the adapter through Direct3D before it may make
        # its window: this probe's window is the floor of that order.
        fw = med('probe direct3d-first window')
        row('  the same for a probe that makes Direct3D first', fmt('probe direct3d-first window', 's', 3),
            'ratio to the probe %s; program to it %s' % ('%.2f' % (fw / pw) if fw and pw else '?',
                                                         '%.2f' % (w / fw) if w and fw else '?'),
            '', None)
        d, pf = med('drawn'), med('probe first')
        allowed = 1.5 * pf + FADE_IN_SECONDS if pf else None
        row('launch to menu drawn (fade-in over)', fmt('drawn', 's'),
            'probe first frame %s; x1.5 + fade-in %.2f s = %s' % (
                fmt('probe first', 's'), FADE_IN_SECONDS, '%.2f s' % allowed if allowed else '?'),
            '<= %.2f s' % allowed if allowed else '?', d <= allowed if d and allowed else None)
        row('  launch to first menu picture', fmt('first', 's'), 'probe first frame %s' % fmt('probe first', 's'),
            '', None)

        share, waiting = med('idle share'), med('probe idle share')
        still_limit = waiting + 3 if waiting is not None else None
        row('idle menu: processor, % of one', fmt('idle share', '%', 1),
            'probe waiting %s; probe presenting %s' % (fmt('probe idle share', '%', 1),
                                                        fmt('probe frames share', '%', 1)),
            '< %.1f %% (waiting probe + 3)' % still_limit if still_limit is not None else '?',
            share < still_limit if share is not None and still_limit is not None else None)
        row('  the same with wineserver and X server', fmt('idle share whole', '%', 1),
            'probe waiting %s; probe presenting %s' % (fmt('probe idle share whole', '%', 1),
                                                        fmt('probe frames share whole', '%', 1)), '', None)
        for variant, _ in PROBE_VARIANTS[1:]:
            row('%s: processor, %% of one' % variant, fmt(variant + ' share', '%', 1),
                'probe presenting %s' % fmt('probe frames share', '%', 1), '', None)
        row('idle menu: presents per second (Wine\'s count)', fmt('idle fps', 'fps', 1),
            'display %d Hz; probe presenting %s' % (refresh, fmt('probe frames fps', 'fps', 1)), '', None)

        presenting = med('probe frames share')
        runs = self.game_runs()
        moving = ['menu intro'] + ['%s moving' % name for game, variant, name in runs
                                   if game[0] in GAME_MOVES or variant]
        still = ['menu idle', 'help', 'options'] + [
            '%s %s' % (name, part) for _, _, name in runs for part in ['waiting'] + [page for page, _ in GAME_PAGES]]
        for label in moving + still:
            scene = self.scene_names.get(label, '')
            s, ticked, drawn = med(label + ' share'), med(label + ' fps'), med(label + ' drawn fps')
            ticks_ok = ticked is not None and 55 <= ticked <= 65
            if label in still:
                target = '< %.1f %%, drawn 0 .. 2, ticked 55 .. 65' % still_limit if still_limit is not None else '?'
                ok = (s is not None and still_limit is not None and drawn is not None and
                      s < still_limit and drawn <= 2 and ticks_ok)
            else:
                limit = 1.5 * presenting if presenting is not None else None
                target = '<= %.1f %% (1.5 x presenting probe), drawn 55 .. 65' % limit if limit is not None else '?'
                ok = (s is not None and limit is not None and drawn is not None and
                      s <= limit and 55 <= drawn <= 65 and ticks_ok)
            row('%s (%s, %s): processor; frames drawn / ticked per second' % (
                label, 'still' if label in still else 'moving', scene or '?'),
                '%s; %s / %s' % (fmt(label + ' share', '%', 1), fmt(label + ' drawn fps', 'fps', 1),
                                 fmt(label + ' fps', 'fps', 1)),
                'display %d Hz; probe presenting %s' % (refresh, fmt('probe frames share', '%', 1)), target,
                ok if s is not None else None)
            if label not in still and med(label + ' draws sprites') is not None:
                row('  draws per drawn frame, %s (median)' % label, '; '.join(
                    '%s %.0f' % (name, med('%s draws %s' % (label, name))) for name in DRAW_COUNTS),
                    '', '', None)
            p99 = med(label + ' cost p99')
            row('  frame cost, %s' % label,
                'median %s; p99 %s; p99 of drawn frames %s' % (
                    fmt(label + ' cost median', 'us', 0), fmt(label + ' cost p99', 'us', 0),
                    fmt(label + ' drawn cost p99', 'us', 0)),
                'one period %d us' % (1e6 / refresh), 'p99 < 2000 us', p99 < 2000 if p99 is not None else None)
        if not self.playable and self.wants_game():
            row('games', 'none playable yet (game table)', '', '', None)
        for setting, what in (('defaults', "Wine's defaults (csmt on, renderer's own thread count)"),
                              ('project', "the project's (csmt off, LP_NUM_THREADS=%s)" % os.environ.get(
                                  'LP_NUM_THREADS', 'unset'))):
            probe, intro = med('runner %s probe' % setting), med('runner %s intro share' % setting)
            row('runner, %s: processor' % what,
                'menu intro %s, %s drawn' % (fmt('runner %s intro share' % setting, '%', 1),
                                             fmt('runner %s intro drawn fps' % setting, 'fps', 1)),
                'probe presenting %s' % fmt('runner %s probe' % setting, '%', 1),
                'intro <= 1.5 x probe' if setting == 'project' else '',
                intro <= 1.5 * probe if setting == 'project' and probe and intro is not None else None)

        ratio_row('peak resident memory', 'memory', 'MB', 0, 1.5)
        a = med('asset generation')
        row('asset generation (tools/assets)', fmt('asset generation', 's'), '', '< 10 s',
            a < 10 if a is not None else None)
        row('open the asset file', fmt('asset open', 'ms'), '', '', None)
        row('open the files, load the menu\'s entries', fmt('menu load', 'ms'), '', '', None)

        head = ('figure', 'Kestrova: median [min .. max]', 'yardstick (same run)', 'target', 'met')
        widths = [max(len(r[i]) for r in rows + [head]) for i in range(5)]
        wine = subprocess.run(['wine', '--version'], capture_output=True, text=True).stdout.strip()
        parts = '' if self.only is None else ' (only %s)' % ', '.join(
            sorted(p if isinstance(p, str) else 'game%d' % p for p in self.only))
        lines = ['Kestrova benchmark, %s: %d runs%s; %s, software GL in Xvfb, display %d Hz; '
                 'load average %.1f before, %.1f after, %d processors' % (
                     time.strftime('%Y-%m-%d %H:%M'), self.runs, parts, wine, refresh, self.load_before,
                     os.getloadavg()[0], os.cpu_count())]
        for r in [head] + rows:
            lines.append('  '.join(c.ljust(widths[i]) for i, c in enumerate(r)).rstrip())
        lines.extend('note: ' + note for note in sorted(set(self.notes)))
        return '\n'.join(lines) + '\n'


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('build')
    parser.add_argument('--runs', type=int, default=3)
    parser.add_argument('--program', help='another build of Kestrova.exe to measure in its place')
    parser.add_argument('--only', help='a comma list of parts: %s, or game1 .. game6' % ', '.join(PARTS))
    args = parser.parse_args()
    only = None
    if args.only:
        only = set()
        for part in args.only.split(','):
            m = re.match(r'^game([1-6])$', part.strip())
            if m:
                only.add(int(m.group(1)))
            elif part.strip() in PARTS:
                only.add(part.strip())
            else:
                parser.error('--only: unknown part %r' % part)
    build = os.path.abspath(args.build)
    program = os.path.abspath(args.program or os.path.join(build, 'bin', 'Kestrova.exe'))
    bench = Bench(build, args.runs, program, only)
    try:
        table = bench.run()
    except (BenchError, subprocess.CalledProcessError, KeyError) as e:
        print('bench: cannot run: %s' % e, file=sys.stderr)
        return 1
    print(table, end='')
    stamp = time.strftime('%Y%m%d-%H%M%S')
    names = ['bench-%s.txt' % stamp, 'latest.txt'] if only is None else ['bench-%s-partial.txt' % stamp]
    for name in names:
        with open(os.path.join(bench.dir, name), 'w') as f:
            f.write(table)
    print('saved in %s' % os.path.join(bench.dir, names[0]))
    return 0


if __name__ == '__main__':
    sys.exit(main())
