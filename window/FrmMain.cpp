// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FrmMain.h"

#include "BoardGrid.h"
#include "HorizontalLine.h"
#include "RefusalText.h"
#include "SlotBox.h"
#include "TitleBar.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

QFont BoardFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(14.25);
    font.setWeight(QFont::Normal);
    return font;
}

QRect RectOf(const BoardRect& place)
{
    return {place.left, place.top, place.width, place.height};
}

QString ElementName(const char* array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QFont& font, const QRect& geometry,
                  Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setAutoFillBackground(false);
    label->setGeometry(geometry);
    return label;
}

// Returns a new label like `original` (font, size, alignment) named `name`, not yet placed.
QLabel* CopyOf(const QLabel* original, const QString& name)
{
    return MakeLabel(original->parentWidget(), name, original->font(),
                     QRect(QPoint(), original->size()), original->alignment());
}

QAction* AddCommand(QMenu* menu, const char* name, const QString& caption,
                    const QKeySequence& shortcut)
{
    auto* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

SlotBox* CopyOf(const SlotBox* original, int slot)
{
    auto* box = new SlotBox(slot, original->parentWidget());
    box->setFont(original->font());
    box->setAlignment(original->alignment());
    box->resize(original->size());
    return box;
}

} // namespace

FrmMain::FrmMain(std::unique_ptr<RandomSource> randomSource,
                 std::unique_ptr<ByteSource> tagFileSource, Frame frame, QWidget* parent)
    : QMainWindow(parent), random(std::move(randomSource)), tagFile(std::move(tagFileSource)),
      puzzle(*this, *random, *tagFile), reading(*tagFile, *random), frame(frame),
      messageBoxes(this, frame)
{
    setWindowTitle(QStringLiteral("Glorvane"));
    createFrame();
    createMenus();
    createFirstElements();
    LayOutBoard();
    describeBoard();
    connect(&reading, &TagReading::picked, this, &FrmMain::gamePicked);
    connect(&reading, &TagReading::stillUnderWay, this, &FrmMain::readingLasts);
    newGame();
}

FrmMain::~FrmMain() = default;

void FrmMain::createFrame()
{
    setWindowFlags(TopLevelFlags(frame, Qt::Window,
                                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                     Qt::WindowCloseButtonHint));

    // The client area keeps its size and stays in the middle of whatever the window is given.
    client = new QWidget;
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(kClientWidth, kClientHeight);
    auto* holder = new QWidget(this);
    auto* middle = new QGridLayout(holder);
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(client, 0, 0, Qt::AlignCenter);
    setCentralWidget(holder);

    auto* bar = new QMenuBar;
    if (frame == Frame::OwnTitleBar) {
        auto* top = new QWidget(this);
        auto* column = new QVBoxLayout(top);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(new TitleBar(this, true));
        column->addWidget(bar);
        setMenuWidget(top);
    } else {
        setMenuBar(bar);
    }
    new DesignSize(this, frame);
    menus = bar;
}

void FrmMain::createMenus()
{
    //: The title of the menu of New Game and Exit. "&" marks the access key, which no other
    //: title of the menu bar may share.
    mnuFile = menus->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    //: A command: throws the puzzle away and starts another, a new tag enciphered afresh. "&"
    //: marks the access key, which no other item of the menu may share.
    mnuNewGame = AddCommand(mnuFile, "mnuNewGame", tr("&New Game"), Qt::Key_F2);
    mnuSeperator1 = mnuFile->addSeparator();
    //: A command: ends the program.
    mnuExit = AddCommand(mnuFile, "mnuExit", tr("E&xit"), Qt::CTRL | Qt::Key_X);

    //: The title of the menu of the puzzle's commands. The puzzle is the game's cryptogram: a
    //: saying whose letters are enciphered, each plain letter standing for another throughout.
    mnuPuzzle = menus->addMenu(tr("&Puzzle"));
    mnuPuzzle->setObjectName(QStringLiteral("mnuPuzzle"));
    //: A command: says whether the letter that the player typed for the cipher letter of the box
    //: with the focus is the right one. "Letter" is that guess.
    mnuCheckLetter =
        AddCommand(mnuPuzzle, "mnuCheckLetter", tr("&Check Letter"), Qt::CTRL | Qt::Key_C);
    mnuSeperator2 = mnuPuzzle->addSeparator();
    //: A command: reveals the plain letter behind the cipher letter of the box with the focus,
    //: wherever that cipher letter stands. The same verb as Solve Puzzle's and as the
    //: software centre's text ("Check a letter, reveal one, or reveal them all").
    mnuSolveLetter =
        AddCommand(mnuPuzzle, "mnuSolveLetter", tr("Solve &Letter"), Qt::CTRL | Qt::Key_L);
    //: A command: reveals every plain letter, the whole saying, with Solve Letter's verb.
    mnuSolvePuzzle =
        AddCommand(mnuPuzzle, "mnuSolvePuzzle", tr("Solve &Puzzle"), Qt::CTRL | Qt::Key_P);

    connect(mnuNewGame, &QAction::triggered, this, &FrmMain::newGame);
    connect(mnuExit, &QAction::triggered, this, &FrmMain::exitGame);
    connect(mnuCheckLetter, &QAction::triggered, this, &FrmMain::checkLetter);
    connect(mnuSolveLetter, &QAction::triggered, this, &FrmMain::solveLetter);
    connect(mnuSolvePuzzle, &QAction::triggered, this, &FrmMain::solvePuzzle);
}

