// keywatch.cpp: how long a window takes to show a key: sends key presses through XTest and
// times each one until the window's pixels in a chosen rectangle have changed.
//
// The window's drawing is watched with X Damage at the level of raw rectangles, so every
// drawing request into it is reported with its area. For each sample the rectangle's pixels
// are read, the key press is sent, and the time is taken when the first damage report that
// touches the rectangle arrives after which the rectangle's pixels differ from before (a
// report whose drawing left them as they were does not count). The key's release follows once
// the pixels have changed, as a typist's release comes long after the press. Keys cycle
// through a list so that each one changes the picture (2, 3, 2, ... into a cell that shows 1);
// an optional reset key follows each sample unmeasured (BackSpace after a digit in a line
// edit). Between samples a pause of a varying length keeps the samples from falling into step
// with a timer of the program. Times are milliseconds on the monotonic clock, from just before
// the press was sent. Output, one fact a line:
//   changed <x> <y> <w> <h>  where the warm-up keys changed the rectangle (its bounding box)
//   sample <ms> <reports> <elsewhere> [<faults>...]
//                            one measured key, the damage reports on the rectangle it took to
//                            see it, those elsewhere in the window meanwhile (a clock's), and
//                            for each process given with --pids the page faults it served
//                            from the disk meanwhile (code or files evicted from memory)
//   stray <count>            damage reports in the rectangle while no key was pending
//   missed <key>             a key that changed nothing in the rectangle within the timeout
// With --trace, every damage report too, in or out of the rectangle, the time from the last
// press sent:
//   damage <ms> <x> <y> <w> <h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <poll.h>

namespace {

using Clock = std::chrono::steady_clock;

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T *value)
{
    return Reply<T>(value, &std::free);
}

struct Box
{
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool touches(const xcb_rectangle_t &r) const
    {
        return r.x < x + w && x < r.x + r.width && r.y < y + h && y < r.y + r.height;
    }
    // The part of r inside this box, added to `into`'s bounding box.
    void addClipped(const xcb_rectangle_t &r, Box &into) const
    {
        const int left = std::max(x, int(r.x)), top = std::max(y, int(r.y));
        const int right = std::min(x + w, r.x + r.width), bottom = std::min(y + h, r.y + r.height);
        if (right <= left || bottom <= top)
            return;
        if (into.empty()) {
            into = {left, top, right - left, bottom - top};
            return;
        }
        const int l = std::min(into.x, left), t = std::min(into.y, top);
        into = {l, t, std::max(into.x + into.w, right) - l, std::max(into.y + into.h, bottom) - t};
    }
};

struct Options
{
    xcb_window_t window = XCB_NONE;
    std::optional<Box> rect; // default: the whole window
    std::vector<std::string> keys{"2", "3"};
    std::string reset;
    int samples = 40;
    int warmup = 3;
    int gapMinMs = 30, gapMaxMs = 80;
    int timeoutMs = 3000;
    unsigned seed = 1;
    bool trace = false;
    std::vector<long> pids;
};

[[noreturn]] void usage()
{
    std::fprintf(stderr,
                 "usage: keywatch --window ID [--rect X,Y,W,H] [--keys K1,K2,...] [--reset KEY]\n"
                 "                [--samples N] [--warmup N] [--gap-ms MIN,MAX] [--timeout-ms MS]\n"
                 "                [--seed N] [--pids PID,...] [--trace]\n"
                 "keys: a digit or letter, space, Return, BackSpace, or a keysym as 0x...\n");
    std::exit(64);
}

std::vector<std::string> split(const std::string &text)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        parts.push_back(text.substr(from, comma - from));
        if (comma == std::string::npos)
            return parts;
        from = comma + 1;
    }
}

