// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// New Game against floors: baselines that, in each iteration, read the same file up to the same
// line r with no work per line. The block count reads the file with read(2) into a buffer the
// size of the game's and counts its LFs, then reads again up to the buffer that holds line r and
// finds that line; it counts 16 bytes at a time and, as a second floor, with std::count. The
// third floor is `wc -l`, run twice on the file. The ratios are New Game's time over each floor's;
// the read path's guard (at the end of NewGameAgainstFloors) is against the block count.

#include "BenchFiles.h"
#include "FileSource.h"
#include "NullBoard.h"
#include "PickTag.h"
#include "Puzzle.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

alignas(4096) std::array<char, kTagFileBufferBytes> floorBuffer;

// Returns the number of LFs in `size` bytes, counted 16 at a time with GCC's vector extensions:
// each byte position has its own lane, summed every 255 steps before a lane can overflow. Several
// times faster than std::count, which GCC does not vectorise at -O2.
long CountLineFeeds(const char* bytes, std::size_t size)
{
    using Bytes16 = unsigned char __attribute__((vector_size(16)));
    Bytes16 lineFeeds;
    std::memset(&lineFeeds, '\n', sizeof lineFeeds);
    long total = 0;
    std::size_t i = 0;
    while (i + 16 <= size) {
        Bytes16 lanes = {};
        for (int step = 0; step < 255 && i + 16 <= size; ++step, i += 16) {
            Bytes16 chunk;
            std::memcpy(&chunk, bytes + i, 16);
            lanes -= (Bytes16)(chunk == lineFeeds);
        }
        for (unsigned char lane : std::bit_cast<std::array<unsigned char, 16>>(lanes))
            total += lane;
    }
    return total + std::count(bytes + i, bytes + size, '\n');
}

// The plain way, which GCC 12 does not vectorise at -O2: it shows what counting 16 at a time saves.
long CountLineFeedsWithStdCount(const char* bytes, std::size_t size)
{
    return std::count(bytes, bytes + size, '\n');
}

// Reads the file with read(2) and counts its LFs with `countLineFeeds`; with `wanted` > 0, stops
// at the buffer that holds the wanted-th line and finds that line's end. Returns the count, or
// the line's offset.
template <long (*countLineFeeds)(const char*, std::size_t)>
long BlockCount(const char* file, long wanted)
{
    const int fd = open(file, O_RDONLY);
    long lineEnds = 0, offset = 0, found = -1;
    for (ssize_t n; found < 0 && (n = read(fd, floorBuffer.data(), floorBuffer.size())) > 0;
         offset += n) {
        const char* begin = floorBuffer.data();
        const long here = countLineFeeds(begin, static_cast<std::size_t>(n));
        if (wanted > 0 && lineEnds + here >= wanted) {
            const char* p = begin;
            for (long i = lineEnds; i < wanted; ++i)
                p = static_cast<const char*>(std::memchr(p, '\n', begin + n - p)) + 1;
            found = offset + (p - begin);
        }
        lineEnds += here;
    }
    close(fd);
    return wanted > 0 ? found : lineEnds;
}

long WcTwice(const std::string& file)
{
    long lines = 0;
    for (int pass = 0; pass < 2; ++pass) {
        std::FILE* wc = popen(("wc -l < '" + file + "'").c_str(), "r");
        if (!wc || std::fscanf(wc, "%ld", &lines) != 1)
            lines = -1;
        if (wc)
            pclose(wc);
    }
    return lines;
}

// Returns the draws that make PickTag choose line r of `count`.
struct ChosenLine : RandomSource {
    long count = 1;
    long r = 0;
    void Reseed() override {}
    double Next() override { return (static_cast<double>(r) + 0.5) / static_cast<double>(count); }
};

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

enum class Pick { Random, NearTheLastLine };

