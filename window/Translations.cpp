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
    // The player's languages in their order, up to the first that the game speaks; English, the
    // game's own, has no file, and ends the search as surely as one that has.
    QTranslator& game = GameTranslator();
    (void)game.load(QString()); // empty: every text English
    for (const QString& language : locale.uiLanguages()) {
        const QLocale wanted(language);
        if (wanted.language() == QLocale::English || wanted.language() == QLocale::C)
            break;
        if (game.load(wanted, QStringLiteral("glorvane"), QStringLiteral("_"),
                      QStringLiteral(":/translations")))
            break;
    }
    // Qt's own only with the game's, and in its language, so that a box is never half in one
    // language and half in another.
    QTranslator& qt = QtTranslator();
    if (game.isEmpty() ||
        !qt.load(QLocale(game.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        (void)qt.load(QString());
    // The C library's messages (SystemReason.h) follow LANGUAGE before the locale: the game's
    // language first.
    if (!game.isEmpty())
        qputenv("LANGUAGE", game.language().toLocal8Bit());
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
