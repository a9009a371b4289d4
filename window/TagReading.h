#pragma once

#include "ByteSource.h"
#include "InputBlocker.h"
#include "PickTag.h"
#include "RandomSource.h"

#include <QObject>

#include <thread>

// The reading of the tag file for a new game, on a thread of its own, so that the window goes
// on painting and answering (a close, a signal) however slow the file is, and never re-enters
// itself. While a reading is under way the application takes no input: keys, clicks and
// shortcuts are dropped, and the focus stays where it is. One reading at a time.
class TagReading : public QObject {
    Q_OBJECT
public:
    // Reads `file` and draws from `random` (PickTag). Both must outlive this object, and nothing
    // else may touch them while a reading is under way.
    TagReading(ByteSource& file, RandomSource& random, QObject* parent = nullptr);
    // Gives up a reading under way, and waits for it to stop, which it does before its next
    // piece.
    ~TagReading() override;

    // Starts picking a tag for a board whose second line starts at cell `wrapIndex`; does
    // nothing while a reading is under way. Where the system refuses the reading its thread or
    // the memory it needs, the reading ends refused (NoReading), in the event loop's next turn.
    void start(int wrapIndex);
    bool underWay() const { return worker.joinable(); }
    // Asks the reading under way to stop before its next piece; it then ends as abandoned.
    void giveUp();

Q_SIGNALS:
    // The reading is over, on this object's thread: the tag, or why there is none. Input is
    // taken again by then.
    void picked(const TagPick& pick);

private:
    void finish(TagPick pick);

    ByteSource& file;
    RandomSource& random;
    InputBlocker inputBlocker;
    std::jthread worker; // a reading until it is joined; last: stopped and joined first
};
