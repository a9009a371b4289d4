// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"

#include <QAccessible>
#include <gtest/gtest.h>

#include <string>

namespace {

using AccessibilityTest = WindowFixture;

std::string Said(QWidget* control, QAccessible::Text text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(text).toStdString() : "<none>";
}

// The accessible name and description of each kind of control, as a screen reader reads them.
TEST_F(AccessibilityTest, everyBoardControlSaysWhatItIsAndWhereItStands)
{
    Open("Abba, cab!");
    window->solveLetter(); // slot 0 (cipher Z) holds A
    // Slots and cells are indexed from 0 but announced from 1, so cell index 4, the comma of
    // "Abba, cab!", is cell 5. Cell index 79 is past the ten characters of the tag: its name is
    // empty, yet it still says where it stands.
    const struct {
        QWidget* control;
        std::string name, description;
    } cases[] = {
        {box(0), "Cipher letter Z", "slot 1"},        {box(2), "Cipher letter B", "slot 3"},
        {label("lblSolve", 2), "B", "slot 3"},        {label("lblGuess", 0), "A", "guess, cell 1"},
        {label("lblGuess", 1), "", "guess, cell 2"},  {label("lblGuess", 4), ",", "guess, cell 5"},
        {label("lblTag", 4), ",", "cipher, cell 5"},  {label("lblTag", 9), "!", "cipher, cell 10"},
        {label("lblTag", 79), "", "cipher, cell 80"},
    };
    for (const auto& c : cases) {
        const std::string which = c.control->objectName().toStdString();
        EXPECT_EQ(Said(c.control, QAccessible::Name), c.name) << which;
        EXPECT_EQ(Said(c.control, QAccessible::Description), c.description) << which;
    }
    EXPECT_EQ(Said(box(0), QAccessible::Value), "A") << "a box's value is its letter";
}

TEST_F(AccessibilityTest, aBoxIsRenamedForTheCipherLetterOfEachGame)
{
    Open("Abba, cab!");
    Next("zebra");
    // Slots follow the order in which letters first appear: z, e, b, r, a become Y, D, A, Q, Z.
    // Box 0 was Z in the first game, so a name kept from it would show here.
    EXPECT_EQ(Said(box(0), QAccessible::Name), "Cipher letter Y");
    EXPECT_EQ(Said(box(4), QAccessible::Name), "Cipher letter Z");
}

// Through accessibility a box can be read, but its text cannot be changed behind the game's back.
TEST_F(AccessibilityTest, aScreenReaderCannotWriteIntoABox)
{
    Open("Abba, cab!");
    window->solveLetter(); // box 0 holds A
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box(0));
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->editableTextInterface(), nullptr);
    // Inserting, setting the value and deleting are tried in turn, with the text checked after
    // each, so that a later one cannot hide what an earlier one did.
    accessible->editableTextInterface()->insertText(0, QStringLiteral("hello"));
    EXPECT_EQ(box(0)->text(), QLatin1String("A"));
    accessible->setText(QAccessible::Value, QStringLiteral("zz"));
    EXPECT_EQ(box(0)->text(), QLatin1String("A"));
    accessible->editableTextInterface()->deleteText(0, 1);
    EXPECT_EQ(box(0)->text(), QLatin1String("A"));
    // The game's own entry and the guess shown for the cell must still agree with the box.
    EXPECT_EQ(state().entries[0].text, "A");
    EXPECT_EQ(label("lblGuess", 0)->text(), QLatin1String("A"));
}

} // namespace
