// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "converter/flatstyle.h"
#include "converter/form1.h"
#include "converter/screenreader.h"
#include "program/program.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <tuple>

using converter::Form1;
using namespace Qt::StringLiterals;

namespace {

// Calls `shown` for each widget of type T that comes into view anywhere in
// the application, once it is up: a message box or a menu runs a loop of
// its own, which this answers from inside.
template <typename T>
class WhenShown : public QObject
{
public:
    explicit WhenShown(std::function<void(T *)> shown)
        : shown_(std::move(shown))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *widget = qobject_cast<T *>(object)) {
                QPointer<T> guarded(widget);
                QMetaObject::invokeMethod(
                    this, [this, guarded] { if (guarded && guarded->isVisible()) shown_(guarded); },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    std::function<void(T *)> shown_;
};

// Answers every message box that opens, noting what it said: by its button,
// or by a key as a keyboard user does.
class MessageWatcher
{
public:
    enum class Answer { Button, Return, Escape };

    struct Seen {
        QString title, text;
        QMessageBox::Icon icon;
        int buttons;
    };

    Answer answer = Answer::Button;
    std::vector<Seen> seen;

private:
    WhenShown<QMessageBox> watch_{[this](QMessageBox *box) {
        seen.push_back({box->windowTitle(), box->text(), box->icon(),
                        static_cast<int>(box->buttons().size())});
        switch (answer) {
        case Answer::Button:
            box->button(QMessageBox::Ok)->click();
            break;
        case Answer::Return:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case Answer::Escape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        }
    }};
};

// What a screen reader is told as the results panel's news: with Qt 6.8
// its announcements, before 6.8 its notification each time it shows.
class NewsWatcher : public QObject
{
public:
    explicit NewsWatcher(QWidget *panel)
    {
#ifdef CYCLECAL_QT68_BRIDGE
        panel_ = panel;
        watcher_ = this;
        QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
            if (event->type() == QAccessible::Announcement && event->object() == watcher_->panel_)
                watcher_->told << static_cast<QAccessibleAnnouncementEvent *>(event)->message();
        });
        QAccessible::setActive(true);
#else
        notice_ = panel->findChild<QWidget *>(QStringLiteral("ResultsNotice"));
        notice_->installEventFilter(this);
#endif
    }
    ~NewsWatcher() override
    {
#ifdef CYCLECAL_QT68_BRIDGE
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        watcher_ = nullptr;
#endif
    }

    QStringList told;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
#ifndef CYCLECAL_QT68_BRIDGE
        // A notification is spoken as it comes into view, with its name.
        if (event->type() == QEvent::Show)
            told << notice_->accessibleName();
#else
        Q_UNUSED(event);
#endif
        return false;
    }

private:
#ifdef CYCLECAL_QT68_BRIDGE
    QWidget *panel_;
    static inline NewsWatcher *watcher_ = nullptr;
#else
    QWidget *notice_;
#endif
};

constexpr QLatin1String Pad("                                      "); // 38 spaces
constexpr const char *ResultBoxes[] = {"L_hour", "l_ngay", "l_month", "l_year"};

} // namespace

Q_DECLARE_METATYPE(MessageWatcher::Answer)

class Form1Test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        desktopFont_ = QApplication::font();
        program::prepareApplication(program::Stemconv); // as stemconv does
    }
    void init();
    void cleanup();

    void opensReadyForTheYear();
    void controlsLook_data();
    void controlsLook();
    void drawnParts();
    void okRaisedExitFlat();
    void exitOutlineFollowsTheFocus();
    void typedConversions_data();
    void typedConversions();
    void tabOrder();
    void listsPickTheNumberTyped_data();
    void listsPickTheNumberTyped();
    void yearCapturedOnLeaving();
    void invalidDateMessage_data();
    void invalidDateMessage();
    void leavingAnInvalidDate_data();
    void leavingAnInvalidDate();
    void mistypedYearPutRight();
    void invalidTimeMessage_data();
    void invalidTimeMessage();
    void minuteBoxLeftByAClickOnTheHourBox();
    void noLeavingWithoutAMove();
    void windowsOwnMoveIsNoLeaving();
    void okConvertsWhatTheBoxesShow();
    void okWithAnInvalidDate();
    void oneClickTwoFailuresOneMessage_data();
    void oneClickTwoFailuresOneMessage();
    void enterInTheMinuteBoxPressesNothing();
    void exitPressedLeavingAWrongBox_data();
    void exitPressedLeavingAWrongBox();
    void exitByKeys();
    void okBeforeTheFirstFrame();
    void focusInTheYearBoxBeforeActivation();
    void applicationFontKept();
    void inputsNamedByTheirCaptions();
    void resultsNamedAndToldAfterOk();
    void readingOrderTopToBottom();
    void screenReaderAfterAWindowIsGone();
    void resultsToldOnceEachOk();
    void listsTellTheirValue();
    void listsOfferAComboBoxsActions();
    void newsToAPanelWithoutItsNotice();
    void emptyTextBoxTakesTabFocusPlainly_data();
    void emptyTextBoxTakesTabFocusPlainly();
    void copyResults_data();
    void copyResults();
    void copyMenuOnThePanel();
    void resultLinesCannotBeSelected();
    void resultLinesDrawnAsMultiLineBoxes();
    void inputsReadableOnADarkDesktop_data();
    void inputsReadableOnADarkDesktop();
    void drawnAlikeOnADarkDesktop();
    void drawnAlikeUnderAStyleSheet();

private:
    template <typename T>
    T *child(const char *name)
    {
        T *widget = window_->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }

    QWidget *focus() const { return QApplication::focusWidget(); }
    QString focusName() const { return focus() ? focus()->objectName() : QString(); }

    // Runs what the last key or click left queued: the window's check of the
    // box it left and any message that opens and is answered, then the check
    // that a move of the window's own queued in turn. A call queued in each
    // round runs after what was queued before it.
    static void settle()
    {
        for (int round = 0; round < 2; ++round) {
            bool done = false;
            QObject owner;
            QMetaObject::invokeMethod(&owner, [&done] { done = true; }, Qt::QueuedConnection);
            QVERIFY(QTest::qWaitFor([&done] { return done; }));
        }
    }

    void tab()
    {
        QTest::keyClick(focus(), Qt::Key_Tab);
        settle();
    }

    // A click as a person makes it, through the window: the press, then the
    // release once what the press started has run. A message the press
    // opened takes the release, as on a real display.
    void pressAndRelease(QWidget *widget)
    {
        QWindow *window = window_->windowHandle();
        const QPoint at = widget->mapTo(window_.get(), widget->rect().center());
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        QMetaObject::invokeMethod(
            window_.get(), [window, at] { QTest::mouseRelease(window, Qt::LeftButton, {}, at); },
            Qt::QueuedConnection);
        settle();
    }

    void typeAndTab(const QString &text)
    {
        QTest::keyClicks(focus(), text);
        tab();
    }

    void enterAll(const QString &year, const QString &month, const QString &day,
                  const QString &hour, const QString &minute)
    {
        for (const QString &text : {year, month, day, hour, minute})
            typeAndTab(text);
    }

    // What the result boxes show, hour to year.
    QStringList lines()
    {
        QStringList shown;
        for (const char *name : ResultBoxes)
            shown << child<QLineEdit>(name)->text();
        return shown;
    }

    // A screen reader starting to listen, as the desktop's bridge tells it.
    void screenReaderArrives()
    {
        QAccessible::setActive(true);
        QCoreApplication::processEvents();
        QAccessible::setActive(false);
    }

    // Runs the application's event loop until the program ends; false if it
    // is still running after a few seconds.
    static bool programEnds(const std::function<void()> &action)
    {
        QObject owner; // its timers end with this call
        QTimer::singleShot(0, &owner, action);
        QTimer::singleShot(5000, &owner, [] { QCoreApplication::exit(1); });
        return QApplication::exec() == 0;
    }

    void focusInAWrongBox(const QString &box);
    void showWindow();

    // Year, month and day typed, the focus still in the day list.
    void dateInTheDayList(const QString &year, const QString &month, const QString &day)
    {
        typeAndTab(year);
        typeAndTab(month);
        QTest::keyClicks(focus(), day);
        QCOMPARE(focus(), child<QComboBox>("C_Date"));
    }

    std::unique_ptr<Form1> window_;
    std::unique_ptr<MessageWatcher> messages_;
    QFont desktopFont_; // the application's font before any window was made
};

void Form1Test::init()
{
    messages_ = std::make_unique<MessageWatcher>();
    showWindow();
}

