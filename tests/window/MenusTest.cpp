// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using MenusTest = WindowFixture;

// A menu as text: each item as "caption [shortcut]", a separator as "-".
std::vector<std::string> Items(const QMenu* menu)
{
    std::vector<std::string> items;
    for (const QAction* action : menu->actions()) {
        // Separators are checked here too. These are EXPECTs, as an ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(action->isEnabled() && action->isVisible()) << action->text().toStdString();
        EXPECT_FALSE(action->isCheckable()) << action->text().toStdString();
        items.push_back(action->isSeparator() ? "-"
                                              : (action->text() + QLatin1String(" [") +
                                                 action->shortcut().toString() + QLatin1Char(']'))
                                                    .toStdString());
    }
    return items;
}

TEST_F(MenusTest, theMenuBarHoldsTheFileAndPuzzleMenus)
{
    Open("Abba, cab!");
    const QList<QAction*> menus = window->menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), QLatin1String("&File"));
    EXPECT_EQ(menus[1]->text(), QLatin1String("&Puzzle"));
    EXPECT_EQ(Items(menus[0]->menu()),
              (std::vector<std::string>{"&New Game [F2]", "-", "E&xit [Ctrl+X]"}));
    EXPECT_EQ(Items(menus[1]->menu()),
              (std::vector<std::string>{"&Check Letter [Ctrl+C]", "-", "Solve &Letter [Ctrl+L]",
                                        "Solve &Puzzle [Ctrl+P]"}));
}

// Each shortcut, pressed in a slot box, runs its command and types nothing into the box.
TEST_F(MenusTest, everyShortcutWorksWhileABoxHasTheFocus)
{
    OpenShown("Abba, cab!");
    // Ctrl+C and Ctrl+X are also a text box's own copy and cut. A known clipboard text shows
    // whether the box took the key instead of the menu.
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));

    Click(box(1));
    Type(QStringLiteral("q"));
    // With nothing selected, a copy would leave the clipboard alone and the check below would
    // prove nothing.
    box(1)->selectAll();
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(box(1)->text(), QString()) << "Check Letter erased the wrong letter";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QLatin1String("untouched"));

    Press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(box(1)->text(), QLatin1String("B")) << "Solve Letter";

    Type(QStringLiteral("q"));
    Press(Qt::Key_F2);
    EXPECT_EQ(box(1)->text(), QString()) << "New Game in mid-game";
    EXPECT_EQ(FocusedBox(), 1);

    Press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(box(2)->text(), QLatin1String("C")) << "Solve Puzzle";
    // Exactly one box also shows that Check Letter, Solve Letter and New Game opened none before
    // it.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, QLatin1String("You won!"));

    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible()) << "Exit closed the window";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QLatin1String("untouched"));
}

// Keys and clicks cannot reach the window behind a message box, and neither can its commands
// by any other way (assistive technology triggers them directly): nothing starts behind the box.
TEST_F(MenusTest, noCommandRunsWhileAMessageBoxIsOpen)
{
    OpenShown("Abba, cab!");
    const QList<QAction*> commands = window->findChildren<QAction*>();
    dialogs.whileOpen = [&] {
        for (QAction* command : commands) {
            if (!command->isSeparator() && !command->menu())
                command->trigger();
        }
        QCoreApplication::processEvents();
        EXPECT_FALSE(window->isReading()) << "New Game started";
    };
    window->solvePuzzle(); // the win box
    EXPECT_EQ(dialogs.shown.size(), 1u);
    std::filesystem::remove(folder.path / "tags.txt");
    NewGame(); // the refusal box
    dialogs.whileOpen = nullptr;
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(window->isVisible()) << "Exit ran";
    EXPECT_EQ(Boxes(3), "ABC") << "Check Letter or Solve Letter ran";
    EXPECT_FALSE(window->isReading());
}

TEST_F(MenusTest, theMenusOpenWithTheirAccessKeys)
{
    OpenShown("Abba, cab!");
    for (const auto& [key, title] :
         {std::pair{Qt::Key_F, "&File"}, std::pair{Qt::Key_P, "&Puzzle"}}) {
        Press(key, Qt::AltModifier);
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(open, nullptr) << title;
        EXPECT_EQ(open->title(), QLatin1String(title));
        QTest::keyClick(open, Qt::Key_Escape);
        // The File menu must be gone before the next round, or Alt+P would be pressed with a popup
        // still open.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
    }
}

// Right after New Game, with the focus left in box 4, slots 0 and 4 are both current. Closing a
// menu gives the focus back to box 4, which must not clear slot 0's current flag.
struct TwoMarksTest : WindowFixture {
    // The click takes the focus away from box 0, and F2 then marks slot 0 again while box 4 keeps
    // the focus. If the marks differ, the fatal failure here keeps the test body from running.
    void SetUp() override
    {
        OpenShown("abc def");
        Click(box(4));
        Press(Qt::Key_F2);
        ASSERT_EQ(Marks(6), "x...x.");
    }

    // The three ways to choose a Puzzle command: its shortcut, the mouse, and Alt+P with the
    // item's access key.
    struct Path {
        const char* name;
        std::function<void()> choose;
    };
    std::vector<Path> PathsTo(Qt::Key shortcut, const char* item, Qt::Key accessKey)
    {
        return {{"shortcut", [=, this] { Press(shortcut, Qt::ControlModifier); }},
                {"mouse", [=, this] { ChooseWithTheMouse("mnuPuzzle", item); }},
                {"keyboard menu", [=, this] { ChooseFromPuzzleMenu(accessKey); }}};
    }
};

TEST_F(TwoMarksTest, solveLetterFillsSlotZeroWhetherChosenByShortcutOrMenu)
{
    for (const Path& path : PathsTo(Qt::Key_L, "mnuSolveLetter", Qt::Key_L)) {
        // Clears the A that the previous path put into box 0; otherwise a path that did nothing
        // would still pass.
        Press(Qt::Key_F2);
        // The second time shows that the first left slot 0 current: had its mark gone, the command
        // would have filled box 4, the only marked slot left, with E.
        for (int time = 0; time < 2; ++time) {
            path.choose();
            EXPECT_EQ(box(0)->text(), QLatin1String("A")) << path.name;
            EXPECT_EQ(box(4)->text(), QString()) << path.name << ", time " << time;
            EXPECT_EQ(Marks(6), "x...x.") << path.name;
            EXPECT_EQ(FocusedBox(), 4) << path.name;
        }
    }
}

TEST_F(TwoMarksTest, checkLetterLooksAtSlotZeroFirstWhetherChosenByShortcutOrMenu)
{
    for (const Path& path : PathsTo(Qt::Key_C, "mnuCheckLetter", Qt::Key_C)) {
        Press(Qt::Key_F2);
        // The right letter for slot 4 is E, so the Q is wrong, but so is the empty slot 0. The
        // check stops at slot 0 and the Q stays. If closing the menu cost slot 0 its mark, slot 4
        // would be looked at and the Q erased.
        Type(QStringLiteral("q")); // box 4 has the focus
        path.choose();
        EXPECT_EQ(box(4)->text(), QLatin1String("Q")) << path.name << ": slot 0 was wrong first";
        path.choose();
        EXPECT_EQ(box(4)->text(), QLatin1String("Q")) << path.name << ": and still is";
        EXPECT_EQ(Marks(6), "x...x.") << path.name;
    }
}

} // namespace
