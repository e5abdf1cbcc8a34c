// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#include "butterfly/form2.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace butterfly {

namespace {

#include "butterfly/pictures/closewings.xpm"
#include "butterfly/pictures/openwings.xpm"

// Builds a white maximised window and animates it from a timer. Two hidden labels hold the wing
// pictures; on each timeout step() moves a third label and copies one of their pixmaps into it.
// WingsOpen names the picture due next, so it starts false while the moving label starts with open
// wings. Pressing the button closes the window and ends the event loop.
constexpr int PictureSize = 77;
constexpr int StepRight = 20;
constexpr int StepUp = 5;
constexpr int StepMilliseconds = 500;

// The parent owns the label and deletes it. The name is the key by which findChild finds it.
QLabel *picture(QWidget *parent, const char *name, QPoint place, const char *const xpm[])
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(QRect(place, QSize(PictureSize, PictureSize)));
    label->setPixmap(QPixmap(xpm));
    return label;
}

} // namespace

Form2::Form2(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Butterfly"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    // Where the window stands once restored from maximised.
    move(66, 105);
    resize(446, 276);
    setWindowState(Qt::WindowMaximized);

    exitButton_ = new QPushButton(QStringLiteral("E&xit"), this);
    exitButton_->setObjectName(QStringLiteral("Command1"));
    // Its designed size, in the top left corner.
    exitButton_->setGeometry(10, 10, 105, 33);
    // Enter and Return press it too, like Space.
    exitButton_->setAutoDefault(true);
    exitButton_->setFocus();
    connect(exitButton_, &QPushButton::clicked, this, &Form2::exitPressed);

    main_ = picture(this, "Main", {8, 128}, openwings_picture);
    openWings_ = picture(this, "Openwings", {8, 8}, openwings_picture);
    closedWings_ = picture(this, "closewings", {224, 8}, closewings_picture);
    main_->setAccessibleName(QStringLiteral("Butterfly"));
    // Created after the button, this label would cover part of it if it were shown.
    openWings_->hide();
    closedWings_->hide();

    auto *timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(StepMilliseconds);
    connect(timer, &QTimer::timeout, this, &Form2::step);
    timer->start();
}

void Form2::step()
{
    // The first step goes from (8, 128) to (28, 123). No edge is checked, so the label may leave
    // the window.
    main_->move(main_->x() + StepRight, main_->y() - StepUp);
    main_->setPixmap(WingsOpen ? openWings_->pixmap() : closedWings_->pixmap());
    WingsOpen = !WingsOpen;
}

void Form2::exitPressed()
{
    close();
    // Ends the event loop without relying on this having been the last open window.
    QCoreApplication::quit();
}

} // namespace butterfly