void Form1Test::showWindow()
{
    window_ = std::make_unique<Form1>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void Form1Test::cleanup()
{
    window_.reset();
    messages_.reset();
}

void Form1Test::opensReadyForTheYear()
{
    QCOMPARE(window_->windowTitle(), QStringLiteral("Convert To Lunar Calendar By Can & Chi"));
    QCOMPARE(window_->size(), QSize(436, 317));
    QCOMPARE(window_->pos(), QPoint(100, 131)); // of its frame
    // The year box's one-pixel line keeps its text as far in as the other
    // boxes' frames do.
    const auto caretLeft = [this](const char *box) {
        return child<QLineEdit>(box)->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    };
    QCOMPARE(caretLeft("C_Year"), caretLeft("c_hour"));
    QCOMPARE(focus(), child<QLineEdit>("C_Year"));

    auto *months = child<QComboBox>("C_month");
    auto *days = child<QComboBox>("C_Date");
    QCOMPARE(months->count(), 12);
    QCOMPARE(days->count(), 31);
    QCOMPARE(months->currentIndex(), -1);
    QCOMPARE(days->currentIndex(), -1);
    QCOMPARE(months->itemText(0), QStringLiteral("01"));
    QCOMPARE(months->itemText(11), QStringLiteral("12"));
    QCOMPARE(days->itemText(8), QStringLiteral("09"));
    QCOMPARE(days->itemText(30), QStringLiteral("31"));
    QVERIFY(!months->isEditable());

    for (const QString &line : lines())
        QVERIFY(line.isEmpty());
    QCOMPARE(child<QPushButton>("Command2")->text(), QStringLiteral("&OK"));
    QCOMPARE(child<QPushButton>("Command1")->text(), QStringLiteral("&Exit"));
    QCOMPARE(child<QWidget>("Shape1")->geometry(), QRect(8, 168, 273, 137));
    QCOMPARE(child<QWidget>("Image2")->geometry(), QRect(288, 16, 129, 137));
}

void Form1Test::controlsLook_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("place"); // in the window, in pixels
    QTest::addColumn<QString>("text"); // as it opens; the result lines after 1901/02/05 8:30
    QTest::addColumn<QString>("family"); // the design's; empty: shows no text
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("colour");     // of its text; invalid: the desktop's own
    QTest::addColumn<QColor>("background"); // invalid: the desktop's own
    QTest::addColumn<int>("alignment");     // of a caption's text

    const QString sans = QStringLiteral("MS Sans Serif");
    const QString arial = QStringLiteral("Arial");
    const QString serif = QStringLiteral("Times New Roman");
    const QColor red(255, 0, 0), blue(0, 0, 255), yellow(255, 255, 128), white(Qt::white);
    const QColor desktop;
    constexpr int topLeft = Qt::AlignLeft | Qt::AlignTop;
    const auto row = [](const char *name, const char *kind, QRect place, const QString &shown,
                               const QString &family, double points, bool bold, bool italic,
                               QColor text, QColor background) {
        const bool caption = QByteArray(kind) == "QLabel" && !family.isEmpty();
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << place
                            << shown << family << points << bold << italic << text << background
                            << (caption ? topLeft : 0);
    };
    row("Label1", "QLabel", {24, 16, 105, 25}, u"Calendar Year :"_s, sans, 8.25, true, false, red, yellow);
    row("C_Year", "converter::TextBox", {144, 16, 105, 25}, u""_s, sans, 8.25, true, false, blue, white);
    row("Image2", "QLabel", {288, 16, 129, 137}, u""_s, {}, 0, false, false, {}, {});
    row("Label2", "QLabel", {24, 56, 105, 25}, u"Calendar Month :"_s, sans, 8.25, true, false, red, yellow);
    row("C_month", "converter::List", {144, 56, 105, 21}, u""_s, sans, 8.25, true, false, blue, desktop);
    row("Label3", "QLabel", {24, 96, 105, 25}, u"Calendar Date :"_s, sans, 8.25, true, false, red, yellow);
    row("C_Date", "converter::List", {144, 96, 105, 21}, u""_s, sans, 8.25, true, false, blue, desktop);
    row("Label4", "QLabel", {24, 136, 49, 25}, u"Hour:"_s, sans, 8.25, true, false, red, yellow);
    row("c_hour", "converter::TextBox", {80, 136, 49, 21}, u""_s, arial, 8.25, true, false, blue, white);
    row("Label5", "QLabel", {144, 136, 49, 25}, u"Minute:"_s, sans, 8.25, true, false, red, yellow);
    row("c_min", "converter::TextBox", {200, 136, 49, 21}, u""_s, arial, 8.25, true, false, blue, white);
    row("Shape1", "converter::Shape", {8, 168, 273, 137}, u""_s, {}, 0, false, false, {}, {});
    row("Command2", "QPushButton", {304, 176, 105, 25}, u"&OK"_s, arial, 8.25, true, false, desktop, desktop);
    row("Command1", "QPushButton", {304, 224, 105, 41}, u"&Exit"_s, sans, 8.25, true, false, desktop, desktop);
    row("L_hour", "QLineEdit", {16, 176, 257, 25}, u" Gio : Mau Thin  "_s, serif, 10.5, false, true, blue, white);
    row("l_ngay", "QLineEdit", {16, 208, 257, 25}, u" Ngay : Giap Dan"_s + Pad, serif, 10.5, false, true, blue, white);
    row("l_month", "QLineEdit", {16, 240, 257, 25}, u"Thang: Canh Dan"_s + Pad, serif, 10.5, false, true, blue, white);
    row("l_year", "QLineEdit", {16, 272, 257, 25}, u"Nam  : Tan Suu"_s, serif, 10.5, false, true, blue, white);
}

void Form1Test::controlsLook()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    QFETCH(int, alignment);

    if (name.startsWith(QLatin1Char('l'), Qt::CaseInsensitive) && name != QLatin1String("Label1")) {
        // The result lines, as a conversion leaves them.
        enterAll(u"1901"_s, u"02"_s, u"05"_s, u"8"_s, u"30"_s);
        QTest::keyClick(focus(), Qt::Key_Return);
    }
    auto *widget = window_->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
    QCOMPARE(QRect(widget->mapTo(window_.get(), QPoint(0, 0)), widget->size()), place);
    QVERIFY(widget->isVisible());
    QString shown;
    if (auto *label = qobject_cast<QLabel *>(widget))
        shown = label->text();
    else if (auto *button = qobject_cast<QPushButton *>(widget))
        shown = button->text();
    else if (auto *box = qobject_cast<QLineEdit *>(widget))
        shown = box->text();
    else if (auto *list = qobject_cast<QComboBox *>(widget))
        shown = list->currentText();
    QCOMPARE(shown, text);
    if (family.isEmpty())
        return;

    // Drawn in the design's family where it is installed, as on Windows,
    // else in its installed metric twin.
    static const QHash<QString, QString> twins{{u"MS Sans Serif"_s, u"Liberation Sans"_s},
                                               {u"Arial"_s, u"Liberation Sans"_s},
                                               {u"Times New Roman"_s, u"Liberation Serif"_s}};
    const QString drawn = QFontDatabase::styles(family).isEmpty() ? twins.value(family) : family;
    const QFontInfo rendered(widget->font());
    QCOMPARE(rendered.family(), drawn);
    // Asked for by the name of an installed family, which Qt finds without
    // a search for a stand-in.
    QVERIFY2(widget->font().family().compare(drawn, Qt::CaseInsensitive) == 0,
             qPrintable(widget->font().family()));
    QCOMPARE(widget->font().pointSizeF(), points);
    QCOMPARE(rendered.bold(), bold);
    QCOMPARE(rendered.italic(), italic);
    // The colours its text is drawn in and on.
    const bool label = kind == QLatin1String("QLabel");
    const bool button = qobject_cast<QComboBox *>(widget) || qobject_cast<QPushButton *>(widget);
    const auto textRole = label ? QPalette::WindowText : button ? QPalette::ButtonText : QPalette::Text;
    const auto fieldRole = label ? QPalette::Window : button ? QPalette::Button : QPalette::Base;
    const QPalette::ColorGroup group = widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QPalette desktop = QApplication::palette();
    QCOMPARE(widget->palette().color(group, textRole),
             colour.isValid() ? colour : desktop.color(group, textRole));
    QCOMPARE(widget->palette().color(group, fieldRole),
             background.isValid() ? background : desktop.color(group, fieldRole));
    if (alignment)
        QCOMPARE(int(qobject_cast<QLabel *>(widget)->alignment()), alignment);
}

