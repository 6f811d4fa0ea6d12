#pragma once

#include <array>
#include <cstdint>

namespace ovanta {

struct RoundContext;

// How each tournament seat (1..6 at [seat - 1]) plays: 1 "Basic Player" asks the strategy at count
// 0, 2 "Counting Player" at the play count.
struct TournamentPlaySettings {
    std::array<std::int16_t, 6> PlayingMode{2, 2, 2, 2, 2, 2};
};

// A tournament computer seat's decision for hand (CurrentHand's cards): 0 hit, 1 stand, 2 double,
// 3 split. The first decision may double or split where the rules, the seat and its chips allow;
// later ones only hit or stand, at the play count. Asks the strategy on copies, so the round's
// counts and depth members stay as they are.
int DecideTournamentPlay(RoundContext& c, int hand, bool firstDecision,
                         const TournamentPlaySettings& settings);

}  // namespace ovanta
