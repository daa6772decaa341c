#!/usr/bin/env python3
"""The Windows installer's cases under Wine, each in a Wine prefix (and home folder) of its own.

  fresh              a silent install puts exactly the package's files, the two Start-menu
                     entries and the installed apps' entry in place; a silent uninstall takes
                     them all away; the player's files and settings stay throughout
  earlier            installing over an earlier version (the package with more files, installed
                     by its own installer) leaves none of the earlier version's files, and the
                     player's files and settings stay
  running-game       a silent install over an earlier version while the game runs from its
  running-repair     folder (or the repair tool does) ends with the exit code 2 and changes
                     nothing; once the program has ended the same install succeeds
  uninstall-game     a silent uninstall while the game (or the repair tool) runs ends with the
  uninstall-repair   exit code 2 and changes nothing; once it has ended the uninstall succeeds
  language           the installer speaks Windows' language where it is one of the game's (the
                     language it records for the uninstaller), English elsewhere; installed
                     over one another (CHAIN), each names the repair tool's entry in its
                     language
  language-de ...    one language each (de, fr, es, it, ja, ru, en, sv): the installer speaks it and
                     names the repair tool's entry in it, as the game's notice does; an
                     uninstaller that speaks another language still takes the entry away
  interactive        on German Windows, in real windows (Xvfb): the installer's pages speak
                     German; installing while the repair tool runs, it asks and changes nothing;
                     once the tool has ended, Retry installs, and Finish starts the game

Usage: installer_cases.py --installer SETUP.EXE --staging DIR --out DIR [CASE ...]
STAGING is the folder the installer was made from (build-windows/package/Quorvane); the
earlier version is made from it with packaging/windows/make-installer.sh.
Needs: wine, wineboot, wineserver, makensis, localedef; for the interactive case Xvfb, openbox,
xdotool, xwininfo and import (ImageMagick).
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "system"))
import windows as journey  # noqa: E402
import realwindows as rw  # noqa: E402
import sessions  # noqa: E402  (put on the path by realwindows)

check = sessions.check
wait_for = sessions.wait_for
log = sessions.log

MAKE_INSTALLER = os.path.join(HERE, "..", "..", "packaging", "windows", "make-installer.sh")
INSTALL_DIR = journey.INSTALL_DIR
UNINSTALL_KEY = journey.UNINSTALL_KEY
SETTINGS_KEY = journey.SETTINGS_KEY
OLD_ENTRY = "Repair TELM-NVS Module.lnk"
EARLIER_VERSION = "2.0.0"
# What the earlier version has and this one lacks.
STALE = ("stale.dll", "numpic/stale.gif", "oldplugins/old.dll")
# The player's files and settings, which no install or uninstall touches.
PLAYER_FILES = {("Documents", "qvrnScor.pdf"): b"17.25",
                ("Documents", "qvropnd.txt"): b"File closed",
                ("AppData", "Roaming", "TELMORANS", "Quorvane", "history.sqlite"): b"history"}
repair_entry = journey.repair_entry

# Windows' language (as Wine takes it from the locale) and the installer's, by its language id:
# every language of the game's, English, and one the game does not speak.
LANGUAGES = {"de": ("de_DE", 1031), "fr": ("fr_FR", 1036), "es": ("es_ES", 1034),
             "it": ("it_IT", 1040), "pt_BR": ("pt_BR", 1046), "ru": ("ru_RU", 1049),
             "zh_CN": ("zh_CN", 2052), "pl": ("pl_PL", 1045), "ja": ("ja_JP", 1041),
             "tr": ("tr_TR", 1055), "ko": ("ko_KR", 1042), "uk": ("uk_UA", 1058),
             "nl": ("nl_NL", 1043), "zh_TW": ("zh_TW", 1028), "en": ("en_GB", 1033),
             "sv": ("sv_SE", 1033)}
# The installs one over another: a language of each kind (Latin, Cyrillic, Japanese, Traditional
# Chinese, a language of one country), English and a language the game does not speak. Every
# language's repair entry in the installer is checked against the Linux menu's without Wine
# (Widget-Translations), and the installer is made with every language's pages and texts.
CHAIN = ("de", "fr", "ja", "ru", "zh_TW", "pt_BR", "en", "sv")
ENGLISH_ID = 1033
GERMAN_ID = 1031


def entries(repair="Quorvane Repair"):
    """The Start-menu entries, the repair tool's named as given (English by default)."""
    return sorted([repair + ".lnk", "Quorvane.lnk"])


ENTRIES = entries()


