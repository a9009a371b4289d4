// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <functional>

// The player's locale as the C library reads it from the environment, and what the game reads of
// a locale's name.

// A variable of the environment by its name; empty where it is not set.
using EnvironmentVariable = std::function<QByteArray(const char*)>;

// The locale that the environment sets for `category` ("LC_CTYPE", "LC_MESSAGES"), as the C
// library takes it: the first of LC_ALL, `category` and LANG that is not empty; empty where none
// is.
QByteArray LocaleNameFor(const char* category, const EnvironmentVariable& variable = qgetenv);

// What the game reads of a locale's name, language[_territory][.codeset][@modifier].
struct LocaleName {
    QByteArray language; // with its territory: "de_DE" of "de_DE.UTF-8@euro", "C" of "C.UTF-8"
    QByteArray codeset;  // "UTF-8" of "de_DE.UTF-8@euro"; empty where the name has none
};
LocaleName SplitLocaleName(const QByteArray& name);
