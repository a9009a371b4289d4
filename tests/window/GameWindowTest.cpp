#include "ScriptedTagFile.h"
#include "SystemReason.h"
#include "WindowFixture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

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
    // The C library's own words for the error, whatever the locale that Qt has switched to.
    const QString reason = QString::fromStdString(SystemReason(ENOENT));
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
        QLatin1String("has no line to play: a line must be 1 to 80 characters long")));
    EXPECT_EQ(state(), before);
    EXPECT_EQ(label("lblGuess", 0)->text() + label("lblGuess", 3)->text(), guesses);
    EXPECT_EQ(box(0)->text(), QLatin1String("A"));
    EXPECT_EQ(window->focusWidget(), box(0));
}

TEST_F(GameWindowTest, showsTheReasonForAFailureAsPlainText)
{
    auto file = std::make_unique<ScriptedTagFile>();
    file->unreadable = true;
    file->name = "/tmp/<h1>BIG</h1><img src=\"/tmp/x.png\" width=1200>";
    window = std::make_unique<FrmMain>(std::make_unique<ScriptedRandom>(), std::move(file));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].format, Qt::PlainText);
    EXPECT_TRUE(dialogs.shown[0].text.contains(QLatin1String("<h1>BIG</h1><img src=")));
}

// The player closes the window while the game reads a slow tag file. Whatever the file holds,
// nothing more is shown, the game stays as it was, and the window closes once the reading stops:
// the last window closed ends the program.
TEST_F(GameWindowTest, closingTheWindowWhileTheTagFileIsReadClosesItWithNoBox)
{
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"a file that is refused", "\n\n"},
        {"a tag without letters, won at once", "12345\n"},
        {"a tag to play", "zebra\n"},
    };
    for (const auto& c : cases) {
        auto file = std::make_unique<ScriptedTagFile>();
        ScriptedTagFile& tagFile = *file;
        tagFile.content = "Abba, cab!\n";
        window = std::make_unique<FrmMain>(std::make_unique<ScriptedRandom>(), std::move(file));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        const PuzzleState before = state();

        tagFile.content = c.content;
        tagFile.duringRead = [&] {
            // The close request comes from the window system, to be dealt with in its turn.
            QMetaObject::invokeMethod(window.get(), &QWidget::close, Qt::QueuedConnection);
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
            tagFile.duringRead = {};
        };
        // New Game from the program's event loop, which ends when its last window closes.
        QTimer::singleShot(0, window.get(), &FrmMain::newGame);
        QTimer leftOpen;
        leftOpen.callOnTimeout(qApp, [] { QApplication::exit(99); });
        leftOpen.start(10000);
        EXPECT_EQ(QApplication::exec(), 0) << c.name << ": the program did not end";
        leftOpen.stop();
        EXPECT_TRUE(dialogs.shown.empty()) << c.name;
        EXPECT_FALSE(window->isVisible()) << c.name;
        EXPECT_EQ(state(), before) << c.name << ": the reading was given up";
        dialogs.shown.clear();
    }
}

TEST_F(GameWindowTest, closingTheWindowWhileTheFirstTagIsReadStartsNoGame)
{
    auto file = std::make_unique<ScriptedTagFile>();
    file->content = "1 + 1 = 2\n";
    // The window that is being made is not shown yet, but it can be asked to close.
    file->duringRead = [] {
        QMetaObject::invokeMethod(
            qApp,
            [] {
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    if (auto* game = qobject_cast<FrmMain*>(widget))
                        game->close();
                }
            },
            Qt::QueuedConnection);
    };
    window = std::make_unique<FrmMain>(std::make_unique<ScriptedRandom>(), std::move(file));
    EXPECT_FALSE(window->hasGame());
    EXPECT_TRUE(dialogs.shown.empty()) << "neither the win of a tag without letters nor a failure";
    EXPECT_FALSE(window->isVisible());
}

// A window manager draws the title beside the frame's icon and three buttons, which take about a
// hundred pixels: a box that fits only "You won!" would leave no room for "Yaaay!".
TEST_F(GameWindowTest, makesEveryMessageBoxWideEnoughForItsWholeTitle)
{
    OpenShown("Abba, cab!");
    window->solvePuzzle();
    folder.Write("");
    window->newGame();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    for (const auto& box : dialogs.shown) {
        QFont bold = box.font;
        bold.setBold(true);
        EXPECT_GE(box.width, QFontMetrics(bold).horizontalAdvance(box.title) + 100)
            << box.title.toStdString();
    }
}

// Where the style gives OK buttons an icon (on X11; not offscreen), every box's button has the
// same one, which Qt's pixmap cache then keeps once: a new icon a box grew the game by about 2 KB
// with each box.
TEST_F(GameWindowTest, givesEveryMessageBoxTheSameOkIcon)
{
    struct IconsOnButtons : QProxyStyle {
        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                      QStyleHintReturn* returned) const override
        {
            return hint == SH_DialogButtonBox_ButtonsHaveIcons
                       ? 1
                       : QProxyStyle::styleHint(hint, option, widget, returned);
        }
    };
    const QString before = QApplication::style()->name();
    QApplication::setStyle(new IconsOnButtons);
    OpenShown("Abba, cab!");
    for (int game = 0; game < 3; ++game) {
        window->solvePuzzle();
        Next("Abba, cab!");
    }
    QApplication::setStyle(before);
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_NE(dialogs.shown[0].okIcon, 0);
    EXPECT_EQ(dialogs.shown[1].okIcon, dialogs.shown[0].okIcon);
    EXPECT_EQ(dialogs.shown[2].okIcon, dialogs.shown[0].okIcon);
}

} // namespace
