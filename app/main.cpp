#include "FrmMain.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Ties the window to the installed desktop entry (its icon and name in the shell).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.glorvane.glorvane"));
    FrmMain frmMain;
    if (!frmMain.hasGame())
        return EXIT_FAILURE; // the window has told the player why
    frmMain.show();
    return app.exec();
}
