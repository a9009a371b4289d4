#include "TagFilePlaces.h"

#include "TagFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

std::vector<std::string> TagFilePlaces()
{
    std::vector<std::string> places{kTagFileName};
    const QString inFolder = QStringLiteral("/glorvane/") + QLatin1String(kTagFileName);
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        if (QDir::isAbsolutePath(folder))
            places.push_back(QFile::encodeName(QDir::cleanPath(folder + inFolder)).toStdString());
    }
    return places;
}
