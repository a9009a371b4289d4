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

// What a screen reader says of each kind of control: its name, then its description.
TEST_F(AccessibilityTest, everyBoardControlSaysWhatItIsAndWhereItStands)
{
    Open("Abba, cab!");
    window->solveLetter(); // slot 0 (cipher Z) holds A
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
    EXPECT_EQ(Said(box(0), QAccessible::Name), "Cipher letter Y");
    EXPECT_EQ(Said(box(4), QAccessible::Name), "Cipher letter Z");
}

} // namespace
