// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Action = CommandLine::Action;

// The program's name, then `arguments`, as main gets them.
QStringList Arguments(const std::vector<const char*>& arguments)
{
    QStringList all{QStringLiteral("glorvane")};
    for (const char* argument : arguments)
        all.push_back(QString::fromUtf8(argument));
    return all;
}

TEST(CommandLineTest, takesHelpAndVersionAndRefusesEverythingElse)
{
    const struct {
        const char* name;
        std::vector<const char*> arguments; // after the program's name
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
        {"an argument", {"tags.txt"}, {Action::Refuse, "tags.txt"}},
        {"an empty argument", {""}, {Action::Refuse, ""}},
        {"a dash", {"-"}, {Action::Refuse, "-"}},
        {"a refusal wins over an option", {"--help", "-reverse"}, {Action::Refuse, "-reverse"}},
        {"an option made an argument by --", {"--", "-h"}, {Action::Refuse, "-h"}},
    };
    for (const auto& c : cases) {
        const CommandLine line = ReadCommandLine(Arguments(c.arguments));
        EXPECT_EQ(line, c.line) << c.name << ": " << line.refused;
    }
}

// A program started with no arguments at all, not even its name, plays.
TEST(CommandLineTest, needsNoProgramName)
{
    EXPECT_EQ(ReadCommandLine({}), CommandLine{});
}

} // namespace
