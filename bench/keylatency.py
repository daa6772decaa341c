#!/usr/bin/env python3
"""keylatency.py: how long a typed digit takes to show in the game's cell, against a line edit.

Each run has its own Xvfb with openbox and its own HOME. The game is started, the welcome
window passes, Alt+N starts a game, and the main window is made the active window again if
the tray took the activation; the focus is then on the first cell of row 1. The key watcher
(quorvane_keywatch) sends digits through XTest, alternately 2 and 3 so that each one changes
the cell's picture, and times each from the press to the first X Damage report on the cell
after which the cell's pixels have changed. The baseline is a window of the main window's size
with one line edit (quorvane_linewindow), measured the same way with the same keys, a BackSpace
after each. Runs alternate baseline and game after one unmeasured run of each. Prints the
ratio of the medians, game over line edit, with a bootstrap interval over the runs; the
programs' CPU time per key; and the slowest keys against one 60 Hz frame, each with what else
happened meanwhile (drawing elsewhere in the window, page faults served from the disk).

    bench/keylatency.py --build build-bench [--rounds 10] [--samples 40] [--realtime]
"""

import argparse
import contextlib
import os
import random
import re
import statistics
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "support"))
import sessions  # noqa: E402
from xsession import GAME_TITLE, BuildPaths, Session  # noqa: E402

TRAY_TITLE = "The Quorvane -Tray"
LINE_TITLE = "Line window"
FRAME_MS = 1000 / 60

# The main window's layout in twips (15 to the pixel), below its menu bar.
TWIPS = 15
MAIN_CLIENT_HEIGHT = 9285
BOARD_ORIGIN = (480, 2085)
FIRST_CELL = (90, 105, 525, 585)  # row 1, cell 1: left, top, width, height in the board


def px(twips):
    return int(round(twips / TWIPS))


def first_cell(window_height):
    """Row 1, cell 1 in the main window's client coordinates: the menu bar takes the top."""
    menu_bar = window_height - px(MAIN_CLIENT_HEIGHT)
    left, top, width, height = FIRST_CELL
    return (px(BOARD_ORIGIN[0] + left), menu_bar + px(BOARD_ORIGIN[1] + top), px(width),
            px(height))


def run(session, *args, timeout=30):
    done = subprocess.run([str(a) for a in args], env=session.env(), capture_output=True,
                          text=True, timeout=timeout)
    if done.returncode != 0:
        raise RuntimeError(f"{args[0]} failed ({done.returncode}): {done.stdout}{done.stderr}")
    return done.stdout


def wait_for_window_manager(session):
    sessions.wait_for("the window manager", lambda: "window id" in subprocess.run(
        ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=session.env(), capture_output=True,
        text=True, timeout=10).stdout, timeout=15)


def find_window(session, title):
    """The visible window of that title, once there. xdotool's own --sync wait can fail on a
    window that goes while it looks (the welcome window), so each look is a new search."""
    def look():
        done = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                               f"^{re.escape(title)}$"], env=session.env(), capture_output=True,
                              text=True, timeout=10)
        return done.stdout.split()[0] if done.returncode == 0 and done.stdout.strip() else None
    return sessions.wait_for(f"the window {title!r}", look, timeout=30)


def active_window(session):
    return subprocess.run(["xdotool", "getactivewindow"], env=session.env(), capture_output=True,
                          text=True, timeout=10).stdout.strip()


def activate(session, window):
    run(session, "xdotool", "windowactivate", "--sync", window)
    sessions.wait_for("the window to take the keyboard", lambda: active_window(session) == window,
                      timeout=10)


def window_size(session, window):
    out = run(session, "xwininfo", "-id", window)
    return (int(re.search(r"^\s*Width:\s*(\d+)", out, re.M).group(1)),
            int(re.search(r"^\s*Height:\s*(\d+)", out, re.M).group(1)))


def cpu_ms(pid):
    """CPU time of all the process's threads in ms, to the microsecond (schedstat's first field
    is each thread's time on a CPU in ns)."""
    total = 0
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            total += int((task / "schedstat").read_text().split()[0])
        except (OSError, IndexError, ValueError):
            pass  # a thread that ended meanwhile
    return total / 1e6


