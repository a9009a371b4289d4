#pragma once

#include "Outcome.h"

#include <QString>

// How the outside text of a refusal (paths, folders' names) stands in its sentence: as it is, for
// standard error, which escapes what it must (ErrorLine.h); or isolated, for a box, each between
// U+2068 and U+2069, so that a right-to-left override in a folder's name turns only that name,
// never the game's own words around it.
enum class OutsideText { AsIs, Isolated };

// What the game says of a tag file that it refuses, in the player's language: the file's full
// path and the reason, the system's in its own words (SystemReason.h). One sentence, in plain
// text; the path as the file system has it.
QString RefusalText(const Refusal& refusal, OutsideText outside = OutsideText::AsIs);
