#pragma once

#include <string>
#include <vector>

// Where New Game looks for its tag file, in this order: tags.txt in the current folder, then
// glorvane/tags.txt in the user's data folder and in each of the system's data folders, as
// freedesktop.org's XDG base directories name them:
//
// - the user's: $XDG_DATA_HOME, or ~/.local/share when it is not set (or not an absolute path);
// - the system's: each absolute folder of $XDG_DATA_DIRS, or /usr/local/share and /usr/share
//   when it is not set or names none.
//
// The first place is "tags.txt", relative to the current folder at the time it is opened; the
// others are absolute. Each null argument counts as not set.
std::vector<std::string> TagFilePlaces(const char* dataHome, const char* home,
                                       const char* dataDirs);

// The same from the process's environment: XDG_DATA_HOME, HOME and XDG_DATA_DIRS.
std::vector<std::string> TagFilePlaces();
