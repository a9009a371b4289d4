// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Outcome.h"

#include <QString>

// How text from outside the game (paths, folder names) appears in a refusal: as is, for standard
// error, which escapes what it must (ErrorLine.h); or isolated, for a message box, each piece
// between U+2068 and U+2069 (FSI, PDI), so that a right-to-left override in a folder name affects
// only that name, not the game's words around it.
enum class OutsideText { AsIs, Isolated };

// Returns what the game says of a tag file that it refuses, in the player's language: the file's
// path and the reason, a system error in the system's words (SystemReason.h). One sentence of
// plain text; the path as the file system has it, each byte that is no UTF-8 as an escape ("\xff",
// EscapeNonUtf8Bytes).
QString RefusalText(const Refusal& refusal, OutsideText outside = OutsideText::AsIs);
