#pragma once

#include <string>
#include <string_view>

// What the game does with the standard streams it was started with, whatever the launcher made of
// them: closed, a pipe that nobody reads, a terminal held with Ctrl+S, a full disk.

// Which of them were closed when the program started.
struct ClosedStreams {
    bool input = false;
    bool output = false;
    bool error = false;
};

// Makes the process safe for whatever it was started with: opens /dev/null on each standard
// stream that is closed, so that no connection of the program (the X server's, say) can take its
// number and receive what is meant for it, and ignores SIGPIPE. Call it first thing, before
// anything else opens a file; it says which were closed.
ClosedStreams KeepStandardStreamsSafe();

// Writes `bytes` to standard error at once, or as much as it takes at once, never waiting for a
// pipe that nobody reads or a terminal that is held: through a description of its own, opened
// without blocking, for a pipe or a terminal (the one it shares with the shell must keep its
// flags); with send's own flag for a socket (a journal's, say); as it is for a file, which never
// makes a writer wait. Where no description of its own can be had (no /proc), a pipe or a
// terminal is asked first whether it takes them now. What is not taken is lost.
void WriteToStandardErrorNow(std::string_view bytes);

// Keeps what the libraries write to standard error (fontconfig's warnings, the C++ library's
// last words) from making the game wait, without changing the flags of a description that
// other processes share: standard error becomes a pipe that a thread of its own empties into
// the real one as WriteToStandardErrorNow does, waiting a tenth of a second at most for a
// reader that is slow. At the end of the program, standard error is the real one again, once
// what was written is through. Nothing changes where standard error is a file or /dev/null,
// which make no writer wait, or where the thread cannot start. The C++ library's terminate
// message goes straight to the real standard error. Call it after KeepStandardStreamsSafe,
// before any other thread starts.
void KeepLibrariesFromWaitingOnStandardError();

// `text` (UTF-8) in the character set `codeset` (iconv's names: "ISO-8859-9", "ANSI_X3.4-1968"),
// each character that the set has not as an escape ("\u00e9"); as it is for UTF-8, or where
// iconv knows no such set.
std::string InCharacterSet(std::string_view text, const char* codeset);
// The character set of the player's locale (LC_ALL, LC_CTYPE, LANG), in which their terminal
// shows text: nl_langinfo's CODESET; for a locale that is not made on this system, the one that
// its name gives (CharacterSetNamedIn); ANSI_X3.4-1968, ASCII, where none is set.
const char* PlayersCharacterSet();
// The character set that the name of a locale gives, "fr_FR.UTF-8" or "sr_RS.UTF-8@latin",
// where iconv knows it; else ANSI_X3.4-1968, ASCII, as the C library's own locale has it.
std::string CharacterSetNamedIn(std::string_view locale);

// Writes `text`, UTF-8, to standard output in the player's character set, whole, and flushes it;
// false, with errno, when that fails (a full disk, a pipe whose reader has gone) or standard output
// was closed when the program started (EBADF).
bool WriteToStandardOutput(std::string_view text, const ClosedStreams& closed);
