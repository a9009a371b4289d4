/*
 * Splits the work in two: ReadDesktopFacts gathers the environment and compositor facts, and
 * PlanFrame turns them into a plan from its argument alone.
 */
#include "FramePlan.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

bool IsWayland(const QByteArray& platform)
{
    // A prefix test, so "wayland-egl" counts too.
    return platform.startsWith("wayland");
}

// DISPLAY names a local X server (":1", ":1.0", "unix:1") whose socket is there, or a server
// elsewhere, which is taken on trust.
bool X11Reachable(const QByteArray& display)
{
    if (display.isEmpty())
        return false;
    static const QRegularExpression local(QStringLiteral("^(?:unix)?:(\\d+)(?:\\.\\d+)?$"));
    const QRegularExpressionMatch match = local.match(QString::fromLocal8Bit(display));
    if (!match.hasMatch())
        return true;
    // For "unix:1.0" the capture is "1", so the socket looked for is /tmp/.X11-unix/X1.
    return QFileInfo(QLatin1String("/tmp/.X11-unix/X") + match.captured(1)).exists();
}

} // namespace

FramePlan PlanFrame(const DesktopFacts& facts)
{
    const WaylandDesktop& wayland = facts.wayland;
    const bool ownFrameNeeded = wayland.reachable && !wayland.serverFrames;
    // The plan's platform stays empty because Qt reads QT_QPA_PLATFORM itself.
    if (!facts.chosenPlatform.isEmpty())
        return {{}, IsWayland(facts.chosenPlatform) && ownFrameNeeded};
    if (!ownFrameNeeded)
        return {};
    if (wayland.scale == 1 && facts.x11Reachable)
        return {"xcb", false};
    return {{}, true};
}

DesktopFacts ReadDesktopFacts()
{
    DesktopFacts facts;
    facts.chosenPlatform = qgetenv("QT_QPA_PLATFORM");
    facts.x11Reachable = X11Reachable(qgetenv("DISPLAY"));
    // With "xcb" chosen, say, the probe is skipped: PlanFrame's answer is then the same whatever
    // the compositor offers.
    if (facts.chosenPlatform.isEmpty() || IsWayland(facts.chosenPlatform))
        facts.wayland = ProbeWaylandDesktop();
    return facts;
}
