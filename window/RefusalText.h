#pragma once

#include "Outcome.h"

#include <QString>

// What the game says of a tag file that it refuses, in the player's language: the file's full
// path and the reason, the system's in its own words (SystemReason.h). One sentence, in plain
// text; the path as the file system has it.
QString RefusalText(const Refusal& refusal);
