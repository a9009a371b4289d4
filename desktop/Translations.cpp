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
    // The first of the player's languages that the game has a translation of. English, the
    // game's own language, has one too (of its plurals only), so that a language after it never
    // counts.
    QTranslator& game = GameTranslator();
    if (!game.load(locale, QStringLiteral("glorvane"), QStringLiteral("_"),
                   QStringLiteral(":/translations")))
        (void)game.load(QString()); // every text as the program has it
    // Qt's own only with the game's, and in its language, so that a box is never half in one
    // language and half in another.
    QTranslator& qt = QtTranslator();
    if (GameLanguage().isEmpty() ||
        !qt.load(QLocale(game.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        (void)qt.load(QString());
    // The C library's messages (SystemReason.h) follow LANGUAGE before the locale: the game's
    // language first.
    if (!GameLanguage().isEmpty())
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
    const QString language = GameTranslator().language();
    return language.isEmpty() || QLocale(language).language() == QLocale::English ? QString()
                                                                                  : language;
}

QString Translated(const char* context, const char* text)
{
    if (installed)
        return QCoreApplication::translate(context, text);
    const QString translation = GameTranslator().translate(context, text);
    return translation.isEmpty() ? QString::fromUtf8(text) : translation;
}
