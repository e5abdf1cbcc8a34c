// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QWidget>

namespace converter {

// A filled rectangle with a one-pixel outline in the window text colour.
class Shape : public QWidget
{
    Q_OBJECT

public:
    explicit Shape(const QColor &fill, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor fill_;
};

} // namespace converter