void FrmMain::createFirstElements()
{
    const QFont font = BoardFont();
    const auto first = [&](BoardRow row) { return RectOf(PlaceOnBoard(row, 0, kClientWidth, 0)); };
    lblSolve[0] = MakeLabel(client, ElementName("lblSolve", 0), font, first(BoardRow::SlotLetter),
                            Qt::AlignLeft | Qt::AlignTop);
    txtSolve[0] = new SlotBox(0, client);
    txtSolve[0]->setFont(font);
    txtSolve[0]->setGeometry(first(BoardRow::SlotBox));

    Line1 = new HorizontalLine(client);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setGeometry(RectOf(kLineRect));

    lblGuess[0] = MakeLabel(client, ElementName("lblGuess", 0), font, first(BoardRow::Guess),
                            Qt::AlignHCenter | Qt::AlignTop);
    lblTag[0] = MakeLabel(client, ElementName("lblTag", 0), font, first(BoardRow::Cipher),
                          Qt::AlignHCenter | Qt::AlignTop);
    connectBox(txtSolve[0]);
}

void FrmMain::connectBox(SlotBox* box)
{
    connect(box, &SlotBox::focusReceived, this, &FrmMain::boxFocusReceived);
    connect(box, &SlotBox::keyDown, this,
            [this](int slot, SlotKey key) { puzzle.KeyDown(slot, key); });
    connect(box, &SlotBox::characterTyped, this,
            [this](int slot, char32_t c) { puzzle.CharacterTyped(slot, c); });
}

void FrmMain::LayOutBoard()
{
    const int width = client->width();
    const int wrapIndex = ComputeWrapIndex(width);
    puzzle.SetWrapIndex(wrapIndex);
    // The copies start disabled and hidden, each at its place on the grid.
    const auto place = [&](QWidget* copy, BoardRow row, int i) {
        copy->setGeometry(RectOf(PlaceOnBoard(row, i, width, wrapIndex)));
        copy->setEnabled(false);
        copy->hide();
    };
    for (int i = 1; i < kBoardCells; ++i) {
        lblTag[i] = CopyOf(lblTag[0], ElementName("lblTag", i));
        place(lblTag[i], BoardRow::Cipher, i);
        lblGuess[i] = CopyOf(lblGuess[0], ElementName("lblGuess", i));
        place(lblGuess[i], BoardRow::Guess, i);
    }
    for (int k = 1; k < kBoardSlots; ++k) {
        lblSolve[k] = CopyOf(lblSolve[0], ElementName("lblSolve", k));
        place(lblSolve[k], BoardRow::SlotLetter, k);
        txtSolve[k] = CopyOf(txtSolve[0], k);
        place(txtSolve[k], BoardRow::SlotBox, k);
        connectBox(txtSolve[k]);
    }
}

void FrmMain::describeBoard()
{
    // A label's accessible name is its text; its description gives its place, counting from 1.
    for (int i = 0; i < kBoardCells; ++i) {
        //: What a screen reader says of a place of the row of guesses, after the letter it
        //: shows: a guess is the plain letter that the player typed for the cipher letter
        //: under it. %1 counts the places of the row from 1. A cell is a place of the board's
        //: two rows, the same word as in "cipher, cell %1", and another than the boxes' of
        //: "slot %1", so that a listener tells the two apart.
        lblGuess[i]->setAccessibleDescription(tr("guess, cell %1").arg(i + 1));
        //: What a screen reader says of a place of the row of the cipher, under the guesses,
        //: after the letter it shows: the cipher is the enciphered saying, and this place
        //: holds one of its letters. %1 counts the places of the row from 1. A cell is the
        //: same word as in "guess, cell %1".
        lblTag[i]->setAccessibleDescription(tr("cipher, cell %1").arg(i + 1));
    }
    for (int k = 0; k < kBoardSlots; ++k) {
        //: What a screen reader says of a box of the row where the player types, and of the
        //: cipher letter shown over it: a slot is one such box, one for each different cipher
        //: letter of the saying. %1 counts the boxes from 1. The word that the help (glorvane
        //: --help) gives these boxes, and another than the board's cells' ("guess, cell %1").
        lblSolve[k]->setAccessibleDescription(tr("slot %1").arg(k + 1));
        txtSolve[k]->setAccessibleDescription(tr("slot %1").arg(k + 1));
    }
}

void FrmMain::newGame()
{
    if (!takesCommands())
        return;
    reading.start(puzzle.state().wrapIndex);
    enableCommands(false);
}

