#!/usr/bin/env python3
"""screen_bench.py: the game's answers as the X screen shows them, against the floor program's, interleaved

Run by bench/screen_bench.sh, which provides a display of two screens (the
game on screen 0, the floor on screen 1), a Wine prefix and wineserver for
each, and the two jigsaws. Presses and keys go through XTest; every damage
of both screens is read through XDamage (raw rectangles on the roots) and
timed on arrival. A trial waits until both screens have been still for a
moment, sends its input, and ends when nothing has changed for QUIET
seconds: its answer is the last damage inside the pixels the answer
changes, and its "settled" time the last damage anywhere on that screen.
One GetImage before and after checks that the answer changed those pixels.
A start's page is timed from its window's mapping (a MapNotify on the roots)
to the last damage of its client.
"""
import argparse
import ctypes
import ctypes.util
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FRAME, CAPTION, MENU, SCROLL_BAR = 4, 19, 19, 17
QUIET = 0.3
LIMIT = 5.0


class DamageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("drawable", ctypes.c_ulong), ("damage", ctypes.c_ulong),
                ("level", ctypes.c_int), ("more", ctypes.c_int), ("timestamp", ctypes.c_ulong),
                ("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort)]


class MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


MAP_NOTIFY, SUBSTRUCTURE_NOTIFY_MASK = 19, 1 << 19


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


def library(name, soname):
    return ctypes.cdll.LoadLibrary(ctypes.util.find_library(name) or soname)


class Screen:
    """The X connection: XTest input, damage of both roots, and GetImage."""

    def __init__(self, name):
        self.x = x = library("X11", "libX11.so.6")
        self.tst = library("Xtst", "libXtst.so.6")
        self.dmg = library("Xdamage", "libXdamage.so.1")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.d = x.XOpenDisplay(name.encode())
        if not self.d:
            sys.exit("screen_bench.py: cannot open the display %s" % name)
        for f in (x.XRootWindow,):
            f.restype = ctypes.c_ulong
            f.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XGetImage.restype = ctypes.POINTER(XImage)
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XWarpPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                   ctypes.c_uint, ctypes.c_uint, ctypes.c_int, ctypes.c_int]
        self.tst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                  ctypes.c_ulong]
        self.tst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.tst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.dmg.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                                   ctypes.POINTER(ctypes.c_int)]
        self.dmg.XDamageCreate.restype = ctypes.c_ulong
        self.dmg.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        base, error = ctypes.c_int(), ctypes.c_int()
        if not self.dmg.XDamageQueryExtension(self.d, ctypes.byref(base), ctypes.byref(error)):
            sys.exit("screen_bench.py: the display has no DAMAGE extension")
        self.damage_event = base.value
        self.roots = [x.XRootWindow(self.d, n) for n in (0, 1)]
        for root in self.roots:
            self.dmg.XDamageCreate(self.d, root, 0)  # raw rectangles: one event per drawing
            x.XSelectInput(self.d, root, SUBSTRUCTURE_NOTIFY_MASK)  # the windows' mappings
        self.fd = x.XConnectionNumber(self.d)
        self.event = ctypes.create_string_buffer(192)
        self.log = []  # (time, screen, x, y, w, h) since the last clear
        self.maps = {}  # window id: when it was last mapped
        self.pointer_screen = None
        x.XFlush(self.d)

    def pump(self, timeout):
        """Reads the waiting events, waiting at most TIMEOUT seconds for the first."""
        if not self.x.XPending(self.d):
            select.select([self.fd], [], [], max(timeout, 0))
        while self.x.XPending(self.d):
            self.x.XNextEvent(self.d, self.event)
            now = time.perf_counter()
            e = DamageEvent.from_buffer_copy(self.event.raw[:ctypes.sizeof(DamageEvent)])
            if e.type == self.damage_event:
                self.log.append((now, self.roots.index(e.drawable), e.x, e.y, e.width, e.height))
            elif e.type == MAP_NOTIFY:
                self.maps[MapEvent.from_buffer_copy(self.event.raw[:ctypes.sizeof(MapEvent)]).window] = now

    def settle(self, quiet=QUIET, limit=LIMIT):
        """Waits until neither screen has changed for QUIET seconds."""
        start = time.perf_counter()
        last = start
        while time.perf_counter() - last < quiet and time.perf_counter() - start < limit:
            before = len(self.log)
            self.pump(quiet - (time.perf_counter() - last))
            if len(self.log) > before:
                last = self.log[-1][0]
        self.log.clear()

    def move(self, screen, x, y):
        # An XTest motion never takes the pointer to another screen: a warp does that.
        if screen != self.pointer_screen:
            self.x.XWarpPointer(self.d, 0, self.roots[screen], 0, 0, 0, 0, x, y)
            self.pointer_screen = screen
        self.tst.XTestFakeMotionEvent(self.d, screen, x, y, 0)
        self.x.XFlush(self.d)

    def button(self, button, held=0.0):
        self.tst.XTestFakeButtonEvent(self.d, button, 1, 0)
        if held:
            self.x.XFlush(self.d)
            time.sleep(held)
        self.tst.XTestFakeButtonEvent(self.d, button, 0, 0)
        self.x.XFlush(self.d)

    def key(self, *keysyms):
        codes = [self.x.XKeysymToKeycode(self.d, k) for k in keysyms]
        for c in codes:
            self.tst.XTestFakeKeyEvent(self.d, c, 1, 0)
        for c in reversed(codes):
            self.tst.XTestFakeKeyEvent(self.d, c, 0, 0)
        self.x.XFlush(self.d)

    def pixels(self, screen, rect):
        x, y, w, h = rect
        image = self.x.XGetImage(self.d, self.roots[screen], x, y, w, h, 0xFFFFFFFF, 2)
        if not image:
            return b""
        return ctypes.string_at(image.contents.data, image.contents.bytes_per_line * h)


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def trial(scr, side, send, region, point=None):
    """Times one answer: (answer ms, settled ms), or None when the region's pixels did not change.

    The side is made the active program first and the pointer moved to POINT,
    so that neither an activation nor a move falls in the time."""
    side.activate(scr)
    if point:
        scr.move(side.screen, *point)
    screen = side.screen
    scr.settle()
    before = scr.pixels(screen, region)
    start = time.perf_counter()
    start = send() or start  # a send may say when its own input began
    last_any = last_region = None
    while True:
        now = time.perf_counter()
        latest = max(start, last_any or start)
        if now - latest >= QUIET or now - start >= LIMIT:
            break
        scr.pump(QUIET - (now - latest))
        for t, s, x, y, w, h in scr.log:
            if s != screen:
                continue
            last_any = t
            if overlaps((x, y, w, h), region):
                last_region = t
        scr.log.clear()
    if last_region is None or scr.pixels(screen, region) == before:
        return None
    return (last_region - start) * 1000, (last_any - start) * 1000


