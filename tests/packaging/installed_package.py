#!/usr/bin/env python3
"""The Debian package installed, played and purged as a distribution's user would.

Packs the build with cpack, installs the package with dpkg, starts /usr/games/Quorvane in an X
server of its own and checks that the installed game finds its pictures (New Game shows the
tiles and the tray), its help document (F1 opens /usr/share/games/quorvane/HlpQuorvane.pdf)
and its network module (F2 reaches a loopback server), and that the installed repair tool
starts the installed game. Then purges the package and checks that nothing of it is left in
/usr or /opt.

Nothing is installed on the machine: the test runs in a private mount namespace where /usr,
/etc, /var and /opt are overlays whose changes live in a tmpfs. They vanish with the namespace,
also when the test is killed. Needs root (as CI runs) and unshare; skips (77) without them.

Usage: installed_package.py --build DIR --out DIR
"""

import argparse
import os
import shutil
import signal
import socket
import stat
import subprocess
import sys
import tempfile
import threading

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
sys.path.insert(0, os.path.join(HERE, "..", "system"))
import realwindows  # noqa: E402
import sessions  # noqa: E402
from realwindows import (MAIN_TITLE, MARKER_FILE, NEW_GAME, REPAIR_BUTTON, REPAIR_TITLE,  # noqa: E402
                         TRAY_TITLE, WHITE, ClientArea, close_to, main_area, tray_rect)

check = sessions.check
wait_for = sessions.wait_for
log = sessions.log
Failed = sessions.Failed

SKIP = 77
PROGRAMS = "/usr/games"
DATA = "/usr/share/games/quorvane"
OVERLAID = ("usr", "etc", "var", "opt")
# Where a package may leave nothing once purged.
WATCHED = ("usr", "opt")
TOOLS = ("Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "import", "dpkg", "cpack", "unshare",
         "mount")


def run(args, **kwargs):
    done = subprocess.run(args, capture_output=True, text=True, **kwargs)
    if done.returncode != 0:
        raise Failed(f"{' '.join(args)} failed ({done.returncode}):\n{done.stdout}{done.stderr}")
    return done.stdout + done.stderr


# --- The namespace ------------------------------------------------------------------------------


def overlay_system(scratch):
    """/usr, /etc, /var and /opt as overlays over what they hold, their changes in a tmpfs."""
    run(["mount", "-t", "tmpfs", "-o", "mode=0755", "quorvane-test", scratch])
    for name in OVERLAID:
        check(os.path.isdir("/" + name), f"/{name} is not a folder here")
        for part in ("lower", "upper", "work"):
            os.makedirs(os.path.join(scratch, part, name))
        # The folder as it was, to compare with once the package is gone.
        run(["mount", "--bind", "/" + name, os.path.join(scratch, "lower", name)])
        run(["mount", "-t", "overlay", "overlay", "-o",
             f"lowerdir={scratch}/lower/{name},upperdir={scratch}/upper/{name},"
             f"workdir={scratch}/work/{name}", "/" + name])


def changes(scratch):
    """What the installation, the game and the purge changed under /usr and /opt: the paths
    that are there now and were not before, and those that were there and are gone."""
    new, removed = [], []
    for name in WATCHED:
        upper = os.path.join(scratch, "upper", name)
        lower = os.path.join(scratch, "lower", name)
        for folder, dirs, files in os.walk(upper):
            for entry in dirs + files:
                path = os.path.join(folder, entry)
                relative = os.path.relpath(path, upper)
                info = os.lstat(path)
                if stat.S_ISCHR(info.st_mode) and info.st_rdev == 0:
                    removed.append(f"/{name}/{relative}")  # an overlay's mark of a deletion
                elif not os.path.lexists(os.path.join(lower, relative)):
                    new.append(f"/{name}/{relative}")
    return sorted(new), sorted(removed)


def of_the_package(path, files):
    """Whether a path left behind is the package's: one of its files or folders, or anything
    under /opt or named after the game. Other new files are the system's own, such as a cache
    that a trigger of another package wrote for the first time."""
    return path in files or path.startswith("/opt/") or "quorvane" in path.lower()


# --- The installed game -------------------------------------------------------------------------


