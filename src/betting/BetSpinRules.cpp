/*
 * Keeps the spins of the bet dialogs consistent after one of them changes. ApplyBetSpin first
 * tests the changed spin against its partner and, when the pair breaks a rule, returns at once
 * with the change taken back. Otherwise it narrows a range that is too wide and copies the result
 * to the other page. The functions work on copies of the values, so the caller has to put the
 * returned ones back into its spins.
 */
#include "betting/BetSpinRules.h"

#include "betting/BetCodes.h"
#include "betting/BetTables.h"

namespace ovanta {
namespace {

constexpr int kWidth = kLastLevel;  // the end at most 21 above the start

// A spin moved past its partner goes back to it (one step back for a click).
bool UndoRange(int& start, int& end, bool startChanged) {
    if (start <= end) return false;
    if (startChanged)
        start = end;
    else
        end = start;
    return true;
}

// The changed spin drops to the largest value that still fits, not to its earlier one: with 3
// hands, a bet of 17 makes 51 units and becomes 50 / 3 = 16.
bool UndoProduct(int& changed, int other) {
    if (changed * other <= kMaxRoundUnits) return false;
    changed = other > 0 ? kMaxRoundUnits / other : changed;
    return true;
}

// The spin the user moved stays and the other one follows. With a start of 0, an end moved to 30
// pulls the start to 9, which leaves the 22 levels 9 to 30.
void PullRange(int& start, int& end, bool startChanged) {
    if (!startChanged && end > start + kWidth) start = end - kWidth;
    if (startChanged && start < end - kWidth) end = start + kWidth;
}

}  // namespace

// Each case names its own pair, so the spins of the other page are not tested. An undone change
// returns before the second switch and is not mirrored in this call.
BetSpinOutcome ApplyBetSpin(BetSpins v, BetSpin changed) {
    switch (changed) {
        case BetSpin::AdvStart:
            if (UndoRange(v.AdvStart, v.AdvEnd, true)) return {v, true};
            break;
        case BetSpin::AdvEnd:
            if (UndoRange(v.AdvStart, v.AdvEnd, false)) return {v, true};
            break;
        case BetSpin::Start:
            if (UndoRange(v.Start, v.End, true)) return {v, true};
            break;
        case BetSpin::End:
            if (UndoRange(v.Start, v.End, false)) return {v, true};
            break;
        case BetSpin::AdvShuffleBet:
            if (UndoProduct(v.AdvShuffleBet, v.AdvShuffleHands)) return {v, true};
            break;
        case BetSpin::AdvShuffleHands:
            if (UndoProduct(v.AdvShuffleHands, v.AdvShuffleBet)) return {v, true};
            break;
        case BetSpin::ShuffleBet:
            if (UndoProduct(v.ShuffleBet, v.ShuffleHands)) return {v, true};
            break;
        case BetSpin::ShuffleHands:
            if (UndoProduct(v.ShuffleHands, v.ShuffleBet)) return {v, true};
            break;
    }
    switch (changed) {
        case BetSpin::Start:
        case BetSpin::End:
            // By now the start is not above the end, so the width is all that is left to correct.
            // Both ends are copied afterwards, because the pull may have moved the one the user
            // did not touch.
            PullRange(v.Start, v.End, changed == BetSpin::Start);
            v.AdvStart = v.Start;
            v.AdvEnd = v.End;
            break;
        case BetSpin::AdvStart:
        case BetSpin::AdvEnd:
            PullRange(v.AdvStart, v.AdvEnd, changed == BetSpin::AdvStart);
            v.Start = v.AdvStart;
            v.End = v.AdvEnd;
            break;
        case BetSpin::ShuffleBet:
            v.AdvShuffleBet = v.ShuffleBet;
            break;
        case BetSpin::AdvShuffleBet:
            v.ShuffleBet = v.AdvShuffleBet;
            break;
        case BetSpin::ShuffleHands:
            v.AdvShuffleHands = v.ShuffleHands;
            break;
        case BetSpin::AdvShuffleHands:
            v.ShuffleHands = v.AdvShuffleHands;
            break;
    }
    return {v, false};
}

RangeSpinOutcome ApplyRangeSpin(RangeSpins v, bool startChanged) {
    if (UndoRange(v.Start, v.End, startChanged)) return {v, true};
    PullRange(v.Start, v.End, startChanged);
    return {v, false};
}

}  // namespace ovanta
