"""sessions.py: throw-away surroundings for the real programs, shared by the system tests and
the benchmarks: a temporary home with its own XDG folders, an X server on a display it chooses
itself, a pointer that clicks in it, and processes that go when their driver goes."""

import ctypes
import ctypes.util
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

class Failed(Exception):
    """What a test saw go otherwise than it should."""


def check(condition, message):
    if not condition:
        raise Failed(message)


def wait_for(what, probe, timeout=20.0, interval=0.05):
    """Polls probe() until it returns something true, and returns that; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failed(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


def log(message):
    print(f"[{time.strftime('%H:%M:%S')}] {message}", flush=True)


# What a program under test must not take from the caller's desktop.
FOREIGN = ("XDG_", "QT_", "WAYLAND", "DISPLAY", "DBUS_SESSION")


def ready_to_drive(bindir, tools):
    """Before a driver starts: the tools it needs and both programs are there (else a message on
    stderr and False), and a stop from the test runner (its timeout) unwinds the driver, so that
    the servers and programs it started are torn down."""
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        print(f"missing tools: {', '.join(missing)}", file=sys.stderr)
        return False
    for program in ("Quorvane", "QuorvaneRepair"):
        if not os.access(os.path.join(bindir, program), os.X_OK):
            print(f"no {program} in {bindir}", file=sys.stderr)
            return False

    def stop(signum, _frame):
        raise SystemExit(f"stopped by signal {signum}")
    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)
    return True


def temporary_home(prefix):
    """A fresh home folder and the environment that points HOME and the XDG folders into it,
    nothing of the caller's desktop kept. Returns (home, environment)."""
    home = tempfile.mkdtemp(prefix=prefix)
    env = {k: v for k, v in os.environ.items() if not k.startswith(FOREIGN)}
    env.update({
        "HOME": home,
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "XDG_STATE_HOME": os.path.join(home, ".local", "state"),
        "XDG_RUNTIME_DIR": os.path.join(home, "runtime"),
        "LANG": "C.UTF-8",
        "LC_ALL": "C.UTF-8",
    })
    for var in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                "XDG_RUNTIME_DIR"):
        os.makedirs(env[var], mode=0o700, exist_ok=True)
    return home, env


def die_with_driver():
    """In a child before exec: be sent SIGTERM when its driver dies, even by SIGKILL."""
    try:
        import ctypes
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG
    except (OSError, AttributeError):
        pass


def stop_process(proc, grace=5):
    """SIGTERM, then SIGKILL after `grace` seconds."""
    if proc is None or proc.poll() is not None:
        return
    proc.terminate()
    try:
        proc.wait(grace)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait(grace)


def processes_of(executable, home):
    """Pids of the running processes of `executable` whose HOME is `home`, however they were
    started (the repair tool starts the game on its own)."""
    exe = os.path.realpath(executable)
    pids = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            if os.path.realpath(f"/proc/{entry}/exe") != exe:
                continue
            with open(f"/proc/{entry}/stat", "rb") as f:
                zombie = f.read().rsplit(b")", 1)[1].split()[0] == b"Z"
            with open(f"/proc/{entry}/environ", "rb") as f:
                environ = f.read().split(b"\0")
        except OSError:
            continue
        if not zombie and b"HOME=" + home.encode() in environ:
            pids.append(int(entry))
    return pids


def processes_with(variable, value):
    """Pids of the running processes whose environment sets `variable` to `value`: with a value
    only one driver hands out (its own session bus's address), every process it gave it to, and
    what they started, however far down."""
    wanted = f"{variable}={value}".encode()
    pids = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as f:
                zombie = f.read().rsplit(b")", 1)[1].split()[0] == b"Z"
            with open(f"/proc/{entry}/environ", "rb") as f:
                environ = f.read().split(b"\0")
        except OSError:
            continue
        if not zombie and wanted in environ:
            pids.append(int(entry))
    return pids


def end_processes(find, procs, grace=5):
    """Ends what a test started: SIGTERM to the processes find() lists and to procs, then
    SIGKILL to those still there after `grace` seconds."""
    for pid in find():
        try:
            os.kill(pid, signal.SIGTERM)
        except OSError:
            pass
    for proc in procs:
        stop_process(proc, grace)
    deadline = time.monotonic() + grace
    while find() and time.monotonic() < deadline:
        time.sleep(0.05)
    for pid in find():
        try:
            os.kill(pid, signal.SIGKILL)
        except OSError:
            pass


