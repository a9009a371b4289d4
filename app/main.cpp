#include "CloseOnSignals.h"
#include "CreateApplication.h"
#include "FramePlan.h"
#include "FrmMain.h"
#include "GameIdentity.h"
#include "OwnTitleBar.h"

#include <cstdlib>

int main(int argc, char* argv[])
{
    const FramePlan frame = PlanFrame(ReadDesktopFacts());
    const auto app = CreateApplication(argc, argv, frame.platform);
    UseOwnTitleBar(frame.ownTitleBarOnWayland &&
                   QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
    SetGameIdentity();
    CloseOnSignals();
    FrmMain frmMain;
    if (!frmMain.hasGame())
        return EXIT_FAILURE; // the window has told the player why
    frmMain.show();
    return app->exec();
}
