#pragma once

#include <QStringList>

#include <string>

// What the command line asks of the game. It takes two options, --help (or -h) and --version,
// and no argument; anything else, Qt's own options (-platform, -qwindowtitle, -reverse ...)
// included, is refused, so that nothing on it can change what the game shows. Qt's environment
// variables (QT_QPA_PLATFORM, QT_SCALE_FACTOR ...) still work.
struct CommandLine {
    enum class Action { Play, Help, Version, Refuse };
    Action action = Action::Play;
    std::string refused; // the first argument refused, as given

    bool operator==(const CommandLine&) const = default;
};

// Reads `arguments`, the program's name first, as main gets them. The first option given wins;
// any argument refused wins over both. Needs no application.
CommandLine ReadCommandLine(const QStringList& arguments);

// What --help and --version print, each ending in a line end; the help in the player's language
// (Translations.h).
std::string HelpText();
std::string VersionText();
// The line that refuses `argument`, in the player's language.
std::string RefusalOf(const std::string& argument);
// The line that says that the answer could not be written to standard output, for the system's
// error `error` (an errno value), in the player's language.
std::string CannotWrite(int error);
