// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Makes SIGTERM (the end of a session), SIGHUP (the end of the terminal that started the game)
// and SIGINT (Ctrl+C in it) close every window of the game, as its close box would. The process
// then ends by that signal, as it would have without the game: so that the shell that started it
// sees what ended it, and a loop of games stops at Ctrl+C. It ends so at exit, once standard error
// is through (StandardError.h), or through EndAtOnce. A signal that was ignored when the program
// started (as nohup ignores SIGHUP) stays ignored.
//
// Should the event loop not answer the signal within a second (the program stuck in the C
// library or in the window system), or a second signal come before it does, the process ends by
// that signal at once. Once the event loop has answered, or has ended, a later signal changes
// nothing. Uses SIGALRM for the grace. Call it once, after the application exists.
void CloseOnSignals();

// Ends the process at once, without the work of exit: by the signal that closed the windows, where
// one did, else with `status` as _exit does. Async-signal-safe.
[[noreturn]] void EndAtOnce(int status);
