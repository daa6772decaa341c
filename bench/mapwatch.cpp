// mapwatch.cpp: starts a program on the X display and reports when each of its top-level windows
// is mapped, then its resident memory a fixed time after a chosen window showed.
//
// The watcher asks the X server for every map of a child of the root window before it starts
// the program, so no window can appear unseen; times are milliseconds on the monotonic clock
// from just before the program was started. Output, one fact a line:
//   pid <pid>
//   map <ms> <title>          every top-level window mapped, in order
//   map_cpu_ms <ms>           CPU time of all its threads when the first window was mapped
//   rss_kib <KiB>             resident memory <hold> ms after the awaited window was mapped
//   cpu_ms <ms>               CPU time of all its threads by then
//   exit <status>             after the program was asked to end (or "timeout")
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Options
{
    std::string await; // empty: the first window mapped
    int holdMs = 2000;
    int timeoutMs = 30000;
    bool keep = false;
    std::vector<char *> command;
};

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: mapwatch [--await TITLE] [--hold MS] [--timeout MS] [--keep] "
                         "-- PROGRAM [ARGS...]\n");
    std::exit(64);
}

Options parse(int argc, char *argv[])
{
    Options options;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (i + 1 >= argc && arg != "--keep")
            usage();
        if (arg == "--await")
            options.await = argv[++i];
        else if (arg == "--hold")
            options.holdMs = std::atoi(argv[++i]);
        else if (arg == "--timeout")
            options.timeoutMs = std::atoi(argv[++i]);
        else if (arg == "--keep")
            options.keep = true;
        else
            usage();
    }
    for (; i < argc; ++i)
        options.command.push_back(argv[i]);
    if (options.command.empty())
        usage();
    options.command.push_back(nullptr);
    return options;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::string textProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property,
                         xcb_atom_t type)
{
    const auto cookie = xcb_get_property(connection, 0, window, property, type, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->type == XCB_ATOM_NONE)
        return {};
    const auto *bytes = static_cast<const char *>(xcb_get_property_value(reply.get()));
    return std::string(bytes, std::size_t(xcb_get_property_value_length(reply.get())));
}

long long msSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count() /
           1000;
}

std::optional<long> statusField(pid_t pid, const std::string &field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    return std::nullopt;
}

// CPU time of all the process's threads in milliseconds, to the microsecond: the first field
// of each thread's schedstat is its time on a CPU in nanoseconds, where /proc/PID/stat only
// counts 10 ms ticks.
std::optional<double> cpuMs(pid_t pid)
{
    std::error_code error;
    std::filesystem::directory_iterator tasks("/proc/" + std::to_string(pid) + "/task", error);
    if (error)
        return std::nullopt;
    long double total = 0;
    for (const auto &task : tasks) {
        std::ifstream file(task.path() / "schedstat");
        unsigned long long ns = 0;
        if (file >> ns)
            total += ns;
    }
    return double(total / 1e6L);
}

// Waits for the child's end without polling where the kernel offers a process descriptor.
bool waitForExit(pid_t pid, int pidfd, int timeoutMs, int *status)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const pid_t done = waitpid(pid, status, WNOHANG);
        if (done == pid)
            return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        if (pidfd >= 0) {
            pollfd fd{pidfd, POLLIN, 0};
            poll(&fd, 1, int(left));
        } else {
            usleep(10000);
        }
    }
}

void finish(pid_t pid, int pidfd)
{
    int status = 0;
    kill(pid, SIGTERM);
    if (!waitForExit(pid, pidfd, 5000, &status)) {
        kill(pid, SIGKILL);
        waitForExit(pid, pidfd, 5000, &status);
        std::printf("exit killed\n");
    } else if (WIFEXITED(status)) {
        std::printf("exit %d\n", WEXITSTATUS(status));
    } else {
        std::printf("exit signal %d\n", WTERMSIG(status));
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    const Options options = parse(argc, argv);

    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "mapwatch: cannot open the display\n");
        return 69;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t netWmName = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");

    // Subscribed and confirmed by the server before the program exists.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (auto *error = xcb_request_check(
            connection,
            xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        std::fprintf(stderr, "mapwatch: cannot watch the root window\n");
        return 69;
    }
    const int xfd = xcb_get_file_descriptor(connection);
    fcntl(xfd, F_SETFD, FD_CLOEXEC);

    std::fflush(stdout);
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return 71;
    if (pid == 0) {
        execvp(options.command[0], options.command.data());
        std::fprintf(stderr, "mapwatch: cannot run %s: %s\n", options.command[0],
                     std::strerror(errno));
        _exit(127);
    }
#ifdef SYS_pidfd_open
    const int pidfd = int(syscall(SYS_pidfd_open, pid, 0));
#else
    const int pidfd = -1;
#endif
    std::printf("pid %d\n", int(pid));
    std::fflush(stdout);

    const auto timeout = start + std::chrono::milliseconds(options.timeoutMs);
    std::optional<Clock::time_point> holdUntil;
    bool reported = false;
    bool firstMapped = false;
    bool stdinOpen = options.keep;
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (map->event == root && !map->override_redirect) {
                    const long long at = msSince(start);
                    std::string title = textProperty(connection, map->window, netWmName, utf8);
                    if (title.empty())
                        title = textProperty(connection, map->window, XCB_ATOM_WM_NAME,
                                             XCB_ATOM_STRING);
                    std::printf("map %lld %s\n", at, title.c_str());
                    if (!firstMapped) {
                        firstMapped = true;
                        std::printf("map_cpu_ms %.3f\n", cpuMs(pid).value_or(-1));
                    }
                    std::fflush(stdout);
                    if (!holdUntil && (options.await.empty() || title == options.await))
                        holdUntil = Clock::now() + std::chrono::milliseconds(options.holdMs);
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            break;

        const auto now = Clock::now();
        if (holdUntil && !reported && now >= *holdUntil) {
            const auto rss = statusField(pid, "VmRSS");
            const auto cpu = cpuMs(pid);
            std::printf("rss_kib %ld\ncpu_ms %.3f\n", rss.value_or(-1), cpu.value_or(-1));
            std::fflush(stdout);
            reported = true;
            if (!options.keep)
                break;
        }
        if (!reported && now >= timeout) {
            std::printf("timeout\n");
            break;
        }
        if (reported && !stdinOpen)
            break;

        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::printf("exit early %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            return 1;
        }

        std::vector<pollfd> fds{{xfd, POLLIN, 0}};
        if (pidfd >= 0)
            fds.push_back({pidfd, POLLIN, 0});
        if (reported && stdinOpen)
            fds.push_back({STDIN_FILENO, POLLIN, 0});
        const auto until =
            reported ? now + std::chrono::hours(1) : (holdUntil ? *holdUntil : timeout);
        const auto wait =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
        poll(fds.data(), fds.size(), pidfd >= 0 ? int(std::max<long long>(wait, 0)) : 10);
        if (reported && stdinOpen && (fds.back().revents & (POLLIN | POLLHUP))) {
            // A line or the end of the input: the caller is done with the program.
            char buffer[256];
            [[maybe_unused]] const auto got = read(STDIN_FILENO, buffer, sizeof buffer);
            stdinOpen = false;
        }
    }
    const bool ok = reported;
    finish(pid, pidfd);
    xcb_disconnect(connection);
    return ok ? 0 : 2;
}