class Run:
    """One program's samples: times in ms, damage reports each took, what they changed, and
    the program's CPU time per key sent."""

    def __init__(self, stdout):
        self.times, self.reports, self.elsewhere, self.faults = [], [], [], []
        self.changed, self.strays = None, 0
        for line in stdout.splitlines():
            word, _, rest = line.partition(" ")
            if word == "sample":
                ms, reports, elsewhere, program_faults, server_faults = rest.split()
                self.times.append(float(ms))
                self.reports.append(int(reports))
                self.elsewhere.append(int(elsewhere))
                self.faults.append((int(program_faults), int(server_faults)))
            elif word == "changed":
                self.changed = tuple(int(v) for v in rest.split())
            elif word == "stray":
                self.strays = int(rest)
        self.size = None
        self.tray_took_activation = False
        self.cpu_per_key = None


def watch(paths, session, proc, window, options, seed, rect=None, reset=None):
    command = [paths.keywatch, "--window", window, "--keys", "2,3", "--samples", options.samples,
               "--warmup", options.warmup, "--seed", seed, "--pids",
               f"{proc.pid},{session.xvfb.pid}"]
    if rect:
        command += ["--rect", ",".join(map(str, rect))]
    if reset:
        command += ["--reset", reset]
    cpu = cpu_ms(proc.pid)
    result = Run(run(session, *command, timeout=60 + options.samples))
    keys = (options.warmup + options.samples) * (2 if reset else 1)
    result.cpu_per_key = (cpu_ms(proc.pid) - cpu) / keys
    return result


@contextlib.contextmanager
def running(program):
    """A fresh session with openbox and the program running in it; both go afterwards."""
    with Session(window_manager="openbox") as session:
        wait_for_window_manager(session)
        proc = subprocess.Popen([str(program)], env=session.env(), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        try:
            yield session, proc
        finally:
            sessions.stop_process(proc)


def measure_game(paths, program, options, seed):
    with running(program) as (session, proc):
        main = find_window(session, GAME_TITLE)
        activate(session, main)
        run(session, "xdotool", "key", "alt+n")
        find_window(session, TRAY_TITLE)
        # New Game focuses row 1's first cell; the main window must hold the keyboard.
        took = active_window(session) != main
        if took:
            activate(session, main)
        size = window_size(session, main)
        result = watch(paths, session, proc, main, options, seed, rect=first_cell(size[1]))
        result.size, result.tray_took_activation = size, took
        return result


def measure_baseline(paths, program, options, seed):
    with running(program) as (session, proc):
        window = find_window(session, LINE_TITLE)
        activate(session, window)
        result = watch(paths, session, proc, window, options, seed, reset="BackSpace")
        result.size = window_size(session, window)
        return result


def ratio_with_interval(game_runs, base_runs, resamples, rng):
    """Ratio of the medians of all samples, and a 95% interval from resampling whole rounds
    (a round's samples share one X server and one program run, so they are not independent)."""
    def pooled_median(runs, picks):
        return statistics.median(t for i in picks for t in runs[i])

    rounds = len(game_runs)
    everything = range(rounds)
    ratio = pooled_median(game_runs, everything) / pooled_median(base_runs, everything)
    ratios = []
    for _ in range(resamples):
        picks = [rng.randrange(rounds) for _ in range(rounds)]
        ratios.append(pooled_median(game_runs, picks) / pooled_median(base_runs, picks))
    ratios.sort()
    return ratio, ratios[int(0.025 * resamples)], ratios[int(0.975 * resamples) - 1]


def describe(elsewhere, faults):
    notes = []
    if elsewhere:
        notes.append("drawing elsewhere")
    if faults[0]:
        notes.append(f"{faults[0]} page faults from disk")
    if faults[1]:
        notes.append(f"{faults[1]} in the X server")
    return f" ({', '.join(notes)})" if notes else ""


def quantile(values, q):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(q * len(ordered)))]


