"""The benchmark's stopwatch for a program's start, read from the X display
through libX11 (which xdotool already brings; nothing needs compiling).

watch(mode, title, limit, command) starts the command and watches for a
mapped top-level window named title, gives it the keyboard focus (an
inactive window of the program draws no frames) and samples the middle of
it from the screen until
  mode "probe": it shows the probe's clear colour;
  mode "menu":  it shows pictures (neither mostly black nor mostly the
                program's blue clear colour), and then the first sample of
                the first run of samples that stays the same for 0.5 s (the
                fade-in over).
It returns the process and the seconds since the start at which it saw
"window", "first" and, for the menu, "drawn"; the program keeps running.
Under "processor" it also gives what the process had used (user and system
seconds, all threads) at each look since its window came, as pairs of
(seconds since the start, processor seconds): the share of stretches that
end before the watch does, such as the menu's fade-in. Under "frame" it
gives the window's place and size on the screen (x, y, width, height), its
caption and borders included."""
import ctypes
import ctypes.util
import os
import subprocess
import time

c_int, c_uint, c_long, c_ulong, c_void_p, c_char_p = (ctypes.c_int, ctypes.c_uint, ctypes.c_long, ctypes.c_ulong,
                                                       ctypes.c_void_p, ctypes.c_char_p)
IS_VIEWABLE = 2
Z_PIXMAP = 2
REVERT_TO_PARENT = 2
PROBE_COLOUR = (0x20, 0xA0, 0x60)
# Every STRIDE-th pixel of every STRIDE-th row is looked at.
STRIDE = 4


class XWindowAttributes(ctypes.Structure):
    _fields_ = [('x', c_int), ('y', c_int), ('width', c_int), ('height', c_int), ('border_width', c_int),
                ('depth', c_int), ('visual', c_void_p), ('root', c_ulong), ('class_', c_int),
                ('bit_gravity', c_int), ('win_gravity', c_int), ('backing_store', c_int),
                ('backing_planes', c_ulong), ('backing_pixel', c_ulong), ('save_under', c_int),
                ('colormap', c_ulong), ('map_installed', c_int), ('map_state', c_int),
                ('all_event_masks', c_long), ('your_event_mask', c_long), ('do_not_propagate_mask', c_long),
                ('override_redirect', c_int), ('screen', c_void_p)]


DESTROY = ctypes.CFUNCTYPE(c_int, c_void_p)


class XImage(ctypes.Structure):
    _fields_ = [('width', c_int), ('height', c_int), ('xoffset', c_int), ('format', c_int), ('data', c_void_p),
                ('byte_order', c_int), ('bitmap_unit', c_int), ('bitmap_bit_order', c_int),
                ('bitmap_pad', c_int), ('depth', c_int), ('bytes_per_line', c_int), ('bits_per_pixel', c_int),
                ('red_mask', c_ulong), ('green_mask', c_ulong), ('blue_mask', c_ulong), ('obdata', c_void_p),
                ('create_image', c_void_p), ('destroy_image', DESTROY)]


ERROR_HANDLER = ctypes.CFUNCTYPE(c_int, c_void_p, c_void_p)


