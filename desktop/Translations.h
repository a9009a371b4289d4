#pragma once

#include <QLocale>
#include <QString>

// The game in the player's language: its own texts from Qt Linguist's translations built into
// the program (:/translations/glorvane_<language>.qm), and Qt's own (the OK button, the names of
// keys) from Qt's translations where Debian installs them. The language is QLocale's for the
// system, which follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG; for English, or a language the
// game has no translation for, every text stays as the program has it.

// Loads the translations for `locale`, replacing any loaded before: the first of its languages
// (QLocale::uiLanguages) that the game has a translation of, unless English comes before it.
// Sets LANGUAGE to that language, for the C library's words to follow. Needs no application, so
// that the texts said before it exists (the command line's) are translated too; call it before
// any thread starts.
void LoadTranslations(const QLocale& locale = QLocale::system());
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
