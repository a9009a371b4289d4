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
    // The frames stay at their default, which the cases below count as left to the windows; this
    // differs from leavesFrames in its scale.
    const WaylandDesktop leavesFramesAt2{.answer = Answer::Answered, .scale = 2};
    // Unlike frames that are left, these rule out XWayland even where its dpi would fit: at 96 dpi
    // the plan is still the game's own title bar.
    const WaylandDesktop refusesFrames{.answer = Answer::Answered, .frames = Frames::Refused};
    const WaylandDesktop silent{.answer = Answer::Silent};
    const WaylandDesktop broken{.answer = Answer::Broken, .error = EPROTO};
    using X = X11Desktop::Answer;
    const X11Desktop noX{};
    // The dpi tells whether X windows come out at the right size beside the compositor's scale. 96
    // and 120 fit scale 1, 192 and 240 fit scale 2; 96 at scale 2 or 192 at scale 1 doesn't, and
    // the game then prefers Wayland with its own title bar.
    const X11Desktop x96{.answer = X::Answered, .dpi = 96};
    const X11Desktop x120{.answer = X::Answered, .dpi = 120}; // GNOME's large text at scale 1
    const X11Desktop x192{.answer = X::Answered, .dpi = 192};
    const X11Desktop x240{.answer = X::Answered, .dpi = 240}; // large text at scale 2
    // A refusal comes at once, so Qt may meet it by itself and the plan stays Qt's choice. Silence
    // is the case that needs the display withheld.
    const X11Desktop xRefuses{.answer = X::Refused};
    const X11Desktop xSilent{.answer = X::Silent};
    // An empty platform leaves the choice to Qt, with no title bar of the game's own and nothing
    // withheld.
    const FramePlan qtsChoice{};
    // Qt tries the platforms in this order. The title bar is asked for even with xcb first, for
    // the case that xcb fails and Wayland starts after all; FrameFor passes over it on X11.
    const FramePlan throughXWayland{"xcb;wayland", true};
    const FramePlan ownTitleBar{"wayland;xcb", true};
    // The third value is cannotStart. The platform is empty here because none is left to try, not
    // because Qt may choose.
    const FramePlan noStart{{}, false, true};
    const FramePlan noStartWithoutX{{}, false, true, true};
    // The facts stand in the order of the player's platform, the compositor and the X server.
    // Where the player names a list, a platform that failed is dropped from it and the rest kept:
    // "wayland;xcb" with a broken compositor becomes "xcb", and "xcb;wayland" with a silent X
    // server becomes "wayland".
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
        {"the player chose xcb, then wayland, which gives no answer",
         {"xcb;wayland", silent, noX},
         {"xcb", false}},
        {"the player chose offscreen, and wayland breaks", {"offscreen", broken, x96}, qtsChoice},
        // Qt would wait for ever on an X server that does not answer: its display is withheld.
        {"X11 alone, refusing the game", {{}, none, xRefuses}, qtsChoice},
        {"X11 alone, which gives no answer", {{}, none, xSilent}, noStartWithoutX},
        {"a compositor that gives no answer, and X neither",
         {{}, silent, xSilent},
         noStartWithoutX},
        {"a compositor that leaves frames, at scale 2, X giving no answer",
         {{}, leavesFramesAt2, xSilent},
         {"wayland", true, false, true}},
        {"the player chose xcb, which gives no answer", {"xcb", none, xSilent}, noStartWithoutX},
        {"the player chose xcb, then wayland, and X gives no answer",
         {"xcb;wayland", drawsFrames, xSilent},
         {"wayland", false, false, true}},
        {"the player chose wayland, then xcb; wayland breaks and X gives no answer",
         {"wayland;xcb", broken, xSilent},
         noStartWithoutX},
    };
    for (const auto& c : cases) {
        const FramePlan plan = PlanFrame(c.facts);
        // The fields are compared one by one, so that a failure names the one that differs; a
        // field added to FramePlan is not checked until it has a line here. As std::string, the
        // platform is printed as readable text.
        EXPECT_EQ(plan.platform.toStdString(), c.plan.platform.toStdString()) << c.name;
        EXPECT_EQ(plan.ownTitleBarOnWayland, c.plan.ownTitleBarOnWayland) << c.name;
        EXPECT_EQ(plan.cannotStart, c.plan.cannotStart) << c.name;
        // Apart from cannotStart, since a plan may withhold the display and still start: with a
        // silent X server beside a compositor that leaves frames, the game runs on Wayland without
        // it.
        EXPECT_EQ(plan.withoutX11Display, c.plan.withoutX11Display) << c.name;
    }
}

