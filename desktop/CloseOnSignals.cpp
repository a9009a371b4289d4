// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CloseOnSignals.h"

#include "StandardError.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// How long the event loop has to answer a signal before the process ends without it.
constexpr unsigned kGraceSeconds = 1;

// The handlers use only async-signal-safe calls: a signal writes a byte, and the event loop,
// which watches the other end, does the rest.
int signalled[2] = {-1, -1};
volatile sig_atomic_t received = 0; // the first signal
volatile sig_atomic_t ending = 0;   // the windows are closing, or the event loop has ended
volatile sig_atomic_t closedBy = 0; // the signal that closed the windows

// Ends the process by `signal`, with its default action, as if the game had never handled it.
[[noreturn]] void EndBy(int signal)
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, signal); // blocked in its own handler
    pthread_sigmask(SIG_UNBLOCK, &unblocked, nullptr);
    ::raise(signal);
    ::_exit(128 + signal); // not reached: the default action of each of them ends the process
}

// At exit, once the windows have closed on a signal: what exit would still have done that matters,
// then the signal.
void EndByTheClosingSignal()
{
    PutBackStandardError();
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check(); // LeakSanitizer's own, at the very end of exit, would never run
#endif
    EndBy(closedBy);
}

void Notify(int signal)
{
    if (ending)
        return; // answered already, or the event loop has ended: the process ends as it will
    if (received != 0)
        EndBy(signal); // a second one before the event loop answered the first
    received = signal;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalled[0], &byte, 1);
    ::alarm(kGraceSeconds);
}

void GraceOver(int)
{
    EndBy(received);
}

void CloseEveryWindow()
{
    char bytes[16];
    [[maybe_unused]] const ssize_t read = ::read(signalled[1], bytes, sizeof bytes);
    ::alarm(0);
    ending = 1;
    closedBy = received;
    std::atexit(EndByTheClosingSignal);
    // Every top-level window, shown or not yet: the game's window may still be reading its first
    // tag when the signal comes.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->close();
}

void Handle(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

// Whether the signal was ignored when the program started (nohup, a shell's background job).
bool Ignored(int signal)
{
    struct sigaction current {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

} // namespace

void CloseOnSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalled) != 0)
        return; // the signals keep their default, which ends the process at once
    auto* notifier = new QSocketNotifier(signalled[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, CloseEveryWindow);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { ending = 1; });
    Handle(SIGALRM, GraceOver);
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        if (!Ignored(signal))
            Handle(signal, Notify);
    }
}

void EndAtOnce(int status)
{
    if (closedBy != 0)
        EndBy(closedBy);
    ::_exit(status);
}
