// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

// A horizontal line that fills the whole widget with the window text colour. QFrame draws its
// line with a one-pixel pen, which at fractional scales (1.25, 1.5, a 144 dpi screen) can fall
// between device pixels and vanish; a filled rectangle of one pixel or more always covers at
// least one device pixel.
class HorizontalLine : public QFrame {
    Q_OBJECT
public:
    explicit HorizontalLine(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
