// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// What program::run tells the desktop before the window opens: the
// application's name, version and desktop entry, and its window icon.
#include "program/program.h"

#include <QApplication>
#include <QIcon>
#include <QImage>

#include <cstdio>

namespace {

// The pixels of the test's own icon, runtest.png, which no icon theme has: 2 x 2
// of four colours, so that a row or a channel out of place shows.
constexpr unsigned int Icon[] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0x80ffffff};

int failures = 0;

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        ++failures;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const program::Description description{"runtest", "Checks program::run."};
    bool ran = false;
    const int status = program::run(argc, argv, description, [&ran] {
        ran = true;
        check(QApplication::applicationName() == QLatin1String("runtest"), "application name");
        check(QApplication::applicationVersion() == QLatin1String("1.00"), "version");
        check(QGuiApplication::desktopFileName() == QLatin1String("runtest"), "desktop entry");
        const QIcon icon = QApplication::windowIcon();
        check(!icon.isNull(), "a window icon");
        const QImage image = icon.pixmap(QSize(2, 2)).toImage().convertToFormat(QImage::Format_ARGB32);
        check(image.size() == QSize(2, 2), "the icon's size");
        if (image.size() == QSize(2, 2)) {
            for (int i = 0; i < 4; ++i)
                check(image.pixel(i % 2, i / 2) == Icon[i], "the icon's pixels, row by row");
        }
        return 7;
    });
    check(ran, "the window is run");
    check(status == 7, "run returns the window's status");
    if (failures == 0)
        std::printf("program::run names the application and gives it its icon\n");
    return failures == 0 ? 0 : 1;
}
