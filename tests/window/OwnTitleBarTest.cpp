// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TitleBar.h"
#include "WindowFixture.h"

#include <QMenuBar>
#include <gtest/gtest.h>

#include <set>

namespace {

// The game's windows where the desktop draws no frame.
struct OwnTitleBarTest : WindowFixture {
    OwnTitleBarTest() { frame = Frame::OwnTitleBar; }

    TitleBar* titleBar() const { return window->findChild<TitleBar*>(); }

    // Returns the middle of `part` of the bar, found by scanning along it.
    QPoint middleOf(QStyle::SubControl part) const
    {
        const TitleBar* bar = titleBar();
        const int y = bar->height() / 2;
        // A part hit from x = 10 to 29 gives first = 10, last = 29 and the middle 19. A part found
        // nowhere leaves both at -1 and gives (-1, -1), a point outside the bar. The part must be
        // one unbroken stretch, or its middle could fall on another part.
        int first = -1, last = -1;
        for (int x = 0; x < bar->width(); ++x) {
            if (bar->partAt({x, y}) == part) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        return {(first + last) / 2, first < 0 ? -1 : y};
    }

    // Clicks the middle of `part` of the bar through its window, as the window system delivers a
    // click, so that it passes every event filter that a real one does.
    void clickOn(QStyle::SubControl part) const
    {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          titleBar()->mapTo(window.get(), middleOf(part)));
    }
};

TEST_F(OwnTitleBarTest, showsTheCaptionAMinimiseButtonAndACloseBoxAndNoMaximiseButton)
{
    OpenShown("Abba, cab!");
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint) << "no frame from the desktop";
    TitleBar* bar = titleBar();
    ASSERT_NE(bar, nullptr);
    const QMenuBar* menus = window->findChild<QMenuBar*>();
    EXPECT_LE(bar->mapTo(window.get(), QPoint(0, bar->height())).y(),
              menus->mapTo(window.get(), QPoint()).y())
        << "above the menu bar";
    EXPECT_EQ(bar->width(), window->width());

    std::set<QStyle::SubControl> parts;
    for (int x = 0; x < bar->width(); ++x)
        parts.insert(bar->partAt({x, bar->height() / 2}));
    EXPECT_EQ(parts, (std::set<QStyle::SubControl>{
                         QStyle::SC_TitleBarSysMenu, QStyle::SC_TitleBarLabel,
                         QStyle::SC_TitleBarMinButton, QStyle::SC_TitleBarCloseButton}));

    EXPECT_EQ(window->windowTitle(), QLatin1String("Glorvane"));
}

// A double-click on the caption never maximises; it restores a window that the compositor has
// maximised, as on any title bar.
TEST_F(OwnTitleBarTest, aDoubleClickMaximisesNothingAndRestores)
{
    OpenShown("Abba, cab!");
    const QSize own = window->size();
    const auto doubleClickOn = [this](QStyle::SubControl part) {
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           titleBar()->mapTo(window.get(), middleOf(part)));
        QCoreApplication::processEvents();
    };
    doubleClickOn(QStyle::SC_TitleBarLabel);
    EXPECT_EQ(window->windowState(), Qt::WindowNoState) << "a double-click maximises nothing";

    window->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->isMaximized());
    doubleClickOn(QStyle::SC_TitleBarSysMenu);
    EXPECT_TRUE(window->isMaximized()) << "on the icon: nothing";
    doubleClickOn(QStyle::SC_TitleBarLabel);
    EXPECT_EQ(window->windowState(), Qt::WindowNoState);
    EXPECT_EQ(window->size(), own) << "its own size again";
}

TEST_F(OwnTitleBarTest, itsButtonsMinimiseAndCloseTheWindow)
{
    OpenShown("Abba, cab!");
    clickOn(QStyle::SC_TitleBarMinButton);
    EXPECT_TRUE(window->isMinimized());
    window->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // A press on a button released elsewhere does nothing, as with any button.
    QTest::mousePress(titleBar(), Qt::LeftButton, Qt::NoModifier,
                      middleOf(QStyle::SC_TitleBarCloseButton));
    QTest::mouseRelease(titleBar(), Qt::LeftButton, Qt::NoModifier,
                        middleOf(QStyle::SC_TitleBarLabel));
    EXPECT_TRUE(window->isVisible());
    clickOn(QStyle::SC_TitleBarCloseButton);
    EXPECT_FALSE(window->isVisible());
}

// A compositor that draws no frame may impose a size (maximised, fullscreen): the window takes
// any size not smaller than its own, with the board whole in the middle.
TEST_F(OwnTitleBarTest, takesALargerSizeWithTheBoardInTheMiddle)
{
    OpenShown("Abba, cab!");
    const QSize own = window->size();
    EXPECT_EQ(window->minimumSize(), own);
    EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    const QPoint clientAt = window->clientArea()->mapTo(window.get(), QPoint());

    // The extra 400 by 200 pixels are split evenly: the client area keeps its size and moves by
    // (200, 100).
    window->resize(own + QSize(400, 200));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->clientArea()->size(), QSize(727, 305));
    EXPECT_EQ(window->clientArea()->mapTo(window.get(), QPoint()), clientAt + QPoint(200, 100));

    window->showFullScreen();
    QCoreApplication::processEvents();
    EXPECT_FALSE(titleBar()->isVisible()) << "a fullscreen window shows only itself";
    window->showNormal();
    // The window must be back at its own size before the client area's position can be compared
    // with clientAt.
    window->resize(own);
    QCoreApplication::processEvents();
    EXPECT_TRUE(titleBar()->isVisible());
    EXPECT_EQ(window->clientArea()->mapTo(window.get(), QPoint()), clientAt);
}

// To the player the frame's buttons are the desktop's: they work while a tag is read too.
TEST_F(OwnTitleBarTest, itsCloseBoxWorksWhileATagIsRead)
{
    ScriptedTagFile& file = OpenScripted("Abba, cab!");
    Show();
    file.Hold();
    window->newGame();
    ASSERT_TRUE(file.WaitUntilHeld());
    clickOn(QStyle::SC_TitleBarCloseButton);
    EXPECT_FALSE(window->isVisible());
    file.Release();
    AwaitReading();
}

TEST_F(OwnTitleBarTest, givesTheMessageBoxesATitleBarAndNoFixedSize)
{
    OpenShown("Abba, cab!");
    window->solvePuzzle();
    folder.Write("");
    NewGame();
    // Solving and the refused empty file give one box each; asserting the count keeps the loop
    // from passing on an empty list.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    for (const auto& box : dialogs.shown) {
        EXPECT_TRUE(box.ownTitleBar) << box.title.toStdString();
        EXPECT_FALSE(box.fixedSize) << box.title.toStdString();
    }
}

} // namespace
