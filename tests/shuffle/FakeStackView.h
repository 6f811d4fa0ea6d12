/*
 * Counts redraws, sounds, saves and event pumps and keeps the moves and pauses in call order, so
 * that a replay can be checked without a window. Pause returns at once, so a replay spends no real
 * time waiting.
 */
#pragma once

#include <functional>
#include <vector>

#include "shuffle/StackReplay.h"

namespace ovanta {

// Records what a replay asks of the picture; drawing is left out.
class FakeStackView : public StackView {
  public:
    void Redraw(const StackTable&, bool backOnly) override { ++(backOnly ? BackRedraws : Redraws); }
    void Move(const StackMove& move, bool tableShuffle) override {
        Moves.push_back(move);
        TableMoves += tableShuffle ? 1 : 0;
    }
    void SaveBeside(int, int, int, int) override { ++Saves; }
    void PlayShuffleSound() override { ++Sounds; }
    void Pause(double seconds) override { Pauses.push_back(seconds); }
    void RunPendingEvents() override {
        ++Pumps;
        // Lets a test act in mid-replay; calling an empty std::function would throw, hence the
        // check.
        if (DuringEvents) DuringEvents();
    }
    void HideLabel() override {}
    void ListMoved() override { ++ListMoves; }

    int Redraws = 0, BackRedraws = 0, Saves = 0, Sounds = 0, Pumps = 0, ListMoves = 0, TableMoves = 0;
    std::vector<StackMove> Moves;
    std::vector<double> Pauses;
    std::function<void()> DuringEvents;
};

}  // namespace ovanta
