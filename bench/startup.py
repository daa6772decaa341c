#!/usr/bin/env python3
"""startup.py: the game's start-up time and memory against a bare Qt window.

Rounds alternate the bare window and the game, each run in a fresh Xvfb with a fresh HOME.
Start-up is the time from starting a program to the map of its first window (the game's
welcome window), and the CPU time it used by then; memory is the resident size two seconds after
the main window (the bare window's only window) was mapped. Both are measured by the same X
watcher. Prints one line per figure: the ratio of the medians, game over bare window, with a
bootstrap interval.

With --bare-welcome (the default under Wine) the bare window, too, shows a splash-type window
of the welcome window's size first and its window 2.5 s later, as the game does: the first
figure then compares the two welcome windows, and a further one the time to the main window
(the bare window's second), less the 2.5 s that both wait.

    bench/startup.py --build build-bench [--rounds 15]

With --wine, the Windows release under Wine: the game from the installed folder
(build-windows/package/Quorvane, made by scripts/windows.sh) and the Windows build's bare
window from the same folder, in one Wine prefix of the script's own, measured by the watcher
of this machine's build:

    bench/startup.py --wine --build build-windows --watch build/bench/quorvane_mapwatch
"""

import argparse
import contextlib
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, str(Path(__file__).resolve().parent))
from xsession import GAME_TITLE, BuildPaths, Session  # noqa: E402

BARE_TITLE = "Bare window"  # the bare window's title, its main window with --bare-welcome
WELCOME_MS = 2500  # how long the welcome window stays before the main window shows


class WinePrefix:
    """A Wine prefix of the run's own, holding a copy of the installed folder with the bare
    window beside the game, so that both load the same DLLs in the same way. Its wineserver
    stays up for the whole run, so that no measured start pays for it. Between runs the
    player's files go, as a fresh HOME makes them go on Linux."""

    def __init__(self, package, bare):
        self.root = Path(tempfile.mkdtemp(prefix="quorvane-bench-wine-"))
        self.folder = self.root / "Quorvane"
        shutil.copytree(package, self.folder)
        shutil.copy2(bare, self.folder)
        self.game = self.folder / "Quorvane.exe"
        self.baseline = self.folder / bare.name
        home = self.root / "home"
        (home / "Documents").mkdir(parents=True)
        self.env = {"WINEPREFIX": str(self.root / "prefix"), "WINEDEBUG": "-all",
                    "WINEDLLOVERRIDES": "mscoree,mshtml="}
        setup = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        setup.update(self.env, HOME=str(home))
        subprocess.run(["wineboot", "--init"], env=setup, capture_output=True, check=True,
                       timeout=300)
        self.server = subprocess.Popen(["wineserver", "--persistent", "--foreground"], env=setup)

    def reset(self):
        users = self.root / "prefix" / "drive_c" / "users"
        for user in users.iterdir():
            for folder in (user / "Documents", user / "AppData" / "Roaming" / "TELMORANS"):
                folder = folder.resolve()
                if folder.is_dir():
                    for item in folder.iterdir():
                        shutil.rmtree(item) if item.is_dir() else item.unlink()

    def close(self):
        subprocess.run(["wineserver", "--kill"], env=dict(os.environ, **self.env))
        self.server.wait(timeout=30)
        shutil.rmtree(self.root, ignore_errors=True)


def measure(paths, program, await_title, hold_ms, args=(), wine=None):
    with Session() as session:
        command = [str(paths.watch), "--hold", str(hold_ms), "--timeout", "30000"]
        if await_title:
            command += ["--await", await_title]
        env = session.env()
        if wine:
            wine.reset()
            env.update(wine.env)
            command += ["--", "wine", str(program), *args]
        else:
            command += ["--", str(program), *args]
        # Files rather than pipes: Wine's own helper processes inherit them and outlive the run.
        with tempfile.TemporaryFile("w+") as out, tempfile.TemporaryFile("w+") as err:
            run = subprocess.run(command, env=env, stdout=out, stderr=err, timeout=60)
            out.seek(0)
            err.seek(0)
            run.stdout, run.stderr = out.read(), err.read()
    maps, awaited, rss, cpu = [], None, None, None
    for line in run.stdout.splitlines():
        word, _, rest = line.partition(" ")
        if word == "map":
            ms, _, title = rest.partition(" ")
            maps.append(int(ms))
            if awaited is None and (not await_title or title == await_title):
                awaited = int(ms)
        elif word == "rss_kib":
            rss = int(rest)
        elif word == "map_cpu_ms":
            cpu = float(rest)
    if run.returncode != 0 or awaited is None or rss is None or cpu is None:
        raise RuntimeError(f"{program}: no measurement\n{run.stdout}{run.stderr}")
    return maps[0], awaited, cpu, rss


def ratio_with_interval(game, base, resamples, rng):
    ratio = statistics.median(game) / statistics.median(base)
    rounds = len(game)
    ratios = []
    for _ in range(resamples):
        picks = [rng.randrange(rounds) for _ in range(rounds)]
        ratios.append(statistics.median(game[i] for i in picks) /
                      statistics.median(base[i] for i in picks))
    ratios.sort()
    return ratio, ratios[int(0.025 * resamples)], ratios[int(0.975 * resamples) - 1]


