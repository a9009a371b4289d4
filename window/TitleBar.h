#pragma once

#include <QStyle>
#include <QWidget>

class QStyleOptionTitleBar;

// The title bar of a top-level window that has no frame from the desktop: the window's icon
// and caption, a minimise button when asked for, and a close box, drawn
// by the style as it draws the title bars of Qt's MDI windows. Never a maximise button, and a
// double-click on the caption maximises nothing; it restores a window that the compositor has
// maximised.
//
// A press on the caption lets the compositor move the window; a click on a button minimises or
// closes it. It follows the window's caption, icon and activation by itself, and hides while the
// window is fullscreen.
class TitleBar : public QWidget {
    Q_OBJECT
public:
    // A title bar for `window`, whose child it becomes.
    TitleBar(QWidget* window, bool minimiseButton);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The part of the bar at `point` (in the bar's coordinates): SC_TitleBarLabel,
    // SC_TitleBarMinButton, SC_TitleBarCloseButton or SC_TitleBarSysMenu; SC_None outside.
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
    QStyle::SubControl pressed = QStyle::SC_None; // a button held down
    QStyle::SubControl hovered = QStyle::SC_None;
};
