/*
 * Works as an event filter on the application object, which Qt asks before it delivers an event to
 * an object of the main thread: setActive installs or removes the filter, and eventFilter answers
 * true to drop an event.
 */
#include "InputBlocker.h"

#include "TitleBar.h"

#include <QCoreApplication>
#include <QEvent>

InputBlocker::~InputBlocker()
{
    setActive(false);
}

void InputBlocker::setActive(bool on)
{
    // Installing a filter again would move it ahead of those installed since, so a repeated call
    // changes nothing.
    if (on == active)
        return;
    active = on;
    if (active)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* event)
{
    if (qobject_cast<TitleBar*>(watched))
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
