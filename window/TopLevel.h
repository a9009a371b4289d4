#pragma once

#include <QObject>
#include <QSize>
#include <Qt>

class QWidget;

// Who draws the frame of the game's top-level windows: the desktop, or the windows themselves,
// with a title bar of the game's own (TitleBar.h), where the compositor draws none
// (FramePlan.h). Chosen once at start-up, for every window of the game.
enum class Frame { Desktop, OwnTitleBar };

// The flags of a top-level window of `type` (Qt::Window, Qt::Dialog): in the desktop's frame
// with its caption and the `buttons` given (Qt::WindowCloseButtonHint ...) and no others;
// without a frame from the desktop where the window draws its own title bar.
Qt::WindowFlags TopLevelFlags(Frame frame, Qt::WindowType type, Qt::WindowFlags buttons);

// Asks for the keyboard for `window`, a top-level window that is shown, where nobody else gives
// it: an X server without a window manager gives the keyboard to whatever is under the pointer,
// and so the game asks for it when its window appears and after a box over it closes, as a window
// manager would give it. Elsewhere (on X11 with a window manager, which gives it anyway, and on
// Wayland, where the compositor alone gives it) the request changes nothing.
void TakeKeyboard(QWidget* window);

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
