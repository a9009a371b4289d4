// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <string>

// What the command line asks of the game: --help (or -h), --version, or to play. Anything else,
// Qt's own options (-platform, -qwindowtitle, -reverse) included, is refused, so that nothing on
// it changes what the game shows; Qt's environment variables (QT_QPA_PLATFORM, QT_SCALE_FACTOR)
// still work.
struct CommandLine {
    // Refuse: `refused` is an option that the game does not have (or one given a value), or an
    // argument that is no option (the game takes none: "tags.txt", "-", anything after "--").
    enum class Action { Play, Help, Version, Refuse };
    enum class Refused { Option, Argument };
    Action action = Action::Play;
    std::string refused; // the first argument refused, as given
    Refused what = Refused::Option;

    bool operator==(const CommandLine&) const = default;
};

// Reads `arguments`, the program's name first. The first option given wins; an argument refused
// wins over both. Needs no application.
CommandLine ReadCommandLine(const QStringList& arguments);

// What --help and --version print, each ending in a line end; the help translated.
std::string HelpText();
std::string VersionText();
// The line, translated, that refuses what `line` refuses.
std::string RefusalOf(const CommandLine& line);
// The line, translated, that says that the answer could not be written to standard output, for
// `error` (an errno value).
std::string CannotWrite(int error);
