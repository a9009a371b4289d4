// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ByteSource.h"
#include "InputBlocker.h"
#include "PickTag.h"
#include "RandomSource.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <thread>

// Reads the tag file for a new game on a worker thread, so that the event loop goes on (painting,
// a close, a signal) however slow the file is, with no nested event loop. While a reading is
// under way the application's input is blocked (InputBlocker): keys, clicks and shortcuts are
// dropped but for the ways out, and the focus stays where it is. A reading that lasts longer than
// a moment shows the busy cursor until it ends. One reading at a time.
class TagReading : public QObject {
    Q_OBJECT
public:
    // How long a reading may take before it shows that it is under way: long enough that a tag
    // file on a disk never shows it, short enough that the player is not left wondering.
    static constexpr std::chrono::milliseconds kMoment{500};

    // Reads `file` and draws from `random` (PickTag). Both must outlive this object, and nothing
    // else may use them while a reading is under way.
    TagReading(ByteSource& file, RandomSource& random, QObject* parent = nullptr);
    // Abandons a reading under way and blocks until its thread stops, which it does before its
    // next piece.
    ~TagReading() override;

    // Starts picking a tag for a board whose second line starts at cell `wrapIndex`; does
    // nothing while a reading is under way. If the system refuses the thread or the memory for
    // it, the reading ends refused (NoReading) in the next event loop iteration.
    void start(int wrapIndex);
    bool underWay() const { return worker.joinable(); }
    // Asks the reading under way to stop before its next piece; it then ends abandoned, unless
    // it had no piece left to read.
    void giveUp();

Q_SIGNALS:
    // Emitted once a reading has lasted kMoment, if it is still under way; the busy cursor shows
    // from then until it ends.
    void stillUnderWay();
    // Emitted on this object's thread when the reading is over: the tag, or why there is none.
    // Input is unblocked and the cursor restored by then.
    void picked(const TagPick& pick);

private:
    void momentPassed();
    void finish(TagPick pick);
    void showBusy(bool busy);

    ByteSource& file;
    RandomSource& random;
    InputBlocker inputBlocker;
    QTimer moment;
    bool showingBusy = false; // the busy cursor is on the application's cursor stack
    std::jthread worker;      // joinable while a reading is under way; last, so destroyed first
};