// state.range(0): lines; state.range(1): 0 for the sample tags, 1 for one-byte lines.
void NewGameAgainstFloors(benchmark::State& state, Pick pick)
{
    ScratchFolder folder;
    const long lines = state.range(0);
    if (state.range(1) == 0)
        WriteTagFile(folder.path, lines);
    else
        WriteFileOfSize(folder.path, 2LL * lines, 1);
    const std::string file = (folder.path / "tags.txt").string();
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path);

    NullBoard board;
    ChosenLine random;
    random.count = lines;
    FileSource tagFile(kTagFileName);
    Puzzle puzzle(board, random, tagFile);
    puzzle.SetWrapIndex(44);
    std::mt19937 chance(12345);
    BlockCount<CountLineFeeds>(file.c_str(), 0); // warms the page cache

    double newGame = 0, blockCount = 0, stdCount = 0, wc = 0;
    for (auto _ : state) {
        random.r = pick == Pick::Random ? static_cast<long>(chance() % lines) : lines - 1;
        // PickTag reads up to line r, or to the last line for r = 0.
        const long wanted = random.r == 0 ? lines : random.r;
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(puzzle.NewGame());
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(BlockCount<CountLineFeeds>(file.c_str(), 0));
        benchmark::DoNotOptimize(BlockCount<CountLineFeeds>(file.c_str(), wanted));
        const auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(BlockCount<CountLineFeedsWithStdCount>(file.c_str(), 0));
        benchmark::DoNotOptimize(BlockCount<CountLineFeedsWithStdCount>(file.c_str(), wanted));
        const auto t3 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(WcTwice(file));
        const auto t4 = std::chrono::steady_clock::now();
        newGame += Seconds(t1 - t0);
        blockCount += Seconds(t2 - t1);
        stdCount += Seconds(t3 - t2);
        wc += Seconds(t4 - t3);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    std::filesystem::current_path(previous);
    const double n = static_cast<double>(state.iterations());
    state.counters["blockcount_ms"] = benchmark::Counter(1000 * blockCount / n);
    state.counters["stdcount_ms"] = benchmark::Counter(1000 * stdCount / n);
    state.counters["wc_ms"] = benchmark::Counter(1000 * wc / n);
    state.counters["vs_blockcount"] = benchmark::Counter(newGame / blockCount);
    state.counters["vs_stdcount"] = benchmark::Counter(newGame / stdCount);
    state.counters["vs_wc"] = benchmark::Counter(newGame / wc);

    // The read path's guard: within 3x the block count on a million sample lines, and within a
    // second on 64 MiB of one-byte lines, the largest tag file. A run that misses it says so on
    // standard error and sets the counter `guard` to 0 (1 when met).
    bool met = true;
    if (state.range(1) == 0 && lines == 1000000 && newGame > 3 * blockCount) {
        std::fprintf(stderr, "GUARD MISSED: New Game takes %.2f times the block count\n",
                     newGame / blockCount);
        met = false;
    }
    if (state.range(1) == 1 && 2 * lines == static_cast<long>(kMaxTagFileBytes) &&
        newGame / n > 1) {
        std::fprintf(stderr, "GUARD MISSED: New Game on 64 MiB of one-byte lines takes %.2f s\n",
                     newGame / n);
        met = false;
    }
    state.counters["guard"] = benchmark::Counter(met ? 1 : 0);
}

void BM_NewGame(benchmark::State& state)
{
    NewGameAgainstFloors(state, Pick::Random);
}

void BM_NewGameNearLastLine(benchmark::State& state)
{
    NewGameAgainstFloors(state, Pick::NearTheLastLine);
}

// Lines of sample tags, and lines of one byte each: 5,000,000 (10 MB) and 33,554,432 (64 MiB,
// the largest tag file); each run five times.
void Files(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({1000, 0})->Args({100000, 0})->Args({1000000, 0})->Args({5000000, 1});
    benchmark->Args({static_cast<long>(kMaxTagFileBytes / 2), 1});
    benchmark->UseManualTime()->Repetitions(5)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_NewGame)->Apply(Files);
BENCHMARK(BM_NewGameNearLastLine)->Apply(Files);
