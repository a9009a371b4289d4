#include "BoardGrid.h"
#include "WindowFixture.h"

#include <QFontInfo>
#include <QFrame>
#include <gtest/gtest.h>

namespace {

using BoardLayoutTest = WindowFixture;

// The grid is the puzzle's (BoardGrid); the window puts each control where the grid says for its
// own client width, and fixes the line break from it.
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
            const QWidget* control =
                this->control(QStringLiteral("%1(%2)").arg(QLatin1String(a.array)).arg(i));
            ASSERT_NE(control, nullptr) << a.array << i;
            EXPECT_EQ(control->geometry(), at(PlaceOnBoard(a.row, i, 727, 44))) << a.array << i;
            EXPECT_EQ(control->parentWidget(), window->clientArea()) << a.array << i;
        }
    }
    // The line runs a pixel past the client area.
    EXPECT_EQ(control(QStringLiteral("Line1"))->geometry(), QRect(0, 120, 728, 1));
    EXPECT_EQ(state().wrapIndex, 44);
}

TEST_F(BoardLayoutTest, makesEveryElementACopyOfElementZero)
{
    Open("Abba, cab!");
    for (const char* array : {"lblTag", "lblGuess", "lblSolve"}) {
        const QLabel* first = label(array, 0);
        EXPECT_EQ(first->textFormat(), Qt::PlainText) << array;
        EXPECT_FALSE(first->autoFillBackground()) << array << ": transparent";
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
    EXPECT_EQ(label("lblSolve", 0)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(label("lblGuess", 0)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(label("lblTag", 0)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    for (int k = 0; k < kBoardSlots; ++k) {
        EXPECT_EQ(box(k)->font(), box(0)->font()) << k;
        EXPECT_EQ(box(k)->size(), box(0)->size()) << k;
        EXPECT_EQ(box(k)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << k;
    }
}

TEST_F(BoardLayoutTest, writesTheBoardInTimesNewRomanOrItsMetricTwin)
{
    Open("Abba, cab!");
    for (const QWidget* control :
         {static_cast<QWidget*>(label("lblTag", 0)), static_cast<QWidget*>(label("lblGuess", 79)),
          static_cast<QWidget*>(label("lblSolve", 25)), static_cast<QWidget*>(box(0))}) {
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

} // namespace
