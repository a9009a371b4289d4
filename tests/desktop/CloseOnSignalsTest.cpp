// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CloseOnSignals.h"

#include "Ending.h"
#include "SignalledApplication.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

// Each case runs in a process of its own, with an application on the offscreen platform, gets
// `signals` and then does `then`; the test reads how the process ended.
struct SignalCase {
    const char* name;
    int ignoredAtStart; // a signal ignored when the program started, or 0
    int signals[2];     // sent one after the other, 0 for none
    bool eventLoop;     // the event loop runs (with a window) rather than the program being stuck
    Ending ending;
};

[[noreturn]] void RunCase(const SignalCase& c)
{
    auto app = SignalledApplication(c.ignoredAtStart);
    const auto send = [&c] {
        for (int signal : c.signals) {
            if (signal != 0)
                std::raise(signal);
        }
    };
    if (c.eventLoop) {
        int status = 0;
        {
            QWidget window;
            window.show();
            QTimer::singleShot(0, send);
            status = app->exec();
        }
        app.reset();
        std::exit(status); // as main returns
    }
    send();
    // Stuck, as in a read that never returns, past the grace of a second and short of two. No
    // race: should the process run late, the grace's SIGALRM is taken before the sleep returns.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    std::_Exit(0);
}

TEST(CloseOnSignalsTest, closesTheWindowAndEndsByTheSignalOrEndsAStuckProcessWithinASecond)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const SignalCase cases[] = {
        {"SIGTERM answered by the event loop", 0, {SIGTERM, 0}, true, KilledBy(SIGTERM)},
        {"SIGINT answered by the event loop", 0, {SIGINT, 0}, true, KilledBy(SIGINT)},
        {"SIGHUP answered by the event loop", 0, {SIGHUP, 0}, true, KilledBy(SIGHUP)},
        {"SIGTERM to a stuck program, after the grace", 0, {SIGTERM, 0}, false, KilledBy(SIGTERM)},
        {"SIGHUP to a stuck program, after the grace", 0, {SIGHUP, 0}, false, KilledBy(SIGHUP)},
        {"SIGHUP ignored from the start (nohup)", SIGHUP, {SIGHUP, 0}, false, ExitsWith(0)},
        {"SIGINT ignored from the start (a background job)",
         SIGINT,
         {SIGINT, SIGINT},
         false,
         ExitsWith(0)},
    };
    for (const SignalCase& c : cases)
        EXPECT_EXIT(RunCase(c), c.ending, "") << c.name;
}

// A second signal ends the process at once, well within the grace of the first.
[[noreturn]] void SignalTwiceQuickly()
{
    const auto app = SignalledApplication();
    std::raise(SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::raise(SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::_Exit(0);
}

TEST(CloseOnSignalsTest, aSecondSignalDoesNotWaitForTheGrace)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(SignalTwiceQuickly(), KilledBy(SIGTERM), "");
}

// A window that stays open when it is asked to close (a game that asks first, say).
class StaysOpen : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// Once the event loop has answered a signal, or has ended, the process lives on to its end: no
// grace runs out, and a later signal changes nothing. It then ends as usual, or by the signal
// that the event loop answered.
struct LaterCase {
    const char* name;
    bool staysOpen;          // the window stays open when it is asked to close
    int signalsAtMs[2];      // a SIGTERM this long after the event loop starts, -1 for none
    int loopMs;              // when the event loop ends with kOwnStatus, unless the window closes
    bool signalAfterTheLoop; // a SIGTERM once the event loop has ended
    Ending ending;
    const char* said; // on standard error, once the process has lived past the grace
};

constexpr int kOwnStatus = 7;

[[noreturn]] void RunLaterCase(const LaterCase& c)
{
    auto app = SignalledApplication();
    int status = 0;
    {
        const std::unique_ptr<QWidget> window(c.staysOpen ? new StaysOpen : new QWidget);
        window->show();
        for (const int at : c.signalsAtMs) {
            if (at >= 0)
                QTimer::singleShot(at, [] { std::raise(SIGTERM); });
        }
        QTimer::singleShot(c.loopMs, [] { QCoreApplication::exit(kOwnStatus); });
        status = app->exec();
    }
    app.reset();
    if (c.signalAfterTheLoop)
        std::raise(SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500)); // past the grace
    std::fprintf(stderr, "the event loop ended with %d\n", status);
    std::exit(status); // as main returns
}

TEST(CloseOnSignalsTest, livesOnOnceTheEventLoopHasAnsweredOrEnded)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const LaterCase cases[] = {
        {"a window that stays open, past the grace",
         true,
         {0, -1},
         2500,
         false,
         KilledBy(SIGTERM),
         "ended with 7\n"},
        {"a second signal to a window that stays open",
         true,
         {0, 500},
         2500,
         false,
         KilledBy(SIGTERM),
         "ended with 7\n"},
        {"a second signal once the window has closed",
         false,
         {0, -1},
         2500,
         true,
         KilledBy(SIGTERM),
         "ended with 0\n"},
        {"a signal once the event loop has ended",
         false,
         {-1, -1},
         100,
         true,
         ExitsWith(kOwnStatus),
         "ended with 7\n"},
    };
    for (const LaterCase& c : cases)
        EXPECT_EXIT(RunLaterCase(c), c.ending, c.said) << c.name;
}

} // namespace