namespace {

QColor at(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// The one-pixel lines of a rectangle, checked halfway along each edge:
// each lies on its edge, with `inside` just within it and `outside` just
// beyond it.
void checkOutline(const QImage &image, const QRect &rect, const QColor &line, const QColor &inside,
                  const QColor &outside, const char *what)
{
    const QPoint centre = rect.center();
    struct Edge {
        const char *name;
        QPoint on, in;
    } const edges[] = {
        {"top", {centre.x(), rect.top()}, {0, 1}},
        {"bottom", {centre.x(), rect.bottom()}, {0, -1}},
        {"left", {rect.left(), centre.y()}, {1, 0}},
        {"right", {rect.right(), centre.y()}, {-1, 0}},
    };
    for (const Edge &edge : edges) {
        const QString where = QStringLiteral("%1, %2 edge").arg(QLatin1String(what), QLatin1String(edge.name));
        QVERIFY2(image.pixelColor(edge.on) == line, qPrintable(where));
        if (inside.isValid()) // invalid: whatever the style draws there
            QVERIFY2(image.pixelColor(edge.on + edge.in) == inside,
                     qPrintable(where + QStringLiteral(", inside")));
        QVERIFY2(image.pixelColor(edge.on - edge.in) == outside, qPrintable(where + QStringLiteral(", outside")));
    }
}

} // namespace

void Form1Test::okRaisedExitFlat()
{
    // Without the focus: OK keeps the style's raised face, in the desktop's
    // colours; Exit is flat, its face the desktop's window colour inside a
    // black line.
    showWindow();
    QCOMPARE(focus(), child<QLineEdit>("C_Year"));
    const QColor black(Qt::black), yellow(255, 255, 128);
    const QColor desktop = QApplication::palette().color(QPalette::Window);
    const QImage ok = child<QWidget>("Command2")->grab().toImage();
    const QImage exit = child<QWidget>("Command1")->grab().toImage();
    QVERIFY(ok.pixelColor(ok.width() / 2, 0) != black);
    QVERIFY(ok.pixelColor(ok.width() / 2, 3) != yellow);
    QVERIFY(ok.pixelColor(ok.width() / 2, 3) != desktop); // a lighter face, shaded
    QCOMPARE(exit.pixelColor(exit.width() / 2, 0), black);
    QCOMPARE(exit.pixelColor(exit.width() / 2, 3), desktop);
}

void Form1Test::drawnParts()
{
    // Away from every text: the window's own picture and background, the
    // year box's and the white panel's outlines and fill, the frameless
    // result lines, and the beach.
    enterAll(u"1901"_s, u"02"_s, u"05"_s, u"8"_s, u"30"_s);
    QTest::keyClick(focus(), Qt::Key_Return);
    QCOMPARE(focus(), child<QPushButton>("Command2"));
    settle();
    const QImage image = window_->grab().toImage();
    QCOMPARE(image.size(), QSize(436, 317));
    const QColor yellow(255, 255, 128), white(Qt::white), black(Qt::black);

    QCOMPARE(at(image, 0, 0), white); // the one-pixel picture
    QCOMPARE(at(image, 1, 0), yellow);
    QCOMPARE(at(image, 0, 1), yellow);
    for (const QPoint point : {QPoint(4, 312), QPoint(430, 312), QPoint(430, 4), QPoint(140, 150)})
        QCOMPARE(image.pixelColor(point), yellow);

    checkOutline(image, {144, 16, 105, 25}, black, white, yellow, "year box");
    checkOutline(image, {8, 168, 273, 137}, black, white, yellow, "panel");
    for (const QPoint point : {QPoint(12, 172), QPoint(276, 300), QPoint(12, 300), QPoint(276, 172)})
        QCOMPARE(image.pixelColor(point), white);
    for (const char *name : ResultBoxes) {
        // Its edges, away from its text, on the panel's white.
        auto *line = child<QWidget>(name);
        const QRect box(line->mapTo(window_.get(), QPoint(0, 0)), line->size());
        for (const QPoint point : {QPoint(box.left(), box.center().y()), QPoint(box.right(), box.center().y()),
                                   QPoint(box.right() - 20, box.top()), QPoint(box.right() - 20, box.bottom())})
            QVERIFY2(image.pixelColor(point) == white, name);
    }

    // The 33 x 33 beach fills its 129 x 137 frame: the middle of each
    // picture pixel whose neighbours share its colour lands on that colour
    // (but for the rounding of the smooth stretch).
    const QImage beach = child<QLabel>("Image2")->pixmap().toImage();
    QCOMPARE(beach.size(), QSize(33, 33));
    const QRect frame(288, 16, 129, 137);
    const auto near = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
               std::abs(a.blue() - b.blue()) <= 2;
    };
    int checked = 0;
    for (int j = 1; j < 32; ++j) {
        for (int i = 1; i < 32; ++i) {
            const QColor colour = beach.pixelColor(i, j);
            bool uniform = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    uniform = uniform && beach.pixelColor(i + dx, j + dy) == colour;
            if (!uniform)
                continue;
            const int x = frame.left() + int((i + 0.5) * frame.width() / 33);
            const int y = frame.top() + int((j + 0.5) * frame.height() / 33);
            QVERIFY2(near(image.pixelColor(x, y), colour),
                     qPrintable(QStringLiteral("beach pixel %1, %2").arg(i).arg(j)));
            ++checked;
        }
    }
    QVERIFY(checked > 100);
}

void Form1Test::exitOutlineFollowsTheFocus()
{
    // Flat on the desktop's window colour inside a black line: one pixel
    // wide, two while it has the focus.
    const QRect exit(304, 224, 105, 41);
    const QColor face = QApplication::palette().color(QPalette::Window);
    const QColor black(Qt::black), yellow(255, 255, 128);

    child<QPushButton>("Command2")->setFocus();
    settle();
    QImage image = window_->grab().toImage();
    checkOutline(image, exit, black, face, yellow, "Exit");
    for (const QPoint corner : {exit.topLeft() + QPoint(1, 1), exit.bottomRight() - QPoint(1, 1),
                                exit.topLeft() + QPoint(4, 4), exit.bottomRight() - QPoint(4, 4)})
        QCOMPARE(image.pixelColor(corner), face);

    child<QPushButton>("Command1")->setFocus();
    settle();
    image = window_->grab().toImage();
    checkOutline(image, exit, black, black, yellow, "focused Exit");
    checkOutline(image, exit.adjusted(1, 1, -1, -1), black, {}, black, "focused Exit, second line");
    // Inside the heavier line, the style's own face of a default button:
    // not the flat fill.
    int flat = 0, inside = 0;
    for (int y = exit.top() + 2; y <= exit.bottom() - 2; ++y) {
        for (const int x : {exit.left() + 2, exit.left() + 3, exit.right() - 2, exit.right() - 3}) {
            ++inside;
            flat += image.pixelColor(x, y) == face;
        }
    }
    QVERIFY2(flat < inside / 2, qPrintable(QStringLiteral("%1 of %2 flat").arg(flat).arg(inside)));
}

void Form1Test::typedConversions_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("1 January 1901 0:00")
        << u"1901"_s << u"01"_s << u"01"_s << u"0"_s << u"0"_s
        << QStringList{u" Gio : Giap Ty   "_s, u" Ngay : Ky Mao"_s + Pad, u"Thang: Mau Ty"_s + Pad,
                       u"Nam  : Canh Ty"_s};
    QTest::newRow("4 February 1901 8:30")
        << u"1901"_s << u"02"_s << u"04"_s << u"8"_s << u"30"_s
        << QStringList{u" Gio : Binh Thin "_s, u" Ngay : Quy Suu"_s + Pad, u"Thang: Ky Suu"_s + Pad,
                       u"Nam  : Canh Ty"_s};
    QTest::newRow("5 February 1901 8:30")
        << u"1901"_s << u"02"_s << u"05"_s << u"8"_s << u"30"_s
        << QStringList{u" Gio : Mau Thin  "_s, u" Ngay : Giap Dan"_s + Pad, u"Thang: Canh Dan"_s + Pad,
                       u"Nam  : Tan Suu"_s};
    QTest::newRow("6 December 1901 21:00")
        << u"1901"_s << u"12"_s << u"06"_s << u"21"_s << u"0"_s
        << QStringList{u" Gio : Quy Hoi   "_s, u" Ngay : Mau Ngo"_s + Pad, u"Thang: Ky Hoi"_s + Pad,
                       u"Nam  : Tan Suu"_s};
    QTest::newRow("7 December 1901 23:15")
        << u"1901"_s << u"12"_s << u"07"_s << u"23"_s << u"15"_s
        << QStringList{u" Gio : Giap Ty   "_s, u" Ngay : Ky Mui"_s + Pad, u"Thang: Canh Ty"_s + Pad,
                       u"Nam  : Tan Suu"_s};
    QTest::newRow("7 December 1901 23:15, blanks after the year")
        << u"1901  "_s << u"12"_s << u"07"_s << u"23"_s << u"15"_s
        << QStringList{u" Gio : Giap Ty   "_s, u" Ngay : Ky Mui"_s + Pad, u"Thang: Canh Ty"_s + Pad,
                       u"Nam  : Tan Suu"_s};
    QTest::newRow("7 December 1901 23:15, the day without its zero")
        << u"1901"_s << u"12"_s << u"7"_s << u"23"_s << u"15"_s
        << QStringList{u" Gio : Giap Ty   "_s, u" Ngay : Ky Mui"_s + Pad, u"Thang: Canh Ty"_s + Pad,
                       u"Nam  : Tan Suu"_s};
    QTest::newRow("5 February 1901 8:30, month and day without their zeros")
        << u"1901"_s << u"2"_s << u"5"_s << u"8"_s << u"30"_s
        << QStringList{u" Gio : Mau Thin  "_s, u" Ngay : Giap Dan"_s + Pad, u"Thang: Canh Dan"_s + Pad,
                       u"Nam  : Tan Suu"_s};
    QTest::newRow("29 February 2024 2:59.95")
        << u"2024"_s << u"02"_s << u"29"_s << u"2"_s << u"59.95"_s
        << QStringList{u" Gio : Quy Suu   "_s, u" Ngay : Quy Hoi"_s + Pad, u"Thang: Binh Dan"_s + Pad,
                       u"Nam  : Giap Thin"_s};
}

