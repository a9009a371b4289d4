// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InputBlocker.h"

#include "TitleBar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Returns the widget under a mouse event sent to a QWindow, before Qt delivers it to that widget
// (and, on a press, gives it the focus).
QWidget* WidgetUnder(QObject* window, QEvent* event)
{
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return nullptr;
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
        if (topLevel->windowHandle() == window)
            return topLevel->childAt(mouse->position().toPoint());
    }
    return nullptr;
}

} // namespace

InputBlocker::~InputBlocker()
{
    setActive(false);
}

void InputBlocker::setActive(bool on)
{
    if (on == active)
        return;
    active = on;
    if (active)
        QApplication::instance()->installEventFilter(this);
    else
        QApplication::instance()->removeEventFilter(this);
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* event)
{
    if (qobject_cast<TitleBar*>(watched) ||
        (watched->isWindowType() && qobject_cast<TitleBar*>(WidgetUnder(watched, event))))
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::InputMethod:
    case QEvent::Drop:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}
