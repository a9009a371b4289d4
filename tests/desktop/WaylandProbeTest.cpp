// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaylandProbe.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Answer = WaylandDesktop::Answer;

// A Wayland socket of the test's own that never speaks Wayland: it listens, and takes each
// connection as `peer` says.
class FakeCompositor {
public:
    enum class Peer {
        NeverAccepts,
        QueueFull, // never accepts, and its queue of connections not yet accepted is full
        AcceptsAndKeepsSilent,
        ClosesAtOnce,
        SendsGarbage, // half a message, which never ends
        SendsAnError, // wl_display.error, its message with a terminal's escapes in it
    };

    FakeCompositor(const std::string& path, Peer peer) : peer(peer)
    {
        listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(listening, peer == Peer::QueueFull ? 0 : 4), 0);
        if (peer == Peer::QueueFull)
            FillTheQueue(address);
        else if (peer != Peer::NeverAccepts)
            serving = std::thread([this] { Serve(); });
    }
    ~FakeCompositor()
    {
        ::shutdown(listening, SHUT_RDWR);
        if (serving.joinable())
            serving.join();
        ::close(listening);
        if (accepted >= 0)
            ::close(accepted);
        for (int queued : queue)
            ::close(queued);
    }

private:
    // wl_display@1.error(wl_display@1, 0, text), as the wire has it.
    static std::string ErrorEvent(const std::string& text)
    {
        std::string words;
        const auto word = [&words](std::uint32_t value) {
            words.append(reinterpret_cast<const char*>(&value), 4);
        };
        const std::size_t padded = (text.size() + 1 + 3) / 4 * 4;
        word(1);                                                       // the object
        word(static_cast<std::uint32_t>((8 + 12 + padded) << 16 | 0)); // size, opcode
        word(1);                                                       // the object in error
        word(0);                                                       // the code
        word(static_cast<std::uint32_t>(text.size() + 1));
        words += text;
        words.append(padded - text.size(), '\0');
        return words;
    }
    void Send(const std::string& bytes) const
    {
        [[maybe_unused]] const ssize_t sent = ::send(accepted, bytes.data(), bytes.size(), 0);
    }

    // Connects until the queue takes no more.
    void FillTheQueue(const sockaddr_un& address)
    {
        for (;;) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
                EXPECT_EQ(errno, EAGAIN);
                ::close(fd);
                return;
            }
            queue.push_back(fd);
        }
    }

    void Serve()
    {
        accepted = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
        if (accepted < 0)
            return;
        if (peer == Peer::ClosesAtOnce) {
            ::close(accepted);
            accepted = -1;
        } else if (peer == Peer::SendsGarbage) {
            const char garbage[] = "\xff\xff\xff\xff this is no Wayland compositor";
            [[maybe_unused]] const ssize_t sent = ::send(accepted, garbage, sizeof garbage, 0);
        } else if (peer == Peer::SendsAnError) {
            Send(ErrorEvent("\x1b]0;PWNED\x07\x1b[2J"));
        }
    }

    Peer peer;
    int listening = -1;
    int accepted = -1;
    std::vector<int> queue; // the connections that fill the queue
    std::thread serving;
};

// The probe connects, asks and gives up within its deadline whatever the socket does, and says
// why it has no answer.
TEST(WaylandProbeTest, givesUpOnACompositorThatDoesNotAnswerWithinItsDeadline)
{
    using Peer = FakeCompositor::Peer;
    const struct {
        const char* name;
        Peer peer;
        Answer answer;
    } cases[] = {
        {"a socket that listens and never accepts", Peer::NeverAccepts, Answer::Silent},
        {"one whose queue of connections is full: busy, not broken", Peer::QueueFull,
         Answer::Silent},
        {"one that accepts and stays silent", Peer::AcceptsAndKeepsSilent, Answer::Silent},
        {"one that closes at once", Peer::ClosesAtOnce, Answer::Broken},
        {"one that sends half a message", Peer::SendsGarbage, Answer::Silent},
        {"one that sends a protocol error", Peer::SendsAnError, Answer::Broken},
    };
    const TempFolder runtime(TempFolder::Enter::No);
    setenv("XDG_RUNTIME_DIR", runtime.path.c_str(), 1);
    unsetenv("WAYLAND_SOCKET");
    int n = 0;
    for (const auto& c : cases) {
        const std::string name = "wayland-fake-" + std::to_string(++n);
        const FakeCompositor compositor((runtime.path / name).string(), c.peer);
        const auto start = std::chrono::steady_clock::now();
        const WaylandDesktop desktop = ProbeWaylandDesktop(name, std::chrono::milliseconds(100));
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(desktop.answer, c.answer) << c.name;
        EXPECT_FALSE(desktop.reachable()) << c.name;
        EXPECT_LT(took, std::chrono::seconds(3))
            << c.name << ": the probe waited past its deadline";
    }
    EXPECT_EQ(ProbeWaylandDesktop("wayland-none-here").answer, Answer::NoCompositor) << "no socket";
    EXPECT_EQ(ProbeWaylandDesktop((runtime.path / "wayland-none-here").string()).answer,
              Answer::NoCompositor)
        << "no socket at a path";
}

// With its default deadline, the probe waits for a compositor that does not answer as long as
// that deadline, and no longer than a player would notice at start-up: well within a second.
TEST(WaylandProbeTest, givesUpOnASilentCompositorAtItsDefaultDeadline)
{
    const TempFolder runtime(TempFolder::Enter::No);
    setenv("XDG_RUNTIME_DIR", runtime.path.c_str(), 1);
    unsetenv("WAYLAND_SOCKET");
    const FakeCompositor compositor((runtime.path / "wayland-fake").string(),
                                    FakeCompositor::Peer::AcceptsAndKeepsSilent);
    const auto start = std::chrono::steady_clock::now();
    const WaylandDesktop desktop = ProbeWaylandDesktop("wayland-fake");
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(desktop.answer, Answer::Silent);
    EXPECT_GE(took, kWaylandDeadline);
    EXPECT_LT(took, std::chrono::seconds(1)) << "a player waits for a silent compositor";
}

// What the client library says of a compositor's error reaches standard error as the game's own
// lines do: escaped, so that the compositor cannot drive the terminal.
[[noreturn]] void ProbeACompositorThatSendsAnError()
{
    const TempFolder runtime(TempFolder::Enter::No);
    setenv("XDG_RUNTIME_DIR", runtime.path.c_str(), 1);
    const FakeCompositor compositor((runtime.path / "wayland-fake").string(),
                                    FakeCompositor::Peer::SendsAnError);
    const WaylandDesktop desktop =
        ProbeWaylandDesktop("wayland-fake", std::chrono::milliseconds(500));
    std::_Exit(desktop.answer == Answer::Broken ? 0 : 1);
}

TEST(WaylandProbeTest, saysWhatTheLibrarySaysOfACompositorsErrorEscaped)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ProbeACompositorThatSendsAnError(), ::testing::ExitedWithCode(0),
                "libwayland: wl_display[@#]1: error 0: \\\\x1b\\]0;PWNED\\\\x07\\\\x1b\\[2J\n");
}

} // namespace
