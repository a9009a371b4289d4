#include "Translations.h"

#include "LocaleName.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// English: the texts as the program has them, and the forms of its plurals.
void LoadEnglish(QTranslator& translator)
{
    if (!translator.load(QStringLiteral("glorvane_en"), QStringLiteral(":/translations")))
        (void)translator.load(QString());
}

// Made on first use and kept for the life of the program, as the application holds them; the
// game's speaks English until LoadTranslations says otherwise.
QTranslator& GameTranslator()
{
    static QTranslator translator;
    [[maybe_unused]] static const bool english = [] {
        LoadEnglish(translator);
        return true;
    }();
    return translator;
}

QTranslator& QtTranslator()
{
    static QTranslator translator;
    return translator;
}

bool installed = false;

// A locale's name without its codeset or modifier: "de_DE" of "de_DE.UTF-8@euro".
QString LanguageOf(const QByteArray& locale)
{
    return QString::fromLocal8Bit(SplitLocaleName(locale).language);
}

} // namespace

QStringList PlayersLanguages(const EnvironmentVariable& variable)
{
    const QString locale = LanguageOf(LocaleNameFor("LC_MESSAGES", variable));
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return {};
    const QByteArray languages = variable("LANGUAGE");
    if (languages.isEmpty())
        return {locale};
    QStringList list;
    for (const QByteArray& language : languages.split(':')) {
        if (const QString name = LanguageOf(language); !name.isEmpty())
            list.push_back(name);
    }
    return list;
}

void LoadTranslations(const QStringList& languages)
{
    const bool wasInstalled = installed;
    if (wasInstalled)
        UnloadTranslations();
    // The first of the player's languages that the game has a translation of. English, the
    // game's own language, has one too (of its plurals only), so that a language after it never
    // counts.
    QTranslator& game = GameTranslator();
    bool loaded = false;
    for (const QString& language : languages) {
        // glorvane_de_DE, else glorvane_de, as gettext looks for a catalogue.
        loaded = game.load(QStringLiteral("glorvane_") + language, QStringLiteral(":/translations"),
                           QStringLiteral("_"));
        if (loaded)
            break;
    }
    if (!loaded)
        LoadEnglish(game);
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
    LoadEnglish(GameTranslator());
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

QString Translated(const char* context, const char* text, int n)
{
    if (installed)
        return QCoreApplication::translate(context, text, nullptr, n);
    QString translation = GameTranslator().translate(context, text, nullptr, n);
    if (translation.isEmpty())
        translation = QString::fromUtf8(text);
    return translation.replace(QLatin1String("%n"), QString::number(n));
}
