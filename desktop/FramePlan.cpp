#include "FramePlan.h"

namespace {

bool IsWayland(const QByteArray& platform)
{
    return platform.startsWith("wayland");
}

} // namespace

FramePlan PlanFrame(const DesktopFacts& facts)
{
    const WaylandDesktop& wayland = facts.wayland;
    const bool ownFrameNeeded = wayland.reachable && !wayland.serverFrames;
    if (!facts.chosenPlatform.isEmpty())
        return {{}, IsWayland(facts.chosenPlatform) && ownFrameNeeded};
    if (!ownFrameNeeded)
        return {};
    // Either road falls back on the other, should its platform not start after all.
    if (facts.x11.answers && ScaleOfDpi(facts.x11.dpi) == wayland.scale)
        return {"xcb;wayland", true};
    return {"wayland;xcb", true};
}

DesktopFacts ReadDesktopFacts()
{
    DesktopFacts facts;
    facts.chosenPlatform = qgetenv("QT_QPA_PLATFORM");
    if (!facts.chosenPlatform.isEmpty() && !IsWayland(facts.chosenPlatform))
        return facts;
    facts.wayland = ProbeWaylandDesktop();
    if (facts.chosenPlatform.isEmpty() && facts.wayland.reachable && !facts.wayland.serverFrames)
        facts.x11 = ProbeX11Desktop();
    return facts;
}
