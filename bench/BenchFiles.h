// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TempFolder.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

// A temporary folder for generated tag files, removed with the object. It does not change the
// current directory.
struct ScratchFolder : TempFolder {
    ScratchFolder() : TempFolder(Enter::No) {}
};

// Returns the sample tags, from which the generated files are made.
inline std::vector<std::string> SampleTags()
{
    std::vector<std::string> tags;
    std::ifstream in(GLORVANE_SAMPLE_TAGS);
    for (std::string line; std::getline(in, line);)
        tags.push_back(line);
    return tags;
}

// Writes `folder`/tags.txt with `lines` lines drawn from the sample tags.
inline void WriteTagFile(const std::filesystem::path& folder, long lines)
{
    const std::vector<std::string> tags = SampleTags();
    std::mt19937 chance(12345);
    std::ofstream out(folder / "tags.txt", std::ios::binary | std::ios::trunc);
    std::string block;
    for (long i = 0; i < lines; ++i) {
        block += tags[chance() % tags.size()];
        block += '\n';
        if (block.size() > (1 << 20)) {
            out << block;
            block.clear();
        }
    }
    out << block;
}

// Writes `bytes` bytes to `folder`/tags.txt: one line without a line end, or, when `lineLength`
// is positive, lines of that many letters.
inline void WriteFileOfSize(const std::filesystem::path& folder, long long bytes, long lineLength)
{
    std::ofstream out(folder / "tags.txt", std::ios::binary | std::ios::trunc);
    std::string block;
    while (static_cast<long long>(block.size()) < (1 << 20)) {
        block.append(static_cast<std::size_t>(lineLength > 0 ? lineLength : 1 << 20), 'x');
        if (lineLength > 0)
            block += '\n';
    }
    for (long long written = 0; written < bytes;) {
        const auto chunk = static_cast<long long>(
            std::min<std::size_t>(block.size(), static_cast<std::size_t>(bytes - written)));
        out.write(block.data(), chunk);
        written += chunk;
    }
}
