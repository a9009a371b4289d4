// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Action = CommandLine::Action;
using Refused = CommandLine::Refused;

// The program's name, then `arguments`, as main gets them.
QStringList Arguments(const std::vector<const char*>& arguments)
{
    // The name stands first, as in argv, so the cases below list only what follows it.
    QStringList all{QStringLiteral("glorvane")};
    for (const char* argument : arguments)
        all.push_back(QString::fromUtf8(argument));
    return all;
}

// The rows also fix which rule wins when several apply. Of two known options the first counts, but
// anything refused, wherever it stands, overrides them: "--version extra" is refused for "extra".
// Of two things to refuse, the first is reported, so "tags.txt -x" names "tags.txt", and
// "-qwindowtitle Hello" names the option and not its value.
TEST(CommandLineTest, takesHelpAndVersionAndRefusesEverythingElse)
{
    const struct {
        const char* name;
        std::vector<const char*> arguments; // after the program's name
        // The expected result. An empty {} is a default CommandLine, which stands for playing the
        // game. Rows that refuse an option leave out the last member and so expect its default,
        // while rows that refuse an argument must give Refused::Argument.
        CommandLine line;
    } cases[] = {
        {"nothing: the game", {}, {}},
        {"--help", {"--help"}, {Action::Help, {}}},
        {"-h", {"-h"}, {Action::Help, {}}},
        {"--version", {"--version"}, {Action::Version, {}}},
        {"the first option wins", {"--version", "--help"}, {Action::Version, {}}},
        {"the first option wins, the other way", {"-h", "--version"}, {Action::Help, {}}},
        {"an option twice", {"--version", "--version"}, {Action::Version, {}}},
        {"-- ends the options", {"--"}, {}},
        {"one of Qt's options", {"-qwindowtitle", "Hello"}, {Action::Refuse, "-qwindowtitle"}},
        {"another", {"-reverse"}, {Action::Refuse, "-reverse"}},
        {"Qt's platform option", {"-platform", "xcb"}, {Action::Refuse, "-platform"}},
        {"a longer name", {"--helpful"}, {Action::Refuse, "--helpful"}},
        {"a value where none is taken", {"--version=2"}, {Action::Refuse, "--version=2"}},
        {"an argument", {"tags.txt"}, {Action::Refuse, "tags.txt", Refused::Argument}},
        {"an empty argument", {""}, {Action::Refuse, "", Refused::Argument}},
        {"a dash", {"-"}, {Action::Refuse, "-", Refused::Argument}},
        {"an argument after an option",
         {"--version", "extra"},
         {Action::Refuse, "extra", Refused::Argument}},
        {"an argument before an unknown option",
         {"tags.txt", "-x"},
         {Action::Refuse, "tags.txt", Refused::Argument}},
        {"a refusal wins over an option", {"--help", "-reverse"}, {Action::Refuse, "-reverse"}},
        {"an option made an argument by --",
         {"--", "-h"},
         {Action::Refuse, "-h", Refused::Argument}},
    };
    // EXPECT_EQ does not stop the loop, so one run reports every row that fails, each by its name
    // and the text that was refused.
    for (const auto& c : cases) {
        const CommandLine line = ReadCommandLine(Arguments(c.arguments));
        EXPECT_EQ(line, c.line) << c.name << ": " << line.refused;
    }
}

// The refusal says what was refused: an option that the game does not have, or an argument, as
// the game takes none.
TEST(CommandLineTest, refusesAnOptionAsNoSuchOptionAndAnArgumentAsUnexpected)
{
    // The whole message is compared, so a change to its wording must be made here too. Only the
    // Refused value decides between the two forms, as RefusalOf is handed a finished CommandLine
    // and no command line is read.
    EXPECT_EQ(RefusalOf({Action::Refuse, "-x", Refused::Option}),
              "glorvane: no such option: -x (glorvane --help lists the options)");
    EXPECT_EQ(RefusalOf({Action::Refuse, "extra", Refused::Argument}),
              "glorvane: unexpected argument: extra (glorvane --help lists the options)");
}

// A program started with no arguments at all, not even its name, plays.
TEST(CommandLineTest, needsNoProgramName)
{
    // The list is empty, unlike those from Arguments, so ReadCommandLine may not count on a first
    // element to skip.
    EXPECT_EQ(ReadCommandLine({}), CommandLine{});
}

} // namespace
