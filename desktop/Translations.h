#pragma once

#include "LocaleName.h"

#include <QString>
#include <QStringList>

// The game in the player's language: its own texts from Qt Linguist's translations built into
// the program (:/translations/glorvane_<language>.qm), and Qt's own (the OK button, the names of
// keys) from Qt's translations where Debian installs them. The languages are the player's as
// gettext reads them (PlayersLanguages); for English, or a language the game has no translation
// for, every text stays as the program has it, its plurals from the English translation.

// The player's languages, first first, as gettext takes them from the environment: where the
// locale for LC_MESSAGES (LocaleName.h) is C or POSIX, with or without a codeset (C.UTF-8), or is
// not set, none: the program's own texts, whatever LANGUAGE says. Otherwise LANGUAGE's list (its
// names apart at each ":"), or that locale alone where LANGUAGE is empty; each name without its
// codeset or modifier ("de_DE" of "de_DE.UTF-8").
QStringList PlayersLanguages(const EnvironmentVariable& variable = qgetenv);

// Loads the translations for `languages` (such as "de_DE", "pt_BR", "ja"), replacing any loaded
// before: the first of them that the game has a translation of (of "de_DE", German's "de"
// counts), unless English comes before it. Sets LANGUAGE to that language,
// for the C library's words to follow. Needs no application, so that the texts said before it
// exists (the command line's) are translated too; call it before any thread starts.
void LoadTranslations(const QStringList& languages = PlayersLanguages());
// Gives the translations loaded to the application; call it once the application exists. Until
// then, and after it, Translated() says the texts.
void InstallTranslations();
// Takes the game's translations out of the application again, back to English.
void UnloadTranslations();

// The language that the game speaks, as the translation's file names it ("de", "pt_BR"), or ""
// for English.
QString GameLanguage();

// `text` of `context` (marked for Qt's lupdate with QT_TRANSLATE_NOOP, or a tr() context) in the
// player's language, whether or not the application exists yet.
QString Translated(const char* context, const char* text);
// The same of a text with a count, marked with QT_TRANSLATE_N_NOOP: the form that `n` takes in
// the player's language (in English too: "%n byte(s)" says "1 byte", "2 bytes"), with its "%n"
// replaced by `n`.
QString Translated(const char* context, const char* text, int n);
