// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays thousands of random sequences of keys, clicks and menu commands on the real window and
// checks it after every step against a plain model of the rules (RulesModel.h).
//
// The sequences have the seeds 1000, 1001, ...: GLORVANE_MODEL_SEQUENCES sets how many are played
// (300 by default; ./run-tests plays 2000), GLORVANE_MODEL_FIRST_SEED where they start, and
// GLORVANE_MODEL_PART=i/n plays only every n-th of them from the i-th (1 to n), so that n tests
// share the work. GLORVANE_MODEL_SEED replays the one sequence of that seed. A failure prints its
// seed and the steps that led to it.

#include "ClockSeededRandom.h"
#include "Letters.h"
#include "RulesModel.h"
#include "WindowFixture.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

namespace {

// Tags of every kind: one line and two, a word split at the break with a hyphen and one moved by
// a space, one slot, every letter, no letter at all.
constexpr const char* kTags = "Abba, cab!\n"
                              "I\n"
                              "12 + 30 = 42\n"
                              "The quick brown fox jumps over the lazy dog\n"
                              "Ducks wait in a queue for bread, swans do not\n"
                              "The cat has filed a formal complaint about the new sofa.\n"
                              "aaaa aaaa\n"
                              "Zebras never argue about stripes or spots.\n";

struct ModelTest : WindowFixture {
    RulesModel model;
    std::mt19937 chance;
    std::ostringstream steps;

    int Draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(chance); }

    // One random step, done to the window and to the model alike.
    void Step()
    {
        const int k = model.focus;
        const int roll = Draw(100);
        if (roll < 35) {
            const char letter = static_cast<char>((Draw(2) ? 'a' : 'A') + Draw(kLetters));
            steps << letter << ' ';
            Type(QString(QLatin1Char(letter)));
            // The game's own upper-casing: std::toupper would follow the user's locale, which
            // Qt has switched the process to, and a Turkish one keeps i small.
            model.Change(k, std::string(1, static_cast<char>(UpperCase(char32_t(letter)))));
        } else if (roll < 40) {
            const char other = "7!, -'."[Draw(7)];
            steps << "'" << other << "' ";
            Type(QString(QLatin1Char(other)));
        } else if (roll < 45) {
            const bool back = Draw(2);
            steps << (back ? "Backspace " : "Delete ");
            Press(back ? Qt::Key_Backspace : Qt::Key_Delete);
            model.Change(k, "");
        } else if (roll < 55) {
            const int key = Draw(3);
            steps << (key == 0 ? "Enter " : key == 1 ? "Right " : "Left ");
            Press(key == 0 ? Qt::Key_Return : key == 1 ? Qt::Key_Right : Qt::Key_Left);
            if (key < 2)
                MoveTo(model.Next(k));
            else if (model.Previous(k) >= 0)
                MoveTo(model.Previous(k));
        } else if (roll < 62) {
            const bool forward = Draw(2);
            steps << (forward ? "Tab " : "Shift+Tab ");
            if (forward)
                Press(Qt::Key_Tab);
            else
                Press(Qt::Key_Backtab, Qt::ShiftModifier);
            MoveTo((k + (forward ? 1 : model.Shown() - 1)) % model.Shown());
        } else if (roll < 70) {
            const int m = Draw(model.Shown());
            steps << "click" << m << ' ';
            EnsureActive();
            Click(box(m));
            MoveTo(m);
        } else if (roll < 74) {
            steps << "F2 ";
            Press(Qt::Key_F2);
            model.NewGame(state());
        } else if (roll < 98) {
            static constexpr Qt::Key keys[] = {Qt::Key_C, Qt::Key_L, Qt::Key_P};
            const int command = roll < 86 ? 0 : roll < 94 ? 1 : 2;
            const bool byMenu = Draw(6) == 0;
            steps << (byMenu ? "Alt+P " : "Ctrl+") << "CLP"[command] << ' ';
            if (byMenu)
                ChooseFromPuzzleMenu(keys[command]);
            else
                Press(keys[command], Qt::ControlModifier);
            Command(command);
        } else {
            steps << "Ctrl+V ";
            Press(Qt::Key_V, Qt::ControlModifier);
        }
    }

    void Command(int command)
    {
        if (command == 0)
            model.CheckLetter();
        else if (command == 1)
            model.SolveLetter();
        else
            model.SolvePuzzle();
    }

    // The focus moves to box k. Only a move makes the box gain the focus: the box that has it
    // gets no second focus event.
    void MoveTo(int k)
    {
        if (k != model.focus)
            model.Gain(k);
    }

