// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DialogWatcher.h"
#include "Fakes.h"
#include "FrmMain.h"
#include "ScriptedTagFile.h"
#include "SlotBox.h"
#include "TagFileSource.h"
#include "TempFolder.h"

#include <QAction>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <gtest/gtest.h>

#include <memory>
#include <string>

// A game window on the test's own tag file, in a temporary folder, with every message box
// answered (DialogWatcher). With its source of zeros the key shifts the alphabet by one (A is shown
// as Z) and each game takes the file's last line. Whatever starts a game (opening the window, New
// Game, a key) waits here until its tag is read and the game has started.
struct WindowFixture : ::testing::Test {
    TempFolder folder;
    DialogWatcher dialogs;
    Frame frame = Frame::Desktop; // how the windows made from now on are framed
    std::unique_ptr<FrmMain> window;

    // A test that ends while its tag file is held (after a failed assertion) releases the
    // reading, so that the window can close.
    ~WindowFixture() override
    {
        if (window && scripted)
            scripted->Release();
    }

    // Creates the window, drawing from `random` and reading `file`, or else tags.txt in the
    // test's folder; it starts reading its first game's tag.
    void Make(std::unique_ptr<RandomSource> random, std::unique_ptr<ByteSource> file = nullptr)
    {
        if (!file)
            file = std::make_unique<TagFileSource>(std::vector<std::string>{kTagFileName});
        scripted = dynamic_cast<ScriptedTagFile*>(file.get());
        window = std::make_unique<FrmMain>(std::move(random), std::move(file), frame);
    }

    // Creates the window, which starts its first game on `tag`.
    void Open(const std::string& tag)
    {
        folder.Write(tag + "\n");
        Make(std::make_unique<ScriptedRandom>());
        AwaitReading();
    }

