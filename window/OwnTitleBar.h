#pragma once

// Whether the game's windows draw their own title bar (FramePlan.h): set once at start-up,
// before the first window is made, and read by every top-level window of the game as it is
// made. Off unless set.
void UseOwnTitleBar(bool own);
bool UsesOwnTitleBar();