    // Returns the first difference between the window and the model, or "".
    std::string Difference() const
    {
        std::ostringstream out;
        const PuzzleState& s = state();
        if (s.lastSlot != model.lastSlot)
            out << "lastSlot " << s.lastSlot << ", model " << model.lastSlot;
        for (int k = 0; k < kBoardSlots && out.str().empty(); ++k) {
            const bool used = k < model.Shown();
            if (Shown(box(k)) != used || box(k)->isEnabled() != used ||
                Shown(label("lblSolve", k)) != used)
                out << "slot " << k << (used ? " hidden" : " shown");
            else if (box(k)->text().toStdString() != model.entries[k] ||
                     s.entries[k].text != model.entries[k])
                out << "box " << k << " holds '" << box(k)->text().toStdString() << "', model '"
                    << model.entries[k] << "'";
            else if (s.entries[k].current != model.current[k])
                out << "slot " << k << (model.current[k] ? " not current" : " current");
            else if (used && k <= model.lastSlot &&
                     label("lblSolve", k)->text().toStdString() != model.slotLetters[k])
                out << "slot " << k << " shows " << label("lblSolve", k)->text().toStdString();
        }
        for (int i = 0; i < kBoardCells && out.str().empty(); ++i) {
            const bool used = i < static_cast<int>(model.plain.size());
            if (Shown(label("lblTag", i)) != used || Shown(label("lblGuess", i)) != used)
                out << "cell " << i << (used ? " hidden" : " shown");
            else if (used && label("lblGuess", i)->text().toStdString() != model.Guess(i))
                out << "guess " << i << " is '" << label("lblGuess", i)->text().toStdString()
                    << "', model '" << model.Guess(i) << "'";
            else if (used && label("lblTag", i)->text().toStdString() != model.cipher[i])
                out << "cipher " << i << " shows " << label("lblTag", i)->text().toStdString();
        }
        if (!out.str().empty())
            return out.str();
        if (s.hasWon != model.hasWon)
            out << "hasWon " << s.hasWon << ", model " << model.hasWon;
        else if (static_cast<int>(dialogs.shown.size()) != model.wins)
            out << dialogs.shown.size() << " win messages, model " << model.wins;
        else if (FocusedBox() != model.focus)
            out << "focus in box " << FocusedBox() << ", model " << model.focus;
        else if (!dialogs.shown.empty() && dialogs.shown.back().text != QLatin1String("You won!"))
            out << "a message box said " << dialogs.shown.back().text.toStdString();
        return out.str();
    }

    // A new window on the tags, its first game followed by the model. The random source's
    // clock ticks from the seed, so the games, too, follow from the seed.
    void Begin(unsigned seed)
    {
        chance.seed(seed);
        steps.str("");
        model = RulesModel{};
        dialogs.shown.clear();
        folder.Write(kTags);
        auto tick = std::make_shared<std::int64_t>(std::int64_t{seed} << 20);
        Make(std::make_unique<ClockSeededRandom>(
            [tick] { return std::chrono::nanoseconds(++*tick); }));
        AwaitReading();
        model.NewGame(state());
        model.Gain(0); // the first focus, when the window is shown
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

int FromEnvironment(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

TEST_F(ModelTest, theWindowFollowsTheRulesThroughRandomPlay)
{
    const int replay = FromEnvironment("GLORVANE_MODEL_SEED", -1);
    const int sequences = replay >= 0 ? 1 : FromEnvironment("GLORVANE_MODEL_SEQUENCES", 300);
    const int first = replay >= 0 ? replay : FromEnvironment("GLORVANE_MODEL_FIRST_SEED", 1000);
    int part = 1, parts = 1;
    if (const char* value = std::getenv("GLORVANE_MODEL_PART"); value && replay < 0) {
        ASSERT_EQ(std::sscanf(value, "%d/%d", &part, &parts), 2) << "GLORVANE_MODEL_PART=" << value;
    }
    ASSERT_TRUE(part >= 1 && part <= parts) << part << "/" << parts;
    for (int n = part - 1; n < sequences; n += parts) {
        const auto seed = static_cast<unsigned>(first + n);
        Begin(seed);
        ASSERT_EQ(Difference(), "") << "seed " << seed << ", at the start";
        const int length = 10 + Draw(50);
        for (int step = 0; step < length; ++step) {
            Step();
            ASSERT_EQ(Difference(), "") << "seed " << seed << " (GLORVANE_MODEL_SEED=" << seed
                                        << "), after: " << steps.str();
        }
    }
}

} // namespace
