#pragma once

namespace ovanta {

// The spins of the configurator's basic and advanced pages, which mirror each other in pairs.
struct BetSpins {
    int Start = 0;            // " Count Range Start:"
    int End = 0;              // " Count Range End:"
    int ShuffleBet = 1;       // basic page
    int ShuffleHands = 1;     // basic page
    int AdvStart = 0;         // " Starting Index:"
    int AdvEnd = 0;           // " Ending Index:"
    int AdvShuffleBet = 1;    // advanced page
    int AdvShuffleHands = 1;  // advanced page
    friend bool operator==(const BetSpins&, const BetSpins&) = default;
};

enum class BetSpin { Start, End, ShuffleBet, ShuffleHands, AdvStart, AdvEnd, AdvShuffleBet, AdvShuffleHands };

struct BetSpinOutcome {
    BetSpins Values;
    // The change broke a rule and was taken back; nothing else follows.
    bool Undone = false;
};

// The spins after one of them changed: a start above its end or a shuffle bet above 50 units is
// taken back, a range wider than 22 levels pulls the other end, and the pages mirror each other.
BetSpinOutcome ApplyBetSpin(BetSpins values, BetSpin changed);

// The simple dialog's range spins: the same range rules without the pairs.
struct RangeSpins {
    int Start = 0;
    int End = 0;
    friend bool operator==(const RangeSpins&, const RangeSpins&) = default;
};
struct RangeSpinOutcome {
    RangeSpins Values;
    bool Undone = false;
};
RangeSpinOutcome ApplyRangeSpin(RangeSpins values, bool startChanged);

}  // namespace ovanta
