// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "butterfly/form2.h"
#include "program/program.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

using butterfly::Form2;

class Form2Test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { program::prepareApplication(program::Cyclecal); } // as cyclecal does
    void init();
    void cleanup();

    void opensMaximised();
    void controls_data();
    void controls();
    void firstTwoSteps();
    void timerStepsTheButterfly();
    void exitAtTheTopLeftCorner();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();

private:
    template <typename T>
    T *child(const char *name)
    {
        T *object = window_->findChild<T *>(QLatin1String(name));
        if (!object)
            qFatal("no child %s", name);
        return object;
    }

    QImage picture(const char *name) { return child<QLabel>(name)->pixmap().toImage(); }

    std::unique_ptr<Form2> window_;
};

void Form2Test::init()
{
    window_ = std::make_unique<Form2>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void Form2Test::cleanup()
{
    window_.reset();
}

void Form2Test::opensMaximised()
{
    QCOMPARE(window_->windowTitle(), QStringLiteral("Butterfly"));
    QVERIFY(window_->isMaximized());
    QCOMPARE(window_->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>("Command1"));
    QVERIFY(window_->showsOpenWings());

    auto *timer = child<QTimer>("Timer1");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 500);

    QCOMPARE(picture("Main"), picture("Openwings"));
    QVERIFY(picture("Openwings") != picture("closewings"));
    QCOMPARE(picture("Openwings").size(), QSize(77, 77));

    window_->showNormal();
    QTRY_COMPARE(window_->size(), QSize(446, 276));
    QCOMPARE(window_->pos(), QPoint(66, 105)); // of its frame
}

void Form2Test::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readAs"); // by a screen reader

    QTest::newRow("Command1") << "Command1" << "QPushButton" << QRect(10, 10, 105, 33) << true
                              << "E&xit" << "Exit";
    QTest::newRow("Main") << "Main" << "QLabel" << QRect(8, 128, 77, 77) << true << ""
                          << "Butterfly";
    QTest::newRow("Openwings") << "Openwings" << "QLabel" << QRect(8, 8, 77, 77) << false << ""
                               << "";
    QTest::newRow("closewings") << "closewings" << "QLabel" << QRect(224, 8, 77, 77) << false
                                << "" << "";
}

void Form2Test::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, place);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    QFETCH(QString, readAs);

    auto *widget = window_->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
    QCOMPARE(widget->geometry(), place);
    QCOMPARE(widget->isVisible(), shown);
    if (auto *button = qobject_cast<QPushButton *>(widget))
        QCOMPARE(button->text(), text);
    else // a picture, shown as it is
        QVERIFY(!qobject_cast<QLabel *>(widget)->hasScaledContents());
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), readAs);
}

void Form2Test::firstTwoSteps()
{
    auto *main = child<QLabel>("Main");
    window_->step();
    QCOMPARE(main->geometry(), QRect(28, 123, 77, 77));
    QCOMPARE(picture("Main"), picture("closewings"));
    QVERIFY(!window_->showsOpenWings());

    window_->step();
    QCOMPARE(main->geometry(), QRect(48, 118, 77, 77));
    QCOMPARE(picture("Main"), picture("Openwings"));
    QVERIFY(window_->showsOpenWings());

    // Nothing holds it inside the window.
    for (int i = 0; i < 40; ++i)
        window_->step();
    QCOMPARE(main->pos(), QPoint(848, -82));
    QCOMPARE(picture("Main"), picture("Openwings"));
}

void Form2Test::timerStepsTheButterfly()
{
    // A tick without waiting half a second.
    QVERIFY(QMetaObject::invokeMethod(child<QTimer>("Timer1"), "timeout"));
    QCOMPARE(child<QLabel>("Main")->pos(), QPoint(28, 123));
    QCOMPARE(picture("Main"), picture("closewings"));
}

void Form2Test::exitAtTheTopLeftCorner()
{
    const QString size = qEnvironmentVariable("SCREEN_SIZE");
    if (!size.isEmpty())
        QCOMPARE(QStringLiteral("%1x%2")
                     .arg(QGuiApplication::primaryScreen()->size().width())
                     .arg(QGuiApplication::primaryScreen()->size().height()),
                 size);
    QTRY_COMPARE(window_->frameGeometry().size(), QGuiApplication::primaryScreen()->availableSize());
    auto *exit = child<QPushButton>("Command1");
    QCOMPARE(exit->geometry(), QRect(10, 10, 105, 33));
    QCOMPARE(exit->text(), QStringLiteral("E&xit"));
}

void Form2Test::exitEndsTheProgram_data()
{
    QTest::addColumn<QString>("press");
    for (const char *press : {"click", "Enter", "Space", "Alt+X"})
        QTest::newRow(press) << QString::fromLatin1(press);
}

void Form2Test::exitEndsTheProgram()
{
    QFETCH(QString, press);
    auto *exit = child<QPushButton>("Command1");
    QObject owner; // its timers end with this test
    QTimer::singleShot(0, &owner, [&] {
        if (press == QLatin1String("click"))
            QTest::mouseClick(exit, Qt::LeftButton);
        else if (press == QLatin1String("Enter"))
            QTest::keyClick(exit, Qt::Key_Return);
        else if (press == QLatin1String("Space"))
            QTest::keyClick(exit, Qt::Key_Space);
        else
            QTest::keyClick(window_.get(), Qt::Key_X, Qt::AltModifier);
    });
    QTimer::singleShot(5000, &owner, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window_->isVisible());
}

QTEST_MAIN(Form2Test)
#include "form2_test.moc"
