// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColourScheme.h"
#include "SlotBox.h"
#include "TitleBar.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The game's window, with its own title bar, under the palettes of a light and of two dark
// desktops: Qt's Fusion, the game's own dark one, and KDE's Breeze Dark (its boxes darker than
// the window).
struct ColoursTest : WindowFixture {
    ColoursTest() { frame = Frame::OwnTitleBar; }
    ~ColoursTest() override { QApplication::setPalette(original); }

    static QPalette BreezeDark()
    {
        QPalette palette(QColor(41, 44, 48), QColor(32, 35, 38));
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text,
                                               QPalette::ButtonText, QPalette::HighlightedText})
            palette.setColor(role, QColor(252, 252, 252));
        palette.setColor(QPalette::Base, QColor(20, 22, 24));
        palette.setColor(QPalette::Highlight, QColor(61, 174, 233));
        return palette;
    }

    const struct Case {
        const char* name;
        QPalette palette;
    } cases[3] = {{"light", QApplication::style()->standardPalette()},
                  {"the game's dark", DarkPalette()},
                  {"Breeze Dark", BreezeDark()}};
    const QPalette original = QApplication::palette();

    // Sets `palette` on the application, as a desktop colour change does, and processes the
    // resulting events.
    static void UsePalette(const QPalette& palette)
    {
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();
    }
};

TEST_F(ColoursTest, boxesStandOutFromTheWindowAndFromEachOther)
{
    OpenShown("Abba, cab!");
    for (const Case& c : cases) {
        UsePalette(c.palette);
        const QImage shown = window->grab().toImage();
        // Boxes 1 and 2, side by side, without the focus, which box 0 has.
        const auto* box = window->findChild<SlotBox*>(QStringLiteral("txtSolve(1)"));
        ASSERT_NE(box, nullptr);
        const QPoint middle = box->mapTo(window.get(), box->rect().center());
        const QColor edge =
            shown.pixelColor(box->mapTo(window.get(), QPoint(0, box->height() / 2)));
        const QColor fill = shown.pixelColor(middle);
        const QColor ground = c.palette.color(QPalette::Window);
        EXPECT_GE(Contrast(edge, ground), 3.0) << c.name << ": the edge against the window";
        EXPECT_GE(Contrast(edge, fill), 3.0) << c.name << ": the edge against the box";
    }
}

// The own title bar's title and buttons are legible, whether the window is active or not.
TEST_F(ColoursTest, ownTitleBarReadsActiveOrNot)
{
    OpenShown("Abba, cab!");
    auto* bar = window->findChild<TitleBar*>();
    ASSERT_NE(bar, nullptr);
    // The columns of each part across the middle of the bar.
    const auto columnsOf = [bar](QStyle::SubControl part) {
        std::vector<int> columns;
        for (int x = 0; x < bar->width(); ++x) {
            if (bar->partAt({x, bar->height() / 2}) == part)
                columns.push_back(x);
        }
        return columns;
    };
    const std::vector<int> caption = columnsOf(QStyle::SC_TitleBarLabel);
    ASSERT_FALSE(caption.empty());
    // Row by row across the middle of the bar, each pixel of the part against the background at
    // the start of the title, where there is no text.
    const auto contrastOf = [bar, &caption](const std::vector<int>& columns) {
        const QImage shown = bar->grab().toImage();
        double most = 1;
        for (int y = shown.height() / 4; y < shown.height() * 3 / 4; ++y) {
            const QColor ground = shown.pixelColor(caption.front() + 1, y);
            for (const int x : columns)
                most = std::max(most, Contrast(shown.pixelColor(x, y), ground));
        }
        return most;
    };
    const struct {
        const char* name;
        std::vector<int> columns;
        double least;
    } parts[] = {{"the caption", caption, 4.5},
                 {"the minimise button", columnsOf(QStyle::SC_TitleBarMinButton), 3.0},
                 {"the close box", columnsOf(QStyle::SC_TitleBarCloseButton), 3.0}};
    QWidget other;
    for (const bool active : {true, false}) {
        if (!active) {
            other.show();
            other.activateWindow();
            ASSERT_TRUE(QTest::qWaitFor([this] { return !window->isActiveWindow(); }));
        }
        for (const Case& c : cases) {
            UsePalette(c.palette);
            for (const auto& part : parts) {
                EXPECT_GE(contrastOf(part.columns), part.least)
                    << c.name << ", " << part.name << (active ? ", active" : ", not active");
            }
        }
    }
}

} // namespace
