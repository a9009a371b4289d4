#pragma once

#include "PuzzleState.h"
#include "RandomSource.h"

// Fills state.encodeKey with a fresh substitution alphabet in which no letter stands for itself,
// and state.decodeKey with its inverse. Reseeds `random` first. The alphabet comes from one swap
// of each position with a random one, then a swap away of every fixed letter, rescanning from A
// after each; it is not uniformly distributed over the derangements.
void MakeKey(PuzzleState& state, RandomSource& random);
