// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QVersionNumber>

// Bounds the teardown after the event loop (the windows, the window system's connection, Qt's
// threads), which can hang in Qt (Qt 6.4's Wayland client can, when the compositor's last events
// come as its event thread stops). There is nothing to save by then: should the teardown take
// longer than kTeardownSeconds, the process ends at once with the event loop's status, or by the
// signal that closed the windows (EndAtOnce, CloseOnSignals.h).
//
// Make one before the application, so that it outlives it, and start it once the event loop has
// returned; its destructor cancels it. Uses SIGALRM, which CloseOnSignals no longer needs then.
class TeardownDeadline {
public:
    static constexpr unsigned kTeardownSeconds = 2;

    TeardownDeadline() = default;
    TeardownDeadline(const TeardownDeadline&) = delete;
    TeardownDeadline& operator=(const TeardownDeadline&) = delete;
    ~TeardownDeadline();

    void start(int status);

private:
    bool started_ = false;
};

// Whether Qt may tear the application down on `platform` (a platform plugin's name) in release
// `qt`. Qt 6.4's Wayland client can hang or abort (libwayland's "wl_proxy_unref" assertion) as it
// closes its connection, its event thread racing the main thread; there the process ends without
// that teardown, as there is nothing to save.
bool QtTearsDownSafely(const QString& platform, const QVersionNumber& qt);

// Ends the process with `status` as std::exit does (by the signal that closed the windows, where
// one did: CloseOnSignals.h), leaving the application and its windows as they are. Under
// LeakSanitizer, leaks are looked for first, while what the application holds is still
// reachable.
[[noreturn]] void EndWithoutTeardown(int status);
