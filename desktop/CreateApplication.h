// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QByteArray>

#include <memory>

// What Qt finds in the environment besides its platform, as the game has found the desktop.
struct QtEnvironment {
    bool withoutX11Display = false; // DISPLAY is unset: its X server gave no answer
    // DBUS_SESSION_BUS_ADDRESS (SessionBusForQt); left as it is where null.
    QByteArray sessionBus = {};
};

// Creates the application, named glorvane, on `platform` (Qt's platform plugins to try, such as
// "xcb;wayland"), or where it is empty on Qt's choice, which QT_QPA_PLATFORM (`chosenPlatform`,
// as the player set it) makes, with `environment`. Qt sees no other argument, so none of its own
// options apply.
//
// Where no platform starts, Qt would abort with a long story; instead the process ends with
// status 1 and one line on standard error that says why: no display (no DISPLAY, a dead X
// server, no Wayland socket), or a platform plugin that is not installed or cannot be loaded,
// with those that are. A platform that starts without a screen (linuxfb without a frame buffer)
// is no display either; Qt has said why before. What Qt said of a platform that did not start is
// said once another has started. Qt's other messages go to standard error at once (SayQtMessage),
// from whatever thread: Qt may end the process right after one. Where one says that the system
// refused Qt a thread, the process ends with status 1 and that line (QtThreadRefusal.h); where
// Qt's Wayland client finds no shell for its windows, as the first one shows, it ends the same
// way: none would ever show. Where XDG_RUNTIME_DIR is not set, Qt 6.4 makes a runtime folder of
// its own in the temporary folder, with an English warning: the folder is removed, and the
// warning dropped. Call it once.
std::unique_ptr<QApplication> CreateApplication(const QByteArray& platform,
                                                const QByteArray& chosenPlatform,
                                                const QtEnvironment& environment = {});
