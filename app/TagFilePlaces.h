#pragma once

#include <string>
#include <vector>

// Where New Game looks for its tag file, in this order: tags.txt in the current folder, then
// glorvane/tags.txt in each of the data folders of freedesktop.org's XDG base directories, as Qt
// reads them from the environment (QStandardPaths::GenericDataLocation): the user's
// ($XDG_DATA_HOME, or ~/.local/share), then the system's ($XDG_DATA_DIRS, or /usr/local/share
// and /usr/share).
//
// The first place is "tags.txt", relative to the current folder at the time it is opened; the
// others are absolute, in the file system's encoding: a relative folder is passed over.
std::vector<std::string> TagFilePlaces();
