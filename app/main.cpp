#include "CreateApplication.h"
#include "FrmMain.h"

#include <cstdlib>

int main(int argc, char* argv[])
{
    const auto app = CreateApplication(argc, argv);
    // Ties the window to the installed desktop entry (its icon and name in the shell).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.glorvane.glorvane"));
    FrmMain frmMain;
    if (!frmMain.hasGame())
        return EXIT_FAILURE; // the window has told the player why
    frmMain.show();
    return app->exec();
}
