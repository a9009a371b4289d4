// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"

#include <QAction>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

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

// New Game leaves the focus alone unless it hides the box that has it; box 0 gets it then, even
// while the window is inactive, and Tab skips the hidden boxes. The window does nothing for this:
// Qt moves the focus from a disabled box to the next enabled one, so after a game of many slots
// it moves along the boxes as each is hidden, round to box 0.
TEST_F(GameWindowTest, keepsTheFocusAcrossNewGameUnlessItHidesItsBox)
{
    const struct {
        const char* name;
        const char* first;
        int clicked;
        bool inactive; // a message box has left the window inactive
        const char* next;
        int focus;
        const char* marks;
    } cases[] = {
        {"its box is still shown", kSixSlots, 3, false, kSixSlots, 3, "x..x.."},
        {"its box is hidden", kSixSlots, 5, false, "ab", 0, "x."},
        {"its box is hidden while the window is inactive", kSixSlots, 5, true, "ab", 0, "x."},
        {"its box and the 14 after it are hidden", "abcdefghijklmnopqrst", 5, false, "ab", 0, "x."},
    };
    for (const auto& c : cases) {
        OpenShown(c.first);
        Click(box(c.clicked));
        if (c.inactive) {
            folder.Write("");
            NewGame(); // the refusal's message box deactivates the window
            ASSERT_FALSE(window->isActiveWindow()) << c.name;
        }
        Next(c.next);
        EXPECT_EQ(window->focusWidget(), box(c.focus)) << c.name;
        EXPECT_EQ(Marks(static_cast<int>(std::strlen(c.marks))), c.marks) << c.name;
    }
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedBox(), 1) << "the hidden boxes are not in the way";
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedBox(), 0);
}

// Which commands are enabled, as text: "New Game Exit" for those two.
std::string EnabledCommands(const FrmMain& window)
{
    std::string enabled;
    for (const char* name :
         {"mnuNewGame", "mnuExit", "mnuCheckLetter", "mnuSolveLetter", "mnuSolvePuzzle"}) {
        const auto* command = window.findChild<QAction*>(QLatin1String(name));
        if (command->isEnabled())
            enabled += (enabled.empty() ? "" : " ") +
                       command->text().remove(QLatin1Char('&')).toStdString();
    }
    return enabled;
}

// Keys, clicks and commands but Exit that come while the tag file is read are ignored, so that
// none reaches the new game, and the focus stays where it was. Exit alone stays enabled.
TEST_F(GameWindowTest, dropsTheInputGivenWhileTheTagFileIsRead)
{
    ScriptedTagFile& file = OpenScripted(kSixSlots);
    Show();
    Click(box(2));
    const std::string all = "New Game Exit Check Letter Solve Letter Solve Puzzle";
    EXPECT_EQ(EnabledCommands(*window), all);
    file.Hold();
    window->newGame();
    ASSERT_TRUE(file.WaitUntilHeld());
    EXPECT_TRUE(window->isReading());
    EXPECT_EQ(EnabledCommands(*window), "Exit");
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      box(4)->mapTo(window.get(), box(4)->rect().center()));
    QTest::keyClick(window->windowHandle(), Qt::Key_Right);
    QTest::keyClick(window->windowHandle(), Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(window->windowHandle(), Qt::Key_F2);
    // A command triggered directly, as by assistive technology, and called.
    window->findChild<QAction*>(QStringLiteral("mnuSolvePuzzle"))->trigger();
    window->solveLetter();
    QCoreApplication::processEvents();
    file.Release();
    AwaitReading();
    EXPECT_EQ(EnabledCommands(*window), all);
    EXPECT_EQ(Boxes(6), "______") << "Solve Puzzle or Solve Letter was dropped";
    EXPECT_EQ(FocusedBox(), 2) << "the click and the key were dropped";
    EXPECT_TRUE(dialogs.shown.empty());
    Click(box(3));
    Type(QStringLiteral("q"));
    EXPECT_EQ(Boxes(4), "___Q") << "input is taken again afterwards";
}