void Form1Test::typedConversions()
{
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(QStringList, expected);

    enterAll(year, month, day, hour, minute);
    QCOMPARE(focus(), child<QPushButton>("Command2"));
    QTest::keyClick(focus(), Qt::Key_Return);
    QCOMPARE(lines(), expected);
    QVERIFY(messages_->seen.empty());
    for (const char *name : ResultBoxes) {
        auto *box = child<QLineEdit>(name);
        QVERIFY(box->font().italic());
        QCOMPARE(box->font().pointSizeF(), 10.5);
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        QCOMPARE(box->palette().color(QPalette::Text), QColor(0, 0, 255));
    }
}

void Form1Test::tabOrder()
{
    const char *const path[] = {"C_Year", "C_month", "C_Date", "c_hour", "c_min"};
    for (const char *name : path) {
        QCOMPARE(focus()->objectName(), QLatin1String(name));
        typeAndTab(QStringLiteral("1"));
    }
    // Leaving the minute box puts the focus on OK, then Exit, then round.
    QCOMPARE(focus()->objectName(), QStringLiteral("Command2"));
    tab();
    QCOMPARE(focus()->objectName(), QStringLiteral("Command1"));
    tab();
    QCOMPARE(focus()->objectName(), QStringLiteral("C_Year"));
    QVERIFY(messages_->seen.empty());
}

void Form1Test::listsPickTheNumberTyped_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("keys"); // each a quick succession of digits
    QTest::addColumn<QString>("picked");
    QTest::newRow("7") << "C_Date"_ba << QStringList{u"7"_s} << u"07"_s;
    QTest::newRow("07") << "C_Date"_ba << QStringList{u"07"_s} << u"07"_s;
    QTest::newRow("1") << "C_Date"_ba << QStringList{u"1"_s} << u"01"_s;
    QTest::newRow("12") << "C_Date"_ba << QStringList{u"12"_s} << u"12"_s;
    QTest::newRow("31") << "C_Date"_ba << QStringList{u"31"_s} << u"31"_s;
    QTest::newRow("0 starts 01") << "C_Date"_ba << QStringList{u"0"_s} << u"01"_s;
    QTest::newRow("32 is no day: 3 stays") << "C_Date"_ba << QStringList{u"32"_s} << u"03"_s;
    QTest::newRow("1, a pause, then 2") << "C_Date"_ba << QStringList{u"1"_s, u"2"_s} << u"02"_s;
    QTest::newRow("2 in the months") << "C_month"_ba << QStringList{u"2"_s} << u"02"_s;
    QTest::newRow("13 is no month: 1 stays") << "C_month"_ba << QStringList{u"13"_s} << u"01"_s;
    QTest::newRow("12 in the months") << "C_month"_ba << QStringList{u"12"_s} << u"12"_s;
}

void Form1Test::listsPickTheNumberTyped()
{
    QFETCH(QByteArray, list);
    QFETCH(QStringList, keys);
    QFETCH(QString, picked);

    auto *combo = child<QComboBox>(list.constData());
    combo->setFocus();
    QSignalSpy activated(combo, &QComboBox::activated);
    const int interval = QApplication::keyboardInputInterval();
    for (const QString &quick : keys) {
        // An interval of nothing makes a key start anew, as after a pause;
        // the keys after it, within the interval, make one number with it.
        QApplication::setKeyboardInputInterval(0);
        QTest::keyClicks(combo, quick.first(1));
        QApplication::setKeyboardInputInterval(interval);
        QTest::keyClicks(combo, quick.sliced(1));
    }
    QCOMPARE(combo->currentText(), picked);
    QVERIFY(!activated.isEmpty());
    QCOMPARE(activated.last().at(0).toInt(), combo->currentIndex());
}

void Form1Test::yearCapturedOnLeaving()
{
    typeAndTab(QStringLiteral("1901"));
    QCOMPARE(window_->state().YearStem, 8);
    QCOMPARE(window_->state().YearBranch, 2);
}

void Form1Test::invalidDateMessage_data()
{
    QTest::addColumn<MessageWatcher::Answer>("answer");
    QTest::newRow("OK") << MessageWatcher::Answer::Button;
    QTest::newRow("Return") << MessageWatcher::Answer::Return;
    QTest::newRow("Escape") << MessageWatcher::Answer::Escape;
}

void Form1Test::invalidDateMessage()
{
    QFETCH(MessageWatcher::Answer, answer);
    messages_->answer = answer;
    dateInTheDayList(u"1901"_s, u"02"_s, u"30"_s);
    tab();
    QTRY_COMPARE(messages_->seen.size(), 1u);
    QCOMPARE(messages_->seen[0].title, QStringLiteral("Wrong Date"));
    QCOMPARE(messages_->seen[0].text, QStringLiteral("Date is not correct"));
    QCOMPARE(messages_->seen[0].icon, QMessageBox::Warning);
    QCOMPARE(messages_->seen[0].buttons, 1);
    QTRY_COMPARE(focus(), child<QComboBox>("C_Date"));
    QCOMPARE(window_->state().DateText, "02/30/1901");

    // Leaving forward brings it back, a click included.
    tab();
    QTRY_COMPARE(messages_->seen.size(), 2u);
    QTRY_COMPARE(focus(), child<QComboBox>("C_Date"));
    pressAndRelease(child<QLineEdit>("c_min"));
    QTRY_COMPARE(messages_->seen.size(), 3u);
    QTRY_COMPARE(focus(), child<QComboBox>("C_Date"));

    // A valid day lets the user go on.
    QTest::keyClick(focus(), Qt::Key_Up);
    QTest::keyClick(focus(), Qt::Key_Up);
    QCOMPARE(child<QComboBox>("C_Date")->currentText(), QStringLiteral("28"));
    tab();
    QCOMPARE(messages_->seen.size(), 3u);
    QCOMPARE(focus(), child<QLineEdit>("c_hour"));
}

void Form1Test::leavingAnInvalidDate_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("heldBack");

    // Back to where the date is put right: no message.
    QTest::newRow("Shift+Tab") << u"Shift+Tab"_s << u"C_month"_s << false;
    QTest::newRow("click on the year box") << u"click"_s << u"C_Year"_s << false;
    QTest::newRow("click on the month list") << u"click"_s << u"C_month"_s << false;
    // Anywhere else: one message, and the day list keeps the focus.
    QTest::newRow("Tab") << u"Tab"_s << u"c_hour"_s << true;
    QTest::newRow("click on the hour box") << u"click"_s << u"c_hour"_s << true;
    QTest::newRow("click on the minute box") << u"click"_s << u"c_min"_s << true;
    QTest::newRow("click on OK") << u"click"_s << u"Command2"_s << true;
}

void Form1Test::leavingAnInvalidDate()
{
    QFETCH(QString, move);
    QFETCH(QString, target);
    QFETCH(bool, heldBack);

    dateInTheDayList(u"19011"_s, u"02"_s, u"05"_s);
    auto *to = child<QWidget>(target.toLatin1().constData());
    if (move == QLatin1String("Tab"))
        QTest::keyClick(focus(), Qt::Key_Tab);
    else if (move == QLatin1String("Shift+Tab"))
        QTest::keyClick(focus(), Qt::Key_Backtab, Qt::ShiftModifier);
    else
        pressAndRelease(to);
    if (auto *list = qobject_cast<QComboBox *>(to))
        list->hidePopup(); // a click opens it
    settle();

    QCOMPARE(window_->state().DateText, "02/05/19011");
    if (heldBack) {
        QTRY_COMPARE(messages_->seen.size(), 1u);
        QCOMPARE(messages_->seen[0].text, QStringLiteral("Date is not correct"));
        QTRY_COMPARE(focus(), child<QComboBox>("C_Date"));
    } else {
        // The window's own focus: offscreen, the window stays inactive once
        // a list's popup has closed.
        QTRY_COMPARE(window_->focusWidget(), to);
    }
    settle();
    QCOMPARE(messages_->seen.size(), heldBack ? 1u : 0u);
    QVERIFY(lines().at(0).isEmpty());
}

