/*
 * Estimates the player's edge under given rules by playing whole rounds with a flat bet at one
 * seat, and checks the round engine's bookkeeping along the way. The rules and the strategy are in
 * place before the seat is taken and the table opened. Results are gathered as a sum and a sum of
 * squares, so no list of rounds is kept. A failed check is reported in Fault while the counting
 * goes on.
 */
#include "support/EdgeSimulation.h"

#include <cmath>

#include "engine/LogEncoding.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "round/HandSlots.h"
#include "support/FullRoundHarness.h"

namespace ovanta {

// Six decks with every rule on give "6D H17 DAS LS".
std::string EdgeRules::Label() const {
    std::string label = std::to_string(Decks) + "D " + (HitSoft17 ? "H17" : "S17") + " " +
                        (DoubleAfterSplit ? "DAS" : "noDAS");
    if (LateSurrender) label += " LS";
    return label;
}

namespace {

constexpr int kSeat = 4;

// The rules as a user sets them: the player's options and the table's decks and penetration.
void SetRules(FullRoundHarness& h, const EdgeRules& rules) {
    PlayerRecord& p = h.Player;
    p.Decks = static_cast<std::int16_t>(rules.Decks);
    p.DealPercent = 75;
    p.PlayStrategyNumber = 5;
    const struct {
        int option;
        bool on;
    } options[] = {
        {Opt::DealerHitsSoft17, rules.HitSoft17},
        {Opt::DoubleDownAfterSplit, rules.DoubleAfterSplit},
        {Opt::LateSurrender, rules.LateSurrender},
        {Opt::DoubleOnAnyHard, true},
        {Opt::DoubleOnAnySoft, true},
        {Opt::ResplitToFourHands, true},
        {Opt::ResplitAces, false},
        {Opt::MultipleDrawsAfterAceSplit, false},
        {Opt::DealerPeeksOnAce, true},
        {Opt::DealerPeeksOn10, true},
        {Opt::Insurance, true},
        {Opt::LogAllHands, true},
        {Opt::WarningOnStrategyError, false},
        {Opt::DealerErrors, false},
    };
    for (const auto& o : options)
        SetOption(p, o.option, o.on);
    h.ApplyPlayerOptions();
    // The deck count is held by the player, shoe, table and betting, and all four must agree. The
    // shoe is set after the options are applied, with a fixed cut at 75 percent.
    ShoeSettings& shoe = h.Context.Shoe;
    shoe.Decks = p.Decks;
    shoe.DealPercent = p.DealPercent;
    shoe.RandomizePenetration = false;
    h.Table.DecksInPlay = p.Decks;
    h.Betting.Decks = p.Decks;
}

}  // namespace

EdgeResult RunEdgeSimulation(const EdgeRules& rules, long rounds, std::uint64_t seed,
                             const std::filesystem::path& strategyFolder) {
    EdgeResult out;
    FullRoundHarness h(seed, rules.Decks);
    h.Context.SkipDrawing = true;
    // The checks need just the newest row and the running count, so memory does not grow with the
    // rounds.
    h.Log.KeepOnlyLast = true;
    SetRules(h, rules);
    std::string message;
    if (!h.LoadStrategy(strategyFolder, message)) {
        out.Fault = "strategy: " + message;
        return out;
    }
    const Money unit = Money::FromWhole(10);
    h.Table.Bankroll = Money::FromWhole(100000000);
    h.SeatUser(kSeat, unit);
    h.Engine.OpenTable();
    // Counted once before play; shoe and tray together must come back to this after a round.
    const int cards = h.CardsExpected();
    double sum = 0;
    double sumSquares = 0;
    for (long round = 0; round < rounds; ++round) {
        h.View.Clear();
        h.Waits.ClearCalls();
        h.BetAgain(kSeat, unit);
        // Read after the bet is renewed, so the difference covers only what PlayRound() does.
        const Money before = h.UserMoney();
        const std::int64_t rowsBefore = h.Log.RowsAppended();
        // Ends the run and replaces any earlier fault; the rounds already counted still give an
        // edge.
        if (h.PlayRound() != DealOutcome::Dealt) {
            out.Fault = "round " + std::to_string(round) + " was not dealt";
            break;
        }
        const Money after = h.UserMoney();
        // In units of the first bet: winning 15 on a bet of 10 counts 1.5.
        const double result = static_cast<double>((after - before).Raw()) / static_cast<double>(unit.Raw());
        sum += result;
        sumSquares += result * result;
        ++out.Rounds;
        // Two splits make three hands, and the Log must gain three rows.
        const int hands = 1 + h.Table.SeatSplitCount[static_cast<std::size_t>(kSeat)];
        out.Hands += hands;
        if (!out.Fault.empty()) continue;
        const std::string at = "round " + std::to_string(round) + ": ";
        if (h.Table.HandInProgress || h.CardsOnTable() != 0)
            out.Fault = at + "the round did not end";
        else if (h.CardsInShoe() + h.Table.TrayCards != cards)
            out.Fault = at + "cards lost";
        else if (h.Log.RowsAppended() - rowsBefore != hands)
            out.Fault = at + "Log rows " + std::to_string(h.Log.RowsAppended() - rowsBefore) + " for " +
                        std::to_string(hands) + " hands";
        else if (h.Log.Rows().back().currentmoney != DoubledMoney(after))
            out.Fault = at + "the Log's money is not the user's";
    }
    out.LogRows = h.Log.RowsAppended();
    // The sample variance divides by n - 1, so one round is not enough. Results of 1, 1, -1 and 1
    // give mean 0.5 and variance 1: an edge of 50 percent with a standard error of 50.
    if (out.Rounds > 1) {
        const double n = static_cast<double>(out.Rounds);
        const double mean = sum / n;
        const double variance = (sumSquares - n * mean * mean) / (n - 1);
        out.EdgePercent = 100 * mean;
        out.StandardErrorPercent = 100 * std::sqrt(variance / n);
    }
    return out;
}

}  // namespace ovanta
