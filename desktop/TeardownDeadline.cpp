// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TeardownDeadline.h"

#include "CloseOnSignals.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Bounds the teardown with an alarm: the handler receives only the signal's number, so the exit
// status waits here, stored before the alarm is set.
volatile sig_atomic_t statusAtTheEnd = 0;

[[noreturn]] void EndNow(int)
{
    EndAtOnce(statusAtTheEnd);
}

} // namespace

void TeardownDeadline::start(int status)
{
    statusAtTheEnd = status;
    struct sigaction action {};
    action.sa_handler = EndNow;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    ::alarm(kTeardownSeconds);
    started_ = true;
}

TeardownDeadline::~TeardownDeadline()
{
    // A process has a single alarm: without this check, an object never started would cancel one
    // set elsewhere.
    if (started_)
        ::alarm(0);
}

bool QtTearsDownSafely(const QString& platform, const QVersionNumber& qt)
{
    // The prefix also covers names such as "wayland-egl": there 6.4.2 gives false, 6.5.0 true.
    return !platform.startsWith(QLatin1String("wayland")) || qt >= QVersionNumber(6, 5);
}

void EndWithoutTeardown(int status)
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    std::exit(status);
}
