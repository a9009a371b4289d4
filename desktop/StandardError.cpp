// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StandardError.h"

#include <cxxabi.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <string>
#include <system_error>
#include <thread>
#include <typeinfo>

namespace {

// Standard error as the program started with it, and how to write to it without waiting.
struct ErrorOutput {
    int descriptor = STDERR_FILENO;
    bool socket = false;
    bool askFirst = false;
    bool mayWait = false; // a pipe, a terminal or a socket: a writer may have to wait

    ErrorOutput()
    {
        struct stat status {};
        if (::fstat(STDERR_FILENO, &status) != 0)
            return;
        socket = S_ISSOCK(status.st_mode);
        mayWait = socket || S_ISFIFO(status.st_mode) || ::isatty(STDERR_FILENO);
        if (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode)) {
            const int own = ::open("/proc/self/fd/2", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (own >= 0)
                descriptor = own;
            else
                askFirst = true;
        }
        // A descriptor of its own for the rest, as standard error may become the game's pipe.
        if (mayWait && descriptor == STDERR_FILENO) {
            if (const int own = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3); own >= 0)
                descriptor = own;
        }
    }

    // How much of `bytes` it takes now: -1 with errno for none (EAGAIN: not now).
    ssize_t WriteSome(std::string_view bytes) const
    {
        if (askFirst) {
            pollfd ready{descriptor, POLLOUT, 0};
            if (::poll(&ready, 1, 0) != 1 || !(ready.revents & POLLOUT)) {
                errno = EAGAIN;
                return -1;
            }
        }
        ssize_t n;
        do {
            n = socket ? ::send(descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL)
                       : ::write(descriptor, bytes.data(), bytes.size());
        } while (n < 0 && errno == EINTR);
        return n;
    }

    // Writes as much of `bytes` as it takes within `patience`.
    void WriteAll(std::string_view bytes, std::chrono::milliseconds patience) const
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!bytes.empty()) {
            const ssize_t n = WriteSome(bytes);
            if (n > 0) {
                bytes.remove_prefix(static_cast<std::size_t>(n));
                continue;
            }
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (n == 0 || errno != EAGAIN || left.count() <= 0)
                return; // the reader is gone, or takes nothing in time: lost
            pollfd ready{descriptor, POLLOUT, 0};
            ::poll(&ready, 1, static_cast<int>(left.count()));
        }
    }
};

const ErrorOutput& Output()
{
    static const ErrorOutput output;
    return output;
}

// The pipe that is standard error while the game runs, and the thread that empties it.
int realError = -1;              // the real standard error, to be put back at the end
std::future<void> forwarderDone; // ready once the pipe is empty and closed

void Forward(int pipe)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(pipe, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        Output().WriteAll({buffer, static_cast<std::size_t>(n)}, std::chrono::milliseconds(100));
    }
    ::close(pipe);
}

// std::terminate's message, as libstdc++'s handler says it, but without waiting.
[[noreturn]] void SayWhyTerminated()
{
    std::string words = "terminate called";
    if (const std::type_info* type = abi::__cxa_current_exception_type()) {
        int status = 0;
        char* name = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
        words += " after throwing an instance of '" + std::string(name ? name : type->name()) + "'";
        std::free(name);
        try {
            std::rethrow_exception(std::current_exception());
        } catch (const std::exception& exception) {
            words += std::string("\n  what():  ") + exception.what();
        } catch (...) {
        }
    } else {
        words += " without an active exception";
    }
    WriteToStandardErrorNow(words + '\n');
    std::abort();
}

} // namespace

void PutBackStandardError()
{
    if (realError < 0)
        return;
    std::fflush(stderr);
    // Closes the pipe's last write end: the thread empties it and ends.
    ::dup2(realError, STDERR_FILENO);
    if (forwarderDone.valid())
        forwarderDone.wait_for(std::chrono::seconds(1));
}

void WriteToStandardErrorNow(std::string_view bytes)
{
    Output().WriteAll(bytes, std::chrono::milliseconds(0));
}

void KeepLibrariesFromWaitingOnStandardError()
{
    std::set_terminate(SayWhyTerminated);
    if (!Output().mayWait)
        return;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return;
    realError = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    try {
        std::packaged_task<void()> forward([pipe = ends[0]] { Forward(pipe); });
        forwarderDone = forward.get_future();
        std::thread(std::move(forward)).detach();
    } catch (const std::system_error&) {
        ::close(ends[0]);
        ::close(ends[1]);
        ::close(realError);
        realError = -1;
        return;
    }
    ::dup2(ends[1], STDERR_FILENO);
    ::close(ends[1]);
    std::atexit(PutBackStandardError);
}
