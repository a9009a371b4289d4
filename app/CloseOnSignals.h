#pragma once

// Makes SIGTERM (the end of a session), SIGHUP (the end of the terminal that started the game)
// and SIGINT (Ctrl+C in it) close every window of the game, as its close box would: the game then
// ends as it always does, with status 0, or 1 before its first game; during a reading of the
// tag file, as soon as the reading has stopped. Call it once, after the application exists.
void CloseOnSignals();
