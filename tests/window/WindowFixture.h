#pragma once

#include "DialogWatcher.h"
#include "Fakes.h"
#include "FrmMain.h"
#include "SlotBox.h"
#include "TempFolder.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <memory>
#include <string>

// A game window on a tag file of the test's own, in a folder of its own, with every message
// box answered. With its source of zeros the key shifts the alphabet by one (A is shown as Z)
// and each game takes the file's last line.
struct WindowFixture : ::testing::Test {
    TempFolder folder;
    DialogWatcher dialogs;
    std::unique_ptr<FrmMain> window;

    // Creates the window, which starts its first game on `tag`.
    void Open(const std::string& tag)
    {
        folder.Write(tag + "\n");
        window = std::make_unique<FrmMain>(std::make_unique<ScriptedRandom>());
    }

    // Opens the window as above and shows it with the keyboard focus.
    void OpenShown(const std::string& tag)
    {
        Open(tag);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Starts the next game on `tag`, as New Game does.
    void Next(const std::string& tag)
    {
        folder.Write(tag + "\n");
        window->newGame();
    }

    const PuzzleState& state() const { return window->state(); }

    // The board's controls by the names of their arrays, e.g. label("lblTag", 5).
    QLabel* label(const char* array, int i) const
    {
        return window->findChild<QLabel*>(
            QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i));
    }
    SlotBox* box(int k) const
    {
        return window->findChild<SlotBox*>(QStringLiteral("txtSolve(%1)").arg(k));
    }

    // Clicks the middle of a control the way the window system does: through the window, so
    // that the click meets everything a real one meets on its way.
    void Click(QWidget* control) const
    {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          control->mapTo(window.get(), control->rect().center()));
    }

    // Whether a control would be seen with the window, whether or not the window is shown.
    bool Shown(const QWidget* control) const { return control->isVisibleTo(window.get()); }

    // The marks of slots 0..count - 1 as text, e.g. "x..x" for slots 0 and 3.
    std::string Marks(int count) const
    {
        std::string marks;
        for (int k = 0; k < count; ++k)
            marks += state().entries[k].current ? 'x' : '.';
        return marks;
    }
};
