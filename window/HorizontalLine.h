#pragma once

#include <QFrame>

// A straight horizontal line that fills the whole control with the window text colour. A frame's
// own line is a pen one pixel wide, which at fractional scales (1.25, 1.5, a 144 dpi screen)
// can fall between device pixels and vanish; a filled control of one pixel or more always covers
// at least one device pixel.
class HorizontalLine : public QFrame {
    Q_OBJECT
public:
    explicit HorizontalLine(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
