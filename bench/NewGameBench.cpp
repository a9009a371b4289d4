// New Game on generated tag files against the floor of any two-pass reading: read(2) into a
// large buffer and count the line ends with memchr, twice.

#include "BenchFiles.h"
#include "FileSource.h"
#include "NullBoard.h"
#include "PickTag.h"
#include "Puzzle.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <memory>

namespace {

// The buffer is as large as the game's own reader's and, like it, starts on a page.
long TwoPassScan(const std::filesystem::path& file)
{
    alignas(4096) static std::array<char, kTagFileBufferBytes> buffer;
    long lineEnds = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const int fd = open(file.c_str(), O_RDONLY);
        for (ssize_t n; (n = read(fd, buffer.data(), buffer.size())) > 0;) {
            const char* p = buffer.data();
            const char* end = p + n;
            while ((p = static_cast<const char*>(std::memchr(p, '\n', end - p)))) {
                ++lineEnds;
                ++p;
            }
        }
        close(fd);
    }
    return lineEnds;
}

// Always draws just below 1, the last line but one: the second reading goes nearly to the end.
struct LastLines : RandomSource {
    void Reseed() override {}
    double Next() override { return 0.999999999; }
};

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Times New Game and the floor in turn on the same file, so that both meet the same cache.
void NewGameAgainstFloor(benchmark::State& state, bool worstCase)
{
    ScratchFolder folder;
    WriteTagFile(folder.path, state.range(0));
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path);

    NullBoard board;
    std::unique_ptr<RandomSource> random;
    if (worstCase)
        random = std::make_unique<LastLines>();
    else
        random = std::make_unique<ClockSeededRandom>();
    FileSource tagFile(kTagFileName);
    Puzzle puzzle(board, *random, tagFile);
    puzzle.SetWrapIndex(44);
    TwoPassScan(folder.path / "tags.txt"); // into the page cache

    double newGame = 0, floor = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(puzzle.NewGame());
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(TwoPassScan(folder.path / "tags.txt"));
        const auto t2 = std::chrono::steady_clock::now();
        newGame += Seconds(t1 - t0);
        floor += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    std::filesystem::current_path(previous);
    state.counters["floor_ms"] = benchmark::Counter(1000 * floor / state.iterations());
    state.counters["ratio"] = benchmark::Counter(newGame / floor);
}

void BM_NewGame(benchmark::State& state)
{
    NewGameAgainstFloor(state, false);
}

void BM_NewGameNearLastLine(benchmark::State& state)
{
    NewGameAgainstFloor(state, true);
}

} // namespace

BENCHMARK(BM_NewGame)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewGameNearLastLine)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
