// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// Starts a program and measures, as the X server sees it, how long it takes
// from the start to the first frame of its window (the first DAMAGE on a
// top-level window after it was mapped), and the program's resident memory
// 0.4 s after that frame. Prints "<milliseconds> <KiB>" and stops the program.
//   firstframe PROGRAM [ARGUMENTS...]
// The pointer is parked in the screen's bottom right-hand corner first, where
// no window opens: with no window manager the focus follows the pointer.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "firstframe: %s\n", what);
    std::exit(1);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2)
        fail("usage: firstframe PROGRAM [ARGUMENTS...]");

    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        fail("cannot connect to the X server");
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present)
        fail("the X server has no DAMAGE extension");
    std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));

    xcb_warp_pointer(x, XCB_NONE, screen->root, 0, 0, 0, 0,
                     static_cast<int16_t>(screen->width_in_pixels - 1),
                     static_cast<int16_t>(screen->height_in_pixels - 1));
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &events);
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr)); // all of it done

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        std::perror("firstframe: exec");
        _exit(127);
    }

    std::set<xcb_window_t> mapped;
    Clock::time_point frame{};
    pollfd connection{xcb_get_file_descriptor(x), POLLIN, 0};
    while (frame == Clock::time_point{}) {
        if (Clock::now() - start > std::chrono::seconds(10)) {
            kill(pid, SIGKILL);
            fail("no frame within 10 s");
        }
        if (poll(&connection, 1, 100) < 0)
            fail("poll");
        while (std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{
                   xcb_poll_for_event(x), &std::free}) {
            const auto type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event.get());
                // Watch every new top-level window from its creation on, so
                // that no frame can come before the watch.
                xcb_damage_create(x, xcb_generate_id(x), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(x);
            } else if (type == XCB_MAP_NOTIFY) {
                mapped.insert(reinterpret_cast<xcb_map_notify_event_t *>(event.get())->window);
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
                const auto *damaged = reinterpret_cast<xcb_damage_notify_event_t *>(event.get());
                if (mapped.count(damaged->drawable)) {
                    frame = Clock::now();
                    break;
                }
                xcb_damage_subtract(x, damaged->damage, XCB_NONE, XCB_NONE);
                xcb_flush(x);
            }
        }
        if (xcb_connection_has_error(x))
            fail("lost the X server");
    }

    std::this_thread::sleep_until(frame + std::chrono::milliseconds(400));
    const long kib = residentKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::printf("%.3f %ld\n", std::chrono::duration<double, std::milli>(frame - start).count(), kib);
    xcb_disconnect(x);
    return 0;
}
