// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClockSeededRandom.h"
#include "CloseOnSignals.h"
#include "ColourScheme.h"
#include "CommandLine.h"
#include "CreateApplication.h"
#include "ErrorLine.h"
#include "FileLimit.h"
#include "FramePlan.h"
#include "FrmMain.h"
#include "GameIdentity.h"
#include "MemoryLimit.h"
#include "ScaleSettings.h"
#include "SessionBus.h"
#include "StackLimit.h"
#include "StandardError.h"
#include "StandardStreams.h"
#include "TagFilePlaces.h"
#include "TagFileSource.h"
#include "TeardownDeadline.h"
#include "TopLevel.h"
#include "Translations.h"
#include "WindowPainting.h"

#include <QLibraryInfo>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

// The command line is read before the application exists, so QCoreApplication::arguments() cannot
// supply it yet.
QStringList ArgumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Writes the answer to --help or --version; where that fails, says so, as coreutils do.
int Answer(const std::string& text, const ClosedStreams& closed)
{
    if (WriteToStandardOutput(text, closed))
        return EXIT_SUCCESS;
    // errno must still be the one the failed write left: put no other call between the two.
    SayOnStandardError(CannotWrite(errno));
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char* argv[])
{
    const ClosedStreams closed = KeepStandardStreamsSafe();
    // The stack and file limits are taken here but judged only after the command line, so that
    // --help and --version still answer where the limits are too low to play.
    const long stackKiB = MakeRoomOnTheStack();
    const long files = MakeRoomForFiles();
    LoadTranslations(); // sets LANGUAGE: before any thread starts
    KeepLibrariesFromWaitingOnStandardError();
    switch (const CommandLine line = ReadCommandLine(ArgumentsOf(argc, argv)); line.action) {
    case CommandLine::Action::Help:
        return Answer(HelpText(), closed);
    case CommandLine::Action::Version:
        return Answer(VersionText(), closed);
    case CommandLine::Action::Refuse:
        SayOnStandardError(RefusalOf(line));
        // Status 2 tells a refused command line from status 1, which stands for an answer that
        // could not be written or a game that could not start.
        return 2;
    case CommandLine::Action::Play:
        break;
    }
    // From here to the creation of the application, each check that fails ends the game with
    // status 1, its reason on standard error, as no window can exist yet.
    if (stackKiB < kStackNeededKiB) {
        SayOnStandardError(StackTooSmall(stackKiB).toStdString());
        return EXIT_FAILURE;
    }
    if (files < kFilesNeeded) {
        SayOnStandardError(TooFewFiles(files).toStdString());
        return EXIT_FAILURE;
    }
    if (const QString why = MemoryTooSmall(SoftMemoryLimits()); !why.isEmpty()) {
        SayOnStandardError(why.toStdString());
        return EXIT_FAILURE;
    }
    if (const QString why = UnusableScaleSetting(); !why.isEmpty()) {
        SayOnStandardError(why.toStdString());
        return EXIT_FAILURE;
    }

    const DesktopFacts desktop = ReadDesktopFacts();
    // Both reasons are printed where both apply, and neither ends the start: that is for the plan
    // below to decide.
    for (const QString& why : {WhyNotWayland(desktop), WhyNotX11(desktop)}) {
        if (!why.isEmpty())
            SayOnStandardError(why.toStdString());
    }
    const FramePlan plan = PlanFrame(desktop);
    if (plan.cannotStart)
        return EXIT_FAILURE;
    const SessionBus bus = FindSessionBus();
    // A missing session bus is reported, but the start goes on without it.
    if (const QString why = WhyNoSessionBus(bus); !why.isEmpty())
        SayOnStandardError(why.toStdString());
    TeardownDeadline teardown; // outlives the application
    const auto app = CreateApplication(
        plan.platform, desktop.chosenPlatform,
        {.withoutX11Display = plan.withoutX11Display, .sessionBus = SessionBusForQt(bus)});
    InstallTranslations();
    SetGameIdentity();
    if (const QString why = WhyWindowsCannotBePainted(); !why.isEmpty()) {
        SayOnStandardError(why.toStdString());
        return EXIT_FAILURE;
    }
    FollowColourScheme();
    CloseOnSignals();
    // Asks the application which platform it runs on, which is known only once it exists; the plan
    // was made before.
    const Frame frame = FrameFor(plan, QGuiApplication::platformName().toLatin1());

    FrmMain frmMain(std::make_unique<ClockSeededRandom>(),
                    std::make_unique<TagFileSource>(TagFilePlaces()), frame);
    QObject::connect(&frmMain, &FrmMain::tagFileRefused, [](const QString& text) {
        // On standard error too: the game may have been started from a terminal.
        SayOnStandardError((QStringLiteral("glorvane: ") + text).toStdString());
    });
    // The window stays hidden until its start-up has ended well. Both connections must be made
    // before the event loop runs, or a signal could be missed.
    QObject::connect(&frmMain, &FrmMain::startUpEnded, [&frmMain, frame](bool started) {
        if (!started) {
            // This has an effect only while the event loop runs. It makes exec() below return 1,
            // so a failed start goes through the same ending as a finished game.
            QCoreApplication::exit(EXIT_FAILURE); // the window has told the player why
            return;
        }
        frmMain.show();
        TakeKeyboard(&frmMain, frame);
    });
    const int status = app->exec();
    // A reading stuck in the kernel (a file system that no longer answers) would keep its thread,
    // and so the process, for ever; there is nothing to save.
    if (frmMain.isReading())
        EndAtOnce(status);
    // Returning destroys frmMain, then app, then teardown, so the deadline is started before the
    // first of them goes.
    teardown.start(status);
    // The version is that of the Qt library loaded at run time, which may be later than the one
    // the game was built with.
    if (!QtTearsDownSafely(QGuiApplication::platformName(), QLibraryInfo::version()))
        EndWithoutTeardown(status);
    return status;
}
