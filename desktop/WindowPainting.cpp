// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowPainting.h"

#include "Translations.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

// Whether a window's backing store gives a device that Qt can paint on.
bool PaintsWindows()
{
    // Qt's painter warns of a device without an engine: the game's line says it all.
    const QtMessageHandler saying =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QWindow window;
    window.setSurfaceType(QSurface::RasterSurface);
    window.create();
    QBackingStore store(&window);
    const QRegion pixel(0, 0, 1, 1);
    store.resize(QSize(1, 1));
    store.beginPaint(pixel);
    const QPaintDevice* device = store.paintDevice();
    const bool paints = device && device->paintEngine();
    store.endPaint();
    qInstallMessageHandler(saying);
    return paints;
}

} // namespace

QString WhyWindowsCannotBePainted()
{
    // Elsewhere the backing store is Qt's own image (Wayland's shared memory, offscreen), which
    // it can always paint on, and a window not yet shown may have none.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || PaintsWindows())
        return {};
    //: Said in the terminal when the game will not start: %1 is a number of bits.
    return Translated("StartUp",
                      QT_TRANSLATE_NOOP("StartUp", "Glorvane cannot start: Qt cannot draw on an X "
                                                   "screen of %1-bit colour; a depth of 24 bits "
                                                   "works."))
        .arg(QGuiApplication::primaryScreen()->depth());
}