void FrmMain::enableCommands(bool enabled)
{
    for (QAction* command : {mnuNewGame, mnuCheckLetter, mnuSolveLetter, mnuSolvePuzzle})
        command->setEnabled(enabled);
}

void FrmMain::readingLasts()
{
    // Before the first game the window is not shown yet: it shows now, so that the player sees
    // the game start and can end it.
    if (started || closing)
        return;
    show();
    TakeKeyboard(this, frame);
}

bool FrmMain::takesCommands() const
{
    return !reading.underWay() && !messageBoxes.isShowing();
}

void FrmMain::gamePicked(const TagPick& pick)
{
    enableCommands(true);
    if (closing)
        return; // the window is closing: show nothing more
    const Outcome outcome = puzzle.NewGame(pick);
    if (outcome.failed())
        showTagFileFailure(outcome.refusal);
    if (started)
        return;
    started = outcome.done() && !closing;
    if (started)
        txtSolve[0]->setFocus();
    if (!closing)
        Q_EMIT startUpEnded(started); // else closeEvent has emitted it
}

void FrmMain::exitGame()
{
    // During a reading too, as the close button: a tag file that no longer answers must not
    // keep the player in the game.
    if (!messageBoxes.isShowing())
        close();
}

void FrmMain::checkLetter()
{
    if (takesCommands())
        puzzle.CheckCurrentSlot();
}

void FrmMain::solveLetter()
{
    if (takesCommands())
        puzzle.SolveCurrentSlot();
}

void FrmMain::solvePuzzle()
{
    if (takesCommands())
        puzzle.SolveAllSlots();
}

void FrmMain::ShowCells(const std::vector<TagCell>& cells)
{
    // A game has one cell at least, so cell 0 is always shown.
    for (int i = 0; i < kBoardCells; ++i) {
        const bool used = i < static_cast<int>(cells.size());
        if (used) {
            lblTag[i]->setText(QString::fromStdString(cells[i].cipher));
            lblGuess[i]->setText(QString::fromStdString(cells[i].guess));
        }
        for (QLabel* label : {lblTag[i], lblGuess[i]}) {
            label->setEnabled(used);
            label->setVisible(used);
        }
    }
}

void FrmMain::ShowSlot(int k, const std::string& letter)
{
    const QString shown = QString::fromStdString(letter);
    lblSolve[k]->setText(shown);
    //: What a screen reader calls a box of the row where the player types: the box takes the
    //: plain letter for the cipher letter %1 ("Q"), an enciphered letter of the saying.
    txtSolve[k]->setAccessibleName(tr("Cipher letter %1").arg(shown).trimmed());
    lblSolve[k]->setEnabled(true);
    lblSolve[k]->show();
    txtSolve[k]->setEnabled(true);
    txtSolve[k]->show();
}

void FrmMain::HideSlot(int k)
{
    // Disabling the box with the window's focus (even while another window is active) makes Qt
    // move the focus on to the next enabled box: one of the new game's, or box 0.
    lblSolve[k]->setEnabled(false);
    lblSolve[k]->hide();
    txtSolve[k]->setEnabled(false);
    txtSolve[k]->hide();
}

void FrmMain::ShowGuess(int i, const std::string& guess)
{
    lblGuess[i]->setText(QString::fromStdString(guess));
}

void FrmMain::ShowEntry(int k, const std::string& text)
{
    txtSolve[k]->showEntry(QString::fromStdString(text));
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    // Closes at once without asking and abandons any reading. Before the first game, this ends
    // the start-up, whatever the reading is doing.
    const bool firstClose = !closing;
    closing = true;
    reading.giveUp();
    QMainWindow::closeEvent(event);
    if (firstClose && !started)
        Q_EMIT startUpEnded(false);
}

void FrmMain::ShowWinMessage()
{
    if (closing)
        return;
    //: A cheer: the title of the box that says the player has won, a cry of joy and no sentence.
    const QString title = tr("Yaaay!");
    //: The text of that box, shown once the guesses spell the whole saying (after Solve Puzzle
    //: too).
    messageBoxes.Show(QMessageBox::NoIcon, title, tr("You won!"));
}

void FrmMain::MoveFocus(int m)
{
    txtSolve[m]->setFocus(Qt::OtherFocusReason);
}

void FrmMain::showTagFileFailure(const Refusal& refusal)
{
    Q_EMIT tagFileRefused(RefusalText(refusal));
    messageBoxes.Show(QMessageBox::Critical, QStringLiteral("Glorvane"),
                      RefusalText(refusal, OutsideText::Isolated));
}

void FrmMain::boxFocusReceived(int slot, Qt::FocusReason reason)
{
    // The focus returning to the box that had it, after a menu, the menu bar or another window,
    // is not a focus change: the current slots stay as they are.
    const bool cameBack = slot == lastFocusedBox &&
                          (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason ||
                           reason == Qt::ActiveWindowFocusReason);
    lastFocusedBox = slot;
    if (!cameBack)
        puzzle.FocusGained(slot);
}
