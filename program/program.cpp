// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "program/program.h"

#include "converter/flatstyle.h"
#include "converter/look.h"
#include "converter/screenreader.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef Q_OS_WASM
#include "converter/webaccessibility.h"

#include <QWidget>
#include <emscripten.h>
#include <emscripten/val.h>
#endif

namespace program {

namespace {

constexpr const char *Product = "cyclecal";

bool isAny(std::string_view argument, std::initializer_list<std::string_view> names)
{
    return std::ranges::find(names, argument) != names.end();
}

// Writes `text` where the user who asked will read it. A Windows GUI
// program has no console of its own: it writes to the handles it was given
// (redirected, or a pipe), else to the console it was typed in, and started
// from Explorer, with neither, shows the text in a message box, as
// QCommandLineParser does.
void tell(const Description &d, const std::string &text, bool error)
{
    FILE *stream = error ? stderr : stdout;
#ifdef Q_OS_WIN
    const HANDLE given = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    const bool handed = given && given != INVALID_HANDLE_VALUE && GetFileType(given) != FILE_TYPE_UNKNOWN;
    if (!handed) {
        if (AttachConsole(ATTACH_PARENT_PROCESS) && std::freopen("CONOUT$", "w", stream)) {
            // The console's prompt came back when the program started.
            std::fputs("\n", stream);
        } else {
            const std::wstring title = QString::fromLatin1(d.name).toStdWString();
            MessageBoxW(nullptr, QString::fromStdString(text).toStdWString().c_str(), title.c_str(),
                        error ? MB_OK | MB_ICONERROR : MB_OK | MB_ICONINFORMATION);
            return;
        }
    }
#else
    Q_UNUSED(d);
#endif
    std::fputs(text.c_str(), stream);
    std::fflush(stream);
}

// printf's formatting into a string; the compiler checks each call's
// arguments against its pattern.
[[gnu::format(printf, 1, 2)]] std::string format(const char *pattern, ...)
{
    std::va_list values;
    va_start(values, pattern);
    std::va_list again;
    va_copy(again, values);
    std::string text(std::vsnprintf(nullptr, 0, pattern, values), '\0');
    va_end(values);
    std::vsnprintf(text.data(), text.size() + 1, pattern, again);
    va_end(again);
    return text;
}

void printHelp(const Description &d)
{
    tell(d, format("Usage: %s [Qt options]\n"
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
                d.name, d.summary, d.name), false);
}

void printVersion(const Description &d)
{
    if (std::string_view(d.name) == Product)
        tell(d, format("%s %s\n", d.name, CYCLECAL_VERSION_TEXT), false);
    else
        tell(d, format("%s (%s) %s\n", d.name, Product, CYCLECAL_VERSION_TEXT), false);
}

void refuse(const Description &d, const char *argument)
{
    tell(d, format("%s: %s '%s'\nTry '%s --help' for more information.\n", d.name,
                   argument[0] == '-' ? "unknown option" : "takes no arguments, got", argument,
                   d.name), true);
}

// While QApplication starts, Qt's messages pass as Qt writes them. A fatal
// one, that no platform could be opened, ends the program with status 1
// rather than an abort; where no display was given at all, a line of the
// program's own says so after Qt's reason.
struct Start {
    const char *name;
    bool noDisplayGiven;
    QtMessageHandler previous;
};
Start *start = nullptr;

void startMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    start->previous(type, context, message);
    if (type != QtFatalMsg)
        return;
    if (start->noDisplayGiven)
        std::fprintf(stderr, "%s: cannot open a window: no display could be reached "
                             "(is DISPLAY or WAYLAND_DISPLAY set?)\n",
                     start->name);
    std::fflush(stderr);
    std::_Exit(1);
}

// Whether the window would open on X11 or Wayland, the platforms that need a
// display, with neither display named. Windows always has its desktop.
bool noDisplayGiven(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return false;
#else
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    QString platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        if (isAny(argv[i], {"-platform", "--platform"}))
            platforms = QString::fromLocal8Bit(argv[i + 1]);
    }
    const QStringList names = platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return std::ranges::all_of(names, [](const QString &name) {
        return name.startsWith(QLatin1String("xcb")) || name.startsWith(QLatin1String("wayland"));
    });
#endif
}

#ifdef Q_OS_WASM
// In a browser the program's window is shown in its page (see
// packaging/web/page.js): the page frames it at its own size, titled as it
// is, and the window fills that frame, without the title bar that Qt draws
// around any other window in a page.
class PageFrame : public QObject
{
protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(object);
        if (event->type() == QEvent::Paint && widget == window_) {
            // Once the window has drawn, after the browser's next frame:
            // mirroring it for a screen reader would hold its first
            // picture back by a sixth.
            widget->removeEventFilter(this);
            emscripten_async_call(
                [](void *shown) {
                    emscripten_async_call(
                        [](void *window) { converter::webaccessibility::mirror(static_cast<QWidget *>(window)); },
                        shown, 0);
                },
                widget, -1);
            return false;
        }
        if (event->type() != QEvent::Show || !widget || !widget->isWindow() || widget->parentWidget())
            return false;
        qApp->removeEventFilter(this);
        window_ = widget;
        widget->installEventFilter(this);
        // Qt shows the first window full screen, in all of the page's room:
        // its own size is its normal one.
        const QSize size = widget->normalGeometry().size();
        emscripten::val::global("cyclecalPage")
            .call<void>("windowShown", widget->windowTitle().toStdString(), size.width(), size.height());
        // The frame's new size at once, not at the browser's next look at
        // it: the window draws once, at its size.
        emscripten::val::module_property("qtResizeAllScreens")(emscripten::val::null());
        return false;
    }

private:
    QWidget *window_ = nullptr;
};
#endif

} // namespace

void prepareApplication(const Description &description)
{
    const QString name = QLatin1String(description.name);
    QApplication::setApplicationName(name);
    QApplication::setApplicationVersion(QStringLiteral(CYCLECAL_VERSION_TEXT));
    QApplication::setDesktopFileName(name);
    // The picture the program carries: the desktop's shells find the themed
    // icon by the desktop entry's name, and a look-up in the icon theme
    // here would cost every start its reading of the theme's index. Read
    // as the PNG it is: left to detect the format, Qt's image reader loads
    // every image plugin installed to ask each first.
    QImageReader icon(QStringLiteral(":/icons/%1.png").arg(name), "png");
    icon.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QPixmap::fromImage(icon.read()));
    // One style for the whole application, whatever the desktop's: the
    // converter's controls stand in fixed places and sizes that a desktop
    // style's paddings and frames do not fit, and the butterfly window
    // looks as the converter does.
    QApplication::setStyle(new converter::FlatStyle);
    converter::look::substituteFonts();
    converter::screenreader::install();
}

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

    Start starting{description.name, noDisplayGiven(argc, argv), nullptr};
    start = &starting;
    starting.previous = qInstallMessageHandler(startMessage);
    QApplication app(argc, argv); // takes Qt's own options out of argv
    qInstallMessageHandler(starting.previous);
    start = nullptr;

    if (argc > 1) {
        refuse(description, argv[1]);
        return 2;
    }

    prepareApplication(description);
#ifdef Q_OS_WASM
    PageFrame frame;
    app.installEventFilter(&frame);
    // In a browser's page exec() never returns: the page's own loop runs
    // the program. Its end, when its last window closes, ends the runtime,
    // which tells the page.
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, [] {
        // From the browser's loop, which takes the runtime's end as an end.
        emscripten_async_call([](void *) { emscripten_force_exit(0); }, nullptr, 0);
    });
#endif
    return window();
}

} // namespace program
