// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Board.h"
#include "RandomSource.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// A board that records every call as text, e.g. "ShowSlot 3 Q" or "ShowEntry 0 ''", and counts
// the win messages.
class RecordingBoard : public Board {
public:
    std::vector<std::string> calls;
    int winMessages = 0;
    // Called once while the next win message is open, as a window command may be.
    std::function<void()> whileTheWinShows;

    void ShowCells(const std::vector<TagCell>& cells) override
    {
        calls.push_back("ShowCells " + std::to_string(cells.size()));
    }
    void ShowSlot(int k, const std::string& letter) override
    {
        calls.push_back("ShowSlot " + std::to_string(k) + " " + letter);
    }
    void HideSlot(int k) override { calls.push_back("HideSlot " + std::to_string(k)); }
    void ShowGuess(int i, const std::string& guess) override
    {
        calls.push_back("ShowGuess " + std::to_string(i) + " '" + guess + "'");
    }
    void ShowEntry(int k, const std::string& text) override
    {
        calls.push_back("ShowEntry " + std::to_string(k) + " '" + text + "'");
    }
    void ShowWinMessage() override
    {
        calls.push_back("ShowWinMessage");
        ++winMessages;
        if (const auto run = std::exchange(whileTheWinShows, nullptr))
            run();
    }
    void MoveFocus(int m) override { calls.push_back("MoveFocus " + std::to_string(m)); }
};

// Returns the numbers of `script`, then `then` for ever; counts the reseeds and draws.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> script = {}, double then = 0.0)
        : script(std::move(script)), then(then)
    {
    }

    // Returns the value that Draw(random, n) turns into j.
    static double Picking(int j, int n) { return (j + 0.5) / n; }

    void Reseed() override { ++reseeds; }
    double Next() override
    {
        const double value = draws < script.size() ? script[draws] : then;
        ++draws;
        return value;
    }

    std::vector<double> script;
    double then;
    int reseeds = 0;
    std::size_t draws = 0;
};
