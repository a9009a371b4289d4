// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TagFilePlaces.h"

#include "TagFile.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

// The data folders, in order. Not QStandardPaths: Qt 6.4 keeps a relative XDG_DATA_HOME, where
// later releases take ~/.local/share.
QStringList DataFolders()
{
    QStringList folders;
    const QString home = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset or empty variable gives an empty string, which is no absolute path, so it takes the
    // home folder's default as a relative one does.
    folders.push_back(
        QDir::isAbsolutePath(home) ? home : QDir::homePath() + QStringLiteral("/.local/share"));
    const QString system = qEnvironmentVariable("XDG_DATA_DIRS");
    if (system.isEmpty())
        return folders << QStringLiteral("/usr/local/share") << QStringLiteral("/usr/share");
    // With "share:/opt/share::/usr/share", only /opt/share and /usr/share are kept; the defaults
    // above do not come back when nothing is left.
    for (const QString& folder : system.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder))
            folders.push_back(folder);
    }
    return folders;
}

} // namespace

std::vector<std::string> TagFilePlaces()
{
    std::vector<std::string> places{kTagFileName};
    const QString inFolder = QStringLiteral("/glorvane/") + QLatin1String(kTagFileName);
    for (const QString& folder : DataFolders()) {
        // Cleaning the path first lets the search below see "/usr/share/" and "/usr/share" as one
        // place. The comparison is of text alone, so symbolic links are not followed.
        std::string place = QFile::encodeName(QDir::cleanPath(folder + inFolder)).toStdString();
        if (std::find(places.begin(), places.end(), place) == places.end())
            places.push_back(std::move(place));
    }
    return places;
}