    // Waits until no tag is being read, and the game that it was read for has started.
    void AwaitReading() const
    {
        if (window && window->isReading()) {
            EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isReading(); }, 10000));
        }
    }

    // Opens the window as above and shows it with the keyboard focus.
    void OpenShown(const std::string& tag)
    {
        Open(tag);
        Show();
    }

    // Creates the window on a tag file in memory, which the test can change and hold while it
    // is read (see ScriptedTagFile), and returns the file. Its first game is on `file` as given;
    // unless the file is held, it has started on return.
    ScriptedTagFile& OpenOn(std::unique_ptr<ScriptedTagFile> file, bool awaitReading = true)
    {
        ScriptedTagFile& held = *file;
        Make(std::make_unique<ScriptedRandom>(), std::move(file));
        if (awaitReading)
            AwaitReading();
        return held;
    }

    // The same, the first game on `tag`.
    ScriptedTagFile& OpenScripted(const std::string& tag)
    {
        auto file = std::make_unique<ScriptedTagFile>();
        file->content = tag + "\n";
        return OpenOn(std::move(file));
    }

    // Shows the window with the keyboard focus.
    void Show()
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Starts the next game on `tag`, as New Game does.
    void Next(const std::string& tag)
    {
        folder.Write(tag + "\n");
        NewGame();
    }
    // New Game on the tag file as it is.
    void NewGame() const
    {
        window->newGame();
        AwaitReading();
    }

    const PuzzleState& state() const { return window->state(); }

    // The board's controls by the names of their arrays, e.g. label("lblTag", 5).
    QLabel* label(const char* array, int i) const
    {
        return qobject_cast<QLabel*>(
            control(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i)));
    }
    SlotBox* box(int k) const
    {
        return qobject_cast<SlotBox*>(control(QStringLiteral("txtSolve(%1)").arg(k)));
    }
    // A control of the window by its name; looked up once for each window.
    QWidget* control(const QString& name) const
    {
        if (indexed != window.get()) {
            byName.clear();
            for (QWidget* child : window->findChildren<QWidget*>())
                byName.insert(child->objectName(), child);
            indexed = window.get();
        }
        return byName.value(name);
    }

    // Clicks the middle of a control through its window, as the window system delivers a click,
    // so that it passes every event filter that a real one does.
    void Click(QWidget* control) const
    {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          control->mapTo(window.get(), control->rect().center()));
    }

    // Presses a key through the window, as the window system delivers it: to the shortcuts, then
    // to the focus widget.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        EnsureActive();
        QTest::keyClick(window->windowHandle(), key, modifiers);
        AwaitReading();
    }
    // Presses a key with the text that the platform gives it, which may be none: QTest gives a
    // key the text of its ASCII code (Backspace "\b", Enter "\r"), as X11 does, but a platform
    // may give these keys no text at all.
    void Press(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = {}) const
    {
        EnsureActive();
        QTest::sendKeyEvent(QTest::Click, window->windowHandle(), key, text, modifiers);
        AwaitReading();
    }
    // Types the characters of `text` one key at a time, the same way.
    void Type(const QString& text) const
    {
        for (QChar c : text) {
            // Qt's key codes for Latin-1 letters are those of their upper case.
            const QChar upper = c.toUpper();
            const auto key =
                upper.unicode() < 256 ? static_cast<Qt::Key>(upper.unicode()) : Qt::Key_unknown;
            EnsureActive();
            QTest::sendKeyEvent(QTest::Click, window->windowHandle(), key, QString(c),
                                Qt::NoModifier);
        }
    }

    // Chooses a command from the keyboard: Alt with the menu's access key (P for "&Puzzle"), then
    // the item's. Waits for no reading, so that it can end the game during one.
    void ChooseFromTheKeyboard(Qt::Key menuKey, Qt::Key itemKey) const
    {
        EnsureActive();
        QTest::keyClick(window->windowHandle(), menuKey, Qt::AltModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, itemKey);
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
    }
    void ChooseFromPuzzleMenu(Qt::Key itemKey) const { ChooseFromTheKeyboard(Qt::Key_P, itemKey); }

    // Chooses the command `item` of `menu` (their object names: "mnuFile", "mnuExit") with the
    // mouse, as a player would: a click on the menu's title, then on the item. Waits for no
    // reading either.
    void ChooseWithTheMouse(const char* menu, const char* item) const
    {
        QMenuBar* bar = window->menuBar();
        auto* opened = window->findChild<QMenu*>(QLatin1String(menu));
        QTest::mouseClick(
            window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
            bar->mapTo(window.get(), bar->actionGeometry(opened->menuAction()).center()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == opened; }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(opened->windowHandle()));
        QTest::mouseClick(
            opened->windowHandle(), Qt::LeftButton, Qt::NoModifier,
            opened->actionGeometry(window->findChild<QAction*>(QLatin1String(item))).center());
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
    }

    // Returns the box with the window's keyboard focus, or -1.
    int FocusedBox() const
    {
        const auto* focused = qobject_cast<const SlotBox*>(window->focusWidget());
        return focused ? focused->slot() : -1;
    }

    // Offscreen there is no window manager to hand the activation back to the window when a
    // message box closes; this does it instead.
    void EnsureActive() const
    {
        if (window->isActiveWindow())
            return;
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // True when a control is visible with the window (isVisibleTo), whether or not the window is
    // shown.
    bool Shown(const QWidget* control) const { return control->isVisibleTo(window.get()); }

    // The texts of the first `count` labels of an array as one row, "_" for an empty one: e.g.
    // Row("lblTag", 10) is the cipher row of "Abba, cab!", "ZAAZ, BZA!".
    std::string Row(const char* array, int count) const
    {
        std::string row;
        for (int i = 0; i < count; ++i) {
            const QString text = label(array, i)->text();
            row += text.isEmpty() ? "_" : text.toStdString();
        }
        return row;
    }
    // The texts of boxes 0..count - 1, "_" for an empty one.
    std::string Boxes(int count) const
    {
        std::string texts;
        for (int k = 0; k < count; ++k)
            texts += box(k)->text().isEmpty() ? "_" : box(k)->text().toStdString();
        return texts;
    }

    // Returns the current flags of slots 0..count - 1 as text, e.g. "x..x" for slots 0 and 3.
    std::string Marks(int count) const
    {
        std::string marks;
        for (int k = 0; k < count; ++k)
            marks += state().entries[k].current ? 'x' : '.';
        return marks;
    }

private:
    ScriptedTagFile* scripted = nullptr; // the window's tag file, when it is scripted
    mutable QPointer<FrmMain> indexed;   // the window that byName indexes; null once it is gone
    mutable QHash<QString, QWidget*> byName;
};
