// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include "LocaleName.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// English: the texts as the program has them, with their plural forms.
void LoadEnglish(QTranslator& translator)
{
    if (!translator.load(QStringLiteral("glorvane_en"), QStringLiteral(":/translations")))
        (void)translator.load(QString());
}

// Made on first use and kept for the program's life, as the application holds them; the game's
// is English until LoadTranslations loads another.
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
    // English has a translation too (of its plurals), so that no language after it counts.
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
    // Qt's own only with the game's, and in its language, so that no box mixes two languages.
    QTranslator& qt = QtTranslator();
    if (GameLanguage().isEmpty() ||
        !qt.load(QLocale(game.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        (void)qt.load(QString());
    // The C library's messages (SystemReason.h) follow LANGUAGE before the locale.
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