void Form1Test::mistypedYearPutRight()
{
    dateInTheDayList(u"19011"_s, u"02"_s, u"05"_s);
    tab();
    QTRY_COMPARE(messages_->seen.size(), 1u);
    QTRY_COMPARE(focus(), child<QComboBox>("C_Date"));

    QTest::keyClick(focus(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(focus(), Qt::Key_Backtab, Qt::ShiftModifier);
    settle();
    QCOMPARE(focus(), child<QLineEdit>("C_Year"));
    QTest::keyClicks(focus(), QStringLiteral("1901")); // over the selected typo
    for (const char *name : {"C_Year", "C_month", "C_Date"}) {
        QCOMPARE(focus()->objectName(), QLatin1String(name));
        tab();
    }
    QCOMPARE(focus(), child<QLineEdit>("c_hour"));
    QCOMPARE(messages_->seen.size(), 1u);
    QCOMPARE(window_->state().DateText, "02/05/1901");
    QCOMPARE(window_->state().DayStem, 1); // "Giap" "Dan"
    QCOMPARE(window_->state().DayBranch, 3);
}

void Form1Test::invalidTimeMessage_data()
{
    invalidDateMessage_data();
}

void Form1Test::invalidTimeMessage()
{
    QFETCH(MessageWatcher::Answer, answer);
    messages_->answer = answer;
    enterAll(u"1901"_s, u"02"_s, u"05"_s, u"24"_s, u"0"_s);
    QTRY_COMPARE(messages_->seen.size(), 1u);
    QCOMPARE(messages_->seen[0].title, QStringLiteral("Wrong Time"));
    QCOMPARE(messages_->seen[0].text, QStringLiteral("Time is not correct"));
    QCOMPARE(messages_->seen[0].icon, QMessageBox::Warning);
    QTRY_COMPARE(focus(), child<QLineEdit>("c_hour"));
}

void Form1Test::minuteBoxLeftByAClickOnTheHourBox()
{
    for (const QString &text : {u"1901"_s, u"02"_s, u"05"_s, u"21"_s})
        typeAndTab(text);
    QTest::keyClicks(focus(), QStringLiteral("30"));
    QTest::mouseClick(child<QLineEdit>("c_hour"), Qt::LeftButton);
    settle();
    QCOMPARE(focus(), child<QPushButton>("Command2"));
    QCOMPARE(window_->state().HourBranch, 0); // "Hoi"
    QVERIFY(messages_->seen.empty());
}

void Form1Test::noLeavingWithoutAMove()
{
    dateInTheDayList(u"1901"_s, u"02"_s, u"30"_s);
    auto *days = child<QComboBox>("C_Date");
    days->showPopup();
    QVERIFY(QTest::qWaitForWindowExposed(days->view()->window()));
    days->hidePopup();
    settle();
    QVERIFY(messages_->seen.empty());
    QCOMPARE(focus(), days);

    // Nor is another window taking the activation; and the window left for
    // it stays left, where no X server tells it otherwise.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    settle();
    QVERIFY(other.isActiveWindow());
    QVERIFY(!window_->isActiveWindow());
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    settle();
    QVERIFY(messages_->seen.empty());
    QCOMPARE(focus(), days);
}

void Form1Test::windowsOwnMoveIsNoLeaving()
{
    for (const QString &text : {u"1901"_s, u"02"_s, u"05"_s, u"8"_s})
        typeAndTab(text);
    QTest::keyClicks(focus(), QStringLiteral("30"));
    // The user picks an impossible day, then the minute box is left for the
    // day list: the window itself takes the focus on to OK, and the day list
    // was never left by the user.
    auto *days = child<QComboBox>("C_Date");
    days->setCurrentIndex(29);
    days->setFocus(Qt::MouseFocusReason);
    settle();
    QCOMPARE(focus(), child<QPushButton>("Command2"));
    QVERIFY(messages_->seen.empty());
}

void Form1Test::okConvertsWhatTheBoxesShow()
{
    enterAll(u"1901"_s, u"02"_s, u"05"_s, u"8"_s, u"30"_s);
    auto *hour = child<QLineEdit>("c_hour");
    hour->clear();
    QTest::keyClicks(hour, QStringLiteral("21"));
    QTest::mouseClick(child<QPushButton>("Command2"), Qt::LeftButton);
    settle();
    QCOMPARE(lines().at(0), QStringLiteral(" Gio : At Hoi    "));

    // The year box is read again too.
    auto *year = child<QLineEdit>("C_Year");
    year->clear();
    QTest::keyClicks(year, QStringLiteral("2024"));
    QTest::keyClick(window_.get(), Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(lines().at(3), QStringLiteral("Nam  : Giap Thin"));
    QCOMPARE(lines().at(2), u"Thang: Binh Dan"_s + Pad);
    QVERIFY(messages_->seen.empty());
}

void Form1Test::okWithAnInvalidDate()
{
    enterAll(u"1901"_s, u"02"_s, u"05"_s, u"8"_s, u"30"_s);
    QTest::keyClick(focus(), Qt::Key_Return);
    const QStringList before = lines();
    // 29 February of a year that has none.
    child<QComboBox>("C_month")->setCurrentIndex(1);
    child<QComboBox>("C_Date")->setCurrentIndex(28);
    QTest::keyClick(child<QPushButton>("Command2"), Qt::Key_Return);
    settle();
    QTRY_COMPARE(messages_->seen.size(), 1u);
    QCOMPARE(messages_->seen[0].text, QStringLiteral("Date is not correct"));
    QTRY_COMPARE(focus(), child<QComboBox>("C_Date"));
    QCOMPARE(lines(), before);

    // From the day list itself, Alt+O shows the message once.
    QTest::keyClick(focus(), Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(messages_->seen.size(), 2u);
    settle();
    QCOMPARE(messages_->seen.size(), 2u);
    QTRY_COMPARE(focus(), child<QComboBox>("C_Date"));
    QCOMPARE(lines(), before);
}

// A wrong date waits in the day list, or a wrong time in the minute box.
static void addWrongBoxRows()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("backTo");
    QTest::newRow("day list") << u"C_Date"_s << u"Date is not correct"_s << u"C_Date"_s;
    QTest::newRow("minute box") << u"c_min"_s << u"Time is not correct"_s << u"c_hour"_s;
}

void Form1Test::focusInAWrongBox(const QString &box)
{
    if (box == QLatin1String("C_Date")) {
        dateInTheDayList(u"1901"_s, u"02"_s, u"30"_s);
    } else {
        for (const QString &text : {u"1901"_s, u"02"_s, u"05"_s, u"8"_s})
            typeAndTab(text);
        QTest::keyClicks(focus(), QStringLiteral("60"));
    }
    QCOMPARE(focusName(), box);
}

void Form1Test::oneClickTwoFailuresOneMessage_data()
{
    addWrongBoxRows();
}

void Form1Test::oneClickTwoFailuresOneMessage()
{
    QFETCH(QString, box);
    QFETCH(QString, message);
    QFETCH(QString, backTo);

    // The click leaves the box and presses OK: both find the input wrong.
    // The second finds the message open and neither opens it again nor
    // moves the focus behind it (Qt refuses a second exec with a warning).
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^QDialog::exec")));
    focusInAWrongBox(box);
    QTest::mouseClick(child<QPushButton>("Command2"), Qt::LeftButton);
    QTRY_COMPARE(messages_->seen.size(), 1u);
    QCOMPARE(messages_->seen[0].text, message);
    QTRY_COMPARE(focusName(), backTo);
    settle();
    QCOMPARE(messages_->seen.size(), 1u);
    QVERIFY(lines().at(0).isEmpty());
}

void Form1Test::enterInTheMinuteBoxPressesNothing()
{
    for (const QString &text : {u"1901"_s, u"02"_s, u"05"_s, u"8"_s})
        typeAndTab(text);
    QTest::keyClicks(focus(), QStringLiteral("30"));
    QTest::keyClick(focus(), Qt::Key_Return);
    QTest::keyClick(focus(), Qt::Key_Escape);
    settle();
    QCOMPARE(focus(), child<QLineEdit>("c_min"));
    QVERIFY(lines().at(0).isEmpty());
    QVERIFY(window_->isVisible());
}

void Form1Test::exitPressedLeavingAWrongBox_data()
{
    addWrongBoxRows();
}

void Form1Test::exitPressedLeavingAWrongBox()
{
    QFETCH(QString, box);

    // As a person presses it: down, a while, up.
    focusInAWrongBox(box);
    auto *exit = child<QPushButton>("Command1");
    QVERIFY(programEnds([exit] {
        QTest::mousePress(exit, Qt::LeftButton);
        // Let go once the press's own work is done, as a person's hold
        // outlasts it.
        QMetaObject::invokeMethod(exit, [exit] { QTest::mouseRelease(exit, Qt::LeftButton); },
                                  Qt::QueuedConnection);
    }));
    QVERIFY(!window_->isVisible());
    QVERIFY(messages_->seen.empty());
}

void Form1Test::exitByKeys()
{
    QVERIFY(programEnds([this] {
        QTest::keyClick(focus(), Qt::Key_E, Qt::AltModifier); // Alt+E presses Exit
    }));
    QVERIFY(!window_->isVisible());

    for (const Qt::Key key : {Qt::Key_Enter, Qt::Key_Space}) {
        showWindow();
        child<QPushButton>("Command1")->setFocus();
        QVERIFY(programEnds([this, key] { QTest::keyClick(focus(), key); }));
        QVERIFY(!window_->isVisible());
    }
}

void Form1Test::okBeforeTheFirstFrame()
{
    // OK pressed before the window was ever painted still has lines to show.
    Form1 unseen;
    unseen.findChild<QLineEdit *>(QStringLiteral("C_Year"))->setText(QStringLiteral("1901"));
    unseen.findChild<QComboBox *>(QStringLiteral("C_month"))->setCurrentIndex(1);
    unseen.findChild<QComboBox *>(QStringLiteral("C_Date"))->setCurrentIndex(4);
    unseen.findChild<QLineEdit *>(QStringLiteral("c_hour"))->setText(QStringLiteral("8"));
    unseen.findChild<QLineEdit *>(QStringLiteral("c_min"))->setText(QStringLiteral("30"));
    unseen.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    QVERIFY(!unseen.testAttribute(Qt::WA_WState_Created)); // never shown, never painted
    QStringList shown;
    for (const char *name : ResultBoxes)
        shown << unseen.findChild<QLineEdit *>(QLatin1String(name))->text();
    QCOMPARE(shown, QStringList({u" Gio : Mau Thin  "_s, u" Ngay : Giap Dan"_s + Pad, u"Thang: Canh Dan"_s + Pad,
                                 u"Nam  : Tan Suu"_s}));
}

void Form1Test::focusInTheYearBoxBeforeActivation()
{
    // Where no window manager activates the window, the year box is where
    // the focus goes the moment it is: the window's own focus from the start.
    Form1 inactive;
    QCOMPARE(inactive.focusWidget(), inactive.findChild<QLineEdit *>(QStringLiteral("C_Year")));
}

void Form1Test::applicationFontKept()
{
    // The window gives its own controls the design's fonts; the
    // application's font, which messages and other windows use, stays the
    // desktop's.
    QCOMPARE(QApplication::font(), desktopFont_);
    enterAll(u"1901"_s, u"02"_s, u"05"_s, u"8"_s, u"30"_s);
    QTest::keyClick(focus(), Qt::Key_Return);
    QVERIFY(!lines().at(0).isEmpty());
    QCOMPARE(QApplication::font(), desktopFont_);
    QCOMPARE(window_->font().family(), child<QWidget>("Label1")->font().family());
}

void Form1Test::inputsNamedByTheirCaptions()
{
    const std::pair<const char *, const char *> labelled[] = {
        {"C_Year", "Label1"}, {"C_month", "Label2"}, {"C_Date", "Label3"},
        {"c_hour", "Label4"}, {"c_min", "Label5"},
    };
    for (const auto &[input, label] : labelled) {
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(child<QWidget>(input));
        QAccessibleInterface *caption = QAccessible::queryAccessibleInterface(child<QLabel>(label));
        QVERIFY(field && caption);
        QCOMPARE(field->text(QAccessible::Name), caption->text(QAccessible::Name));
        const auto relations = field->relations(QAccessible::Label);
        QVERIFY2(std::any_of(relations.begin(), relations.end(),
                             [caption](const auto &r) { return r.first->object() == caption->object(); }),
                 input);
    }
    // On Linux a list is named by what is chosen in it, as GTK's are, and
    // labelled by its caption through the relation; its caption's name
    // stands in while nothing is chosen.
    auto *months = child<QComboBox>("C_month");
    months->setCurrentIndex(11);
    QCOMPARE(QAccessible::queryAccessibleInterface(months)->text(QAccessible::Value),
             QStringLiteral("12"));
    QCOMPARE(QAccessible::queryAccessibleInterface(months)->relations(QAccessible::Label).size(), 1);
    for (const char *button : {"Command1", "Command2"})
        QVERIFY(!QAccessible::queryAccessibleInterface(child<QPushButton>(button))
                     ->text(QAccessible::Name)
                     .isEmpty());
    QAccessibleInterface *beach = QAccessible::queryAccessibleInterface(child<QLabel>("Image2"));
    QCOMPARE(beach->role(), QAccessible::Graphic);
    QCOMPARE(beach->text(QAccessible::Name),
             QStringLiteral("A beach: the sea, sand, a palm tree, the sun, clouds and birds"));
}

void Form1Test::resultsNamedAndToldAfterOk()
{
    const NewsWatcher news(child<QWidget>("Shape1"));
    enterAll(u"1901"_s, u"02"_s, u"05"_s, u"8"_s, u"30"_s);
    QTest::keyClick(focus(), Qt::Key_Return);
    const std::pair<const char *, const char *> results[] = {
        {"L_hour", "Hour"}, {"l_ngay", "Day"}, {"l_month", "Month"}, {"l_year", "Year"}};
    const QStringList shown = lines();
    for (std::size_t i = 0; i < std::size(results); ++i) {
        QAccessibleInterface *box =
            QAccessible::queryAccessibleInterface(child<QLineEdit>(results[i].first));
        QCOMPARE(box->text(QAccessible::Name), QLatin1String(results[i].second));
        // Read as text that cannot be changed.
        QVERIFY(box->state().readOnly);
        QAccessibleTextInterface *text = box->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), shown[static_cast<int>(i)]);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(child<QWidget>("Shape1"))->text(QAccessible::Name),
             QStringLiteral("Results"));
    // They are told at once as the panel's news; OK itself carries nothing
    // that a later change of the boxes would leave stale.
    QCOMPARE(news.told,
             QStringList{u"Gio : Mau Thin, Ngay : Giap Dan, Thang: Canh Dan, Nam : Tan Suu"_s});
#ifndef CYCLECAL_QT68_BRIDGE
    // Before Qt 6.8, by a notification shown with them.
    QAccessibleInterface *notice =
        QAccessible::queryAccessibleInterface(child<QWidget>("ResultsNotice"));
    QCOMPARE(notice->role(), QAccessible::Notification);
    QVERIFY(!notice->state().invisible);
#endif
    QVERIFY(QAccessible::queryAccessibleInterface(child<QPushButton>("Command2"))
                ->text(QAccessible::Description)
                .isEmpty());
}

void Form1Test::readingOrderTopToBottom()
{
    // The window's controls, then the result lines in their panel, each
    // run down the window.
    const auto readingOrder = [](QWidget *widget) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(widget);
        QStringList names;
        int top = std::numeric_limits<int>::min();
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *item = node->child(i);
            const QString name = item->object() ? item->object()->objectName() : QString();
            if (item->rect().top() < top)
                names << QStringLiteral("(above the one before:)");
            top = item->rect().top();
            names << name;
        }
        return names;
    };
    screenReaderArrives();
    QCOMPARE(readingOrder(window_.get()),
             QStringList({u"Label1"_s, u"C_Year"_s, u"Image2"_s, u"Label2"_s, u"C_month"_s, u"Label3"_s, u"C_Date"_s,
                          u"Label4"_s, u"c_hour"_s, u"Label5"_s, u"c_min"_s, u"Shape1"_s, u"Command2"_s, u"Command1"_s}));
