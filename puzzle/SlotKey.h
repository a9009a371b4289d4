// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The keys of a slot box that act on key press, whatever the modifiers.
enum class SlotKey {
    Left,   // focus to the previous box; from box 0 to the last used box
    Right,  // focus to the next box; from the last used box to box 0
    Delete, // clears the box
};

// The characters that Backspace and Enter type in a slot box: Backspace clears the box, Enter
// moves the focus on as Right does.
inline constexpr char32_t kBackspace = 8;
inline constexpr char32_t kEnter = 13;
