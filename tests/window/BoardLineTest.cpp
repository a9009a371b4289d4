// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"

#include <QBackingStore>
#include <QImage>
#include <gtest/gtest.h>

namespace {

using BoardLineTest = WindowFixture;

// CTest runs this at several scales (QT_SCALE_FACTOR, QT_FONT_DPI): Line1, one pixel high, must
// fill at least one whole row of device pixels in the window's backing store.
TEST_F(BoardLineTest, coversAWholeRowOfDevicePixelsAtEveryScale)
{
    OpenShown("Abba, cab!");
    QWidget* line = control(QStringLiteral("Line1"));
    ASSERT_NE(line, nullptr);
    window->repaint();
    QPaintDevice* device = window->backingStore()->paintDevice();
    ASSERT_EQ(device->devType(), QInternal::Image) << "a raster backing store";
    const QImage& shown = *static_cast<QImage*>(device);
    const qreal scale = window->devicePixelRatio();
    const QRgb ink = line->palette().windowText().color().rgb();

    const int top = line->mapTo(window.get(), QPoint()).y();
    const int width = static_cast<int>(FrmMain::kClientWidth * scale);
    int rows = 0;
    for (int y = static_cast<int>(top * scale) - 1; y <= static_cast<int>((top + 1) * scale); ++y) {
        bool whole = y >= 0 && y < shown.height();
        for (int x = 0; x < width && whole; ++x)
            whole = shown.pixel(x, y) == ink;
        rows += whole ? 1 : 0;
    }
    EXPECT_GE(rows, 1) << "at scale " << scale << ", the line is not on screen";
}

} // namespace
