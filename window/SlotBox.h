#pragma once

#include <QLineEdit>

// The one-letter box of a slot. It only reports what happens to it; the game decides.
class SlotBox : public QLineEdit {
    Q_OBJECT
public:
    SlotBox(int slot, QWidget* parent);

    int slot() const { return index; }

Q_SIGNALS:
    // The box received the keyboard focus, for `reason`.
    void focusReceived(int slot, Qt::FocusReason reason);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    int index;
};
