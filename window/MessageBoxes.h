#pragma once

#include "TopLevel.h"

#include <QIcon>
#include <QMessageBox>
#include <QString>

// The game's message boxes over one window (MessageBox.h), framed as it is. All boxes share one
// icon for their OK button: a new box would make one of its own each time, and Qt's pixmap cache
// would keep its picture, about 2 KB a box, long after the box is gone.
class MessageBoxes {
public:
    MessageBoxes(QWidget* parent, Frame frame) : parent(parent), frame(frame) {}

    // Returns when the player has closed the box.
    void Show(QMessageBox::Icon icon, const QString& title, const QString& text);
    // A box is open, waiting for the player.
    bool isShowing() const { return showing; }

private:
    QWidget* parent;
    Frame frame;
    QIcon okIcon; // once a box has had one; none where the style gives OK buttons no icon
    bool showing = false;
};
