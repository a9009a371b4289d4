// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameIdentity.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>

void SetGameIdentity()
{
    // Qt makes the X11 window class of the application name, the Wayland app id of the desktop
    // file name.
    QCoreApplication::setApplicationName(kGameId);
    QGuiApplication::setDesktopFileName(kGameId);
    // The bitmaps built into the program, each named by its size: 16.png, 32.png, ...
    const QDir bitmaps(QStringLiteral(":/icons"));
    QIcon icon;
    for (const QString& file : bitmaps.entryList(QDir::Files)) {
        const int size = QStringView(file).chopped(4).toInt();
        icon.addFile(bitmaps.filePath(file), QSize(size, size));
    }
    QGuiApplication::setWindowIcon(icon);
}
