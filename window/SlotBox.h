// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SlotKey.h"

#include <QLineEdit>

// The one-letter box of a slot. It emits signals for what happens to it and edits nothing itself:
// its text is whatever the game sets with showEntry. Unless it has the focus, its border is drawn
// in a colour halfway between Text and Base, so that it stands out from the window and from the
// next box on a dark palette too (Fusion draws its own border darker than the window). Typing, the
// clipboard, drops, the context menu, input methods and assistive technology never change its text,
// and it overrides no shortcut, so every menu shortcut works while it has the focus.
class SlotBox : public QLineEdit {
    Q_OBJECT
public:
    SlotBox(int slot, QWidget* parent);

    int slot() const { return slotIndex; }

    // Shows `text`, the slot's entry, until the next call.
    void showEntry(const QString& text);

Q_SIGNALS:
    void focusReceived(int slot, Qt::FocusReason reason);
    // Left, Right or Delete was pressed in the box.
    void keyDown(int slot, SlotKey key);
    // A character was typed in the box: its code point, or kBackspace or kEnter for those keys.
    // Keys pressed with Ctrl, Alt or Meta type nothing.
    void characterTyped(int slot, char32_t c);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void restoreEntry();

    int slotIndex;
    QString entryText; // from the last showEntry
};
