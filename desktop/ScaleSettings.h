// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LocaleName.h"

#include <QString>

// Qt's scale settings in the environment: QT_SCALE_FACTOR, the factors of QT_SCREEN_SCALE_FACTORS
// ("1.5;2", or by screen "HDMI-1=1.5;DP-1=2") and QT_FONT_DPI. Qt takes each value that it can
// read as it is: a scale factor of 0 or below crashes it at the first paint, and one that is not a
// number, infinite or huge, or a DPI as large, leaves the game without a usable window.

// The scale factors that the game is drawn at: half its size to eight times it, which fits an 8K
// screen.
constexpr double kLeastScaleFactor = 0.5;
constexpr double kGreatestScaleFactor = 8;
// The same as font DPI: Qt's 96 DPI at those factors.
constexpr int kLeastFontDpi = 48;
constexpr int kGreatestFontDpi = 768;

// The line for standard error, translated, that names the first setting that Qt would take and
// that lies outside those bounds; empty where there is none. A value that Qt cannot read (not a
// number, or a factor of QT_SCREEN_SCALE_FACTORS or a DPI of 0 or below, which Qt passes over) is
// none.
QString UnusableScaleSetting(const EnvironmentVariable& variable = qgetenv);
