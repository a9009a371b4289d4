#pragma once

// Makes SIGTERM (the end of a session), SIGHUP (the end of the terminal that started the game)
// and SIGINT (Ctrl+C in it) close every window of the game, as its close box would: the game then
// ends as it always does, at once, with status 0, or 1 before its first game. Call it once,
// after the application exists.
void CloseOnSignals();