def main():
    here = Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=str(here.parent / "build"),
                        help="build folder holding bin/Quorvane and bench/ (default: build)")
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--hold-ms", type=int, default=2000,
                        help="wait after the main window shows before reading memory")
    parser.add_argument("--game", help="another program in the game's place, to measure a variant")
    parser.add_argument("--game-title", default=GAME_TITLE,
                        help="title of that program's main window ('' for its first window)")
    parser.add_argument("--baseline", help="another program in the bare window's place, e.g. the "
                        "current game against a variant")
    parser.add_argument("--baseline-title", default="",
                        help="title of that program's main window ('' for its first window)")
    parser.add_argument("--baseline-arg", action="append", default=[],
                        help="an argument for the baseline, e.g. 374x153 for a bare window of the "
                        "welcome window's size (repeatable)")
    parser.add_argument("--bare-welcome", action=argparse.BooleanOptionalAction,
                        help="the bare window shows a splash window of the welcome window's size "
                        "first, as the game does (default: with --wine only)")
    parser.add_argument("--wine", action="store_true",
                        help="the Windows release under Wine (--build names the Windows build)")
    parser.add_argument("--watch", help="the X map watcher (default: the build's own)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--raw", action="store_true", help="print every round's figures")
    options = parser.parse_args()
    if options.rounds < 3:
        parser.error("at least 3 rounds")
    if options.bare_welcome is None:
        options.bare_welcome = options.wine and not options.baseline
    if options.bare_welcome:
        options.baseline_arg = ["--welcome", *options.baseline_arg]
        options.baseline_title = options.baseline_title or BARE_TITLE

    paths = BuildPaths(options.build)
    if options.watch:
        paths.watch = Path(options.watch).resolve()
    with contextlib.ExitStack() as stack:
        wine = None
        if options.wine:
            package = Path(options.build).resolve() / "package" / "Quorvane"
            paths.game = package / "Quorvane.exe"
            paths.baseline = paths.baseline.with_suffix(".exe")
            if not paths.game.is_file() or not paths.baseline.is_file():
                raise SystemExit(f"not built: {paths.game} or {paths.baseline} "
                                 "(scripts/windows.sh with BUILD_TESTING on)")
            wine = WinePrefix(package, paths.baseline)
            stack.callback(wine.close)
            paths.game, paths.baseline = wine.game, wine.baseline
        run_rounds(options, paths, wine)


def run_rounds(options, paths, wine):
    game = Path(options.game).resolve() if options.game else paths.game
    base = Path(options.baseline).resolve() if options.baseline else paths.baseline
    paths.check(paths.watch)
    if not wine:  # under Wine the programs are .exe files, checked when copied
        paths.check(game, base)

    # One unmeasured run of each fills the file cache for both alike.
    measure(paths, base, options.baseline_title, 0, options.baseline_arg, wine)
    measure(paths, game, options.game_title, 0, wine=wine)

    start_game, start_base, cpu_game, cpu_base, rss_game, rss_base = [], [], [], [], [], []
    main_game, main_base = [], []
    for n in range(options.rounds):
        ms, main_ms, cpu, kib = measure(paths, base, options.baseline_title, options.hold_ms,
                                        options.baseline_arg, wine)
        start_base.append(ms)
        main_base.append(main_ms - WELCOME_MS)
        cpu_base.append(cpu)
        rss_base.append(kib)
        ms, main_ms, cpu, kib = measure(paths, game, options.game_title, options.hold_ms,
                                        wine=wine)
        start_game.append(ms)
        main_game.append(main_ms - WELCOME_MS)
        cpu_game.append(cpu)
        rss_game.append(kib)
        if options.raw:
            main = (f"main window {main_game[-1]} ms / {main_base[-1]} ms beyond the wait, "
                    if options.bare_welcome else "")
            print(f"round {n + 1}: start-up {start_game[-1]} ms / {start_base[-1]} ms, {main}"
                  f"CPU {cpu_game[-1]:.1f} ms / {cpu_base[-1]:.1f} ms, "
                  f"memory {rss_game[-1]} KiB / {rss_base[-1]} KiB", flush=True)

    figures = [("start-up", start_game, start_base, "ms", 1.15)]
    if options.bare_welcome:
        # Both show their main window 2.5 s after their welcome window: the time to its map
        # beyond that wait.
        figures.append(("start-up to the main window, less the 2.5 s wait", main_game,
                        main_base, "ms", 1.15))
    figures += [
        # The start to the first window seen as CPU time (all threads, from schedstat): less
        # moved by other work on the machine than the wall clock.
        ("start-up CPU", cpu_game, cpu_base, "ms", 1.15),
        ("memory", rss_game, rss_base, "KiB", 1.15)]
    rng = random.Random(options.seed)
    for name, game_values, base_values, unit, target in figures:
        ratio, low, high = ratio_with_interval(game_values, base_values, 2000, rng)
        print(f"{name}: game/bare {ratio:.3f} (95% bootstrap {low:.3f}-{high:.3f}; "
              f"target <= {target}), medians {statistics.median(game_values):.6g} {unit} / "
              f"{statistics.median(base_values):.6g} {unit}, {options.rounds} rounds")


if __name__ == "__main__":
    main()
