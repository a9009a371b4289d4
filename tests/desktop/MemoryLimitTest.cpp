// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MemoryLimit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The one is an rlim_t before the shift, so the products below have the type of the limits
// themselves.
constexpr rlim_t MiB = rlim_t{1} << 20;

// A limit equal to the need passes. The size is said in whole MiB, rounded down: 1024 MiB less a
// byte reads as 1023, where rounding to the nearest would say 1024 against a need of 1024.
TEST(MemoryLimitTest, refusesALimitBelowWhatTheGameNeedsAndSaysWhich)
{
    const struct {
        const char* name;
        // A member that a row leaves out must count as no limit: the row with only 16 MiB of data
        // expects no word about the address space.
        MemoryLimits limits;
        std::string refusal; // empty: none
    } cases[] = {
        {"no limits", {}, ""},
        {"exactly what the game needs", {.addressSpace = 1024 * MiB, .data = 256 * MiB}, ""},
        {"an address space of 228 MiB, where LayOutBoard crashed",
         {.addressSpace = 228 * MiB},
         "glorvane: the address space is limited to 228 MiB (ulimit -v), and the game needs 1024 "
         "MiB."},
        {"a byte short of the address space that the game needs",
         {.addressSpace = 1024 * MiB - 1},
         "glorvane: the address space is limited to 1023 MiB (ulimit -v), and the game needs 1024 "
         "MiB."},
        {"a data segment of 16 MiB",
         {.data = 16 * MiB},
         "glorvane: the data segment is limited to 16 MiB (ulimit -d), and the game needs 256 "
         "MiB."},
        {"both too small: the address space is named",
         {.addressSpace = 100 * MiB, .data = 16 * MiB},
         "glorvane: the address space is limited to 100 MiB (ulimit -v), and the game needs 1024 "
         "MiB."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MemoryTooSmall(c.limits).toStdString(), c.refusal) << c.name;
}

} // namespace
