// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScaleSettings.h"

#include "Translations.h"

#include <QStringList>

namespace {

// False for NaN too.
bool IsDrawnAt(double factor)
{
    return factor >= kLeastScaleFactor && factor <= kGreatestScaleFactor;
}

QString Setting(const char* name, const QByteArray& value)
{
    return QString::fromLatin1(name) + u'=' + QString::fromLocal8Bit(value);
}

QString ScaleFactorRefused(const char* name, const QByteArray& value)
{
    //: Said in the terminal when the game will not start: %1 is the setting as the player made it
    //: (NAME=value, which stays as it is), %2 and %3 are numbers.
    return Translated("StartUp", QT_TRANSLATE_NOOP("StartUp", "glorvane: the game cannot be drawn "
                                                              "at %1; it takes a scale factor "
                                                              "from %2 to %3."))
        .arg(Setting(name, value), QString::number(kLeastScaleFactor),
             QString::number(kGreatestScaleFactor));
}

} // namespace

QString UnusableScaleSetting(const EnvironmentVariable& variable)
{
    // Each read as Qt reads it.
    bool read = false;
    const QByteArray global = variable("QT_SCALE_FACTOR");
    if (const double factor = QString::fromLocal8Bit(global).toDouble(&read);
        read && !IsDrawnAt(factor))
        return ScaleFactorRefused("QT_SCALE_FACTOR", global);

    const QByteArray screens = variable("QT_SCREEN_SCALE_FACTORS");
    for (const QString& screen : QString::fromLocal8Bit(screens).split(u';')) {
        const double factor = screen.mid(screen.lastIndexOf(u'=') + 1).toDouble(&read);
        if (read && factor > 0 && !IsDrawnAt(factor))
            return ScaleFactorRefused("QT_SCREEN_SCALE_FACTORS", screens);
    }

    const QByteArray fontDpi = variable("QT_FONT_DPI");
    if (const int dpi = fontDpi.toInt(&read, 0);
        read && dpi > 0 && (dpi < kLeastFontDpi || dpi > kGreatestFontDpi)) {
        //: Said in the terminal when the game will not start: %1 is the setting as the player
        //: made it (NAME=value, which stays as it is), %2 and %3 are whole numbers of dots per
        //: inch.
        return Translated("StartUp", QT_TRANSLATE_NOOP("StartUp", "glorvane: the game cannot be "
                                                                  "drawn at %1; it takes a font "
                                                                  "DPI from %2 to %3."))
            .arg(Setting("QT_FONT_DPI", fontDpi))
            .arg(kLeastFontDpi)
            .arg(kGreatestFontDpi);
    }
    return {};
}