def start_xvfb(width, height, log=None, timeout=30):
    """Xvfb on a free display, which it reports through -displayfd: no display number is
    guessed, so runs side by side never meet. Returns (process, ":N"); raises RuntimeError when
    the server does not come up."""
    read_end, write_end = os.pipe()
    proc = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
         "-dpi", "96", "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL,
        stderr=open(log, "wb") if log else subprocess.DEVNULL, preexec_fn=die_with_driver)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + timeout
    try:
        while not number.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            if remaining <= 0 or proc.poll() is not None:
                raise RuntimeError("Xvfb did not start")
            if select.select([read_end], [], [], remaining)[0]:
                piece = os.read(read_end, 16)
                if not piece:
                    raise RuntimeError("Xvfb closed its display pipe")
                number += piece
    except RuntimeError:
        stop_process(proc)
        raise
    finally:
        os.close(read_end)
    return proc, ":" + number.decode().strip()


# The window managers a driver can run, by name, and the tools each needs. xfwm4 reads its
# settings through xfconf over D-Bus, so it runs in a session bus of its own; its compositor
# is off, as Xvfb has no GL for it.
WINDOW_MANAGERS = {
    "openbox": (["openbox", "--sm-disable"], ("openbox",)),
    "xfwm4": (["dbus-run-session", "--", "xfwm4", "--compositor=off", "--sm-client-disable"],
              ("xfwm4", "dbus-run-session")),
}


def window_manager_tools(name):
    return WINDOW_MANAGERS[name][1]


class WindowManager:
    """A window manager on the display that env names, in a process group of its own, so that
    whatever it started (a session bus, xfconfd) goes with it. Returns once the manager has
    taken the screen; raises Failed when it does not within timeout (xfwm4, with its settings
    daemon on a bus of its own, has taken over 40 s on a busy machine)."""

    def __init__(self, name, env, log=None, timeout=90):
        self.name = name
        command = WINDOW_MANAGERS[name][0]
        # No accessibility bus for the manager's own toolkit: nothing reads it here.
        wm_env = dict(env, NO_AT_BRIDGE="1")
        self.proc = subprocess.Popen(
            command, env=wm_env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=open(log, "wb") if log else subprocess.DEVNULL, start_new_session=True,
            preexec_fn=die_with_driver)

        def running():
            if self.proc.poll() is not None:
                raise Failed(f"{name} ended with status {self.proc.returncode} at its start")
            done = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                                  capture_output=True, timeout=15)
            return b"window id" in done.stdout
        try:
            wait_for(f"the window manager {name}", running, timeout)
        except Failed:
            self.stop()
            raise

    def stop(self, grace=5):
        """SIGTERM to the manager's process group; SIGKILL to what is left of it once the
        manager itself has ended, or after `grace` seconds."""
        group = self.proc.pid
        try:
            os.killpg(group, signal.SIGTERM)
        except OSError:
            pass
        try:
            self.proc.wait(grace)
        except subprocess.TimeoutExpired:
            pass
        try:
            os.killpg(group, signal.SIGKILL)
        except OSError:
            pass
        self.proc.wait(grace)


class _XEventCookie(ctypes.Structure):
    """The head of an XEvent as Xlib lays out a generic event (XGenericEventCookie)."""
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("extension", ctypes.c_int), ("evtype", ctypes.c_int),
                ("cookie", ctypes.c_uint), ("data", ctypes.c_void_p)]


class _XIEventMask(ctypes.Structure):
    _fields_ = [("deviceid", ctypes.c_int), ("mask_len", ctypes.c_int),
                ("mask", ctypes.POINTER(ctypes.c_ubyte))]