class LoopbackListener:
    """A TCP port on 127.0.0.1 that counts the connections made to it and closes each at once:
    the game's download fails, after its network module has reached out."""

    def __init__(self):
        self.sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.sock.bind(("127.0.0.1", 0))
        self.sock.listen(8)
        self.port = self.sock.getsockname()[1]
        self.connections = 0
        self.lock = threading.Lock()
        threading.Thread(target=self.serve, daemon=True).start()

    def serve(self):
        while True:
            try:
                conn, _ = self.sock.accept()
            except OSError:
                return
            with self.lock:
                self.connections += 1
            conn.close()

    def count(self):
        with self.lock:
            return self.connections

    def close(self):
        self.sock.close()


class InstalledJourney(realwindows.Journey):
    """The installed programs in an X server of their own, as a player meets them."""

    def __init__(self, outdir, scratch):
        super().__init__("installed", PROGRAMS, outdir)
        self.scratch = scratch

    def journey_installed(self):
        session = self.session
        listener = LoopbackListener()
        try:
            self.play(session, listener)
        finally:
            listener.close()
        self.repair(session)

    def play(self, session, listener):
        # The maker's server on the loopback, and a document viewer that notes what it was
        # asked to open.
        config = os.path.join(self.home, ".config", "TELMORANS")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "Quorvane.conf"), "w") as f:
            f.write(f"[General]\nserver=https://127.0.0.1:{listener.port}\n")
        viewer_dir = os.path.join(self.scratch, "viewer")
        opened = os.path.join(viewer_dir, "opened.txt")
        os.makedirs(viewer_dir, exist_ok=True)
        viewer = os.path.join(viewer_dir, "xdg-open")
        with open(viewer, "w") as f:
            f.write(f"#!/bin/sh\nprintf '%s\\n' \"$*\" >> '{opened}'\n")
        os.chmod(viewer, 0o755)
        env = {"PATH": viewer_dir + os.pathsep + session.env.get("PATH", os.defpath)}

        proc, main = self.start_game_to_main_window(env=env)
        area = main_area(session, main)
        session.wait_shot("the main window to be painted", area.painted)
        wait_for("the main window to take the keyboard", lambda: session.active_window() == main)

        # The network module: the update check reaches the server.
        session.key("F2")
        wait_for("the update check to reach the loopback server", lambda: listener.count() > 0,
                 timeout=30)
        log(f"the update check reached the server ({listener.count()} connection)")

        # The help document: the viewer is asked for the installed one. (Had the update check
        # shown a message, F1 would go to its box and the viewer would not be asked.)
        session.key("F1")
        # The viewer's shell makes the file before it writes the line: the line whole, not the
        # file, is the sign.
        def asked_line():
            try:
                with open(opened) as f:
                    text = f.read()
            except FileNotFoundError:
                return None
            return text if text.endswith("\n") else None
        asked = wait_for("the viewer to be asked for the help document", asked_line).split()
        check(asked in (["file://" + DATA + "/HlpQuorvane.pdf"], [DATA + "/HlpQuorvane.pdf"]),
              f"the viewer was asked for {asked}")
        check(session.window(realwindows.MESSAGE_TITLE) is None, "F1 or F2 showed a message")

        # The pictures: New Game shows the tiles, and the tray its digits.
        session.click(*area.point(NEW_GAME))
        tray_wid = session.wait_window(TRAY_TITLE, timeout=15)
        tx, ty, _, _ = wait_for("the tray's place", lambda: session.geometry(tray_wid))
        tray = ClientArea((tx, ty))
        shot = session.wait_shot(
            "the tray's digit pictures",
            lambda shot: not close_to(shot.mean(*tray.box(tray_rect(5))), WHITE, 3))
        self.keep(shot, "installed-game")
        check(session.window(MAIN_TITLE) == main, "the main window went away at New Game")
        self.exit_game(proc, main)

    def repair(self, session):
        """The installed tool starts the installed game."""
        self.write_doc(MARKER_FILE, "File open")
        tool_proc = self.launch("QuorvaneRepair", cwd=self.home)
        tool = session.wait_window(REPAIR_TITLE, timeout=30)
        x, y, _, _ = session.geometry(tool)
        session.click(*ClientArea((x, y)).point(REPAIR_BUTTON))
        pids = wait_for("the repair tool to start the installed game", self.games_of_this_home,
                        timeout=30)
        log(f"the repair tool started {PROGRAMS}/Quorvane (pid {pids[0]})")
        self.wait_exit(tool_proc, "the repair tool")
        session.wait_window(MAIN_TITLE, timeout=30)


