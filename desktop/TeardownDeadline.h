#pragma once

// Bounds the teardown that follows the event loop: the windows, the connection to the window
// system and Qt's threads. A teardown can wait for ever on Qt's side (Qt 6.4's Wayland client
// can, when the compositor's last events come as its event thread stops); the game has nothing
// to save by then, so should the teardown not be over within kTeardownSeconds, the process ends
// with the status that the event loop gave.
//
// Make one before the application, so that it outlives it, and start it once the event loop has
// ended; its end cancels it. Uses SIGALRM (which CloseOnSignals no longer needs by then).
class TeardownDeadline {
public:
    static constexpr unsigned kTeardownSeconds = 2;

    TeardownDeadline() = default;
    TeardownDeadline(const TeardownDeadline&) = delete;
    TeardownDeadline& operator=(const TeardownDeadline&) = delete;
    ~TeardownDeadline();

    void start(int status);

private:
    bool started_ = false;
};