class FakePointer:
    """The pointer of the X server on `display`, moved and clicked through the XTEST extension,
    as xdotool clicks it.

    A click is followed by a move only once the server has processed the click's last release.
    The server moves its pointer when it takes a move in, but reports a press or a release with
    the pointer's position at the time it processes the event, which on a busy machine can be
    well after the event was sent: a move sent right after a click (xdotool moves the pointer
    at once, by warping it) then makes the program see the button released where the pointer
    went, as if the player had dragged it off the button. The server's raw button events, which
    it sends as it processes the buttons, tell when the release is done."""

    GENERIC_EVENT = 35  # GenericEvent, which carries the input extension's events
    XI_RAW_BUTTON_RELEASE = 16
    XI_ALL_MASTER_DEVICES = 1

    def __init__(self, display):
        self.display = display
        try:
            self.xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
            self.xi = ctypes.CDLL(ctypes.util.find_library("Xi") or "libXi.so.6")
            self.xtest = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        except OSError as error:
            raise Failed(f"no X client library to drive the pointer: {error}")
        self.xlib.XOpenDisplay.restype = ctypes.c_void_p
        self.xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        for name in ("XSync",):
            getattr(self.xlib, name).argtypes = [ctypes.c_void_p, ctypes.c_int]
        for name in ("XCloseDisplay", "XPending", "XConnectionNumber", "XDefaultRootWindow"):
            getattr(self.xlib, name).argtypes = [ctypes.c_void_p]
        self.xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        self.xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.xlib.XQueryExtension.argtypes = [ctypes.c_void_p, ctypes.c_char_p] + [
            ctypes.POINTER(ctypes.c_int)] * 3
        self.xi.XIQueryVersion.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_int)] * 2
        self.xi.XISelectEvents.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                           ctypes.POINTER(_XIEventMask), ctypes.c_int]
        self.xtest.XTestFakeMotionEvent.argtypes = [
            ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
        self.xtest.XTestFakeButtonEvent.argtypes = [
            ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

    def click(self, x, y, repeat=1, then=None, button=1, interval=60, timeout=30.0):
        """Moves to x, y and clicks `repeat` times, the clicks `interval` ms apart by the
        server's clock (so that a double click stays one); then, once the server has processed
        the last release, moves to `then` if given."""
        dpy = self.xlib.XOpenDisplay(self.display.encode())
        if not dpy:
            raise Failed(f"cannot open the display {self.display} to move the pointer")
        try:
            opcode, first_event, first_error = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
            # From 2.1 on, the server sends raw events whatever grab is active (a window
            # manager's, or the implicit grab of a press).
            major, minor = ctypes.c_int(2), ctypes.c_int(2)
            if (not self.xlib.XQueryExtension(dpy, b"XInputExtension", ctypes.byref(opcode),
                                              ctypes.byref(first_event), ctypes.byref(first_error))
                    or self.xi.XIQueryVersion(dpy, ctypes.byref(major), ctypes.byref(minor)) != 0):
                raise Failed(f"the X server on {self.display} has no input extension 2.2")
            bits = (ctypes.c_ubyte * 4)()
            bits[self.XI_RAW_BUTTON_RELEASE >> 3] |= 1 << (self.XI_RAW_BUTTON_RELEASE & 7)
            mask = _XIEventMask(self.XI_ALL_MASTER_DEVICES, len(bits), bits)
            self.xi.XISelectEvents(dpy, self.xlib.XDefaultRootWindow(dpy), ctypes.byref(mask), 1)
            # Screen -1: the screen the pointer is on; a delay of 0: at once.
            self.xtest.XTestFakeMotionEvent(dpy, -1, x, y, 0)
            for i in range(repeat):
                self.xtest.XTestFakeButtonEvent(dpy, button, 1, interval if i else 0)
                self.xtest.XTestFakeButtonEvent(dpy, button, 0, 0)
            self.xlib.XSync(dpy, 0)
            if then is not None:
                self._wait_for_releases(dpy, opcode.value, repeat, timeout)
                self.xtest.XTestFakeMotionEvent(dpy, -1, then[0], then[1], 0)
                self.xlib.XSync(dpy, 0)
        finally:
            self.xlib.XCloseDisplay(dpy)

    def _wait_for_releases(self, dpy, opcode, count, timeout):
        event = (ctypes.c_long * 24)()  # an XEvent
        head = _XEventCookie.from_buffer(event)
        deadline = time.monotonic() + timeout
        seen = 0
        while True:
            while self.xlib.XPending(dpy):
                self.xlib.XNextEvent(dpy, event)
                if (head.type == self.GENERIC_EVENT and head.extension == opcode
                        and head.evtype == self.XI_RAW_BUTTON_RELEASE):
                    seen += 1
            if seen >= count:
                return
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise Failed(f"the X server did not process a click within {timeout:.0f} s")
            select.select([self.xlib.XConnectionNumber(dpy)], [], [], min(remaining, 1.0))


def start_session_bus(owner, env, errors, what):
    """A session bus of the owner's own (added to owner.procs, which owner.stop() ends), named
    in env; fails, having stopped the owner, when it does not start."""
    bus = subprocess.Popen(
        ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
        env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=errors,
        start_new_session=True, preexec_fn=die_with_driver)
    owner.procs.append(bus)
    address = bus.stdout.readline().decode().strip()
    if not address:
        owner.stop()
        raise Failed(f"the session bus for {what} did not start")
    env["DBUS_SESSION_BUS_ADDRESS"] = address


class InputMethod:
    """An input method framework as a GNOME desktop runs it: ibus-daemon on a session bus of its
    own, which the programs reach with QT_IM_MODULE=ibus. start() adds what a program needs to
    reach it to env."""

    NAME = "ibus"
    TOOLS = ("dbus-daemon", "ibus-daemon", "ibus")

    def __init__(self, env, log=None, timeout=30):
        self.env = env
        self.procs = []
        errors = open(log, "wb") if log else subprocess.DEVNULL
        start_session_bus(self, env, errors, "the input method")
        self.procs.append(subprocess.Popen(
            ["ibus-daemon", "--panel=disable", "--xim", "--replace"], env=env,
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=errors,
            start_new_session=True, preexec_fn=die_with_driver))

        def answering():
            if self.procs[-1].poll() is not None:
                raise Failed(f"ibus-daemon ended with status {self.procs[-1].returncode}")
            done = subprocess.run(["ibus", "address"], env=env, capture_output=True, timeout=15)
            return done.returncode == 0 and done.stdout.strip() not in (b"", b"(null)")
        try:
            wait_for("the input method ibus", answering, timeout)
        except Failed:
            self.stop()
            raise
        env.update({"QT_IM_MODULE": "ibus", "XMODIFIERS": "@im=ibus", "GTK_IM_MODULE": "ibus"})

    @staticmethod
    def loaded_into(pid):
        """Whether Qt's ibus plug-in is loaded into the process."""
        try:
            with open(f"/proc/{pid}/maps", encoding="utf-8", errors="replace") as f:
                return "libibusplatforminputcontextplugin" in f.read()
        except OSError:
            return False

    def stop(self, grace=5):
        """Ends the daemon with what it started (its engines, its X input method), then the bus."""
        for proc in reversed(self.procs):
            try:
                os.killpg(proc.pid, signal.SIGTERM)
            except OSError:
                pass
            try:
                proc.wait(grace)
            except subprocess.TimeoutExpired:
                pass
            try:
                os.killpg(proc.pid, signal.SIGKILL)
            except OSError:
                pass
            proc.wait(grace)


class AccessibilityBus:
    """The accessibility bus a desktop runs for its screen reader: at-spi-bus-launcher on a
    session bus of its own (the one env names already, when an input method brought one), with
    the registry the bus starts on demand. start() adds to env what a program needs to be read:
    the session bus, and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, as Qt offers its objects only
    once a screen reader has said it listens, and none runs here. A reader reaches the tree
    through pyatspi (see accessible.py of the system tests)."""

    LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
    TOOLS = ("dbus-daemon", "dbus-send")

    @classmethod
    def launcher(cls):
        return next((path for path in cls.LAUNCHERS if os.access(path, os.X_OK)), None)

    def __init__(self, env, log=None, timeout=30):
        self.env = env
        self.procs = []
        launcher = self.launcher()
        if launcher is None:
            raise Failed(f"no at-spi-bus-launcher (at-spi2-core) in {', '.join(self.LAUNCHERS)}")
        errors = open(log, "wb") if log else subprocess.DEVNULL
        if "DBUS_SESSION_BUS_ADDRESS" not in env:
            start_session_bus(self, env, errors, "the accessibility bus")
        self.own_bus = bool(self.procs)
        self.procs.append(subprocess.Popen(
            [launcher, "--launch-immediately", "--a11y=1"], env=env, stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=errors, start_new_session=True,
            preexec_fn=die_with_driver))

        def answering():
            if self.procs[-1].poll() is not None:
                raise Failed(f"at-spi-bus-launcher ended with status {self.procs[-1].returncode}")
            # Asked for by name before the launcher holds it, the bus would start another one.
            owned = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                 "string:org.a11y.Bus"], env=env, capture_output=True, timeout=15)
            if b"boolean true" not in owned.stdout:
                return False
            done = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                env=env, capture_output=True, timeout=15)
            return done.returncode == 0 and b"unix:" in done.stdout
        try:
            wait_for("the accessibility bus", answering, timeout)
        except Failed:
            self.stop()
            raise
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"

    def stop(self, grace=5):
        """Ends the launcher with its bus, and the session bus when it is this one's; then,
        on a bus of its own, whatever is left that was given its address (the registry, which
        the accessibility bus starts)."""
        for proc in reversed(self.procs):
            try:
                os.killpg(proc.pid, signal.SIGTERM)
            except OSError:
                pass
        address = self.env.get("DBUS_SESSION_BUS_ADDRESS") if getattr(self, "own_bus", False) \
            else None
        end_processes(lambda: processes_with("DBUS_SESSION_BUS_ADDRESS", address)
                      if address else [], self.procs, grace)
        for proc in self.procs:
            try:
                os.killpg(proc.pid, signal.SIGKILL)
            except OSError:
                pass
