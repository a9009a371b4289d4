#include "WindowFixture.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <gtest/gtest.h>

#include <string>

namespace {

// "Abba, cab!" under the shifted key: slot 0 is Z (plain A) over cells 0, 3, 7; slot 1 is A
// (plain B) over cells 1, 2, 8; slot 2 is B (plain C) over cell 6.
struct SlotBoxKeysTest : WindowFixture {
    void SetUp() override { OpenShown("Abba, cab!"); }

    std::string Guesses() const
    {
        std::string row;
        for (int i = 0; i <= state().lastCell; ++i) {
            const QString guess = label("lblGuess", i)->text();
            row += guess.isEmpty() ? "_" : guess.toStdString();
        }
        return row;
    }
};

TEST_F(SlotBoxKeysTest, aSmallLetterShowsInCapitalInTheBoxAndAboveEveryCell)
{
    Click(box(1));
    Type(QStringLiteral("b"));
    EXPECT_EQ(box(1)->text(), QLatin1String("B"));
    EXPECT_EQ(Guesses(), "_BB_, __B!");
    Type(QStringLiteral("x"));
    EXPECT_EQ(box(1)->text(), QLatin1String("X")) << "a new letter replaces the old one";
    EXPECT_EQ(Guesses(), "_XX_, __X!");
}

TEST_F(SlotBoxKeysTest, digitsPunctuationSpacesAndOtherTextChangeNothing)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("Q"));
    Click(box(1));
    Type(QStringLiteral("k"));
    const struct {
        const char* name;
        std::function<void()> press;
    } cases[] = {
        {"digit", [&] { Type(QStringLiteral("7")); }},
        {"exclamation mark", [&] { Type(QStringLiteral("!")); }},
        {"space", [&] { Type(QStringLiteral(" ")); }},
        {"accented letter", [&] { Type(QStringLiteral("\u00E9")); }},
        {"Escape", [&] { Press(Qt::Key_Escape); }},
        {"paste with Ctrl+V", [&] { Press(Qt::Key_V, Qt::ControlModifier); }},
        {"paste with Shift+Insert", [&] { Press(Qt::Key_Insert, Qt::ShiftModifier); }},
        {"undo with Ctrl+Z", [&] { Press(Qt::Key_Z, Qt::ControlModifier); }},
        {"Alt+Q is no typing", [&] { Press(Qt::Key_Q, Qt::AltModifier); }},
        {"Home", [&] { Press(Qt::Key_Home); }},
    };
    for (const auto& c : cases) {
        c.press();
        EXPECT_EQ(box(1)->text(), QLatin1String("K")) << c.name;
        EXPECT_EQ(Guesses(), "_KK_, __K!") << c.name;
        EXPECT_EQ(FocusedBox(), 1) << c.name;
    }
}

TEST_F(SlotBoxKeysTest, backspaceAndDeleteEmptyTheBoxAndItsGuesses)
{
    Click(box(1));
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete}) {
        Type(QStringLiteral("b"));
        Press(key);
        EXPECT_EQ(box(1)->text(), QString()) << key;
        EXPECT_EQ(Guesses(), "____, ___!") << key;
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

TEST_F(BoxFocusTest, enterAndTheArrowsMoveAmongTheUsedBoxesAndWrap)
{
    const struct {
        const char* name;
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int to;
    } cases[] = {
        {"Enter in box 2", 2, Qt::Key_Return, {}, 3},
        {"Enter in the last box", 5, Qt::Key_Return, {}, 0},
        {"keypad Enter", 5, Qt::Key_Enter, Qt::KeypadModifier, 0},
        {"Right in box 0", 0, Qt::Key_Right, {}, 1},
        {"Right in the last box", 5, Qt::Key_Right, {}, 0},
        {"Shift+Right", 1, Qt::Key_Right, Qt::ShiftModifier, 2},
        {"Left in box 3", 3, Qt::Key_Left, {}, 2},
        {"Left in box 0", 0, Qt::Key_Left, {}, 5},
        {"Tab in box 2", 2, Qt::Key_Tab, {}, 3},
        {"Tab in the last box", 5, Qt::Key_Tab, {}, 0},
        {"Shift+Tab in box 0", 0, Qt::Key_Backtab, Qt::ShiftModifier, 5},
        {"Shift+Tab in box 4", 4, Qt::Key_Backtab, Qt::ShiftModifier, 3},
    };
    for (const auto& c : cases) {
        Click(box(c.from));
        ASSERT_EQ(FocusedBox(), c.from) << c.name;
        Press(c.key, c.modifiers);
        EXPECT_EQ(FocusedBox(), c.to) << c.name;
        EXPECT_EQ(Marks(6), std::string(6, '.').replace(c.to, 1, "x")) << c.name;
    }
}

TEST_F(BoxFocusTest, aMoveOfTheFocusMakesThatSlotTheOnlyCurrentOne)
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

TEST_F(BoxFocusTest, theLeftArrowStaysInBoxZeroWhenTheTagHasNoLetter)
{
    Next("1, 2, 3");
    ASSERT_EQ(FocusedBox(), 0);
    Press(Qt::Key_Left);
    EXPECT_EQ(FocusedBox(), 0);
    Press(Qt::Key_Right);
    EXPECT_EQ(FocusedBox(), 0);
}

TEST_F(BoxFocusTest, newGameHidingTheFocusedBoxGivesTheFocusToBoxZero)
{
    Click(box(5));
    Press(Qt::Key_F2);
    ASSERT_EQ(FocusedBox(), 5);
    Next("ab");
    EXPECT_EQ(FocusedBox(), 0);
    EXPECT_EQ(Marks(2), "x.");
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedBox(), 1) << "the hidden boxes are not in the way";
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedBox(), 0);
}

} // namespace
