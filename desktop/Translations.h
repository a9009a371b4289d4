// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LocaleName.h"

#include <QString>
#include <QStringList>

// The game in the player's language: its own texts from the Qt Linguist translations built into
// the program (:/translations/glorvane_<language>.qm), and Qt's own (the OK button, key names)
// from Qt's translations where Debian installs them. In English, or a language that the game has
// no translation for, the texts stay as the program has them, their plurals from the English
// translation.

// The player's languages, first first, as gettext reads them: none where the locale for
// LC_MESSAGES (LocaleName.h) is C or POSIX, with or without a codeset (C.UTF-8), or is not set,
// whatever LANGUAGE says; else LANGUAGE's list (":" between names), or that locale alone where
// LANGUAGE is empty. Each name without its codeset or modifier ("de_DE" of "de_DE.UTF-8").
QStringList PlayersLanguages(const EnvironmentVariable& variable = qgetenv);

// Loads the translation of the first of `languages` ("de_DE", "pt_BR", "ja") that the game has
// one of ("de" counts for "de_DE"), unless English comes before it, in place of any loaded before,
// and sets LANGUAGE to it, for the C library's messages. Needs no application, so that the texts
// said before it exists (the command line's) are translated too. Call it before any thread
// starts.
void LoadTranslations(const QStringList& languages = PlayersLanguages());
// Installs the translations loaded in the application; call it once the application exists.
// Translated() works before and after.
void InstallTranslations();
// Removes the game's translations from the application: back to English.
void UnloadTranslations();

// The language that the game speaks, as its translation's file names it ("de", "pt_BR"); "" for
// English.
QString GameLanguage();

// `text` of `context` (marked with QT_TRANSLATE_NOOP, or a tr() context) in the player's language,
// whether or not the application exists yet.
QString Translated(const char* context, const char* text);
// The same of a text with a count, marked with QT_TRANSLATE_N_NOOP: the plural form for `n` (in
// English too: "%n byte(s)" gives "1 byte", "2 bytes"), "%n" replaced by `n`.
QString Translated(const char* context, const char* text, int n);
