"""xsession.py: a throw-away X session for one measured run (its own Xvfb and home, from the
tests' support/sessions.py), and the paths of the programs in a build folder."""

import os
import shutil
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "support"))
import sessions  # noqa: E402

GAME_TITLE = "TELMORANS - The Quorvane Game"


class BuildPaths:
    def __init__(self, build):
        build = Path(build).resolve()
        self.game = build / "bin" / "Quorvane"
        self.baseline = build / "bench" / "quorvane_barewindow"
        self.watch = build / "bench" / "quorvane_mapwatch"

    def check(self, *programs):
        missing = [str(p) for p in programs if not os.access(p, os.X_OK)]
        if missing:
            raise SystemExit("not built: " + ", ".join(missing))


class Session:
    """Xvfb on a display it chooses itself (-displayfd), a fresh home, and optionally a
    window manager. Used as a context manager; everything is gone afterwards."""

    def __init__(self, window_manager=None):
        self.window_manager = window_manager
        self.xvfb = None
        self.wm = None
        self.home = None
        self.display = None
        self._env = {}

    def __enter__(self):
        home, self._env = sessions.temporary_home("quorvane-bench-")
        self.home = Path(home)
        try:
            self.xvfb, self.display = sessions.start_xvfb(1280, 1024, timeout=15)
        except RuntimeError:
            self.__exit__(None, None, None)
            raise
        if self.window_manager:
            self.wm = subprocess.Popen([self.window_manager], env=self.env(),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return self

    def env(self):
        """The same environment for every program measured: nothing of the caller's desktop."""
        keep = ("PATH", "LD_LIBRARY_PATH")
        env = {k: v for k, v in self._env.items()
               if k in keep or k.startswith(("HOME", "XDG_", "LANG", "LC_"))}
        env.update({"DISPLAY": self.display, "QT_QPA_PLATFORM": "xcb"})
        return env

    def __exit__(self, *exc):
        for proc in (self.wm, self.xvfb):
            sessions.stop_process(proc)
        if self.home:
            shutil.rmtree(self.home, ignore_errors=True)
        return False


def cpu_ticks(pid):
    """User and system CPU time of a process, in clock ticks, from /proc/PID/stat."""
    text = Path(f"/proc/{pid}/stat").read_text()
    fields = text[text.rindex(")") + 2:].split()
    return int(fields[11]) + int(fields[12])


def wakeups(pid):
    """Context switches of all the process's threads: each wake-up of an idle thread is one."""
    total = 0
    for task in Path(f"/proc/{pid}/task").iterdir():
        for line in (task / "status").read_text().splitlines():
            if line.startswith(("voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:")):
                total += int(line.split()[1])
    return total
