#!/usr/bin/env python3
"""idle.py: what the game costs while nothing happens: CPU time and wake-ups over ten seconds.

In a fresh Xvfb with a window manager (openbox, so that a window can be minimised) and a
fresh HOME, the game is started and measured with no game running; then a game is started
with Alt+N and measured while it runs (the check that the method sees the clock); then the
window is minimised, which is what Pause does, and measured again. The bare window is
measured alike for comparison. CPU time comes from /proc/PID/stat in clock ticks (10 ms),
so one tick either way is measurement noise; wake-ups count the context switches of all the
process's threads, and an idle program has none or almost none.

    bench/idle.py --build build-bench [--seconds 10]
"""

import argparse
import subprocess
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, str(Path(__file__).resolve().parent))
from xsession import GAME_TITLE, BuildPaths, Session, cpu_ticks, wakeups  # noqa: E402


def xdotool(session, *args, timeout=30):
    run = subprocess.run(["xdotool", *args], env=session.env(), capture_output=True, text=True,
                         timeout=timeout, check=True)
    return run.stdout.split()


def find_window(session, title):
    # --sync waits for the window; the timeout bounds the wait.
    return xdotool(session, "search", "--sync", "--onlyvisible", "--name", f"^{title}$")[0]


def sample(pid, seconds):
    ticks, switches = cpu_ticks(pid), wakeups(pid)
    time.sleep(seconds)
    return cpu_ticks(pid) - ticks, wakeups(pid) - switches


def run_program(session, program):
    return subprocess.Popen([str(program)], env=session.env(), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def stop(proc):
    proc.terminate()
    try:
        proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def report(name, figures):
    ticks, switches = figures
    print(f"{name}: +{ticks} CPU ticks ({ticks * 10} ms), {switches} wake-ups", flush=True)


def main():
    here = Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=str(here.parent / "build"))
    parser.add_argument("--seconds", type=float, default=10.0)
    parser.add_argument("--settle", type=float, default=2.0,
                        help="wait after each change before measuring")
    options = parser.parse_args()
    paths = BuildPaths(options.build)
    paths.check(paths.game, paths.baseline)

    with Session(window_manager="openbox") as session:
        proc = run_program(session, paths.baseline)
        try:
            find_window(session, "Bare window")
            time.sleep(options.settle)
            report("bare window, idle", sample(proc.pid, options.seconds))
        finally:
            stop(proc)

    with Session(window_manager="openbox") as session:
        proc = run_program(session, paths.game)
        try:
            window = find_window(session, GAME_TITLE)
            time.sleep(options.settle)
            report("game, no game running", sample(proc.pid, options.seconds))

            xdotool(session, "windowactivate", "--sync", window)
            xdotool(session, "key", "--clearmodifiers", "alt+n")
            time.sleep(options.settle)
            report("game, a game running (the clock ticks: control)",
                   sample(proc.pid, options.seconds))

            xdotool(session, "windowminimize", "--sync", window)
            time.sleep(options.settle)
            report("game, paused (minimised)", sample(proc.pid, options.seconds))
        finally:
            stop(proc)


if __name__ == "__main__":
    main()
