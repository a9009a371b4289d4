// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InputBlocker.h"

#include "TitleBar.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Returns the top-level widget of a QWindow, or nullptr.
QWidget* TopLevelOf(QObject* window)
{
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
        if (topLevel->windowHandle() == window)
            return topLevel;
    }
    return nullptr;
}

// Returns the widget under a mouse event sent to a QWindow, before Qt delivers it to that widget
// (and, on a press, gives it the focus).
QWidget* WidgetUnder(QObject* window, QEvent* event)
{
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    QWidget* topLevel = mouse ? TopLevelOf(window) : nullptr;
    return topLevel ? topLevel->childAt(mouse->position().toPoint()) : nullptr;
}

// True for a title bar, the menu bar or a menu.
bool IsWayOut(const QObject* object)
{
    return qobject_cast<const TitleBar*>(object) || qobject_cast<const QMenuBar*>(object) ||
           qobject_cast<const QMenu*>(object);
}

// True for an event that reaches a way out: sent to one, to its window, or to a command's action
// (the shortcut of a command, which runs only if it is enabled).
bool ReachesAWayOut(QObject* watched, QEvent* event)
{
    if (IsWayOut(watched))
        return true;
    if (watched->isWindowType())
        return qobject_cast<QMenu*>(TopLevelOf(watched)) || IsWayOut(WidgetUnder(watched, event));
    return event->type() == QEvent::Shortcut && qobject_cast<QAction*>(watched);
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
    if (ReachesAWayOut(watched, event))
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
