// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocaleName.h"

#include <QByteArrayList>

// Takes the first non-empty name in the C library's order, so a variable set to nothing falls
// through to the next, and cuts a name at its first dot.
QByteArray LocaleNameFor(const char* category, const EnvironmentVariable& variable)
{
    for (const char* name : {"LC_ALL", category, "LANG"}) {
        if (QByteArray value = variable(name); !value.isEmpty())
            return value;
    }
    return {};
}

LocaleName SplitLocaleName(const QByteArray& name)
{
    // Cut first, so that a dot in the modifier is not taken for the codeset's; an empty name still
    // splits into one part.
    const QByteArray withoutModifier = name.split('@').constFirst();
    const qsizetype dot = withoutModifier.indexOf('.');
    if (dot < 0)
        return {withoutModifier, {}};
    return {withoutModifier.left(dot), withoutModifier.mid(dot + 1)};
}
