#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace ovanta {

// A rule set of the house-edge runs. Always: resplits to four hands, split aces take one card,
// the dealer peeks, blackjack pays 3 to 2, the cut card at 75 %.
struct EdgeRules {
    int Decks = 6;
    bool HitSoft17 = false;
    bool DoubleAfterSplit = true;
    bool LateSurrender = false;
    // "6D S17 DAS LS"
    std::string Label() const;
};

struct EdgeResult {
    long Rounds = 0;
    long Hands = 0;
    double EdgePercent = 0;           // the user's total result per initial bet
    double StandardErrorPercent = 0;  // from the per-round results
    std::int64_t LogRows = 0;
    std::string Fault;  // the first round whose cards, dollars or Log rows did not add up
};

// One user seat alone at the table, a flat bet of one unit, every hand played by the complete
// basic strategy (USP5 with its rule variants, through the play checker's "play for me"), through
// the table's own round: the deal step, the play-out, the dealer, the settlement and the Log, with
// instant waits and the recording view. strategyFolder holds USP5.dat.
EdgeResult RunEdgeSimulation(const EdgeRules& rules, long rounds, std::uint64_t seed,
                             const std::filesystem::path& strategyFolder);

}  // namespace ovanta