#ifdef CYCLECAL_QT68_BRIDGE
    QCOMPARE(readingOrder(child<QWidget>("Shape1")),
             QStringList({u"L_hour"_s, u"l_ngay"_s, u"l_month"_s, u"l_year"_s}));
#else
    QCOMPARE(readingOrder(child<QWidget>("Shape1")),
             QStringList({u"ResultsNotice"_s, u"L_hour"_s, u"l_ngay"_s, u"l_month"_s, u"l_year"_s}));
#endif
}

void Form1Test::screenReaderAfterAWindowIsGone()
{
    // A reader arriving later reaches only the windows still open: the
    // application's accessible windows are this test's window alone.
    {
        Form1 gone;
        gone.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gone));
    }
    screenReaderArrives();
    QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
    QVERIFY(application);
    QList<QObject *> windows;
    for (int i = 0; i < application->childCount(); ++i) {
        if (QAccessibleInterface *child = application->child(i))
            windows << child->object();
    }
    QCOMPARE(windows, QList<QObject *>{window_.get()});
    QCOMPARE(lines(), QStringList(4, QString()));
}

void Form1Test::resultsToldOnceEachOk()
{
    // Each OK tells the lines anew, by Enter, Space, a click or Alt+O;
    // nothing is told before the first.
    const NewsWatcher news(child<QWidget>("Shape1"));
    enterAll(u"1901"_s, u"02"_s, u"05"_s, u"8"_s, u"30"_s);
    QVERIFY(news.told.isEmpty());
#ifndef CYCLECAL_QT68_BRIDGE
    // Hidden until then: a reader would speak it as the window came into view.
    QVERIFY(!child<QWidget>("ResultsNotice")->isVisible());
#endif
    auto *ok = child<QPushButton>("Command2");
    const std::function<void()> presses[] = {
        [&] { QTest::keyClick(ok, Qt::Key_Return); },
        [&] { QTest::keyClick(ok, Qt::Key_Space); },
        [&] { QTest::mouseClick(ok, Qt::LeftButton); },
        [&] { QTest::keyClick(child<QLineEdit>("C_Year"), Qt::Key_O, Qt::AltModifier); },
    };
    QStringList told;
    for (const auto &press : presses) {
        child<QLineEdit>("l_year")->clear();
        press();
        QTRY_COMPARE(lines().at(3), QStringLiteral("Nam  : Tan Suu"));
        told << QStringLiteral("Gio : Mau Thin, Ngay : Giap Dan, Thang: Canh Dan, Nam : Tan Suu");
        QCOMPARE(news.told, told);
    }
#ifndef CYCLECAL_QT68_BRIDGE
    // The notification is drawn nowhere: the window looks the same with it
    // shown.
    auto *notice = child<QWidget>("ResultsNotice");
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->geometry(), QRect(QPoint(0, 0), child<QWidget>("Shape1")->size()));
    QVERIFY(!notice->autoFillBackground());
