// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "program/program.h"

#include <QApplication>
#include <QIcon>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace program {

namespace {

constexpr const char *Product = "cyclecal";

bool isAny(std::string_view argument, std::initializer_list<std::string_view> names)
{
    return std::ranges::find(names, argument) != names.end();
}

void printHelp(const Description &d)
{
    std::printf("Usage: %s [Qt options]\n"
                "%s\n"
                "\n"
                "Options:\n"
                "  -h, --help     show this help and exit\n"
                "  -v, --version  show the version and exit\n"
                "\n"
                "Qt's standard options, such as -platform, -style and -reverse, are described\n"
                "in the QGuiApplication and QApplication documentation:\n"
                "https://doc.qt.io/qt-6/qguiapplication.html#supported-command-line-options\n"
                "https://doc.qt.io/qt-6/qapplication.html#QApplication\n"
                "See also %s(1).\n",
                d.name, d.summary, d.name);
}

void printVersion(const Description &d)
{
    if (std::string_view(d.name) == Product)
        std::printf("%s %s\n", d.name, CYCLECAL_VERSION_TEXT);
    else
        std::printf("%s (%s) %s\n", d.name, Product, CYCLECAL_VERSION_TEXT);
}

void refuse(const Description &d, const char *argument)
{
    std::fprintf(stderr, "%s: %s '%s'\nTry '%s --help' for more information.\n", d.name,
                 argument[0] == '-' ? "unknown option" : "takes no arguments, got", argument,
                 d.name);
}

// While QApplication starts: a fatal message means that no window system
// could be reached, which deserves one plain line rather than Qt's advice
// and an abort, whatever else the command line holds. Other messages are held
// back and passed on once Qt has started.
struct Start {
    const Description *description;
    QtMessageHandler previous = nullptr;
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString text;
    };
    std::vector<Held> held;
};
Start *start = nullptr;

void startMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        start->held.push_back({type, QByteArray(context.category), message});
        return;
    }
    std::fprintf(stderr, "%s: cannot open a window: no display could be reached "
                         "(is DISPLAY or WAYLAND_DISPLAY set?)\n",
                 start->description->name);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

int run(int argc, char *argv[], const Description &description, const std::function<int()> &window)
{
    for (int i = 1; i < argc; ++i) {
        if (isAny(argv[i], {"-h", "--help", "-help", "-?"})) {
            printHelp(description);
            return 0;
        }
        if (isAny(argv[i], {"-v", "--version", "-version"})) {
            printVersion(description);
            return 0;
        }
    }

    Start starting{&description, nullptr, {}};
    start = &starting;
    starting.previous = qInstallMessageHandler(startMessage);
    QApplication app(argc, argv); // takes Qt's own options out of argv
    qInstallMessageHandler(starting.previous);
    start = nullptr;
    for (const Start::Held &message : starting.held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }

    if (argc > 1) {
        refuse(description, argv[1]);
        return 2;
    }

    const QString name = QLatin1String(description.name);
    QApplication::setApplicationName(name);
    QApplication::setApplicationVersion(QStringLiteral(CYCLECAL_VERSION_TEXT));
    QApplication::setDesktopFileName(name);
    QApplication::setWindowIcon(
        QIcon::fromTheme(name, QIcon(QStringLiteral(":/icons/%1.png").arg(name))));
    return window();
}

} // namespace program