Options parse(int argc, char *argv[])
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--trace") {
            options.trace = true;
            continue;
        }
        if (i + 1 >= argc)
            usage();
        const std::string value = argv[++i];
        if (arg == "--window") {
            options.window = xcb_window_t(std::strtoul(value.c_str(), nullptr, 0));
        } else if (arg == "--rect") {
            const auto parts = split(value);
            if (parts.size() != 4)
                usage();
            options.rect = Box{std::atoi(parts[0].c_str()), std::atoi(parts[1].c_str()),
                               std::atoi(parts[2].c_str()), std::atoi(parts[3].c_str())};
        } else if (arg == "--keys") {
            options.keys = split(value);
        } else if (arg == "--reset") {
            options.reset = value;
        } else if (arg == "--samples") {
            options.samples = std::atoi(value.c_str());
        } else if (arg == "--warmup") {
            options.warmup = std::atoi(value.c_str());
        } else if (arg == "--gap-ms") {
            const auto parts = split(value);
            if (parts.size() != 2)
                usage();
            options.gapMinMs = std::atoi(parts[0].c_str());
            options.gapMaxMs = std::max(options.gapMinMs, std::atoi(parts[1].c_str()));
        } else if (arg == "--timeout-ms") {
            options.timeoutMs = std::atoi(value.c_str());
        } else if (arg == "--pids") {
            for (const std::string &pid : split(value))
                options.pids.push_back(std::atol(pid.c_str()));
        } else if (arg == "--seed") {
            options.seed = unsigned(std::strtoul(value.c_str(), nullptr, 0));
        } else {
            usage();
        }
    }
    if (options.window == XCB_NONE || options.keys.empty() || options.samples < 0)
        usage();
    return options;
}

xcb_keysym_t keysymFor(const std::string &name)
{
    if (name.size() == 1 && name[0] > 0x20 && name[0] < 0x7f)
        return xcb_keysym_t(name[0]);
    if (name == "space")
        return 0x20;
    if (name == "Return")
        return 0xff0d;
    if (name == "BackSpace")
        return 0xff08;
    if (name.rfind("0x", 0) == 0)
        return xcb_keysym_t(std::strtoul(name.c_str(), nullptr, 16));
    return 0;
}

// Page faults the process has served from the disk (majflt, the tenth field after the name).
long majorFaults(long pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::size_t name = text.rfind(')');
    if (name == std::string::npos)
        return 0;
    std::istringstream fields(text.substr(name + 2));
    std::string field;
    for (int i = 0; i < 10 && fields >> field; ++i) {
    }
    return std::atol(field.c_str());
}

class Watch
{
public:
    Watch(xcb_connection_t *connection, const Options &options)
        : m_c(connection), m_options(options)
    {}

    bool setUp();
    xcb_keycode_t keycode(const std::string &name) const;
    // Sends the key and waits until the rectangle's pixels have changed; the time in ms.
    std::optional<double> press(xcb_keycode_t key, int *reports, int *elsewhere);
    // Lets the window be for `ms`, counting drawing into the rectangle meanwhile.
    void pause(int ms);

    const Box &rect() const { return m_rect; }
    Box changed; // bounding box of what the damage reports of changing keys touched
    int strays = 0;

private:
    std::vector<std::uint8_t> pixels();
    void noteStray(xcb_generic_event_t *event);
    bool isDamage(const xcb_generic_event_t *event) const;
    const xcb_damage_notify_event_t *damageIn(xcb_generic_event_t *event) const;
    void trace(const xcb_generic_event_t *event) const;

    xcb_connection_t *m_c;
    const Options &m_options;
    Box m_rect;
    Clock::time_point m_pressed = Clock::now();
    std::uint8_t m_damageEvent = 0;
    xcb_keycode_t m_minKeycode = 0;
    int m_perKeycode = 0;
    std::vector<xcb_keysym_t> m_keysyms;
};