// However long the reading takes, New Game returns at once and the window stays responsive; a
// second New Game meanwhile starts no second reading.
TEST_F(GameWindowTest, answersWhileTheTagFileIsRead)
{
    ScriptedTagFile& file = OpenScripted(kSixSlots);
    Show();
    const int opened = file.opens;
    file.Hold();
    window->newGame(); // returns while the reading is held on its worker thread
    ASSERT_TRUE(file.WaitUntilHeld());
    EXPECT_TRUE(window->isReading());
    window->repaint();
    window->newGame();
    window->findChild<QAction*>(QStringLiteral("mnuNewGame"))->trigger();
    file.Release();
    AwaitReading();
    EXPECT_EQ(file.opens - opened, 2) << "one reading: its two passes";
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
    EXPECT_EQ(Boxes(3), "ABC") << "the board stays as it was";
    EXPECT_EQ(Row("lblGuess", 10), "ABBA, CAB!");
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
    Make(std::make_unique<ScriptedRandom>());
    QSignalSpy startUp(window.get(), &FrmMain::startUpEnded);
    AwaitReading();
    ASSERT_EQ(startUp.size(), 1);
    EXPECT_FALSE(startUp[0][0].toBool());
    EXPECT_FALSE(window->hasGame());
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const auto& failure = dialogs.shown[0];
    EXPECT_EQ(failure.icon, QMessageBox::Critical);
    EXPECT_EQ(failure.title, QLatin1String("Glorvane"));
    const QString path = QString::fromStdString((folder.path / "tags.txt").string());
    // The box isolates the path, as outside text, from the sentence around it.
    EXPECT_EQ(failure.text, QLatin1String("Cannot read the tag file ") + QChar(0x2068) + path +
                                QChar(0x2069) + QLatin1String(": No such file or directory."));
    EXPECT_TRUE(failure.hasOk);
    EXPECT_EQ(failure.buttons, 1);
}

TEST_F(GameWindowTest, keepsTheGameInProgressWhenNewGameCannotReadTheFile)
{
    OpenShown("Abba, cab!");
    window->solveLetter();
    std::filesystem::remove(folder.path / "tags.txt");
    folder.Write("\n\n");
    NewGame();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(Row("lblTag", 10), "ZAAZ, BZA!");
    EXPECT_EQ(Row("lblGuess", 10), "A__A, _A_!");
    EXPECT_EQ(Boxes(3), "A__");
    EXPECT_EQ(window->focusWidget(), box(0));
}

TEST_F(GameWindowTest, showsTheReasonForAFailureAsPlainText)
{
    auto file = std::make_unique<ScriptedTagFile>();
    file->unreadable = true;
    file->name = "/tmp/<h1>BIG</h1><img src=\"/tmp/x.png\" width=1200>";
    OpenOn(std::move(file));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].format, Qt::PlainText);
    EXPECT_TRUE(dialogs.shown[0].text.contains(QLatin1String("<h1>BIG</h1><img src=")));
}

// The player closes the window while a slow tag file is read. Whatever the file holds, nothing
// more is shown, the game stays as it was, and the window closes at once: closing the last window
// quits, with the reading still held.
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
        ScriptedTagFile& tagFile = OpenScripted("Abba, cab!");
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        const PuzzleState before = state();

        tagFile.content = c.content;
        tagFile.Hold();
        window->newGame();
        ASSERT_TRUE(tagFile.WaitUntilHeld()) << c.name;
        // The close request comes from the window system, as a queued event.
        QMetaObject::invokeMethod(window.get(), &QWidget::close, Qt::QueuedConnection);
        QTimer leftOpen;
        leftOpen.callOnTimeout(qApp, [] { QApplication::exit(99); });
        leftOpen.start(10000);
        EXPECT_EQ(QApplication::exec(), 0) << c.name << ": the program did not end";
        leftOpen.stop();
        tagFile.Release();
        AwaitReading();
        EXPECT_TRUE(dialogs.shown.empty()) << c.name;
        EXPECT_FALSE(window->isVisible()) << c.name;
        EXPECT_EQ(state(), before) << c.name << ": the reading was given up";
        dialogs.shown.clear();
    }
}

