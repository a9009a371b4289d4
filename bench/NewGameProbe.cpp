// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// newgame_probe: starts one game on tags.txt in the current directory and prints the outcome and
// the process's peak resident memory: "started <kB>" or "failed <kB>".

#include "ClockSeededRandom.h"
#include "FileSource.h"
#include "NullBoard.h"
#include "PickTag.h"
#include "Puzzle.h"

#include <sys/resource.h>

#include <cstdio>

int main()
{
    NullBoard board;
    ClockSeededRandom random;
    FileSource tagFile(kTagFileName);
    Puzzle puzzle(board, random, tagFile);
    puzzle.SetWrapIndex(44);
    const Outcome outcome = puzzle.NewGame();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%s %ld\n", outcome.done() ? "started" : "failed", usage.ru_maxrss);
    return 0;
}
