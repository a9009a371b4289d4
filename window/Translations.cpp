#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Made on first use and kept for the life of the program, as the application holds them.
QTranslator& GameTranslator()
{
    static QTranslator translator;
    return translator;
}

QTranslator& QtTranslator()
{
    static QTranslator translator;
    return translator;
}

bool installed = false;

} // namespace

void LoadTranslations(const QLocale& locale)
{
    const bool wasInstalled = installed;
    if (wasInstalled)
        UnloadTranslations();
    QTranslator& game = GameTranslator();
    if (!game.load(locale, QStringLiteral("glorvane"), QStringLiteral("_"),
                   QStringLiteral(":/translations"))) {
        // An empty translator: every text stays English.
        (void)game.load(QString());
    }
    // Qt's own only with the game's, so that a box is never half in one language.
    QTranslator& qt = QtTranslator();
    if (game.isEmpty() || !qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        (void)qt.load(QString());
    if (wasInstalled)
        InstallTranslations();
}

void InstallTranslations()
{
    if (installed || !QCoreApplication::instance())
        return;
    QCoreApplication::installTranslator(&QtTranslator());
    QCoreApplication::installTranslator(&GameTranslator());
    installed = true;
}

void UnloadTranslations()
{
    if (installed) {
        QCoreApplication::removeTranslator(&GameTranslator());
        QCoreApplication::removeTranslator(&QtTranslator());
        installed = false;
    }
    (void)GameTranslator().load(QString());
    (void)QtTranslator().load(QString());
}

QString GameLanguage()
{
    return GameTranslator().isEmpty() ? QString() : GameTranslator().language();
}

QString Translated(const char* context, const char* text)
{
    if (installed)
        return QCoreApplication::translate(context, text);
    const QString translation = GameTranslator().translate(context, text);
    return translation.isEmpty() ? QString::fromUtf8(text) : translation;
}
