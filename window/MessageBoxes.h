#pragma once

#include <QIcon>
#include <QMessageBox>
#include <QString>

// The game's message boxes over one window (MessageBox.h). All boxes share one icon for their
// OK button: a new box would make one of its own each time, and Qt's pixmap cache would keep its
// picture, about 2 KB a box, long after the box is gone.
class MessageBoxes {
public:
    explicit MessageBoxes(QWidget* parent) : parent(parent) {}

    // Returns when the player has closed the box.
    void Show(QMessageBox::Icon icon, const QString& title, const QString& text);

private:
    QWidget* parent;
    QIcon okIcon; // once a box has had one; none where the style gives OK buttons no icon
};