#endif
}

namespace {

// What the accessibility update handler, a plain function, heard.
QStringList &announced()
{
    static QStringList heard;
    return heard;
}

} // namespace

void Form1Test::listsTellTheirValue()
{
    // A list's value is announced (Qt 6.8, but on Windows, where the value
    // change itself is told) or is its description; its hidden
    // list follows it, so that a reader, which hears the current item of
    // that list, hears a value chosen with the list closed.
    announced().clear();
    QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
#ifdef CYCLECAL_QT68_BRIDGE
        if (event->type() == QAccessible::Announcement)
            announced() << static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#else
        Q_UNUSED(event);
#endif
    });
    QAccessible::setActive(true);
    struct Restore {
        ~Restore()
        {
            QAccessible::setActive(false);
            QAccessible::installUpdateHandler(nullptr);
        }
    } restore;
    typeAndTab(QStringLiteral("1901"));
    auto *months = child<QComboBox>("C_month");
    QCOMPARE(focus(), months);
#ifdef CYCLECAL_QT68_BRIDGE
    QStringList expectedAnnouncements;
#endif
    for (const char *expected : {"01", "02"}) {
        QTest::keyClick(months, Qt::Key_Down);
        QCOMPARE(months->currentText(), QLatin1String(expected));
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(months);
        QCOMPARE(list->text(QAccessible::Value), QLatin1String(expected));
#ifdef CYCLECAL_QT68_BRIDGE
#ifdef CYCLECAL_ANNOUNCES_LIST_VALUES
        expectedAnnouncements << QLatin1String(expected);
#endif
        QCOMPARE(announced(), expectedAnnouncements);
        QCOMPARE(list->text(QAccessible::Description), QString());
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Calendar Month :"));
        QCOMPARE(list->childCount(), 1);
        QCOMPARE(list->child(0)->object(), months->view());
        QCOMPARE(list->indexOfChild(list->child(0)), 0);
        // The bridge asks for the attributes the list names, the value text
        // among them.
        QCOMPARE(list->attributesInterface()->attributeKeys(),
                 QList<QAccessible::Attribute>{QAccessible::Attribute::Custom});
        using Attributes = QHash<QString, QString>;
        const Attributes custom = list->attributesInterface()
                                      ->attributeValue(QAccessible::Attribute::Custom)
                                      .value<Attributes>();
        QCOMPARE(custom.value(QStringLiteral("valuetext")), QLatin1String(expected));
#else
        QCOMPARE(list->text(QAccessible::Description), QLatin1String(expected));
#endif
        QCOMPARE(months->view()->currentIndex().row(), months->currentIndex());
    }
}

void Form1Test::listsOfferAComboBoxsActions()
{
    // Switch and voice control, and a reader's activate command, open a list
    // through the actions that any combo box offers.
    QComboBox bare;
    QAccessibleActionInterface *bareActions = QAccessible::queryAccessibleInterface(&bare)->actionInterface();
    const QStringList offered = bareActions->actionNames();
    QVERIFY(offered.contains(QAccessibleActionInterface::showMenuAction()));
    QVERIFY(offered.contains(QAccessibleActionInterface::pressAction()));
    showWindow();
    for (const char *name : {"C_month", "C_Date"}) {
        auto *list = child<QComboBox>(name);
        QAccessibleActionInterface *actions = QAccessible::queryAccessibleInterface(list)->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), offered);
        for (const QString &action : offered) {
            QCOMPARE(actions->localizedActionDescription(action), bareActions->localizedActionDescription(action));
            QCOMPARE(actions->keyBindingsForAction(action), bareActions->keyBindingsForAction(action));
            actions->doAction(action);
            QTRY_VERIFY(list->view()->isVisible());
            list->hidePopup();
            QTRY_VERIFY(!list->view()->isVisible());
        }
    }
}

void Form1Test::newsToAPanelWithoutItsNotice()
{
    // A panel that was never prepared for news takes it as no news.
    QWidget panel;
    converter::screenreader::tellNews(&panel, u"Gio : Mau Thin"_s);
    QVERIFY(panel.findChildren<QWidget *>().isEmpty());
}

void Form1Test::emptyTextBoxTakesTabFocusPlainly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selected"); // all of it, once the Tab arrives
    QTest::newRow("empty") << u""_s << false;
    QTest::newRow("holding text") << u"21"_s << true;
}

void Form1Test::emptyTextBoxTakesTabFocusPlainly()
{
    QFETCH(QString, text);
    QFETCH(bool, selected);

    // Reached by Tab, a box holding text selects it; an empty one moves
    // neither its selection nor its caret, which a reader would otherwise
    // hear of before the focus itself.
    // The caret shows without blinking while its pixels are read.
    QStyleHints *hints = QGuiApplication::styleHints();
    struct Restore {
        QStyleHints *hints;
        int flashTime;
        ~Restore() { hints->setCursorFlashTime(flashTime); }
    } restore{hints, hints->cursorFlashTime()};
    hints->setCursorFlashTime(0);
    typeAndTab(QStringLiteral("1901"));
    typeAndTab(QStringLiteral("02"));
    auto *hour = child<QLineEdit>("c_hour");
    hour->setText(text);
    QSignalSpy selectionMoves(hour, &QLineEdit::selectionChanged);
    QSignalSpy caretMoves(hour, &QLineEdit::cursorPositionChanged);
    QTest::keyClicks(focus(), QStringLiteral("05"));
    tab();
    QCOMPARE(focus(), hour);
    QCOMPARE(hour->hasSelectedText(), selected);
    QCOMPARE(selectionMoves.count() + caretMoves.count() > 0, selected);
    // An empty one shows its caret all the same: a column of black, the
    // height of a line of text.
    const QImage shown = hour->grab().toImage();
    int tallest = 0;
    for (int x = 0; x < shown.width(); ++x) {
        int run = 0;
        for (int y = 0; y < shown.height(); ++y) {
            run = shown.pixelColor(x, y) == QColor(Qt::black) ? run + 1 : 0;
            tallest = std::max(tallest, run);
        }
    }
    if (!selected)
        QVERIFY2(tallest >= 10, qPrintable(QString::number(tallest)));
    QTest::keyClicks(hour, QStringLiteral("8"));
    QCOMPARE(hour->text(), QStringLiteral("8")); // typed over what was there
}

void Form1Test::copyResults_data()
{
    QTest::addColumn<QString>("focusOn");
    QTest::addColumn<QString>("selection"); // of that box, before the key
    QTest::addColumn<bool>("results");      // whether the key copies them
    QTest::addColumn<QKeySequence>("key");

    // Every key of the platform's Copy, Ctrl+C and Ctrl+Insert among them.
    for (const QKeySequence &key : QKeySequence::keyBindings(QKeySequence::Copy)) {
        const QByteArray with = " (" + key.toString().toLatin1() + ")";
        QTest::addRow("OK%s", with.constData()) << u"Command2"_s << u""_s << true << key;
        QTest::addRow("Exit%s", with.constData()) << u"Command1"_s << u""_s << true << key;
        QTest::addRow("month list%s", with.constData()) << u"C_month"_s << u""_s << true << key;
        QTest::addRow("day list%s", with.constData()) << u"C_Date"_s << u""_s << true << key;
        QTest::addRow("year box with its text selected%s", with.constData()) << u"C_Year"_s << u"1901"_s << false << key;
        QTest::addRow("year box, nothing selected%s", with.constData()) << u"C_Year"_s << u""_s << true << key;
        QTest::addRow("minute box, nothing selected%s", with.constData()) << u"c_min"_s << u""_s << true << key;
    }
}

void Form1Test::copyResults()
{
    QFETCH(QString, focusOn);
    QFETCH(QString, selection);
    QFETCH(bool, results);
    QFETCH(QKeySequence, key);

    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    // Before the first conversion there is nothing to copy.
    child<QPushButton>("Command2")->setFocus();
    QTest::keySequence(focus(), key);
    QCOMPARE(clipboard->text(), QStringLiteral("before"));

    child<QLineEdit>("C_Year")->setFocus();
    enterAll(u"1901"_s, u"02"_s, u"05"_s, u"8"_s, u"30"_s);
    QTest::keyClick(focus(), Qt::Key_Return);
    auto *target = child<QWidget>(focusOn.toLatin1().constData());
    target->setFocus();
    if (auto *box = qobject_cast<QLineEdit *>(target)) {
        if (selection.isEmpty())
            box->deselect();
        else
            box->selectAll();
    }
    settle();
    QTest::keySequence(target, key);
    QCOMPARE(clipboard->text(), results ? QStringLiteral(" Gio : Mau Thin\n Ngay : Giap Dan\n"
                                                         "Thang: Canh Dan\nNam  : Tan Suu")
                                        : selection);
}