// The windows draw their own title bar only where the plan asks for it and Qt started on
// Wayland; on X11 they are in the window manager's frame, whatever the plan said.
TEST(FramePlanTest, framesTheWindowsAsThePlanSaysOnThePlatformThatStarted)
{
    // The list in the plan has no say in the frame: with this same plan, "xcb" gives the X11 frame
    // and "offscreen" the desktop's.
    const FramePlan ownTitleBar{"wayland;xcb", true};
    const FramePlan desktopFrame{};
    const struct {
        const char* name;
        FramePlan plan;
        // The platform that started, which may be another than the plan's first. Both "wayland"
        // and "wayland-egl" count as Wayland, so a comparison with "wayland" alone would lose the
        // title bar on the second.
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
    // The error number ends up in the line as the C library's words for it: EPROTO reads "Protocol
    // error".
    const WaylandDesktop broken{.answer = Answer::Broken, .error = EPROTO};
    const X11Desktop noX{};
    const X11Desktop x{.answer = X11Desktop::Answer::Answered};
    // The fourth fact is the compositor's display, which the line repeats as it stands, be it a
    // name or a path. An empty line means that there is nothing to say, as with a compositor that
    // answered or none at all.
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

// One line on standard error for an X server that gives no answer where the game would start on
// it: why and, where no compositor is there, that there is nothing else.
TEST(FramePlanTest, saysWhyTheXServerIsNotUsed)
{
    using Answer = WaylandDesktop::Answer;
    // At scale 2 the answer of X would matter for its dpi, but the game can run on this compositor
    // without it. PlanFrame withholds the silent display here, and no line is said.
    const WaylandDesktop leavesFramesAt2{.answer = Answer::Answered, .scale = 2};
    const WaylandDesktop drawsFrames{.answer = Answer::Answered,
                                     .frames = WaylandDesktop::Frames::Drawn};
    const WaylandDesktop silent{.answer = Answer::Silent};
    const X11Desktop xSilent{.answer = X11Desktop::Answer::Silent};
    const X11Desktop xRefuses{.answer = X11Desktop::Answer::Refused};
    // The sentence about no Wayland display is expected in just one case: no compositor is there
    // and the player chose nothing. With "xcb" chosen, the line stops after the reason, though
    // there is no compositor either.
    const struct {
        const char* name;
        DesktopFacts facts;
        const char* line;
    } cases[] = {
        {"no compositor",
         {{}, {}, xSilent, "wayland-0", ":5"},
         "glorvane: the X server on :5 gave no answer within 10000 ms. There is no Wayland "
         "display to run on instead."},
        {"a compositor that gives no answer too", // which WhyNotWayland says
         {{}, silent, xSilent, "wayland-0", ":5"},
         "glorvane: the X server on :5 gave no answer within 10000 ms."},
        {"the player chose xcb",
         {"xcb", {}, xSilent, "wayland-0", ":5"},
         "glorvane: the X server on :5 gave no answer within 10000 ms."},
        {"the player chose xcb, then wayland, which answers",
         {"xcb;wayland", drawsFrames, xSilent, "wayland-0", ":5"},
         "glorvane: the X server on :5 gave no answer within 10000 ms."},
        {"beside a compositor that the game runs on", {{}, leavesFramesAt2, xSilent, {}, ":5"}, ""},
        {"an X server that refuses the game", {{}, {}, xRefuses, {}, ":5"}, ""},
        {"one that answers", {{}, {}, {.answer = X11Desktop::Answer::Answered}, {}, ":5"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WhyNotX11(c.facts).toStdString(), c.line) << c.name;
}

// The environment is read as Qt's Wayland platform reads it; with QT_QPA_PLATFORM=offscreen no
// compositor is asked.
TEST(FramePlanTest, readsThePlayersPlatformAndTheWaylandDisplayFromTheEnvironment)
{
    const struct {
        const char* name;
        // Not set and set to nothing are different states of the environment, hence the optional;
        // both must lead to the default name, wayland-0.
        std::optional<std::string> display;
        const char* facts;
    } cases[] = {
        {"not set", std::nullopt, "wayland-0"},
        {"empty", "", "wayland-0"},
        {"a name", "weston-1", "weston-1"},
        {"a path", "/run/user/1000/wayland-1", "/run/user/1000/wayland-1"},
    };
    // The three variables are kept before the first change, because the tests of this program may
    // share one process and would otherwise find the values set here.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("WAYLAND_DISPLAY");
    const QByteArray x11Display = qgetenv("DISPLAY");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DISPLAY", ":9999"); // would be refused, were it asked
    for (const auto& c : cases) {
        if (c.display)
            qputenv("WAYLAND_DISPLAY", c.display->c_str());
        else
            qunsetenv("WAYLAND_DISPLAY");
        // Read anew in each round, after WAYLAND_DISPLAY has been set or removed for the case.
        const DesktopFacts facts = ReadDesktopFacts();
        EXPECT_EQ(facts.chosenPlatform.toStdString(), "offscreen") << c.name;
        EXPECT_EQ(facts.waylandDisplay.toStdString(), c.facts) << c.name;
        // Must hold even where WAYLAND_DISPLAY names a running compositor, since the offscreen
        // platform keeps the game from asking it. The display's name is recorded all the same.
        EXPECT_EQ(facts.wayland.answer, WaylandDesktop::Answer::NoCompositor) << c.name;
        EXPECT_EQ(facts.x11Display.toStdString(), ":9999") << c.name;
        // NotAsked and Refused are different answers, and this is what proves that the server was
        // left alone: asking :9999 would have given Refused.
        EXPECT_EQ(facts.x11.answer, X11Desktop::Answer::NotAsked) << c.name;
    }
    // qgetenv gives a null array for a variable that is not set and an empty one for a variable
    // set to nothing. Testing isNull rather than isEmpty brings back either state as it was.
    const auto restore = [](const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    // Reached even when a check above fails, because EXPECT_EQ lets the test go on; an ASSERT_EQ
    // in the loop would return early and leave the changed environment behind.
    restore("QT_QPA_PLATFORM", platform);
    restore("WAYLAND_DISPLAY", display);
    restore("DISPLAY", x11Display);
}

// Where the game would start on the X server, and beside a compositor that frames X windows alone,
// at scale 1, where any answer means XWayland, the game waits for a server that starts for it.
TEST(FramePlanTest, waitsForAnXServerToStartWhereAnyAnswerCounts)
{
    using Answer = WaylandDesktop::Answer;
    using Frames = WaylandDesktop::Frames;
    const WaylandDesktop drawsFrames{.answer = Answer::Answered, .frames = Frames::Drawn};
    // The long wait goes where X is what the game would start on, or where any answer settles the
    // plan. At scale 2 the dpi has to fit as well, and where frames are refused or the player's
    // first choice answers, X is not the first resort: there the wait is kX11Deadline.
    const struct {
        const char* name;
        QByteArray chosen;
        WaylandDesktop wayland;
        std::chrono::milliseconds deadline;
    } cases[] = {
        {"frames left, scale 1 (weston, GNOME)",
         {},
         {.answer = Answer::Answered},
         kX11StartDeadline},
        {"frames left, scale 2", {}, {.answer = Answer::Answered, .scale = 2}, kX11Deadline},
        {"no frame for anybody",
         {},
         {.answer = Answer::Answered, .frames = Frames::Refused},
         kX11Deadline},
        {"a compositor that gives no answer", {}, {.answer = Answer::Silent}, kX11StartDeadline},
        {"one that breaks the connection", {}, {.answer = Answer::Broken}, kX11StartDeadline},
        {"no compositor", {}, {}, kX11StartDeadline},
        {"the player chose xcb", "xcb", {}, kX11StartDeadline},
        {"the player chose wayland, then xcb, beside a compositor that answers", "wayland;xcb",
         drawsFrames, kX11Deadline},
        {"the same, the compositor giving no answer",
         "wayland;xcb",
         {.answer = Answer::Silent},
         kX11StartDeadline},
    };
    for (const auto& c : cases) {
        // The X server's facts are left empty, since the deadline is worked out before that server
        // is asked and can rest on the other two alone.
        const DesktopFacts facts{c.chosen, c.wayland, {}};
        // Plain counts print readably on a failure. They carry no unit, so the comparison is right
        // as long as X11DeadlineFor gives milliseconds, as the cases do.
        EXPECT_EQ(X11DeadlineFor(facts).count(), c.deadline.count()) << c.name;
    }
}

} // namespace
