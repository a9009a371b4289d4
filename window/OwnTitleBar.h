#pragma once

#include <QLayout>
#include <Qt>

// Whether the game's windows draw their own title bar (FramePlan.h): set once at start-up,
// before the first window is made, and read by every top-level window of the game as it is
// made. Off unless set.
void UseOwnTitleBar(bool own);
bool UsesOwnTitleBar();

// The flags of a top-level window of `type` (Qt::Window, Qt::Dialog) made now: without a frame
// from the desktop where the game draws its own title bar (TitleBar.h); otherwise in the
// desktop's frame with its caption and the `buttons` given (Qt::WindowCloseButtonHint ...), and
// no others.
Qt::WindowFlags TopLevelFlags(Qt::WindowType type, Qt::WindowFlags buttons);

// How a top-level window made now takes its size: fixed where the desktop draws the frame; with
// the game's own title bar, any size not smaller than its own, as a compositor that imposes one
// (maximised, fullscreen, tiled) may end a window that cannot take it.
QLayout::SizeConstraint TopLevelSizeConstraint();
