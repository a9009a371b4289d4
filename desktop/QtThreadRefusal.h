// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Qt cannot run without the threads it starts: its X or Wayland connection's event reader, its
// D-Bus connections' thread. Where the system refuses one (QThread::start's "Thread creation
// error", under a small ulimit -u, say), Qt gets no events, or waits for ever for the D-Bus
// connection. The game's own threads are no QThreads.

// The line for standard error, translated, that says why the game cannot run, where `text` is
// Qt's message that the system refused it a thread; empty for any other message.
QString WhyQtCannotRun(const QString& text);

// Where `text` is that message, says why and ends the process with status 1; else does nothing.
// For the message handlers, on any thread.
void EndWhereQtGetsNoThread(const QString& text);
