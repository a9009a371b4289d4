#pragma once

#include <QString>

// The room that the game's threads have for their stacks. Qt paints a window's widgets by
// recursion, and fonts are laid out on the stack: well over 100 KiB of it at the deepest.

// The stack that the game asks for: the least that it starts with.
constexpr long kStackNeededKiB = 512;

// Where the soft limit of the stack (ulimit -S -s) is below kStackNeededKiB, raises it as far
// as the hard limit lets it, to 8 MiB at most (the usual default), for the main thread and for
// every thread started after; it says how many KiB the stack may now take (with no limit, more
// than any need). Call it before any thread starts.
long MakeRoomOnTheStack();

// The line that the game says on standard error when the stack is held below kStackNeededKiB
// (by a hard limit, as `ulimit -s` in bash sets), in the player's language.
QString StackTooSmall(long limitKiB);
