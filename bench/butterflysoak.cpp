// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// Runs the butterfly window's animation for many steps, painting after each,
// and reports the resident memory before and after. The picture must always
// be one of the two wing pictures.

#include "butterfly/form2.h"

#include "residentmemory.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    const long steps = argc > 1 ? std::atol(argv[1]) : 100000;
    QApplication app(argc, argv);
    butterfly::Form2 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    auto *main = window.findChild<QLabel *>(QStringLiteral("Main"));
    const qint64 open = window.findChild<QLabel *>(QStringLiteral("Openwings"))->pixmap().cacheKey();
    const qint64 closed = window.findChild<QLabel *>(QStringLiteral("closewings"))->pixmap().cacheKey();

    // Settle first: the first few hundred steps fill caches that then stay.
    for (int i = 0; i < 1000; ++i) {
        window.step();
        QCoreApplication::processEvents();
    }
    const long before = residentKiB();
    long wrong = 0;
    for (long i = 0; i < steps; ++i) {
        window.step();
        QCoreApplication::processEvents();
        const qint64 shown = main->pixmap().cacheKey();
        if (shown != (window.showsOpenWings() ? open : closed))
            ++wrong;
    }
    const long after = residentKiB();
    std::printf("steps %ld, resident before %ld KiB, after %ld KiB, growth %ld KiB, wrong pictures %ld\n",
                steps, before, after, after - before, wrong);
    return (after - before <= 1024 && wrong == 0) ? 0 : 1;
}