bool Watch::setUp()
{
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_c, &xcb_damage_id);
    const xcb_query_extension_reply_t *test = xcb_get_extension_data(m_c, &xcb_test_id);
    if (!damage || !damage->present || !test || !test->present) {
        std::fprintf(stderr, "keywatch: the X server lacks the Damage or the XTest extension\n");
        return false;
    }
    m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
    // A client must agree on a version before its first Damage request.
    reply(xcb_damage_query_version_reply(
        m_c, xcb_damage_query_version(m_c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    reply(xcb_test_get_version_reply(m_c, xcb_test_get_version(m_c, 2, 2), nullptr));

    const auto geometry =
        reply(xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, m_options.window), nullptr));
    if (!geometry) {
        std::fprintf(stderr, "keywatch: no window 0x%x\n", unsigned(m_options.window));
        return false;
    }
    m_rect = m_options.rect.value_or(Box{0, 0, geometry->width, geometry->height});
    if (m_rect.empty() || m_rect.x < 0 || m_rect.y < 0 || m_rect.x + m_rect.w > geometry->width ||
        m_rect.y + m_rect.h > geometry->height) {
        std::fprintf(stderr, "keywatch: the rectangle is not inside the %dx%d window\n",
                     geometry->width, geometry->height);
        return false;
    }

    const xcb_damage_damage_t id = xcb_generate_id(m_c);
    if (auto *error = xcb_request_check(
            m_c, xcb_damage_create_checked(m_c, id, m_options.window,
                                           XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES))) {
        std::free(error);
        std::fprintf(stderr, "keywatch: cannot watch the window's drawing\n");
        return false;
    }

    const xcb_setup_t *setup = xcb_get_setup(m_c);
    m_minKeycode = setup->min_keycode;
    const auto mapping = reply(xcb_get_keyboard_mapping_reply(
        m_c,
        xcb_get_keyboard_mapping(m_c, setup->min_keycode,
                                 std::uint8_t(setup->max_keycode - setup->min_keycode + 1)),
        nullptr));
    if (!mapping)
        return false;
    m_perKeycode = mapping->keysyms_per_keycode;
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    m_keysyms.assign(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(mapping.get()));
    return true;
}

// The first key code whose unshifted symbol is the key's: no modifier is needed.
xcb_keycode_t Watch::keycode(const std::string &name) const
{
    const xcb_keysym_t wanted = keysymFor(name);
    if (wanted == 0 || m_perKeycode == 0)
        return 0;
    for (std::size_t i = 0; i < m_keysyms.size(); i += std::size_t(m_perKeycode)) {
        if (m_keysyms[i] == wanted)
            return xcb_keycode_t(m_minKeycode + i / std::size_t(m_perKeycode));
    }
    return 0;
}

std::vector<std::uint8_t> Watch::pixels()
{
    const auto image = reply(
        xcb_get_image_reply(m_c,
                            xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_options.window,
                                          std::int16_t(m_rect.x), std::int16_t(m_rect.y),
                                          std::uint16_t(m_rect.w), std::uint16_t(m_rect.h), ~0u),
                            nullptr));
    if (!image)
        return {};
    const std::uint8_t *data = xcb_get_image_data(image.get());
    return {data, data + xcb_get_image_data_length(image.get())};
}

bool Watch::isDamage(const xcb_generic_event_t *event) const
{
    return (event->response_type & 0x7f) == m_damageEvent;
}

const xcb_damage_notify_event_t *Watch::damageIn(xcb_generic_event_t *event) const
{
    if (!isDamage(event))
        return nullptr;
    const auto *notify = reinterpret_cast<const xcb_damage_notify_event_t *>(event);
    return m_rect.touches(notify->area) ? notify : nullptr;
}

void Watch::trace(const xcb_generic_event_t *event) const
{
    if (!m_options.trace || !isDamage(event))
        return;
    const auto &area = reinterpret_cast<const xcb_damage_notify_event_t *>(event)->area;
    std::printf("damage %.3f %d %d %d %d\n",
                std::chrono::duration<double, std::milli>(Clock::now() - m_pressed).count(), area.x,
                area.y, area.width, area.height);
}

void Watch::noteStray(xcb_generic_event_t *event)
{
    trace(event);
    if (damageIn(event))
        ++strays;
    std::free(event);
}

void Watch::pause(int ms)
{
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    const int fd = xcb_get_file_descriptor(m_c);
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_c))
            noteStray(event);
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0 || xcb_connection_has_error(m_c))
            return;
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, int(left));
    }
}

