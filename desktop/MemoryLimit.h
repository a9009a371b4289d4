// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <sys/resource.h>

// The memory that the game may take: its address space (ulimit -v) and its data (ulimit -d).
// Below what it needs, allocations fail anywhere (in Qt, fontconfig, GLib, at a thread's start)
// and the game crashes, aborts or hangs, so it refuses at once, before it needs more than it has.
// A memory limit is the player's choice: the game raises none.

// At its busiest on a desktop, the game maps about 550 MiB of address space (its libraries, and
// a stack and malloc's arena for each thread) and writes to about 40 MiB.
constexpr long kAddressSpaceNeededMiB = 1024;
constexpr long kDataNeededMiB = 256;

// Soft limits in bytes; RLIM_INFINITY for none.
struct MemoryLimits {
    rlim_t addressSpace = RLIM_INFINITY;
    rlim_t data = RLIM_INFINITY;
};

// The process's own; none where a limit cannot be read.
MemoryLimits SoftMemoryLimits();

// The line for standard error, translated, for the first of `limits` that is below what the game
// needs; empty where none is.
QString MemoryTooSmall(const MemoryLimits& limits);
