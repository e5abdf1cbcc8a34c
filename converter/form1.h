#pragma once

#include "calendar/converterstate.h"

#include <QPixmap>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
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

    const calendar::ConverterState &state() const { return state_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum class Warning { Date, Time };

    void yearLeft();
    void dateLeft(bool towardExit);
    void minuteLeft(bool towardExit);
    void okPressed();
    void exitPressed();

    void captureYear();
    bool captureDate();
    bool captureHour();
    void warn(Warning warning);
    void moveFocusQuietly(QWidget *widget);

    calendar::ConverterState state_;
    QPixmap picture_;
    bool quietFocus_ = false;
    bool warning_ = false;

    QPlainTextEdit *yearLine_;
    QPlainTextEdit *monthLine_;
    QPlainTextEdit *dayLine_;
    QPushButton *okButton_;
    QLineEdit *minuteBox_;
    QLineEdit *hourBox_;
    QPushButton *exitButton_;
    QPlainTextEdit *hourLine_;
    QComboBox *monthList_;
    QComboBox *dayList_;
    QLineEdit *yearBox_;
};

} // namespace converter
