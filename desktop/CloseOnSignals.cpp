#include "CloseOnSignals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace {

// The handler may do next to nothing: it writes a byte, and the event loop, which watches the
// other end, does the rest.
int signalled[2] = {-1, -1};

void Notify(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalled[0], &byte, 1);
}

void CloseEveryWindow()
{
    char bytes[16];
    [[maybe_unused]] const ssize_t read = ::read(signalled[1], bytes, sizeof bytes);
    // Every top-level window, shown or not yet: the game's window may still be reading its first
    // tag when the signal comes.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->close();
}

} // namespace

void CloseOnSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalled) != 0)
        return; // the signals keep their default, which ends the process at once
    auto* notifier = new QSocketNotifier(signalled[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, CloseEveryWindow);
    struct sigaction action {};
    action.sa_handler = Notify;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signal, &action, nullptr);
}
