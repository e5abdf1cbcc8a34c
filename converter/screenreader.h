// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
#pragma once

class QComboBox;
class QString;
class QWidget;

// What the converter window tells a screen reader beyond what Qt tells of
// each control: a list's caption and value, and the results at OK.
// Qt's bridge changed at 6.8, and the build picks the file for its Qt.
namespace converter::screenreader {

// Installs the accessible interfaces the window's lists and results use:
// once, where the application is made.
void install();

// With Qt 6.8's bridge, has `list` named by its caption and read with its
// value, by an interface of its own. Before 6.8 it does nothing: Qt names a
// list by its value there, and tellValue() gives the value as its description.
void readByCaption(QComboBox *list);

// Gives `panel` what tells its news (before Qt 6.8: a notification, made
// before the panel's lines, so that it lies beneath them and comes first in
// the panel for a reader).
void prepareNews(QWidget *panel);

// Tells `text` as the panel's news at once, the focus staying where it is.
void tellNews(QWidget *panel, const QString &text);

// Tells `list`'s new value. Its hidden list, whose current item a reader
// hears, follows it: Qt 6.8's list moves it itself, and before 6.8 this does.
void tellValue(QComboBox *list);

} // namespace converter::screenreader
