// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include "SystemReason.h"
#include "Translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace {

// The game's options, as Qt's parser reads them.
struct Options {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{QStringLiteral("version")};

    Options() { parser.addOptions({help, version}); }

    // Whether the options among `arguments`, after the program's name, are the game's: none
    // unknown, none given a value.
    bool Parse(const QStringList& arguments)
    {
        return parser.parse(QStringList(QStringLiteral("glorvane")) + arguments);
    }
    // Whether they are the game's options and nothing else.
    bool Take(const QStringList& arguments)
    {
        return Parse(arguments) && parser.positionalArguments().isEmpty();
    }
};

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments)
{
    const QStringList given = arguments.mid(1);
    Options options;
    if (!options.Take(given)) {
        // QCommandLineParser names an unknown option without its dashes, and a value given to an
        // option that takes none not at all: the argument refused is the first that the parser
        // would not take on its own, else the first positional one (after "--").
        for (const QString& argument : given) {
            Options alone;
            const bool options = alone.Parse({argument});
            if (!options || !alone.parser.positionalArguments().isEmpty()) {
                return {CommandLine::Action::Refuse, argument.toStdString(),
                        options ? CommandLine::Refused::Argument : CommandLine::Refused::Option};
            }
        }
        return {CommandLine::Action::Refuse,
                options.parser.positionalArguments().value(0).toStdString(),
                CommandLine::Refused::Argument};
    }
    const QStringList names = options.parser.optionNames(); // in the order given
    if (names.isEmpty())
        return {};
    return {options.version.names().contains(names.first()) ? CommandLine::Action::Version
                                                            : CommandLine::Action::Help,
            {}};
}

std::string HelpText()
{
    // The whole text is a single message for translation; QT_TRANSLATE_NOOP only marks the literal
    // and hands it on unchanged.
    return Translated(
               "CommandLine",
               //: What "glorvane --help" prints in a terminal: keep every line within 79
               //: columns, and the options, the file and folder names, the variables and the
               //: keys' names as they are. A tag is a line of the tag file: a saying that the game
               //: enciphers. A box is one of the row of boxes where the player types, one for
               //: each cipher letter; New Game, Check Letter, Solve Letter, Solve Puzzle and Exit
               //: are the menus' commands, named as they are translated there.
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

std::string RefusalOf(const CommandLine& line)
{
    //: One line on standard error when the command line holds an option that the game does not
    //: have: %1 is that option, as given ("-x", "--version=2").
    const char* noSuchOption = QT_TRANSLATE_NOOP(
        "CommandLine", "glorvane: no such option: %1 (glorvane --help lists the options)");
    //: One line on standard error when the command line holds an argument that is no option
    //: (the game takes none): %1 is that argument, as given ("tags.txt", "extra").
    const char* unexpected = QT_TRANSLATE_NOOP(
        "CommandLine", "glorvane: unexpected argument: %1 (glorvane --help lists the options)");
    const char* text = line.what == CommandLine::Refused::Option ? noSuchOption : unexpected;
    return Translated("CommandLine", text).arg(QString::fromStdString(line.refused)).toStdString();
}

std::string CannotWrite(int error)
{
    //: On standard error when --help or --version could not write its answer; %1 is the
    //: system's reason, such as "No space left on device".
    return Translated(
               "CommandLine",
               QT_TRANSLATE_NOOP("CommandLine", "glorvane: cannot write to standard output: %1"))
        .arg(SystemReason(error))
        .toStdString();
}

std::string VersionText()
{
    return "glorvane " GLORVANE_VERSION "\n";
}
