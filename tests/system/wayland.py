#!/usr/bin/env python3
"""Quorvane and QuorvaneRepair in a Wayland session, with and without an X server beside it.

Each case starts its own Wayland compositor (weston with its headless back end, on a socket in
a runtime folder of its own) and, where it needs one, its own X server (Xvfb), and runs the
built programs as separate processes with a temporary HOME. Where a window went is seen from
outside: on Wayland in the compositor's protocol log (the toplevels each client makes and their
titles), on X through xdotool and xwininfo.

Cases:
  native    no X server: both programs run on Wayland itself, quietly; the game marks itself
            open and SIGTERM closes it the ordinary way.
  besidex   an X server beside the compositor: both programs run through X, the welcome window
            is centred there, the platform chosen for the repair tool does not reach the game it
            starts, and the player's own choice of platform wins.

Usage: wayland.py --bin DIR --out DIR [case ...]
Needs: weston (headless back end, weston-info), Xvfb, xdotool, xwininfo. Python standard library.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import time
import traceback

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import sessions  # noqa: E402

MAIN_TITLE = "TELMORANS - The Quorvane Game"
REPAIR_TITLE = " TELMORANS : Repair The Quorvane"

MARKER_FILE = "qvropnd.txt"
SCORE_FILE = "qvrnScor.pdf"

X_SCREEN = (1024, 768)
# The welcome window's client area: 5610 by 2295 twips, 15 twips to the pixel.
WELCOME_SIZE = (374, 153)

WAYLAND_SOCKET = "quorvane-wayland"


CaseFailed = sessions.Failed
check = sessions.check
wait_for = sessions.wait_for
log = sessions.log


# --- The compositor ---------------------------------------------------------------------------


class Weston:
    """weston on its headless back end, logging every client's requests."""

    TOPLEVEL = re.compile(
        r"client (\S+) rq xdg_surface@\d+\.get_toplevel\(new id xdg_toplevel@(\d+)\)")
    TITLE = re.compile(r'client (\S+) rq xdg_toplevel@(\d+)\.set_title\("(.*)"\)$')
    DESTROY = re.compile(r"client (\S+) rq xdg_toplevel@(\d+)\.destroy\(\)")

    def __init__(self, workdir, home, runtime_dir):
        self.workdir = workdir
        self.home = home
        self.runtime_dir = runtime_dir
        self.log_path = os.path.join(workdir, "weston.log")
        self.first_line = 0  # of the log's lines about clients still connected
        self.proc = None

    def start(self):
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "XDG_RUNTIME_DIR": self.runtime_dir,
               "HOME": self.home}
        self.proc = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={WAYLAND_SOCKET}",
             "--idle-time=0", "--no-config", "--logger-scopes=log,proto",
             f"--log={self.log_path}"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=sessions.die_with_driver)

        def ready():
            check(self.proc.poll() is None, f"weston ended with status {self.proc.returncode}")
            done = subprocess.run(["weston-info"], env=dict(env, WAYLAND_DISPLAY=WAYLAND_SOCKET),
                                  capture_output=True, timeout=10)
            return done.returncode == 0 and b"xdg_wm_base" in done.stdout
        wait_for("the Wayland compositor", ready)
        log(f"weston on {self.runtime_dir}/{WAYLAND_SOCKET}")

    def stop(self):
        sessions.stop_process(self.proc)

    def connected_clients(self):
        """How many clients are connected through the compositor's socket now: the compositor's
        end of each connection stays in /proc/net/unix, named by the socket's path, until the
        compositor has dropped that client."""
        path = os.path.join(self.runtime_dir, WAYLAND_SOCKET)
        with open("/proc/net/unix", encoding="utf-8") as f:
            rows = [line.split() for line in f]
        # Num RefCount Protocol Flags Type St Inode Path; St 03 is a connected socket.
        return sum(1 for row in rows if len(row) == 8 and row[7] == path and row[5] == "03")

    def all_clients_gone(self):
        """Whether every client that connected through the socket has gone. The windows they held
        went with them, whether or not the log shows them asking for it: from here on, only the
        windows of later clients count."""
        if self.connected_clients():
            return False
        self.first_line = len(self.log_lines())
        return True

    def log_lines(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def toplevels(self):
        """Titles of the toplevel windows that clients hold now."""
        live = {}
        for line in self.log_lines()[self.first_line:]:
            m = self.TOPLEVEL.search(line)
            if m:
                live[m.groups()] = ""
                continue
            m = self.TITLE.search(line)
            if m and m.groups()[:2] in live:
                live[m.groups()[:2]] = m.group(3)
                continue
            m = self.DESTROY.search(line)
            if m:
                live.pop(m.groups(), None)
        return list(live.values())


# --- The X server -----------------------------------------------------------------------------


class XServer:
    """Xvfb on a free display, without a window manager: windows stand where they ask to."""

    def __init__(self, workdir):
        self.workdir = workdir
        self.proc = None
        self.display = None

    def start(self):
        try:
            self.proc, self.display = sessions.start_xvfb(
                *X_SCREEN, log=os.path.join(self.workdir, "xvfb.log"))
        except RuntimeError as failure:
            raise CaseFailed(str(failure))
        log(f"Xvfb on display {self.display}")

    def stop(self):
        sessions.stop_process(self.proc)

    def run(self, args):
        done = subprocess.run(args, env=dict(os.environ, DISPLAY=self.display),
                              capture_output=True, timeout=15)
        return done.stdout.decode(errors="replace")

    def windows(self):
        """Visible windows of the two programs on this X server, as (id, title) pairs."""
        found = []
        for wid in self.run(["xdotool", "search", "--onlyvisible", "--class", "Quorvane"]).split():
            found.append((wid, self.run(["xdotool", "getwindowname", wid]).rstrip("\n")))
        return found

    def window(self, title):
        return next((wid for wid, name in self.windows() if name == title), None)

    def geometry(self, wid):
        """A window's client area on the screen: x, y, width, height; None once it is unmapped."""
        info = self.run(["xwininfo", "-id", wid])
        values = []
        for label in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
            m = re.search(r"^\s*" + re.escape(label) + r":\s*(-?\d+)", info, re.M)
            if not m:
                return None
            values.append(int(m.group(1)))
        if "IsViewable" not in info:
            return None
        return tuple(values)

    def click(self, x, y):
        self.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"])


# --- Cases ------------------------------------------------------------------------------------


class Case:
    def __init__(self, name, bindir, outdir):
        self.name = name
        self.bindir = bindir
        self.outdir = os.path.join(outdir, name)
        shutil.rmtree(self.outdir, ignore_errors=True)
        os.makedirs(self.outdir)
        self.home, env = sessions.temporary_home(f"quorvane-wayland-{name}-")
        self.docs = os.path.join(self.home, "Documents")
        runtime = env["XDG_RUNTIME_DIR"]
        env.update({"WAYLAND_DISPLAY": WAYLAND_SOCKET, "QT_FORCE_STDERR_LOGGING": "1"})
        self.env = env
        self.procs = []
        self.weston = Weston(self.outdir, self.home, runtime)
        self.x = None

    # Programs

    def launch(self, name, args=(), env=None):
        """Starts a program with its stderr kept apart; returns (process, stderr file path)."""
        index = len(self.procs)
        err_path = os.path.join(self.outdir, f"{name}-{index}.stderr")
        proc = subprocess.Popen([os.path.join(self.bindir, name), *args], env=env or self.env,
                                cwd=self.home, stdout=subprocess.DEVNULL,
                                stderr=open(err_path, "wb"), preexec_fn=sessions.die_with_driver)
        self.procs.append(proc)
        log(f"started {name} {' '.join(args)} (pid {proc.pid})")
        return proc, err_path

    def games_of_this_home(self):
        """Pids of running Quorvane processes with this case's HOME, however started."""
        return sessions.processes_of(os.path.join(self.bindir, "Quorvane"), self.home)

    @staticmethod
    def environ_of(pid):
        """The environment a process was started with."""
        try:
            with open(f"/proc/{pid}/environ", "rb") as f:
                return f.read().split(b"\0")
        except OSError:
            return []

    def end_with_sigterm(self, proc, what):
        proc.send_signal(signal.SIGTERM)
        try:
            return proc.wait(15)
        except subprocess.TimeoutExpired:
            raise CaseFailed(f"{what} did not end within 15 s of SIGTERM")

    def check_quiet(self, err_path, what):
        with open(err_path, "rb") as f:
            text = f.read().decode(errors="replace")
        check(text == "", f"{what} wrote to stderr:\n{text}")

    # Files

    def read_doc(self, name):
        try:
            with open(os.path.join(self.docs, name), "rb") as f:
                return f.read().decode("latin-1")
        except FileNotFoundError:
            return None

    def write_doc(self, name, text):
        os.makedirs(self.docs, exist_ok=True)
        with open(os.path.join(self.docs, name), "wb") as f:
            f.write(text.encode("latin-1"))

    # Running

    def run(self):
        log(f"case {self.name}: HOME {self.home}, logs in {self.outdir}")
        try:
            self.weston.start()
            getattr(self, "case_" + self.name)()
            log(f"case {self.name}: passed")
            return True
        except CaseFailed as failure:
            log(f"case {self.name}: FAILED: {failure}")
            self.describe_failure()
            return False
        except Exception:
            traceback.print_exc()
            log(f"case {self.name}: FAILED with an error")
            self.describe_failure()
            return False
        finally:
            self.tear_down()

    def describe_failure(self):
        log(f"  Wayland toplevels: {self.weston.toplevels()}")
        if self.x:
            log(f"  X windows: {self.x.windows()}")
        for name in (MARKER_FILE, SCORE_FILE):
            log(f"  {name}: {self.read_doc(name)!r}")

    def tear_down(self):
        sessions.end_processes(self.games_of_this_home, self.procs)
        if self.x:
            self.x.stop()
        self.weston.stop()
        shutil.rmtree(self.home, ignore_errors=True)

    # Shared steps

    def wayland_window(self, title):
        return title in self.weston.toplevels()

    def left_compositor(self, title):
        """Whether the window is gone from the compositor once its program has ended. The log
        shows a window's end only when its client asked for it; a client that ends straight after
        asking may be dropped before the compositor reads that, and its windows go with it."""
        return not self.wayland_window(title) or self.weston.all_clients_gone()

    def start_x(self):
        self.x = XServer(self.outdir)
        self.x.start()
        self.env["DISPLAY"] = self.x.display

    # Case 1: no X server. Both programs run on Wayland itself and stay quiet.

    def case_native(self):
        game, game_err = self.launch("Quorvane")
        wait_for('the marker to read "File open"',
                 lambda: self.read_doc(MARKER_FILE) == "File open")
        # The hand-over: the main window is a toplevel of the compositor's, and so is every
        # window of the run, since no X server is there to take one.
        wait_for("the main window on the compositor", lambda: self.wayland_window(MAIN_TITLE),
                 timeout=30)
        check(game.poll() is None, f"the game ended with status {game.returncode}")
        check(self.weston.connected_clients() == 1,
              f"{self.weston.connected_clients()} clients on the compositor's socket, not the game"
              " alone")
        rc = self.end_with_sigterm(game, "the game")
        check(rc == 0, f"the game ended with status {rc} after SIGTERM")
        check(self.read_doc(MARKER_FILE) == "File closed",
              f"the marker holds {self.read_doc(MARKER_FILE)!r} after SIGTERM")
        check(self.read_doc(SCORE_FILE) == "0",
              f"the score file holds {self.read_doc(SCORE_FILE)!r} after a run without a game")
        wait_for("the main window to leave the compositor",
                 lambda: self.left_compositor(MAIN_TITLE), timeout=10)
        self.check_quiet(game_err, "the game")

        # The repair tool shows its window; SIGTERM ends it without a word, and the marker the
        # player did not ask it to reset is left alone.
        self.write_doc(MARKER_FILE, "File open")
        tool, tool_err = self.launch("QuorvaneRepair")
        wait_for("the repair tool's window on the compositor",
                 lambda: self.wayland_window(REPAIR_TITLE), timeout=30)
        # The tool has no handler of its own: SIGTERM ends it at once, whatever the status.
        self.end_with_sigterm(tool, "the repair tool")
        check(not self.games_of_this_home(), "the repair tool started the game unasked")
        check(self.read_doc(MARKER_FILE) == "File open",
              f"the repair tool changed the marker to {self.read_doc(MARKER_FILE)!r} unasked")
        self.check_quiet(tool_err, "the repair tool")

    # Case 2: an X server beside the compositor. The programs run through X unless the player
    # chose otherwise.

    def case_besidex(self):
        self.start_x()

        game, game_err = self.launch("Quorvane")
        welcome = wait_for("the welcome window on X", self.welcome_window, timeout=30)
        x, y, w, h = self.x.geometry(welcome)
        centre = (x + w // 2, y + h // 2)
        check(abs(centre[0] - X_SCREEN[0] // 2) <= 2 and abs(centre[1] - X_SCREEN[1] // 2) <= 2,
              f"the welcome window is not centred on X: its centre is at {centre}")
        wait_for("the main window on X", lambda: self.x.window(MAIN_TITLE), timeout=30)
        check(not self.weston.toplevels(),
              f"the game also showed windows on Wayland: {self.weston.toplevels()}")
        check(self.read_doc(MARKER_FILE) == "File open",
              f"the marker holds {self.read_doc(MARKER_FILE)!r} during the run")
        rc = self.end_with_sigterm(game, "the game")
        check(rc == 0, f"the game ended with status {rc} after SIGTERM")
        check(self.read_doc(MARKER_FILE) == "File closed",
              f"the marker holds {self.read_doc(MARKER_FILE)!r} after SIGTERM")
        self.check_quiet(game_err, "the game")

        # The repair tool runs through X as well, and the game it starts chooses for itself:
        # the tool's own choice is no setting of the player's to pass on.
        self.write_doc(MARKER_FILE, "File open")
        tool, tool_err = self.launch("QuorvaneRepair")
        window = wait_for("the repair tool's window on X", lambda: self.x.window(REPAIR_TITLE),
                          timeout=30)
        check(not self.weston.toplevels(),
              f"the repair tool also showed windows on Wayland: {self.weston.toplevels()}")
        x, y, w, h = self.x.geometry(window)
        # The button covers the middle of the window.
        self.x.click(x + w // 2, y + h // 2)
        pid = wait_for("the repair tool to start the game", self.games_of_this_home,
                       timeout=30)[0]
        inherited = [entry for entry in self.environ_of(pid)
                     if entry.startswith(b"QT_QPA_PLATFORM=")]
        check(not inherited, f"the game was started with {b', '.join(inherited).decode()}")
        wait_for("the repaired game's main window on X", lambda: self.x.window(MAIN_TITLE),
                 timeout=30)
        check(not self.weston.toplevels(),
              f"the repaired game showed windows on Wayland: {self.weston.toplevels()}")
        wait_for("the repair tool to end", lambda: tool.poll() is not None, timeout=15)
        check(tool.returncode == 0, f"the repair tool ended with status {tool.returncode}")
        self.check_quiet(tool_err, "the repair tool")
        os.kill(pid, signal.SIGTERM)
        wait_for("the repaired game to end", lambda: not self.games_of_this_home(), timeout=15)
        check(self.read_doc(MARKER_FILE) == "File closed",
              f"the marker holds {self.read_doc(MARKER_FILE)!r} after the repaired game ended")

        # The player's own choice wins over X, by the variable or by either form of the option.
        for how, args, extra in (
                ("QT_QPA_PLATFORM=wayland", (), {"QT_QPA_PLATFORM": "wayland"}),
                ("-platform wayland", ("-platform", "wayland"), {}),
                ("-platform=wayland", ("-platform=wayland",), {})):
            game, game_err = self.launch("Quorvane", args, dict(self.env, **extra))
            wait_for(f"the main window on Wayland with {how}",
                     lambda: self.wayland_window(MAIN_TITLE), timeout=30)
            check(not self.x.windows(), f"with {how}, the game showed windows on X: "
                  f"{self.x.windows()}")
            rc = self.end_with_sigterm(game, "the game")
            check(rc == 0, f"with {how}, the game ended with status {rc} after SIGTERM")
            check(self.read_doc(MARKER_FILE) == "File closed",
                  f"with {how}, the marker holds {self.read_doc(MARKER_FILE)!r} after SIGTERM")
            wait_for("the main window to leave the compositor",
                     lambda: self.left_compositor(MAIN_TITLE), timeout=10)
            self.check_quiet(game_err, f"the game with {how}")

    def welcome_window(self):
        for wid, title in self.x.windows():
            geo = self.x.geometry(wid)
            if title != MAIN_TITLE and geo and geo[2:] == WELCOME_SIZE:
                return wid
        return None


CASES = ("native", "besidex")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", required=True, help="folder with Quorvane and QuorvaneRepair")
    parser.add_argument("--out", required=True, help="folder for the programs' and servers' logs")
    parser.add_argument("cases", nargs="*", metavar="case",
                        help=f"any of {', '.join(CASES)}; all when none is named")
    args = parser.parse_args()
    unknown = [name for name in args.cases if name not in CASES]
    if unknown:
        parser.error(f"unknown case: {', '.join(unknown)}")

    if not sessions.ready_to_drive(args.bin, ("weston", "weston-info", "Xvfb", "xdotool", "xwininfo")):
        return 1

    outdir = os.path.abspath(args.out)
    failed = [name for name in (args.cases or CASES)
              if not Case(name, os.path.abspath(args.bin), outdir).run()]
    if failed:
        log(f"failed cases: {', '.join(failed)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
