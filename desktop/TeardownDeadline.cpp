#include "TeardownDeadline.h"

#include <unistd.h>

#include <csignal>

namespace {

volatile sig_atomic_t statusAtTheEnd = 0;

[[noreturn]] void EndNow(int)
{
    ::_exit(statusAtTheEnd);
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
    if (started_)
        ::alarm(0);
}
