#pragma once

#include "SlotKey.h"

#include <QLineEdit>

// The one-letter box of a slot. It reports what happens to it and edits nothing itself: its
// text is whatever the game puts there with showEntry. Its edge, but while it has the focus, is
// drawn halfway between its text and its ground, so that it stands out from the window and from
// the next box on a dark palette too (Qt's Fusion draws it darker than the window). Typed
// characters, the clipboard, drops, the context menu, input methods and assistive technology never
// change it, and it claims no shortcut, so every menu shortcut works while it has the focus.
class SlotBox : public QLineEdit {
    Q_OBJECT
public:
    SlotBox(int slot, QWidget* parent);

    int slot() const { return slotIndex; }

    // Shows the entry of the box's slot, and keeps showing it until the next call.
    void showEntry(const QString& text);

Q_SIGNALS:
    // The box received the keyboard focus, for `reason`.
    void focusReceived(int slot, Qt::FocusReason reason);
    // Left, Right or Delete went down in the box.
    void keyDown(int slot, SlotKey key);
    // A character was typed in the box: its code, with kBackspace and kEnter for those keys.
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
    QString entryText; // what the game last put there
};
