#pragma once

#include "TopLevel.h"

#include <QDialog>
#include <QMessageBox>
#include <QString>

class QLabel;
class QPushButton;

// A modal message box over a window: an optional icon, a title, a text shown as plain text, and
// a single OK button, which Enter and Escape press too. It tells assistive technology that it
// alerts, as Qt's own message boxes do.
//
// A long text is wrapped at a width that reads well and never wider than the screen: at its
// spaces, after each "/" of a path, and anywhere in a word too long for a line, so that a path
// is always shown whole. The text is not for selecting: the breaks are characters of its own. A
// text taller than two thirds of the screen scrolls, so that the box and its OK button stay on it.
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
    // The text as given, without the breaks that the box may show in it.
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

// `text` with a place to break a line (a zero-width space) after each "/", and between the
// characters of any piece that would still be wider than `width` pixels in `metrics`.
QString WithLineBreaks(const QString& text, const QFontMetrics& metrics, int width);
