// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// The converter window on a system without the design's fonts or their
// metric twins: this test's font configuration knows the DejaVu fonts alone.
#include "converter/form1.h"
#include "program/program.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using converter::Form1;

class StandInFontTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void standInsOfTheirKind_data();
    void standInsOfTheirKind();
    void resultLinesShownFromTheirStart();
};

void StandInFontTest::initTestCase()
{
#ifdef Q_OS_WIN
    // Windows always has the design's fonts, and picks no stand-in of a
    // family's kind: that is fontconfig's, on the systems this test is for.
    QSKIP("stand-ins of their kind come from fontconfig, which Windows does not use");
#endif
    program::prepareApplication(program::Stemconv); // as stemconv does
    const QStringList families = QFontDatabase::families();
    QVERIFY2(!families.contains(QStringLiteral("Liberation Sans")), "the Liberation fonts are visible");
    QVERIFY2(families.contains(QStringLiteral("DejaVu Serif")), "no DejaVu fonts (fonts-dejavu-core)");
}

void StandInFontTest::standInsOfTheirKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    // The captions' MS Sans Serif and the times' Arial stand in as a sans
    // serif, the result lines' Times New Roman as a serif.
    QTest::newRow("caption") << "Label1" << "DejaVu Sans" << true << false;
    QTest::newRow("hour box") << "c_hour" << "DejaVu Sans" << true << false;
    QTest::newRow("OK") << "Command2" << "DejaVu Sans" << true << false;
    for (const char *line : {"L_hour", "l_ngay", "l_month", "l_year"})
        QTest::newRow(line) << line << "DejaVu Serif" << false << true;
}

void StandInFontTest::standInsOfTheirKind()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    Form1 window;
    auto *widget = window.findChild<QWidget *>(name);
    QVERIFY(widget);
    const QFontInfo shown(widget->font());
    QCOMPARE(shown.family(), family);
    QCOMPARE(shown.bold(), bold);
    QCOMPARE(shown.italic(), italic);
}

void StandInFontTest::resultLinesShownFromTheirStart()
{
    // In the wider stand-in, a line and its padding are wider than its box;
    // the line still shows as its text alone would, from its start.
    Form1 window;
    window.findChild<QLineEdit *>(QStringLiteral("C_Year"))->setText(QStringLiteral("1901"));
    window.findChild<QComboBox *>(QStringLiteral("C_month"))->setCurrentIndex(3);
    window.findChild<QComboBox *>(QStringLiteral("C_Date"))->setCurrentIndex(23);
    window.findChild<QLineEdit *>(QStringLiteral("c_hour"))->setText(QStringLiteral("22"));
    window.findChild<QLineEdit *>(QStringLiteral("c_min"))->setText(QStringLiteral("15"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    for (const char *name : {"L_hour", "l_ngay", "l_month", "l_year"}) {
        auto *line = window.findChild<QLineEdit *>(QLatin1String(name));
        const QString text = line->text();
        QVERIFY2(!text.trimmed().isEmpty(), name);
        const QImage shown = line->grab().toImage();
        QString alone = text;
        while (alone.endsWith(QLatin1Char(' ')))
            alone.chop(1);
        QVERIFY2(line->fontMetrics().horizontalAdvance(alone) < line->width(), name);
        line->setText(alone);
        const QImage expected = line->grab().toImage();
        line->setText(text);
        QVERIFY2(shown == expected, name);
    }
    QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("l_ngay"))->text().trimmed(),
             QStringLiteral("Ngay : Nham Than"));
}

QTEST_MAIN(StandInFontTest)
#include "standinfont_test.moc"