std::optional<double> Watch::press(xcb_keycode_t key, int *reports, int *elsewhere)
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_c))
        noteStray(event);
    const std::vector<std::uint8_t> before = pixels();
    *reports = *elsewhere = 0;

    const Clock::time_point start = m_pressed = Clock::now();
    xcb_test_fake_input(m_c, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(m_c);

    std::optional<double> ms;
    const auto deadline = start + std::chrono::milliseconds(m_options.timeoutMs);
    const int fd = xcb_get_file_descriptor(m_c);
    while (!ms && !xcb_connection_has_error(m_c)) {
        xcb_generic_event_t *event = xcb_poll_for_event(m_c);
        if (!event) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now())
                    .count();
            if (left <= 0)
                break;
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, int(left));
            continue;
        }
        const Clock::time_point at = Clock::now();
        trace(event);
        if (const auto *notify = damageIn(event)) {
            ++*reports;
            const xcb_rectangle_t area = notify->area;
            // The server has done the drawing it reports; what follows it on the connection
            // reads the result.
            if (pixels() != before) {
                m_rect.addClipped(area, changed);
                ms = std::chrono::duration<double, std::milli>(at - start).count();
            }
        } else if (isDamage(event)) {
            ++*elsewhere;
        }
        std::free(event);
    }
    xcb_test_fake_input(m_c, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(m_c);
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    const Options options = parse(argc, argv);
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "keywatch: cannot open the display\n");
        return 69;
    }
    Watch watch(connection, options);
    if (!watch.setUp()) {
        xcb_disconnect(connection);
        return 69;
    }
    std::vector<xcb_keycode_t> keys;
    for (const std::string &name : options.keys) {
        keys.push_back(watch.keycode(name));
        if (!keys.back()) {
            std::fprintf(stderr, "keywatch: no key for %s\n", name.c_str());
            return 64;
        }
    }
    const xcb_keycode_t reset = options.reset.empty() ? 0 : watch.keycode(options.reset);
    if (!options.reset.empty() && !reset) {
        std::fprintf(stderr, "keywatch: no key for %s\n", options.reset.c_str());
        return 64;
    }

    std::minstd_rand random(options.seed);
    std::uniform_int_distribution<int> gap(options.gapMinMs, options.gapMaxMs);
    int status = 0;
    // One key: its time, or a report that it changed nothing (and the run's end).
    auto key = [&](int n, bool measured) {
        int reports = 0, elsewhere = 0;
        const std::string &name = options.keys[std::size_t(n) % keys.size()];
        std::vector<long> faults;
        for (const long pid : options.pids)
            faults.push_back(majorFaults(pid));
        const auto ms = watch.press(keys[std::size_t(n) % keys.size()], &reports, &elsewhere);
        if (!ms) {
            std::printf("missed %s\n", name.c_str());
            status = 2;
            return false;
        }
        if (measured) {
            std::printf("sample %.3f %d %d", *ms, reports, elsewhere);
            for (std::size_t i = 0; i < faults.size(); ++i)
                std::printf(" %ld", majorFaults(options.pids[i]) - faults[i]);
            std::printf("\n");
        }
        watch.pause(gap(random));
        if (reset) {
            if (!watch.press(reset, &reports, &elsewhere)) {
                std::printf("missed %s\n", options.reset.c_str());
                status = 2;
                return false;
            }
            watch.pause(gap(random));
        }
        return true;
    };

    int n = 0;
    for (int i = 0; i < options.warmup && status == 0; ++i)
        key(n++, false);
    if (status == 0) {
        const Box &c = watch.changed;
        std::printf("changed %d %d %d %d\n", c.x, c.y, c.w, c.h);
        std::fflush(stdout);
    }
    for (int i = 0; i < options.samples && status == 0; ++i) {
        key(n++, true);
        std::fflush(stdout);
    }
    std::printf("stray %d\n", watch.strays);
    xcb_disconnect(connection);
    return status;
}
