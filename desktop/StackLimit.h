// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The stack size. Qt paints widgets recursively and lays out text on the stack: well over 100 KiB
// at the deepest.

// The least stack that the game starts with.
constexpr long kStackNeededKiB = 512;

// Where the soft stack limit (ulimit -S -s) is below kStackNeededKiB, raises it as far as the hard
// limit allows, to 8 MiB at most (the usual default), for the main thread and every thread started
// after. Returns the soft limit in KiB: more than any need where there is none or it
// cannot be read. Call it before any thread
// starts.
long MakeRoomOnTheStack();

// The line for standard error, translated, where a hard limit (`ulimit -s`) holds the stack
// below kStackNeededKiB.
QString StackTooSmall(long limitKiB);
