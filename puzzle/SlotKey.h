#pragma once

// The keys of a slot box that act when they go down, whatever Shift, Ctrl and Alt say.
enum class SlotKey {
    Left,   // the focus to the box before, from box 0 to the last used box
    Right,  // the focus to the box after, from the last used box to box 0
    Delete, // the box emptied
};

// The characters of a slot box's keys that type rather than act: Backspace empties the box,
// Enter moves the focus on as Right does.
inline constexpr char32_t kBackspace = 8;
inline constexpr char32_t kEnter = 13;
