// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TagReading.h"

#include <QCursor>
#include <QGuiApplication>

#include <cerrno>
#include <new>
#include <system_error>

TagReading::TagReading(ByteSource& file, RandomSource& random, QObject* parent)
    : QObject(parent), file(file), random(random)
{
    moment.setSingleShot(true);
    moment.setInterval(kMoment);
    connect(&moment, &QTimer::timeout, this, &TagReading::momentPassed);
}

TagReading::~TagReading()
{
    showBusy(false);
}

namespace {

TagPick NoReading(int error)
{
    return {Outcome::Failure(Refusal{.kind = Refusal::Kind::NoReading, .error = error}), {}};
}

} // namespace

void TagReading::start(int wrapIndex)
{
    if (underWay())
        return;
    inputBlocker.setActive(true);
    moment.start();
    try {
        worker = std::jthread([this, wrapIndex](std::stop_token stop) {
            TagPick pick;
            try {
                pick = PickTag(file, wrapIndex, random, [&stop] { return !stop.stop_requested(); });
            } catch (const std::bad_alloc&) {
                pick = NoReading(ENOMEM);
            }
            // Queued to this object's thread; dropped if the object is destroyed first.
            QMetaObject::invokeMethod(
                this, [this, pick = std::move(pick)]() mutable { finish(std::move(pick)); },
                Qt::QueuedConnection);
        });
    } catch (const std::system_error& refused) {
        // No thread: the reading ends refused, in the next event loop iteration like any other.
        QMetaObject::invokeMethod(
            this,
            [this, pick = NoReading(refused.code().value())]() mutable { finish(std::move(pick)); },
            Qt::QueuedConnection);
    }
}

void TagReading::giveUp()
{
    worker.request_stop();
}

void TagReading::momentPassed()
{
    if (!underWay())
        return;
    showBusy(true);
    Q_EMIT stillUnderWay();
}

void TagReading::finish(TagPick pick)
{
    if (worker.joinable())
        worker.join();
    moment.stop();
    showBusy(false);
    inputBlocker.setActive(false);
    Q_EMIT picked(pick);
}

void TagReading::showBusy(bool busy)
{
    if (busy == showingBusy)
        return;
    showingBusy = busy;
    // The busy cursor, not the wait cursor: the window still answers, and closes.
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}
