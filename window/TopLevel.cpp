#include "TopLevel.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

Qt::WindowFlags TopLevelFlags(Frame frame, Qt::WindowType type, Qt::WindowFlags buttons)
{
    // Qt takes any of the title bar's hints to mean a frame from the desktop, so the frameless
    // window has none; and without CustomizeWindowHint it would add the default buttons,
    // maximise among them.
    if (frame == Frame::OwnTitleBar)
        return type | Qt::FramelessWindowHint;
    return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | buttons;
}

DesignSize::DesignSize(QWidget* window, Frame frame) : QObject(window), window(window), frame(frame)
{
    window->installEventFilter(this);
}

void DesignSize::keepToDesign()
{
    if (frame == Frame::Desktop) {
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
        // Sent before the window is mapped: the desktop learns its limits with it.
        design = window->sizeHint();
        keepToDesign();
    } else if (event->type() == QEvent::WindowStateChange && !design.isEmpty()) {
        if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
            // Qt would hold a window to its limits against the desktop's size, which on Wayland
            // leaves it in a corner of what the compositor gives it.
            window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            // By then Qt's Wayland platform has held the window to its limits against the size
            // that the compositor gave it, and a fixed window would sit in a corner of the
            // screen: it asks for the screen's size itself, of the platform's window (the
            // widget's own resize would end its fullscreen in Qt's eyes). On X11 it has the size
            // already, and a window manager would take such a request for the end of fullscreen.
            QWindow* handle = window->windowHandle();
            if (window->windowState() & Qt::WindowFullScreen && handle && handle->screen() &&
                QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
                handle->resize(handle->screen()->size());
        } else if (!(window->windowState() & Qt::WindowMinimized)) {
            keepToDesign();
        }
    }
    return false;
}
