#pragma once

#include <functional>

#include "base/Money.h"
#include "base/Waits.h"
#include "graphics/ChipDrawing.h"
#include "graphics/HeldChipStack.h"
#include "graphics/TableSurfaces.h"
#include "layout/TableLayout.h"

namespace ovanta {

// Places a flight starts or ends at besides the hand slots 1..48.
constexpr int kChipPlaceDealer = 0;
constexpr int kChipPlaceHouse = -1;
constexpr int kChipPlaceBankroll = -2;
// An amount that stands for one chip.
constexpr int kSingleChip = 999999;

// What a chip flight reads of the table and the round, and what it drives: the stack is moved
// by table input's mouse tracking (button, shift, x, y), as if the user carried it.
struct ChipFlight {
    bool AnimateChips = false;  // option 177
    int PlayerSpeed = 10;
    int AnimSteps = 3;
    int CurrentHand = 0;
    int CutCardOut = 0;
    int SecondUserSeat = 0;      // first hand of the user's second seat; 0 = none
    bool HelperVisible = false;  // the helper character is loaded and shown
    std::function<void(int button, int shift, int x, int y)> TrackTableMouse;
};

// Flies a stack worth amount from place `from` to place `to`, (dx, dy) added to the end point.
void MoveChips(TableSurfaces& t, const TableLayout& layout, const ChipTable& chips, HeldChipStack& held,
               const ChipFlight& flight, Waits& waits, int from, int to, Money amount, int dx, int dy);

}  // namespace ovanta
