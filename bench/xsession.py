"""xsession.py: a throw-away X session for one measured run: its own Xvfb on a free display,
its own HOME and XDG folders, and the paths of the programs in a build folder."""

import os
import select
import shutil
import signal
import subprocess
import tempfile
import time
from pathlib import Path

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

    def __enter__(self):
        self.home = Path(tempfile.mkdtemp(prefix="quorvane-bench-"))
        for sub in ("config", "data", "cache", "state", "runtime"):
            (self.home / sub).mkdir(mode=0o700)
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 15
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([read_end], [], [], left)[0]:
                os.close(read_end)
                self.__exit__(None, None, None)
                raise RuntimeError("Xvfb did not report its display")
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        if self.window_manager:
            self.wm = subprocess.Popen([self.window_manager], env=self.env(),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return self

    def env(self):
        """The same environment for every program measured: nothing of the caller's desktop."""
        keep = ("PATH", "LD_LIBRARY_PATH")
        env = {k: os.environ[k] for k in keep if k in os.environ}
        env.update({
            "DISPLAY": self.display,
            "HOME": str(self.home),
            "XDG_CONFIG_HOME": str(self.home / "config"),
            "XDG_DATA_HOME": str(self.home / "data"),
            "XDG_CACHE_HOME": str(self.home / "cache"),
            "XDG_STATE_HOME": str(self.home / "state"),
            "XDG_RUNTIME_DIR": str(self.home / "runtime"),
            "QT_QPA_PLATFORM": "xcb",
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
        })
        return env

    def __exit__(self, *exc):
        for proc in (self.wm, self.xvfb):
            if proc and proc.poll() is None:
                proc.send_signal(signal.SIGTERM)
                try:
                    proc.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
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
