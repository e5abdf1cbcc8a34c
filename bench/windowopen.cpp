// SPDX-License-Identifier: MIT
// Opens one window, either the converter window or a minimal window with a
// few controls, and reports how long it took from the program's launch to
// the window's first paint, and the resident memory once it is shown.
// The launch time comes from LAUNCH_NS (nanoseconds since the epoch, taken
// by the caller just before starting this program).

#include "converter/form1.h"

#include "residentmemory.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

std::unique_ptr<QWidget> minimalWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Minimal"));
    window->resize(436, 317);
    auto *label = new QLabel(QStringLiteral("Year:"), window.get());
    label->setGeometry(24, 16, 105, 25);
    auto *edit = new QLineEdit(window.get());
    edit->setGeometry(144, 16, 105, 25);
    auto *combo = new QComboBox(window.get());
    combo->setGeometry(144, 56, 105, 21);
    for (int i = 1; i <= 12; ++i)
        combo->addItem(QString::number(i));
    auto *button = new QPushButton(QStringLiteral("&OK"), window.get());
    button->setGeometry(304, 176, 105, 25);
    return window;
}

class FirstPaint : public QObject
{
public:
    explicit FirstPaint(long long launchNs) : launchNs_(launchNs) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Once this paint has been flushed to the screen.
            QTimer::singleShot(0, [this] {
                const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
                std::printf("%.3f ms %ld KiB\n", (now - launchNs_) / 1e6, residentKiB());
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    long long launchNs_;
    bool seen_ = false;
};

} // namespace

int main(int argc, char *argv[])
{
    const char *launch = std::getenv("LAUNCH_NS");
    const std::string which = argc > 1 ? argv[1] : "";
    if (!launch || (which != "form1" && which != "minimal")) {
        std::fprintf(stderr, "usage: LAUNCH_NS=<ns> %s form1|minimal\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window =
        which == "form1" ? std::make_unique<converter::Form1>() : minimalWindow();

    FirstPaint firstPaint(std::atoll(launch));
    window->installEventFilter(&firstPaint);
    window->show();
    return app.exec();
}
