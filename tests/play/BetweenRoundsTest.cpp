#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "base/ImmediateWaits.h"
#include "base/Random.h"
#include "engine/LogStore.h"
#include "engine/StrategyTestSupport.h"
#include "layout/TableLayout.h"
#include "play/BetweenRounds.h"
#include "round/BettingPhase.h"
#include "round/RoundContext.h"
#include "support/RecordingTableView.h"
#include "support/TestRoundHost.h"
#include "support/TestRoundSteps.h"

namespace ovanta {
namespace {

class NoBetweenRoundsLog : public LogStore {
  public:
    bool DeleteUserRows(std::int16_t) override { return true; }
    bool AppendRow(const LogRow&, std::int64_t*) override { return true; }
    std::string LastError() const override { return {}; }
};

// The round engine's reports go to the owner, as the table's host sends them.
class OwnerHost : public TestRoundHost {
  public:
    BetweenRounds* Owner = nullptr;
    void BetsOpened() override {
        TestRoundHost::BetsOpened();
        Owner->BetsOpened();
    }
    void BetsClosed() override {
        TestRoundHost::BetsClosed();
        Owner->BetsClosed();
    }
    void HandTaken() override {
        TestRoundHost::HandTaken();
        Owner->HandTaken();
    }
};

// The owner over the real betting phase: one computer player or two at a table without a window,
// the user's bet down. A window over the table is the test's call to the owner inside a wait.
class BetweenRoundsStage : public ::testing::Test, public TableBetting {
  protected:
    BetweenRoundsStage() {
        table.SeatKinds[24] = SeatKind::Human;
        table.UserSpots = {24, 0, 0};
        table.TableMinimum = Money::FromWhole(10);
        table.TableMaximum = Money::FromWhole(500);
        table.Bankroll = Money::FromWhole(1000);
        table.Bets(2, 24) = Money::FromWhole(25);
        table.GameStarted = true;
        table.SeatKinds[12] = SeatKind::Computer;
        settings.Players = 1;
        host.Owner = &owner;
        steps.OnWaitForPlayers = [this](double) {
            if (auto inside = std::exchange(duringWait, {})) inside();
        };
    }
    RoundContext Context() {
        return {table, {count, inputs, strategy, player}, layout, view, waits, random, log, options, host,
                &steps};
    }
    BettingOutcome RunPhase() {
        RoundContext ctx = Context();
        return RunBettingPhase(ctx, settings);
    }
    bool EndRound() override { return true; }
    void OpenBetting() override {
        ++phases;
        RunPhase();
    }
    void ArmBettingTimer() override { ++timerArms; }

    TableModel table;
    CountState count;
    CountInputs inputs;
    StrategyState strategy;
    PlayerRecord player = testing::TestPlayer();
    TableLayout layout;
    RecordingTableView view;
    ImmediateWaits waits;
    RandomEngine random{11};
    NoBetweenRoundsLog log;
    OptionFlags options;
    OwnerHost host;
    TestRoundSteps steps;
    BettingSettings settings;
    BetweenRounds owner{table, *this};
    // Runs inside the first wait for the players.
    std::function<void()> duringWait;
    int phases = 0;
    int timerArms = 0;
};

// A deal asked for during the betting runs inside the phase that closes the bets. A window closed
// over its checks (the bet check's advice, a notice) finds the bets waiting for the deal: no phase
// opens over the deal, the limits' window gives the dealer his betting time again.
TEST_F(BetweenRoundsStage, ADealMadeInsideThePhaseWaitsThroughAWindowClosedOverItsChecks) {
    duringWait = [this] { table.ContinueRequested = true; };
    std::optional<TableStage> atTheChecks;
    steps.OnStepRound = [&] {
        // The deal takes the request; its checks wait before the hand takes the table.
        table.ContinueRequested = false;
        if (atTheChecks) return;
        atTheChecks = owner.Stage();
        owner.ReturnToTable();
        owner.ResumeBetting();
        host.HandTaken();
    };
    owner.TableOpened();
    EXPECT_EQ(atTheChecks, TableStage::WaitingForDeal);
    EXPECT_EQ(phases, 1) << "a betting phase opened over the deal";
    EXPECT_EQ(timerArms, 1);
    EXPECT_EQ(steps.BettingSteps, 1);
    EXPECT_EQ(owner.Stage(), TableStage::HandOnTable);
}

// A window taken over the table cuts the computer players' betting short: when the table is handed
// back one phase runs again, once; after it the bets wait for the deal.
TEST_F(BetweenRoundsStage, APhaseCutShortByAWindowRunsAgainOnceWhenTheTableIsBack) {
    table.SeatKinds[30] = SeatKind::Computer;
    settings.Players = 2;
    duringWait = [this] { table.TableAway = true; };
    owner.TableOpened();
    EXPECT_EQ(owner.Stage(), TableStage::BettingOpen);
    EXPECT_EQ(table.Bets(2, 30), Money());
    table.TableAway = false;
    owner.ReturnToTable();
    EXPECT_EQ(phases, 2);
    EXPECT_GT(table.Bets(2, 30), Money());
    EXPECT_EQ(owner.Stage(), TableStage::WaitingForDeal);
    owner.ReturnToTable();
    owner.ResumeBetting();
    EXPECT_EQ(phases, 2);
    EXPECT_EQ(timerArms, 1);
}

// The step driver resumes a betting walk itself (the turn-taking's next bettor), not through the
// owner: the bets are open again, so a window cutting that walk short opens one phase on its return.
TEST_F(BetweenRoundsStage, AWalkResumedByTheStepDriverIsBettingAgainForTheTablesReturn) {
    owner.TableOpened();
    ASSERT_EQ(owner.Stage(), TableStage::WaitingForDeal);
    duringWait = [this] { table.TableAway = true; };
    EXPECT_EQ(RunPhase(), BettingOutcome::Interrupted);
    EXPECT_EQ(owner.Stage(), TableStage::BettingOpen);
    table.TableAway = false;
    owner.ReturnToTable();
    EXPECT_EQ(phases, 2);
    EXPECT_EQ(owner.Stage(), TableStage::WaitingForDeal);
}

}  // namespace
}  // namespace ovanta