class Side:
    """One program on its screen: the game's or the floor's windows and where their parts lie."""

    def __init__(self, screen, display, env):
        self.screen, self.display, self.env = screen, display, env
        self.process = None

    def xdotool(self, *args):
        env = dict(os.environ, DISPLAY="%s.%d" % (self.display, self.screen))
        return subprocess.run(["xdotool"] + list(args), env=env, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, timeout=20).stdout.decode()

    def window(self, pattern, limit=60):
        end = time.time() + limit
        while time.time() < end:
            found = self.xdotool("search", "--onlyvisible", "--name", pattern).split()
            if found:
                return found[0]
            time.sleep(0.1)
        sys.exit("screen_bench.py: no window %s on screen %d" % (pattern, self.screen))

    def geometry(self, window):
        g = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", window).split())
        return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])

    def find(self, tray_pattern, board_pattern):
        self.tray_id, self.board_id = self.window(tray_pattern), self.window(board_pattern)
        self.tray, self.board = self.geometry(self.tray_id), self.geometry(self.board_id)
        x, y, w, h = self.tray
        self.tray_client = (x + FRAME, y + FRAME + CAPTION + MENU, w - 2 * FRAME - SCROLL_BAR,
                            h - 2 * FRAME - CAPTION - MENU)
        x, y, w, h = self.board
        self.board_client = (x + FRAME, y + FRAME + CAPTION, w - 2 * FRAME - SCROLL_BAR,
                             h - 2 * FRAME - CAPTION - SCROLL_BAR)

    def start(self, command, cwd):
        env = dict(os.environ, DISPLAY="%s.%d" % (self.display, self.screen), **self.env)
        self.process = subprocess.Popen(["wine"] + command, cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def stop(self):
        Side.active = None
        if self.process:
            self.process.kill()
            self.process.wait()
            self.process = None
            time.sleep(0.5)

    active = None

    def activate(self, scr, again=False):
        """A press on the tray window's caption and the X focus: Wine then activates it and sends it the keys."""
        if Side.active is self and not again:
            return
        x, y, w, h = self.tray
        scr.move(self.screen, x + w // 3, y + FRAME + CAPTION // 2)
        # held for a moment, so that the caption's move loop sees the release
        scr.button(1, held=0.1)
        time.sleep(0.3)
        self.xdotool("windowfocus", "--sync", self.tray_id)
        time.sleep(0.2)
        Side.active = self

    def trough(self, client, lower):
        """A point of the vertical scroll bar's trough beside CLIENT, just inside one end."""
        x, y, w, h = client
        return x + w + SCROLL_BAR // 2, (y + h - SCROLL_BAR - 6) if lower else (y + SCROLL_BAR + 6)


class Game(Side):
    def __init__(self, args, screen, display, env):
        super().__init__(screen, display, env)
        self.args = args
        self.dir = tempfile.mkdtemp(prefix="vextari-screen-bench-")
        self.data = os.path.join(self.dir, "JIGSAW.ZKV")

    def launch(self, jigsaw):
        shutil.copy(jigsaw, self.data)
        self.start([self.args.game], self.dir)

    def fields(self, scr):
        """Saves (Control+S and its confirmation) and reads the record and tray 1's slots."""
        self.activate(scr, again=True)
        scr.key(0xFFE3, ord("s"))
        self.xdotool("windowfocus", "--sync", self.window("^Confirm$", 20))
        time.sleep(0.2)
        scr.key(0xFF0D)
        time.sleep(0.5)
        info = subprocess.run([self.args.zkvtool, "info", self.data], stdout=subprocess.PIPE).stdout.decode("latin-1")
        r = {}
        for line in info.splitlines():
            name, _, value = line.partition(": ")
            r[name.replace("[", "").replace("]", "")] = value
        self.r = {k: int(v) for k, v in r.items() if v.lstrip("-").isdigit()}
        with open(self.data, "rb") as f:
            data = f.read()
        length = 8 + 2 * self.r["pointsPerPiece"]
        table = data[324:324 + self.r["pieceTableSize"]]
        placed = [table[p * length + 4] for p in range(self.r["pieceCount"])]
        slots = data[324 + self.r["pieceTableSize"]:]
        self.candidates = []
        r = self.r
        top, visible = r["topRow0"], r["trayRowsVisible"]
        cx, cy, cw, ch = self.board_client
        for slot in range(r["slotsUsed0"]):
            piece = (int.from_bytes(slots[2 * slot:2 * slot + 2], "little") & 0x7FFF) - 1
            row = slot // r["trayColumns"]
            if piece < 0 or placed[piece] or not top <= row < top + visible - 1:
                continue
            col, prow = piece % r["columns"], piece // r["columns"]
            bx = cx + (2 * col + 1) * r["pictureWidth"] // (2 * r["columns"]) - r["boardScrollX"]
            by = cy + (2 * prow + 1) * r["pictureHeight"] // (2 * r["rows"]) - r["boardScrollY"]
            if cx + 20 <= bx < cx + cw - 20 and cy + 20 <= by < cy + ch - 20:
                tx = self.tray_client[0] + r["trayMargin"] + (slot % r["trayColumns"]) * r["cellSize"]
                ty = self.tray_client[1] + (row - top) * r["cellSize"]
                half = r["cellSize"] // 2
                self.candidates.append(((tx + half, ty + half), (bx, by)))

    def next_piece(self, scr):
        while not self.candidates:
            # a page further down the tray, where more pieces have their place in view
            scr.move(self.screen, *self.trough(self.tray_client, True))
            scr.button(1)
            scr.settle()
            self.fields(scr)
        return self.candidates.pop(0)


class Table:
    def __init__(self):
        self.rows = []
        self.notes = []

    def note(self, text):
        self.notes.append(text)

    def add(self, name, game, floor):
        self.rows.append((name, game, floor))

    def write(self, out):
        def stats(values):
            if not values:
                return "-", "-", "-"
            return "%.1f" % min(values), "%.1f" % statistics.median(values), "%.1f" % max(values)

        out.write("%-38s %5s  %-20s %-20s %7s   %-20s %-20s %7s\n" % (
            "answer (ms: min/median/max)", "n", "game: answer", "floor: answer", "ratio", "game: settled",
            "floor: settled", "ratio"))
        for name, game, floor in self.rows:
            g = [t for t in game if t]
            f = [t for t in floor if t]
            cells = []
            for i in (0, 1):
                gs, fs = [t[i] for t in g], [t[i] for t in f]
                ratio = "%.2f" % (statistics.median(gs) / statistics.median(fs)) if gs and fs and statistics.median(fs) > 0 else "-"
                cells += ["/".join(stats(gs)), "/".join(stats(fs)), ratio]
            missed = (len(game) - len(g)) + (len(floor) - len(f))
            out.write("%-38s %5d  %-20s %-20s %7s   %-20s %-20s %7s%s\n" % (
                name, len(g), *cells[:3], *cells[3:], "  (%d without an answer)" % missed if missed else ""))
        for text in self.notes:
            out.write(text + "\n")
        out.flush()


def measure_starts(scr, game, floor, args, table):
    results = {"board": ([], []), "tray": ([], [])}
    for i in range(args.starts):
        for side, index in ((game, 0), (floor, 1)):
            scr.settle()
            scr.log.clear()
            scr.maps.clear()
            if side is game:
                game.launch(args.medium)
            else:
                floor.start([args.floor] + [str(v) for v in game.tray + game.board] + [str(args.cell)], game.dir)
            # everything drawn until the screen is still for a second
            last = time.perf_counter()
            events = []
            end = last + 60
            while time.perf_counter() - last < 1.5 and time.perf_counter() < end:
                scr.pump(0.2)
                if scr.log:
                    last = scr.log[-1][0]
                    events += scr.log
                    scr.log.clear()
            if side is game:
                side.find("^ZKV: Tray", "^ZKV: Bench")
            else:
                side.find("^Floor: Tray", "^Floor: Picture")
            # a page from its window's mapping on: the tray window shown at the start, while the jigsaw
            # loads, lies where the board comes and is no part of the board's page
            for name, client, window in (("board", side.board_client, side.board_id),
                                         ("tray", side.tray_client, side.tray_id)):
                mapped = scr.maps.get(int(window), 0.0)
                times = [t for t, s, x, y, w, h in events
                         if s == side.screen and t >= mapped and overlaps((x, y, w, h), client)]
                if times:
                    results[name][index].append(((times[-1] - times[0]) * 1000, 0.0))
            side.stop()
    for name in ("board", "tray"):
        table.add("start: first full %s page" % name, *results[name])


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--display", required=True)
    p.add_argument("--game", required=True)
    p.add_argument("--zkvtool", required=True)
    p.add_argument("--floor", required=True)
    p.add_argument("--medium", required=True)
    p.add_argument("--large", required=True)
    p.add_argument("--game-prefix", required=True)
    p.add_argument("--floor-prefix", required=True)
    p.add_argument("--cell", type=int, default=25)
    p.add_argument("--trials", type=int, default=30)
    p.add_argument("--starts", type=int, default=int(os.environ.get("SCREEN_BENCH_STARTS", 5)))
    p.add_argument("--autosaves", type=int, default=3)
    args = p.parse_args()

    scr = Screen(args.display)
    game = Game(args, 0, args.display, {"WINEPREFIX": args.game_prefix})
    floor = Side(1, args.display, {"WINEPREFIX": args.floor_prefix})
    table = Table()
    try:
        # the floor's windows lie where the game's do: one start of the game tells where
        game.launch(args.medium)
        game.find("^ZKV: Tray", "^ZKV: Bench")
        game.stop()
        measure_starts(scr, game, floor, args, table)

        game.launch(args.medium)
        game.find("^ZKV: Tray", "^ZKV: Bench")
        floor.start([args.floor] + [str(v) for v in game.tray + game.board] + [str(args.cell)], game.dir)
        floor.find("^Floor: Tray", "^Floor: Picture")
        scr.settle(quiet=1.0, limit=30)
        game.fields(scr)
        cell = game.r["pictureWidth"] // game.r["columns"]

        def press(button=1):
            return lambda: scr.button(button)

        def cell_at(point, size):
            return (point[0] - size // 2, point[1] - size // 2, size, size)

        # placements: the piece is selected and the ghost over its place before the press
        gs, fs = [], []
        for i in range(args.trials):
            slot, home = game.next_piece(scr)
            game.activate(scr)
            scr.move(0, *slot)
            scr.button(1)
            scr.settle()
            gs.append(trial(scr, game, press(), cell_at(home, cell), home))
            fx, fy, fw, fh = floor.board_client
            columns = fw // (2 * args.cell)
            cx, cy = fx + i % columns * 2 * args.cell, fy + i // columns * 2 * args.cell
            fs.append(trial(scr, floor, press(), (cx, cy, args.cell, args.cell),
                            (cx + args.cell // 2, cy + args.cell // 2)))
        table.add("placement", gs, fs)

        # tray switches: Control+2, +1, +3, +1, +4, +1, ... from the tray window with the focus
        gs, fs = [], []
        for i in range(args.trials):
            n = [2, 1, 3, 1, 4, 1][i % 6]
            for side, log in ((game, gs), (floor, fs)):
                log.append(trial(scr, side, lambda: scr.key(0xFFE3, ord(str(n))), side.tray_client))
        table.add("tray switch (Control+1..4)", gs, fs)
        for side in (game, floor):
            side.activate(scr)
            scr.key(0xFFE3, ord("1"))

        # scroll-bar presses in the trough, down then up again, and wheel notches over the board
        for name, client in (("scroll-bar press: board", "board_client"), ("scroll-bar press: tray", "tray_client")):
            gs, fs = [], []
            for i in range(args.trials // 2 * 2):
                for side, log in ((game, gs), (floor, fs)):
                    area = getattr(side, client)
                    log.append(trial(scr, side, press(), area, side.trough(area, i % 2 == 0)))
            table.add(name, gs, fs)
        gs, fs = [], []
        for i in range(args.trials // 2 * 2):
            for side, log in ((game, gs), (floor, fs)):
                x, y, w, h = side.board_client
                log.append(trial(scr, side, press(5 if i % 2 == 0 else 4), side.board_client,
                                 (x + w // 2, y + h // 2)))
        table.add("wheel notch over the board", gs, fs)

        # the largest jigsaw: a tray press 50 ms after the press that places the 20th piece, and the same
        # press after the 10th (a plain placement, no autosave) as its floor
        game.stop()
        game.launch(args.large)
        game.find("^ZKV: Tray", "^ZKV: Bench")
        scr.settle(quiet=1.0, limit=30)
        game.fields(scr)
        gs, fs = [], []
        selected = None
        for n in range(args.autosaves):
            for i in range(20):
                if not selected:
                    slot, home = game.next_piece(scr)
                    game.activate(scr)
                    scr.move(0, *slot)
                    scr.button(1)
                    scr.settle()
                    selected = home
                if i not in (9, 19):
                    scr.move(0, *selected)
                    scr.settle()
                    scr.button(1)
                    selected = None
                    continue
                home = selected
                following, selected = game.next_piece(scr)

                def place_then_press(target=following):
                    scr.button(1)
                    time.sleep(0.05)
                    begin = time.perf_counter()
                    scr.move(0, *target)
                    scr.button(1)
                    return begin

                (gs if i == 19 else fs).append(
                    trial(scr, game, place_then_press, cell_at(following, game.r["cellSize"]), home))
        table.add("tray press 50 ms after the 20th placement", gs, fs)
        table.note("floor of the last row: the game's same press after the 10th placement, with no autosave")
    finally:
        game.stop()
        floor.stop()
        shutil.rmtree(game.dir, ignore_errors=True)
    print()
    print("screen benchmark: %s against the floor, medians' ratios (answer: the last damage of the pixels"
          " the answer changes; settled: the last damage anywhere on the screen)" % os.path.basename(args.game))
    table.write(sys.stdout)


if __name__ == "__main__":
    main()
