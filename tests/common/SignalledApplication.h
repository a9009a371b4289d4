// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CloseOnSignals.h"
#include "StandardError.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <memory>

// The application on the offscreen platform, with standard error and CloseOnSignals as main has
// them; one a process, destroyed before exit as main's is. The signals that it handles start with
// their default action, but `ignored` (0 for none), whatever the test program got: a build daemon's
// background job starts with SIGINT ignored.
inline std::unique_ptr<QApplication> SignalledApplication(int ignored = 0)
{
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        std::signal(signal, signal == ignored ? SIG_IGN : SIG_DFL);
    KeepLibrariesFromWaitingOnStandardError();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "glorvane";
    static char* argv[] = {name, nullptr};
    auto app = std::make_unique<QApplication>(argc, argv);
    CloseOnSignals();
    return app;
}

// Runs the event loop with a window until `signal` closes it, and returns the loop's status.
inline int CloseTheWindowBy(int signal)
{
    const auto app = SignalledApplication();
    QWidget window;
    window.show();
    QTimer::singleShot(0, [signal] { std::raise(signal); });
    return app->exec();
}
