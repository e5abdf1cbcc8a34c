// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "converter/form1.h"

#include "calendar/convert.h"
#include "converter/flatstyle.h"
#include "converter/list.h"
#include "converter/look.h"
#include "converter/screenreader.h"
#include "converter/shape.h"
#include "converter/textbox.h"
#include "converter/x11focus.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace converter {

namespace {

#include "converter/pictures/beach.xpm"

using look::Blue;
using look::Red;
using look::Yellow;

// The window is laid out in twips; 15 twips are one device-independent pixel.
constexpr int Twips = 15;

QRect twips(int left, int top, int width, int height)
{
    return {left / Twips, top / Twips, width / Twips, height / Twips};
}

template <typename Widget>
Widget *place(Widget *widget, const char *name, const QRect &geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

// A result line: a box of text that cannot be changed, read out by its name.
// The mouse goes through it to the panel, so that nothing in it can be
// selected and the panel's menu opens over it. Its text stands where a
// multi-line box would put it, four pixels in from its top left corner.
QLineEdit *makeResultBox(QWidget *parent, const char *name, const QRect &geometry,
                     const char *accessibleName)
{
    auto *box = place(new QLineEdit(parent), name, geometry);
    box->setAccessibleName(QLatin1String(accessibleName));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFrame(false);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setTextMargins(2, 3, 0, 0);
    // Blue on the panel's white.
    box->setPalette(look::controlColours(Blue));
    return box;
}

// A caption, which names the input it is the buddy of.
QLabel *makeCaption(QWidget *parent, const char *name, const QRect &geometry, const char *text)
{
    auto *label = place(new QLabel(QLatin1String(text), parent), name, geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setPalette(look::controlColours(Red));
    return label;
}

QComboBox *makeList(QWidget *parent, const char *name, const QRect &geometry, int count)
{
    auto *combo = place(new List(parent), name, geometry);
    combo->setEditable(false);
    combo->setPalette(look::controlColours(Blue));
    screenreader::readByCaption(combo);
    // All items at once: one by one, each is a change of the list's model.
    QStringList items;
    for (int i = 1; i <= count; ++i)
        items << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    return combo;
}

// Enter and Return press a push button that has the focus; neither button
// is the window's default.
QPushButton *makeButton(QWidget *parent, const char *name, const QRect &geometry, const char *text)
{
    auto *pushButton = place(new QPushButton(QLatin1String(text), parent), name, geometry);
    pushButton->setAutoDefault(true);
    return pushButton;
}

QLineEdit *makeTextBox(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *box = place(new TextBox(parent), name, geometry);
    box->setPalette(look::controlColours(Blue));
    return box;
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Convert To Lunar Calendar By Can & Chi"));
    // The design places the window's frame; its size is the client area's.
    const QRect placed = twips(1500, 1965, 6540, 4755);
    move(placed.topLeft());
    resize(placed.size());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Yellow);
    setPalette(palette);
    setAutoFillBackground(true);
    // The window's font, which the captions, lists, the year box and Exit keep.
    setFont(look::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    const QFont arialBold = look::font(QStringLiteral("Arial"), 8.25, true);

    // Children are made top to bottom, the order in which they are read out.
    QLabel *yearCaption = makeCaption(this, "Label1", twips(360, 240, 1575, 375), "Calendar Year :");
    yearBox_ = makeTextBox(this, "C_Year", twips(2160, 240, 1575, 375));
    yearCaption->setBuddy(yearBox_);

    auto *beach = place(new QLabel(this), "Image2", twips(4320, 240, 1935, 2055));
    beach->setPixmap(QPixmap(beach_picture));
    beach->setScaledContents(true);
    // Named for what it shows, as a sighted user sees it beside the inputs.
    beach->setAccessibleName(
        QStringLiteral("A beach: the sea, sand, a palm tree, the sun, clouds and birds"));

    QLabel *monthCaption = makeCaption(this, "Label2", twips(360, 840, 1575, 375), "Calendar Month :");
    monthList_ = makeList(this, "C_month", twips(2160, 840, 1575, 315), 12);
    monthCaption->setBuddy(monthList_);
    QLabel *dayCaption = makeCaption(this, "Label3", twips(360, 1440, 1575, 375), "Calendar Date :");
    dayList_ = makeList(this, "C_Date", twips(2160, 1440, 1575, 315), 31);
    dayCaption->setBuddy(dayList_);

    QLabel *hourCaption = makeCaption(this, "Label4", twips(360, 2040, 735, 375), "Hour:");
    hourBox_ = makeTextBox(this, "c_hour", twips(1200, 2040, 735, 315));
    hourBox_->setFont(arialBold);
    hourCaption->setBuddy(hourBox_);
    QLabel *minuteCaption = makeCaption(this, "Label5", twips(2160, 2040, 735, 375), "Minute:");
    minuteBox_ = makeTextBox(this, "c_min", twips(3000, 2040, 735, 315));
    minuteBox_->setFont(arialBold);
    minuteCaption->setBuddy(minuteBox_);

    // The white panel holds the four result lines, so that they are read
    // out together.
    resultPanel_ = place(new Shape(Qt::white, this), "Shape1", twips(120, 2520, 4095, 2055));
    resultPanel_->setAccessibleName(QStringLiteral("Results"));
    // Its outline is black.
    resultPanel_->setPalette(look::controlColours(Qt::black));
    screenreader::prepareNews(resultPanel_);
    const QFont italic = look::font(QStringLiteral("Times New Roman"), 10.5, false, true);
    const QPoint panel = resultPanel_->pos();
    const auto inPanel = [panel](const QRect &rect) { return rect.translated(-panel); };
    resultLines_ = {
        makeResultBox(resultPanel_, "L_hour", inPanel(twips(240, 2640, 3855, 375)), "Hour"),
        makeResultBox(resultPanel_, "l_ngay", inPanel(twips(240, 3120, 3855, 375)), "Day"),
        makeResultBox(resultPanel_, "l_month", inPanel(twips(240, 3600, 3855, 375)), "Month"),
        makeResultBox(resultPanel_, "l_year", inPanel(twips(240, 4080, 3855, 375)), "Year"),
    };
    for (QLineEdit *line : resultLines_)
        line->setFont(italic);

    // The lines cannot be selected: Copy, on the panel's menu, or any of the
    // platform's Copy keys (Ctrl+C, Ctrl+Insert) where no selection of a
    // box's own would be copied, takes all four.
    copyAction_ = new QAction(QStringLiteral("&Copy"), this);
    copyAction_->setObjectName(QStringLiteral("CopyResults"));
    copyAction_->setShortcuts(QKeySequence::Copy);
    copyAction_->setShortcutContext(Qt::WindowShortcut);
    copyAction_->setEnabled(false);
    connect(copyAction_, &QAction::triggered, this, &Form1::copyResults);
    addAction(copyAction_);
    resultPanel_->addAction(copyAction_);
#ifdef Q_OS_WASM
    // Qt opens a widget's menu of its actions in a nested loop, which a
    // browser's page cannot wait in: there the menu pops up, and Copy, its
    // item, does the rest.
    resultPanel_->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *menu = new QMenu(resultPanel_);
    menu->addAction(copyAction_);
    connect(resultPanel_, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint &at) { menu->popup(resultPanel_->mapToGlobal(at)); });
#else
    resultPanel_->setContextMenuPolicy(Qt::ActionsContextMenu);
#endif

    okButton_ = makeButton(this, "Command2", twips(4560, 2640, 1575, 375), "&OK");
    okButton_->setFont(arialBold);
    exitButton_ = makeButton(this, "Command1", twips(4560, 3360, 1575, 615), "&Exit");
    // Exit's face is the desktop's window colour, and its label the
    // desktop's, light or dark.
    QPalette exitColours = exitButton_->palette();
    exitColours.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    exitButton_->setPalette(exitColours);
    FlatStyle::makeFlat(yearBox_);
    FlatStyle::makeFlat(exitButton_);

    QWidget *const tabStops[] = {yearBox_,  monthList_, dayList_,    hourBox_,
                                 minuteBox_, okButton_,  exitButton_};
    for (std::size_t i = 0; i + 1 < std::size(tabStops); ++i)
        setTabOrder(tabStops[i], tabStops[i + 1]);
    yearBox_->setFocus();

    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &Form1::focusMoved);
    for (QComboBox *list : {monthList_, dayList_}) {
        connect(list, &QComboBox::currentIndexChanged, this, [list] { screenreader::tellValue(list); });
    }
    connect(okButton_, &QPushButton::clicked, this, &Form1::okPressed);
    connect(exitButton_, &QPushButton::clicked, this, &Form1::exitPressed);
}

Form1::~Form1()
{
    // Closing in ~QWidget moves the focus once more, after this part of the
    // window is gone.
    disconnect(focusWatch_);
}

void Form1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A window manager that made this window active while the message was
    // open (kwin_x11 on a click, xfwm4 under the pointer) sends no focus
    // event when the message closes: the window has the keyboard, and Qt
    // 6.4 drops its activation all the same, once it has waited for one.
    // Asked again, Qt takes the window back, and with it the focus.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible() &&
        !isMinimized() && !QApplication::activeModalWidget() && hasX11InputFocus(this))
        activateWindow();
}

