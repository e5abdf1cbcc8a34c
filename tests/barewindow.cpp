// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// A bare Qt window for orca-check.py to measure the programs against: a
// button that opens a warning message box, as the converter's date message
// is, and nothing of the project's own. What Qt's accessibility bridge
// writes on standard error for this window under a screen reader is Qt's,
// not the programs'.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QPushButton button(QStringLiteral("Open"));
    button.setWindowTitle(QStringLiteral("Bare window"));
    QObject::connect(&button, &QPushButton::clicked, &button, [&button] {
        QMessageBox::warning(&button, QStringLiteral("Wrong Date"), QStringLiteral("Date is not correct"));
    });
    button.show();
    return QApplication::exec();
}
