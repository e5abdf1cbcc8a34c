// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace butterfly {

// A maximised white window in which a butterfly climbs up and to the right,
// flapping its wings twice a second, until Exit is pressed.
class Form2 : public QWidget
{
    Q_OBJECT

public:
    explicit Form2(QWidget *parent = nullptr);

    // Whether the butterfly shows its open wings now.
    bool showsOpenWings() const { return !WingsOpen; }

    // One animation step: 20 px right, 5 px up, and the other wing picture.
    void step();

private:
    void exitPressed();

    QPushButton *exitButton_{};
    QLabel *main_{};
    QLabel *openWings_{};
    QLabel *closedWings_{};
    // The picture the next step shows: open wings when true. So the window
    // shows the other one.
    bool WingsOpen = false;
};

} // namespace butterfly
