// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ByteSource.h"
#include "InputBlocker.h"
#include "PickTag.h"
#include "RandomSource.h"

#include <QObject>

#include <thread>

// Reads the tag file for a new game on a worker thread, so that the event loop goes on (painting,
// a close, a signal) however slow the file is, with no nested event loop. While a reading is
// under way the application's input is blocked (InputBlocker): keys, clicks and shortcuts are
// dropped but for the ways out, and the focus stays where it is. One reading at a time.
class TagReading : public QObject {
    Q_OBJECT
public:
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
    // Emitted on this object's thread when the reading is over: the tag, or why there is none.
    // Input is unblocked by then.
    void picked(const TagPick& pick);

private:
    void finish(TagPick pick);

    ByteSource& file;
    RandomSource& random;
    InputBlocker inputBlocker;
    std::jthread worker; // joinable while a reading is under way; last, so destroyed first
};
