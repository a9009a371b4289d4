/*
 * Checks PlanFrame as a table of decisions: each row pairs a set of DesktopFacts with the
 * FramePlan it must lead to. The facts are plain values, so the rows need no real display and do
 * not depend on their order.
 */
#include "FramePlan.h"

#include <gtest/gtest.h>

namespace {

// What the compositor offers, what the player chose and whether XWayland is there decide how
// the game gets its frame.
TEST(FramePlanTest, choosesThePlatformAndTitleBarFromWhatTheDesktopOffers)
{
    const WaylandDesktop none{};
    const WaylandDesktop drawsFrames{.reachable = true, .serverFrames = true, .scale = 1};
    const WaylandDesktop leavesFrames{.reachable = true, .serverFrames = false, .scale = 1};
    const WaylandDesktop leavesFramesAt2{.reachable = true, .serverFrames = false, .scale = 2};
    const FramePlan qtsChoice{};
    // Expected only where the player chose nothing, the compositor leaves the frames, XWayland is
    // there and the scale is 1. At scale 2 the same desktop gets ownTitleBar.
    const FramePlan throughXWayland{"xcb", false};
    const FramePlan ownTitleBar{{}, true};
    const struct {
        const char* name;
        // In order: the platform the player chose, {} for none; the Wayland desktop; whether X11
        // or XWayland is there. A chosen xcb or offscreen leads to qtsChoice even where frames are
        // left, and a chosen wayland is not repeated in the plan.
        DesktopFacts facts;
        FramePlan plan;
    } cases[] = {
        {"X11 alone", {{}, none, true}, qtsChoice},
        {"no display at all", {{}, none, false}, qtsChoice},
        {"a compositor that draws frames (KWin, sway)", {{}, drawsFrames, true}, qtsChoice},
        {"one that draws frames, without XWayland", {{}, drawsFrames, false}, qtsChoice},
        {"one that leaves them, at scale 1, with XWayland",
         {{}, leavesFrames, true},
         throughXWayland},
        {"one that leaves them, without XWayland", {{}, leavesFrames, false}, ownTitleBar},
        {"one that leaves them, at scale 2, with XWayland",
         {{}, leavesFramesAt2, true},
         ownTitleBar},
        {"the player chose xcb", {"xcb", leavesFramesAt2, true}, qtsChoice},
        {"the player chose wayland where frames are left",
         {"wayland", leavesFrames, true},
         ownTitleBar},
        {"the player chose wayland-egl where frames are left",
         {"wayland-egl", leavesFrames, true},
         ownTitleBar},
        {"the player chose wayland where frames are drawn",
         {"wayland", drawsFrames, true},
         qtsChoice},
        {"the player chose offscreen", {"offscreen", leavesFrames, true}, qtsChoice},
    };
    for (const auto& c : cases) {
        const FramePlan plan = PlanFrame(c.facts);
        EXPECT_EQ(plan.platform, c.plan.platform) << c.name;
        EXPECT_EQ(plan.ownTitleBarOnWayland, c.plan.ownTitleBarOnWayland) << c.name;
    }
}

} // namespace
