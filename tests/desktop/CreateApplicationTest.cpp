// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CreateApplication.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Each case creates the application in a process of its own, where DISPLAY names no X server and
// WAYLAND_DISPLAY no compositor, and ends with status 0 once it exists; standard error is read
// whole.
struct StartCase {
    const char* name;
    const char* platform; // for CreateApplication
    const char* chosen;   // QT_QPA_PLATFORM, or "" for none
    int status;
    const char* said; // a regular expression
};

[[noreturn]] void Start(const StartCase& c)
{
    setenv("DISPLAY", ":9999", 1);
    setenv("WAYLAND_DISPLAY", "/nonexistent/wayland-0", 1);
    if (*c.chosen)
        setenv("QT_QPA_PLATFORM", c.chosen, 1);
    else
        unsetenv("QT_QPA_PLATFORM");
    const auto app = CreateApplication(c.platform, c.chosen);
    std::_Exit(0);
}

TEST(CreateApplicationTest, saysWhyNoPlatformStartsOrWhatTheOnesBeforeItSaid)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const StartCase cases[] = {
        {"a platform that starts after one that does not", "xcb;offscreen", "", 0,
         "qt\\.qpa\\.xcb: could not connect to display :9999\n"},
        {"a message of no category, said as Qt says it", "wayland;offscreen", "", 0,
         "(^|\n)Failed to create wl_display \\(No such file or directory\\)\n"},
        {"no display", "xcb", "", 1,
         "^Glorvane needs a graphical desktop: no X11 or Wayland display was found\\.\n$"},
        {"no display for the player's platform", "", "xcb", 1,
         "^Glorvane needs a graphical desktop: no X11 or Wayland display was found for "
         "QT_QPA_PLATFORM=xcb\\.\n$"},
        // Qt starts it, and says why it found no screen before the game's line.
        {"a platform without a screen", "linuxfb:fb=/nonexistent", "", 1,
         "\nGlorvane needs a graphical desktop: no X11 or Wayland display was found\\.\n$"},
    };
    for (const StartCase& c : cases)
        EXPECT_EXIT(Start(c), ::testing::ExitedWithCode(c.status), c.said) << c.name;
}

// The environment that Qt and the libraries it loads find, as the game has found the desktop:
// each case creates the application offscreen in a process of its own, which then writes what
// Qt found.
struct EnvironmentCase {
    const char* name;
    QtEnvironment environment;
    const char* found; // a regular expression
};

[[noreturn]] void StartWith(const EnvironmentCase& c)
{
    setenv("DISPLAY", ":9999", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus", 1);
    const auto app = CreateApplication("offscreen", "", c.environment);
    for (const char* name : {"DISPLAY", "DBUS_SESSION_BUS_ADDRESS"}) {
        const char* value = std::getenv(name);
        std::fprintf(stderr, "%s=%s\n", name, value ? value : "(not set)");
    }
    std::_Exit(0);
}

TEST(CreateApplicationTest, handsQtTheEnvironmentThatTheGameFound)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const EnvironmentCase cases[] = {
        {"the X server and the session bus as they are",
         {},
         "(^|\n)DISPLAY=:9999\nDBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus\n$"},
        {"the X server gave no answer",
         {.withoutX11Display = true},
         "(^|\n)DISPLAY=\\(not set\\)\nDBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus\n$"},
        {"no session bus",
         {.sessionBus = "disabled:"},
         "(^|\n)DISPLAY=:9999\nDBUS_SESSION_BUS_ADDRESS=disabled:\n$"},
    };
    for (const EnvironmentCase& c : cases)
        EXPECT_EXIT(StartWith(c), ::testing::ExitedWithCode(0), c.found) << c.name;
}

// Once the application exists, Qt's word that the system refused it a thread ends the process:
// Qt would wait for ever for its D-Bus connection.
[[noreturn]] void RefuseQtAThread()
{
    const auto app = CreateApplication("offscreen", "");
    qCritical("QThread::start: Thread creation error (Resource temporarily unavailable)");
    std::_Exit(0);
}

TEST(CreateApplicationTest, endsWhereQtSaysThatTheSystemRefusedItAThread)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RefuseQtAThread(), ::testing::ExitedWithCode(1),
                "(^|\n)glorvane: the system refused Qt a thread that it cannot run without: "
                "Resource temporarily unavailable\\.\n$");
}

// Where XDG_RUNTIME_DIR is not set, Qt 6.4 makes a runtime folder of its own in the temporary
// folder as the application is created, and warns of it: the game writes no file, and needs none.
[[noreturn]] void StartWithoutRuntimeFolder(const std::string& temporary)
{
    unsetenv("XDG_RUNTIME_DIR");
    setenv("TMPDIR", temporary.c_str(), 1);
    const auto app = CreateApplication("offscreen", "");
    std::_Exit(std::filesystem::is_empty(temporary) ? 0 : 3);
}

TEST(CreateApplicationTest, leavesNoRuntimeFolderWhereNoneIsSet)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TempFolder temporary(TempFolder::Enter::No);
    EXPECT_EXIT(StartWithoutRuntimeFolder(temporary.path), ::testing::ExitedWithCode(0), "^$");
}

} // namespace
