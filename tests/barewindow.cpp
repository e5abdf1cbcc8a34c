// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// A bare Qt window for the checks to measure the programs against, with
// nothing of the project's own: what Qt's accessibility bridge says or
// writes for it is Qt's, not the programs'.
//   bare_window          a button that opens a warning message box, as the
//                        converter's date message is (orca-check.py)
//   bare_window --form   a captioned line edit and combo box and a button,
//                        the kinds of controls the converter has
//                        (windows-check.py, read through UI Automation)
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (QApplication::arguments().contains(QStringLiteral("--form"))) {
        QWidget form;
        form.setWindowTitle(QStringLiteral("Bare form"));
        auto *layout = new QFormLayout(&form);
        auto *year = new QLineEdit;
        year->setObjectName(QStringLiteral("year"));
        layout->addRow(QStringLiteral("Year:"), year);
        auto *month = new QComboBox;
        month->setObjectName(QStringLiteral("month"));
        for (int i = 1; i <= 12; ++i)
            month->addItem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
        layout->addRow(QStringLiteral("Month:"), month);
        auto *ok = new QPushButton(QStringLiteral("OK"));
        ok->setObjectName(QStringLiteral("ok"));
        layout->addRow(ok);
        form.show();
        return QApplication::exec();
    }
    QPushButton button(QStringLiteral("Open"));
    button.setWindowTitle(QStringLiteral("Bare window"));
    QObject::connect(&button, &QPushButton::clicked, &button, [&button] {
        QMessageBox::warning(&button, QStringLiteral("Wrong Date"), QStringLiteral("Date is not correct"));
    });
    button.show();
    return QApplication::exec();
}
