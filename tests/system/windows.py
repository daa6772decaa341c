#!/usr/bin/env python3
"""The Windows release as a Windows player meets it, under Wine in real windows.

The journey installs the release silently into a fresh Wine prefix of its own (its own home
folder too, which Wine links the Windows user's Documents to), starts the game from its
installed folder in an X server of its own (Xvfb and openbox), plays, and checks where Windows
keeps the player's files and settings; then it kills a game, repairs it with the repair tool
and uninstalls silently. The main window is compared with the Linux one, control by control.

Steps, in order (STEPS below):
  install      a silent install: the folder under Program Files, the Start-menu entries,
               the entry among the installed apps
  start        the game from its installed folder: the welcome window hands over to the
               main window; the open marker in the user's Documents reads "File open"
  layout       the main window against the Linux build's, every control in the same place
  play         New Game, a guess typed, Ok, its markers, Give up
  files        the score file in the user's Documents, the settings in the registry
  daily        Today's game (F6), the secret of the date computed by the published rule and
               typed from the keyboard: four greens, as on Linux for the same date
  exit         Exit: the marker reads "File closed"
  beside       a second start beside the running game brings its window forward and ends with
               no window and no box; the repair tool beside it says that the game is open and
               changes nothing
  kill         a game killed: the marker stays "File open" and the next start is refused
  repair       the repair tool resets the marker and starts the game
  uninstall    a silent uninstall: every installed file gone, the player's files and
               settings kept

With --language CODE the journey is the player's whose Windows speaks that language (ja, ru,
...): install, start (the windows' titles the catalogue's, the repair tool's Start-menu entry
named in the language), layout (against the Linux build in the same language), letters (the
captions drawn with the language's letters, as wide as on Linux), exit.

Usage: windows.py --installer SETUP.EXE --linux-bin DIR --out DIR [--language CODE]
Needs: wine, Xvfb, openbox, xdotool, xwininfo, xprop, import (ImageMagick), localedef.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import realwindows as rw  # noqa: E402
import sessions  # noqa: E402  (put on the path by realwindows)

check = sessions.check
wait_for = sessions.wait_for
log = sessions.log

INSTALL_DIR = r"C:\Program Files\Quorvane"
START_MENU = "ProgramData/Microsoft/Windows/Start Menu/Programs/Quorvane"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvane"
SETTINGS_KEY = r"HKCU\Software\TELMORANS\Quorvane"
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
# Windows' language as Wine takes it from the locale, for the languages the journey plays in.
LOCALES = {"ja": "ja_JP", "ru": "ru_RU", "zh_CN": "zh_CN", "zh_TW": "zh_TW", "ko": "ko_KR",
           "de": "de_DE"}


def repair_entry(language):
    """The repair tool's Start-menu entry in a language: the name the game's "already open"
    notice sends the player to in it, the Linux menu entry's name (English where the game does
    not speak the language)."""
    key = f"Name[{language}]=" if language not in ("en", "sv", None) else "Name="
    path = os.path.join(SOURCE, "packaging", "org.telmorans.QuorvaneRepair.desktop.in")
    with open(path, encoding="utf-8") as f:
        return next(line[len(key):].strip() for line in f if line.startswith(key))


def translated(language, source):
    """The catalogue's translation of a text of the game's: the text itself without a language
    and where the catalogue has none (a brand, "TELMORANS", stays as it is)."""
    if not language:
        return source
    path = os.path.join(SOURCE, "translations", f"quorvane_{language}.ts")
    for message in ElementTree.parse(path).getroot().iter("message"):
        if message.findtext("source") == source:
            return message.findtext("translation")
    return source


def locale_env(scratch, locale):
    """The environment under which Wine's Windows speaks a locale's language: the locale made
    for the journey (LOCPATH), whether or not the machine has it. Wine takes Windows' language
    from it when its server starts."""
    locales = os.path.join(scratch, "locales")
    name = locale + ".UTF-8"
    if not os.path.isdir(os.path.join(locales, name)):
        os.makedirs(locales, exist_ok=True)
        done = subprocess.run(["localedef", "-i", locale, "-f", "UTF-8",
                               os.path.join(locales, name)], capture_output=True, timeout=120)
        check(os.path.isdir(os.path.join(locales, name)),
              f"localedef made no {name}: {done.stderr.decode(errors='replace')}")
    return {"LOCPATH": locales, "LANG": name, "LC_ALL": name}


def ink_width(pixels, box):
    """The width of the dark ink inside a box of a window's pixels (rows of (r, g, b)): from
    the first column with ink to the last, 0 when there is none."""
    x, y, w, h = box
    columns = [cx for cx in range(x, x + w)
               if any(sum(pixels[cy][cx]) < 3 * 128 for cy in range(y, y + h))]
    return columns[-1] - columns[0] + 1 if columns else 0


# What the installation folder holds: the programs, their data, the DLLs they need and their
# licences, and nothing else.
INSTALLED = ("Quorvane.exe", "QuorvaneRepair.exe", "quorvane_network.dll", "Qt6Core.dll",
             "Qt6Gui.dll", "Qt6Widgets.dll", "Qt6Network.dll", "sqlite3.dll",
             "platforms/qwindows.dll", "styles/qwindowsvistastyle.dll",
             "tls/qschannelbackend.dll", "numpic/pno1.bmp", "numpic/backBingoPic.gif",
             "HlpQuorvane.pdf", "HlpQuorvane_de.pdf", "translations/quorvane_de.qm",
             "translations/qtbase_de.qm", "licenses/Quorvane.txt", "Uninstall.exe")
ALLOWED_TOP = re.compile(r"(?i)^(Quorvane\.exe|QuorvaneRepair\.exe|Uninstall\.exe|.*\.dll|"
                         r"HlpQuorvane(_[a-zA-Z_]+)?\.pdf|numpic|translations|licenses|platforms|"
                         r"styles|imageformats|tls|networkinformation)$")

# A control of the main window, by its place in twips, for the comparison with Linux.
CONTROLS = ([("New Game", rw.NEW_GAME), ("Give up", rw.GIVE_UP), ("Pause", rw.PAUSE),
             ("Exit", rw.EXIT), ("score", rw.SCORE_LABEL), ("secret box", rw.SECRET_BOX),
             ("board", rw.BOARD), ("red legend", rw.LEGEND_RED),
             ("green legend", rw.LEGEND_GREEN)]
            + [(f"secret tile {i + 1}", rw.secret_tile_rect(i)) for i in range(4)]
            + [(f"row {r + 1} cell {i + 1}", rw.cell_rect(r, i))
               for r in range(10) for i in range(4)]
            + [(f"row {r + 1} Ok", rw.ok_rect(r)) for r in range(10)]
            + [(f"row {r + 1} marker {i + 1}", rw.marker_rect(r, i))
               for r in range(10) for i in range(4)])


def client_area(session, wid, client):
    """The client area of a window whose frame Wine draws itself inside its X window (a tool
    window's or a fixed dialog's caption): at the bottom, between equal borders. `client` is its
    size in twips. Where the window manager draws the frame, the borders are nil."""
    x, y, w, h = wait_for("the window's place", lambda: session.geometry(wid))
    client_w, client_h = rw.px(client[0]), rw.px(client[1])
    border = (w - client_w) // 2
    return rw.ClientArea((x + border, y + h - client_h - border))


class Wine:
    """A Wine prefix of the journey's own, with its own home folder."""

    def __init__(self, workdir, env):
        self.root = tempfile.mkdtemp(prefix="quorvane-wine-")
        self.home = os.path.join(self.root, "home")
        self.prefix = os.path.join(self.root, "prefix")
        os.makedirs(os.path.join(self.home, "Documents"))
        self.workdir = workdir
        self.env = dict(env, HOME=self.home, WINEPREFIX=self.prefix, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=")
        self.procs = []

    def run(self, args, timeout=120, check_rc=True):
        done = subprocess.run(["wine"] + args, env=self.env, capture_output=True,
                              timeout=timeout, cwd=self.root)
        if check_rc:
            check(done.returncode == 0, f"wine {' '.join(args)} ended with status "
                  f"{done.returncode}: {done.stderr.decode(errors='replace')[-2000:]}")
        return done

    def init(self):
        started = time.monotonic()
        subprocess.run(["wineboot", "--init"], env=self.env, capture_output=True, timeout=180,
                       check=True)
        subprocess.run(["wineserver", "--wait"], env=self.env, timeout=120)
        log(f"Wine prefix made in {time.monotonic() - started:.1f} s: {self.prefix}")

    def unix_path(self, windows_path):
        """C:\\a\\b as a path of this machine."""
        m = re.fullmatch(r"(?i)c:\\(.*)", windows_path)
        check(m is not None, f"not a path on C: {windows_path}")
        return os.path.join(self.prefix, "drive_c", *m.group(1).split("\\"))

    def user_folder(self, *parts):
        users = os.path.join(self.prefix, "drive_c", "users")
        user = next(name for name in os.listdir(users) if name != "Public")
        return os.path.join(users, user, *parts)

    def documents(self):
        """The Windows user's Documents folder as this machine sees it (Wine links it into the
        journey's home)."""
        return os.path.realpath(self.user_folder("Documents"))

    def registry(self, key):
        """The values under a registry key, as name: data; None when the key is missing.

        A query that fails for another reason (a wineserver that is ending as the query starts
        one, on a busy machine) is asked again, and fails the test if it goes on failing: taken
        for a missing key, it would make a registry that did not change look changed."""
        for attempt in range(3):
            done = self.run(["reg", "query", key], check_rc=False)
            said = (done.stdout + done.stderr).decode(errors="replace")
            if done.returncode == 0 or "Unable to find the specified registry key" in said:
                break
            log(f"reg query {key} ended with {done.returncode}: {said.strip()[-500:]}")
        else:
            raise sessions.Failed(f"the registry key {key} could not be read: {said[-500:]}")
        if done.returncode != 0:
            return None
        values = {}
        for line in done.stdout.decode(errors="replace").splitlines():
            m = re.match(r"\s+(\S+)\s+REG_\w+\s*(.*)$", line)
            if m:
                values[m.group(1)] = m.group(2).strip()
        return values

    def start(self, windows_exe, env, log_path):
        """Starts a program of the installation from its own folder, without waiting."""
        folder = os.path.dirname(self.unix_path(windows_exe))
        proc = subprocess.Popen(["wine", windows_exe], env=dict(self.env, **env), cwd=folder,
                                stdout=open(log_path, "wb"), stderr=subprocess.STDOUT,
                                preexec_fn=sessions.die_with_driver)
        self.procs.append(proc)
        return proc

    def processes(self, exe_name):
        """Pids of this prefix's running processes of a Windows program."""
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/cmdline", "rb") as f:
                    cmdline = f.read()
                with open(f"/proc/{entry}/environ", "rb") as f:
                    environ = f.read().split(b"\0")
            except OSError:
                continue
            if (exe_name.lower().encode() in cmdline.lower()
                    and b"WINEPREFIX=" + self.prefix.encode() in environ):
                found.append(int(entry))
        return found

    def stop(self):
        for proc in self.procs:
            sessions.stop_process(proc)
        subprocess.run(["wineserver", "--kill"], env=self.env, capture_output=True, timeout=60)
        shutil.rmtree(self.root, ignore_errors=True)


class WindowsJourney:
    def __init__(self, installer, linux_bin, outdir, language=None):
        self.installer = os.path.abspath(installer)
        self.linux_bin = os.path.abspath(linux_bin)
        self.language = language
        self.outdir = os.path.join(outdir, "windows" + (f"-{language}" if language else ""))
        shutil.rmtree(self.outdir, ignore_errors=True)
        os.makedirs(self.outdir)
        self.home, env = sessions.temporary_home("quorvane-windows-")
        if language:
            env.update(locale_env(self.home, LOCALES[language]))
            self.STEPS = self.LANGUAGE_STEPS
        self.titles = {title: translated(language, title) for title in rw.KNOWN_TITLES}
        self.session = rw.XSession(self.outdir, env)
        self.wine = None
        self.shots = 0
        self.game = None
        self.main = None
        self.windows_layout = None
        self.linux = None  # the Linux main window's pixels, from the layout step

    # Helpers

    def keep(self, shot, label, box=None):
        self.shots += 1
        path = os.path.join(self.outdir, f"{self.shots:02d}-{label}.png")
        shot.save(path, box)
        return path

    def program(self, name):
        return INSTALL_DIR + "\\" + name

    def launch(self, name):
        log_path = os.path.join(self.outdir, f"{name}-{len(self.wine.procs)}.log")
        proc = self.wine.start(self.program(name), {"DISPLAY": self.session.display}, log_path)
        log(f"started {name} under Wine (pid {proc.pid})")
        return proc

    def doc(self, name):
        path = os.path.join(self.wine.documents(), name)
        try:
            with open(path, "rb") as f:
                return f.read().decode("latin-1")
        except FileNotFoundError:
            return None

    def windows(self):
        """The game's visible windows under Wine, as (id, title) pairs."""
        found = []
        for wid in self.session.run(["xdotool", "search", "--onlyvisible", "--name", "."],
                                    check_rc=False).split():
            name = self.session.run(["xdotool", "getwindowname", wid], check_rc=False)
            title = name[:-1] if name.endswith("\n") else name
            if title in self.titles.values() or title == "TELMORANS : ERROR":
                found.append((wid, title))
        return found

    def window(self, title):
        """A window by its English title, as it reads in the journey's language."""
        title = self.titles.get(title, title)
        return next((wid for wid, name in self.windows() if name == title), None)

    def wait_window(self, title, timeout=60):
        return wait_for(f"the window {title!r}", lambda: self.window(title), timeout)

    def welcome_window(self):
        size = (rw.px(rw.WELCOME_CLIENT[0]), rw.px(rw.WELCOME_CLIENT[1]))
        for wid in self.session.run(["xdotool", "search", "--onlyvisible", "--name", ""],
                                    check_rc=False).split():
            geo = self.session.geometry(wid)
            if geo and geo[2:] == size:
                return wid
        return None

    # The steps

    def step_install(self):
        self.wine = Wine(self.outdir, self.session.env)
        self.wine.init()
        started = time.monotonic()
        self.wine.run([self.installer, "/S"], timeout=300)
        subprocess.run(["wineserver", "--wait"], env=self.wine.env, timeout=120)
        log(f"silent install in {time.monotonic() - started:.1f} s")
        folder = self.wine.unix_path(INSTALL_DIR)
        for name in INSTALLED:
            check(os.path.isfile(os.path.join(folder, *name.split("/"))),
                  f"{name} is not installed in {INSTALL_DIR}")
        extra = [name for name in os.listdir(folder) if not ALLOWED_TOP.match(name)]
        check(not extra, f"the installation folder holds more than it should: {extra}")
        menu = os.path.join(self.wine.prefix, "drive_c", START_MENU)
        for entry in ("Quorvane.lnk", repair_entry(self.language) + ".lnk"):
            check(os.path.isfile(os.path.join(menu, entry)),
                  f"no Start-menu entry {entry}: {sorted(os.listdir(menu))}")
        values = self.wine.registry(UNINSTALL_KEY)
        check(values is not None, "no entry among the installed apps")
        version = os.path.basename(self.installer).split("-")[1]
        for name, expected in (("DisplayName", "Quorvane"), ("DisplayVersion", version),
                               ("Publisher", "TELMORANS")):
            check(values.get(name) == expected,
                  f"the installed apps' entry has {name} {values.get(name)!r}")
        check("Uninstall.exe" in values.get("UninstallString", ""),
              f"the installed apps' entry names no uninstaller: {values}")

    def step_start(self):
        self.game = self.launch("Quorvane.exe")
        started = time.monotonic()
        welcome = wait_for("the welcome window", self.welcome_window, timeout=60)
        log(f"welcome window mapped {time.monotonic() - started:.2f} s after the start")
        self.keep(self.session.shot(), "welcome")
        check(self.doc(rw.MARKER_FILE) == "File open",
              f"the marker in Documents holds {self.doc(rw.MARKER_FILE)!r} during the run")
        check(self.doc(rw.SCORE_FILE) == "0",
              f"the new score file in Documents holds {self.doc(rw.SCORE_FILE)!r}")
        self.main = self.wait_window(rw.MAIN_TITLE)
        self.session.wait_gone(welcome, "the welcome window after the hand-over", timeout=10)

    def step_layout(self):
        area = rw.main_area(self.session, self.main)
        shot = self.session.wait_shot("the main window to be painted", area.painted, timeout=20)
        self.keep(shot, "main-window-windows", self.session.geometry(self.main))
        windows = self.client_pixels(shot, area)
        self.linux = linux = self.linux_main_window()
        misplaced = []
        for name, rect in CONTROLS:
            x, y, w, h = rw.rect_px(rect)
            if not same_place(linux, windows, (x, y, w, h)):
                misplaced.append(name)
        check(not misplaced, f"controls not where they are on Linux: {', '.join(misplaced)}")

    def step_play(self):
        session = self.session
        area = rw.main_area(session, self.main)
        session.click(*area.point(rw.NEW_GAME))
        tray_wid = self.wait_window(rw.TRAY_TITLE, timeout=20)
        tray = client_area(session, tray_wid, rw.TRAY_CLIENT)
        shot = session.wait_shot(
            "the tray's digit pictures",
            lambda shot: not rw.close_to(shot.mean(*tray.box(rw.tray_rect(5))), rw.WHITE, 3))
        reader = rw.DigitReader(shot, tray)
        session.click(*area.point(rw.cell_rect(0, 0)))
        for i, digit in enumerate((1, 2, 3, 4)):
            if i:
                session.key("Right")
            session.key(str(digit))
        session.click(*area.point(rw.ok_rect(0)))
        shot = session.wait_shot("row 2 to open",
                                 lambda shot: reader.read(shot, area.box(rw.cell_rect(1, 0))) == 1,
                                 timeout=20)
        shown = [reader.read(shot, area.box(rw.cell_rect(0, i))) for i in range(4)]
        check(shown == [1, 2, 3, 4], f"row 1 shows {shown}, typed 1234")
        markers = rw.read_markers(shot, area, 0)
        log(f"row 1: 1234, markers {markers}")
        self.keep(shot, "row-1", session.geometry(self.main))
        session.click(*area.point(rw.GIVE_UP))
        shot = session.wait_shot(
            "the secret to be shown",
            lambda shot: reader.read(shot, area.box(rw.secret_tile_rect(0))) is not None,
            timeout=20)
        secret = [reader.read(shot, area.box(rw.secret_tile_rect(i))) for i in range(4)]
        log(f"the secret shown: {secret}")
        greens = sum(a == b for a, b in zip(secret, (1, 2, 3, 4)))
        check(markers.count("G") == greens
              and len(markers.replace("-", "")) == len(set(secret) & {1, 2, 3, 4}),
              f"markers {markers} do not fit the secret {secret} for the guess 1234")
        self.keep(shot, "given-up", session.geometry(self.main))
        # F4: the markers with shapes, a setting of the player's.
        session.key("F4")

    def step_files(self):
        wait_for("the score file in Documents to hold the given-up game's score",
                 lambda: (self.doc(rw.SCORE_FILE) or "0") != "0", timeout=10)
        score = self.doc(rw.SCORE_FILE)
        log(f"score file in the Windows user's Documents: {score!r}")
        check(re.fullmatch(r"-3\.[0-9]+|-4(\.0+)?", score) is not None,
              f"the score after giving up at once is {score!r}")

        def settings():
            values = self.wine.registry(SETTINGS_KEY)
            return values if values and "markerShapes" in values else None
        values = wait_for(f"the settings under {SETTINGS_KEY}", settings, timeout=10)
        check(values["markerShapes"].lower() == "true",
              f"markerShapes in the registry reads {values['markerShapes']!r}")
        check(not os.path.exists(os.path.join(self.home, ".config", "TELMORANS")),
              "the settings went into a file instead of the registry")

    def step_daily(self):
        session = self.session
        area = rw.main_area(session, self.main)
        session.activate(self.main)
        first = rw.local_today()
        session.key("F6")
        tray_wid = self.wait_window(rw.TRAY_TITLE, timeout=20)
        dates = rw.dates_between(first, rw.local_today())
        tray = client_area(session, tray_wid, rw.TRAY_CLIENT)
        shot = session.wait_shot(
            "the tray's digit pictures",
            lambda shot: not rw.close_to(shot.mean(*tray.box(rw.tray_rect(5))), rw.WHITE, 3))
        reader = rw.DigitReader(shot, tray)
        session.wait_shot("row 1 to open", lambda shot: rw.row_digits(shot, area, reader, 0)
                          == [1, 1, 1, 1], timeout=20)
        # Midnight may have fallen while the game started: then either date's secret may be it.
        row, day, shot = rw.play_day(session, area, reader, dates, timeout=20)
        secret = rw.day_secret(day)
        self.keep(shot, "todays-game", session.geometry(self.main))
        check(row == 1 or len(dates) == 2, f"the day's secret won in row {row}")
        shot = session.wait_shot(
            "the secret tiles to show the day's secret",
            lambda shot: [reader.read(shot, area.box(rw.secret_tile_rect(i)))
                          for i in range(4)] == list(secret), timeout=20)
        history = self.wine.user_folder("AppData", "Roaming", "TELMORANS", "Quorvane",
                                        "history.sqlite")
        game = wait_for("the day's game in the history", lambda: next(
            (game for game in rw.recorded_games(history) or [] if game["day"]), None), timeout=20)
        log(f"the day's game under Windows: {game}")
        check(game["day"] == day.isoformat() and game["secret"] == "".join(map(str, secret))
              and game["outcome"] == "won",
              f"the history keeps {game}, not the day's game of {day} on {secret}")

    def step_exit(self):
        area = rw.main_area(self.session, self.main)
        self.session.click(*area.point(rw.EXIT))
        wait_for("the game to end after Exit", lambda: not self.wine.processes("Quorvane.exe"),
                 timeout=30)
        check(self.doc(rw.MARKER_FILE) == "File closed",
              f"the marker holds {self.doc(rw.MARKER_FILE)!r} after Exit")
        history = self.wine.user_folder("AppData", "Roaming", "TELMORANS", "Quorvane",
                                        "history.sqlite")
        # The journey in another language plays no game.
        check(self.language or os.path.isfile(history),
              "no game history in the user's application data")

    def step_letters(self):
        """The captions of the main window are drawn with the language's letters, as wide as on
        Linux in the same language. A letter that no font of Windows' has is drawn as a narrow
        empty box, far narrower than a Chinese, Japanese or Korean character, which is as wide
        as it is high in every face."""
        area = rw.main_area(self.session, self.main)
        shot = self.session.wait_shot("the main window to be painted", area.painted, timeout=20)
        self.keep(shot, "letters", self.session.geometry(self.main))
        windows = self.client_pixels(shot, area)
        narrow = []
        for name, rect in (("New Game", rw.NEW_GAME), ("Give up", rw.GIVE_UP),
                           ("Exit", rw.EXIT)):
            x, y, w, h = rw.rect_px(rect)
            inside = (x + 3, y + 3, w - 6, h - 6)
            on_windows, on_linux = ink_width(windows, inside), ink_width(self.linux, inside)
            log(f"{name}: its caption {on_windows} px wide, {on_linux} px on Linux")
            if on_windows < 0.8 * on_linux:
                narrow.append(f"{name} ({on_windows} px, {on_linux} px on Linux)")
        check(not narrow, "captions drawn narrower than on Linux, their letters missing from "
              f"the fonts Windows has: {', '.join(narrow)}")

    def stacking(self):
        """The managed windows from the bottom of the stack to the top."""
        out = self.session.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"])
        return [int(wid, 16) for wid in re.findall(r"0x[0-9a-fA-F]+", out)]

    def step_beside(self):
        session = self.session
        first = self.launch("Quorvane.exe")
        self.main = self.wait_window(rw.MAIN_TITLE)
        area = rw.main_area(session, self.main)
        session.wait_shot("the main window to be painted", area.painted, timeout=20)
        running = sorted(self.wine.processes("Quorvane.exe"))
        # Another program's window over the game has the focus: Notepad, where Windows has it.
        cover = subprocess.Popen(["wine", "notepad"], env=dict(self.wine.env,
                                 DISPLAY=session.display), stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL, preexec_fn=sessions.die_with_driver)
        try:
            other = wait_for("Notepad's window", lambda: session.run(
                ["xdotool", "search", "--onlyvisible", "--name", "Notepad"],
                check_rc=False).split(), timeout=60)[0]
            session.activate(other)
            check(session.active_window() != self.main, "the game kept the focus")
            second = self.launch("Quorvane.exe")
            try:
                rc = second.wait(120)
            except subprocess.TimeoutExpired:
                raise sessions.Failed("the second start did not end within 120 s")
            check(rc == 0, f"the second start ended with status {rc}")
            check(self.window(rw.MESSAGE_TITLE) is None, "the second start left a box")
            check(sorted(self.wine.processes("Quorvane.exe")) == running,
                  "the second start left a game running beside the first")
            # In front of Notepad (Wine leaves the keyboard focus to the window manager).
            wait_for("the running game to come forward",
                     lambda: (lambda stack: int(self.main) in stack and int(other) in stack
                              and stack.index(int(self.main)) > stack.index(int(other)))(
                         self.stacking()), timeout=30)
            self.keep(session.shot(), "brought-forward")
            # Paused (minimised), it comes back.
            session.run(["xdotool", "windowminimize", "--sync", self.main])
            session.wait_gone(self.main, "the minimised game", timeout=30)
            second = self.launch("Quorvane.exe")
            try:
                rc = second.wait(120)
            except subprocess.TimeoutExpired:
                raise sessions.Failed("the second start did not end within 120 s")
            check(rc == 0, f"the second start ended with status {rc}")
            wait_for("the minimised game to come back",
                     lambda: session.geometry(self.main) is not None, timeout=30)

            repair = self.launch("QuorvaneRepair.exe")
            tool = self.wait_window(rw.REPAIR_TITLE)
            session.click(*client_area(session, tool, rw.REPAIR_CLIENT).point(rw.REPAIR_BUTTON))
            box = self.wait_window(rw.MESSAGE_TITLE)
            self.keep(session.shot(), "repair-beside-game")
            session.activate(box)
            session.key("Return")
            try:
                repair.wait(60)
            except subprocess.TimeoutExpired:
                raise sessions.Failed("the repair tool did not end after its box")
            check(self.doc(rw.MARKER_FILE) == "File open",
                  f"the repair tool left the marker {self.doc(rw.MARKER_FILE)!r}")
            check(sorted(self.wine.processes("Quorvane.exe")) == running,
                  "the repair tool started a second game")
        finally:
            self.keep(session.shot(), "beside-end")
            cover.terminate()
            cover.wait(10)
        check(first.poll() is None, "the running game ended")
        session.activate(self.main)
        self.step_exit()

    def step_kill(self):
        self.launch("Quorvane.exe")
        self.main = self.wait_window(rw.MAIN_TITLE)
        for pid in self.wine.processes("Quorvane.exe"):
            os.kill(pid, signal.SIGKILL)
        wait_for("the killed game's windows to go", lambda: not self.windows(), timeout=30)
        check(self.doc(rw.MARKER_FILE) == "File open",
              f"the marker holds {self.doc(rw.MARKER_FILE)!r} after the game was killed")
        self.launch("Quorvane.exe")
        box = self.wait_window(rw.MESSAGE_TITLE)
        self.keep(self.session.shot(), "refused")
        check(self.window(rw.MAIN_TITLE) is None, "the main window is shown with the refusal")
        self.session.activate(box)
        self.session.key("Return")
        wait_for("the refused game to end", lambda: not self.wine.processes("Quorvane.exe"),
                 timeout=30)

    def step_repair(self):
        self.launch("QuorvaneRepair.exe")
        tool = self.wait_window(rw.REPAIR_TITLE)
        self.keep(self.session.shot(), "repair-tool")
        self.session.click(*client_area(self.session, tool, rw.REPAIR_CLIENT).point(
            rw.REPAIR_BUTTON))
        self.main = self.wait_window(rw.MAIN_TITLE)
        check(self.doc(rw.MARKER_FILE) == "File open",
              f"the repaired game runs with the marker {self.doc(rw.MARKER_FILE)!r}")
        wait_for("the repair tool to end", lambda: not self.wine.processes("QuorvaneRepair.exe"),
                 timeout=30)
        self.step_exit()

    def step_uninstall(self):
        folder = self.wine.unix_path(INSTALL_DIR)
        self.wine.run([self.program("Uninstall.exe"), "/S"], timeout=120)
        # The uninstaller runs a copy of itself, which removes the folder after it returns.
        wait_for("the installation folder to go", lambda: not os.path.exists(folder), timeout=60)
        subprocess.run(["wineserver", "--wait"], env=self.wine.env, timeout=120)
        menu = os.path.join(self.wine.prefix, "drive_c", START_MENU)
        check(not os.path.exists(menu), "the Start-menu entries stayed")
        check(self.wine.registry(UNINSTALL_KEY) is None,
              "the entry among the installed apps stayed")
        check(self.doc(rw.SCORE_FILE) not in (None, "0"), "the uninstall took the score file")
        check(self.doc(rw.MARKER_FILE) == "File closed", "the uninstall took the open marker")
        values = self.wine.registry(SETTINGS_KEY)
        check(values is not None and "markerShapes" in values,
              "the uninstall took the player's settings")
        check(os.path.isfile(self.wine.user_folder("AppData", "Roaming", "TELMORANS", "Quorvane",
                                                   "history.sqlite")),
              "the uninstall took the game history")

    STEPS = ("install", "start", "layout", "play", "files", "daily", "exit", "beside", "kill",
             "repair", "uninstall")
    LANGUAGE_STEPS = ("install", "start", "layout", "letters", "exit")

    # The Linux main window, for the layout step

    @staticmethod
    def client_pixels(shot, area):
        w, h = rw.px(rw.MAIN_CLIENT[0]), rw.px(rw.MAIN_CLIENT[1])
        return [[shot.pixel(area.ox + x, area.oy + y) for x in range(w)] for y in range(h)]

    def linux_main_window(self):
        home, env = sessions.temporary_home("quorvane-windows-linux-")
        env.update({"QT_QPA_PLATFORM": "xcb", "QT_SCALE_FACTOR": "1"})
        if self.language:
            env["LANGUAGE"] = self.language
        outdir = os.path.join(self.outdir, "linux")
        os.makedirs(outdir)
        session = rw.XSession(outdir, env)
        proc = None
        try:
            session.start()
            proc = subprocess.Popen([os.path.join(self.linux_bin, "Quorvane")], env=session.env,
                                    cwd=home, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL, preexec_fn=sessions.die_with_driver)
            main = session.wait_window(self.titles[rw.MAIN_TITLE], timeout=30)
            area = rw.main_area(session, main)
            shot = session.wait_shot("the Linux main window to be painted", area.painted)
            self.keep(shot, "main-window-linux", session.geometry(main))
            return self.client_pixels(shot, area)
        finally:
            sessions.stop_process(proc)
            session.stop()
            shutil.rmtree(home, ignore_errors=True)

    # Running

    def run(self):
        log(f"Windows journey: screenshots in {self.outdir}")
        step = None
        try:
            self.session.start()
            for step in self.STEPS:
                log(f"step {step}")
                getattr(self, "step_" + step)()
            log("Windows journey: passed")
            return True
        except sessions.Failed as failure:
            log(f"step {step}: FAILED: {failure}")
        except Exception:
            traceback.print_exc()
            log(f"step {step}: FAILED with an error")
        try:
            log(f"screen at the failure: {self.keep(self.session.shot(), 'at-failure')}")
            log(f"windows: {self.windows()}")
        except Exception as error:
            log(f"no screenshot at the failure: {error}")
        return False

    def tear_down(self):
        if self.wine:
            self.wine.stop()
        self.session.stop()
        shutil.rmtree(self.home, ignore_errors=True)


def same_place(linux, windows, box):
    """Whether a control stands in the same place on both: along each of its four edges, the
    pixels just outside and just inside differ (or agree) alike in both pictures."""
    x, y, w, h = box
    height, width = len(linux), len(linux[0])

    def edge_profile(pixels):
        marks = []
        for (ox, oy), (ix, iy) in edges(x, y, w, h):
            if not (0 <= ox < width and 0 <= oy < height and 0 <= ix < width and 0 <= iy < height):
                continue
            marks.append(not rw.close_to(pixels[oy][ox], pixels[iy][ix], 24))
        return marks
    a, b = edge_profile(linux), edge_profile(windows)
    agree = sum(p == q for p, q in zip(a, b))
    return agree >= 0.85 * len(a)


def edges(x, y, w, h):
    """Pairs of points (outside, inside) across each edge of a box, every two pixels."""
    for cx in range(x + 2, x + w - 2, 2):
        yield (cx, y - 1), (cx, y + 1)
        yield (cx, y + h), (cx, y + h - 2)
    for cy in range(y + 2, y + h - 2, 2):
        yield (x - 1, cy), (x + 1, cy)
        yield (x + w, cy), (x + w - 2, cy)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--installer", required=True, help="Quorvane-<version>-setup.exe")
    parser.add_argument("--linux-bin", required=True,
                        help="folder with the Linux build's Quorvane, for the layout")
    parser.add_argument("--out", required=True, help="folder for screenshots and logs")
    parser.add_argument("--language", choices=sorted(LOCALES),
                        help="play as a player whose Windows speaks this language")
    args = parser.parse_args()
    tools = ("wine", "wineboot", "wineserver", "Xvfb", "xdotool", "xwininfo", "xprop", "import",
             "openbox", "localedef")
    if not sessions.ready_to_drive(args.linux_bin, tools):
        return 1
    journey = WindowsJourney(args.installer, args.linux_bin, os.path.abspath(args.out),
                             args.language)
    try:
        return 0 if journey.run() else 1
    finally:
        journey.tear_down()


if __name__ == "__main__":
    sys.exit(main())