def main():
    here = Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=str(here.parent / "build"),
                        help="build folder holding bin/Quorvane and bench/ (default: build)")
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--samples", type=int, default=40, help="measured keys per run")
    parser.add_argument("--warmup", type=int, default=3, help="unmeasured keys first in each run")
    parser.add_argument("--game", help="another build of the game in its place, to measure a "
                        "variant")
    parser.add_argument("--baseline", help="another program in the line window's place")
    parser.add_argument("--realtime", action="store_true",
                        help="run this script and all it starts (X server, window manager, "
                        "programs, watcher) at real-time priority (SCHED_FIFO 5; needs root or "
                        "CAP_SYS_NICE), so that other work on a shared machine leaves the "
                        "slowest keys alone")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--raw", action="store_true", help="print every round's figures")
    options = parser.parse_args()
    if options.rounds < 3:
        parser.error("at least 3 rounds")

    if options.realtime:
        # Inherited by every process started from here on.
        try:
            os.sched_setscheduler(0, os.SCHED_FIFO, os.sched_param(5))
        except PermissionError:
            parser.error("--realtime: not allowed to raise the priority")

    paths = BuildPaths(options.build)
    paths.keywatch = Path(options.build).resolve() / "bench" / "quorvane_keywatch"
    game = Path(options.game).resolve() if options.game else paths.game
    base = (Path(options.baseline).resolve() if options.baseline else
            Path(options.build).resolve() / "bench" / "quorvane_linewindow")
    paths.check(game, base, paths.keywatch)

    # One unmeasured run of each fills the file cache for both alike.
    measure_baseline(paths, base, options, options.seed)
    measure_game(paths, game, options, options.seed)

    game_runs, base_runs = [], []
    for n in range(options.rounds):
        seed = options.seed + n + 1
        b = measure_baseline(paths, base, options, seed)
        g = measure_game(paths, game, options, seed)
        base_runs.append(b)
        game_runs.append(g)
        if options.raw:
            print(f"round {n + 1}: median {statistics.median(g.times):.3f} ms / "
                  f"{statistics.median(b.times):.3f} ms, largest {max(g.times):.3f} ms / "
                  f"{max(b.times):.3f} ms; CPU per key {g.cpu_per_key:.3f} ms / "
                  f"{b.cpu_per_key:.3f} ms; changed {g.changed} / {b.changed}; damage reports "
                  f"up to the change {max(g.reports)} / {max(b.reports)}; stray {g.strays} / "
                  f"{b.strays}; main window {g.size[0]}x{g.size[1]}, line window "
                  f"{b.size[0]}x{b.size[1]}; tray took the activation: "
                  f"{'yes' if g.tray_took_activation else 'no'}", flush=True)

    rng = random.Random(options.seed)
    game_times = [t for r in game_runs for t in r.times]
    base_times = [t for r in base_runs for t in r.times]
    ratio, low, high = ratio_with_interval([r.times for r in game_runs],
                                           [r.times for r in base_runs], 2000, rng)
    print(f"key to pixels: game/line edit {ratio:.3f} (95% bootstrap {low:.3f}-{high:.3f}; "
          f"target <= 1.15), medians {statistics.median(game_times):.3f} ms / "
          f"{statistics.median(base_times):.3f} ms, {options.rounds} rounds of "
          f"{options.samples} keys")
    # The programs' own work, which other work on the machine moves less than the wall clock.
    game_cpu, base_cpu = [r.cpu_per_key for r in game_runs], [r.cpu_per_key for r in base_runs]
    ratio, low, high = ratio_with_interval([[v] for v in game_cpu], [[v] for v in base_cpu],
                                           2000, rng)
    print(f"CPU time per key: game/line edit {ratio:.3f} (95% bootstrap {low:.3f}-{high:.3f}), "
          f"medians {statistics.median(game_cpu):.3f} ms / {statistics.median(base_cpu):.3f} ms")
    for name, runs in (("game", game_runs), ("line edit", base_runs)):
        times = [t for r in runs for t in r.times]
        print(f"{name}: 95th percentile {quantile(times, 0.95):.3f} ms, 99th "
              f"{quantile(times, 0.99):.3f} ms, largest {max(times):.3f} ms; "
              f"{sum(t > FRAME_MS for t in times)} of {len(times)} over one 60 Hz frame "
              f"({FRAME_MS:.1f} ms)")
        # What else happened while the key was pending: the window drew elsewhere (the game's
        # clock), the program or the X server waited for the disk (evicted code or files).
        slow = sorted(((t, e, f) for r in runs for t, e, f in zip(r.times, r.elsewhere, r.faults)
                       if t > FRAME_MS), reverse=True)
        if slow:
            print("  over a frame: " + ", ".join(f"{t:.1f} ms" + describe(e, f)
                                                 for t, e, f in slow))
        faults = [f for r in runs for f in r.faults]
        print(f"  keys during which the program read from the disk: "
              f"{sum(1 for p, _ in faults if p)}, the X server: {sum(1 for _, x in faults if x)}")
    base_median = statistics.median(base_times)
    print(f"game over the line edit's median by more than a frame: "
          f"{sum(t - base_median > FRAME_MS for t in game_times)} of {len(game_times)}; "
          f"largest excess {max(game_times) - base_median:.3f} ms")
    took = sum(r.tray_took_activation for r in game_runs)
    print(f"the tray held the activation after New Game in {took} of {options.rounds} runs "
          f"(the main window was activated again)")


if __name__ == "__main__":
    main()
