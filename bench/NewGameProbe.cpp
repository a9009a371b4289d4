// newgame_probe: starts one game on tags.txt in the current directory and prints how it went
// and the process's peak resident memory: "started <kB>" or "failed <kB>".

#include "NullBoard.h"
#include "Puzzle.h"

#include <sys/resource.h>

#include <cstdio>

int main()
{
    NullBoard board;
    ClockSeededRandom random;
    Puzzle puzzle(board, random);
    puzzle.SetWrapIndex(44);
    const auto failure = puzzle.NewGame();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%s %ld\n", failure ? "failed" : "started", usage.ru_maxrss);
    return 0;
}
