// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TopLevel.h"

#include <QIcon>
#include <QMessageBox>
#include <QString>

// The game's message boxes over one window (MessageBox.h), framed as it is. All boxes share one
// icon for their OK button: otherwise each box would create its own, and QPixmapCache would keep
// each one's pixmap, about 2 KB, long after the box is gone.
class MessageBoxes {
public:
    MessageBoxes(QWidget* parent, Frame frame) : parent(parent), frame(frame) {}

    // Shows a modal box; blocks until the player closes it.
    void Show(QMessageBox::Icon icon, const QString& title, const QString& text);
    // True while a box is open.
    bool isShowing() const { return showing; }

private:
    QWidget* parent;
    Frame frame;
    QIcon okIcon; // from the first OK button with an icon; null where the style gives none
    bool showing = false;
};
