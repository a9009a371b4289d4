// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Makes SIGTERM (the end of a session), SIGHUP (the end of the terminal that started the game)
// and SIGINT (Ctrl+C in it) close every window of the game, as its close box would: the game then
// ends as it always does, with status 0, or 1 before its first game. A signal that was ignored
// when the program started (as nohup ignores SIGHUP) stays ignored.
//
// Should the event loop not answer the signal within a second (the program stuck in the C
// library or in the window system), or a second signal come before it does, the process ends at
// once with status 128 + the signal. Once the event loop has answered, or has ended, a signal
// changes nothing: the process ends as usual (TeardownDeadline bounds its end). Uses SIGALRM for
// the grace. Call it once, after the application exists.
void CloseOnSignals();
