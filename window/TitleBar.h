// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStyle>
#include <QWidget>

class QStyleOptionTitleBar;

// The title bar of a top-level window that the desktop does not frame: the window's icon and
// title, an optional minimise button and a close button, drawn by the style as for a
// QMdiSubWindow. There is no maximise button, and a double-click on the title maximises nothing,
// but restores a window that the compositor has maximised.
//
// A press on the title lets the compositor move the window (QWindow::startSystemMove); a click
// on a button minimises or closes it. It follows the window's title, icon and activation, and
// hides while the window is full screen.
class TitleBar : public QWidget {
    Q_OBJECT
public:
    // Creates the bar as a child of `window`.
    TitleBar(QWidget* window, bool minimiseButton);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Returns the part of the bar at `point`, in the bar's coordinates: SC_TitleBarLabel,
    // SC_TitleBarMinButton, SC_TitleBarCloseButton or SC_TitleBarSysMenu; SC_None outside it.
    QStyle::SubControl partAt(const QPoint& point) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void initStyleOption(QStyleOptionTitleBar* option) const;

    bool minimiseButton;
    QStyle::SubControl pressed = QStyle::SC_None; // the button held down
    QStyle::SubControl hovered = QStyle::SC_None;
};
