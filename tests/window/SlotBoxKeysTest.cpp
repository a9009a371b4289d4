// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <gtest/gtest.h>

#include <functional>
#include <string>

// What each key does in a slot box: which character or key, if any, the box passes to the game.
// What the game then does with it (upper case, the guesses, where the focus goes from the last
// box) is the puzzle's rule, tested there.

namespace {

// "Abba, cab!" under the shifted key: slot 0 is Z (plain A) over cells 0, 3, 7; slot 1 is A
// (plain B) over cells 1, 2, 8; slot 2 is B (plain C) over cell 6.
struct SlotBoxKeysTest : WindowFixture {
    void SetUp() override { OpenShown("Abba, cab!"); }
};

TEST_F(SlotBoxKeysTest, typesLettersEmptiesTheBoxAndTypesNothingElse)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("Q"));
    Click(box(1));
    Type(QStringLiteral("k"));
    ASSERT_EQ(Boxes(3), "_K_");
    const struct {
        const char* name;
        std::function<void()> press;
        const char* boxes;   // slots 0..2 afterwards
        const char* guesses; // the guess row afterwards
    } cases[] = {
        {"a small letter", [&] { Type(QStringLiteral("b")); }, "_B_", "_BB_, __B!"},
        {"a capital", [&] { Type(QStringLiteral("X")); }, "_X_", "_XX_, __X!"},
        {"a digit", [&] { Type(QStringLiteral("7")); }, "_K_", "_KK_, __K!"},
        {"an exclamation mark", [&] { Type(QStringLiteral("!")); }, "_K_", "_KK_, __K!"},
        {"a space", [&] { Type(QStringLiteral(" ")); }, "_K_", "_KK_, __K!"},
        {"an accented letter", [&] { Type(QStringLiteral("\u00E9")); }, "_K_", "_KK_, __K!"},
        {"Escape", [&] { Press(Qt::Key_Escape); }, "_K_", "_KK_, __K!"},
        {"paste with Ctrl+V", [&] { Press(Qt::Key_V, Qt::ControlModifier); }, "_K_", "_KK_, __K!"},
        {"paste with Shift+Insert", [&] { Press(Qt::Key_Insert, Qt::ShiftModifier); }, "_K_",
         "_KK_, __K!"},
        {"undo with Ctrl+Z", [&] { Press(Qt::Key_Z, Qt::ControlModifier); }, "_K_", "_KK_, __K!"},
        {"Alt+Q is no typing", [&] { Press(Qt::Key_Q, Qt::AltModifier); }, "_K_", "_KK_, __K!"},
        {"Home", [&] { Press(Qt::Key_Home); }, "_K_", "_KK_, __K!"},
        {"Backspace", [&] { Press(Qt::Key_Backspace); }, "___", "____, ___!"},
        {"Backspace without text", [&] { Press(Qt::Key_Backspace, QString()); }, "___",
         "____, ___!"},
        {"Delete", [&] { Press(Qt::Key_Delete); }, "___", "____, ___!"},
    };
    for (const auto& c : cases) {
        Type(QStringLiteral("k"));
        c.press();
        EXPECT_EQ(Boxes(3), c.boxes) << c.name;
        EXPECT_EQ(Row("lblGuess", 10), c.guesses) << c.name;
        EXPECT_EQ(FocusedBox(), 1) << c.name;
    }
}

TEST_F(SlotBoxKeysTest, neitherInputMethodsNorTheContextMenuPutOtherTextInABox)
{
    Click(box(2));
    QInputMethodEvent accented(QString(), {});
    accented.setCommitString(QStringLiteral("\u00E9"));
    QApplication::sendEvent(box(2), &accented);
    EXPECT_EQ(box(2)->text(), QString());
    QInputMethodEvent letters(QString(), {});
    letters.setCommitString(QStringLiteral("cq"));
    QApplication::sendEvent(box(2), &letters);
    EXPECT_EQ(box(2)->text(), QLatin1String("Q")) << "each committed letter is typed";

    QContextMenuEvent menu(QContextMenuEvent::Mouse, box(2)->rect().center(),
                           box(2)->mapToGlobal(box(2)->rect().center()));
    QApplication::sendEvent(box(2), &menu);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// "abc def": six slots, 0..5.
struct BoxFocusTest : WindowFixture {
    void SetUp() override { OpenShown("abc def"); }
};

// Enter, the arrows with or without Shift, and Tab, Qt's own focus chain through the shown boxes,
// wrapping around.
TEST_F(BoxFocusTest, movesTheFocusWithEnterTheArrowsAndTab)
{
    const struct {
        const char* name;
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int to;
        bool withoutText = false; // as a platform may give the key
    } cases[] = {
        {"Enter", 2, Qt::Key_Return, {}, 3},
        {"keypad Enter", 4, Qt::Key_Enter, Qt::KeypadModifier, 5},
        {"Enter without text", 1, Qt::Key_Return, {}, 2, true},
        {"keypad Enter without text", 3, Qt::Key_Enter, Qt::KeypadModifier, 4, true},
        {"Right", 0, Qt::Key_Right, {}, 1},
        {"Shift+Right", 1, Qt::Key_Right, Qt::ShiftModifier, 2},
        {"Left", 3, Qt::Key_Left, {}, 2},
        {"Tab", 2, Qt::Key_Tab, {}, 3},
        {"Tab in the last box", 5, Qt::Key_Tab, {}, 0},
        {"Shift+Tab in box 0", 0, Qt::Key_Backtab, Qt::ShiftModifier, 5},
        {"Shift+Tab", 4, Qt::Key_Backtab, Qt::ShiftModifier, 3},
    };
    for (const auto& c : cases) {
        Click(box(c.from));
        ASSERT_EQ(FocusedBox(), c.from) << c.name;
        if (c.withoutText)
            Press(c.key, QString(), c.modifiers);
        else
            Press(c.key, c.modifiers);
        EXPECT_EQ(FocusedBox(), c.to) << c.name;
        EXPECT_EQ(Marks(6), std::string(6, '.').replace(c.to, 1, "x")) << c.name;
    }
}

// A box getting the focus is a focus change, except when the focus only returns to it.
TEST_F(BoxFocusTest, aClickOnTheFocusedBoxIsNoMoveOfTheFocus)
{
    Click(box(4));
    EXPECT_EQ(Marks(6), "....x.");
    Press(Qt::Key_F2);
    EXPECT_EQ(Marks(6), "x...x.") << "New Game marks slot 0 and moves no focus";
    Click(box(4));
    EXPECT_EQ(Marks(6), "x...x.") << "a click on the focused box is no move";
    Press(Qt::Key_Right);
    EXPECT_EQ(Marks(6), ".....x");
}

} // namespace
