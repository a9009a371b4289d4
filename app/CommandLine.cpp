/*
 * Turns the arguments into one action and supplies the texts that answer it. Nothing here prints
 * or ends the process: main switches on the action, sends help or version to standard output and a
 * refusal to standard error, and goes on to create the application only for Play.
 */
#include "CommandLine.h"

#include "Translations.h"

#include <string_view>

CommandLine ReadCommandLine(int argc, char** argv)
{
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Refuse is the default and the comparisons are exact, so an empty argument or --Help is
        // refused like any unknown word.
        CommandLine::Action action = CommandLine::Action::Refuse;
        if (argument == "--help" || argument == "-h")
            action = CommandLine::Action::Help;
        else if (argument == "--version")
            action = CommandLine::Action::Version;
        // The first refusal wins; otherwise the first option.
        if (action == CommandLine::Action::Refuse)
            return {action, std::string(argument)};
        // Only the first option is kept, but the loop runs on: --help --version gives Help, while
        // --help x is refused because of x.
        if (line.action == CommandLine::Action::Play)
            line.action = action;
    }
    return line;
}

std::string HelpText()
{
    // The whole text is a single message for translation; QT_TRANSLATE_NOOP only marks the literal
    // and hands it on unchanged.
    return Translated(
               "CommandLine",
               QT_TRANSLATE_NOOP(
                   "CommandLine",
                   "Usage: glorvane [--help | --version]\n"
                   "\n"
                   "Glorvane is a cryptogram game. Each game takes a random line of a tag file,\n"
                   "enciphers its letters with a fresh substitution alphabet, and you find the\n"
                   "plain letter behind every cipher letter.\n"
                   "\n"
                   "The tags: New Game reads tags.txt in the current folder; where there is none,\n"
                   "the first glorvane/tags.txt in $XDG_DATA_HOME (~/.local/share) or in\n"
                   "$XDG_DATA_DIRS (/usr/local/share:/usr/share), where the sample tags are.\n"
                   "One tag a line.\n"
                   "\n"
                   "The keys: type a letter into a box to put it over every place of its cipher\n"
                   "letter; Backspace or Delete empties the box; Enter, Right and Left go to the\n"
                   "next box or the one before. F2 New Game, Ctrl+C Check Letter, Ctrl+L Solve\n"
                   "Letter, Ctrl+P Solve Puzzle, Ctrl+X Exit.\n"
                   "\n"
                   "  -h, --help  show this help and end\n"
                   "  --version   show the version and end\n"
                   "\n"
                   "The manual page tells the rest: man 6 glorvane\n"))
        .toStdString();
}

// The argument goes in after translation, so a translated line has to keep its %1. Unlike the help
// and version texts, this one has no line end.
std::string RefusalOf(const std::string& argument)
{
    return Translated("CommandLine",
                      QT_TRANSLATE_NOOP("CommandLine",
                                        "glorvane: no such option: %1 (glorvane --help lists the "
                                        "options)"))
        .arg(QString::fromStdString(argument))
        .toStdString();
}

std::string VersionText()
{
    return "glorvane " GLORVANE_VERSION "\n";
}
