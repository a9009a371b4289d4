#include "GameIdentity.h"

#include <QGuiApplication>
#include <QIcon>

void SetGameIdentity()
{
    // Qt makes the X11 window class of the application name, and the Wayland app id of the
    // desktop file name.
    QCoreApplication::setApplicationName(kGameId);
    QGuiApplication::setDesktopFileName(kGameId);
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(icon);
}
