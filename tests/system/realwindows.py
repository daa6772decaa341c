#!/usr/bin/env python3
"""Real-window journeys through Quorvane and QuorvaneRepair.

Each journey starts its own X server (Xvfb on a free display) with a window manager (openbox, or
xfwm4 with --wm xfwm4), runs the built programs as separate processes with a temporary HOME,
drives them with X input events through xdotool and checks what a player would see: windows by
their titles, colours read from screenshots, and the game's files in the documents folder.

The secret of a game is not known from outside. The win journey finds it the way a player
does: it reads each row's markers from a screenshot and keeps the codes that agree with them.

The day's game is the exception: its secret follows a published rule from the date, so the
daily journey computes it and wins in row 1.

With --im ibus the programs take their keys through an input method, as on a GNOME desktop:
ibus-daemon runs on a session bus of the journey's own and the programs get QT_IM_MODULE=ibus.
The daily and help journeys run an accessibility bus (at-spi-bus-launcher) on a session bus of
their own and read what a screen reader reads through pyatspi (accessible.py).

Usage: realwindows.py --bin DIR --out DIR [--wm openbox|xfwm4] [--im ibus] [journey ...]
       (journeys: start, win, repair, beside, dark, keyboard, focus, centred, language, daily, help)
Needs: Xvfb, the window manager (xfwm4 with dbus-run-session), xdotool, xwininfo, xprop,
xmessage, import (ImageMagick), with --im ibus dbus-daemon and ibus; for daily and help also
xclip, dbus-daemon, dbus-send, at-spi-bus-launcher and a Python with pyatspi. Python standard
library; the pointer is driven through libX11, libXi and libXtst (the libraries xdotool uses)
with ctypes.
"""

import argparse
import collections
import datetime
import hashlib
import itertools
import json
import os
import re
import shutil
import signal
import sqlite3
import struct
import subprocess
import sys
import time
import traceback
import xml.etree.ElementTree
import zlib

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import sessions  # noqa: E402

SCREEN = (1024, 768)

MAIN_TITLE = "TELMORANS - The Quorvane Game"
TRAY_TITLE = "The Quorvane -Tray"
MESSAGE_TITLE = "TELMORANS"
REPAIR_TITLE = " TELMORANS : Repair The Quorvane"
REPAIRING_TITLE = " TELMORANS : Repairing The Quorvane"
TODAY_TITLE = "TELMORANS : Today's game"
HARD_MODE_TITLE = "TELMORANS : Hard mode"
POSSIBLE_TITLE = "TELMORANS : Secrets still possible"

KNOWN_TITLES = (MAIN_TITLE, TRAY_TITLE, MESSAGE_TITLE, REPAIR_TITLE, REPAIRING_TITLE)

MARKER_FILE = "qvropnd.txt"
SCORE_FILE = "qvrnScor.pdf"

# --- Layout, in twips as the windows are designed (15 twips to the pixel) --------------------

TWIPS = 15
MAIN_CLIENT = (6060, 9285)  # below the menu bar
WELCOME_CLIENT = (5610, 2295)
TRAY_CLIENT = (1905, 2340)
REPAIR_CLIENT = (4785, 645)

NEW_GAME = (3420, 825, 1335, 525)
GIVE_UP = (4920, 870, 945, 420)
PAUSE = (4755, 8865, 315, 345)
EXIT = (5145, 8865, 810, 330)
SCORE_LABEL = (3555, 1650, 2460, 285)
DAY_LABEL = (3225, 1365, 2700, 210)  # under New Game: which game is on the board
SECRET_BOX = (480, 690, 2670, 885)
SECRET_TILE_LEFTS = (90, 705, 1320, 1935)
SECRET_TILE_TOP = 90
SECRET_TILE_SIZE = (525, 600)
BOARD = (480, 2085, 2625, 6765)
CELL_LEFTS = (90, 705, 1320, 1920)
CELL_TOPS = (120, 795, 1455, 2115, 2760, 3405, 4065, 4710, 5355, 6000)
CELL_SIZE = (525, 585)
OK_LEFT, OK_WIDTH = 3150, 375
OK_TOPS = (2265, 2955, 3615, 4275, 4920, 5580, 6240, 6885, 7515, 8145)
OK_HEIGHTS = (585,) + (570,) * 9
MARKER_LEFTS = (3840, 4320, 4815, 5280)
MARKER_TOPS = (2355, 3090, 3750, 4395, 5040, 5700, 6360, 7005, 7635, 8265)
MARKER_SIZE = (330, 345)
LEGEND_RED = (60, 8940, 210, 240)
LEGEND_GREEN = (1935, 8940, 210, 240)
TRAY_LEFTS = (75, 675, 1290)
TRAY_TOPS = (405, 1050, 1695)
TRAY_SIZE = (525, 585)
WELCOME_TITLE_LABEL = (45, 60, 5505, 540)
REPAIR_BUTTON = (360, 150, 3765, 330)

TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")


def catalogue(language):
    """The translation of each (context, English text) in the language's catalogue."""
    tree = xml.etree.ElementTree.parse(os.path.join(TRANSLATIONS, f"quorvane_{language}.ts"))
    texts = {}
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            texts[(name, message.findtext("source"))] = message.findtext("translation")
    return texts


MAIN_BACKGROUND = (255, 192, 192)
BOARD_BACKGROUND = (128, 0, 0)
WELCOME_BACKGROUND = (255, 192, 255)
WELCOME_TITLE_BACKGROUND = (255, 128, 128)
GREEN = (0, 192, 0)
RED = (255, 0, 0)
WHITE = (255, 255, 255)
# The inks of the tray's notes: a cross for ruled out, a ring for in the secret.
RULED_OUT_INK = (0xb0, 0x00, 0x00)
IN_SECRET_INK = (0x00, 0x3c, 0xb4)


def px(twips):
    return int(round(twips / TWIPS))


def rect_px(rect):
    left, top, width, height = rect
    return px(left), px(top), px(width), px(height)


def centre_px(rect):
    left, top, width, height = rect
    return px(left + width / 2), px(top + height / 2)


def cell_rect(row, index):
    top = 105 if (row, index) == (0, 0) else CELL_TOPS[row]
    return (BOARD[0] + CELL_LEFTS[index], BOARD[1] + top) + CELL_SIZE


def ok_rect(row):
    return (OK_LEFT, OK_TOPS[row], OK_WIDTH, OK_HEIGHTS[row])


def marker_rect(row, index):
    return (MARKER_LEFTS[index], MARKER_TOPS[row]) + MARKER_SIZE


def secret_tile_rect(index):
    return (SECRET_BOX[0] + SECRET_TILE_LEFTS[index], SECRET_BOX[1] + SECRET_TILE_TOP) + SECRET_TILE_SIZE


def tray_rect(digit):
    i = digit - 1
    return (TRAY_LEFTS[i % 3], TRAY_TOPS[i // 3]) + TRAY_SIZE


# --- Failures and waiting ---------------------------------------------------------------------


JourneyFailed = sessions.Failed
check = sessions.check
wait_for = sessions.wait_for
log = sessions.log


# --- Pictures ---------------------------------------------------------------------------------


class Shot:
    """An RGB screenshot of the whole screen."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def region(self, x, y, w, h):
        rows = []
        for yy in range(y, y + h):
            i = (yy * self.width + x) * 3
            rows.append(self.data[i:i + w * 3])
        return rows

    def mean(self, x, y, w, h):
        total = [0, 0, 0]
        for row in self.region(x, y, w, h):
            for c in range(3):
                total[c] += sum(row[c::3])
        n = w * h
        return tuple(t / n for t in total)

    def save(self, path, box=None):
        x, y, w, h = box if box else (0, 0, self.width, self.height)
        x, y = max(0, x), max(0, y)
        w, h = min(w, self.width - x), min(h, self.height - y)
        raw = b"".join(b"\x00" + bytes(row) for row in self.region(x, y, w, h))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body +
                    struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)))
            out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            out.write(chunk(b"IEND", b""))


def parse_ppm(blob):
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", blob)
    check(header is not None, "a screenshot is not an 8-bit PPM picture")
    width, height = int(header.group(1)), int(header.group(2))
    data = blob[header.end():header.end() + width * height * 3]
    check(len(data) == width * height * 3, "short screenshot")
    return Shot(width, height, data)


def close_to(colour, expected, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


def dark_pixels(shot, box):
    count = 0
    for row in shot.region(*box):
        count += sum(1 for i in range(0, len(row), 3) if sum(row[i:i + 3]) < 300)
    return count


def region_distance(a, b):
    """Mean absolute difference per channel of two equally sized regions (lists of rows)."""
    total = 0
    count = 0
    for ra, rb in zip(a, b):
        total += sum(abs(p - q) for p, q in zip(ra, rb))
        count += len(ra)
    return total / max(count, 1)


# --- The X session ----------------------------------------------------------------------------


class XSession:
    """Xvfb on a free display with a window manager (openbox unless told), and helpers to look
    at and drive its windows."""

    def __init__(self, workdir, env, wm="openbox", im=None, accessible=False):
        self.workdir = workdir
        self.env = dict(env)
        self.wm_name = wm
        self.im_name = im
        self.accessible = accessible
        self.xvfb = None
        self.wm = None
        self.im = None
        self.a11y = None
        self.display = None
        self.pointer = None

    def start(self):
        try:
            self.xvfb, self.display = sessions.start_xvfb(
                *SCREEN, log=os.path.join(self.workdir, "xvfb.log"))
        except RuntimeError as failure:
            raise JourneyFailed(str(failure))
        self.env["DISPLAY"] = self.display
        log(f"Xvfb on display {self.display}, window manager {self.wm_name}")
        self.wm = sessions.WindowManager(self.wm_name, self.env,
                                         log=os.path.join(self.workdir, f"{self.wm_name}.log"))
        if self.im_name:
            self.im = sessions.InputMethod(self.env, log=os.path.join(self.workdir, "ibus.log"))
            log(f"input method {self.im_name}")
        if self.accessible:
            self.a11y = sessions.AccessibilityBus(self.env,
                                                  log=os.path.join(self.workdir, "at-spi.log"))
            log("accessibility bus")

    def stop(self):
        if self.a11y:
            self.a11y.stop()
        if self.im:
            self.im.stop()
        if self.wm:
            self.wm.stop()
        sessions.stop_process(self.xvfb)

    def run(self, args, check_rc=True, timeout=15):
        try:
            done = subprocess.run(args, env=self.env, capture_output=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise JourneyFailed(f"{args[0]} did not answer within {timeout} s: {args}")
        if check_rc and done.returncode != 0:
            raise JourneyFailed(f"{' '.join(args)} failed: {done.stderr.decode(errors='replace')}")
        return done.stdout.decode(errors="replace")

    # Windows

    def windows(self):
        """Visible top-level windows of the two programs, as (id, title) pairs."""
        found = []
        for wid in self.run(["xdotool", "search", "--onlyvisible", "--class", "Quorvane"],
                            check_rc=False).split():
            name = self.run(["xdotool", "getwindowname", wid], check_rc=False)
            title = name[:-1] if name.endswith("\n") else name
            found.append((wid, title))
        return found

    def window(self, title):
        for wid, name in self.windows():
            if name == title:
                return wid
        return None

    def geometry(self, wid):
        """Client area of a window on the screen: x, y, width, height; None once it is gone."""
        info = self.run(["xwininfo", "-id", wid], check_rc=False)
        values = {}
        for key, label in (("x", "Absolute upper-left X"), ("y", "Absolute upper-left Y"),
                           ("w", "Width"), ("h", "Height"), ("state", "Map State")):
            m = re.search(r"^\s*" + re.escape(label) + r":\s*(\S+)", info, re.M)
            if not m:
                return None
            values[key] = m.group(1)
        if values["state"] != "IsViewable":
            return None
        return int(values["x"]), int(values["y"]), int(values["w"]), int(values["h"])

    def frame_extents(self, wid):
        out = self.run(["xprop", "-id", wid, "_NET_FRAME_EXTENTS"], check_rc=False)
        m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
        return tuple(int(v) for v in m.groups()) if m else (0, 0, 0, 0)

    def frame(self, wid):
        """A window's outer frame on the screen, x, y, width, height, whatever frame the window
        manager draws; None once it is gone."""
        geo = self.geometry(wid)
        if geo is None:
            return None
        x, y, w, h = geo
        left, right, top, bottom = self.frame_extents(wid)
        return x - left, y - top, w + left + right, h + top + bottom

    def wait_shot(self, what, predicate, timeout=10):
        """Takes screenshots until one satisfies predicate, and returns that one."""
        return wait_for(what, lambda: (lambda shot: shot if predicate(shot) else None)(self.shot()),
                        timeout)

    def wait_window(self, title, timeout=20):
        return wait_for(f"the window {title!r}", lambda: self.window(title), timeout)

    def wait_gone(self, wid, what, timeout=10):
        wait_for(f"{what} to go away", lambda: self.geometry(wid) is None, timeout)

    # Input

    def click(self, x, y, repeat=1, button=1):
        """A click (the left button unless told), then the pointer out of the way, so that no
        tooltip or hover effect covers what is read next. The pointer moves away only once the
        server has processed the click's release (see sessions.FakePointer): on a busy machine
        the server can process the release after a move sent at once, and reports it where the
        pointer went; the program takes that for a press dragged off the button, and the button
        ignores the click."""
        if self.pointer is None:
            self.pointer = sessions.FakePointer(self.display)
        self.pointer.click(x, y, repeat, then=(2, SCREEN[1] - 2), button=button)

    def key(self, name):
        self.run(["xdotool", "key", name])

    def active_window(self):
        return self.run(["xdotool", "getactivewindow"], check_rc=False).strip()

    def activate(self, wid):
        self.run(["xdotool", "windowactivate", "--sync", wid], timeout=10)

    def activate_as_taskbar(self, wid):
        """Asks the window manager to activate a window, as a taskbar or pager does when the
        player clicks the window's button: a minimised window is restored."""
        self.run(["xdotool", "windowactivate", wid], check_rc=False, timeout=10)

    # Screenshots

    def shot(self):
        try:
            done = subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"],
                                  env=self.env, capture_output=True, timeout=30)
        except subprocess.TimeoutExpired:
            raise JourneyFailed("no screenshot within 30 s")
        check(done.returncode == 0 and done.stdout,
              f"no screenshot: {done.stderr.decode(errors='replace')}")
        return parse_ppm(done.stdout)

    # What a screen reader and the clipboard get

    def accessible_objects(self, application="Quorvane"):
        """The objects a screen reader finds of the application, as dicts with its window, role,
        name and states; none while the application is not on the accessibility bus."""
        check(self.a11y is not None, "the session runs no accessibility bus")
        try:
            done = subprocess.run([python_with_pyatspi(), ACCESSIBLE, application], env=self.env,
                                  capture_output=True, timeout=60)
        except subprocess.TimeoutExpired:
            raise JourneyFailed("the accessibility tree was not read within 60 s")
        if done.returncode not in (0, 1):
            raise JourneyFailed("the accessibility tree could not be read: "
                                f"{done.stderr.decode(errors='replace')[-2000:]}")
        return [json.loads(line) for line in done.stdout.decode().splitlines() if line]

    def clipboard(self):
        """The text on the clipboard, as a program pasting it gets it; None when there is none."""
        done = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"],
                              env=self.env, capture_output=True, timeout=15)
        return done.stdout.decode() if done.returncode == 0 else None


ACCESSIBLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "accessible.py")

_interpreters = {}


def python_with_pyatspi():
    """An interpreter that has pyatspi: this one, or the distribution's, where the binding is
    packaged (Debian's python3-pyatspi); None when neither has it."""
    def has_it(python):
        return python and os.access(python, os.X_OK) and subprocess.run(
            [python, "-c", "import pyatspi"], capture_output=True, timeout=60).returncode == 0
    if "pyatspi" not in _interpreters:
        _interpreters["pyatspi"] = next(
            (python for python in (sys.executable, "/usr/bin/python3") if has_it(python)), None)
    return _interpreters["pyatspi"]


# --- The game's windows as a player sees them -------------------------------------------------


class ClientArea:
    """A window's client area with its own origin; positions are given in twips."""

    def __init__(self, origin):
        self.ox, self.oy = origin

    def point(self, rect):
        cx, cy = centre_px(rect)
        return self.ox + cx, self.oy + cy

    def box(self, rect):
        x, y, w, h = rect_px(rect)
        return self.ox + x, self.oy + y, w, h

    def painted(self, shot):
        """Whether the main window's own colour shows left of the secret box."""
        return close_to(shot.pixel(self.ox + 2, self.oy + 100), MAIN_BACKGROUND, 8)


def main_area(session, wid):
    geo = session.geometry(wid)
    check(geo is not None, "the main window is not on the screen")
    x, y, w, h = geo
    cw, ch = px(MAIN_CLIENT[0]), px(MAIN_CLIENT[1])
    check(w == cw and h >= ch, f"main window client is {w}x{h}, expected {cw} wide and "
          f"{ch} high below the menu bar")
    # The menu bar takes the top of the client; the designed area lies below it.
    return ClientArea((x, y + h - ch))


class DigitReader:
    """Recognises the digit pictures in cells by comparing them with the tray's nine squares."""

    INSET = 3  # stay clear of the boxes' borders

    def __init__(self, shot, tray):
        self.refs = {}
        for digit in range(1, 10):
            x, y, w, h = tray.box(tray_rect(digit))
            self.refs[digit] = shot.region(x + self.INSET, y + self.INSET,
                                           w - 2 * self.INSET, h - 2 * self.INSET)
        for a, b in itertools.combinations(range(1, 10), 2):
            check(region_distance(self.refs[a], self.refs[b]) > 2,
                  f"the tray shows the same picture for {a} and {b}")

    def read(self, shot, box):
        """The digit shown in a picture box, or None when it shows none of the nine."""
        x, y, w, h = box
        w, h = w - 2 * self.INSET, h - 2 * self.INSET
        best = {}
        # Allow one pixel of difference between the tray's and the board's rounding.
        for dx, dy in itertools.product((0, -1, 1), repeat=2):
            region = shot.region(x + self.INSET + dx, y + self.INSET + dy, w, h)
            for digit, ref in self.refs.items():
                d = region_distance(region, ref)
                if digit not in best or d < best[digit]:
                    best[digit] = d
            if min(best.values()) < 1.0:
                break
        ranked = sorted(best.items(), key=lambda kv: kv[1])
        (digit, d1), (_, d2) = ranked[0], ranked[1]
        return digit if d1 < 8 and d1 < d2 / 2 else None


def tray_pictures_shot(session, tray):
    """A screenshot that shows the tray's nine digit pictures whole, to build a DigitReader
    from: every square painted and the tray the same as in the screenshot before. On a busy
    machine a screenshot can fall while the tray is still being painted, and a picture taken
    half drawn would never match the digit in a cell."""
    last = []

    def whole(shot):
        boxes = [tray.box(tray_rect(digit)) for digit in range(1, 10)]
        squares = [shot.region(*box) for box in boxes]
        painted = all(not close_to(shot.mean(x + 3, y + 3, w - 6, h - 6), WHITE, 3)
                      for x, y, w, h in boxes)
        steady = last == [squares]
        last[:] = [squares]
        return painted and steady
    return session.wait_shot("the tray's digit pictures", whole)


