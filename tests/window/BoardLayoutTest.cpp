// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardGrid.h"
#include "WindowFixture.h"

#include <QFontInfo>
#include <QFrame>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using BoardLayoutTest = WindowFixture;

// The geometry of controls in the client area, in pixels: the first and last of each row, and the
// cells on each side of the line break.
TEST_F(BoardLayoutTest, placesTheControlsAtTheirPixels)
{
    Open("Abba, cab!");
    // Each place is left, top, width and height. Neighbours in the solve rows are 24 pixels apart,
    // so txtSolve(25) is at 8 + 25 * 24 = 608. Cells are 16 apart: lblGuess(43) is at 8 + 43 * 16
    // = 696, and lblGuess(44) starts again at 8, 56 pixels lower.
    const struct {
        const char* control;
        QRect place;
    } cases[] = {
        {"lblSolve(0)", {16, 32, 17, 25}},  {"lblSolve(25)", {616, 32, 17, 25}},
        {"txtSolve(0)", {8, 56, 25, 29}},   {"txtSolve(25)", {608, 56, 25, 29}},
        {"Line1", {0, 120, 728, 1}},        {"lblGuess(0)", {8, 152, 17, 25}},
        {"lblTag(0)", {8, 176, 17, 25}},    {"lblGuess(43)", {696, 152, 17, 25}},
        {"lblTag(43)", {696, 176, 17, 25}}, {"lblGuess(44)", {8, 208, 17, 25}},
        {"lblTag(44)", {8, 232, 17, 25}},   {"lblGuess(79)", {568, 208, 17, 25}},
        {"lblTag(79)", {568, 232, 17, 25}},
    };
    for (const auto& c : cases) {
        // The local variable hides the fixture's method of the same name, even in its own
        // initialiser, so the call needs `this->`.
        const QWidget* control = this->control(QLatin1String(c.control));
        ASSERT_NE(control, nullptr) << c.control;
        EXPECT_EQ(control->geometry(), c.place) << c.control;
        // geometry() is relative to the parent, so the pixels above are client-area pixels only if
        // this holds too.
        EXPECT_EQ(control->parentWidget(), window->clientArea()) << c.control;
    }
    // The index of the first cell in the second row. On the first row, cell 44 would span 712 to
    // 729, past the client width of 727.
    EXPECT_EQ(state().wrapIndex, 44);
}

// Every other control is where PlaceOnBoard (whose own test gives the pixels) puts it for the
// window's width.
TEST_F(BoardLayoutTest, placesEveryControlWhereTheBoardsGridSaysForItsWidth)
{
    Open("Abba, cab!");
    const auto at = [](const BoardRect& r) { return QRect(r.left, r.top, r.width, r.height); };
    const struct {
        const char* array;
        BoardRow row;
        int count;
    } arrays[] = {
        {"lblSolve", BoardRow::SlotLetter, kBoardSlots},
        {"txtSolve", BoardRow::SlotBox, kBoardSlots},
        {"lblGuess", BoardRow::Guess, kBoardCells},
        {"lblTag", BoardRow::Cipher, kBoardCells},
    };
    for (const auto& a : arrays) {
        for (int i = 0; i < a.count; ++i) {
            // Builds the object name from array and index, such as "lblGuess(44)".
            const QWidget* control =
                this->control(QStringLiteral("%1(%2)").arg(QLatin1String(a.array)).arg(i));
            ASSERT_NE(control, nullptr) << a.array << i;
            // 727 is the client area's width and 44 the wrap index; both are written out, so the
            // expected place does not depend on what the window reports.
            EXPECT_EQ(control->geometry(), at(PlaceOnBoard(a.row, i, 727, 44))) << a.array << i;
            EXPECT_EQ(control->parentWidget(), window->clientArea()) << a.array << i;
        }
    }
}

