// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Frame.h"

#include <QObject>
#include <QSize>
#include <Qt>

class QWidget;

// The flags of a top-level window of `type` (Qt::Window, Qt::Dialog): a title and the `buttons`
// given (Qt::WindowCloseButtonHint ...) and no others in the desktop's frame; frameless with the
// game's own title bar.
Qt::WindowFlags TopLevelFlags(Frame frame, Qt::WindowType type, Qt::WindowFlags buttons);

// Activates `window`, a shown top-level window, on X11 (Frame::X11): without a window manager the
// X server gives the keyboard to the window under the pointer, so the game asks for it when its
// window appears and after a box over it closes. A window manager gives it anyway; on Wayland
// only the compositor gives it, and nothing is asked.
void TakeKeyboard(QWidget* window, Frame frame);

// Keeps a top-level window at its design size, its size hint when it is first shown, with its
// content centred in whatever size it has:
//
// - in the desktop's frame, fixed at that size, so that the desktop offers neither maximising nor
//   resizing; with its own title bar, at that size or larger, as a compositor that decorates
//   nothing may impose a size (maximised, tiled) that a fixed window cannot take;
// - maximised or fullscreen, it takes the whole size given, and its design size again after.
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
