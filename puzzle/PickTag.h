// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ByteSource.h"
#include "Outcome.h"
#include "RandomSource.h"
#include "TagFile.h"

#include <cstddef>
#include <functional>
#include <string>

// The result of PickTag and, when it is done, the tag.
struct [[nodiscard]] TagPick {
    Outcome outcome;
    std::u32string tag; // the chosen line, decoded as a tag, in the file's own case
};

// Looks `file` up (ByteSource::Find), then picks one of its playable lines at random, each
// equally likely. A line is playable when it takes 1 to 80 cells after the line-break adjustment
// for `wrapIndex`, decoded as a tag (DecodeTag), so that a control character takes none and a
// line of nothing else is none; other lines are skipped. The file is read twice, in pieces of
// `bufferBytes`: once to count the playable lines, then, after reseeding `random`, up to the r-th
// of them, where r is drawn from 0..count - 1 and r = 0 stands for the last one. `keepReading`, if
// set, is called before each piece; when it returns false the pick is abandoned.
//
// Fails, with a refusal that names the file (ByteSource::Name) and the reason, when the file
// cannot be opened or read, is larger than kMaxTagFileBytes, has no playable line, or loses lines
// between the two readings.
TagPick PickTag(ByteSource& file, int wrapIndex, RandomSource& random,
                const std::function<bool()>& keepReading = {},
                std::size_t bufferBytes = kTagFileBufferBytes);
