#include "CloseOnSignals.h"
#include "CommandLine.h"
#include "CreateApplication.h"
#include "ErrorLine.h"
#include "FramePlan.h"
#include "FrmMain.h"
#include "GameIdentity.h"
#include "OwnTitleBar.h"
#include "Translations.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    KeepStandardStreamsSafe();
    LoadTranslations();
    switch (const CommandLine line = ReadCommandLine(argc, argv); line.action) {
    case CommandLine::Action::Help:
        std::fputs(HelpText().c_str(), stdout);
        return EXIT_SUCCESS;
    case CommandLine::Action::Version:
        std::fputs(VersionText().c_str(), stdout);
        return EXIT_SUCCESS;
    case CommandLine::Action::Refuse:
        SayOnStandardError(RefusalOf(line.refused));
        return 2;
    case CommandLine::Action::Play:
        break;
    }

    const FramePlan frame = PlanFrame(ReadDesktopFacts());
    const auto app = CreateApplication(argv[0], frame.platform);
    InstallTranslations();
    UseOwnTitleBar(frame.ownTitleBarOnWayland &&
                   QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
    SetGameIdentity();
    CloseOnSignals();
    FrmMain frmMain;
    QObject::connect(&frmMain, &FrmMain::startUpEnded, [&frmMain](bool started) {
        if (started)
            frmMain.show();
        else
            QCoreApplication::exit(EXIT_FAILURE); // the window has told the player why
    });
    const int status = app->exec();
    // A reading that the kernel holds (a file system that no longer answers) would keep its
    // thread, and so the process, for ever: there is nothing to save, so the process ends here.
    if (frmMain.isReading())
        std::_Exit(status);
    return status;
}
