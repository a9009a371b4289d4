// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CloseOnSignals.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

// The application on the offscreen platform, with CloseOnSignals as main has it; one a process.
// The signals that it handles start with their default action, but `ignored` (0 for none):
// whatever the test program got (a build daemon's background job starts with SIGINT ignored).
QApplication& SignalledApplication(int ignored = 0)
{
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        std::signal(signal, signal == ignored ? SIG_IGN : SIG_DFL);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "glorvane";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    CloseOnSignals();
    return app;
}

// Each case runs in a process of its own, with an application on the offscreen platform, gets
// `signals` and then does `then`; the test reads how the process ended.
struct SignalCase {
    const char* name;
    int ignoredAtStart; // a signal ignored when the program started, or 0
    int signals[2];     // sent one after the other, 0 for none
    bool eventLoop;     // the event loop runs (with a window) rather than the program being stuck
    int status;         // the exit status
};

[[noreturn]] void RunCase(const SignalCase& c)
{
    QApplication& app = SignalledApplication(c.ignoredAtStart);
    QWidget window;
    const auto send = [&c] {
        for (int signal : c.signals) {
            if (signal != 0)
                std::raise(signal);
        }
    };
    if (c.eventLoop) {
        window.show();
        QTimer::singleShot(0, send);
        std::_Exit(app.exec());
    }
    send();
    // Stuck, as in a read that never returns: longer than the grace, shorter than the test's
    // patience.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    std::_Exit(0);
}

TEST(CloseOnSignalsTest, closesTheWindowOrEndsAStuckProcessWithinASecond)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const SignalCase cases[] = {
        {"SIGTERM answered by the event loop", 0, {SIGTERM, 0}, true, 0},
        {"SIGINT answered by the event loop", 0, {SIGINT, 0}, true, 0},
        {"SIGTERM to a stuck program, after the grace", 0, {SIGTERM, 0}, false, 128 + SIGTERM},
        {"SIGHUP to a stuck program, after the grace", 0, {SIGHUP, 0}, false, 128 + SIGHUP},
        {"SIGHUP ignored from the start (nohup)", SIGHUP, {SIGHUP, 0}, false, 0},
        {"SIGINT ignored from the start (a background job)", SIGINT, {SIGINT, SIGINT}, false, 0},
    };
    for (const SignalCase& c : cases)
        EXPECT_EXIT(RunCase(c), ::testing::ExitedWithCode(c.status), "") << c.name;
}

// A second signal ends the process at once, well within the grace of the first.
[[noreturn]] void SignalTwiceQuickly()
{
    SignalledApplication();
    std::raise(SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::raise(SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::_Exit(0);
}

TEST(CloseOnSignalsTest, aSecondSignalDoesNotWaitForTheGrace)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(SignalTwiceQuickly(), ::testing::ExitedWithCode(128 + SIGTERM), "");
}

// A window that stays open when it is asked to close (a game that asks first, say).
class StaysOpen : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// Once the event loop has answered a signal, or has ended, the process ends as usual: no grace
// runs out, and a later signal changes nothing.
struct LaterCase {
    const char* name;
    bool staysOpen;          // the window stays open when it is asked to close
    int signalsAtMs[2];      // a SIGTERM this long after the event loop starts, -1 for none
    int loopMs;              // when the event loop ends with kOwnStatus, unless the window closes
    bool signalAfterTheLoop; // a SIGTERM once the event loop has ended
    int status;
};

constexpr int kOwnStatus = 7;

[[noreturn]] void RunLaterCase(const LaterCase& c)
{
    QApplication& app = SignalledApplication();
    const std::unique_ptr<QWidget> window(c.staysOpen ? new StaysOpen : new QWidget);
    window->show();
    for (const int at : c.signalsAtMs) {
        if (at >= 0)
            QTimer::singleShot(at, [] { std::raise(SIGTERM); });
    }
    QTimer::singleShot(c.loopMs, [] { QCoreApplication::exit(kOwnStatus); });
    const int status = app.exec();
    if (c.signalAfterTheLoop) {
        std::raise(SIGTERM);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500)); // past the grace
    }
    std::_Exit(status);
}

TEST(CloseOnSignalsTest, endsAsUsualOnceTheEventLoopHasAnsweredOrEnded)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const LaterCase cases[] = {
        {"a window that stays open, past the grace", true, {0, -1}, 2500, false, kOwnStatus},
        {"a second signal to a window that stays open", true, {0, 500}, 2500, false, kOwnStatus},
        {"a second signal once the window has closed", false, {0, -1}, 2500, true, 0},
        {"a signal once the event loop has ended", false, {-1, -1}, 100, true, kOwnStatus},
    };
    for (const LaterCase& c : cases)
        EXPECT_EXIT(RunLaterCase(c), ::testing::ExitedWithCode(c.status), "") << c.name;
}

} // namespace
