#pragma once

#include <string>
#include <vector>

// Where New Game looks for its tag file, in this order: tags.txt in the current folder, then
// glorvane/tags.txt in each data folder of freedesktop.org's XDG base directories: the user's
// ($XDG_DATA_HOME, or ~/.local/share), then the system's ($XDG_DATA_DIRS, or /usr/local/share
// and /usr/share).
//
// As freedesktop.org's base directories are defined, a relative folder in either variable is
// not valid and is passed over: a relative XDG_DATA_HOME stands for none, so the user's folder is
// ~/.local/share; an XDG_DATA_DIRS that names folders, none of them absolute, leaves no system
// folder. An empty variable is one that is not set.
//
// The first place is "tags.txt", relative to the current folder at the time it is opened; the
// others are absolute, in the file system's encoding.
std::vector<std::string> TagFilePlaces();