void Form1::paintEvent(QPaintEvent *)
{
    // The design's window carries a picture of its own, a bitmap of one
    // white pixel, drawn in the top left corner of its client area: part of
    // its look, kept.
    QPainter(this).fillRect(0, 0, 1, 1, Qt::white);
}

void Form1::focusMoved(QWidget *from, QWidget *to)
{
    // Leaving a box is a move to another control of this window. A list
    // opening its popup, or a message or another window taking the
    // activation, moves the focus out of the window or to no widget at all,
    // and the way back into the window comes from there.
    if (movingFocus_ || !to || to->window() != this)
        return;
    if (from == yearBox_) {
        captureYear();
    } else if (from == dayList_) {
        // Once the event that moved the focus is done with, not inside the
        // focus change: a message opens after a key or a press has been
        // handled, and the release of that press goes to the message.
        QMetaObject::invokeMethod(this, [this, to] { dayListLeft(to); }, Qt::QueuedConnection);
    } else if (from == minuteBox_) {
        QMetaObject::invokeMethod(this, [this, to] { minuteBoxLeft(to); }, Qt::QueuedConnection);
    }
}

void Form1::dayListLeft(QWidget *to)
{
    if (captureDate())
        return;
    // Exit never holds the user back, and the year box and the month list
    // are where a wrong date is put right.
    if (to == exitButton_ || to == yearBox_ || to == monthList_)
        return;
    showMessage(Message::Date);
}