void Form1Test::copyMenuOnThePanel()
{
    // The panel's menu, reached through a line or the panel itself.
    auto *panel = child<QWidget>("Shape1");
    QCOMPARE(panel->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(panel->actions().size(), 1);
    QAction *copy = panel->actions().at(0);
    QCOMPARE(copy->text(), QStringLiteral("&Copy"));
    QVERIFY(!copy->isEnabled());

    enterAll(u"1901"_s, u"02"_s, u"05"_s, u"8"_s, u"30"_s);
    QTest::keyClick(focus(), Qt::Key_Return);
    QVERIFY(copy->isEnabled());
    copy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text().split(QLatin1Char('\n')).at(2),
             QStringLiteral("Thang: Canh Dan"));
    // A right click on a line, which the mouse goes through, or on the
    // panel's margin opens the panel's menu.
    const QPoint lineMiddle = child<QWidget>("l_month")->geometry().center() + panel->pos();
    for (const QPoint at : {lineMiddle, panel->pos() + QPoint(4, 4)}) {
        QStringList shown;
        const WhenShown<QMenu> menus([&shown](QMenu *menu) {
            for (const QAction *action : menu->actions())
                shown << action->text();
            menu->close();
        });
        QTest::mouseClick(window_->windowHandle(), Qt::RightButton, {}, at);
        QTRY_COMPARE(shown, QStringList{u"&Copy"_s});
    }
}

void Form1Test::resultLinesCannotBeSelected()
{
    enterAll(u"1901"_s, u"02"_s, u"05"_s, u"8"_s, u"30"_s);
    QTest::keyClick(focus(), Qt::Key_Return);
    auto *line = child<QLineEdit>("L_hour");
    QVERIFY(!line->text().isEmpty());
    const QPoint start = line->mapTo(window_.get(), QPoint(6, line->height() / 2));
    const QPoint end = start + QPoint(150, 0);
    QWindow *window = window_->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, start + QPoint(50, 0));
    QTest::mouseMove(window, end);
    QTest::mouseRelease(window, Qt::LeftButton, {}, end);
    QTest::mouseDClick(window, Qt::LeftButton, {}, start + QPoint(20, 0));
    settle();
    QVERIFY(!line->hasSelectedText());
    QCOMPARE(focusName(), QStringLiteral("Command2"));
}

void Form1Test::resultLinesDrawnAsMultiLineBoxes()
{
    // Each line draws its text as a frameless multi-line box of its size,
    // font and colours would, to the pixel.
    enterAll(u"1901"_s, u"12"_s, u"07"_s, u"23"_s, u"15"_s);
    QTest::keyClick(focus(), Qt::Key_Return);
    for (const char *name : ResultBoxes) {
        auto *line = child<QLineEdit>(name);
        QPlainTextEdit box;
        box.setFrameShape(QFrame::NoFrame);
        box.setLineWrapMode(QPlainTextEdit::NoWrap);
        box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box.setFont(line->font());
        box.setPalette(line->palette());
        box.setReadOnly(true);
        box.resize(line->size());
        box.setPlainText(line->text());
        const auto pixels = [](QWidget *widget) {
            return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        QVERIFY2(pixels(line) == pixels(&box), name);
    }
}

namespace {

double luminance(const QColor &colour)
{
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double first = luminance(a), second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The colour an empty input is filled with, where its text would stand.
QColor background(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    return image.pixelColor(image.width() / 3, image.height() / 2);
}

} // namespace

namespace {

// A dark desktop, as Breeze Dark or Adwaita-dark: a dark application
// palette, and where its platform theme gives the style its colours, a
// desktop style of other paddings and frames whose standard palette is dark too.
QPalette darkPalette()
{
    QPalette dark = QApplication::palette();
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase,
                            QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark})
        dark.setColor(role, QColor(0x23, 0x26, 0x29));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(0xfc, 0xfc, 0xfc));
    return dark;
}

class DarkDesktopStyle : public QProxyStyle
{
public:
    DarkDesktopStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}
    QPalette standardPalette() const override { return darkPalette(); }
};

// A dark desktop: its palette, and with StyleAndPalette its style too,
// which the application then replaces with its own, as stemconv's main()
// does once Qt has taken the desktop's choices.
class DarkDesktop
{
public:
    enum Kind { Palette, StyleAndPalette };
    explicit DarkDesktop(Kind kind)
        : palette_(QApplication::palette())
    {
        if (kind == StyleAndPalette)
            QApplication::setStyle(new DarkDesktopStyle);
        QApplication::setPalette(darkPalette());
        if (kind == StyleAndPalette)
            QApplication::setStyle(new converter::FlatStyle);
    }
    ~DarkDesktop()
    {
        QApplication::setStyle(new converter::FlatStyle);
        QApplication::setPalette(palette_);
    }
    DarkDesktop(const DarkDesktop &) = delete;
    DarkDesktop &operator=(const DarkDesktop &) = delete;

private:
    QPalette palette_;
};

} // namespace

void Form1Test::inputsReadableOnADarkDesktop_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("application palette") << int(DarkDesktop::Palette);
    QTest::newRow("style's standard palette too") << int(DarkDesktop::StyleAndPalette);
}

void Form1Test::inputsReadableOnADarkDesktop()
{
    QFETCH(int, kind);
    const DarkDesktop desktop{DarkDesktop::Kind(kind)};
    showWindow();
    for (const char *name : {"C_Year", "c_hour", "c_min", "C_month", "C_Date"}) {
        auto *input = child<QWidget>(name);
        const QColor text = input->palette().color(
            qobject_cast<QComboBox *>(input) ? QPalette::ButtonText : QPalette::Text);
        QCOMPARE(text, QColor(0, 0, 255));
        const double ratio = contrast(text, background(input));
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 to 1").arg(QLatin1String(name)).arg(ratio)));
    }
    // The buttons take the desktop's colours, and their labels stay readable.
    const auto face = [](QWidget *button, QPalette::ColorRole role) {
        return contrast(button->palette().color(QPalette::ButtonText), button->palette().color(role));
    };
    QVERIFY(face(child<QPushButton>("Command2"), QPalette::Button) >= 4.5);
    QVERIFY(face(child<QPushButton>("Command1"), QPalette::Window) >= 4.5);
    QCOMPARE(child<QPushButton>("Command1")->palette().color(QPalette::Window),
             QColor(0x23, 0x26, 0x29));
}

void Form1Test::drawnAlikeOnADarkDesktop()
{
    // The form filled, then the month list open: the window and the list's
    // popup as pixels, the two buttons, which follow the desktop, painted out.
    const auto drawn = [this] {
        showWindow();
        for (const QString &text : {u"1901"_s, u"02"_s, u"05"_s, u"8"_s, u"30"_s})
            typeAndTab(text);
        QTest::keyClick(focus(), Qt::Key_Return);
        settle();
        QImage window = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QPainter painter(&window);
        for (const char *name : {"Command1", "Command2"})
            painter.fillRect(child<QWidget>(name)->geometry(), Qt::magenta);
        painter.end();
        auto *month = child<QComboBox>("C_month");
        month->showPopup();
        const bool popupShown = QTest::qWaitForWindowExposed(month->view()->window());
        const QImage popup = month->view()->window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        month->hidePopup();
        const QString hourLine = child<QLineEdit>("L_hour")->text();
        window_.reset();
        return std::tuple{window, popupShown, popup, hourLine};
    };
    const auto [window, popupShown, popup, hourLine] = drawn();
    QVERIFY(popupShown);
    QVERIFY(hourLine.contains(QLatin1String("Gio")));
    for (const auto kind : {DarkDesktop::Palette, DarkDesktop::StyleAndPalette}) {
        const DarkDesktop desktop(kind);
        const auto [darkWindow, darkPopupShown, darkPopup, darkHourLine] = drawn();
        QVERIFY(darkPopupShown);
        QCOMPARE(darkHourLine, hourLine);
        QVERIFY2(darkWindow == window, kind == DarkDesktop::Palette ? "palette" : "style");
        QVERIFY2(darkPopup == popup, kind == DarkDesktop::Palette ? "palette" : "style");
    }
    showWindow(); // for cleanup()
}

void Form1Test::drawnAlikeUnderAStyleSheet()
{
    // An application style sheet (Qt's -stylesheet) for other widgets leaves
    // the window as it is, filled in and converted, Exit focused; OK, whose
    // outline the application's colours tint, painted out.
    const auto drawn = [this] {
        showWindow();
        enterAll(u"1901"_s, u"02"_s, u"05"_s, u"8"_s, u"30"_s);
        QTest::keyClick(focus(), Qt::Key_Return);
        child<QPushButton>("Command1")->setFocus();
        settle();
        QImage image = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(child<QWidget>("Command2")->geometry(), Qt::magenta);
#ifdef CYCLECAL_QT68_BRIDGE
        // Qt 6.8 draws a list's text a pixel lower under any style sheet.
        for (const char *name : {"C_month", "C_Date"})
            painter.fillRect(child<QWidget>(name)->geometry().adjusted(3, 3, -20, -3), Qt::magenta);
#endif
        return image;
    };
    const QImage plain = drawn();
    qApp->setStyleSheet(QStringLiteral("QToolTip { color: red; }"));
    const QImage styled = drawn();
    qApp->setStyleSheet(QString());
    QVERIFY(styled == plain);
}

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
