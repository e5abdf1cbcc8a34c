// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// The converter window on a system without the design's fonts or their
// metric twins: this test's font configuration knows the DejaVu fonts alone.
#include "converter/form1.h"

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

private slots:
    void initTestCase();
    void standInsOfTheirKind_data();
    void standInsOfTheirKind();
};

void StandInFontTest::initTestCase()
{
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

QTEST_MAIN(StandInFontTest)
#include "standinfont_test.moc"
