#pragma once

// The keys of a slot box that act when they go down, whatever Shift, Ctrl and Alt say.
enum class SlotKey {
    Left,   // the focus to the box before, from box 0 to the last used box
    Right,  // the focus to the box after, from the last used box to box 0
    Delete, // the box emptied
};
