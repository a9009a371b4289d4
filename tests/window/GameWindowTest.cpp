#include "WindowFixture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

using GameWindowTest = WindowFixture;

// "abcdef" has six slots.
constexpr const char* kSixSlots = "abc def";

TEST_F(GameWindowTest, givesBoxZeroTheFocusWhenTheWindowIsFirstShown)
{
    OpenShown(kSixSlots);
    EXPECT_TRUE(box(0)->hasFocus());
    EXPECT_EQ(Marks(6), "x.....");
}

TEST_F(GameWindowTest, newGameLeavesTheFocusInABoxThatIsStillShown)
{
    OpenShown(kSixSlots);
    Click(box(3));
    ASSERT_TRUE(box(3)->hasFocus());
    ASSERT_EQ(Marks(6), "...x..");
    Next(kSixSlots);
    EXPECT_TRUE(box(3)->hasFocus()) << "the file is read without taking the focus away";
    EXPECT_EQ(Marks(6), "x..x..") << "slot 0 is current too until the focus moves";
}

TEST_F(GameWindowTest, newGameMovesTheFocusOutOfABoxItHidesToBoxZero)
{
    OpenShown(kSixSlots);
    Click(box(5));
    Next("ab");
    EXPECT_TRUE(box(0)->hasFocus());
    EXPECT_EQ(Marks(2), "x.");
}

TEST_F(GameWindowTest, newGameMovesTheFocusOutOfAHiddenBoxEvenWhileTheWindowIsInactive)
{
    OpenShown(kSixSlots);
    Click(box(5));
    folder.Write("");
    window->newGame(); // its message box leaves the window inactive here
    ASSERT_FALSE(window->isActiveWindow());
    Next("ab");
    EXPECT_EQ(window->focusWidget(), box(0));
    EnsureActive();
    EXPECT_TRUE(box(0)->hasFocus());
    EXPECT_EQ(Marks(2), "x.");
}

TEST_F(GameWindowTest, takesNoInputWhileTheTagFileIsReadButKeepsTheFocus)
{
    OpenShown(kSixSlots);
    window->EnableInput(false);
    Click(box(3));
    EXPECT_TRUE(box(0)->hasFocus()) << "the click was not taken";
    window->EnableInput(true);
    EXPECT_TRUE(box(0)->hasFocus());
    Click(box(3));
    EXPECT_TRUE(box(3)->hasFocus()) << "input is taken again";
}

TEST_F(GameWindowTest, dropsKeysAndClicksMadeWhileTheTagFileIsRead)
{
    OpenShown(kSixSlots);
    Click(box(2));
    // Input given during the reading waits in the queue until the game is done with the file.
    QCoreApplication::postEvent(
        box(2), new QKeyEvent(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q")));
    const QPoint inBox4 = box(4)->rect().center();
    QCoreApplication::postEvent(box(4), new QMouseEvent(QEvent::MouseButtonPress, inBox4,
                                                        box(4)->mapToGlobal(inBox4), Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    window->newGame();
    QCoreApplication::processEvents();
    EXPECT_EQ(box(2)->text(), QString()) << "the key was dropped";
    EXPECT_EQ(FocusedBox(), 2) << "the click was dropped";
    Type(QStringLiteral("q"));
    EXPECT_EQ(box(2)->text(), QLatin1String("Q")) << "input is taken again afterwards";
}

TEST_F(GameWindowTest, showsTheWinMessageInARealMessageBoxAnsweredWithOk)
{
    OpenShown("Abba, cab!");
    window->solvePuzzle();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const auto& win = dialogs.shown[0];
    EXPECT_EQ(win.title, QLatin1String("Yaaay!"));
    EXPECT_EQ(win.text, QLatin1String("You won!"));
    EXPECT_EQ(win.icon, QMessageBox::NoIcon);
    EXPECT_EQ(win.buttons, 1);
    EXPECT_TRUE(win.hasOk);
    EXPECT_EQ(box(2)->text(), QLatin1String("C")) << "the board stays as it was";
    EXPECT_TRUE(state().hasWon);
}

TEST_F(GameWindowTest, showsTheWinOfATagWithoutLettersBeforeTheWindowAppears)
{
    Open("1, 2, 3!");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, QLatin1String("You won!"));
    EXPECT_TRUE(window->hasGame());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(GameWindowTest, startsNoGameWhenTheTagFileCannotBeReadAtStartUp)
{
    window = std::make_unique<FrmMain>(std::make_unique<ScriptedRandom>());
    EXPECT_FALSE(window->hasGame());
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const auto& failure = dialogs.shown[0];
    EXPECT_EQ(failure.icon, QMessageBox::Critical);
    EXPECT_EQ(failure.title, QLatin1String("Glorvane"));
    // The system's reason, in whatever language the system gives it.
    const QString reason = QString::fromStdString(std::generic_category().message(ENOENT));
    const QString path = QString::fromStdString((folder.path / "tags.txt").string());
    EXPECT_TRUE(failure.text.contains(path + QLatin1String(": ") + reason))
        << failure.text.toStdString();
    EXPECT_TRUE(failure.hasOk);
}

TEST_F(GameWindowTest, keepsTheGameInProgressWhenNewGameCannotReadTheFile)
{
    OpenShown("Abba, cab!");
    window->solveLetter();
    const PuzzleState before = state();
    const QString guesses = label("lblGuess", 0)->text() + label("lblGuess", 3)->text();
    std::filesystem::remove(folder.path / "tags.txt");
    folder.Write("\n\n");
    window->newGame();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(dialogs.shown[0].text.contains(
        QLatin1String("has no line that holds a tag of 1 to 80 characters")));
    EXPECT_EQ(state(), before);
    EXPECT_EQ(label("lblGuess", 0)->text() + label("lblGuess", 3)->text(), guesses);
    EXPECT_EQ(box(0)->text(), QLatin1String("A"));
    EXPECT_EQ(window->focusWidget(), box(0));
}

} // namespace
