/*
 * Runs PickTag on a worker thread with input blocked, and queues its result back to finish, which
 * joins the worker, takes input again and then emits picked.
 */
#include "TagReading.h"

TagReading::TagReading(ByteSource& file, RandomSource& random, QObject* parent)
    : QObject(parent), file(file), random(random)
{
}

TagReading::~TagReading() = default;

void TagReading::start(int wrapIndex)
{
    if (underWay())
        return;
    inputBlocker.setActive(true);
    worker = std::jthread([this, wrapIndex](std::stop_token stop) {
        TagPick pick = PickTag(file, wrapIndex, random, [&stop] { return !stop.stop_requested(); });
        // Back on this object's thread; dropped if the object is gone by then.
        QMetaObject::invokeMethod(
            this, [this, pick = std::move(pick)]() mutable { finish(std::move(pick)); },
            Qt::QueuedConnection);
    });
}

void TagReading::giveUp()
{
    worker.request_stop();
}

void TagReading::finish(TagPick pick)
{
    // The join makes underWay() false, so whoever receives picked can call start again at once.
    worker.join();
    inputBlocker.setActive(false);
    Q_EMIT picked(pick);
}
