// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TopLevel.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

Qt::WindowFlags TopLevelFlags(Frame frame, Qt::WindowType type, Qt::WindowFlags buttons)
{
    // Qt takes any title bar hint to mean the desktop's frame, so the frameless window has none;
    // without CustomizeWindowHint it would add the default buttons, maximise among them.
    if (frame == Frame::OwnTitleBar)
        return type | Qt::FramelessWindowHint;
    return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | buttons;
}

void TakeKeyboard(QWidget* window, Frame frame)
{
    // Qt's Wayland platform would ask the compositor in vain, and warn.
    if (frame == Frame::X11 && window->isVisible())
        window->activateWindow();
}

DesignSize::DesignSize(QWidget* window, Frame frame) : QObject(window), window(window), frame(frame)
{
    window->installEventFilter(this);
}

void DesignSize::keepToDesign()
{
    if (frame != Frame::OwnTitleBar) {
        window->setFixedSize(design);
    } else {
        window->setMinimumSize(design);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window->resize(design);
    }
}

bool DesignSize::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window)
        return false;
    if (event->type() == QEvent::Show && design.isEmpty()) {
        // Sent before the window is mapped, so the desktop learns its limits with it.
        design = window->sizeHint();
        keepToDesign();
    } else if (event->type() == QEvent::WindowStateChange && !design.isEmpty()) {
        const Qt::WindowStates state = window->windowState();
        if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
            // No limits: an X window manager keeps even a fullscreen window within them, and Qt's
            // Wayland platform holds the compositor's size to them, which would leave a fixed
            // window in a corner of the screen.
            window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            // On Wayland the size given has been held to them already: a fullscreen window resizes
            // its QWindow to the screen (QWidget::resize would end fullscreen in Qt's eyes). An X
            // window manager gives the size itself, and would take the request for the end of
            // fullscreen.
            QWindow* handle = window->windowHandle();
            if (state & Qt::WindowFullScreen && handle && handle->screen() && frame != Frame::X11)
                handle->resize(handle->screen()->size());
        } else if (!(state & Qt::WindowMinimized)) {
            keepToDesign();
        }
    }
    return false;
}
