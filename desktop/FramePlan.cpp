// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FramePlan.h"

#include "SystemReason.h"
#include "Translations.h"

#include <QByteArrayList>

#include <algorithm>

namespace {

bool IsWayland(const QByteArray& platform)
{
    return platform.startsWith("wayland");
}

bool IsX11(const QByteArray& platform)
{
    return platform.startsWith("xcb");
}

// The platforms of a list such as "wayland;xcb" that are not `dropped`, in their order.
QByteArray Without(bool (*dropped)(const QByteArray&), const QByteArray& platforms)
{
    QByteArrayList kept;
    for (const QByteArray& platform : platforms.split(';')) {
        if (!platform.isEmpty() && !dropped(platform))
            kept.push_back(platform);
    }
    return kept.join(';');
}

QByteArray WithoutWayland(const QByteArray& platforms)
{
    return Without(IsWayland, platforms);
}

// Whether Qt may try Wayland among the platforms, first or after another ("xcb;wayland").
bool AnyWayland(const QByteArray& platforms)
{
    const QByteArrayList list = platforms.split(';');
    return std::any_of(list.begin(), list.end(), IsWayland);
}

// Whether Qt would start on the X server: no compositor answers, or the player's first platform
// that can start is X11.
bool StartsOnX11(const DesktopFacts& facts)
{
    if (facts.chosenPlatform.isEmpty())
        return !facts.wayland.reachable();
    return IsX11(facts.wayland.reachable() ? facts.chosenPlatform
                                           : WithoutWayland(facts.chosenPlatform));
}

FramePlan PlanForTheCompositor(const DesktopFacts& facts)
{
    const WaylandDesktop& wayland = facts.wayland;
    const bool ownFrameNeeded =
        wayland.reachable() && wayland.frames != WaylandDesktop::Frames::Drawn;
    // Qt would hang on a compositor that does not answer, and abort on a broken connection: X11
    // instead, where there is one.
    const bool waylandFailed = wayland.answer == WaylandDesktop::Answer::Silent ||
                               wayland.answer == WaylandDesktop::Answer::Broken;
    if (!facts.chosenPlatform.isEmpty()) {
        if (!waylandFailed || !AnyWayland(facts.chosenPlatform))
            return {{}, IsWayland(facts.chosenPlatform) && ownFrameNeeded};
        const QByteArray others = WithoutWayland(facts.chosenPlatform);
        return {others, false, others.isEmpty()};
    }
    if (waylandFailed)
        return facts.x11.answers() ? FramePlan{"xcb", false} : FramePlan{};
    if (!ownFrameNeeded)
        return {};
    // Each falls back on the other, should its plugin not start.
    if (wayland.frames == WaylandDesktop::Frames::Left && facts.x11.answers() &&
        ScaleOfDpi(facts.x11.dpi) == wayland.scale)
        return {"xcb;wayland", true};
    return {"wayland;xcb", true};
}

} // namespace

FramePlan PlanFrame(const DesktopFacts& facts)
{
    FramePlan plan = PlanForTheCompositor(facts);
    if (facts.x11.answer != X11Desktop::Answer::Silent)
        return plan;
    // Qt would wait for ever on an X server that does not answer: the other platforms alone.
    plan.withoutX11Display = true;
    QByteArray platforms = plan.platform;
    if (platforms.isEmpty())
        platforms = !facts.chosenPlatform.isEmpty() ? facts.chosenPlatform
                    : facts.wayland.reachable()     ? QByteArray("wayland")
                                                    : QByteArray();
    plan.platform = Without(IsX11, platforms);
    plan.cannotStart = plan.platform.isEmpty();
    return plan;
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
    facts.x11Display = qgetenv("DISPLAY");
    const QByteArray& chosen = facts.chosenPlatform;
    const QByteArrayList chosenList = chosen.split(';');
    if (chosen.isEmpty() || AnyWayland(chosen))
        facts.wayland = ProbeWaylandDesktop(facts.waylandDisplay.toStdString());
    const bool x11Matters =
        chosen.isEmpty()
            ? !facts.wayland.reachable() || facts.wayland.frames == WaylandDesktop::Frames::Left
            : std::any_of(chosenList.begin(), chosenList.end(), IsX11);
    if (x11Matters)
        facts.x11 = ProbeX11Desktop(facts.x11Display.toStdString(), X11DeadlineFor(facts));
    return facts;
}

std::chrono::milliseconds X11DeadlineFor(const DesktopFacts& facts)
{
    const WaylandDesktop& wayland = facts.wayland;
    const bool anyAnswerCounts =
        StartsOnX11(facts) ||
        (facts.chosenPlatform.isEmpty() && wayland.reachable() &&
         wayland.frames == WaylandDesktop::Frames::Left && wayland.scale == 1);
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
    if (facts.x11.answers()) {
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

QString WhyNotX11(const DesktopFacts& facts)
{
    if (facts.x11.answer != X11Desktop::Answer::Silent || !StartsOnX11(facts))
        return {};
    const auto say = [](const char* text) { return Translated("StartUp", text); };
    //: %1: the X display's name (DISPLAY), such as ":0", %2: a time in milliseconds. A sentence
    //: of its own on standard error.
    const QString why = say(QT_TRANSLATE_NOOP("StartUp", "glorvane: the X server on %1 gave no "
                                                         "answer within %2 ms."))
                            .arg(QString::fromLocal8Bit(facts.x11Display))
                            .arg(X11DeadlineFor(facts).count());
    // Where a compositor failed, WhyNotWayland has said that there is nothing else.
    if (!facts.chosenPlatform.isEmpty() ||
        facts.wayland.answer != WaylandDesktop::Answer::NoCompositor)
        return why;
    //: Follows, on the same line, the sentence that says that the X server gave no answer; the
    //: game then cannot start.
    return why + QLatin1Char(' ') +
           say(QT_TRANSLATE_NOOP("StartUp", "There is no Wayland display to run on instead."));
}