class Display:
    def __init__(self):
        self.x = ctypes.CDLL(ctypes.util.find_library('X11') or 'libX11.so.6')
        x = self.x
        x.XOpenDisplay.restype = c_void_p
        x.XOpenDisplay.argtypes = [c_char_p]
        x.XDefaultRootWindow.restype = c_ulong
        x.XDefaultRootWindow.argtypes = [c_void_p]
        x.XQueryTree.argtypes = [c_void_p, c_ulong, ctypes.POINTER(c_ulong), ctypes.POINTER(c_ulong),
                                 ctypes.POINTER(ctypes.POINTER(c_ulong)), ctypes.POINTER(c_uint)]
        x.XGetWindowAttributes.argtypes = [c_void_p, c_ulong, ctypes.POINTER(XWindowAttributes)]
        x.XFetchName.argtypes = [c_void_p, c_ulong, ctypes.POINTER(c_char_p)]
        x.XFree.argtypes = [c_void_p]
        x.XTranslateCoordinates.argtypes = [c_void_p, c_ulong, c_ulong, c_int, c_int, ctypes.POINTER(c_int),
                                            ctypes.POINTER(c_int), ctypes.POINTER(c_ulong)]
        x.XGetImage.restype = ctypes.POINTER(XImage)
        x.XGetImage.argtypes = [c_void_p, c_ulong, c_int, c_int, c_uint, c_uint, c_ulong, c_int]
        x.XSetInputFocus.argtypes = [c_void_p, c_ulong, c_int, c_ulong]
        x.XSync.argtypes = [c_void_p, c_int]
        x.XSetErrorHandler.argtypes = [ERROR_HANDLER]
        # Windows come and go while they are looked at: such errors are no fault.
        self.ignore = ERROR_HANDLER(lambda display, error: 0)
        x.XSetErrorHandler(self.ignore)
        self.d = x.XOpenDisplay(None)
        if not self.d:
            raise RuntimeError('no X display')
        self.root = x.XDefaultRootWindow(self.d)

    def find(self, title):
        root, parent, count = c_ulong(), c_ulong(), c_uint()
        children = ctypes.POINTER(c_ulong)()
        if not self.x.XQueryTree(self.d, self.root, ctypes.byref(root), ctypes.byref(parent),
                                 ctypes.byref(children), ctypes.byref(count)):
            return 0
        found = 0
        try:
            for i in range(count.value):
                w = children[i]
                attributes = XWindowAttributes()
                if not self.x.XGetWindowAttributes(self.d, w, ctypes.byref(attributes)):
                    continue
                if attributes.map_state != IS_VIEWABLE:
                    continue
                name = c_char_p()
                if self.x.XFetchName(self.d, w, ctypes.byref(name)) and name.value is not None:
                    match = name.value.decode('latin-1') == title
                    self.x.XFree(name)
                    if match:
                        found = w
                        break
        finally:
            if children:
                self.x.XFree(children)
        return found

    def frame(self, window):
        """The window's place on the screen and its size (x, y, width, height), or None."""
        attributes = XWindowAttributes()
        if not self.x.XGetWindowAttributes(self.d, window, ctypes.byref(attributes)):
            return None
        x, y, child = c_int(), c_int(), c_ulong()
        self.x.XTranslateCoordinates(self.d, window, self.root, 0, 0, ctypes.byref(x), ctypes.byref(y),
                                     ctypes.byref(child))
        return x.value, y.value, attributes.width, attributes.height

    def focus(self, window):
        self.x.XSetInputFocus(self.d, window, REVERT_TO_PARENT, 0)
        self.x.XSync(self.d, 0)

    def sample(self, window):
        """Every STRIDE-th pixel of the middle half of the window as (r, g, b), or None."""
        frame = self.frame(window)
        if not frame:
            return None
        x, y, width, height = frame
        w, h = width // 2, height // 2
        left, top = x + width // 4, y + height // 4
        if w <= 0 or h <= 0 or left < 0 or top < 0:
            return None
        image = self.x.XGetImage(self.d, self.root, left, top, w, h, 0xFFFFFFFF, Z_PIXMAP)
        if not image:
            return None
        try:
            im = image.contents
            if im.bits_per_pixel != 32:
                return None
            data = ctypes.string_at(im.data, im.bytes_per_line * im.height)
            pixels = []
            for row in range(0, im.height, STRIDE):
                base = row * im.bytes_per_line
                line = data[base:base + im.width * 4]
                # Little-endian 0x00RRGGBB: bytes B, G, R, 0.
                pixels.extend(zip(line[2::4 * STRIDE], line[1::4 * STRIDE], line[0::4 * STRIDE]))
            return pixels
        finally:
            image.contents.destroy_image(ctypes.cast(image, c_void_p))


TICKS = os.sysconf('SC_CLK_TCK')


def processor_seconds(pid):
    """User and system time of a process (all its threads), or None once it is gone."""
    try:
        with open('/proc/%d/stat' % pid) as f:
            fields = f.read().rsplit(')', 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICKS
    except (OSError, IndexError, ValueError):
        return None


def share(pixels, colour, tolerance=40):
    r0, g0, b0 = colour
    hits = sum(1 for r, g, b in pixels if abs(r - r0) < tolerance and abs(g - g0) < tolerance and abs(b - b0) < tolerance)
    return hits / len(pixels) if pixels else 0.0


def differ(a, b):
    """Share of pixels that differ by more than a little."""
    if len(a) != len(b) or not a:
        return 1.0
    hits = sum(1 for p, q in zip(a, b)
               if abs(p[0] - q[0]) > 24 or abs(p[1] - q[1]) > 24 or abs(p[2] - q[2]) > 24)
    return hits / len(a)


def watch(mode, title, limit, command):
    display = Display()
    start = time.monotonic()
    process = subprocess.Popen(command)
    times = {'processor': []}
    window = 0
    focused = 0.0
    run, run_start = None, None
    while time.monotonic() - start < limit:
        if process.poll() is not None:
            raise RuntimeError('%s ended (%d) before it was seen' % (title, process.returncode))
        if not window:
            window = display.find(title)
            if not window:
                time.sleep(0.002)
                continue
            times['window'] = time.monotonic() - start
            times['frame'] = display.frame(window)
        t = time.monotonic()
        used = processor_seconds(process.pid)
        if used is not None:
            times['processor'].append((t - start, used))
        # Focus again now and then: it does not take before the program is ready for it.
        if 'first' not in times and t - focused > 0.2:
            display.focus(window)
            focused = t
        pixels = display.sample(window)
        if not pixels:
            time.sleep(0.002)
            continue
        if mode == 'probe':
            if share(pixels, PROBE_COLOUR) > 0.9:
                times['first'] = t - start
                return process, times
            continue
        pictures = share(pixels, (0, 0, 0)) < 0.5 and share(pixels, (0, 0, 255)) < 0.5
        if 'first' not in times:
            if not pictures:
                continue
            times['first'] = t - start
        if run_start is None or not pictures or differ(pixels, run) > 0.005:
            run, run_start = pixels, (t if pictures else None)
            continue
        if t - run_start >= 0.5:
            times['drawn'] = run_start - start
            return process, times
    process.kill()
    raise RuntimeError('%s: %s not seen within %d s' % (title, 'the frame' if window else 'the window', limit))