class Prefix(journey.Wine):
    """A Wine prefix of one case. Without an X server (no DISPLAY in env) it has Wine's null
    graphics driver, and the programs run without one."""

    def __init__(self, outdir, env):
        super().__init__(outdir, env)
        self.installers = os.path.join(self.prefix, "drive_c", "installers")

    def init(self):
        super().init()
        if "DISPLAY" not in self.env:
            self.run(["reg", "add", r"HKCU\Software\Wine\Drivers", "/v", "Graphics", "/d",
                      "null", "/f"])
        os.makedirs(self.installers)

    def settle(self):
        subprocess.run(["wineserver", "--wait"], env=self.env, timeout=180)

    def command_line(self, line, env=None, timeout=300):
        """Runs a Windows command line as written (Wine would quote an argument with a blank,
        which the uninstaller's _?= does not take) and returns its exit code."""
        with open(os.path.join(self.prefix, "drive_c", "quorvane-run.cmd"), "w") as f:
            f.write(f"@{line}\r\n@exit /b %ERRORLEVEL%\r\n")
        done = subprocess.run(["wine", "cmd", "/c", r"C:\quorvane-run.cmd"],
                              env=dict(self.env, **(env or {})), capture_output=True,
                              timeout=timeout, cwd=self.root)
        return done.returncode

    def install(self, setup, env=None):
        """Runs an installer silently from C:\\installers; its exit code."""
        name = os.path.basename(setup)
        if not os.path.exists(os.path.join(self.installers, name)):
            shutil.copy(setup, self.installers)
        started = time.monotonic()
        rc = self.command_line(rf'"C:\installers\{name}" /S', env)
        log(f"{name} /S ended with {rc} after {time.monotonic() - started:.1f} s")
        return rc

    def uninstall_in_place(self):
        """The uninstaller run in place and waited for, as the installer runs an earlier one;
        its exit code."""
        return self.command_line(rf'"{INSTALL_DIR}\Uninstall.exe" /S _?={INSTALL_DIR}')

    def uninstall(self):
        """The uninstaller as the installed apps run it: it hands over to a copy of itself,
        which removes the folder after the first has ended."""
        folder = self.unix_path(INSTALL_DIR)
        self.run([INSTALL_DIR + "\\Uninstall.exe", "/S"])
        wait_for("the installation folder to go", lambda: not os.path.exists(folder), timeout=120)
        self.settle()

    def menu(self):
        folder = os.path.join(self.prefix, "drive_c", journey.START_MENU)
        return sorted(os.listdir(folder)) if os.path.isdir(folder) else None

    def installed(self):
        """The installation folder's files, as relative paths with / between folders."""
        folder = self.unix_path(INSTALL_DIR)
        found = set()
        for root, _dirs, files in os.walk(folder):
            for name in files:
                found.add(os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/"))
        return found

    def snapshot(self):
        """Everything an installer or uninstaller changes: the installed files with their sizes
        and times, the Start-menu entries and the installed apps' entry."""
        folder = self.unix_path(INSTALL_DIR)
        files = {}
        for name in self.installed():
            st = os.stat(os.path.join(folder, *name.split("/")))
            files[name] = (st.st_size, st.st_mtime_ns)
        return {"files": files, "menu": self.menu(), "entry": self.registry(UNINSTALL_KEY)}

    @staticmethod
    def changes(before, after):
        """What differs between two snapshots, in words; empty when nothing does."""
        said = []
        files_before, files_after = before["files"], after["files"]
        for name in sorted(set(files_before) | set(files_after)):
            was, now = files_before.get(name), files_after.get(name)
            if was != now:
                said.append(f"{name}: {was} -> {now}")
        for part in ("menu", "entry"):
            if before[part] != after[part]:
                said.append(f"{part}: {before[part]} -> {after[part]}")
        return "; ".join(said)

    def put_player_data(self):
        for parts, data in PLAYER_FILES.items():
            path = self.user_folder(*parts)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
        self.run(["reg", "add", SETTINGS_KEY, "/v", "markerShapes", "/d", "true", "/f"])

    def check_player_data(self, when):
        for parts, data in PLAYER_FILES.items():
            path = self.user_folder(*parts)
            try:
                with open(path, "rb") as f:
                    held = f.read()
            except FileNotFoundError:
                held = None
            check(held == data, f"{when}: {'/'.join(parts)} holds {held!r}, not {data!r}")
        values = self.registry(SETTINGS_KEY)
        check(values is not None and values.get("markerShapes") == "true",
              f"{when}: the player's settings are {values!r}")

    def start_program(self, exe, log_path):
        """Starts an installed program and waits until it runs from its file."""
        proc = self.start(INSTALL_DIR + "\\" + exe, {}, log_path)
        unix = self.unix_path(INSTALL_DIR + "\\" + exe)

        def mapped():
            for pid in self.processes(exe):
                try:
                    with open(f"/proc/{pid}/maps") as f:
                        if unix in f.read():
                            return pid
                except OSError:
                    pass
            return None
        wait_for(f"{exe} to run from {INSTALL_DIR}", mapped, timeout=120)
        return proc

    def stop_programs(self):
        for proc in self.procs:
            sessions.stop_process(proc)
        self.procs = []
        subprocess.run(["wineserver", "--kill"], env=self.env, capture_output=True, timeout=60)
        self.settle()


class Cases:
    def __init__(self, installer, staging, outdir):
        self.installer = os.path.abspath(installer)
        self.staging = os.path.abspath(staging)
        self.outdir = outdir
        self.version = os.path.basename(self.installer).split("-")[1]
        self.package = set()
        for root, _dirs, files in os.walk(self.staging):
            for name in files:
                self.package.add(
                    os.path.relpath(os.path.join(root, name), self.staging).replace(os.sep, "/"))
        self.package.add("Uninstall.exe")
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        self.env.update({"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"})
        self.scratch = tempfile.mkdtemp(prefix="quorvane installer cases ")
        self.earlier_setup = None
        self.wine = None
        self.session = None
        self.shots = 0

    def tear_down(self):
        if self.wine:
            self.wine.stop_programs()
            self.wine.stop()
        if self.session:
            self.session.stop()
        shutil.rmtree(self.scratch, ignore_errors=True)

    # Helpers

    def new_prefix(self, env=None):
        if self.wine:
            self.wine.stop_programs()
            self.wine.stop()
        self.wine = Prefix(self.outdir, env or self.env)
        self.wine.init()
        self.wine.put_player_data()
        return self.wine

    def earlier(self):
        """An installer of an earlier version: this package with files this one lacks."""
        if self.earlier_setup is None:
            package = os.path.join(self.scratch, "earlier", "Quorvane")
            shutil.copytree(self.staging, package)
            for name in STALE:
                path = os.path.join(package, *name.split("/"))
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "wb") as f:
                    f.write(b"earlier")
            setup = os.path.join(self.scratch, f"Quorvane-{EARLIER_VERSION}-setup.exe")
            icon = os.path.join(os.path.dirname(self.staging), "quorvane.ico")
            subprocess.run(["bash", MAKE_INSTALLER, package, EARLIER_VERSION, icon, setup],
                           check=True, timeout=600)
            self.earlier_setup = setup
        return self.earlier_setup

    def check_installed(self, wine, version, when, menu=ENTRIES):
        found = wine.installed()
        missing = sorted(self.package - found)
        extra = sorted(found - self.package)
        check(not missing and not extra,
              f"{when}: the installation folder lacks {missing} and has besides {extra}")
        check(wine.menu() == menu, f"{when}: the Start menu holds {wine.menu()}, not {menu}")
        values = wine.registry(UNINSTALL_KEY) or {}
        check(values.get("DisplayVersion") == version,
              f"{when}: the installed apps' entry reads {values}")

    def check_removed(self, wine, when):
        check(not os.path.exists(wine.unix_path(INSTALL_DIR)),
              f"{when}: the installation folder stayed: {sorted(wine.installed())}")
        check(wine.menu() is None, f"{when}: the Start menu still holds {wine.menu()}")
        check(wine.registry(UNINSTALL_KEY) is None, f"{when}: the installed apps' entry stayed")

    def program_log(self, exe):
        return os.path.join(self.outdir, f"{exe}.log")

    # The cases

    def case_fresh(self):
        wine = self.new_prefix()
        check(wine.install(self.installer) == 0, "the silent install failed")
        self.check_installed(wine, self.version, "after the install")
        wine.check_player_data("after the install")
        wine.uninstall()
        self.check_removed(wine, "after the uninstall")
        wine.check_player_data("after the uninstall")

    def case_earlier(self):
        wine = self.new_prefix()
        check(wine.install(self.earlier()) == 0, "the earlier version's install failed")
        check(set(STALE) <= wine.installed(), "the earlier version's files are not installed")
        # The earlier versions' name of the repair tool's entry.
        menu = os.path.join(wine.prefix, "drive_c", journey.START_MENU)
        shutil.copy(os.path.join(menu, "Quorvane Repair.lnk"), os.path.join(menu, OLD_ENTRY))
        wine.settle()
        check(wine.install(self.installer) == 0, "the install over the earlier version failed")
        wine.settle()
        self.check_installed(wine, self.version, "over the earlier version")
        wine.check_player_data("over the earlier version")

    def refused_install(self, exe):
        wine = self.new_prefix()
        check(wine.install(self.earlier()) == 0, "the earlier version's install failed")
        wine.settle()
        before = wine.snapshot()
        wine.start_program(exe, self.program_log(exe))
        rc = wine.install(self.installer)
        check(rc == 2, f"the install while {exe} runs ended with {rc}, not 2")
        changed = wine.changes(before, wine.snapshot())
        check(not changed, f"the refused install while {exe} runs changed things: {changed}")
        wine.stop_programs()
        check(wine.install(self.installer) == 0, f"the install after {exe} ended failed")
        wine.settle()
        self.check_installed(wine, self.version, f"after {exe} ended")

    def case_running_game(self):
        self.refused_install("Quorvane.exe")

    def case_running_repair(self):
        self.refused_install("QuorvaneRepair.exe")

    def refused_uninstall(self, exe):
        wine = self.new_prefix()
        check(wine.install(self.installer) == 0, "the silent install failed")
        wine.settle()
        before = wine.snapshot()
        wine.start_program(exe, self.program_log(exe))
        rc = wine.uninstall_in_place()
        check(rc == 2, f"the uninstall while {exe} runs ended with {rc}, not 2")
        changed = wine.changes(before, wine.snapshot())
        check(not changed, f"the refused uninstall while {exe} runs changed things: {changed}")
        wine.stop_programs()
        wine.uninstall()
        self.check_removed(wine, f"the uninstall after {exe} ended")

    def case_uninstall_game(self):
        self.refused_uninstall("Quorvane.exe")

    def case_uninstall_repair(self):
        self.refused_uninstall("QuorvaneRepair.exe")

    def locale(self, locale):
        """The environment under which Wine's Windows speaks a locale's language."""
        return journey.locale_env(self.scratch, locale)

    def install_speaking(self, wine, locale):
        """Installs under Windows speaking locale's language; the exit code and the language
        the installer recorded."""
        # Wine takes Windows' language from the locale when its server starts.
        wine.settle()
        rc = wine.install(self.installer, self.locale(locale))
        wine.settle()
        recorded = (wine.registry(UNINSTALL_KEY) or {}).get("InstallerLanguage")
        log(f"{locale}: the installer ended with {rc} and speaks {recorded}")
        return rc, recorded

    def case_language(self):
        # Each install runs the one before it, in another language, away.
        wine = self.new_prefix()
        failures = []
        for code in CHAIN:
            locale, language = LANGUAGES[code]
            repair = repair_entry(code)
            rc, recorded = self.install_speaking(wine, locale)
            if rc != 0 or recorded != str(language):
                failures.append(f"{locale}: exit code {rc}, language {recorded}, not {language}")
            elif wine.menu() != entries(repair):
                failures.append(f"{locale}: the Start menu holds {wine.menu()}, "
                                f"not {entries(repair)}")
        check(not failures, "; ".join(failures))
        self.check_installed(wine, self.version, "after the installs in every language")

    def one_language(self, code):
        locale, language = LANGUAGES[code]
        repair = repair_entry(code)
        wine = self.new_prefix()
        rc, recorded = self.install_speaking(wine, locale)
        check(rc == 0, f"{locale}: the install ended with {rc}")
        check(recorded == str(language),
              f"{locale}: the installer speaks {recorded}, not {language}")
        self.check_installed(wine, self.version, f"after the install in {locale}",
                             entries(repair))
        wine.check_player_data(f"after the install in {locale}")
        # The uninstaller speaks the language the installer recorded; one that speaks another
        # (the player's Windows changed language, a value edited) takes the entry away all
        # the same.
        other = GERMAN_ID if language == ENGLISH_ID else ENGLISH_ID
        wine.run(["reg", "add", UNINSTALL_KEY, "/v", "InstallerLanguage", "/d", str(other), "/f"])
        wine.uninstall()
        self.check_removed(wine, f"the uninstall speaking {other} after the install in {locale}")
        wine.check_player_data(f"after the uninstall in {locale}")

    def case_interactive(self):
        session = rw.XSession(self.outdir, dict(self.env, **self.locale("de_DE")))
        self.session = session
        session.start()
        wine = self.new_prefix(session.env)
        check(wine.install(self.installer) == 0, "the silent install failed")
        wine.settle()
        before = wine.snapshot()
        repair = wine.start_program("QuorvaneRepair.exe", self.program_log("QuorvaneRepair.exe"))
        setup = subprocess.Popen(
            ["wine", "C:\\installers\\" + os.path.basename(self.installer)], env=wine.env,
            cwd=wine.root, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=sessions.die_with_driver)
        wine.procs.append(setup)
        # German Windows, a German installer: its caption, on every page and message.
        caption = f"Installation von Quorvane {self.version}"

        def windows():
            found = session.run(["xdotool", "search", "--onlyvisible", "--name", "Quorvane"],
                                check_rc=False).split()
            return [wid for wid in found if session.run(
                ["xdotool", "getwindowname", wid], check_rc=False).strip() == caption]
        wizard = wait_for(f"the installer's window {caption!r}",
                          lambda: (windows() or [None])[0], timeout=120)
        self.keep(session, "welcome")
        session.activate(wizard)
        session.key("Return")  # the welcome page: next
        session.key("Return")  # the folder: install
        message = wait_for("the installer's question about the running repair tool",
                           lambda: next((wid for wid in windows() if wid != wizard), None),
                           timeout=60)
        self.keep(session, "running")
        changed = wine.changes(before, wine.snapshot())
        check(not changed, f"the installer changed things while it asked: {changed}")
        sessions.stop_process(repair)
        wait_for("the repair tool to end", lambda: not wine.processes("QuorvaneRepair.exe"),
                 timeout=30)
        session.activate(message)
        session.key("Return")  # Retry
        german = entries(repair_entry("de"))
        wait_for("the install to complete", lambda: wine.menu() == german
                 and wine.installed() == self.package, timeout=120)
        # The finish page, its box to start the game ticked: Finish.
        shown = []

        def finish():
            if setup.poll() is not None:
                return True
            if not shown:
                shown.append(self.keep(session, "finish"))
            session.run(["xdotool", "windowactivate", "--sync", wizard, "key", "Return"],
                        check_rc=False)
            return None
        wait_for("the finish page to end the installer", finish, timeout=60, interval=2)
        check(setup.returncode == 0, f"the installer ended with {setup.returncode}")
        self.check_installed(wine, self.version, "after Retry", german)
        wait_for("the game started from the finish page", lambda: wine.processes("Quorvane.exe"),
                 timeout=60)

    def keep(self, session, label):
        self.shots += 1
        path = os.path.join(self.outdir, f"{self.shots:02d}-{label}.png")
        session.shot().save(path, None)
        return path

    CASES = ("fresh", "earlier", "running-game", "running-repair", "uninstall-game",
             "uninstall-repair", "language", *(f"language-{code}" for code in LANGUAGES),
             "interactive")

    def play(self, name):
        if name.startswith("language-"):
            self.one_language(name[len("language-"):])
        else:
            getattr(self, "case_" + name.replace("-", "_"))()

    def run(self, names):
        results = []
        for name in names:
            log(f"case {name}")
            try:
                self.play(name)
                results.append((name, "passed"))
            except sessions.Failed as failure:
                results.append((name, f"FAILED: {failure}"))
            except Exception:
                traceback.print_exc()
                results.append((name, "FAILED with an error"))
            log(f"case {name}: {results[-1][1]}")
        for name, result in results:
            print(f"{name:18} {result}")
        return all(result == "passed" for _name, result in results)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--installer", required=True, help="Quorvane-<version>-setup.exe")
    parser.add_argument("--staging", required=True, help="the folder the installer was made from")
    parser.add_argument("--out", required=True, help="folder for the programs' logs")
    parser.add_argument("cases", nargs="*", metavar="CASE",
                        help=f"the cases to run, of {', '.join(Cases.CASES)} (all by default)")
    args = parser.parse_args()
    unknown = [name for name in args.cases if name not in Cases.CASES]
    if unknown:
        parser.error(f"no such case: {', '.join(unknown)}")
    missing = [tool for tool in ("wine", "wineboot", "wineserver", "makensis", "localedef")
               if shutil.which(tool) is None]
    if missing:
        print(f"missing tools: {', '.join(missing)}", file=sys.stderr)
        return 1
    os.makedirs(args.out, exist_ok=True)
    cases = Cases(args.installer, args.staging, os.path.abspath(args.out))
    try:
        return 0 if cases.run(args.cases or Cases.CASES) else 1
    finally:
        cases.tear_down()


if __name__ == "__main__":
    sys.exit(main())
