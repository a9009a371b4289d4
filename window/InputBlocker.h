// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// An application event filter that, while active, drops every key, mouse, wheel, touch and
// shortcut event, except those of the ways out of the game: its own title bars (TitleBar.h),
// whose buttons and title keep working as a desktop's frame does, the menu bar and its menus, and
// the shortcuts of the menus' commands. Which commands run meanwhile is the window's to say, by
// enabling them. Unlike disabling a window, it leaves the keyboard focus where it is.
//
// Qt delivers each input event to a QWindow first, which passes it on to a widget: a click on a
// title bar or the menu bar is let through at the window as well as at the bar, and so is every
// event to a menu's window.
class InputBlocker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~InputBlocker() override;

    void setActive(bool active);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool active = false;
};
