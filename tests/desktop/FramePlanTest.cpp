// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FramePlan.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cerrno>
#include <optional>
#include <string>

namespace {

// What the compositor offers, what the player chose and what the X server says decide how the
// game gets its frame.
TEST(FramePlanTest, choosesThePlatformAndTitleBarFromWhatTheDesktopOffers)
{
    using Answer = WaylandDesktop::Answer;
    const WaylandDesktop none{};
    using Frames = WaylandDesktop::Frames;
    const WaylandDesktop drawsFrames{.answer = Answer::Answered, .frames = Frames::Drawn};
    const WaylandDesktop leavesFrames{.answer = Answer::Answered, .frames = Frames::Left};
    const WaylandDesktop leavesFramesAt2{.answer = Answer::Answered, .scale = 2};
    const WaylandDesktop refusesFrames{.answer = Answer::Answered, .frames = Frames::Refused};
    const WaylandDesktop silent{.answer = Answer::Silent};
    const WaylandDesktop broken{.answer = Answer::Broken, .error = EPROTO};
    const X11Desktop noX{};
    const X11Desktop x96{.answers = true, .dpi = 96};
    const X11Desktop x120{.answers = true, .dpi = 120}; // GNOME's large text at scale 1
    const X11Desktop x192{.answers = true, .dpi = 192};
    const X11Desktop x240{.answers = true, .dpi = 240}; // large text at scale 2
    const FramePlan qtsChoice{};
    const FramePlan throughXWayland{"xcb;wayland", true};
    const FramePlan ownTitleBar{"wayland;xcb", true};
    const FramePlan noStart{{}, false, true};
    const struct {
        const char* name;
        DesktopFacts facts;
        FramePlan plan;
    } cases[] = {
        {"X11 alone", {{}, none, x96}, qtsChoice},
        {"no display at all", {{}, none, noX}, qtsChoice},
        {"a compositor that draws frames (KWin, sway)", {{}, drawsFrames, x96}, qtsChoice},
        {"one that draws frames, without XWayland", {{}, drawsFrames, noX}, qtsChoice},
        {"one that leaves them, at scale 1", {{}, leavesFrames, x96}, throughXWayland},
        {"the same with large text", {{}, leavesFrames, x120}, throughXWayland},
        {"one that leaves them, at scale 2, X at 192 dpi (GNOME)",
         {{}, leavesFramesAt2, x192},
         throughXWayland},
        {"the same with large text", {{}, leavesFramesAt2, x240}, throughXWayland},
        {"one that leaves them, at scale 2, X at 96 dpi (weston)",
         {{}, leavesFramesAt2, x96},
         ownTitleBar},
        {"one that leaves them, at scale 1, X at 192 dpi", {{}, leavesFrames, x192}, ownTitleBar},
        {"one that leaves them, without XWayland", {{}, leavesFrames, noX}, ownTitleBar},
        {"one that leaves them, X refusing the game", {{}, leavesFramesAt2, noX}, ownTitleBar},
        {"one that draws no frame for anybody (KWin without a theme)",
         {{}, refusesFrames, x96},
         ownTitleBar},
        {"the player chose wayland there", {"wayland", refusesFrames, noX}, {{}, true}},
        {"a compositor that gives no answer, with X", {{}, silent, x96}, {"xcb", false}},
        {"one that breaks the connection, with X", {{}, broken, x192}, {"xcb", false}},
        {"one that gives no answer, without X", {{}, silent, noX}, qtsChoice},
        {"the player chose xcb", {"xcb", leavesFramesAt2, noX}, qtsChoice},
        {"the player chose wayland where frames are left",
         {"wayland", leavesFrames, noX},
         {{}, true}},
        {"the player chose wayland-egl where frames are left",
         {"wayland-egl", leavesFrames, noX},
         {{}, true}},
        {"the player chose wayland where frames are drawn",
         {"wayland", drawsFrames, noX},
         qtsChoice},
        {"the player chose offscreen", {"offscreen", leavesFrames, x96}, qtsChoice},
        {"the player chose wayland, which gives no answer", {"wayland", silent, x96}, noStart},
        {"the player chose wayland, which breaks the connection",
         {"wayland", broken, noX},
         noStart},
        {"the player chose wayland, then xcb, and wayland breaks",
         {"wayland;xcb", broken, x96},
         {"xcb", false}},
        {"the player chose offscreen, and wayland breaks", {"offscreen", broken, x96}, qtsChoice},
    };
    for (const auto& c : cases) {
        const FramePlan plan = PlanFrame(c.facts);
        EXPECT_EQ(plan.platform.toStdString(), c.plan.platform.toStdString()) << c.name;
        EXPECT_EQ(plan.ownTitleBarOnWayland, c.plan.ownTitleBarOnWayland) << c.name;
        EXPECT_EQ(plan.cannotStart, c.plan.cannotStart) << c.name;
    }
}

// The windows draw their own title bar only where the plan asks for it and Qt started on
// Wayland; on X11 they are in the window manager's frame, whatever the plan said.
TEST(FramePlanTest, framesTheWindowsAsThePlanSaysOnThePlatformThatStarted)
{
    const FramePlan ownTitleBar{"wayland;xcb", true};
    const FramePlan desktopFrame{};
    const struct {
        const char* name;
        FramePlan plan;
        const char* platform;
        Frame frame;
    } cases[] = {
        {"own title bar, on Wayland", ownTitleBar, "wayland", Frame::OwnTitleBar},
        {"own title bar, on wayland-egl", ownTitleBar, "wayland-egl", Frame::OwnTitleBar},
        {"own title bar asked, X11 started instead", ownTitleBar, "xcb", Frame::X11},
        {"own title bar asked, the player's offscreen", ownTitleBar, "offscreen", Frame::Desktop},
        {"the desktop's frame, on Wayland", desktopFrame, "wayland", Frame::Desktop},
        {"the desktop's frame, on X11", desktopFrame, "xcb", Frame::X11},
        {"the desktop's frame, offscreen", desktopFrame, "offscreen", Frame::Desktop},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrameFor(c.plan, c.platform), c.frame) << c.name;
}

// One line on standard error for a compositor that is there and failed: why, then what the game
// does instead, unless the player chose the platform.
TEST(FramePlanTest, saysWhyTheWaylandCompositorIsNotUsedAndWhatInstead)
{
    using Answer = WaylandDesktop::Answer;
    const WaylandDesktop silent{.answer = Answer::Silent};
    const WaylandDesktop broken{.answer = Answer::Broken, .error = EPROTO};
    const X11Desktop noX{};
    const X11Desktop x{.answers = true};
    const struct {
        const char* name;
        DesktopFacts facts;
        const char* line;
    } cases[] = {
        {"no answer, with X",
         {{}, silent, x, "wayland-0"},
         "glorvane: the Wayland compositor on wayland-0 gave no answer within 250 ms. The game "
         "runs through X11 instead."},
        {"a broken connection, without X",
         {{}, broken, noX, "/run/user/1000/wayland-1"},
         "glorvane: the Wayland compositor on /run/user/1000/wayland-1 broke the connection: "
         "Protocol error. There is no X11 display to run on instead."},
        {"no answer, the player chose wayland",
         {"wayland", silent, noX, "weston-1"},
         "glorvane: the Wayland compositor on weston-1 gave no answer within 250 ms."},
        {"a broken connection, the player chose wayland, then xcb",
         {"wayland;xcb", broken, x, "weston-1"},
         "glorvane: the Wayland compositor on weston-1 broke the connection: Protocol error."},
        {"a compositor that answered", {{}, {.answer = Answer::Answered}, noX}, ""},
        {"no compositor", {{}, {}, noX}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WhyNotWayland(c.facts).toStdString(), c.line) << c.name;
}

// The environment is read as Qt's Wayland platform reads it; with QT_QPA_PLATFORM=offscreen no
// compositor is asked.
TEST(FramePlanTest, readsThePlayersPlatformAndTheWaylandDisplayFromTheEnvironment)
{
    const struct {
        const char* name;
        std::optional<std::string> display;
        const char* facts;
    } cases[] = {
        {"not set", std::nullopt, "wayland-0"},
        {"empty", "", "wayland-0"},
        {"a name", "weston-1", "weston-1"},
        {"a path", "/run/user/1000/wayland-1", "/run/user/1000/wayland-1"},
    };
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("WAYLAND_DISPLAY");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const auto& c : cases) {
        if (c.display)
            qputenv("WAYLAND_DISPLAY", c.display->c_str());
        else
            qunsetenv("WAYLAND_DISPLAY");
        const DesktopFacts facts = ReadDesktopFacts();
        EXPECT_EQ(facts.chosenPlatform.toStdString(), "offscreen") << c.name;
        EXPECT_EQ(facts.waylandDisplay.toStdString(), c.facts) << c.name;
        EXPECT_EQ(facts.wayland.answer, WaylandDesktop::Answer::NoCompositor) << c.name;
    }
    const auto restore = [](const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("QT_QPA_PLATFORM", platform);
    restore("WAYLAND_DISPLAY", display);
}

// Only beside a compositor that frames X windows alone, at scale 1, does any answer of the X
// server mean XWayland: there the game waits for an XWayland that starts for it.
TEST(FramePlanTest, waitsForAnXServerToStartOnlyWhereAnyAnswerCounts)
{
    using Answer = WaylandDesktop::Answer;
    using Frames = WaylandDesktop::Frames;
    const struct {
        const char* name;
        WaylandDesktop wayland;
        std::chrono::milliseconds deadline;
    } cases[] = {
        {"frames left, scale 1 (weston, GNOME)", {.answer = Answer::Answered}, kX11StartDeadline},
        {"frames left, scale 2", {.answer = Answer::Answered, .scale = 2}, kX11Deadline},
        {"no frame for anybody",
         {.answer = Answer::Answered, .frames = Frames::Refused},
         kX11Deadline},
        {"a compositor that gives no answer", {.answer = Answer::Silent}, kX11Deadline},
        {"one that breaks the connection", {.answer = Answer::Broken}, kX11Deadline},
        {"no compositor", {}, kX11Deadline},
    };
    for (const auto& c : cases)
        EXPECT_EQ(X11DeadlineBeside(c.wayland).count(), c.deadline.count()) << c.name;
}

} // namespace
