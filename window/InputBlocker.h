#pragma once

#include <QObject>

// While active, swallows every key, mouse, wheel, touch and shortcut event of the application,
// but those of the game's own title bars (TitleBar.h): their close box, minimise button and
// caption work as a desktop's own frame does. Unlike disabling a window, it leaves the keyboard
// focus where it is.
//
// The window system gives each event to a window first, which passes it on to its widget: a
// click on a title bar is let through to the window as well as to the bar.
class InputBlocker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~InputBlocker() override;

    void setActive(bool active);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool active = false;
};
