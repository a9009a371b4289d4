// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtThreadRefusal.h"

#include "ErrorLine.h"
#include "Translations.h"

#include <cstdlib>

QString WhyQtCannotRun(const QString& text)
{
    // Qt's words, then the system's in brackets: "... error (Resource temporarily unavailable)".
    const QLatin1String refused("QThread::start: Thread creation error");
    if (!text.startsWith(refused))
        return {};
    QString reason = text.mid(refused.size()).trimmed();
    if (reason.startsWith(QLatin1Char('(')) && reason.endsWith(QLatin1Char(')')))
        reason = reason.mid(1, reason.size() - 2);
    if (reason.isEmpty())
        reason = text;
    //: %1: the system's words for why, such as "Resource temporarily unavailable". One line on
    //: standard error, and the game ends: Qt, the toolkit that the game is made with, could not
    //: start a thread (a part of the program that runs beside the rest).
    return Translated("StartUp", QT_TRANSLATE_NOOP("StartUp", "glorvane: the system refused Qt a "
                                                              "thread that it cannot run "
                                                              "without: %1."))
        .arg(reason);
}

void EndWhereQtGetsNoThread(const QString& text)
{
    if (const QString why = WhyQtCannotRun(text); !why.isEmpty()) {
        SayOnStandardError(why.toStdString());
        std::_Exit(EXIT_FAILURE);
    }
}
