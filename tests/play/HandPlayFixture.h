#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/ImmediateWaits.h"
#include "base/Random.h"
#include "engine/IndexCodes.h"
#include "engine/LogStore.h"
#include "engine/OptionNumbers.h"
#include "engine/StrategyTestSupport.h"
#include "layout/TableLayout.h"
#include "play/HandPlay.h"
#include "round/DealStep.h"
#include "support/RecordingTableView.h"

namespace ovanta::testing {

// Card codes of the first suit: 1 ace .. 13 king.
constexpr int kAce = 1;
constexpr int kTen = 10;

// Answers the hand's questions from a queue (No when empty) and writes every call as one line.
class FakeHandPlayHost : public HandPlayHost {
  public:
    bool AskYesNo(const std::string& text, const std::string& title) override {
        Calls.push_back("Ask " + title + " " + text);
        if (Answers.empty()) return false;
        const bool yes = Answers.front();
        Answers.pop_front();
        return yes;
    }
    void ShowMessage(const std::string& text, const std::string& title, bool critical) override {
        Calls.push_back("Message " + title + (critical ? " critical " : " ") + text);
    }
    void HelperSay(const std::string& text) override { Calls.push_back("Say " + text); }
    bool HelperShown() const override { return true; }
    void PlaySoundEffect(std::int16_t effect) override { Calls.push_back("Sound " + std::to_string(effect)); }
    void ColorAdvicePanel(AdvicePanel look) override {
        Calls.push_back("Panel " + std::to_string(static_cast<int>(look)));
    }
    void SaveDecisionTallies(const PlayCheckTallies&) override { ++TallySaves; }
    void WriteErrorTables(const ErrorTablesRecord& tables) override {
        ++ErrorTableWrites;
        Written = tables;
    }
    void SaveCorrectionTipShown() override { Calls.push_back("TipShown"); }

    bool Said(const std::string& part) const {
        for (const auto& c : Calls)
            if (c.find(part) != std::string::npos) return true;
        return false;
    }

    std::deque<bool> Answers;
    std::vector<std::string> Calls;
    int TallySaves = 0;
    int ErrorTableWrites = 0;
    ErrorTablesRecord Written;
};

class NoLogStore : public LogStore {
  public:
    bool DeleteUserRows(std::int16_t) override { return true; }
    bool AppendRow(const LogRow&, std::int64_t*) override { return true; }
    std::string LastError() const override { return {}; }
};

// A strategy that stands on hard 13 and up, hits 12 and below, splits eights, doubles 11 and never
// surrenders; hard 16 against a ten is the usual trap for a hit.
inline StrategyState SimpleStrategy() {
    StrategyState s;
    for (IndexTable& t : s.IndexTables)
        t.fill(kNeverAct);
    for (int row = 0; row < 10; ++row) {
        for (int total = 13; total <= 17; ++total)
            s.IndexTables[kHardStandKind][IndexCell(17 - total, row)] = kAlwaysAct;
        s.IndexTables[kSoftStandKind][IndexCell(2, row)] = kAlwaysAct;  // soft 18
        s.IndexTables[kSplitKind][IndexCell(11 - 8, row)] = kAlwaysAct;
        s.IndexTables[kSplitKind][IndexCell(0, row)] = kAlwaysAct;       // aces
        s.IndexTables[kHardDoubleKind][IndexCell(0, row)] = kAlwaysAct;  // 11
        for (int column = 6; column <= 8; ++column)
            s.IndexTables[kSurrenderKind][IndexCell(column, row)] = kNoEntry;
    }
    return s;
}

// A table with the dealer's ten and seven and the user's hand at seat 3 (hand 18), a chosen shoe for
// the hits and the hand's play over it, headless.
struct HandPlayTable {
    static constexpr int kHand = 18;

    HandPlayTable() {
        layout.HandRoom.fill(8);
        inputs.DecksInPlay = 6;
        player.Decks = 6;
        options.Set(Opt::WarningOnStrategyError);
        options.Set(Opt::DoubleOnAnyHard);
        options.Set(Opt::DoubleOnAnySoft);
        table.SeatKinds[kHand] = SeatKind::Human;
        table.Bets(2, kHand) = Money::FromWhole(10);
        table.Bankroll = Money::FromWhole(100);
    }

    // Dealer's cards at 0 and 1, the hand's at 180.., the shoe's next cards.
    void Deal(std::vector<int> hand, std::vector<int> shoe, std::vector<int> dealer = {kTen, 7}) {
        int pos = 300;
        CountContext k = Counting();
        for (std::size_t i = 0; i < dealer.size(); ++i) {
            PutCardInSlot(table, inputs, static_cast<int>(i), dealer[i], pos++);
            if (i == 0) ShowCard(table, k, 0, 1);
        }
        for (std::size_t i = 0; i < hand.size(); ++i) {
            const int slot = kHand * 10 + static_cast<int>(i);
            PutCardInSlot(table, inputs, slot, hand[i], pos++);
            ShowCard(table, k, slot, 1);
        }
        table.ShoeState.ShoeCards.assign(shoe.begin(), shoe.end());
        table.ShoeState.CardsDealt = 0;
        inputs.CardsDealt = 0;
    }

    CountContext Counting() { return {count, inputs, strategy, player}; }
    RoundContext Context() { return {table, Counting(), layout, view, waits, random, log, options}; }

    HandPlay& Play() {
        if (!play) {
            round.emplace(Context());
            HandPlayHooks hooks;
            hooks.PlayOutRound = [this] { ++playOuts; };
            hooks.SettleHandResult = [this](const std::string& r, int h) {
                settled.push_back(r + std::to_string(h));
            };
            play.emplace(*round, state, dealerError, PlayCheckRecords{tallies, errors, checkState, 6, true},
                         host, hooks);
        }
        return *play;
    }
    void Begin() { Play().BeginUserHand(kHand); }
    int Cards(int hand = kHand) const {
        int n = 0;
        while (n < 10 && table.HandCardValues[static_cast<std::size_t>(hand * 10 + n)] > 0)
            ++n;
        return n;
    }

    TableModel table;
    TableLayout layout;
    RecordingTableView view;
    ImmediateWaits waits;
    RandomEngine random{7};
    NoLogStore log;
    OptionFlags options;
    StrategyState strategy = SimpleStrategy();
    PlayerRecord player = TestPlayer();
    CountState count;
    CountInputs inputs;
    HandPlayState state;
    PendingDealerError dealerError;
    PlayCheckTallies tallies;
    ErrorTablesRecord errors;
    PlayCheckState checkState;
    FakeHandPlayHost host;
    std::optional<RoundContext> round;
    std::optional<HandPlay> play;
    int playOuts = 0;
    std::vector<std::string> settled;
};

}  // namespace ovanta::testing