# --- The test -----------------------------------------------------------------------------------


def inside(args):
    scratch = args.scratch
    overlay_system(scratch)
    tmp = os.path.join(scratch, "tmp")
    os.makedirs(tmp)
    os.environ["TMPDIR"] = tmp
    tempfile.tempdir = tmp

    packs = os.path.join(scratch, "packs")
    os.makedirs(packs)
    run(["cpack", "--config", os.path.join(args.build, "CPackConfig.cmake"), "-G", "DEB",
         "-B", packs], cwd=packs)
    deb = [name for name in os.listdir(packs) if name.startswith("quorvane_")
           and name.endswith(".deb")]
    check(len(deb) == 1, f"cpack made {deb}")
    deb = os.path.join(packs, deb[0])

    log(f"installing {os.path.basename(deb)}")
    run(["dpkg", "--install", deb], env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
    files = run(["dpkg-query", "--listfiles", "quorvane"]).split()
    check(not [f for f in files if f.startswith("/opt")], "the package installs into /opt")
    for path in (f"{PROGRAMS}/Quorvane", f"{PROGRAMS}/QuorvaneRepair", f"{DATA}/HlpQuorvane.pdf",
                 f"{DATA}/numpic/pno1.bmp"):
        check(path in files, f"the package has no {path}")

    journey = InstalledJourney(os.path.abspath(args.out), scratch)
    passed = journey.run()

    log("purging the package")
    purged = run(["dpkg", "--purge", "quorvane"])
    check("warning" not in purged.lower(), f"the purge warned:\n{purged}")
    status = subprocess.run(["dpkg-query", "--show", "--showformat=${db:Status-Status}",
                             "quorvane"], capture_output=True, text=True)
    check(status.stdout.strip() in ("", "not-installed"),
          f"the package is still known to dpkg: {status.stdout}")
    new, removed = changes(scratch)
    for path in (p for p in new if not of_the_package(p, files)):
        log(f"new since the install, not the package's: {path}")
    left = [p for p in new if of_the_package(p, files)]
    check(not left, "left behind after the purge: " + ", ".join(left))
    check(not removed, "gone after the install and purge: " + ", ".join(removed))
    return passed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="the build folder to pack")
    parser.add_argument("--out", required=True, help="folder for screenshots and logs")
    parser.add_argument("--scratch", help=argparse.SUPPRESS)
    args = parser.parse_args()
    args.build = os.path.abspath(args.build)

    if args.scratch:
        try:
            return 0 if inside(args) else 1
        except Failed as failure:
            log(f"FAILED: {failure}")
            return 1

    if os.geteuid() != 0:
        print("installing a package needs root (CI runs as root): skipped")
        return SKIP
    if shutil.which("unshare") is None or subprocess.run(
            ["unshare", "--mount", "true"], capture_output=True).returncode != 0:
        print("no private mount namespace here: skipped")
        return SKIP
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing:
        print(f"missing tools: {', '.join(missing)}", file=sys.stderr)
        return 1
    os.makedirs(args.out, exist_ok=True)

    # The namespace's tmpfs is mounted on this folder, which stays empty outside it.
    scratch = tempfile.mkdtemp(prefix="quorvane-installed-")
    try:
        child = subprocess.Popen(
            ["unshare", "--mount", "--propagation", "private", sys.executable,
             os.path.abspath(__file__), "--build", args.build, "--out", args.out,
             "--scratch", scratch],
            preexec_fn=sessions.die_with_driver)

        def stop(signum, _frame):
            raise SystemExit(f"stopped by signal {signum}")
        signal.signal(signal.SIGTERM, stop)
        signal.signal(signal.SIGINT, stop)
        try:
            rc = child.wait()
        finally:
            sessions.stop_process(child)
    finally:
        os.rmdir(scratch)
    print(f"{1 if rc == 0 else 0} passed, {0 if rc == 0 else 1} failed")
    return rc


if __name__ == "__main__":
    sys.exit(main())
