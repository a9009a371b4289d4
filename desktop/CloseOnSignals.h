#pragma once

// Makes SIGTERM (the end of a session), SIGHUP (the end of the terminal that started the game)
// and SIGINT (Ctrl+C in it) close every window of the game, as its close box would: the game then
// ends as it always does, at once, with status 0, or 1 before its first game. A signal that was
// ignored when the program started (as nohup ignores SIGHUP) stays ignored.
//
// Should the event loop not answer within a second (the program stuck in the C library or in the
// window system), or a second signal come, the process ends at once with status 128 + the
// signal. Uses SIGALRM for that second. Call it once, after the application exists.
void CloseOnSignals();
