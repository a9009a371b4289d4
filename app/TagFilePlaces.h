// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// Where New Game looks for its tag file, in order: tags.txt in the current folder, then
// glorvane/tags.txt in each XDG data folder: the user's ($XDG_DATA_HOME, or ~/.local/share), then
// the system's ($XDG_DATA_DIRS, or /usr/local/share and /usr/share). Each place comes once, where
// it comes first: a session may put XDG_DATA_HOME in XDG_DATA_DIRS too.
//
// As freedesktop.org's base directories are defined, a relative path in either variable is invalid
// and ignored: a relative XDG_DATA_HOME counts as not set; an XDG_DATA_DIRS with no absolute
// path leaves no system folder. An empty variable counts as not set.
//
// The first place is "tags.txt", relative to the current folder when it is opened; the others are
// absolute, in the file system's encoding.
std::vector<std::string> TagFilePlaces();
