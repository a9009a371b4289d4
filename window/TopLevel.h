#pragma once

#include "Frame.h"

#include <QObject>
#include <QSize>
#include <Qt>

class QWidget;

// The flags of a top-level window of `type` (Qt::Window, Qt::Dialog): in the desktop's frame
// with its caption and the `buttons` given (Qt::WindowCloseButtonHint ...) and no others;
// without a frame from the desktop where the window draws its own title bar.
Qt::WindowFlags TopLevelFlags(Frame frame, Qt::WindowType type, Qt::WindowFlags buttons);

// Asks for the keyboard for `window`, a top-level window that is shown, on X11 (Frame::X11): an X
// server without a window manager gives the keyboard to whatever is under the pointer, so the
// game asks for it when its window appears and after a box over it closes. With a window manager
// the request changes nothing; elsewhere the compositor alone gives the keyboard, and nothing is
// asked.
void TakeKeyboard(QWidget* window, Frame frame);

// Keeps the top-level window it is made for at its design size, the size that its layout asks
// for when it is first shown, with its content in the middle of whatever size it has:
//
// - in the desktop's frame, fixed at that size, so that the desktop offers no maximise button
//   and no resizing; with its own title bar, at that size or larger, as a compositor that draws
//   no frame may impose a size (maximised, tiled) that a fixed window cannot take;
// - whatever the desktop makes of it (fullscreen, a compositor's maximise), it takes the whole
//   size given, and back at its design size once the desktop lets go.
class DesignSize : public QObject {
    Q_OBJECT
public:
    DesignSize(QWidget* window, Frame frame);

    // The size it keeps the window at; empty until the window is first shown.
    QSize size() const { return design; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Limits the window to its design size, or to that size and larger.
    void keepToDesign();

    QWidget* window;
    Frame frame;
    QSize design;
};
