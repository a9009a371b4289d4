// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HorizontalLine.h"

#include <QPainter>

HorizontalLine::HorizontalLine(QWidget* parent) : QFrame(parent)
{
    // Still an HLine to the style and to accessibility.
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
}

void HorizontalLine::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), palette().windowText());
}
