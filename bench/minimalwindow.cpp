// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// The yardstick for opening a window: a minimal Qt Widgets window with a
// label, a line edit and a button.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(436, 317);
    auto *label = new QLabel(QStringLiteral("Year:"), &window);
    label->setGeometry(24, 16, 105, 25);
    auto *edit = new QLineEdit(&window);
    edit->setGeometry(144, 16, 105, 25);
    auto *button = new QPushButton(QStringLiteral("&OK"), &window);
    button->setGeometry(304, 176, 105, 25);
    window.show();
    return app.exec();
}
