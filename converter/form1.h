// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/converterstate.h"

#include <QWidget>

#include <array>

class QAction;
class QComboBox;
class QLineEdit;
class QMessageBox;
class QPushButton;

namespace converter {

// The converter window. Leaving the year box, the day list and the minute
// box captures what they hold; OK shows the double-hour, day, solar month
// and year of what the boxes show.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    const calendar::ConverterState &state() const { return state_; }

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum class Message { Date, Time };

    void focusMoved(QWidget *from, QWidget *to);
    void dayListLeft(QWidget *to);
    void minuteBoxLeft(QWidget *to);
    void okPressed();
    void exitPressed();
    void copyResults();

    void captureYear();
    bool captureDate();
    bool captureHour();
    void showMessage(Message message);
    void moveFocus(QWidget *widget);

    calendar::ConverterState state_;
    bool movingFocus_ = false; // the window itself is moving the focus
    QMessageBox *messageBox_ = nullptr; // made with the first message, shown while open
    QMetaObject::Connection focusWatch_;

    // Inputs, in tab order.
    QLineEdit *yearBox_{};
    QComboBox *monthList_{};
    QComboBox *dayList_{};
    QLineEdit *hourBox_{};
    QLineEdit *minuteBox_{};
    QPushButton *okButton_{};
    QPushButton *exitButton_{};

    // Results in their panel: hour, day, month and year lines, top to
    // bottom.
    QWidget *resultPanel_{};
    std::array<QLineEdit *, 4> resultLines_{};
    QAction *copyAction_{};
};

} // namespace converter