// Runs `act` in the application's event loop; returns true when that ends, as it does when the
// last window closes, within ten seconds.
bool EndsTheProgram(const std::function<void()>& act)
{
    QMetaObject::invokeMethod(qApp, act, Qt::QueuedConnection);
    QTimer leftOpen;
    leftOpen.callOnTimeout(qApp, [] { QApplication::exit(99); });
    leftOpen.start(10000);
    return QApplication::exec() == 0;
}

// Exit ends the program as the close button does, however the player chooses it, and while a
// tag file is read too: a file that no longer answers must not keep the player in the game.
// Nothing of the reading is shown.
TEST_F(GameWindowTest, exitEndsTheProgramWhileATagFileIsReadToo)
{
    const struct {
        const char* name;
        std::function<void(WindowFixture&)> choose;
    } ways[] = {
        {"Ctrl+X",
         [](WindowFixture& f) {
             f.EnsureActive();
             QTest::keyClick(f.window->windowHandle(), Qt::Key_X, Qt::ControlModifier);
         }},
        {"File > Exit with the mouse",
         [](WindowFixture& f) { f.ChooseWithTheMouse("mnuFile", "mnuExit"); }},
        {"File > Exit from the keyboard",
         [](WindowFixture& f) { f.ChooseFromTheKeyboard(Qt::Key_F, Qt::Key_X); }},
        {"Exit triggered by assistive technology",
         [](WindowFixture& f) {
             f.window->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
         }},
    };
    for (const auto& way : ways) {
        for (const bool reading : {false, true}) {
            const std::string name = std::string(way.name) + (reading ? ", reading" : "");
            ScriptedTagFile& file = OpenScripted("Abba, cab!");
            Show();
            const PuzzleState before = state();
            if (reading) {
                file.content = "12345\n"; // won at once
                file.Hold();
                window->newGame();
                ASSERT_TRUE(file.WaitUntilHeld()) << name;
            }
            EXPECT_TRUE(EndsTheProgram([&] { way.choose(*this); })) << name;
            EXPECT_FALSE(window->isVisible()) << name;
            file.Release();
            AwaitReading();
            EXPECT_TRUE(dialogs.shown.empty()) << name;
            EXPECT_EQ(state().cells, before.cells) << name << ": the reading was given up";
            dialogs.shown.clear();
        }
    }
}

bool BusyCursorShows()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::BusyCursor;
}

// A reading that lasts longer than a moment shows the busy cursor until it ends.
TEST_F(GameWindowTest, showsTheBusyCursorWhileAReadingLasts)
{
    ScriptedTagFile& file = OpenScripted("Abba, cab!");
    Show();
    file.content = "zebra\n";
    file.Hold();
    window->newGame();
    ASSERT_TRUE(file.WaitUntilHeld());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "not at once";
    EXPECT_TRUE(QTest::qWaitFor(BusyCursorShows, 10000));
    file.Release();
    AwaitReading();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Row("lblTag", 5), "YDAQZ");
}

