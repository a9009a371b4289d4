// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Outcome.h"

#include <string.h>

#include <string>

// Returns a few words for `refusal`, for the tests' tables, with errno values by name:
// "ENOENT", "not a regular file", "would wait", "larger than 13 bytes", "changed",
// "no line of 1 to 80 cells", "not there, nor in /a, /b"; "" for none.
inline std::string Described(const Refusal& refusal)
{
    switch (refusal.kind) {
    case Refusal::Kind::None:
        return "";
    case Refusal::Kind::SystemError: {
        const char* name = strerrorname_np(refusal.error);
        return name ? name : "error " + std::to_string(refusal.error);
    }
    case Refusal::Kind::NotThere: {
        std::string folders;
        for (const std::string& folder : refusal.alsoLookedIn)
            folders += (folders.empty() ? "" : ", ") + folder;
        return "not there, nor in " + folders;
    }
    case Refusal::Kind::NotRegularFile:
        return "not a regular file";
    case Refusal::Kind::WouldWait:
        return "would wait";
    case Refusal::Kind::TooLarge:
        return "larger than " + std::to_string(refusal.limit) + " bytes";
    case Refusal::Kind::Changed:
        return "changed";
    case Refusal::Kind::NoLineToPlay:
        return "no line of 1 to " + std::to_string(refusal.limit) + " cells";
    case Refusal::Kind::NoReading: {
        const char* name = strerrorname_np(refusal.error);
        return std::string("no reading: ") + (name ? name : std::to_string(refusal.error).c_str());
    }
    }
    return "?";
}
