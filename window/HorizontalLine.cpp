#include "HorizontalLine.h"

#include <QPainter>

HorizontalLine::HorizontalLine(QWidget* parent) : QFrame(parent)
{
    // Still a horizontal line to the style and to assistive technology.
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
}

void HorizontalLine::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), palette().windowText());
}