// Element 0 is the reference: its own properties are checked directly, and the other elements are
// then compared with it.
TEST_F(BoardLayoutTest, makesEveryElementACopyOfElementZero)
{
    Open("Abba, cab!");
    for (const char* array : {"lblTag", "lblGuess", "lblSolve"}) {
        const QLabel* first = label(array, 0);
        EXPECT_EQ(first->textFormat(), Qt::PlainText) << array;
        EXPECT_FALSE(first->autoFillBackground()) << array << ": transparent";
        // Wrapped in QLatin1String, the names are compared by their text; a bare == on two const
        // char* would compare addresses.
        const int count =
            QLatin1String(array) == QLatin1String("lblSolve") ? kBoardSlots : kBoardCells;
        for (int i = 1; i < count; ++i) {
            const QLabel* copy = label(array, i);
            ASSERT_NE(copy, nullptr) << array << i;
            EXPECT_EQ(copy->font(), first->font()) << array << i;
            EXPECT_EQ(copy->size(), first->size()) << array << i;
            EXPECT_EQ(copy->alignment(), first->alignment()) << array << i;
            EXPECT_EQ(copy->textFormat(), first->textFormat()) << array << i;
            EXPECT_FALSE(copy->autoFillBackground()) << array << i;
        }
    }
    // The mask drops the vertical flags, leaving only the horizontal alignment. Element 0 is
    // enough here, because the loop above has compared the others with it.
    EXPECT_EQ(label("lblSolve", 0)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(label("lblGuess", 0)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(label("lblTag", 0)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // This starts at 0, unlike the loop above, because the alignment is checked against a fixed
    // value and box 0 needs that check as well.
    for (int k = 0; k < kBoardSlots; ++k) {
        EXPECT_EQ(box(k)->font(), box(0)->font()) << k;
        EXPECT_EQ(box(k)->size(), box(0)->size()) << k;
        EXPECT_EQ(box(k)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << k;
    }
}

TEST_F(BoardLayoutTest, writesTheBoardInTimesNewRomanOrItsMetricTwin)
{
    Open("Abba, cab!");
    // The casts give the braced list a single element type, which the range-based for needs to
    // deduce it.
    for (const QWidget* control :
         {static_cast<QWidget*>(label("lblTag", 0)), static_cast<QWidget*>(label("lblGuess", 79)),
          static_cast<QWidget*>(label("lblSolve", 25)), static_cast<QWidget*>(box(0))}) {
        // QFontInfo describes the font that Qt really found, whereas control->font() gives the one
        // requested. Family, bold and italic are therefore checked on the match, and the 14.25
        // points on the request.
        const QFontInfo actual(control->font());
        EXPECT_TRUE(actual.family() == QLatin1String("Times New Roman") ||
                    actual.family() == QLatin1String("Liberation Serif"))
            << control->objectName().toStdString() << " got " << actual.family().toStdString();
        EXPECT_DOUBLE_EQ(control->font().pointSizeF(), 14.25);
        EXPECT_FALSE(actual.bold());
        EXPECT_FALSE(actual.italic());
    }
}

TEST_F(BoardLayoutTest, isAFixedWindowThatCanBeClosedAndMinimisedButNotMaximised)
{
    Open("Abba, cab!");
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->windowTitle(), QLatin1String("Glorvane"));
    // Equal minimum and maximum sizes are what fix the window, so the resize() below is clamped
    // and the client area keeps its size.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->size(), window->minimumSize());
    EXPECT_EQ(window->clientArea()->size(), QSize(727, 305));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    window->resize(1000, 600);
    EXPECT_EQ(window->clientArea()->size(), QSize(727, 305)) << "not resizable";
}

// Whatever size the desktop imposes (full screen, a compositor's maximise), the window takes it,
// with the whole board in the middle, and returns to its design size when the desktop lets go;
// in the desktop's frame it is then fixed at that size again.
TEST_F(BoardLayoutTest, takesWhatTheDesktopImposesWithTheBoardInTheMiddleAndComesBack)
{
    for (const Frame each : {Frame::Desktop, Frame::OwnTitleBar}) {
        // Set before OpenShown, so that the window of this pass is opened with this frame.
        frame = each;
        const std::string name = each == Frame::Desktop ? "desktop's frame" : "own title bar";
        OpenShown("Abba, cab!");
        // Taken before any state change, as the size that each return to the normal state must
        // restore.
        const QSize design = window->size();
        for (const Qt::WindowState state : {Qt::WindowFullScreen, Qt::WindowMaximized}) {
            const std::string named = name + (state == Qt::WindowMaximized ? ", maximised" : "");
            window->setWindowState(state);
            QCoreApplication::processEvents(); // the platform's response
            // QWIDGETSIZE_MAX is Qt's value for no maximum. With the design size still as the
            // limit, the window could not grow to what is imposed.
            EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) << named;
            // The offscreen platform, unlike X11, holds a fixed window to its size here.
            if (each == Frame::OwnTitleBar) {
                // The new size may arrive some events later, so this waits for it. It is an
                // assertion because the centring checks mean nothing until the window has left its
                // design size.
                ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() != design; })) << named;
                const QWidget* holder = window->centralWidget();
                const QRect client = window->clientArea()->geometry();
                EXPECT_EQ(client.size(), QSize(727, 305)) << named;
                // One pixel of tolerance, because an odd remainder cannot be halved and
                // QRect::center() is rounded to whole pixels: in a holder 1024 wide, the 297
                // pixels left over split into 148 and 149.
                EXPECT_LE(std::abs(client.center().x() - holder->rect().center().x()), 1) << named;
                EXPECT_LE(std::abs(client.center().y() - holder->rect().center().y()), 1) << named;
            }
            // Each state is left before the next is imposed, so the maximised case also starts
            // from the design size.
            window->setWindowState(Qt::WindowNoState);
            QCoreApplication::processEvents();
            EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == design; }))
                << named << ": " << window->width() << " x " << window->height();
            // With its own title bar the window keeps no maximum even in the normal state; only
            // the minimum below then holds it to the design size.
            const QSize most =
                each == Frame::Desktop ? design : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            EXPECT_EQ(window->maximumSize(), most) << named;
            EXPECT_EQ(window->minimumSize(), design) << named;
        }
    }
}

} // namespace
