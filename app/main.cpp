#include "CloseOnSignals.h"
#include "CreateApplication.h"
#include "FrmMain.h"
#include "GameIdentity.h"

#include <cstdlib>

int main(int argc, char* argv[])
{
    const auto app = CreateApplication(argc, argv);
    SetGameIdentity();
    CloseOnSignals();
    FrmMain frmMain;
    if (!frmMain.hasGame())
        return EXIT_FAILURE; // the window has told the player why
    frmMain.show();
    return app->exec();
}
