// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageBox.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// "|" stands for the zero-width space that marks a place to break a line.
QString Marked(QString text)
{
    return text.replace(QChar(0x200B), QLatin1Char('|'));
}

TEST(MessageBoxTest, marksWhereALongTextMayBreak)
{
    const QFontMetrics metrics(QApplication::font());
    const int x = metrics.horizontalAdvance(QLatin1Char('x'));
    const struct {
        const char* name;
        QString text;
        int width; // in x's
        QString marked;
    } cases[] = {
        {"a short text", QStringLiteral("You won!"), 40, QStringLiteral("You won!")},
        {"a path, after each slash", QStringLiteral("at /home/ann/tags.txt: gone"), 40,
         QStringLiteral("at /|home/|ann/|tags.txt: gone")},
        {"a name too long for a line, anywhere in it", QStringLiteral("/xxxxxx/b"), 4,
         QStringLiteral("/|x|x|x|x|x|x|/|b")},
        {"an accent stays with its letter", QStringLiteral("xxe\u0301xx"), 2,
         QStringLiteral("x|x|e\u0301|x|x")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Marked(WithLineBreaks(c.text, metrics, c.width * x)).toStdString(),
                  c.marked.toStdString())
            << c.name;
}

// Eight folder names of 120 letters: the path is shown whole, broken where it must be, in a
// box no wider than the screen.
TEST(MessageBoxTest, showsALongPathWholeInABoxNoWiderThanTheScreen)
{
    QString path;
    for (int i = 0; i < 8; ++i)
        path += QLatin1Char('/') + QString(120, QLatin1Char('a' + i));
    const QString text =
        QStringLiteral("Cannot read the tag file %1/tags.txt: No such file or directory.")
            .arg(path);
    MessageBox box(QMessageBox::Critical, QStringLiteral("Glorvane"), text, Frame::Desktop,
                   nullptr);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));

    EXPECT_EQ(box.text(), text);
    const QLabel* label = box.textLabel();
    QString shown = label->text();
    EXPECT_EQ(shown.remove(QChar(0x200B)), text) << "every character is shown";
    // No piece between two places to break is wider than the label: each line fits whole.
    for (const QString& piece :
         label->text().split(QRegularExpression(QStringLiteral("[ \u200B]"))))
        EXPECT_LE(label->fontMetrics().horizontalAdvance(piece), label->width())
            << piece.toStdString();
    EXPECT_GE(label->height(), 8 * label->fontMetrics().lineSpacing()) << "on many lines";
    EXPECT_LE(box.frameGeometry().width(), box.screen()->availableGeometry().width());
    EXPECT_EQ(box.minimumSize(), box.maximumSize()) << "the desktop's frame: a fixed size";
}

// A text of thousands of words (a search path of thousands of folders): the box stays on the
// screen, the text scrolls, and the OK button is there to press.
TEST(MessageBoxTest, scrollsATextTallerThanTheScreen)
{
    QStringList folders;
    for (int i = 0; i < 3000; ++i)
        folders.push_back(QStringLiteral("/nix/store/profile-%1/share").arg(i));
    const QString text =
        QStringLiteral("No tag file in %1.").arg(folders.join(QLatin1String(", ")));
    MessageBox box(QMessageBox::Critical, QStringLiteral("Glorvane"), text, Frame::Desktop,
                   nullptr);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));

    const QRect screen = box.screen()->availableGeometry();
    EXPECT_LE(box.frameGeometry().height(), screen.height());
    const auto* scroll = box.findChild<QScrollArea*>(QStringLiteral("textScroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->widget(), box.textLabel());
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0) << "the rest of the text is below";
    const QRect ok(box.okButton()->mapTo(&box, QPoint(0, 0)), box.okButton()->size());
    EXPECT_TRUE(box.rect().contains(ok)) << "the OK button is within the box";
    EXPECT_EQ(box.text(), text);
}

// A text that fits does not scroll.
TEST(MessageBoxTest, showsAShortTextAsItIs)
{
    MessageBox box(QMessageBox::Information, QStringLiteral("Glorvane"), QStringLiteral("You won!"),
                   Frame::Desktop, nullptr);
    EXPECT_EQ(box.findChild<QScrollArea*>(), nullptr);
    EXPECT_EQ(box.textLabel()->parentWidget(), &box);
}

} // namespace