void Form1::minuteBoxLeft(QWidget *to)
{
    const bool valid = captureHour();
    if (to == exitButton_)
        return;
    if (valid)
        moveFocus(okButton_);
    else
        showMessage(Message::Time);
}

void Form1::okPressed()
{
    // The lines describe what the boxes show now, not what was captured
    // when each box was last left.
    captureYear();
    if (!captureDate()) {
        showMessage(Message::Date);
        return;
    }
    if (!captureHour()) {
        showMessage(Message::Time);
        return;
    }
    const auto lines = calendar::convert(state_, yearBox_->text().toStdString());
    // Written hour, day, month, year, and told to a screen reader at once.
    QStringList spoken;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromStdString(lines[i]);
        resultLines_[i]->setText(line);
        // Shown from its start: where a font stands in wider than the
        // design's, the padding runs past the box, and a line edit would
        // scroll to its end.
        resultLines_[i]->home(false);
        spoken << line.simplified();
    }
    screenreader::tellNews(resultPanel_, spoken.join(QLatin1String(", ")));
    copyAction_->setEnabled(true);
}

void Form1::exitPressed()
{
    close();
    QCoreApplication::quit();
}

// One line each, without the spaces that pad them in the window.
void Form1::copyResults()
{
    QStringList copied;
    for (const QLineEdit *line : resultLines_) {
        QString text = line->text();
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        copied << text;
    }
    QGuiApplication::clipboard()->setText(copied.join(QLatin1Char('\n')));
}

void Form1::captureYear()
{
    state_.captureYear(yearBox_->text().toStdString());
}

bool Form1::captureDate()
{
    return state_.captureDate(monthList_->currentText().toStdString(),
                              dayList_->currentText().toStdString(),
                              yearBox_->text().toStdString());
}

bool Form1::captureHour()
{
    return state_.captureHour(hourBox_->text().toStdString(), minuteBox_->text().toStdString());
}

void Form1::showMessage(Message message)
{
    // One user action can fail two captures (leaving the day list by a click
    // on OK); the message already open answers for both.
    if (messageBox_ && messageBox_->isVisible())
        return;
    const bool date = message == Message::Date;
    // One box, kept once made: a screen reader still asks after the parts of
    // a box it has read when the box is gone.
    if (!messageBox_)
        messageBox_ = new QMessageBox(QMessageBox::Warning, QString(), QString(), QMessageBox::Ok, this);
    messageBox_->setWindowTitle(date ? QStringLiteral("Wrong Date") : QStringLiteral("Wrong Time"));
    messageBox_->setText(date ? QStringLiteral("Date is not correct") : QStringLiteral("Time is not correct"));
    const auto answered = [this, date] {
        activateWindow();
        moveFocus(date ? static_cast<QWidget *>(dayList_) : hourBox_);
    };
#ifdef Q_OS_WASM
    // A browser's page cannot wait for the answer inside this call but with
    // Asyncify, at a megabyte and more to download: the message opens, and
    // its answer moves the focus.
    connect(messageBox_, &QDialog::finished, this, answered, Qt::SingleShotConnection);
    messageBox_->open();
#else
    messageBox_->exec();
    answered();
#endif
}

// A move the window makes itself is no user leaving a box.
void Form1::moveFocus(QWidget *widget)
{
    movingFocus_ = true;
    widget->setFocus(Qt::OtherFocusReason);
    movingFocus_ = false;
}

} // namespace converter