def marker_colour(shot, area, row, index):
    x, y, w, h = area.box(marker_rect(row, index))
    colour = shot.mean(x + w // 2 - 1, y + h // 2 - 1, 3, 3)
    if close_to(colour, GREEN):
        return "G"
    if close_to(colour, RED):
        return "R"
    if min(colour) > 200:
        return "-"
    raise JourneyFailed(f"row {row + 1} marker {index + 1} has an unexpected colour {colour}")


def read_markers(shot, area, row):
    markers = "".join(marker_colour(shot, area, row, i) for i in range(4))
    check(re.fullmatch(r"[GR]*-*", markers) is not None,
          f"row {row + 1}: markers {markers} are not packed from the left")
    return markers


def tray_in_place(session, tray, main):
    """Whether the tray's outer frame stands beside the main window's: its right edge on the
    main window's outer left edge, its top 2400 twips below the main window's outer top."""
    tray_frame, main_frame = session.frame(tray), session.frame(main)
    if tray_frame is None or main_frame is None:
        return False
    fx, fy, fw, _ = tray_frame
    mx, my, _, _ = main_frame
    return fx + fw == mx and fy == my + px(2400)


# --- Solver: what a player deduces from the markers -------------------------------------------

ALL_CODES = list(itertools.permutations(range(1, 10), 4))


def answer(secret, guess):
    """(greens, reds) for a guess of four different digits."""
    greens = sum(a == b for a, b in zip(secret, guess))
    return greens, len(set(secret) & set(guess)) - greens


def markers_of(secret, guess):
    """The markers a guess shows as the board draws them, "GR--": one for each digit of the
    secret the guess holds, in the order of the secret's places, green where the guess has it
    in the same place. Their order tells more than the counts answer() gives."""
    return "".join("G" if guess[i] == digit else "R"
                   for i, digit in enumerate(secret) if digit in guess).ljust(4, "-")


def next_guess(candidates, first):
    if first:
        return (1, 2, 3, 4)
    if len(candidates) > 600:
        return candidates[0]
    # The consistent code whose worst answer leaves the fewest codes.
    best = None
    for guess in candidates:
        worst = max(collections.Counter(answer(s, guess) for s in candidates).values())
        if best is None or worst < best[0]:
            best = (worst, guess)
    return best[1]


# --- The day's game ---------------------------------------------------------------------------

GREEN_DISC = "\U0001F7E2"
# The markers of the text to share, with and without shapes.
SHARE_SYMBOLS = set(GREEN_DISC + "\U0001F534\u26AA\u2B55\u2796")


def day_secret(day):
    """The secret of a date by the published rule: the SHA-256 digest of "Quorvane day
    YYYY-MM-DD", its first eight bytes as a big-endian number, modulo the 3024 secrets
    numbered in the order of their digits (ALL_CODES' order)."""
    digest = hashlib.sha256(f"Quorvane day {day.isoformat()}".encode()).digest()
    return ALL_CODES[int.from_bytes(digest[:8], "big") % len(ALL_CODES)]


def local_today():
    """The player's date, by the clock and time zone the game runs with."""
    return datetime.date.today()


def dates_between(first, last):
    """The dates a game started between two readings of the clock may have been given: one,
    or two when midnight fell in between (the later first, as the likelier)."""
    return [first] if first == last else [last, first]


def in_place(shot, area, row, index):
    """Whether a marker is green, with or without shapes (a disc with a black centre): at least
    a quarter of its box is green."""
    x, y, w, h = area.box(marker_rect(row, index))
    green = sum(1 for line in shot.region(x, y, w, h) for i in range(0, len(line), 3)
                if close_to(tuple(line[i:i + 3]), GREEN))
    return green * 4 >= w * h


def row_digits(shot, area, reader, row):
    return [reader.read(shot, area.box(cell_rect(row, i))) for i in range(4)]


def type_guess(session, area, reader, row, guess, timeout=10):
    """A guess typed into the open row from the keyboard, the keys in its first cell: a digit
    key in each cell, Tab to the next and from the last to the row's Ok, and Space on it. Each
    digit is seen in its cell before the next key."""
    for i, digit in enumerate(guess):
        if i:
            session.key("Tab")
        session.key(str(digit))
        session.wait_shot(f"row {row + 1} cell {i + 1} to show {digit}",
                          lambda shot, i=i, digit=digit:
                          reader.read(shot, area.box(cell_rect(row, i))) == digit, timeout)
    session.key("Tab")
    session.key("space")


def play_day(session, area, reader, dates, timeout=10):
    """Types the secret of each date in turn until the board shows four greens; returns the
    row and the date it was won with."""
    for row, day in enumerate(dates):
        secret = day_secret(day)
        log(f"row {row + 1}: the secret of {day}, {''.join(map(str, secret))}")
        type_guess(session, area, reader, row, secret, timeout)
        shot = session.wait_shot(
            f"the markers of row {row + 1}",
            lambda shot: all(in_place(shot, area, row, i) for i in range(4)) or
            reader.read(shot, area.box(cell_rect(row + 1, 0))) == 1, timeout)
        check(row_digits(shot, area, reader, row) == list(secret),
              f"row {row + 1} does not keep the digits typed")
        if all(in_place(shot, area, row, i) for i in range(4)):
            return row + 1, day, shot
    raise JourneyFailed(f"the secret of none of {', '.join(map(str, dates))} won the day's game")


def recorded_games(history):
    """The games of a history file, oldest first, as dicts of its columns, read without writing
    to it; None while it cannot be read (not there yet, or held by the game)."""
    if not os.path.isfile(history):
        return None
    try:
        db = sqlite3.connect(f"file:{history}?mode=ro", uri=True, timeout=1)
    except sqlite3.Error:
        return None
    try:
        db.row_factory = sqlite3.Row
        return [dict(row) for row in db.execute("SELECT * FROM games ORDER BY id")]
    except sqlite3.Error:
        return None
    finally:
        db.close()


# --- Journeys ---------------------------------------------------------------------------------


# The journeys that read what a screen reader reads, and need an accessibility bus for it.
ACCESSIBLE_JOURNEYS = ("daily", "help", "crash")


class Journey:
    def __init__(self, name, bindir, outdir, wm="openbox", im=None):
        self.name = name
        self.bindir = bindir
        # Under another window manager than the usual one, or through an input method, the
        # journey keeps its pictures apart.
        self.label = name if wm == "openbox" else f"{name}-{wm}"
        if im:
            self.label += f"-{im}"
        self.shots_dir = os.path.join(outdir, self.label)
        self.outdir = outdir
        self.procs = []
        self.shot_count = 0
        self.home, env = sessions.temporary_home(f"quorvane-{name}-")
        self.docs = os.path.join(self.home, "Documents")
        shutil.rmtree(self.shots_dir, ignore_errors=True)
        os.makedirs(self.shots_dir)
        env.update({"QT_QPA_PLATFORM": "xcb", "QT_SCALE_FACTOR": "1"})
        self.session = XSession(self.shots_dir, env, wm, im,
                                accessible=name in ACCESSIBLE_JOURNEYS)

    # Programs

    def program(self, name):
        return os.path.join(self.bindir, name)

    def launch(self, name, cwd=None, env=None):
        logfile = open(os.path.join(self.shots_dir, f"{name}-{len(self.procs)}.log"), "wb")
        proc = subprocess.Popen([self.program(name)], env=dict(self.session.env, **(env or {})),
                                cwd=cwd or self.home,
                                stdout=logfile, stderr=subprocess.STDOUT,
                                preexec_fn=sessions.die_with_driver)
        self.procs.append(proc)
        log(f"started {name} (pid {proc.pid})")
        return proc

    def games_of_this_home(self):
        """Pids of running Quorvane processes with this journey's HOME, however started."""
        return sessions.processes_of(os.path.join(self.bindir, "Quorvane"), self.home)

    def wait_exit(self, proc, what, timeout=15):
        try:
            return proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise JourneyFailed(f"{what} did not end within {timeout} s")

    # Files

    def doc(self, name):
        return os.path.join(self.docs, name)

    def read_doc(self, name):
        try:
            with open(self.doc(name), "rb") as f:
                return f.read().decode("latin-1")
        except FileNotFoundError:
            return None

    def write_doc(self, name, text):
        os.makedirs(self.docs, exist_ok=True)
        with open(self.doc(name), "wb") as f:
            f.write(text.encode("latin-1"))

    # Screenshots

    def keep(self, shot, label, box=None):
        self.shot_count += 1
        path = os.path.join(self.shots_dir, f"{self.shot_count:02d}-{label}.png")
        shot.save(path, box)
        return path

    def window_box(self, wid):
        """The window with its frame, for a picture of it."""
        return self.session.frame(wid)

    # Running

    def run(self):
        log(f"journey {self.label}: HOME {self.home}, screenshots in {self.shots_dir}")
        try:
            self.session.start()
            getattr(self, "journey_" + self.name)()
            log(f"journey {self.label}: passed")
            return True
        except JourneyFailed as failure:
            log(f"journey {self.label}: FAILED: {failure}")
            self.keep_failure_shot()
            return False
        except Exception:
            traceback.print_exc()
            log(f"journey {self.label}: FAILED with an error")
            self.keep_failure_shot()
            return False
        finally:
            self.tear_down()

    def keep_failure_shot(self):
        try:
            path = self.keep(self.session.shot(), "at-failure")
            log(f"screen at the failure: {path}")
            for wid, title in self.session.windows():
                log(f"  window {wid}: {title!r} {self.session.geometry(wid)}")
            for name in (MARKER_FILE, SCORE_FILE):
                log(f"  {name}: {self.read_doc(name)!r}")
        except Exception as error:  # the X server may be what failed
            log(f"no screenshot at the failure: {error}")

    def tear_down(self):
        sessions.end_processes(self.games_of_this_home, self.procs)
        self.session.stop()
        shutil.rmtree(self.home, ignore_errors=True)

    # What a screen reader reads

    def wait_accessible(self, what, find, timeout=20):
        """Reads the game's accessibility tree until find(objects) gives something true, and
        returns that. On a timeout the last tree read is kept beside the screenshots."""
        last = []

        def probe():
            last[:] = self.session.accessible_objects()
            return find(last)
        try:
            return wait_for(what, probe, timeout, interval=0.2)
        except JourneyFailed:
            path = os.path.join(self.shots_dir, f"accessible-{self.shot_count + 1:02d}.txt")
            with open(path, "w", encoding="utf-8") as out:
                for item in last:
                    out.write(json.dumps(item, ensure_ascii=False) + "\n")
            log(f"the accessibility tree last read: {path}")
            raise

    # Shared steps

    def start_game_to_main_window(self, env=None, title=MAIN_TITLE):
        """Starts the game and waits through the welcome window; returns (process, main id)."""
        proc = self.launch("Quorvane", env=env)
        main = self.session.wait_window(title, timeout=30)
        if self.session.im:
            check(sessions.InputMethod.loaded_into(proc.pid),
                  "the game did not load Qt's ibus plug-in with QT_IM_MODULE=ibus")
        return proc, main

    def welcome_window(self):
        for wid, title in self.session.windows():
            geo = self.session.geometry(wid)
            # It has no caption (the toolkit may still name it after the program); it is
            # told apart by its size.
            if (title not in KNOWN_TITLES and geo
                    and geo[2:] == (px(WELCOME_CLIENT[0]), px(WELCOME_CLIENT[1]))):
                return wid
        return None

    def exit_game(self, proc, main):
        area = main_area(self.session, main)
        self.session.click(*area.point(EXIT))
        rc = self.wait_exit(proc, "the game after Exit")
        check(rc == 0, f"the game ended with status {rc} after Exit")
        check(not self.session.windows(), "a window of the game stayed after Exit")

    # Journey 1: welcome window, hand-over, first look at the main window, Exit.

    def journey_start(self):
        session = self.session
        proc = self.launch("Quorvane")
        t_launch = time.monotonic()
        welcome = wait_for("the welcome window", self.welcome_window, timeout=30)
        check(session.window(MAIN_TITLE) is None, "the main window is shown with the welcome window")
        x, y, w, h = session.geometry(welcome)
        log(f"welcome window: {w}x{h} at {x},{y}")
        centre_x, centre_y = x + w // 2, y + h // 2
        check(abs(centre_x - SCREEN[0] // 2) <= 30 and abs(centre_y - SCREEN[1] // 2) <= 40,
              f"the welcome window is not centred: centre at {centre_x},{centre_y}")
        # Mapped is not yet painted; its own colour must show within its 2.5 s.
        shot = session.wait_shot(
            "the welcome window's colour",
            lambda shot: close_to(shot.pixel(x + 2, y + h - 3), WELCOME_BACKGROUND, 8), timeout=5)
        self.keep(shot, "welcome")
        lx, ly, _, _ = ClientArea((x, y)).box(WELCOME_TITLE_LABEL)
        check(close_to(shot.pixel(lx + 4, ly + 4), WELCOME_TITLE_BACKGROUND, 8),
              f"welcome title stripe is {shot.pixel(lx + 4, ly + 4)}")
        # The files exist from the welcome window on.
        check(self.read_doc(MARKER_FILE) == "File open",
              f"open marker during the run is {self.read_doc(MARKER_FILE)!r}")
        check(self.read_doc(SCORE_FILE) == "0", f"new score file holds {self.read_doc(SCORE_FILE)!r}")

        main = session.wait_window(MAIN_TITLE, timeout=30)
        after = time.monotonic() - t_launch
        log(f"main window shown {after:.2f} s after the start")
        # The welcome window's own time is 2.5 s (a coarse timer may fire 5 % early).
        check(after >= 2.3, f"the main window came {after:.2f} s after the start")
        session.wait_gone(welcome, "the welcome window after the hand-over", timeout=5)
        check(self.welcome_window() is None, "a welcome window is still shown")

        area = main_area(session, main)
        shot = session.wait_shot("the main window to be painted", area.painted)
        self.keep(shot, "main-window-start", self.window_box(main))
        bx, by, bw, bh = area.box(BOARD)
        check(close_to(shot.pixel(bx + 2, by + bh // 2), BOARD_BACKGROUND, 8),
              f"board background is {shot.pixel(bx + 2, by + bh // 2)}")
        for rect, colour, name in ((LEGEND_RED, RED, "red"), (LEGEND_GREEN, GREEN, "green")):
            lx, ly, lw, lh = area.box(rect)
            got = shot.mean(lx + lw // 2 - 1, ly + lh // 2 - 1, 3, 3)
            check(close_to(got, colour, 20), f"the {name} legend marker is {got}")
        for row in range(10):
            check(read_markers(shot, area, row) == "----", f"row {row + 1} has markers before a game")
        check(self.read_doc(SCORE_FILE) == "0", "the score file changed at start-up")
        # The score label shows the score read from the file (0); its text is not read here,
        # only that it has some.
        lx, ly, lw, lh = area.box(SCORE_LABEL)
        check(dark_pixels(shot, (lx + 3, ly + 3, lw - 6, lh - 6)) > 20, "the score label is empty")

        self.exit_game(proc, main)
        check(self.read_doc(MARKER_FILE) == "File closed",
              f"open marker after Exit is {self.read_doc(MARKER_FILE)!r}")
        check(self.read_doc(SCORE_FILE) == "0", "Exit without a game changed the score file")

    # Journey 2: a game played to a win, digits from the keyboard and from the tray.

    def journey_win(self):
        session = self.session
        readme_picture = os.path.join(self.outdir, "main-window.png")
        if os.path.exists(readme_picture):
            os.remove(readme_picture)
        proc, main = self.start_game_to_main_window()
        area = main_area(session, main)
        session.wait_shot("the main window to be painted", area.painted)

        session.click(*area.point(NEW_GAME))
        t_new = time.monotonic()
        tray_wid = session.wait_window(TRAY_TITLE, timeout=15)
        tx, ty, tw, th = session.geometry(tray_wid)
        check((tw, th) == (px(TRAY_CLIENT[0]), px(TRAY_CLIENT[1])),
              f"tray client is {tw}x{th}")
        tray = ClientArea((tx, ty))

        # The tray's outer frame: its right edge on the main window's outer left edge, its top
        # 2400 twips below the main window's outer top, whatever frames the window manager draws.
        wait_for("the tray's frame beside the main window's",
                 lambda: tray_in_place(session, tray_wid, main), timeout=10)
        tx, ty, tw, th = session.geometry(tray_wid)
        tray = ClientArea((tx, ty))

        reader = DigitReader(tray_pictures_shot(session, tray), tray)

        def row_shows(row, digits):
            return lambda shot: [reader.read(shot, area.box(cell_rect(row, i)))
                                 for i in range(4)] == list(digits)

        shot = session.wait_shot("row 1 to show 1 1 1 1 after New Game", row_shows(0, (1, 1, 1, 1)))
        for i in range(4):
            check(reader.read(shot, area.box(secret_tile_rect(i))) is None,
                  "a secret tile shows a digit during the game")
        self.keep(shot, "new-game")

        candidates = ALL_CODES
        won_row = None
        for row in range(10):
            area = main_area(session, main)  # where the window is now
            guess = next_guess(candidates, first=(row == 0))
            # One digit of every row comes from the tray; never a 1, which the cell shows already.
            tray_cell = row % 4 if guess[row % 4] != 1 else (row + 1) % 4
            log(f"row {row + 1}: guess {''.join(map(str, guess))} "
                f"({len(candidates)} codes possible; cell {tray_cell + 1} from the tray)")
            for i, digit in enumerate(guess):
                session.click(*area.point(cell_rect(row, i)))
                # The click brings the main window back from the tray; keys go where the focus is.
                wait_for("the main window to be active", lambda: session.active_window() == main,
                         timeout=10)
                if i == tray_cell:
                    session.click(*tray.point(tray_rect(digit)), repeat=2)
                else:
                    session.key(str(digit))
                session.wait_shot(
                    f"row {row + 1} cell {i + 1} to show {digit}",
                    lambda shot, i=i, digit=digit:
                        reader.read(shot, area.box(cell_rect(row, i))) == digit)

            session.click(*area.point(ok_rect(row)))
            if row < 9:
                shot = session.wait_shot(f"row {row + 2} to open after Ok in row {row + 1}",
                                         row_shows(row + 1, (1, 1, 1, 1)))
            else:
                shot = session.wait_shot(
                    "the secret to be shown after row 10",
                    lambda shot: reader.read(shot, area.box(secret_tile_rect(0))) is not None)
            check([reader.read(shot, area.box(cell_rect(row, i))) for i in range(4)] == list(guess),
                  f"row {row + 1} does not keep its digits after Ok")
            markers = read_markers(shot, area, row)
            greens, reds = markers.count("G"), markers.count("R")
            log(f"row {row + 1}: markers {markers}")
            if (greens, reds) == (4, 0):
                won_row = row + 1
                t_win = time.monotonic()
                break
            # A picture of the board in the middle of a game, markers and all.
            self.keep(shot, f"row-{row + 1}", self.window_box(main))
            shot.save(readme_picture, self.window_box(main))
            candidates = [c for c in candidates if answer(c, guess) == (greens, reds)]
            check(candidates, f"no code agrees with the markers up to row {row + 1}")
        check(won_row is not None, "ten rows without finding the secret")
        log(f"won in row {won_row}, {t_win - t_new:.1f} s after New Game")

        # After the win: the tray closes, the secret shows, the score is stored.
        session.wait_gone(tray_wid, "the tray after the win", timeout=10)
        shot = session.wait_shot(
            "the secret tiles to show the winning digits",
            lambda shot: [reader.read(shot, area.box(secret_tile_rect(i)))
                          for i in range(4)] == list(guess))
        sx, sy, sw, sh = area.box(SECRET_BOX)
        check(close_to(shot.pixel(sx + 2, sy + sh - 3), WHITE, 8),
              f"the secret box is {shot.pixel(sx + 2, sy + sh - 3)} after the win, not white")
        self.keep(shot, "won", self.window_box(main))

        text = wait_for("the score file to be written",
                        lambda: (lambda t: t if t not in (None, "", "0") else None)(
                            self.read_doc(SCORE_FILE)), timeout=10)
        elapsed = time.monotonic() - t_new
        score = float(text)
        bonus = 7 - won_row + 0.25
        ticks = (bonus - score) / 0.001
        log(f"score file holds {text!r}: {ticks:.3f} clock ticks after the bonus for row {won_row}")
        check(score > 0, f"the score {score} after a win in row {won_row} is not positive")
        check(abs(ticks - round(ticks)) < 1e-6,
              f"score {text} is not 7 - {won_row} + 0.25 less a whole number of thousandths")
        check(1 <= round(ticks) <= elapsed + 2,
              f"score {text} implies {round(ticks)} clock ticks in {elapsed:.1f} s of play")

        self.exit_game(proc, main)
        check(self.read_doc(MARKER_FILE) == "File closed",
              f"open marker after Exit is {self.read_doc(MARKER_FILE)!r}")
        check(self.read_doc(SCORE_FILE) == text,
              f"Exit after a won game changed the score from {text!r} to {self.read_doc(SCORE_FILE)!r}")

    # Journey 3: a stale marker refuses the start; the repair tool repairs it with one click.

    def journey_repair(self):
        session = self.session
        self.write_doc(MARKER_FILE, "File open")
        refused = self.launch("Quorvane")
        box = session.wait_window(MESSAGE_TITLE, timeout=30)
        shot = session.shot()
        self.keep(shot, "refused")
        check(session.window(MAIN_TITLE) is None, "the main window is shown with the refusal")
        check(self.welcome_window() is None, "the welcome window is shown with the refusal")
        session.activate(box)
        session.key("Return")

        def ended():
            check(session.window(MAIN_TITLE) is None, "the main window appeared after a refusal")
            return refused.poll() is not None
        wait_for("the refused game to end", ended, timeout=15)
        check(refused.returncode == 0, f"the refused game ended with status {refused.returncode}")
        check(not session.windows(), "a window stayed after the refusal")
        check(self.read_doc(MARKER_FILE) == "File open",
              f"the refusal changed the marker to {self.read_doc(MARKER_FILE)!r}")

        # The tool starts the game from its own folder, whatever the current directory.
        repair = self.launch("QuorvaneRepair", cwd=self.home)
        tool = session.wait_window(REPAIR_TITLE, timeout=30)
        x, y, w, h = session.geometry(tool)
        check((w, h) == (px(REPAIR_CLIENT[0]), px(REPAIR_CLIENT[1])),
              f"repair window client is {w}x{h}")
        self.keep(session.shot(), "repair-tool", self.window_box(tool))
        check(not self.games_of_this_home(), "a game is running before the repair")
        session.click(*ClientArea((x, y)).point(REPAIR_BUTTON))
        t_click = time.monotonic()

        seen = {"repairing": False, "closed": False}

        def game_started():
            pids = self.games_of_this_home()
            seen["closed"] |= self.read_doc(MARKER_FILE) == "File closed"
            if not pids and not seen["repairing"]:
                seen["repairing"] = session.window(REPAIRING_TITLE) is not None
            return pids
        pids = wait_for("the repair tool to start the game", game_started, timeout=30,
                        interval=0.02)
        t_launch = time.monotonic()
        log(f"game started {t_launch - t_click:.2f} s after the click (pid {pids[0]}); "
            f"'Repairing' caption seen: {seen['repairing']}; 'File closed' seen: {seen['closed']}")
        check(seen["repairing"], f"the caption {REPAIRING_TITLE!r} was not shown")

        def tool_gone():
            return session.geometry(tool) is None
        wait_for("the repair tool to close", tool_gone, timeout=15, interval=0.02)
        t_gone = time.monotonic()
        lag = t_gone - t_launch
        log(f"repair tool gone {lag:.2f} s after the game started")
        check(0.5 <= lag <= 4.0, f"the repair tool went {lag:.2f} s after starting the game, "
              "expected about a second")
        rc = self.wait_exit(repair, "the repair tool", timeout=10)
        check(rc == 0, f"the repair tool ended with status {rc}")

        main = session.wait_window(MAIN_TITLE, timeout=30)
        check(session.window(MESSAGE_TITLE) is None, "the repaired game showed a message box")
        check(self.read_doc(MARKER_FILE) == "File open",
              f"the repaired game runs with the marker {self.read_doc(MARKER_FILE)!r}")
        area = main_area(session, main)
        shot = session.wait_shot("the main window to be painted", area.painted)
        self.keep(shot, "repaired-game", self.window_box(main))

        game = self.games_of_this_home()
        check(len(game) == 1, f"{len(game)} games run after the repair")
        self.session.click(*area.point(EXIT))
        wait_for("the repaired game to end after Exit", lambda: not self.games_of_this_home(),
                 timeout=15)
        check(not session.windows(), "a window stayed after Exit")
        check(self.read_doc(MARKER_FILE) == "File closed",
              f"open marker after Exit is {self.read_doc(MARKER_FILE)!r}")


    # Journey 3b: a second copy beside a running game. A second start brings the running game's
    # window forward and says nothing; the repair tool says that the game is open and changes
    # nothing; a game that was killed holds nothing, and its marker refuses the next start as
    # before. With no session bus, nothing that the programs start outlives them: a
    # dbus-launch found in PATH records that it ran.

    def children_of_driver(self):
        """Pids whose parent is this driver: those it started and, as it takes in orphans
        (PR_SET_CHILD_SUBREAPER), whatever the programs left running when they ended."""
        me = str(os.getpid())
        pids = set()
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat", "rb") as f:
                    fields = f.read().rsplit(b")", 1)[1].split()
            except OSError:
                continue
            if fields[1].decode() == me and fields[0] != b"Z":
                pids.add(int(entry))
        return pids

    def stacking(self):
        """The managed windows from the bottom of the stack to the top."""
        out = self.session.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"])
        return [int(wid, 16) for wid in re.findall(r"0x[0-9a-fA-F]+", out)]

    def start_second_copy(self, what):
        """Starts the game again beside the running one: it ends by itself, at once, with no
        window and no box."""
        session = self.session
        second = self.launch("Quorvane")
        rc = self.wait_exit(second, f"the second start ({what})", timeout=30)
        check(rc == 0, f"the second start ({what}) ended with status {rc}")
        check(session.window(MESSAGE_TITLE) is None, f"the second start ({what}) left a box")
        check(len(self.games_of_this_home()) == 1,
              f"{len(self.games_of_this_home())} games run after the second start ({what})")

    def journey_beside(self):
        import ctypes
        session = self.session
        check(ctypes.CDLL(None).prctl(36, 1) == 0, "the driver cannot take in orphans")
        fake_bin = os.path.join(self.home, "fake-bin")
        launched = os.path.join(self.home, "dbus-launch-ran")
        os.makedirs(fake_bin)
        with open(os.path.join(fake_bin, "dbus-launch"), "w") as f:
            f.write(f"#!/bin/sh\necho \"$@\" >> '{launched}'\nexit 1\n")
        os.chmod(os.path.join(fake_bin, "dbus-launch"), 0o755)
        session.env["PATH"] = fake_bin + os.pathsep + session.env.get("PATH", "/usr/bin:/bin")
        check("DBUS_SESSION_BUS_ADDRESS" not in session.env, "the journey has a session bus")
        known = self.children_of_driver()

        first = self.launch("Quorvane")
        main = session.wait_window(MAIN_TITLE, timeout=30)
        area = main_area(session, main)
        session.wait_shot("the main window to be painted", area.painted)
        session.click(*area.point(NEW_GAME))
        tray = session.wait_window(TRAY_TITLE, timeout=15)
        score = self.read_doc(SCORE_FILE)

        # Another window over the game has the focus.
        cover = subprocess.Popen(["xmessage", "-title", "Another program", "-geometry",
                                  f"{SCREEN[0]}x{SCREEN[1]}+0+0", "in front of the game"],
                                 env=session.env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL, preexec_fn=sessions.die_with_driver)
        self.procs.append(cover)
        other = wait_for("the other program's window", lambda: session.run(
            ["xdotool", "search", "--onlyvisible", "--name", "Another program"],
            check_rc=False).split(), timeout=15)[0]
        session.activate(other)
        check(session.active_window() != main, "the game kept the focus under the other window")
        self.keep(session.shot(), "game-covered")
        self.start_second_copy("game covered")
        wait_for("the running game to come forward", lambda: session.active_window() == main,
                 timeout=15)
        shot = session.wait_shot("the game in front", area.painted)
        self.keep(shot, "game-brought-forward")
        wait_for("the tray to come forward with the game",
                 lambda: self.stacking().index(int(tray)) > self.stacking().index(int(other)),
                 timeout=15)

        # Paused (minimised): it comes back, as from the taskbar.
        session.run(["xdotool", "windowminimize", "--sync", main])
        session.wait_gone(main, "the minimised game")
        self.start_second_copy("game minimised")
        wait_for("the minimised game to come back",
                 lambda: session.geometry(main) is not None and session.active_window() == main,
                 timeout=15)
        check(self.read_doc(MARKER_FILE) == "File open",
              f"the marker beside the running game is {self.read_doc(MARKER_FILE)!r}")

        # The repair tool beside the running game: a box says so, nothing changes.
        repair = self.launch("QuorvaneRepair")
        tool = session.wait_window(REPAIR_TITLE, timeout=30)
        x, y, _, _ = session.geometry(tool)
        session.click(*ClientArea((x, y)).point(REPAIR_BUTTON))
        box = session.wait_window(MESSAGE_TITLE, timeout=15)
        self.keep(session.shot(), "repair-beside-game", self.window_box(box))
        check(session.window(REPAIRING_TITLE) is None, "the repair tool went on repairing")
        session.activate(box)
        session.key("Return")
        rc = self.wait_exit(repair, "the repair tool after its box", timeout=15)
        check(rc == 0, f"the repair tool ended with status {rc}")
        check(self.read_doc(MARKER_FILE) == "File open",
              f"the repair tool changed the running game's marker to "
              f"{self.read_doc(MARKER_FILE)!r}")
        check(self.games_of_this_home() == [first.pid],
              f"games running after the repair tool: {self.games_of_this_home()}")
        check(self.read_doc(SCORE_FILE) == score, "the score file changed beside the game")

        # The game still plays, and ends as always.
        session.activate(main)
        check(session.geometry(tray) is not None, "the tray went away")
        cover.terminate()
        cover.wait(10)
        self.exit_game(first, main)
        check(self.read_doc(MARKER_FILE) == "File closed",
              f"open marker after Exit is {self.read_doc(MARKER_FILE)!r}")

        # A game that is killed holds nothing: its marker refuses the next start, as before.
        killed = self.launch("Quorvane")
        session.wait_window(MAIN_TITLE, timeout=30)
        killed.kill()
        self.wait_exit(killed, "the killed game")
        check(self.read_doc(MARKER_FILE) == "File open",
              f"the killed game left the marker {self.read_doc(MARKER_FILE)!r}")
        refused = self.launch("Quorvane")
        box = session.wait_window(MESSAGE_TITLE, timeout=30)
        session.activate(box)
        session.key("Return")
        rc = self.wait_exit(refused, "the refused start")
        check(rc == 0, f"the refused start ended with status {rc}")

        # Nothing outlived the programs: no bus was started for them.
        if os.path.exists(launched):
            with open(launched) as f:
                raise JourneyFailed(f"the programs started dbus-launch {f.read().strip()!r}")
        left = self.children_of_driver() - known
        described = {pid: open(f"/proc/{pid}/cmdline", "rb").read().replace(b"\0", b" ").decode()
                     for pid in left if os.path.exists(f"/proc/{pid}/cmdline")}
        check(not described, f"processes outlived the programs: {described}")

    # Journey 4: the game under a dark desktop theme looks as under the default palette, but for
    # what may follow the desktop: the menu bar, the buttons and the score label.

    def journey_dark(self):
        session = self.session

        def main_window_picture(env):
            """The main window's client area below its menu bar, and the File menu's mean
            brightness when open."""
            proc, main = self.start_game_to_main_window(env)
            area = main_area(session, main)
            shot = session.wait_shot("the main window to be painted", area.painted)
            picture = shot.region(area.ox, area.oy, px(MAIN_CLIENT[0]), px(MAIN_CLIENT[1]))
            self.keep(shot, "main-window", self.window_box(main))
            before = {wid for wid, _ in session.windows()}
            x, y, _, _ = session.geometry(main)
            session.click(x + 15, (y + area.oy) // 2)
            popup = wait_for("the File menu to open", lambda: next(
                (wid for wid, _ in session.windows() if wid not in before), None))
            mx, my, mw, mh = wait_for("the File menu's place", lambda: session.geometry(popup))
            shot = session.wait_shot("the File menu to be painted",
                                     lambda shot: dark_pixels(shot, (mx, my, mw, mh)) > 0)
            self.keep(shot, "file-menu", self.window_box(main))
            menu = sum(shot.mean(mx, my, mw, mh)) / 3
            session.key("Escape")
            wait_for("the File menu to close", lambda: session.geometry(popup) is None)
            self.exit_game(proc, main)
            return picture, menu

        light, light_menu = main_window_picture(None)
        dark, dark_menu = main_window_picture({"QT_QPA_PLATFORMTHEME": "gtk3",
                                               "GTK_THEME": "Adwaita:dark"})
        # The theme did reach the game: its menus follow the dark desktop.
        check(light_menu > 160 and dark_menu < 96,
              f"the File menu is not dark under the dark theme ({light_menu:.0f} light, "
              f"{dark_menu:.0f} dark)")

        allowed = [rect_px(r) for r in [NEW_GAME, GIVE_UP, PAUSE, EXIT, SCORE_LABEL]
                   + [ok_rect(row) for row in range(10)]]

        def allowed_to_differ(x, y):
            return any(ax - 2 <= x < ax + aw + 2 and ay - 2 <= y < ay + ah + 2
                       for ax, ay, aw, ah in allowed)

        differing = [(x, y) for y, (a, b) in enumerate(zip(light, dark))
                     for x in range(len(a) // 3)
                     if a[3 * x:3 * x + 3] != b[3 * x:3 * x + 3] and not allowed_to_differ(x, y)]
        check(not differing, f"{len(differing)} pixels of the main window differ under the dark "
              f"theme, the first at {differing[:5]} (client coordinates)")


    # Journey 5: a whole game without the mouse: New Game, the cells, Tab to Ok, the tray from
    # the keyboard, the markers with shapes, Exit.

    def journey_keyboard(self):
        session = self.session
        proc, main = self.start_game_to_main_window()
        area = main_area(session, main)
        session.wait_shot("the main window to be painted", area.painted)
        wait_for("the main window to take the keyboard", lambda: session.active_window() == main)

        session.key("alt+n")
        tray_wid = session.wait_window(TRAY_TITLE, timeout=15)
        tx, ty, _, _ = wait_for("the tray's place", lambda: session.geometry(tray_wid))
        tray = ClientArea((tx, ty))
        shot = tray_pictures_shot(session, tray)
        reader = DigitReader(shot, tray)
        framed = 1  # the tray's black frame starts around the 1

        def tray_digit(digit):
            """Ctrl+T to the tray, the arrows to the digit, Enter, Escape back to the board."""
            nonlocal framed
            session.key("ctrl+t")
            wait_for("the tray to take the keyboard", lambda: session.active_window() == tray_wid)
            (row, column), (to_row, to_column) = divmod(framed - 1, 3), divmod(digit - 1, 3)
            for _ in range(abs(to_row - row)):
                session.key("Down" if to_row > row else "Up")
            for _ in range(abs(to_column - column)):
                session.key("Right" if to_column > column else "Left")
            session.key("Return")
            framed = digit
            session.key("Escape")
            wait_for("the board to take the keyboard back", lambda: session.active_window() == main)

        candidates = ALL_CODES
        won_row = None
        for row in range(10):
            guess = next_guess(candidates, first=(row == 0))
            log(f"row {row + 1}: guess {''.join(map(str, guess))} ({len(candidates)} codes possible)")
            for i, digit in enumerate(guess):
                if i:
                    session.key("Right")
                if i == row % 4:
                    tray_digit(digit)
                else:
                    session.key(str(digit))
            # The row's button follows its cells in the Tab order; Space presses it.
            session.key("Tab")
            session.key("space")
            if row < 9:
                shot = session.wait_shot(
                    f"row {row + 2} to open",
                    lambda shot: reader.read(shot, area.box(cell_rect(row + 1, 0))) == 1)
            else:
                shot = session.wait_shot(
                    "the secret to be shown",
                    lambda shot: reader.read(shot, area.box(secret_tile_rect(0))) is not None)
            shown = [reader.read(shot, area.box(cell_rect(row, i))) for i in range(4)]
            check(shown == list(guess), f"row {row + 1} shows {shown}, typed {list(guess)}")
            markers = read_markers(shot, area, row)
            log(f"row {row + 1}: markers {markers}")
            if markers == "GGGG":
                won_row = row + 1
                break
            candidates = [c for c in candidates
                          if answer(c, guess) == (markers.count("G"), markers.count("R"))]
            check(candidates, f"no code agrees with the markers up to row {row + 1}")
        check(won_row is not None, "ten rows without finding the secret")
        log(f"won in row {won_row} without the mouse")
        session.wait_gone(tray_wid, "the tray after the win", timeout=10)

        # F4: the markers with shapes; a tip in place shows a black centre.
        session.key("F4")
        def centre_is_black(shot):
            x, y, w, h = area.box(marker_rect(won_row - 1, 0))
            return sum(shot.mean(x + w // 2 - 1, y + h // 2 - 1, 3, 3)) < 60
        shot = session.wait_shot("the markers with shapes", centre_is_black)
        self.keep(shot, "markers-with-shapes", self.window_box(main))
        check(self.read_doc(SCORE_FILE) not in (None, "0"), "the win stored no score")

        session.key("alt+e")
        rc = self.wait_exit(proc, "the game after Alt+E")
        check(rc == 0, f"the game ended with status {rc} after Alt+E")
        check(self.read_doc(MARKER_FILE) == "File closed",
              f"open marker after Exit is {self.read_doc(MARKER_FILE)!r}")


    # Journey 6: the keys go where the player is looking. After each event of the table a digit
    # is typed at once, as a player types, without activating any window first; it must show in
    # the cell that the rules give the focus to. Every row is played even when one fails.

    def journey_focus(self):
        session = self.session
        self.install_help_viewer()
        proc, main = self.start_game_to_main_window()
        area = main_area(session, main)
        session.wait_shot("the main window to be painted", area.painted)
        shown = {}  # (row, cell) -> the digit it shows
        digits = itertools.cycle((5, 7, 2, 9, 4, 6, 8, 3))
        table = []
        reader = None
        tray = None

        def type_digit(event, row, index):
            """Types a digit the cell does not show yet; the row passes when the cell shows it.
            A failed row gives the focus back by a click on the cell, so the next row starts
            where it should."""
            digit = next(d for d in digits if d != shown.get((row, index), 1))
            active = session.active_window()
            session.key(str(digit))
            try:
                session.wait_shot(f"row {row + 1} cell {index + 1} to show {digit} after {event}",
                                  lambda shot: reader.read(shot, area.box(cell_rect(row, index)))
                                  == digit, timeout=5)
                outcome = "ok"
                shown[(row, index)] = digit
            except JourneyFailed:
                names = {main: "the main window", tray: "the tray"}
                outcome = f"FAILED: the digit did not show there; active: {names.get(active, active)}"
                self.keep(session.shot(), f"lost-{event.replace(' ', '-')}")
                session.click(*area.point(cell_rect(row, index)))
                wait_for("the main window to be active", lambda: session.active_window() == main)
                session.key(str(digit))
                session.wait_shot(f"row {row + 1} cell {index + 1} to show {digit}",
                                  lambda shot: reader.read(shot, area.box(cell_rect(row, index)))
                                  == digit)
                shown[(row, index)] = digit
            table.append((event, f"row {row + 1} cell {index + 1}", outcome))
            log(f"{event}: {outcome}")

        def compose(row, digits_of_row, at):
            """From the cell `at` of the row, types a digit into each cell, left to right."""
            for _ in range(at):
                session.key("Left")
            for i, digit in enumerate(digits_of_row):
                if i:
                    session.key("Right")
                session.key(str(digit))
                session.wait_shot(f"row {row + 1} cell {i + 1} to show {digit}",
                                  lambda shot, i=i, digit=digit:
                                  reader.read(shot, area.box(cell_rect(row, i))) == digit)
                shown[(row, i)] = digit

        def new_window(before, what):
            return wait_for(what, lambda: next(
                (wid for wid, _ in session.windows() if wid not in before), None))

        # New Game, clicked: the tray comes, the keys stay with row 1's first cell.
        session.click(*area.point(NEW_GAME))
        tray = session.wait_window(TRAY_TITLE, timeout=15)
        wait_for("the tray's frame beside the main window's",
                 lambda: tray_in_place(session, tray, main), timeout=10)
        tray_area = ClientArea(session.geometry(tray)[:2])
        reader = DigitReader(tray_pictures_shot(session, tray_area), tray_area)
        type_digit("New Game", 0, 0)

        # The repeated-digit question, answered Yes: row 2 opens with the keys in its first cell.
        before = {wid for wid, _ in session.windows()}
        session.click(*area.point(ok_rect(0)))
        question = new_window(before, "the repeated-digit question")
        check(session.window(MESSAGE_TITLE) == question, "the new window is not the question")
        wait_for("the question to take the keyboard", lambda: session.active_window() == question)
        session.key("y")
        session.wait_gone(question, "the question")
        session.wait_shot("row 2 to open", lambda shot: reader.read(
            shot, area.box(cell_rect(1, 0))) == 1)
        type_digit("repeated-digit question", 1, 0)

        # Pause, then the window restored as a taskbar restores it: the keys go back to the
        # cell where the player left them, the third.
        session.key("Right")
        session.key("Right")
        type_digit("move in the row", 1, 2)
        session.click(*area.point(PAUSE))
        wait_for("the main window to be minimised", lambda: session.geometry(main) is None)
        wait_for("the tray to be minimised", lambda: session.geometry(tray) is None)
        session.activate_as_taskbar(main)
        wait_for("the main window to be restored", lambda: session.geometry(main) is not None)
        wait_for("the tray to be restored", lambda: session.geometry(tray) is not None)
        type_digit("restore from Pause", 1, 2)

        # The tray takes the keys when the player clicks it, or presses Ctrl+T; Escape there
        # gives them back to the board.
        for event, to_tray in (("tray clicked", lambda: session.click(
                *ClientArea(session.geometry(tray)[:2]).point(tray_rect(5)))),
                               ("Ctrl+T", lambda: session.key("ctrl+t"))):
            to_tray()
            try:
                wait_for(f"the tray to take the keys after {event}",
                         lambda: session.active_window() == tray, timeout=5)
            except JourneyFailed:
                table.append((event, "the tray", "FAILED: the tray did not become active"))
                log(f"{event}: the tray did not become active")
            session.key("Escape")
            wait_for("the board to take the keys back", lambda: session.active_window() == main)
            type_digit(f"{event}, then Escape", 1, 2)

        # The statistics window, F3, closed by Escape.
        before = {wid for wid, _ in session.windows()}
        session.key("F3")
        statistics = new_window(before, "the statistics window")
        wait_for("the statistics window to take the keyboard",
                 lambda: session.active_window() == statistics)
        session.key("Escape")
        session.wait_gone(statistics, "the statistics window")
        type_digit("statistics window closed", 1, 2)

        # The help document, F1, in the desktop's viewer, closed by the player.
        session.key("F1")
        viewer = wait_for("the help viewer", lambda: self.help_viewer())
        wait_for("the help viewer to take the keyboard", lambda: session.active_window() == viewer)
        session.key("Return")
        session.wait_gone(viewer, "the help viewer")
        type_digit("help viewer closed", 1, 2)

        # A row of four different digits, Ok clicked: row 3 opens with the keys in its first cell.
        compose(1, (6, 7, 8, 9), at=2)
        session.click(*area.point(ok_rect(1)))
        session.wait_shot("row 3 to open", lambda shot: reader.read(
            shot, area.box(cell_rect(2, 0))) == 1)
        type_digit("Ok", 2, 0)

        log(f"where the keys went under {session.wm_name}:")
        for event, cell, outcome in table:
            log(f"  {event:<26} {cell:<18} {outcome}")
        failed = [event for event, _, outcome in table if outcome != "ok"]
        check(not failed, f"the keys went astray under {session.wm_name} after: "
              f"{', '.join(failed)}")
        self.exit_game(proc, main)

    HELP_VIEWER_TITLE = "Quorvane help viewer"

    def install_help_viewer(self):
        """The desktop's document opener for the game: a small window that shows the document's
        address and closes on Return. The game finds it as xdg-open on its PATH."""
        bindir = os.path.join(self.home, "bin")
        os.makedirs(bindir, exist_ok=True)
        opener = os.path.join(bindir, "xdg-open")
        with open(opener, "w") as f:
            f.write("#!/bin/sh\n"
                    f"exec xmessage -title '{self.HELP_VIEWER_TITLE}' -buttons Close:0 "
                    "-default Close \"$1\" >/dev/null 2>&1\n")
        os.chmod(opener, 0o755)
        self.session.env["PATH"] = bindir + os.pathsep + self.session.env.get("PATH", os.defpath)

    def help_viewer(self):
        found = self.session.run(["xdotool", "search", "--onlyvisible", "--name",
                                  "^" + re.escape(self.HELP_VIEWER_TITLE) + "$"], check_rc=False)
        return found.split()[0] if found.split() else None

    # Journey 7: the welcome window and the main window stand in the middle of the screen by
    # their outer frames, whatever frame the window manager draws.

    def journey_centred(self):
        session = self.session
        proc = self.launch("Quorvane")

        def centred(wid):
            frame = session.frame(wid)
            if frame is None:
                return None
            x, y, w, h = frame
            # Within a pixel: twice the frame's centre is the screen's size, give or take two.
            return frame if (abs(2 * x + w - SCREEN[0]) <= 2 and
                             abs(2 * y + h - SCREEN[1]) <= 2) else None

        welcome = wait_for("the welcome window", self.welcome_window, timeout=30)
        try:
            frame = wait_for("the welcome window's frame to stand centred",
                             lambda: centred(welcome), timeout=2)
        except JourneyFailed:
            raise JourneyFailed(f"the welcome window's frame stands at {session.frame(welcome)}, "
                                f"not centred on the {SCREEN[0]}x{SCREEN[1]} screen")
        log(f"welcome window's frame: {frame}")
        main = session.wait_window(MAIN_TITLE, timeout=30)
        try:
            frame = wait_for("the main window's frame to stand centred",
                             lambda: centred(main), timeout=5)
        except JourneyFailed:
            raise JourneyFailed(f"the main window's frame stands at {session.frame(main)} "
                                f"(extents {session.frame_extents(main)}), not centred on the "
                                f"{SCREEN[0]}x{SCREEN[1]} screen")
        log(f"main window's frame: {frame}, extents {session.frame_extents(main)}")
        area = main_area(session, main)
        shot = session.wait_shot("the main window to be painted", area.painted)
        self.keep(shot, "centred")
        self.exit_game(proc, main)

    # Journey 8: the game in the desktop's language. Under LANG=de_DE.UTF-8 the windows carry
    # the German catalogue's texts and Qt's own message-box buttons are German (the question's
    # Yes answers to Alt+J, "&Ja"); a row is played and the game given up. The score file then
    # reads back under the C locale and a language the game has no translation for, where every
    # title is English again.

    def journey_language(self):
        session = self.session
        german = catalogue("de")
        main_title = german[("MainWindow", MAIN_TITLE)]
        tray_title = german[("TrayWindow", TRAY_TITLE)]
        check(main_title and main_title != MAIN_TITLE, "the catalogue has no German title")
        proc, main = self.start_game_to_main_window(
            env={"LANG": "de_DE.UTF-8", "LC_ALL": "", "LC_MESSAGES": "", "LANGUAGE": ""},
            title=main_title)
        area = main_area(session, main)
        session.wait_shot("the main window to be painted", area.painted)
        self.keep(session.shot(), "main-window-de", self.window_box(main))

        session.click(*area.point(NEW_GAME))
        tray_wid = session.wait_window(tray_title, timeout=15)
        tray = ClientArea(wait_for("the tray's place", lambda: session.geometry(tray_wid))[:2])
        reader = DigitReader(tray_pictures_shot(session, tray), tray)
        # Row 1 opens as 1 1 1 1: its Ok asks whether to go on with repeated digits.
        session.click(*area.point(ok_rect(0)))
        box = session.wait_window(MESSAGE_TITLE, timeout=10)
        self.keep(session.shot(), "question-de", self.window_box(box))
        session.key("alt+j")
        session.wait_gone(box, "the question after Alt+J (Qt's German Yes)", timeout=10)
        session.wait_shot("row 2 to open",
                          lambda shot: reader.read(shot, area.box(cell_rect(1, 0))) == 1)

        session.click(*area.point(GIVE_UP))
        shot = session.wait_shot(
            "the secret to be shown",
            lambda shot: reader.read(shot, area.box(secret_tile_rect(0))) is not None)
        self.keep(shot, "given-up-de", self.window_box(main))
        score = self.read_doc(SCORE_FILE)
        log(f"score file after giving up under German: {score!r}")
        check(score is not None and re.fullmatch(r"-?[0-9]+(,[0-9]+)?", score),
              f"the score file holds {score!r}, not a number as German writes it")
        self.exit_game(proc, main)

        for lang in ("C.UTF-8", "xx_YY.UTF-8"):
            proc, main = self.start_game_to_main_window(
                env={"LANG": lang, "LC_ALL": "", "LC_MESSAGES": "", "LANGUAGE": ""})
            area = main_area(session, main)
            shot = session.wait_shot("the main window to be painted", area.painted)
            check(session.window("TELMORANS : ERROR") is None,
                  f"the score file written under German does not read under {lang}")
            lx, ly, lw, lh = area.box(SCORE_LABEL)
            check(dark_pixels(shot, (lx + 3, ly + 3, lw - 6, lh - 6)) > 20,
                  f"no score shown under {lang}")
            self.exit_game(proc, main)
        check(self.read_doc(SCORE_FILE) == score, "reading the score under English changed it")

    # Journey 9: the day's game. F6 starts it on the secret of the player's date, which the
    # journey computes by the published rule and types into row 1 from the keyboard: four
    # greens. The board says which game it is; Ctrl+C copies the text to share, which tells
    # the result without a digit of the secret; a second F6 on the same date starts nothing
    # and shows the day's result instead.

    def journey_daily(self):
        session = self.session
        proc, main = self.start_game_to_main_window()
        area = main_area(session, main)
        before = session.wait_shot("the main window to be painted", area.painted)
        wait_for("the main window to take the keyboard", lambda: session.active_window() == main)
        label = area.box(DAY_LABEL)
        first = local_today()
        session.key("F6")
        tray_wid = session.wait_window(TRAY_TITLE, timeout=15)
        dates = dates_between(first, local_today())
        tray = ClientArea(wait_for("the tray's place", lambda: session.geometry(tray_wid))[:2])
        reader = DigitReader(tray_pictures_shot(session, tray), tray)
        session.wait_shot("row 1 to open", lambda shot: row_digits(shot, area, reader, 0)
                          == [1, 1, 1, 1])
        shot = session.wait_shot(
            "a line under New Game", lambda shot: region_distance(
                shot.region(*label), before.region(*label)) > 1 and dark_pixels(shot, label) > 20)
        self.keep(shot, "todays-game", self.window_box(main))
        # The date the game took, as it says it: midnight may have fallen while it started.
        captions = {f"Today's game: {day.isoformat()}": day for day in dates}
        day = captions[self.wait_accessible(
            f"the line under New Game to read one of {sorted(captions)}",
            lambda objects: next((o["name"] for o in objects if o["window"] == MAIN_TITLE
                                  and o["role"] == "label" and o["name"] in captions), None))]
        secret = day_secret(day)

        won_row, _, shot = play_day(session, area, reader, [day])
        check(won_row == 1, f"the day's secret won in row {won_row}")
        session.wait_gone(tray_wid, "the tray after the win", timeout=10)
        shot = session.wait_shot(
            "the secret tiles to show the day's secret",
            lambda shot: [reader.read(shot, area.box(secret_tile_rect(i)))
                          for i in range(4)] == list(secret))
        self.keep(shot, "won", self.window_box(main))
        history = os.path.join(session.env["XDG_DATA_HOME"], "TELMORANS", "Quorvane",
                               "history.sqlite")
        games = wait_for("the game in the history", lambda: recorded_games(history), timeout=10)
        game = games[-1]
        log(f"the game's record: {game}")
        check(len(games) == 1 and game["day"] == day.isoformat()
              and game["secret"] == "".join(map(str, secret)) and game["outcome"] == "won"
              and game["rows_used"] == 1,
              f"the history keeps {games}, not the day's game of {day} won in row 1")

        # Copy result: the text to share names the game, the result and the time, and shows
        # the row's markers; no digit of the secret.
        wait_for("the main window to take the keyboard", lambda: session.active_window() == main)
        head = f"Quorvane, the day's game of {day.isoformat()}: 1/10"
        session.key("ctrl+c")
        text = wait_for("the result on the clipboard",
                        lambda: (lambda t: t if t and t.startswith(head) else None)(
                            session.clipboard()), timeout=10)
        log(f"the clipboard holds {text!r}")
        lines = text.split("\n")
        rows = [line for line in lines if line and set(line) <= SHARE_SYMBOLS]
        check(rows == [GREEN_DISC * 4], f"the text to share shows the rows {rows}, not one row "
              "of four green discs")
        check(lines[0] == head, f"the text to share opens with {lines[0]!r}")
        said = [line for line in lines[1:]
                if not re.fullmatch(r"Time played: [0-9]+:[0-5][0-9]:[0-5][0-9]", line)]
        check(len(said) == len(lines) - 2, f"the text to share tells no time played: {lines}")
        check(not re.search(r"[0-9]", "\n".join(said)),
              f"the text to share names digits beyond the result, date and time: {said}")

        # F6 again on the same date: nothing starts, the day's result is shown, No copies
        # nothing. Past midnight the next day's game would start, rightly.
        board = area.box(BOARD)
        last = []

        def steady(shot):
            same = last == [shot.region(*board)]
            last[:] = [shot.region(*board)]
            return same
        shot = session.wait_shot("the board to stand still", steady)
        # Something else on the clipboard, which No must leave there.
        other = "not the result"
        holder = subprocess.Popen(["xclip", "-i", "-quiet", "-selection", "clipboard"],
                                  env=session.env, stdin=subprocess.PIPE,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                  preexec_fn=sessions.die_with_driver)
        self.procs.append(holder)
        holder.stdin.write(other.encode())
        holder.stdin.close()
        wait_for("the clipboard to change hands", lambda: session.clipboard() == other)
        session.key("F6")
        answer_box = wait_for("the day's game to answer F6 again", lambda: session.window(
            TODAY_TITLE) or session.window(TRAY_TITLE))
        if session.window(TRAY_TITLE) == answer_box:
            check(local_today() != day,
                  "a second F6 on the date whose game was played started a game")
            log(f"midnight passed since the game of {day}: F6 started the next day's game")
            self.exit_game(proc, main)
            return
        said = self.wait_accessible(
            "the box to say the day's game was played", lambda objects: next(
                (o["name"] for o in objects if o["window"] == TODAY_TITLE
                 and o["name"].startswith("You have played today's game")), None))
        check(GREEN_DISC * 4 in said and head in said,
              f"the box shows {said!r}, not the day's result")
        self.keep(session.shot(), "played-today", self.window_box(answer_box))
        check(session.window(TRAY_TITLE) is None, "a second F6 brought the tray")
        wait_for("the box to take the keyboard", lambda: session.active_window() == answer_box)
        session.key("n")
        session.wait_gone(answer_box, "the box after No")
        after = session.wait_shot(
            "the board as it was", lambda after: after.region(*board) == shot.region(*board))
        check([reader.read(after, area.box(secret_tile_rect(i))) for i in range(4)]
              == list(secret), "the secret tiles changed after a second F6")
        self.wait_accessible("New Game to stay enabled", lambda objects: any(
            o["window"] == MAIN_TITLE and o["role"] == "push button" and o["name"] == "New Game"
            and "enabled" in o["states"] for o in objects))
        check(session.window(TRAY_TITLE) is None, "a second F6 brought the tray")
        check(len(recorded_games(history) or []) == 1, "a second F6 added a game to the history")
        check(session.clipboard() == other, "No to the offer to copy the result copied it")
        sessions.stop_process(holder)
        self.exit_game(proc, main)

    # Journey 11: the day's game cut off by a crash. Killed after its first row, the game is
    # repaired and started again: the history kept the game's start and its row, so F6 finds
    # the date played and shows the game as not finished, the score is as it was before it,
    # and Copy result copies it, the history's last game.

    def journey_crash(self):
        session = self.session
        proc, main = self.start_game_to_main_window()
        area = main_area(session, main)
        session.wait_shot("the main window to be painted", area.painted)
        wait_for("the main window to take the keyboard", lambda: session.active_window() == main)
        score_before = self.read_doc(SCORE_FILE)
        first = local_today()
        session.key("F6")
        tray_wid = session.wait_window(TRAY_TITLE, timeout=15)
        dates = dates_between(first, local_today())
        tray = ClientArea(wait_for("the tray's place", lambda: session.geometry(tray_wid))[:2])
        reader = DigitReader(tray_pictures_shot(session, tray), tray)
        session.wait_shot("row 1 to open", lambda shot: row_digits(shot, area, reader, 0)
                          == [1, 1, 1, 1])
        captions = {f"Today's game: {day.isoformat()}": day for day in dates}
        day = captions[self.wait_accessible(
            f"the line under New Game to read one of {sorted(captions)}",
            lambda objects: next((o["name"] for o in objects if o["window"] == MAIN_TITLE
                                  and o["role"] == "label" and o["name"] in captions), None))]
        # Row 1 with a guess that is not the secret, and row 2 open.
        guess = next(code for code in ALL_CODES if code != day_secret(day))
        type_guess(session, area, reader, 0, guess)
        session.wait_shot("row 2 to open", lambda shot: row_digits(shot, area, reader, 1)
                          == [1, 1, 1, 1])
        history = os.path.join(session.env["XDG_DATA_HOME"], "TELMORANS", "Quorvane",
                               "history.sqlite")

        def kept_with_its_row():
            games = recorded_games(history)
            return games if games and games[-1]["rows_used"] == 1 else None
        games = wait_for("the history to keep the game with its row", kept_with_its_row,
                         timeout=10)
        log(f"the history while the game runs: {games}")
        check(len(games) == 1 and games[0]["outcome"] == "unfinished"
              and games[0]["day"] == day.isoformat()
              and games[0]["played_rows"].startswith("".join(map(str, guess)) + ":"),
              f"the history keeps {games}, not the day's game of {day} after one row")

        proc.kill()
        check(self.wait_exit(proc, "the killed game") == -signal.SIGKILL,
              "the game did not end by the kill")
        check(self.read_doc(MARKER_FILE) == "File open",
              f"the kill left the marker {self.read_doc(MARKER_FILE)!r}")
        check(self.read_doc(SCORE_FILE) == score_before,
              f"the score file changed from {score_before!r} to {self.read_doc(SCORE_FILE)!r}")
        for wid, _ in session.windows():
            session.wait_gone(wid, "a window of the killed game")

        # Repaired and started again, as the message after a crash tells the player.
        self.launch("QuorvaneRepair", cwd=self.home)
        tool = session.wait_window(REPAIR_TITLE, timeout=30)
        x, y, _, _ = session.geometry(tool)
        session.click(*ClientArea((x, y)).point(REPAIR_BUTTON))
        main = session.wait_window(MAIN_TITLE, timeout=30)
        wait_for("the repaired game", self.games_of_this_home, timeout=15)
        area = main_area(session, main)
        session.wait_shot("the main window to be painted", area.painted)
        session.wait_gone(tool, "the repair tool", timeout=15)
        session.activate(main)
        wait_for("the main window to take the keyboard", lambda: session.active_window() == main)
        check(self.read_doc(SCORE_FILE) == score_before,
              f"the restart changed the score file to {self.read_doc(SCORE_FILE)!r}")

        # Copy result, before any game of this run: the history's last game.
        head = f"Quorvane, the day's game of {day.isoformat()}: not finished"
        session.key("ctrl+c")
        text = wait_for("the cut-off game on the clipboard",
                        lambda: (lambda t: t if t and t.startswith(head) else None)(
                            session.clipboard()), timeout=10)
        log(f"the clipboard holds {text!r}")

        session.key("F6")
        answer_box = wait_for("the day's game to answer F6", lambda: session.window(
            TODAY_TITLE) or session.window(TRAY_TITLE))
        if session.window(TRAY_TITLE) == answer_box:
            check(local_today() != day, "F6 after the crash started the date's game again")
            log(f"midnight passed since the game of {day}: F6 started the next day's game")
            return
        said = self.wait_accessible(
            "the box to say the day's game was played", lambda objects: next(
                (o["name"] for o in objects if o["window"] == TODAY_TITLE
                 and o["name"].startswith("You have played today's game")), None))
        check(head in said, f"the box shows {said!r}, not the game as not finished")
        self.keep(session.shot(), "played-not-finished", self.window_box(answer_box))
        check(session.window(TRAY_TITLE) is None, "F6 after the crash brought the tray")
        session.key("n")
        session.wait_gone(answer_box, "the box after No")
        games = recorded_games(history) or []
        check(len(games) == 1 and games[0]["outcome"] == "unfinished",
              f"after F6 the history holds {games}")
        area = main_area(session, main)
        session.click(*area.point(EXIT))
        wait_for("the game to end after Exit", lambda: not self.games_of_this_home(), timeout=15)
        check(self.read_doc(SCORE_FILE) == score_before,
              f"Exit with no game running changed the score file to {self.read_doc(SCORE_FILE)!r}")

    # Journey 10: help while playing, in hard mode. The hint fills the open row with a guess
    # that could be the secret; a guess that cannot is turned away naming the row it
    # contradicts, and the row stays as it was; the secrets still possible are counted; the
    # tray takes notes from the keyboard and the right button. What a screen reader reads of
    # the cells and the tray's squares is read from the accessibility tree.

    def journey_help(self):
        session = self.session
        settings = os.path.join(session.env["XDG_CONFIG_HOME"], "TELMORANS", "Quorvane.conf")
        os.makedirs(os.path.dirname(settings), exist_ok=True)
        with open(settings, "w") as f:
            f.write("[General]\nhardMode=true\n")
        proc, main = self.start_game_to_main_window()
        area = main_area(session, main)
        session.wait_shot("the main window to be painted", area.painted)
        wait_for("the main window to take the keyboard", lambda: session.active_window() == main)

        first = (1, 2, 3, 4)
        while True:
            session.key("alt+n")
            tray_wid = session.wait_window(TRAY_TITLE, timeout=15)
            tray = ClientArea(wait_for("the tray's place", lambda: session.geometry(tray_wid))[:2])
            reader = DigitReader(tray_pictures_shot(session, tray), tray)
            session.wait_shot("row 1 to open", lambda shot: row_digits(shot, area, reader, 0)
                              == [1, 1, 1, 1])
            type_guess(session, area, reader, 0, first)
            shot = session.wait_shot(
                "row 1's markers", lambda shot: reader.read(shot, area.box(cell_rect(1, 0))) == 1
                or reader.read(shot, area.box(secret_tile_rect(0))) is not None)
            markers = read_markers(shot, area, 0)
            if markers != "GGGG":
                break
            log("row 1 found the secret: another game")
            session.wait_gone(tray_wid, "the tray after the win")
        possible = [code for code in ALL_CODES if markers_of(code, first) == markers]
        log(f"row 1: {''.join(map(str, first))}, markers {markers}, {len(possible)} secrets "
            "still possible")
        self.keep(shot, "row-1", self.window_box(main))

        # F8: the coach's guess in row 2, one that hard mode takes.
        session.key("F8")
        shot = session.wait_shot("the hint in row 2", lambda shot: (
            lambda digits: None not in digits and len(set(digits)) == 4)(
                row_digits(shot, area, reader, 1)))
        hint = tuple(row_digits(shot, area, reader, 1))
        log(f"the hint: {''.join(map(str, hint))}")
        self.keep(shot, "hint", self.window_box(main))
        check(hint in possible, f"the hint {hint} cannot be the secret after row 1 ({markers})")
        cells = [f"Row 2, cell {i + 1}: {digit}" for i, digit in enumerate(hint)]
        self.wait_accessible(f"the cells to read {cells}", lambda objects: all(
            any(o["name"] == cell for o in objects) for cell in cells))

        # A guess that cannot be the secret, Ok: hard mode names row 1, the row stays open.
        wrong = next(code for code in ALL_CODES if code not in possible and code != first)
        type_guess(session, area, reader, 1, wrong)
        box = session.wait_window(HARD_MODE_TITLE, timeout=10)
        said = self.wait_accessible("hard mode to say why", lambda objects: next(
            (o["name"] for o in objects if o["window"] == HARD_MODE_TITLE
             and o["role"] == "label" and o["name"].startswith("Row ")), None))
        log(f"hard mode says: {said!r}")
        check(said.startswith("Row 1 showed "), f"hard mode names no row 1: {said!r}")
        self.keep(session.shot(), "hard-mode", self.window_box(box))
        wait_for("the box to take the keyboard", lambda: session.active_window() == box)
        session.key("Return")
        session.wait_gone(box, "the hard mode box after Enter")
        shot = session.wait_shot("row 2 as typed", lambda shot: row_digits(
            shot, area, reader, 1) == list(wrong))
        check(read_markers(shot, area, 1) == "----", "the refused row shows markers")
        check(reader.read(shot, area.box(cell_rect(2, 0))) is None,
              "row 3 opened after a refused guess")

        # F7: the count of the secrets still possible.
        session.key("F7")
        box = session.wait_window(POSSIBLE_TITLE, timeout=10)
        said = self.wait_accessible("the count of the secrets still possible", lambda objects: next(
            (o["name"] for o in objects if o["window"] == POSSIBLE_TITLE
             and o["name"].startswith("Secrets that fit every row played so far: ")), None))
        log(f"the count says: {said!r}")
        check(said.startswith(f"Secrets that fit every row played so far: {len(possible)}."),
              f"the count says {said!r}; {len(possible)} secrets fit row 1")
        self.keep(session.shot(), "secrets-possible", self.window_box(box))
        wait_for("the box to take the keyboard", lambda: session.active_window() == box)
        session.key("n" if len(possible) <= 20 else "Return")
        session.wait_gone(box, "the count's box")

        # The tray's notes: N on the framed digit (the 3, two to the right of the 1), again,
        # and a right click on the 7.
        wait_for("the main window to take the keyboard", lambda: session.active_window() == main)
        session.key("ctrl+t")
        wait_for("the tray to take the keyboard", lambda: session.active_window() == tray_wid)
        session.key("Right")
        session.key("Right")
        plain = session.shot()

        def inked(digit, ink):
            x, y, w, h = tray.box(tray_rect(digit))
            return lambda shot: (sum(1 for line in shot.region(x + 2, y + 2, w - 4, h - 4)
                                     for i in range(0, len(line), 3)
                                     if close_to(tuple(line[i:i + 3]), ink, 48))
                                 - sum(1 for line in plain.region(x + 2, y + 2, w - 4, h - 4)
                                       for i in range(0, len(line), 3)
                                       if close_to(tuple(line[i:i + 3]), ink, 48)) >= 20)

        def reads(name):
            self.wait_accessible(f"a square to read {name!r}", lambda objects: any(
                o["window"] == TRAY_TITLE and o["name"] == name for o in objects))

        for step, digit, ink, name in (
                (lambda: session.key("n"), 3, RULED_OUT_INK, "Digit 3, ruled out"),
                (lambda: session.key("n"), 3, IN_SECRET_INK, "Digit 3, in the secret"),
                (lambda: session.click(*tray.point(tray_rect(7)), button=3), 7, RULED_OUT_INK,
                 "Digit 7, ruled out")):
            step()
            shot = session.wait_shot(f"the note of {name!r} on the square", inked(digit, ink))
            reads(name)
        check(not inked(3, RULED_OUT_INK)(shot), "the 3's cross stayed under its ring")
        self.keep(shot, "tray-notes", self.window_box(tray_wid))
        reads("Digit 3, in the secret")
        session.key("Escape")
        wait_for("the board to take the keyboard back", lambda: session.active_window() == main)

        # Row 2 was left open: the hint, typed back into it, is taken.
        session.click(*area.point(cell_rect(1, 0)))
        type_guess(session, area, reader, 1, hint)
        session.wait_shot(
            "row 3 to open, or the hint to win", lambda shot: reader.read(
                shot, area.box(cell_rect(2, 0))) == 1
            or reader.read(shot, area.box(secret_tile_rect(0))) is not None)
        self.exit_game(proc, main)

        # The game's record: played in hard mode, with a hint and a count asked for in row 2.
        history = os.path.join(session.env["XDG_DATA_HOME"], "TELMORANS", "Quorvane",
                               "history.sqlite")
        game = wait_for("the game in the history", lambda: recorded_games(history), timeout=10)[-1]
        log(f"the game's record: {game}")
        check(game["hard_mode"] == 1 and game["help"] == "2H,2C"
              and game["played_rows"].split(",")[1].startswith("".join(map(str, hint)) + ":"),
              f"the history keeps {game}, not a game in hard mode with a hint and a count in "
              f"row 2, where {''.join(map(str, hint))} was played")


JOURNEYS = ("start", "win", "repair", "beside", "dark", "keyboard", "focus", "centred", "language",
            "daily", "help", "crash")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", required=True, help="folder with Quorvane and QuorvaneRepair")
    parser.add_argument("--out", required=True, help="folder for screenshots and logs")
    parser.add_argument("--wm", default="openbox", choices=sorted(sessions.WINDOW_MANAGERS),
                        help="the window manager (openbox when not named)")
    parser.add_argument("--im", choices=(sessions.InputMethod.NAME,),
                        help="the input method the programs take their keys through (none when "
                             "not named)")
    parser.add_argument("journeys", nargs="*", metavar="journey",
                        help=f"any of {', '.join(JOURNEYS)}; all when none is named")
    args = parser.parse_args()
    unknown = [name for name in args.journeys if name not in JOURNEYS]
    if unknown:
        parser.error(f"unknown journey: {', '.join(unknown)}")
    journeys = args.journeys or list(JOURNEYS)

    tools = (("Xvfb", "xdotool", "xwininfo", "xprop", "xmessage", "import")
             + sessions.window_manager_tools(args.wm)
             + (sessions.InputMethod.TOOLS if args.im else ()))
    accessible = any(name in ACCESSIBLE_JOURNEYS for name in journeys)
    if accessible:
        tools += ("xclip",) + sessions.AccessibilityBus.TOOLS
    if not sessions.ready_to_drive(args.bin, tools):
        return 1
    if accessible and (sessions.AccessibilityBus.launcher() is None
                       or python_with_pyatspi() is None):
        print("missing: at-spi-bus-launcher (at-spi2-core) or a Python with pyatspi "
              "(python3-pyatspi)", file=sys.stderr)
        return 1

    outdir = os.path.abspath(args.out)
    os.makedirs(outdir, exist_ok=True)
    log(f"screenshots: {outdir}")
    failed = [name for name in journeys
              if not Journey(name, os.path.abspath(args.bin), outdir, args.wm, args.im).run()]
    log(f"screenshots: {outdir}")
    if failed:
        log(f"failed journeys: {', '.join(failed)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
