// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FramePlan.h"

#include "SystemReason.h"
#include "Translations.h"

#include <QByteArrayList>

namespace {

bool IsWayland(const QByteArray& platform)
{
    return platform.startsWith("wayland");
}

// The platforms of a list such as "wayland;xcb" that are not Wayland's, in their order.
QByteArray WithoutWayland(const QByteArray& platforms)
{
    QByteArrayList kept;
    for (const QByteArray& platform : platforms.split(';')) {
        if (!platform.isEmpty() && !IsWayland(platform))
            kept.push_back(platform);
    }
    return kept.join(';');
}

} // namespace

FramePlan PlanFrame(const DesktopFacts& facts)
{
    const WaylandDesktop& wayland = facts.wayland;
    const bool ownFrameNeeded =
        wayland.reachable() && wayland.frames != WaylandDesktop::Frames::Drawn;
    // Qt would hang on a compositor that does not answer, and abort on a broken connection: X11
    // instead, where there is one.
    const bool waylandFailed = wayland.answer == WaylandDesktop::Answer::Silent ||
                               wayland.answer == WaylandDesktop::Answer::Broken;
    if (!facts.chosenPlatform.isEmpty()) {
        if (!waylandFailed || !IsWayland(facts.chosenPlatform))
            return {{}, IsWayland(facts.chosenPlatform) && ownFrameNeeded};
        const QByteArray others = WithoutWayland(facts.chosenPlatform);
        return {others, false, others.isEmpty()};
    }
    if (waylandFailed)
        return facts.x11.answers ? FramePlan{"xcb", false} : FramePlan{};
    if (!ownFrameNeeded)
        return {};
    // Each falls back on the other, should its plugin not start.
    if (wayland.frames == WaylandDesktop::Frames::Left && facts.x11.answers &&
        ScaleOfDpi(facts.x11.dpi) == wayland.scale)
        return {"xcb;wayland", true};
    return {"wayland;xcb", true};
}

Frame FrameFor(const FramePlan& plan, const QByteArray& platform)
{
    if (platform == "xcb")
        return Frame::X11;
    return plan.ownTitleBarOnWayland && IsWayland(platform) ? Frame::OwnTitleBar : Frame::Desktop;
}

DesktopFacts ReadDesktopFacts()
{
    DesktopFacts facts;
    facts.chosenPlatform = qgetenv("QT_QPA_PLATFORM");
    if (const QByteArray display = qgetenv("WAYLAND_DISPLAY"); !display.isEmpty())
        facts.waylandDisplay = display;
    if (!facts.chosenPlatform.isEmpty() && !IsWayland(facts.chosenPlatform))
        return facts;
    facts.wayland = ProbeWaylandDesktop(facts.waylandDisplay.toStdString());
    const bool frameLeft =
        facts.wayland.reachable() && facts.wayland.frames == WaylandDesktop::Frames::Left;
    const bool failed =
        !facts.wayland.reachable() && facts.wayland.answer != WaylandDesktop::Answer::NoCompositor;
    if (facts.chosenPlatform.isEmpty() && (frameLeft || failed))
        facts.x11 = ProbeX11Desktop(X11DeadlineBeside(facts.wayland));
    return facts;
}

std::chrono::milliseconds X11DeadlineBeside(const WaylandDesktop& wayland)
{
    const bool anyAnswerCounts =
        wayland.reachable() && wayland.frames == WaylandDesktop::Frames::Left && wayland.scale == 1;
    return anyAnswerCounts ? kX11StartDeadline : kX11Deadline;
}

QString WhyNotWayland(const DesktopFacts& facts)
{
    const QString display = QString::fromLocal8Bit(facts.waylandDisplay);
    const auto say = [](const char* text) { return Translated("StartUp", text); };
    QString why;
    switch (facts.wayland.answer) {
    case WaylandDesktop::Answer::Silent:
        //: %1: the Wayland display's name (WAYLAND_DISPLAY), %2: a time in milliseconds. A
        //: sentence of its own on standard error; the next one says what the game does instead.
        why = say(QT_TRANSLATE_NOOP("StartUp", "glorvane: the Wayland compositor on %1 gave no "
                                               "answer within %2 ms."))
                  .arg(display)
                  .arg(kWaylandDeadline.count());
        break;
    case WaylandDesktop::Answer::Broken:
        //: %1: the Wayland display's name (WAYLAND_DISPLAY), %2: the system's words for why,
        //: such as "Protocol error". A sentence of its own on standard error.
        why = say(QT_TRANSLATE_NOOP("StartUp", "glorvane: the Wayland compositor on %1 broke the "
                                               "connection: %2."))
                  .arg(display, SystemReason(facts.wayland.error));
        break;
    case WaylandDesktop::Answer::NoCompositor:
    case WaylandDesktop::Answer::Answered:
        return {};
    }
    if (!facts.chosenPlatform.isEmpty())
        return why;
    if (facts.x11.answers) {
        //: Follows, on the same line, the sentence that says why the Wayland compositor is not
        //: used.
        return why + QLatin1Char(' ') +
               say(QT_TRANSLATE_NOOP("StartUp", "The game runs through X11 instead."));
    }
    //: Follows, on the same line, the sentence that says why the Wayland compositor is not used;
    //: the game then cannot start.
    return why + QLatin1Char(' ') +
           say(QT_TRANSLATE_NOOP("StartUp", "There is no X11 display to run on instead."));
}
