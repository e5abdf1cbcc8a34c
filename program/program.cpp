// SPDX-License-Identifier: MIT
#include "program/program.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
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

// Qt's documented options and whether each takes a value, for telling an
// unknown option apart when Qt cannot start to judge for itself.
const char *firstUnknownOption(int argc, char *argv[])
{
    static constexpr std::pair<std::string_view, bool> QtOptions[] = {
        {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true},
        {"plugin", true},     {"qwindowgeometry", true},    {"qwindowicon", true},
        {"qwindowtitle", true}, {"reverse", false},         {"session", true},
        {"display", true},    {"geometry", true},           {"style", true},
        {"stylesheet", true}, {"widgetcount", false},       {"qmljsdebugger", true},
        {"name", true},       {"title", true},              {"visual", true},
        {"nograb", false},    {"dograb", false},            {"sync", false},
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.size() < 2 || argument[0] != '-')
            return argv[i];
        argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
        const auto equals = argument.find('=');
        const bool hasValue = equals != std::string_view::npos;
        argument = argument.substr(0, equals);
        bool known = false;
        for (const auto &[name, takesValue] : QtOptions) {
            if (argument == name) {
                known = true;
                if (takesValue && !hasValue)
                    ++i;
                break;
            }
        }
        if (!known)
            return argv[i];
    }
    return nullptr;
}

// While QApplication starts: a fatal message means that no window system
// could be reached, which deserves one plain line rather than Qt's advice
// and an abort. Other messages are held back and passed on once Qt started.
struct Start {
    const Description *description;
    int argc;
    char **argv;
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
    const Description &d = *start->description;
    if (const char *option = firstUnknownOption(start->argc, start->argv)) {
        refuse(d, option);
        std::fflush(stderr);
        std::_Exit(2);
    }
    std::fprintf(stderr, "%s: cannot open a window: no display could be reached "
                         "(is DISPLAY or WAYLAND_DISPLAY set?)\n",
                 d.name);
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

    Start starting{&description, argc, argv, nullptr, {}};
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

    QApplication::setApplicationName(QLatin1String(description.name));
    QApplication::setApplicationVersion(QStringLiteral(CYCLECAL_VERSION_TEXT));
    QApplication::setDesktopFileName(QLatin1String(description.name));
    const QImage icon(reinterpret_cast<const uchar *>(description.icon), description.iconWidth,
                      description.iconHeight, QImage::Format_ARGB32);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    return window();
}

} // namespace program
