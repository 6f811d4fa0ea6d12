#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/ImmediateWaits.h"
#include "base/Money.h"
#include "base/Random.h"
#include "engine/CountState.h"
#include "engine/LogStore.h"
#include "engine/PlayerRecord.h"
#include "engine/StrategyState.h"
#include "layout/TableLayout.h"
#include "round/OptionFlags.h"
#include "round/RoundContext.h"
#include "round/RoundEngine.h"
#include "round/TableModel.h"
#include "support/RecordingTableView.h"
#include "support/TestRoundHost.h"
#include "support/TestRoundSteps.h"

namespace ovanta {

// Log rows kept in memory.
class MemoryLogStore : public LogStore {
  public:
    bool DeleteUserRows(std::int16_t) override { return true; }
    bool AppendRow(const LogRow& row, std::int64_t* idnl) override;
    bool CorrectDealerError(std::int64_t idnl, std::int64_t increase) override;
    bool MarkMissedDealerError(std::int64_t idnl) override;
    std::string LastError() const override { return {}; }
    const std::vector<LogRow>& Rows() const { return m_rows; }
    // Rows appended so far (all of them, kept or not).
    std::int64_t RowsAppended() const { return m_next - 1; }
    // Long runs keep only the last row appended.
    bool KeepOnlyLast = false;

  private:
    LogRow* Find(std::int64_t idnl);
    std::vector<LogRow> m_rows;
    std::int64_t m_next = 1;
};

// A round without a window: the table model, a Hi-Lo count, the recording view, instant waits
// (their clock moves on by each wait's time), a seeded engine and the in-memory Log. The flows' tests
// seat players, choose the shoe and step rounds through Engine.
class RoundHarness {
  public:
    explicit RoundHarness(std::uint64_t seed = 1, int decks = 6);

    // A seat (1..7) for the user (the first free of the user's spots) or a computer player, with
    // its main bet taken from the bankroll (computer seats bet from their own stack).
    void SeatUser(int seat, Money bet);
    void SeatComputer(int seat, Money bet);
    // Moves a main bet between the bankroll and the seat's first hand, in half dollars.
    void SetUserBet(int seat, Money bet);
    // A chosen shoe: these cards first, in dealing order, then the rest of the decks shuffled.
    void StackShoe(const std::vector<int>& cardsFirst);
    // The round's cards go to the discard tray and the table waits for the next bets.
    void SweepTableToTray();

    int CardsInShoe() const;
    int CardsOnTable() const;
    int CardsExpected() const;
    // Bankroll, the computer seats' stacks and every bet on the table.
    Money MoneyInPlay() const;

    // Runs inside every wait, after the clock moved on (a handler running inside a real wait).
    void SetDuringWait(std::function<void(const ImmediateWaits::Call&)> during) {
        m_during = std::move(during);
    }

    TableModel Table;
    StrategyState Strategy;
    PlayerRecord Player;
    CountState Count;
    CountInputs Inputs;
    TableLayout Layout;
    RecordingTableView View;
    ImmediateWaits Waits;
    RandomEngine Random;
    MemoryLogStore Log;
    OptionFlags Options;
    TestRoundHost Host;
    // The round's own steps until a full round binds itself in their place.
    TestRoundSteps Steps;
    RoundContext Context;
    RoundEngine Engine;
    std::vector<int>& NoInsuranceChecks = Steps.NoInsuranceChecks;  // hands judged for not insuring

  private:
    std::function<void(const ImmediateWaits::Call&)> m_during;
};

}  // namespace ovanta
