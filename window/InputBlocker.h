#pragma once

#include <QObject>

// While active, swallows every key, mouse, wheel, touch and shortcut event of the application,
// but those of the game's own title bars (TitleBar.h): their close box, minimise button and
// caption work as a desktop's own frame does. Unlike disabling a window, it leaves the keyboard
// focus where it is.
class InputBlocker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~InputBlocker() override;

    void setActive(bool active);
    bool isActive() const { return active; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool active = false;
};
