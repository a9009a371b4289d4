// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TitleBar.h"

#include "ColourScheme.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QStyleOptionTitleBar>
#include <QStylePainter>
#include <QWindow>

namespace {

// The parts of a title bar that this one shows.
constexpr QStyle::SubControls kParts = QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarSysMenu |
                                       QStyle::SC_TitleBarMinButton |
                                       QStyle::SC_TitleBarCloseButton;

bool IsButton(QStyle::SubControl part)
{
    return part == QStyle::SC_TitleBarMinButton || part == QStyle::SC_TitleBarCloseButton;
}

// Returns `colour` darkened until white text on it has a contrast ratio of at least 4.5:1 (for a
// light highlight, such as Breeze's blue). Fusion's bar gradient starts 20% lighter at the top.
QColor ReadableUnderWhite(QColor colour)
{
    while (Contrast(Qt::white, colour.lighter(120)) < 4.5 && colour.value() > 0)
        colour = colour.darker(110);
    return colour;
}

} // namespace

TitleBar::TitleBar(QWidget* window, bool minimiseButton)
    : QWidget(window), minimiseButton(minimiseButton)
{
    setObjectName(QStringLiteral("titleBar"));
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Title and state changes are announced to the window and not to its children, so the bar has
    // to watch it.
    window->installEventFilter(this);
}

void TitleBar::initStyleOption(QStyleOptionTitleBar* option) const
{
    option->initFrom(this);
    const QWidget* top = window();
    option->text = top->windowTitle();
    option->icon = top->windowIcon();
    option->subControls = kParts;
    option->titleBarFlags =
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimiseButton)
        option->titleBarFlags |= Qt::WindowMinimizeButtonHint;
    option->titleBarState = top->windowState();
    // Set the active state in both fields, as QMdiSubWindow does: styles read either. Fusion
    // draws an active bar in the highlight colour with white text and glyphs, and an inactive one
    // in the window colour with black ones, which is illegible on a dark palette; there an
    // inactive bar gets the active look in a grey lighter than the window.
    const bool activeWindow = top->isActiveWindow();
    if (activeWindow || IsDark(option->palette)) {
        option->state |= QStyle::State_Active;
        option->titleBarState |= QStyle::State_Active;
        option->palette.setCurrentColorGroup(QPalette::Active);
        option->palette.setColor(
            QPalette::Highlight,
            ReadableUnderWhite(activeWindow
                                   ? option->palette.color(QPalette::Highlight)
                                   : option->palette.color(QPalette::Window).lighter(200)));
    } else {
        option->state &= ~QStyle::State_Active;
        option->palette.setCurrentColorGroup(QPalette::Inactive);
    }
    const QStyle::SubControl active = pressed != QStyle::SC_None ? pressed : hovered;
    option->activeSubControls = IsButton(active) ? active : QStyle::SC_None;
    if (pressed != QStyle::SC_None)
        option->state |= QStyle::State_Sunken;
    else if (hovered != QStyle::SC_None)
        option->state |= QStyle::State_MouseOver;
    option->rect = rect();
}

QSize TitleBar::sizeHint() const
{
    QStyleOptionTitleBar option;
    initStyleOption(&option);
    const int height = style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, this);
    // The title, and room for the icon and the buttons, each about as wide as the bar is high.
    const int width = fontMetrics().horizontalAdvance(option.text) + 4 * height + 16;
    return {width, height};
}

QSize TitleBar::minimumSizeHint() const
{
    // The same as the hint, so that a layout does not squeeze the caption to make the window
    // narrower.
    return sizeHint();
}

QStyle::SubControl TitleBar::partAt(const QPoint& point) const
{
    QStyleOptionTitleBar option;
    initStyleOption(&option);
    const QStyle::SubControl part =
        style()->hitTestComplexControl(QStyle::CC_TitleBar, &option, point, this);
    // A spot in the bar that the style gives to no part counts as caption, so a press there moves
    // the window too. Outside the bar the answer stays as the style gave it.
    if (part == QStyle::SC_None && rect().contains(point))
        return QStyle::SC_TitleBarLabel;
    return part;
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowStateChange:
        // A full-screen window has no title bar.
        setVisible(!(window()->windowState() & Qt::WindowFullScreen));
        // The state is also part of what the style draws, so a change of it needs the repaint
        // below.
        [[fallthrough]];
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange:
    case QEvent::ActivationChange:
        // The width hint depends on the title, so the layout must ask for it again.
        updateGeometry();
        update();
        break;
    default:
        break;
    }
    // The filter only watches: the base class answers false, and the window still gets the event.
    return QWidget::eventFilter(watched, event);
}

void TitleBar::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionTitleBar option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_TitleBar, option);
}

void TitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QStyle::SubControl part = partAt(event->position().toPoint());
    if (IsButton(part)) {
        pressed = part;
        // Nothing but the look changes yet; the button acts in mouseReleaseEvent.
        update();
    } else if (QWindow* handle = window()->windowHandle()) {
        // The window system takes over the drag, so the press is not kept in pressed: its release
        // may not arrive here.
        handle->startSystemMove();
    }
    event->accept();
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The game never maximises, but a compositor may (GNOME's Super+Up); a double-click on the
    // title then restores the window, as for any window.
    if (event->button() == Qt::LeftButton &&
        partAt(event->position().toPoint()) == QStyle::SC_TitleBarLabel && window()->isMaximized())
        window()->showNormal();
    event->accept();
}

void TitleBar::mouseMoveEvent(QMouseEvent* event)
{
    const QStyle::SubControl part = partAt(event->position().toPoint());
    const QStyle::SubControl button = IsButton(part) ? part : QStyle::SC_None;
    // Mouse tracking reports each move, so the bar is repainted only when the button under the
    // pointer changes.
    if (button != hovered) {
        hovered = button;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void TitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || pressed == QStyle::SC_None) {
        event->ignore();
        return;
    }
    const QStyle::SubControl released = partAt(event->position().toPoint());
    const QStyle::SubControl was = pressed;
    pressed = QStyle::SC_None;
    update();
    if (released != was)
        return; // released outside the button: no click, as with any button
    if (was == QStyle::SC_TitleBarMinButton)
        window()->showMinimized();
    else
        window()->close();
}

void TitleBar::leaveEvent(QEvent* event)
{
    // No moves arrive once the pointer is gone, so a highlight not cleared here would stay.
    hovered = QStyle::SC_None;
    update();
    QWidget::leaveEvent(event);
}
