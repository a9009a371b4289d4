// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PuzzleState.h"
#include "RandomSource.h"

// Fills state.encodeKey with a random substitution alphabet in which no letter maps to itself,
// and state.decodeKey with its inverse. Reseeds `random` first. Each position is swapped with a
// random one, then each letter still in its own place is swapped with a random position,
// rescanning from A after each swap; the result is not uniform over all such alphabets.
void MakeKey(PuzzleState& state, RandomSource& random);
