// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole-process costs: New Game's peak memory on huge files, and the game window's start-up time
// against a bare window's.

#include "BenchFiles.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

// Runs `command` in `folder` through the shell and returns its first line of output.
std::string Run(const std::filesystem::path& folder, const std::string& command)
{
    const std::string line = "cd '" + folder.string() + "' && " + command + " 2>/dev/null";
    std::FILE* pipe = popen(line.c_str(), "r");
    std::array<char, 256> buffer{};
    std::string output;
    if (pipe && std::fgets(buffer.data(), buffer.size(), pipe))
        output = buffer.data();
    if (pipe)
        pclose(pipe);
    return output;
}

long PeakKilobytes(const std::filesystem::path& folder, std::string* outcome = nullptr)
{
    char status[16] = {};
    long kilobytes = -1;
    std::sscanf(Run(folder, GLORVANE_NEWGAME_PROBE).c_str(), "%15s %ld", status, &kilobytes);
    if (outcome)
        *outcome = status;
    return kilobytes;
}

// 0: a file of 1 kB; 1: 60 MB of short lines; 2: one line of 60 MB without a line end. 60 MB is
// just below kMaxTagFileBytes.
void BM_NewGamePeakMemory(benchmark::State& state)
{
    ScratchFolder small, folder;
    WriteFileOfSize(small.path, 1000, 40);
    switch (state.range(0)) {
    case 0:
        WriteFileOfSize(folder.path, 1000, 40);
        break;
    case 1:
        WriteFileOfSize(folder.path, 60LL * 1000 * 1000, 40);
        break;
    default:
        WriteFileOfSize(folder.path, 60LL * 1000 * 1000, 0);
        break;
    }
    long peak = 0, baseline = 0;
    std::string outcome;
    for (auto _ : state) {
        baseline = std::max(baseline, PeakKilobytes(small.path));
        peak = std::max(peak, PeakKilobytes(folder.path, &outcome));
    }
    state.SetLabel(outcome == "started" ? "a game started" : "no tag, as expected");
    state.counters["peak_MB"] = peak / 1024.0;
    state.counters["above_1kB_file_MB"] = (peak - baseline) / 1024.0;
}

// The time to the first frame, offscreen, of the game window and of a bare window, alternately.
void BM_StartUp(benchmark::State& state)
{
    ScratchFolder folder;
    std::filesystem::copy_file(GLORVANE_SAMPLE_TAGS, folder.path / "tags.txt");
    const auto time = [&](const char* mode) {
        const auto start = std::chrono::steady_clock::now();
        Run(folder.path, std::string(GLORVANE_STARTUP_PROBE) + " " + mode);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    time("game"); // warms the page cache with the libraries
    time("bare");
    double game = 0, bare = 0;
    for (auto _ : state) {
        const double g = time("game");
        bare += time("bare");
        game += g;
        state.SetIterationTime(g);
    }
    state.counters["bare_ms"] = 1000 * bare / state.iterations();
    state.counters["ratio"] = game / bare;
}

} // namespace

BENCHMARK(BM_NewGamePeakMemory)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUp)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
