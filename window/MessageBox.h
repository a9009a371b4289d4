// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TopLevel.h"

#include <QDialog>
#include <QMessageBox>
#include <QString>

class QLabel;
class QPushButton;

// A modal message box over a window: an optional icon, a title, a plain-text message and one OK
// button; Enter and Escape close it too. Like QMessageBox, it sends an accessibility alert when
// shown.
//
// A long text wraps at a readable width, never wider than the screen: at spaces, after each "/"
// of a path, and anywhere in a word too long for a line, so that a path is always shown whole.
// The text cannot be selected, as the breaks are characters in it. A text taller than two thirds
// of the screen scrolls, so that the box and its OK button stay on the screen.
//
// Where the desktop draws the frame, the box is wide enough for the whole title beside the
// frame's buttons. With the game's own title bar the box draws one too. Either way it keeps its
// design size as the window does (DesignSize), with its content in the middle.
class MessageBox : public QDialog {
    Q_OBJECT
public:
    MessageBox(QMessageBox::Icon icon, const QString& title, const QString& text, Frame frame,
               QWidget* parent);

    QMessageBox::Icon icon() const { return shownIcon; }
    // The text as given, without the line breaks added for display.
    QString text() const { return shownText; }
    QLabel* textLabel() const { return label; }
    QPushButton* okButton() const { return ok; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QMessageBox::Icon shownIcon;
    QString shownText;
    QLabel* label = nullptr;
    QPushButton* ok = nullptr;
};

// Returns `text` with a zero-width space, a place to break the line, after each "/" and between
// the graphemes of any piece still wider than `width` pixels in `metrics`.
QString WithLineBreaks(const QString& text, const QFontMetrics& metrics, int width);
