/*
 * Drives the betting phase without a window, along with the step timer, the rebet, the action
 * buttons and the seat money. The fixture owns the table, options and recorders; Run builds a new
 * context over them, so a second run finds what the first one left in the table. Waits for players
 * go through a callback that records them and can change the table in mid-phase, as events would.
 * A derived fixture adds a tournament, where bets are taken seat by seat and the phase returns at
 * a human who has to bet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/ImmediateWaits.h"
#include "base/Random.h"
#include "engine/LogStore.h"
#include "engine/OptionNumbers.h"
#include "engine/StrategyTestSupport.h"
#include "layout/TableLayout.h"
#include "round/ActionButtons.h"
#include "round/BettingPhase.h"
#include "round/HandMoney.h"
#include "round/RoundContext.h"
#include "round/StepTimers.h"
#include "support/RecordingTableView.h"
#include "support/TestRoundHost.h"
#include "support/TestRoundSteps.h"

namespace ovanta {
namespace {

Money WBettingFlow(std::int64_t units) {
    return Money::FromWhole(units);
}

// Reports success and keeps nothing, so a failed log write can't influence a test.
class NoLog : public LogStore {
  public:
    bool DeleteUserRows(std::int16_t) override { return true; }
    bool AppendRow(const LogRow&, std::int64_t*) override { return true; }
    std::string LastError() const override { return {}; }
};

// A table without a window: the user at seat 4, a 10..500 table, the game started.
class BettingFlow : public ::testing::Test {
  protected:
    // Seat 4 starts at hand 6 * 4 = 24, the index used for its kind and its bets. The zeros in
    // UserSpots leave the user with that one seat.
    BettingFlow() {
        table.SeatKinds[24] = SeatKind::Human;
        table.UserSpots = {24, 0, 0};
        table.TableMinimum = WBettingFlow(10);
        table.TableMaximum = WBettingFlow(500);
        table.Bankroll = WBettingFlow(1000);
        table.GameStarted = true;
        settings.PlayerDelay = 1.25;
        // The wait is noted before duringWait runs, so the number of view calls covers what was
        // drawn up to the wait and nothing the callback causes.
        steps.OnWaitForPlayers = [this](double seconds) {
            waitsFor.push_back({view.Calls().size(), seconds});
            if (duringWait) duringWait();
        };
    }
    RoundContext Context() {
        return {table, {count, inputs, strategy, player}, layout, view, waits, random, log, options, host,
                &steps};
    }
    BettingOutcome Run() {
        RoundContext ctx = Context();
        return RunBettingPhase(ctx, settings);
    }
    std::vector<std::string> HandMoneyCalls() const { return view.CallsOf("DrawHandMoney"); }

    TableModel table;
    CountState count;
    CountInputs inputs;
    StrategyState strategy;
    PlayerRecord player = testing::TestPlayer();
    TableLayout layout;
    RecordingTableView view;
    ImmediateWaits waits;
    RandomEngine random{11};
    NoLog log;
    OptionFlags options;
    TestRoundHost host;
    TestRoundSteps steps;
    BettingSettings settings;
    // The last view call before the wait is at index afterCalls - 1.
    struct Wait {
        std::size_t afterCalls;
        double seconds;
    };
    std::vector<Wait> waitsFor;
    std::function<void()> duringWait;
};

TEST_F(BettingFlow, TwoComputerSeatsBetTheirFlatAmountEachFollowedByTheWaitForPlayers) {
    table.SeatKinds[12] = SeatKind::Computer;
    table.SeatKinds[30] = SeatKind::Computer;
    table.Bets(2, 24) = WBettingFlow(25);
    settings.Players = 2;
    EXPECT_EQ(Run(), BettingOutcome::Done);
    // Twice the minimum, and a bet of exactly 20 is made 15.
    EXPECT_EQ(table.Bets(2, 12), WBettingFlow(15));
    EXPECT_EQ(table.Bets(2, 30), WBettingFlow(15));
    EXPECT_EQ(table.Bets(2, 24), WBettingFlow(25));  // the user's bet is not touched
    EXPECT_TRUE(table.StepAllowed);
    EXPECT_EQ(table.Phase, RoundPhase::Betting);
    // Every slot but the user's is redrawn, in order; the two bets each right before a full wait.
    const std::vector<std::string> drawn = HandMoneyCalls();
    // Seven seats of six hands make 42 slots, and leaving out the user's hand 24 gives 41. Two of
    // them carry a bet and get the full wait, which leaves the 39 short ones checked below.
    EXPECT_EQ(drawn.size(), 41u);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "DrawHandMoney 12 0 15.00"), 1);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "DrawHandMoney 30 0 15.00"), 1);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "DrawHandMoney 24 0 25.00"), 0);
    ASSERT_EQ(waitsFor.size(), 2u);
    for (const Wait& w : waitsFor)
        EXPECT_DOUBLE_EQ(w.seconds, 1.25);
    EXPECT_EQ(view.Calls()[waitsFor[0].afterCalls - 1], "DrawHandMoney 12 0 15.00");
    EXPECT_EQ(view.Calls()[waitsFor[1].afterCalls - 1], "DrawHandMoney 30 0 15.00");
    // Empty slots only let events run once.
    EXPECT_EQ(waits.Calls().size(), 39u);
    EXPECT_EQ(steps.BettingSteps, 0);
    EXPECT_FALSE(table.ComputerBetWait);
}

TEST_F(BettingFlow, APhaseAlreadyRunningReturnsAtOnce) {
    // StepAllowed is false while a phase runs, so a second call that arrives during a wait finds
    // it false and has to leave without drawing or reporting.
    table.StepAllowed = false;
    EXPECT_EQ(Run(), BettingOutcome::AlreadyRunning);
    EXPECT_TRUE(view.Calls().empty());
    // The phase further up keeps the bets it took.
    EXPECT_TRUE(host.StageReports.empty());
}

TEST_F(BettingFlow, AStepAskedForDuringThePhaseRunsAtItsEnd) {
    table.SeatKinds[12] = SeatKind::Computer;
    settings.Players = 1;
    duringWait = [this] { table.ContinueRequested = true; };
    // The deal's checks wait with the bets already closed.
    std::vector<std::string> reportsAtTheStep;
    // The reports are copied inside the step, because after Run the list would look the same even
    // if the bets had been closed too late.
    steps.OnStepRound = [&] { reportsAtTheStep = host.StageReports; };
    EXPECT_EQ(Run(), BettingOutcome::Done);
    EXPECT_EQ(steps.BettingSteps, 1);
    EXPECT_TRUE(table.StepAllowed);
    EXPECT_EQ(reportsAtTheStep, (std::vector<std::string>{"BetsOpened", "BetsClosed"}));
}

TEST_F(BettingFlow, ATableTakenOverDuringAWaitEndsThePhaseWithoutTheStep) {
    table.SeatKinds[12] = SeatKind::Computer;
    table.SeatKinds[30] = SeatKind::Computer;
    settings.Players = 2;
    // Both flags are raised in the first wait, at seat 2. The phase has to notice TableAway before
    // it reaches seat 5, hence one wait and no bet at hand 30, and the requested step isn't run
    // either.
    duringWait = [this] {
        table.TableAway = true;
        table.ContinueRequested = true;
    };
    EXPECT_EQ(Run(), BettingOutcome::Interrupted);
    EXPECT_EQ(waitsFor.size(), 1u);
    EXPECT_EQ(table.Bets(2, 30), Money());
    EXPECT_EQ(steps.BettingSteps, 0);
    // Unlike a finished phase, an interrupted one leaves StepAllowed false. A phase started in
    // that state returns AlreadyRunning, so the flag has to be set again before betting can
    // resume.
    EXPECT_FALSE(table.StepAllowed);
    // Cut short: the bets stay open for the phase the table's return opens.
    EXPECT_EQ(host.StageReports, std::vector<std::string>{"BetsOpened"});
}

TEST_F(BettingFlow, TooFewComputerPlayersAreReseatedAtFreeSeats) {
    settings.Players = 3;
    EXPECT_EQ(Run(), BettingOutcome::Done);
    // Seats are counted, not named, so the test holds whichever free seats are chosen.
    int seated = 0;
    for (int seat = 1; seat <= 7; ++seat) {
        if (table.SeatKinds[static_cast<std::size_t>(6 * seat)] != SeatKind::Computer) continue;
        ++seated;
        EXPECT_EQ(table.Bets(2, 6 * seat), WBettingFlow(15)) << seat;
    }
    EXPECT_EQ(seated, 3);
    EXPECT_EQ(table.SeatKinds[24], SeatKind::Human);
    EXPECT_EQ(waitsFor.size(), 3u);
}

TEST_F(BettingFlow, TeamPlayBackCountsUntilTheCountReachesTheEntryLevel) {
    table.TeamPlayActive = true;
    table.ShoeState.CardsDealt = 0;
    // A tag for tens is what lets the back-counting start; with no tag set, the next test sees no
    // batch dealt.
    settings.CountTags[10] = -10;
    settings.WongLevel = 3;
    settings.Decks = 6;
    // Each batch raises the true count by 1 and the cards dealt by 8, so the count reaches the
    // WongLevel of 3 after three batches, with 24 cards out.
    steps.OnDealBackCountCards = [&] {
        ++count.TrueCount;
        table.ShoeState.CardsDealt = static_cast<std::int16_t>(table.ShoeState.CardsDealt + 8);
    };
    EXPECT_EQ(Run(), BettingOutcome::Done);
    EXPECT_EQ(steps.BackCountBatches, 3);
    EXPECT_FALSE(table.TeamPlayActive);
    const std::vector<std::string> status = view.CallsOf("ShowStatus");
    ASSERT_EQ(status.size(), 3u);
    EXPECT_EQ(status[0], "ShowStatus \" Looking for a good table \" 16777215");
    EXPECT_EQ(status[2], "ShowStatus \" Place your bets \" 16777215");
}

TEST_F(BettingFlow, TeamPlayWithoutTagsForTensOrFivesOnlyClearsTheFlag) {
    table.TeamPlayActive = true;
    EXPECT_EQ(Run(), BettingOutcome::Done);
    EXPECT_EQ(steps.BackCountBatches, 0);
    EXPECT_FALSE(table.TeamPlayActive);
    EXPECT_TRUE(view.CallsOf("ShowStatus").empty());
}

TEST_F(BettingFlow, TheMarkersButtonShowsWhenTheUserCannotMakeTheMinimum) {
    table.Bankroll = WBettingFlow(5);
    EXPECT_EQ(Run(), BettingOutcome::Done);
    EXPECT_EQ(view.CallsOf("ShowControl cmdmarker").front(), "ShowControl cmdmarker 0 on");
}

// Seats 3 and 4 human, computer players at seats 1 and 2.
class TournamentWalk : public BettingFlow {
  protected:
    // SeatHuman and SeatBankrolls are indexed by seat - 1, so the 2s mark seats 3 and 4. Seats 1
    // and 2 get no kind here; the reseat has to fill them before they can bet. The option is
    // switched on so that a test can see the phase switch it off, and the lambda reads the running
    // flag at each call, so a test can clear it after setup.
    TournamentWalk() {
        host.OnTournamentRunning = [this] { return running; };
        tournament.FixedHands = true;
        tournament.RoundLength = 20;
        tournament.SeatHuman = {1, 1, 2, 2, 1, 1};
        tournament.SeatInPlay = {true, true, true, true, true, true};
        table.SeatKinds[18] = SeatKind::Human;
        for (int seat : {1, 2, 3, 4})
            table.SeatBankrolls[static_cast<std::size_t>(seat - 1)] = WBettingFlow(1000);
        table.ReseatRequested = true;
        table.TurnTaking = true;
        settings.Players = 2;
        settings.Tournament = &tournament;
        options.Set(Opt::DealerDoesntWaitForBet);
    }
    TournamentBetting tournament;
    bool running = true;  // the Go button reads "Pause"
};

TEST_F(TournamentWalk, TheWalkBetsForTheComputersAndStopsAtTheFirstHuman) {
    EXPECT_EQ(Run(), BettingOutcome::AwaitingBettor);
    EXPECT_EQ(table.HumanPlayers, 2);
    EXPECT_FALSE(options.On(Opt::DealerDoesntWaitForBet));  // switched off for the run only
    EXPECT_GT(table.Bets(2, 6), Money());
    EXPECT_GT(table.Bets(2, 12), Money());
    // The stake leaves the seat's own bankroll, so the two together still make 1000.
    EXPECT_EQ(table.SeatBankrolls[0] + table.Bets(2, 6), WBettingFlow(1000));
    // The walk stops at seat 3, hand 18, and stores the first hand of the seat after it: 18 + 6 =
    // 24. With StepAllowed true again, another Run can resume from there.
    EXPECT_EQ(table.BetWalk.NextBettor, 24);
    EXPECT_EQ(table.PendingBetTurn, 1);
    EXPECT_TRUE(table.StepAllowed);
    EXPECT_EQ(view.CallsOf("ShowTurnMarker").back(), "ShowTurnMarker 186");
    EXPECT_EQ(waitsFor.size(), 2u);
    EXPECT_EQ(host.StageReports, (std::vector<std::string>{"BetsOpened", "BetsClosed"}));
}

TEST_F(TournamentWalk, AHumansBetBelowTheMinimumStopsTheWalkAtTheSameHuman) {
    ASSERT_EQ(Run(), BettingOutcome::AwaitingBettor);
    // 5 is below the minimum of 10, so the walk must not advance: NextBettor stays at 24, meaning
    // seat 3 is still up. After the bet of 50 it becomes 30 and seat 4 is up.
    table.HumanSeatBets[0] = WBettingFlow(5);  // seat 3
    view.Clear();
    EXPECT_EQ(Run(), BettingOutcome::AwaitingBettor);
    EXPECT_EQ(view.CallsOf("ShowStatus").back(), "ShowStatus \" Bet below table minimum \" 255");
    EXPECT_EQ(table.BetWalk.NextBettor, 24);
    EXPECT_TRUE(table.StepAllowed);
    // The resumed walk took the bets again and closed them at the same human.
    EXPECT_EQ(host.StageReports,
              (std::vector<std::string>{"BetsOpened", "BetsClosed", "BetsOpened", "BetsClosed"}));
    // Corrected, the walk goes on to the next human.
    table.HumanSeatBets[0] = WBettingFlow(50);
    EXPECT_EQ(Run(), BettingOutcome::AwaitingBettor);
    EXPECT_EQ(table.BetWalk.NextBettor, 30);
}

TEST_F(TournamentWalk, ATournamentNotYetStartedTakesNoBets) {
    running = false;
    EXPECT_EQ(Run(), BettingOutcome::NotStarted);
    EXPECT_TRUE(view.Calls().empty());
    // Nothing took the bets: the table waits as bets waiting for the deal do.
    EXPECT_EQ(host.StageReports, std::vector<std::string>{"BetsClosed"});
}

// An interval comes back only if the game has started, the option is on and play is going on; drop
// one of these and the result is nullopt. Seconds become whole milliseconds: 1.5 gives 1500, and
// 0.0025, or 2.5 ms, gives 2, not 3.
TEST(StepTimer, IntervalOnlyUnderOption110WhilePlaying) {
    OptionFlags on;
    on.Set(Opt::DealerDoesntWaitForBet);
    const OptionFlags off;
    const struct {
        bool started;
        const OptionFlags* options;
        bool playing;
        float seconds;
        std::optional<int> ms;
    } cases[] = {
        {true, &on, true, 1.5F, 1500},          {true, &on, true, 14.0F, 14000},
        {true, &on, true, 0.0025F, 2},          {true, &off, true, 1.5F, std::nullopt},
        {false, &on, true, 1.5F, std::nullopt}, {true, &on, false, 1.5F, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepTimerInterval(c.started, *c.options, c.playing, c.seconds), c.ms) << c.seconds;
}

// Stopping first makes the full interval start again, and dropping the queued step keeps it from
// cutting the new wait short. With the option off nothing is touched, and the queued step stays.
TEST_F(BettingFlow, ArmingTheStepTimerRestartsItAndDropsAQueuedStep) {
    options.Set(Opt::DealerDoesntWaitForBet);
    table.ContinueRequested = true;
    RoundContext ctx = Context();
    ArmStepTimer(ctx, true, 1.5F);
    EXPECT_EQ(view.Calls(), (std::vector<std::string>{"StopStepTimer", "ArmStepTimer 1500"}));
    EXPECT_FALSE(table.ContinueRequested);
    options.Set(Opt::DealerDoesntWaitForBet, false);
    view.Clear();
    table.ContinueRequested = true;
    ArmStepTimer(ctx, true, 1.5F);
    EXPECT_TRUE(view.Calls().empty());
    EXPECT_TRUE(table.ContinueRequested);
}

TEST(StepTimer, TickDecisions) {
    // The rows form a chain. A hand in progress keeps ticking; a step not allowed is queued
    // through ContinueRequested; a pending bettor resumes the walk if tournament and rotate are
    // both true; otherwise the tick deals. With both true, ContinueRequested is set on a deal as
    // well (fifth row), but without rotate it stays false (sixth row).
    const struct {
        bool handInProgress;
        bool stepAllowed;
        std::int16_t pendingBetTurn;
        bool tournament;
        bool rotate;
        StepTimerTick tick;
        bool continueRequested;
    } cases[] = {
        {true, true, 0, false, false, StepTimerTick::KeepTicking, false},
        {false, false, 0, false, false, StepTimerTick::Queued, true},
        {false, true, 0, false, false, StepTimerTick::Deal, false},
        {false, true, 1, true, true, StepTimerTick::ResumeBettors, true},
        {false, true, 0, true, true, StepTimerTick::Deal, true},
        {false, true, 1, true, false, StepTimerTick::Deal, false},
    };
    for (const auto& c : cases) {
        TableModel table;
        table.HandInProgress = c.handInProgress;
        table.StepAllowed = c.stepAllowed;
        table.PendingBetTurn = c.pendingBetTurn;
        EXPECT_EQ(OnStepTimerTick(table, c.tournament, c.rotate), c.tick);
        EXPECT_EQ(table.ContinueRequested, c.continueRequested);
    }
}

TEST_F(BettingFlow, RebetReturnsOnlyTheUsersChipsAndReplacesThem) {
    // The user's seats 3 and 5 with a computer seat between them.
    table.SeatKinds[24] = SeatKind::Empty;
    table.SeatKinds[18] = SeatKind::Human;
    table.SeatKinds[30] = SeatKind::Human;
    table.SeatKinds[24] = SeatKind::Computer;
    // UserSpots and LastBets share an index: hand 18 wants 25 and hand 30 wants 200. The 100 on
    // hand 18 goes back first, 10 + 100 = 110; placing 25 leaves 85; 200 can't be paid, so hand 30
    // stays empty and the notice appears.
    table.UserSpots = {18, 30, 0};
    table.Bankroll = WBettingFlow(10);
    table.Bets(2, 18) = WBettingFlow(100);
    table.Bets(2, 24) = WBettingFlow(40);
    table.LastBets[0] = WBettingFlow(25);
    table.LastBets[1] = WBettingFlow(200);
    RoundContext ctx = Context();
    // The result is true even though one of the two bets was refused.
    EXPECT_TRUE(RunRebet(ctx, false));
    EXPECT_EQ(table.Bets(2, 18), WBettingFlow(25));
    EXPECT_EQ(table.Bets(2, 30), Money());
    EXPECT_EQ(table.Bets(2, 24), WBettingFlow(40));  // the computer seat keeps its chips
    EXPECT_EQ(table.Bankroll, WBettingFlow(85));
    EXPECT_EQ(host.Notices, std::vector<std::string>{"Not enough money"});
    EXPECT_EQ(view.Calls(), (std::vector<std::string>{"DrawHandMoney 18 0 25.00", "ShowSeatMoney 3 25.00",
                                                      "DrawHandMoney 30 0 0.00", "ShowSeatMoney 5 0.00",
                                                      "DrawBankroll 85.00 -1 0"}));
}

TEST_F(BettingFlow, RebetDuringAHandDoesNothing) {
    table.HandInProgress = true;
    table.LastBets[0] = WBettingFlow(25);
    RoundContext ctx = Context();
    EXPECT_FALSE(RunRebet(ctx, false));
    EXPECT_TRUE(view.Calls().empty());
}

TEST_F(BettingFlow, ActionButtonsGoOnOnlyAtTheUsersTurnAndOffAlways) {
    RoundContext ctx = Context();
    table.SetCurrentHand(12);  // a computer seat's turn
    table.SeatKinds[12] = SeatKind::Computer;
    // A refused request returns false and never reaches the view, so the list at the end has no
    // "Hit on". Switching off works at another seat's turn too, so buttons can be cleared once the
    // user's turn has passed.
    EXPECT_FALSE(SetActionButton(ctx, ActionButton::Hit, true));
    EXPECT_TRUE(SetActionButton(ctx, ActionButton::Hit, false));
    table.SetCurrentHand(25);  // the user's split hand: the seat's first hand decides
    EXPECT_TRUE(SetActionButton(ctx, ActionButton::Double, true));
    table.InsuranceOfferOpen = true;
    SetInsureTool(ctx);
    EXPECT_EQ(view.Calls(), (std::vector<std::string>{"SetActionButton Hit off", "SetActionButton Double on",
                                                      "SetInsureTool on"}));
}

TEST(HandMoney, SeatMoneyCountsEveryOccupiedHandButTheTip) {
    TableModel table;
    table.SeatKinds[18] = SeatKind::Human;
    table.SeatKinds[19] = SeatKind::HumanSplit;
    table.Bets(2, 18) = Money::FromCents(1250);
    table.Bets(5, 18) = WBettingFlow(5);
    table.Bets(6, 18) = WBettingFlow(1);
    table.Bets(2, 19) = WBettingFlow(10);
    table.Bets(2, 20) = WBettingFlow(99);  // not occupied
    // 12.50 + 5 + 10 = 27.50. The tip of 1 in kind 6 is left out, and so is the 99 on hand 20,
    // which was given no seat kind. BetsTable::SeatTotal knows nothing of seat kinds and would
    // count that 99.
    EXPECT_EQ(SeatMoneyOnTable(table, 3), Money::FromCents(2750));
}

}  // namespace
}  // namespace ovanta
