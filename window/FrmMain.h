// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Board.h"
#include "ByteSource.h"
#include "MessageBoxes.h"
#include "Puzzle.h"
#include "RandomSource.h"
#include "TagReading.h"
#include "TopLevel.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <string>

class HorizontalLine;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class SlotBox;

// The game's main window: the slots above the line, the guess and cipher rows below it. It owns
// the puzzle and shows it; all the rules are in the puzzle.
//
// The constructor lays out the board and starts reading the first game's tag (TagReading); the
// event loop must run for the game to start. startUpEnded then says whether it did. If it did not
// (no readable tag file, and the player has been told why; or the window was closed first), do
// not show the window. A first reading that lasts longer than a moment (TagReading::kMoment)
// shows the window itself, its board empty, under the busy cursor.
//
// While the tag file is read, the window ignores input and its commands but for Exit, which stays
// in the menu and on its shortcut, and goes on handling other events: Exit or a close (the close
// button, the window manager, the session) closes it at once and abandons the reading, and
// nothing of that reading is shown; before the first game, startUpEnded(false) is emitted at
// once.
class FrmMain : public QMainWindow, private Board {
    Q_OBJECT
public:
    // The width and height of the client area, below the menu bar.
    static constexpr int kClientWidth = 727;
    static constexpr int kClientHeight = 305;

    // A window whose games draw from `random` and read `tagFile`, each new game again, framed as
    // `frame` says, its message boxes too.
    FrmMain(std::unique_ptr<RandomSource> random, std::unique_ptr<ByteSource> tagFile, Frame frame,
            QWidget* parent = nullptr);
    ~FrmMain() override;

    bool hasGame() const { return started; }
    // True while a tag is being read, for the first game or a new one. An abandoned reading
    // counts until its thread stops: before its next piece, or never while a read blocks in the
    // kernel.
    bool isReading() const { return reading.underWay(); }
    // The widget below the menu bar that holds the board, 727 x 305 pixels.
    QWidget* clientArea() const { return client; }
    const PuzzleState& state() const { return puzzle.state(); }

    // The menu commands. New Game starts reading a tag; the game starts when it has been read,
    // or the window says why not and keeps the game in progress. Exit closes the window, which
    // quits without asking, while a tag is read too. Any other command is disabled while a tag
    // is read; one that arrives then or while a message box is open (from assistive technology,
    // say) is ignored, like the player's keys and clicks, and so is Exit while a box is open.
    void newGame();
    void exitGame();
    void checkLetter();
    void solveLetter();
    void solvePuzzle();

Q_SIGNALS:
    // The first game has started (true), or there is none to start (false).
    void startUpEnded(bool started);
    // Emitted before the window tells the player in a message box why it cannot read the tag
    // file: `text`, in the player's language.
    void tagFileRefused(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Board interface
    void ShowCells(const std::vector<TagCell>& cells) override;
    void ShowSlot(int k, const std::string& letter) override;
    void HideSlot(int k) override;
    void ShowGuess(int i, const std::string& guess) override;
    void ShowEntry(int k, const std::string& text) override;
    void ShowWinMessage() override;
    void MoveFocus(int m) override;

    // The window's flags, its title bar where the game draws one, its menu bar and its client
    // area.
    void createFrame();
    void createMenus();
    // Creates element 0 of each of the board's arrays, which LayOutBoard copies, and the line.
    void createFirstElements();
    void LayOutBoard();
    void describeBoard();
    void connectBox(SlotBox* box);
    void gamePicked(const TagPick& pick);
    // Every command but Exit, which stays enabled.
    void enableCommands(bool enabled);
    void readingLasts();
    void showTagFileFailure(const Refusal& refusal);
    void boxFocusReceived(int slot, Qt::FocusReason reason);
    // False while a tag is read or a message box is open.
    bool takesCommands() const;

    std::unique_ptr<RandomSource> random;
    std::unique_ptr<ByteSource> tagFile;
    Puzzle puzzle;
    TagReading reading;
    Frame frame;
    MessageBoxes messageBoxes;
    bool started = false;    // the first game has started
    bool closing = false;    // the window has been asked to close
    int lastFocusedBox = -1; // the box that last received the focus, for any reason

    std::array<QLabel*, kBoardCells> lblTag{};    // cipher row
    std::array<QLabel*, kBoardCells> lblGuess{};  // guess row
    std::array<QLabel*, kBoardSlots> lblSolve{};  // slot letters
    std::array<SlotBox*, kBoardSlots> txtSolve{}; // slot boxes
    HorizontalLine* Line1 = nullptr;
    QWidget* client = nullptr;
    QMenuBar* menus = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuNewGame = nullptr;
    QAction* mnuSeperator1 = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuPuzzle = nullptr;
    QAction* mnuCheckLetter = nullptr;
    QAction* mnuSeperator2 = nullptr;
    QAction* mnuSolveLetter = nullptr;
    QAction* mnuSolvePuzzle = nullptr;
};
