/* SPDX-FileCopyrightText: 2026 The cyclecal developers
 * SPDX-License-Identifier: MIT
 *
 * Keys and pointer through KWin's fake-input protocol, as KDE Connect and
 * remote desktops give them, for tests/shell-check.py:
 *     fakeinput STEP...
 * A STEP is "key CODE" (pressed and released), "down CODE", "up CODE",
 * "move X Y" (in the screen's logical pixels) or "click BUTTON", with Linux
 * input event codes. KWin must allow the protocol to any client
 * (KWIN_WAYLAND_NO_PERMISSION_CHECKS=1). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"

static struct org_kde_kwin_fake_input *input;

static void global(void *data, struct wl_registry *registry, uint32_t name,
                   const char *interface, uint32_t version)
{
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void global_remove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener listener = {global, global_remove};

static void send(uint32_t code, int button, uint32_t pressed)
{
    if (button)
        org_kde_kwin_fake_input_button(input, code, pressed);
    else
        org_kde_kwin_fake_input_keyboard_key(input, code, pressed);
}

/* Each event reaches KWin before the next is sent, a key's worth apart, so
 * that the program sees them one at a time, as typed. */
static void sent(struct wl_display *display)
{
    wl_display_roundtrip(display);
    nanosleep(&(struct timespec){0, 40 * 1000 * 1000}, NULL);
}

int main(int argc, char **argv)
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "fakeinput: no Wayland display\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, NULL);
    wl_display_roundtrip(display);
    if (!input) {
        fprintf(stderr, "fakeinput: the compositor offers no fake input, version 4\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(input, "shell-check", "drives the program under test");
    for (int i = 1; i < argc; ++i) {
        const char *step = argv[i];
        if (strcmp(step, "move") == 0 && i + 2 < argc) {
            org_kde_kwin_fake_input_pointer_motion_absolute(input, wl_fixed_from_double(atof(argv[i + 1])),
                                                            wl_fixed_from_double(atof(argv[i + 2])));
            i += 2;
        } else if (i + 1 < argc && strcmp(step, "move") != 0) {
            uint32_t code = (uint32_t)strtoul(argv[++i], NULL, 0);
            int button = strcmp(step, "click") == 0;
            int tap = button || strcmp(step, "key") == 0;
            if (!tap && strcmp(step, "down") != 0 && strcmp(step, "up") != 0) {
                fprintf(stderr, "fakeinput: no such step '%s'\n", step);
                return 2;
            }
            if (tap || strcmp(step, "down") == 0)
                send(code, button, 1);
            if (tap)
                sent(display);
            if (tap || strcmp(step, "up") == 0)
                send(code, button, 0);
        } else {
            fprintf(stderr, "fakeinput: cannot read the step '%s'\n", step);
            return 2;
        }
        sent(display);
    }
    wl_display_disconnect(display);
    return 0;
}