// A first reading that lasts shows the window, its board empty, under the busy cursor, so that
// the player sees the game start and can end it; the game starts in it once the reading ends.
TEST_F(GameWindowTest, showsTheWindowWhenTheFirstReadingLasts)
{
    for (const bool exit : {false, true}) {
        auto held = std::make_unique<ScriptedTagFile>();
        held->content = "zebra\n";
        held->Hold();
        ScriptedTagFile& file = OpenOn(std::move(held), false);
        QSignalSpy startUp(window.get(), &FrmMain::startUpEnded);
        ASSERT_TRUE(file.WaitUntilHeld());
        EXPECT_FALSE(window->isVisible()) << "not at once";
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->isVisible(); }, 10000));
        EXPECT_TRUE(BusyCursorShows());
        EXPECT_TRUE(startUp.isEmpty());
        EXPECT_EQ(EnabledCommands(*window), "Exit");
        if (exit) {
            EXPECT_TRUE(EndsTheProgram([this] {
                EnsureActive();
                QTest::keyClick(window->windowHandle(), Qt::Key_X, Qt::ControlModifier);
            }));
            ASSERT_EQ(startUp.size(), 1);
            EXPECT_FALSE(startUp[0][0].toBool()) << "Ctrl+X ends the start-up";
            file.Release();
            AwaitReading();
            EXPECT_FALSE(window->hasGame());
        } else {
            file.Release();
            AwaitReading();
            ASSERT_EQ(startUp.size(), 1);
            EXPECT_TRUE(startUp[0][0].toBool());
            EXPECT_EQ(Row("lblTag", 5), "YDAQZ");
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        }
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

// A close abandons the reading before its next piece: the file is read no further.
TEST_F(GameWindowTest, closingTheWindowGivesTheReadingUp)
{
    ScriptedTagFile& file = OpenScripted("Abba, cab!");
    Show();
    const int opened = file.opens;
    file.Hold();
    window->newGame();
    ASSERT_TRUE(file.WaitUntilHeld());
    window->close();
    file.Release();
    AwaitReading();
    EXPECT_EQ(file.opens, opened + 1) << "the second pass was started";
}

// A reading that ends while the window closes (its last piece was under way) shows nothing of
// what it read.
TEST_F(GameWindowTest, showsNothingOfAReadingThatEndsAsTheWindowCloses)
{
    ScriptedTagFile& file = OpenScripted("Abba, cab!");
    Show();
    const PuzzleState before = state();
    file.content = "12345\n";  // won at once
    file.HoldAfterOpenings(2); // the second pass, which takes the line from its first piece
    window->newGame();
    ASSERT_TRUE(file.WaitUntilHeld());
    window->close();
    file.Release();
    AwaitReading();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(state(), before);
}

TEST_F(GameWindowTest, closingTheWindowWhileTheFirstTagIsReadStartsNoGame)
{
    auto file = std::make_unique<ScriptedTagFile>();
    file->content = "1 + 1 = 2\n";
    file->Hold();
    ScriptedTagFile& tagFile = OpenOn(std::move(file), false);
    QSignalSpy startUp(window.get(), &FrmMain::startUpEnded);
    ASSERT_TRUE(tagFile.WaitUntilHeld());
    // The window that is being made is not shown yet, but it can be asked to close: that ends
    // the start-up at once, whatever the reading is doing.
    window->close();
    ASSERT_EQ(startUp.size(), 1);
    EXPECT_FALSE(startUp[0][0].toBool());
    tagFile.Release();
    AwaitReading();
    EXPECT_EQ(startUp.size(), 1) << "and only once";
    EXPECT_FALSE(window->hasGame());
    EXPECT_TRUE(dialogs.shown.empty()) << "neither the win of a tag without letters nor a failure";
}

// A window manager draws the title beside the frame's icon and three buttons, which take about a
// hundred pixels: a box that fits only "You won!" would leave no room for "Yaaay!".
TEST_F(GameWindowTest, makesEveryMessageBoxWideEnoughForItsWholeTitle)
{
    OpenShown("Abba, cab!");
    window->solvePuzzle();
    folder.Write("");
    NewGame();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    for (const auto& box : dialogs.shown) {
        QFont bold = box.font;
        bold.setBold(true);
        EXPECT_GE(box.width, QFontMetrics(bold).horizontalAdvance(box.title) + 100)
            << box.title.toStdString();
    }
}

// Where the style gives OK buttons an icon (on X11; not offscreen), every box's button has the
// same icon, so QPixmapCache holds it once: a new icon for each box grew the game by about 2 KB a
// box.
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
