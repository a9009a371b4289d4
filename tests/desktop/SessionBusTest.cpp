// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SessionBus.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Answer = SessionBus::Answer;

// A socket of the test's own at `path` that never speaks D-Bus: it listens, and takes each
// connection as `peer` says.
class FakeBus {
public:
    enum class Peer { NeverAccepts, ClosesAtOnce };

    FakeBus(const std::string& path, Peer peer)
    {
        listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(listening, 4), 0);
        if (peer == Peer::ClosesAtOnce) {
            serving = std::thread(
                [this] { ::close(::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC)); });
        }
    }
    ~FakeBus()
    {
        ::shutdown(listening, SHUT_RDWR);
        if (serving.joinable())
            serving.join();
        ::close(listening);
    }

private:
    int listening = -1;
    std::thread serving;
};

// A real session bus, dbus-daemon's, listening at `path` until the object is destroyed.
class RealBus {
public:
    explicit RealBus(const std::string& path)
    {
        const std::string address = "--address=unix:path=" + path;
        const char* arguments[] = {"dbus-daemon", "--session",     "--nofork",
                                   "--nopidfile", address.c_str(), nullptr};
        // What it says as root (that it cannot raise its limit of files) is of no interest.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        EXPECT_EQ(::posix_spawnp(&daemon, "dbus-daemon", &quiet, nullptr,
                                 const_cast<char* const*>(arguments), environ),
                  0);
        posix_spawn_file_actions_destroy(&quiet);
        // It listens once the socket is there; ten seconds is a bound, not a measure.
        for (int i = 0; i < 1000 && !std::filesystem::exists(path); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~RealBus()
    {
        ::kill(daemon, SIGTERM);
        ::waitpid(daemon, nullptr, 0);
    }

private:
    pid_t daemon = -1;
};

// A unix socket named bus in `folder`, as the user's bus leaves it.
void MakeBusSocket(const std::filesystem::path& folder)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, (folder / "bus").c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// DBUS_SESSION_BUS_ADDRESS where it is set, less what would start a bus; else the user's bus in
// XDG_RUNTIME_DIR, as libdbus finds it; else none.
TEST(SessionBusTest, findsTheBusThatTheEnvironmentNamesAndNeverOneToStart)
{
    const TempFolder folder(TempFolder::Enter::No);
    const auto withBus = folder.path / "run time";
    const auto withFile = folder.path / "file";
    const auto withNone = folder.path / "none";
    for (const auto& made : {withBus, withFile, withNone})
        std::filesystem::create_directory(made);
    MakeBusSocket(withBus);
    folder.Write("", "file/bus");
    const struct {
        const char* name;
        std::optional<std::string> set; // DBUS_SESSION_BUS_ADDRESS
        std::optional<std::filesystem::path> runtime;
        std::string address;
    } cases[] = {
        {"set", "unix:path=/run/user/1000/bus", withBus, "unix:path=/run/user/1000/bus"},
        {"set, autolaunch after", "unix:path=/a;autolaunch:", {}, "unix:path=/a"},
        {"set, autolaunch first", "autolaunch:;unix:path=/a", {}, "unix:path=/a"},
        {"set, autolaunch with a scope",
         "autolaunch:scope=*user;tcp:host=h,port=1",
         {},
         "tcp:host=h,port=1"},
        {"autolaunch alone", "autolaunch:", withBus, ""},
        {"empty, the user's bus there", "", withBus,
         "unix:path=" + folder.path.string() + "/run%20time/bus"},
        {"not set, the user's bus there",
         {},
         withBus,
         "unix:path=" + folder.path.string() + "/run%20time/bus"},
        {"not set, a file named bus there", {}, withFile, ""},
        {"not set, nothing there", {}, withNone, ""},
        {"not set, no runtime folder", {}, {}, ""},
    };
    for (const auto& c : cases) {
        const std::string runtime = c.runtime ? c.runtime->string() : std::string();
        EXPECT_EQ(SessionBusAddress(c.set ? c.set->c_str() : nullptr,
                                    c.runtime ? runtime.c_str() : nullptr),
                  c.address)
            << c.name;
    }
}

// The probe connects and says Hello within its deadline whatever the peer does, and tells a bus
// that gives no answer from one that is not there or refuses.
TEST(SessionBusTest, givesUpOnABusThatDoesNotAnswerWithinItsDeadline)
{
    using Peer = FakeBus::Peer;
    const TempFolder folder(TempFolder::Enter::No);
    const std::string path = (folder.path / "bus").string();
    using std::chrono::milliseconds;
    const struct {
        const char* name;
        std::optional<Peer> peer; // none: dbus-daemon
        milliseconds deadline;    // the real bus's is a bound, not a measure
        Answer answer;
    } cases[] = {
        {"a socket that listens and never accepts", Peer::NeverAccepts, milliseconds(100),
         Answer::Silent},
        {"one that closes at once", Peer::ClosesAtOnce, milliseconds(100), Answer::Broken},
        {"a real bus", std::nullopt, milliseconds(10000), Answer::Answered},
    };
    for (const auto& c : cases) {
        std::optional<FakeBus> fake;
        std::optional<RealBus> real;
        if (c.peer)
            fake.emplace(path, *c.peer);
        else
            real.emplace(path);
        const SessionBus bus = ProbeSessionBus("unix:path=" + path, c.deadline);
        EXPECT_EQ(bus.answer, c.answer) << c.name;
        EXPECT_EQ(bus.address, "unix:path=" + path) << c.name;
        fake.reset();
        real.reset();
        std::filesystem::remove(path);
    }
    EXPECT_EQ(ProbeSessionBus("unix:path=" + path).answer, Answer::Broken) << "no socket";
    EXPECT_EQ(ProbeSessionBus("no such kind:").answer, Answer::Broken) << "no address";
    EXPECT_EQ(ProbeSessionBus("disabled:").answer, Answer::Broken) << "the address for none";
    EXPECT_EQ(ProbeSessionBus("").answer, Answer::None) << "none";
}

// Qt gets the bus only where it answered, and one that gave no answer is the one said.
TEST(SessionBusTest, givesQtTheBusOnlyWhereItAnsweredAndSaysWhyNot)
{
    const std::string address = "unix:path=/run/user/1000/bus";
    const struct {
        const char* name;
        SessionBus bus;
        const char* forQt;
        const char* line;
    } cases[] = {
        {"answered", {Answer::Answered, address}, "unix:path=/run/user/1000/bus", ""},
        {"no answer",
         {Answer::Silent, address},
         "disabled:",
         "glorvane: the session bus at unix:path=/run/user/1000/bus gave no answer within 1000 "
         "ms. The game runs without it, and so without the global menu and without "
         "accessibility."},
        {"not there", {Answer::Broken, address}, "disabled:", ""},
        {"none", {}, "disabled:", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SessionBusForQt(c.bus).toStdString(), c.forQt) << c.name;
        EXPECT_EQ(WhyNoSessionBus(c.bus).toStdString(), c.line) << c.name;
    }
}

} // namespace
