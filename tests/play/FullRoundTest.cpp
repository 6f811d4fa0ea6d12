#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>

#include "engine/CardCounting.h"
#include "engine/DecisionEngine.h"
#include "engine/LogEncoding.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "round/BetAmounts.h"
#include "round/ComputerSeating.h"
#include "round/HandSlots.h"
#include "round/RoundGuards.h"
#include "support/EdgeSimulation.h"
#include "support/FullRoundHarness.h"
#include "support/RecordingShoeTracking.h"
#include "support/StarterData.h"
#include "support/TempFolder.h"
#include "table_input/TableKeyInput.h"

namespace ovanta {
namespace {

namespace fs = std::filesystem;

// A scratch data folder holding the starter basic strategy.
struct StrategyFolder {
    StrategyFolder() { fs::copy_file(test::StarterDataFolder() / "USP5.dat", scratch.Path() / "USP5.dat"); }
    testing::TempFolder scratch;
};

// Six decks under basic strategy with `options` on, three computer players and the user at `seat`
// with a $10 bet; the first betting phase run.
void OpenSixDeckTable(FullRoundHarness& h, StrategyFolder& folder, std::initializer_list<int> options,
                      int seat) {
    h.Player.PlayStrategyNumber = 5;
    h.Player.Decks = 6;
    for (const int option : options)
        SetOption(h.Player, option, true);
    h.ApplyPlayerOptions();
    std::string message;
    ASSERT_TRUE(h.LoadStrategy(folder.scratch.Path(), message)) << message;
    h.Betting.Players = 3;
    h.SeatUser(seat, Money::FromWhole(10));
    h.Engine.OpenTable();
    h.Host.RunBettingPhase();
}

// Ten thousand full rounds with computer players coming and going and a user who plays basic
// strategy through the hand actions (doubles, splits, surrenders, insurance declined): after each
// round every card is back in the shoe or the tray, the Log holds one row per finished user hand
// and its money is the user's, and no round is left half played.
TEST(FullRoundSoak, TenThousandRoundsThroughTheRoundsOwnComposition) {
    StrategyFolder folder;
    FullRoundHarness h(424242, 6);
    h.Context.SkipDrawing = true;
    constexpr int kSeat = 4;
    OpenSixDeckTable(h, folder,
                     {Opt::LogAllHands, Opt::DoubleDownAfterSplit, Opt::DoubleOnAnyHard, Opt::DoubleOnAnySoft,
                      Opt::ResplitToFourHands, Opt::LateSurrender, Opt::Insurance, Opt::DealerPeeksOnAce,
                      Opt::DealerPeeksOn10, Opt::PlayersComeAndGo},
                     kSeat);
    if (HasFatalFailure()) return;
    const int cards = h.CardsExpected();
    long laterDecisions = 0;  // on hands of three cards and more
    h.Decide = [&h, &laterDecisions] {
        if (h.Table.NextCardSlot - 10 * h.Table.CurrentHand >= 3) ++laterDecisions;
        return h.Round.Play().SuggestedAction();
    };
    long splits = 0;
    long computerSeats = 0;
    long doubles = 0;
    for (int round = 0; round < 10000; ++round) {
        h.View.Clear();
        h.Waits.ClearCalls();
        h.BetAgain(kSeat, Money::FromWhole(10));
        const std::int64_t rows = h.Log.RowsAppended();
        computerSeats += CountComputerSeats(h.Table);
        ASSERT_EQ(h.PlayRound(), DealOutcome::Dealt) << "round " << round;
        ASSERT_FALSE(h.Table.HandInProgress) << "round " << round;
        ASSERT_EQ(h.CardsOnTable(), 0) << "round " << round;
        ASSERT_EQ(h.CardsInShoe() + h.Table.TrayCards, cards) << "round " << round;
        const int hands = 1 + h.Table.SeatSplitCount[kSeat];
        splits += hands - 1;
        ASSERT_EQ(h.Log.RowsAppended() - rows, hands) << "round " << round;
        ASSERT_EQ(h.Log.Rows().back().currentmoney, DoubledMoney(h.UserMoney())) << "round " << round;
        doubles += h.Log.Rows().back().logdd == 'Y' ? 1 : 0;
    }
    EXPECT_EQ(h.StuckDecisions, 0) << h.LastStuck;
    EXPECT_GT(laterDecisions, 500);
    EXPECT_GT(splits, 100);
    EXPECT_GT(computerSeats, 10000);
    EXPECT_GT(h.Round.RoundsEnded(), 9999);
}

// Every card out of the shoe is drawn on its way from the shoe, whoever takes it: the deal, the
// user's hits, doubles and split cards, the computer players' and the dealer's draws. Each card
// that reached the tray in a round without a shuffle was drawn so once.
TEST(FullRoundDrawing, EveryCardOutOfTheShoeIsDrawnFromTheShoe) {
    StrategyFolder folder;
    FullRoundHarness h(515, 6);
    constexpr int kSeat = 4;
    OpenSixDeckTable(h, folder, {Opt::DoubleDownAfterSplit, Opt::DoubleOnAnyHard, Opt::ResplitToFourHands},
                     kSeat);
    if (HasFatalFailure()) return;
    h.Decide = [&h] { return h.Round.Play().SuggestedAction(); };
    int drawnLater = 0;  // third cards and on, the dealer's draws among them
    for (int round = 0; round < 60; ++round) {
        h.View.Clear();
        const int tray = h.Table.TrayCards;
        h.BetAgain(kSeat, Money::FromWhole(10));
        ASSERT_EQ(h.PlayRound(), DealOutcome::Dealt) << "round " << round;
        if (h.Table.TrayCards <= tray) continue;  // shuffled: the tray started again
        int flights = 0;
        for (const std::string& call : h.View.CallsOf("DrawCard ")) {
            if (!call.ends_with(" FromShoe")) continue;
            ++flights;
            if (std::atoi(call.c_str() + 9) % 10 >= 2) ++drawnLater;
        }
        EXPECT_EQ(flights, h.Table.TrayCards - tray) << "round " << round;
    }
    EXPECT_GT(drawnLater, 40);
}

// Basic strategy under 6 decks, S17, double after splits, no surrender: the player's expectation
// is about -0.40 % of the initial bet. The table's own round must land within four standard
// errors of it, every card, dollar and Log row accounted for, over 300,000 rounds (about two
// minutes under the sanitizers); OVANTA_EDGE_TEST_ROUNDS asks for another number.
TEST(HouseEdge, SixDecksStandSoft17DoubleAfterSplitsMatchesThePublishedEdge) {
    StrategyFolder folder;
    long rounds = 300000;
    if (const char* text = std::getenv("OVANTA_EDGE_TEST_ROUNDS")) rounds = std::max(2L, std::atol(text));
    EdgeRules rules;
    const EdgeResult result = RunEdgeSimulation(rules, rounds, 20261213, folder.scratch.Path());
    ASSERT_EQ(result.Fault, "");
    EXPECT_EQ(result.Rounds, rounds);
    EXPECT_GE(result.LogRows, result.Rounds);
    EXPECT_NEAR(result.EdgePercent, -0.40, 4 * result.StandardErrorPercent)
        << "edge " << result.EdgePercent << " % +- " << result.StandardErrorPercent;
}

// "Cards in Seat 1 discarded last" on: each hand leaves the table at its settlement (the highest
// seat settles first); off: the hands stay until the round end sweeps them seat 1 upward. Two
// user seats on 20 push the dealer's 20; every card reaches the tray once, last card first. Each
// hand leaves with its sound: the push's at the settlement, the chips' at the sweep.
TEST(FullRoundPickup, Seat1DiscardedLastDecidesWhenTheHandsLeaveTheTable) {
    std::vector<int> tens;
    for (int pass = 0; pass < 2; ++pass)
        for (int code = 1; code <= 52; ++code)
            if (GetCardValue(static_cast<std::int16_t>(code)) == 10) tens.push_back(code);
    struct Case {
        bool seat1Last;
        std::vector<int> tracked;
        std::vector<std::string> sounds;
    };
    const std::string chips = "PlaySound chips2.wav";
    const std::string push = "PlaySound push2.wav";
    for (const Case& c : {Case{false, {61, 60, 181, 180, 0, 1}, {chips, chips}},
                          Case{true, {181, 180, 61, 60, 0, 1}, {push, push}}}) {
        FullRoundHarness h(7, 6);
        h.Engine.Settings().Seat1DiscardedLast = c.seat1Last;
        h.Engine.OpenTable();
        h.SeatUser(1, Money::FromWhole(10));
        h.SeatUser(3, Money::FromWhole(10));
        h.StackShoe(tens);
        RecordingShoeTracking tracking;
        h.Context.Tracking = &tracking;
        h.Decide = [] { return static_cast<std::int16_t>(kActionStand); };
        ASSERT_EQ(h.PlayRound(), DealOutcome::Dealt);
        EXPECT_FALSE(h.Table.HandInProgress);
        EXPECT_EQ(h.CardsOnTable(), 0);
        EXPECT_EQ(tracking.Discards, c.tracked) << "seat 1 last " << c.seat1Last;
        std::vector<std::string> sounds;
        for (const std::string& call : h.View.CallsOf("PlaySound "))
            if (call == chips || call == push) sounds.push_back(call);
        EXPECT_EQ(sounds, c.sounds) << "seat 1 last " << c.seat1Last;
    }
}

// The settlement rests the players' pace at each settled hand, its cards still on the table, and
// once more after the sweep. Three user seats on 20 push the dealer's 20; the cards on the table
// at each such rest show where it came.
TEST(FullRoundSettlement, EachSettledHandAndTheSweepRestThePlayersPace) {
    constexpr double kPace = 0.37;  // apart from every other wait of the round
    struct Case {
        bool seat1Last;
        std::vector<int> cardsAtRests;
    };
    for (const Case& c : {Case{false, {8, 8, 8, 0}}, Case{true, {8, 6, 4, 0}}}) {
        FullRoundHarness h(7, 6);
        h.Round.Flow().Delays.Player = kPace;
        h.Engine.Settings().Seat1DiscardedLast = c.seat1Last;
        h.Engine.OpenTable();
        for (const int seat : {1, 3, 5})
            h.SeatUser(seat, Money::FromWhole(10));
        h.StackShoe(std::vector<int>(8, 10));
        h.Decide = [] { return static_cast<std::int16_t>(kActionStand); };
        std::vector<int> cardsAtRests;
        h.SetDuringWait([&](const ImmediateWaits::Call& call) {
            if (h.Table.Phase == RoundPhase::Settling && call.Seconds == kPace)
                cardsAtRests.push_back(h.CardsOnTable());
        });
        ASSERT_EQ(h.PlayRound(), DealOutcome::Dealt);
        EXPECT_EQ(h.View.CallsOf("ShowResult").size(), 3u);
        EXPECT_EQ(cardsAtRests, c.cardsAtRests) << "seat 1 last " << c.seat1Last;
    }
}

// A double dealt face down turns up at the settlement, before the hand's result shows: 5 and 6
// doubled against the dealer's 10 and 7 draws a 9.
TEST(FullRoundSettlement, AFaceDownDoubleCardTurnsUpBeforeTheResult) {
    FullRoundHarness h(3, 6);
    SetOption(h.Player, Opt::DoubleOnAnyHard, true);
    h.ApplyPlayerOptions();
    h.Engine.OpenTable();
    h.SeatUser(1, Money::FromWhole(10));
    h.StackShoe({5, 10, 6, 7, 9});
    h.Decide = [] { return static_cast<std::int16_t>(kActionDouble); };
    ASSERT_EQ(h.PlayRound(), DealOutcome::Dealt);
    const std::vector<std::string>& calls = h.View.Calls();
    const auto at = [&calls](const std::string& call) {
        return std::ranges::find_if(calls, [&](const std::string& c) { return c.starts_with(call); }) -
               calls.begin();
    };
    const auto down = at("DrawCard 62 9 down");
    const auto up = at("DrawCard 62 9 up");
    const auto result = at("ShowResult 6 \" Win \"");
    ASSERT_LT(down, std::ssize(calls));
    EXPECT_LT(down, up);
    EXPECT_LT(up, result);
    EXPECT_LT(result, std::ssize(calls));
    EXPECT_EQ(h.Table.HandCardSeen[62], 'Y') << "the double card was never counted";
}

// The dealer busts over a face-down double card: the card still turns up before the hand is paid
// and leaves the table, and the count takes it once with every other card of the round.
TEST(FullRoundSettlement, AFaceDownDoubleCardTurnsUpWhenTheDealerBusts) {
    FullRoundHarness h(3, 6);
    SetOption(h.Player, Opt::DoubleOnAnyHard, true);
    h.ApplyPlayerOptions();
    h.Engine.OpenTable();
    h.SeatUser(1, Money::FromWhole(10));
    // 5 and 6 doubled draw a 2 face down; the dealer's 10 and 6 draw a 10 and bust.
    h.StackShoe({5, 10, 6, 6, 2, 10});
    h.Decide = [] { return static_cast<std::int16_t>(kActionDouble); };
    ASSERT_EQ(h.PlayRound(), DealOutcome::Dealt);
    const std::vector<std::string>& calls = h.View.Calls();
    const auto at = [&calls](const std::string& call) {
        return std::ranges::find_if(calls, [&](const std::string& c) { return c.starts_with(call); }) -
               calls.begin();
    };
    const auto down = at("DrawCard 62 2 down");
    const auto up = at("DrawCard 62 2 up");
    const auto result = at("ShowResult 6 \" Win \"");
    ASSERT_LT(down, std::ssize(calls));
    ASSERT_LT(result, std::ssize(calls)) << "the hand was not paid";
    EXPECT_LT(down, up);
    EXPECT_LT(up, result) << "the double card left the table face down";
    EXPECT_EQ(h.Count.RankTallies[2], 1);
    int seen = 0;
    for (int v = 1; v <= 10; ++v)
        seen += h.Count.RankTallies[static_cast<std::size_t>(v)];
    EXPECT_EQ(seen, 6) << "every card of the round is counted once";
}

// Multiple Action: $5 in each of the three boxes, sixteen surrendered against the dealer's seven,
// whose three hands make seventeen: every box keeps half its stake and the other half is lost, also
// when each hand leaves the table at its settlement.
TEST(FullRoundMultipleAction, ASurrenderHalvesEveryBox) {
    FullRoundHarness h(5, 6);
    SetOption(h.Player, Opt::MultipleAction, true);
    SetOption(h.Player, Opt::LateSurrender, true);
    h.ApplyPlayerOptions();
    h.Engine.Settings().Seat1DiscardedLast = true;
    h.Engine.OpenTable();
    constexpr int kSeat = 3;
    const int hand = FirstHandOfSeat(kSeat);
    const Money five = Money::FromWhole(5);
    h.SeatUser(kSeat, five);
    for (const int kind : {12, 16})
        h.Table.Bankroll -= SetBet(h.Table.Bets, kind, hand, five);
    const Money before = h.UserMoney();
    h.StackShoe({10, 7, 6, 23, 24, 25});
    h.Decide = [] { return static_cast<std::int16_t>(kActionSurrender); };
    ASSERT_EQ(h.PlayRound(), DealOutcome::Dealt);
    ASSERT_FALSE(h.Table.HandInProgress);
    for (const int kind : {2, 12, 16})
        EXPECT_EQ(h.Table.Bets(kind, hand), Money::FromCents(250)) << "kind " << kind;
    EXPECT_EQ(h.UserMoney(), before - Money::FromCents(750));
}

// A mispaid blackjack waits for the Foul claim with the Log row of its own hand, so the claim
// corrects that row, not the row of the hand before it.
TEST(FullRoundDealerErrors, AMispaidBlackjackKeepsItsOwnLogRow) {
    FullRoundHarness h(11, 6);
    SetOption(h.Player, Opt::LogAllHands, true);
    SetOption(h.Player, Opt::BlackjackPayoffErrors, true);
    h.ApplyPlayerOptions();
    h.Engine.Settings().DealerErrorSetting = 100;
    h.Engine.OpenTable();
    constexpr int kSeat = 2;
    h.SeatUser(kSeat, Money::FromWhole(10));
    h.Decide = [] { return static_cast<std::int16_t>(kActionStand); };
    bool mispaid = false;
    for (int round = 0; round < 20 && !mispaid; ++round) {
        h.BetAgain(kSeat, Money::FromWhole(10));
        // The user's ace and king against the dealer's seven and ten.
        h.StackShoe({1, 7, 13, 10});
        ASSERT_EQ(h.PlayRound(), DealOutcome::Dealt) << "round " << round;
        const PendingDealerError& pending = h.Round.Flow().Settle.PendingError;
        if (!pending.Pending() || h.Log.Rows().size() < 2) continue;
        mispaid = true;
        EXPECT_EQ(pending.LogRowId, h.Log.Rows().back().IDNL) << "round " << round;
    }
    EXPECT_TRUE(mispaid);
}

// What stands at the user's seat after its hand was settled is what the next deal's betting check
// reads to choose the won or the lost table: the bet and its winnings, nothing, or the bet back.
TEST(FullRoundSettlement, TheSeatsMoneyAfterTheHandIsKeptForTheBetCheck) {
    struct Case {
        const char* name;
        std::vector<int> cards;  // user, dealer's up card, user, hole card
        int moneyAfter;
    };
    for (const Case& c : {Case{"won", {10, 23, 36, 7}, 20}, Case{"lost", {10, 23, 7, 36}, 0},
                          Case{"pushed", {10, 23, 8, 21}, 10}}) {
        FullRoundHarness h(9, 6);
        h.Engine.OpenTable();
        h.SeatUser(1, Money::FromWhole(10));
        h.StackShoe(c.cards);
        h.Decide = [] { return static_cast<std::int16_t>(kActionStand); };
        ASSERT_EQ(h.PlayRound(), DealOutcome::Dealt) << c.name;
        EXPECT_EQ(h.Table.SeatMoneyAfterHand[0], Money::FromWhole(c.moneyAfter)) << c.name;
    }
}

// A hand lost to the dealer's blackjack at the peek is logged with the bet placed (twice the amount,
// as every money column of the Log), like any other lost hand.
TEST(FullRoundLog, AHandLostToTheDealersBlackjackLogsItsBet) {
    FullRoundHarness h(13, 6);
    for (const int option : {Opt::LogAllHands, Opt::Insurance, Opt::DealerPeeksOnAce})
        SetOption(h.Player, option, true);
    h.ApplyPlayerOptions();
    h.Engine.OpenTable();
    h.SeatUser(1, Money::FromWhole(5));
    // The user's ten and seven against the dealer's ace and king; insurance is not taken.
    h.StackShoe({10, 1, 7, 13});
    h.Decide = [] { return static_cast<std::int16_t>(kActionStand); };
    ASSERT_EQ(h.PlayRound(), DealOutcome::Dealt);
    ASSERT_EQ(h.Log.Rows().size(), 1u);
    EXPECT_EQ(h.Log.Rows().back().logbet, 10);
    EXPECT_EQ(h.Log.Rows().back().logstat, 'L');
}

// The seat's side bet is settled at the deal; its money belongs to one Log row of the seat,
// whichever of its split hands is logged first: the first hand busted during play (logged before
// the split hand) or both hands standing (the split hand settled first).
TEST(FullRoundLog, ASplitSeatsSideBetIsLoggedInOneRow) {
    struct Case {
        const char* name;
        std::vector<int> shoe;  // after the split eights: the first hand's cards, then the second's
    };
    for (const Case& c : {Case{"first hand busts", {5, 10, 10}}, Case{"both stand", {10, 10}}}) {
        FullRoundHarness h(17, 6);
        for (const int option : {Opt::LogAllHands, Opt::OverUnder13})
            SetOption(h.Player, option, true);
        h.ApplyPlayerOptions();
        h.Engine.OpenTable();
        constexpr int kSeat = 1;
        const int first = FirstHandOfSeat(kSeat);
        h.SeatUser(kSeat, Money::FromWhole(10));
        h.Table.Bankroll -= SetBet(h.Table.Bets, 8, first, Money::FromWhole(10));  // 16 is over: won
        std::vector<int> shoe = {8, 10, 21, 7};  // two eights against the dealer's 17
        shoe.insert(shoe.end(), c.shoe.begin(), c.shoe.end());
        h.StackShoe(shoe);
        h.Decide = [&h] {
            const TableModel& t = h.Table;
            const auto value = [&t](int slot) { return t.HandCardValues[static_cast<std::size_t>(slot)]; };
            const int at = FirstCardSlotOf(t.CurrentHand);
            if (value(at + 2) == 0 && value(at) == value(at + 1) && t.CurrentSplitCount == 0)
                return static_cast<std::int16_t>(kActionSplit);
            int total = 0;
            for (int s = at; value(s) > 0; ++s)
                total += value(s);
            return static_cast<std::int16_t>(total < 17 ? kActionHit : kActionStand);
        };
        ASSERT_EQ(h.PlayRound(), DealOutcome::Dealt) << c.name;
        ASSERT_EQ(h.Table.SeatSplitCount[kSeat], 1) << c.name;
        const std::vector<LogRow>& rows = h.Log.Rows();
        ASSERT_EQ(rows.size(), 2u) << c.name;
        std::int64_t sideBetMoney = 0;
        int rowsWithSideBet = 0;
        for (const LogRow& row : rows) {
            sideBetMoney += row.logoverunder;
            rowsWithSideBet += row.logsidebet.value_or('N') != 'N' ? 1 : 0;
        }
        EXPECT_EQ(sideBetMoney, 20) << c.name;
        EXPECT_EQ(rowsWithSideBet, 1) << c.name;
    }
}

// A round step that waits answers whether its round is still on. A handler inside the step's wait
// moves the round on (the next betting began): the flow that asked for the step stops there, and
// the model stays as it was when the round moved on (no phase, card, bet or bankroll moves after).
TEST(FullRoundMovedOn, AStepThatSawTheRoundMoveOnStopsItsCaller) {
    using Cue = bool (*)(const FullRoundHarness&);
    // The wait after a side bet's result was written beside its ring.
    const Cue sideBetShown = [](const FullRoundHarness& h) {
        const std::vector<std::string>& calls = h.View.Calls();
        return !calls.empty() && calls.back().starts_with("ShowSideBetResult");
    };
    // A wait of the dealer's turn, after the user stood.
    const Cue dealersTurn = [](const FullRoundHarness& h) { return h.Table.Phase == RoundPhase::Dealer; };
    // The wait of seat 3's surrender, settled against the dealer's first hand.
    const Cue surrenderSettling = [](const FullRoundHarness& h) {
        return h.Table.Phase == RoundPhase::Settling && h.Table.SeatSurrendered[2] &&
               !h.Table.SurrenderPending[1][2];
    };
    struct Case {
        const char* name;
        std::vector<int> options;
        std::vector<std::pair<int, int>> stakes;  // kind and whole dollars beside the $5 main bet
        std::vector<int> shoe;                    // user, dealer's up card, user, hole card, draws
        std::int16_t action;                      // the user's action after the deal; -1: none
        Cue cue;                                  // the wait in which the round moves on
    };
    const Case cases[] = {
        // 2 and 3 make 5, under 13: the Over ring is lost at the deal.
        {"side bets at the deal", {Opt::OverUnder13}, {{8, 1}}, {2, 10, 3, 6, 10, 10}, -1, sideBetShown},
        // No seven first: the Special 7's bet is lost when the hand's decisions end.
        {"Special 7's at the stand",
         {Opt::Super7s},
         {{9, 1}},
         {10, 10, 9, 6, 10, 10},
         kActionStand,
         sideBetShown},
        {"Special 7's at the split",
         {Opt::Super7s},
         {{9, 1}},
         {8, 10, 8, 6, 10, 10},
         kActionSplit,
         sideBetShown},
        // Twenty stands against a six: the dealer draws to 21.
        {"the dealer's turn after a stand", {}, {}, {10, 6, 10, 10, 5}, kActionStand, dealersTurn},
        // Sixteen surrendered against the seven of three dealer hands: settled at the dealer's turn.
        {"a surrender at the dealer's turn",
         {Opt::MultipleAction, Opt::LateSurrender},
         {{12, 5}, {16, 5}},
         {10, 7, 6, 23, 24, 25},
         kActionSurrender,
         surrenderSettling},
    };
    for (const Case& c : cases) {
        FullRoundHarness h(19, 6);
        for (const int option : c.options)
            SetOption(h.Player, option, true);
        h.ApplyPlayerOptions();
        h.Engine.OpenTable();
        constexpr int kSeat = 3;
        const int first = FirstHandOfSeat(kSeat);
        h.SeatUser(kSeat, Money::FromWhole(5));
        for (const auto& [kind, dollars] : c.stakes)
            h.Table.Bankroll -= SetBet(h.Table.Bets, kind, first, Money::FromWhole(dollars));
        h.StackShoe(c.shoe);
        struct Snapshot {
            RoundPhase phase{};
            std::uint32_t epoch = 0;
            int cardsDealt = 0, nextCardSlot = 0, currentHand = 0;
            Money bankroll;
            BetsTable bets;
        };
        const auto take = [&h] {
            const TableModel& t = h.Table;
            return Snapshot{t.Phase,    t.RoundEpoch, t.ShoeState.CardsDealt, t.NextCardSlot, t.CurrentHand,
                            t.Bankroll, t.Bets};
        };
        std::optional<Snapshot> movedOn;
        h.SetDuringWait([&](const ImmediateWaits::Call&) {
            if (movedOn || !c.cue(h)) return;
            MoveRoundTo(h.Table, RoundPhase::Betting);
            movedOn = take();
        });
        const DealOutcome dealt = h.Engine.DealRound();
        if (c.action == -1) {
            EXPECT_EQ(dealt, DealOutcome::MovedOn) << c.name;
        } else {
            ASSERT_EQ(dealt, DealOutcome::Dealt) << c.name;
            ASSERT_TRUE(h.Round.AwaitingUser()) << c.name;
            if (c.action == kActionStand) h.Round.Play().Stand();
            if (c.action == kActionSplit) h.Round.Play().Split();
            if (c.action == kActionSurrender) h.Round.Play().Surrender();
        }
        ASSERT_TRUE(movedOn) << c.name << ": the step never waited";
        const Snapshot after = take();
        EXPECT_EQ(after.phase, movedOn->phase) << c.name;
        EXPECT_EQ(after.epoch, movedOn->epoch) << c.name << ": the caller moved the round again";
        EXPECT_EQ(after.cardsDealt, movedOn->cardsDealt) << c.name << ": cards were dealt after";
        EXPECT_EQ(after.nextCardSlot, movedOn->nextCardSlot) << c.name;
        EXPECT_EQ(after.currentHand, movedOn->currentHand) << c.name;
        EXPECT_EQ(after.bankroll, movedOn->bankroll) << c.name << ": money moved after";
        EXPECT_TRUE(after.bets == movedOn->bets) << c.name << ": bets moved after";
    }
}

// The host's question runs a nested loop as a wait does. The odd hit on a hard 20 is asked about;
// a handler inside the question moves the round on or closes the table, and the hit is not made
// though the answer was Yes.
TEST(FullRoundMovedOn, AQuestionThatSawTheRoundGoMakesNoPlay) {
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close ? "closed" : "moved on");
        FullRoundHarness h(19, 6);
        SetOption(h.Player, Opt::DealerPointsOutStupidPlays, true);
        h.ApplyPlayerOptions();
        h.Engine.OpenTable();
        h.SeatUser(3, Money::FromWhole(5));
        h.StackShoe({10, 6, 10, 10, 5, 5});
        ASSERT_EQ(h.Engine.DealRound(), DealOutcome::Dealt);
        ASSERT_TRUE(h.Round.AwaitingUser());
        h.Host.Answers = {true};
        std::uint32_t epoch = 0;
        h.Host.OnQuestion = [&h, &epoch, close] {
            if (close)
                h.Table.TableClosed = true;
            else
                MoveRoundTo(h.Table, RoundPhase::Betting);
            epoch = h.Table.RoundEpoch;
        };
        const int dealt = h.Table.ShoeState.CardsDealt;
        h.Round.Play().Hit();
        ASSERT_TRUE(h.Host.Said("Ask")) << "the odd hit was not asked about";
        EXPECT_EQ(h.Table.ShoeState.CardsDealt, dealt) << "a card was dealt after the question";
        EXPECT_EQ(h.Table.RoundEpoch, epoch) << "the play moved the round again";
    }
}

// A split cut short by the round moving on inside its pause is still one whole split: the new
// hand's stake and the seat's split count go together, so no later step splits the pair again.
TEST(FullRoundMovedOn, ASplitCutShortInItsPauseIsWhole) {
    FullRoundHarness h(19, 6);
    h.Engine.OpenTable();
    constexpr int kSeat = 3;
    const int first = FirstHandOfSeat(kSeat);
    h.SeatUser(kSeat, Money::FromWhole(5));
    h.StackShoe({8, 10, 8, 6, 10, 10});
    const Money before = h.UserMoney();
    bool movedOn = false;
    h.SetDuringWait([&](const ImmediateWaits::Call&) {
        if (movedOn || h.Table.Bets(2, first + 1) == Money()) return;
        MoveRoundTo(h.Table, RoundPhase::Betting);
        movedOn = true;
    });
    ASSERT_EQ(h.Engine.DealRound(), DealOutcome::Dealt);
    ASSERT_TRUE(h.Round.AwaitingUser());
    EXPECT_FALSE(h.Round.Play().Split());
    ASSERT_TRUE(movedOn) << "the split never paused";
    EXPECT_EQ(h.Table.CurrentSplitCount, 1);
    EXPECT_EQ(h.Table.SeatSplitCount[kSeat], 1);
    EXPECT_EQ(h.UserMoney(), before) << "the split's stake left the bankroll and the table";
}

// The user's money (the bankroll and every stake on the user's spots) is whole at every wait of the
// round: a stake moves from the bankroll to the table in one step, and the total changes only when a
// result is settled. Each decision is one the play checker finds wrong, so its two-second pause comes
// too. Listed: the user's money at the waits, each change once.
TEST(FullRoundMoney, TheUsersMoneyIsWholeAtEveryWait) {
    struct Case {
        const char* name;
        std::vector<int> options;
        std::vector<std::pair<int, int>> stakes;  // kind and whole dollars beside the $10 main bet
        std::vector<int> shoe;                    // user, dealer's up card, user, hole card, draws
        std::vector<std::int16_t> actions;        // the user's decisions in turn, then stand
        bool insure;                              // the Insure key while the offer is open
        std::vector<double> money;                // dollars at the waits, each change once
    };
    const Case cases[] = {
        // Tens split against a seven: the hands draw a nine and an eight and both beat 17.
        {"a split", {}, {}, {10, 7, 10, 10, 9, 8}, {kActionSplit}, false, {1000, 1010, 1020}},
        // Sixteen doubled against a seven draws a four: 20 beats 17.
        {"a double", {Opt::DoubleOnAnyHard}, {}, {10, 7, 6, 10, 4}, {kActionDouble}, false, {1000, 1020}},
        // Nineteen surrendered against a seven.
        {"a surrender", {Opt::LateSurrender}, {}, {10, 7, 9, 10}, {kActionSurrender}, false, {1000, 995}},
        // Nineteen insured against an ace and a seven: the insurance is lost at the peek, 19 beats soft 18.
        {"insurance",
         {Opt::Insurance, Opt::DealerPeeksOnAce},
         {},
         {10, 1, 9, 7},
         {kActionStand},
         true,
         {1000, 995, 1005}},
        // A blackjack insured against an ace and a seven: even money in all.
        {"even money",
         {Opt::Insurance, Opt::DealerPeeksOnAce},
         {},
         {1, 1, 13, 7},
         {kActionStand},
         true,
         {1000, 995, 1010}},
        // Under 13 with 12 against the dealer's ten: the ring wins even money at the deal; 12 stood
        // loses to 18.
        {"a side bet", {Opt::OverUnder13}, {{9, 1}}, {10, 10, 2, 8}, {kActionStand}, false, {1001, 991}},
    };
    StrategyFolder folder;
    for (const Case& c : cases) {
        FullRoundHarness h(37, 6);
        h.Player.PlayStrategyNumber = 5;
        h.Player.Decks = 6;
        SetOption(h.Player, Opt::WarningOnStrategyError, true);
        for (const int option : c.options)
            SetOption(h.Player, option, true);
        h.ApplyPlayerOptions();
        std::string message;
        ASSERT_TRUE(h.LoadStrategy(folder.scratch.Path(), message)) << message;
        h.Engine.OpenTable();
        constexpr int kSeat = 3;
        const int first = FirstHandOfSeat(kSeat);
        h.SeatUser(kSeat, Money::FromWhole(10));
        for (const auto& [kind, dollars] : c.stakes)
            h.Table.Bankroll -= SetBet(h.Table.Bets, kind, first, Money::FromWhole(dollars));
        h.Table.Bankroll += Money::FromWhole(1000) - h.UserMoney();
        h.StackShoe(c.shoe);
        std::size_t decision = 0;
        h.Decide = [&c, &decision] {
            return decision < c.actions.size() ? c.actions[decision++]
                                               : static_cast<std::int16_t>(kActionStand);
        };
        std::vector<double> money;
        bool insured = false;
        h.SetDuringWait([&](const ImmediateWaits::Call&) {
            const double now = h.UserMoney().ToDouble();
            if (money.empty() || money.back() != now) money.push_back(now);
            if (c.insure && !insured && h.Table.InsuranceOfferOpen) {
                insured = true;
                ASSERT_TRUE(InsureAllSpots(h.Table, false, false).Staked) << c.name;
                h.Round.Play().CheckPlay(kActionInsure, -1);
            }
        });
        ASSERT_EQ(h.PlayRound(), DealOutcome::Dealt) << c.name;
        EXPECT_FALSE(h.Table.HandInProgress) << c.name;
        EXPECT_EQ(money, c.money) << c.name;
        EXPECT_GT(h.Tallies.SessionTotals[1], 0) << c.name << ": the checker found no error to pause on";
    }
}

// The Special 7's stake of every played hand is settled once, whatever ends the hand: a blackjack
// paid at once or waiting for the dealer's hand, a stand, a surrender, or the dealer's blackjack
// found at the peek. Only a seven first wins (3 to 1).
TEST(FullRoundSpecialSevens, EveryHandWithTheBetIsSettledOnce) {
    struct Case {
        const char* name;
        std::vector<int> options;
        std::vector<int> shoe;  // user, dealer's up card, user, hole card, draws
        std::int16_t action;
        bool wins;
    };
    const Case cases[] = {
        {"a blackjack paid at once", {}, {1, 6, 13, 10, 10}, kActionStand, false},
        {"a blackjack waiting under an ace", {}, {13, 1, 1, 7}, kActionStand, false},
        {"a blackjack waiting under a ten", {}, {1, 10, 13, 8}, kActionStand, false},
        {"a seven first stood", {}, {7, 10, 10, 7}, kActionStand, true},
        {"a seven first surrendered", {Opt::LateSurrender}, {7, 9, 9, 10}, kActionSurrender, true},
        {"the dealer's blackjack at the peek", {Opt::DealerPeeksOnAce}, {7, 1, 9, 13}, kActionStand, true},
    };
    for (const Case& c : cases) {
        FullRoundHarness h(23, 6);
        SetOption(h.Player, Opt::Super7s, true);
        SetOption(h.Player, Opt::LogAllHands, true);
        for (const int option : c.options)
            SetOption(h.Player, option, true);
        h.ApplyPlayerOptions();
        h.Engine.OpenTable();
        h.SeatUser(1, Money::FromWhole(10));
        h.Table.Bankroll -= SetBet(h.Table.Bets, 9, 6, Money::FromWhole(1));
        h.StackShoe(c.shoe);
        h.Decide = [&c] { return c.action; };
        ASSERT_EQ(h.PlayRound(), DealOutcome::Dealt) << c.name;
        EXPECT_EQ(h.Table.Bets(9, 6), Money()) << c.name << ": the stake was never settled";
        EXPECT_EQ(h.View.CallsOf("ShowSideBetResult 6 9 Win").size(), c.wins ? 2u : 0u) << c.name;
        EXPECT_EQ(h.View.CallsOf("ShowSideBetResult 6 9 Lose").size(), c.wins ? 0u : 1u) << c.name;
        ASSERT_FALSE(h.Log.Rows().empty()) << c.name;
        EXPECT_EQ(h.Log.Rows().back().logsidebet.value_or('N'), '7') << c.name;
        EXPECT_EQ(h.Log.Rows().back().logoverunder, c.wins ? 6 : -2) << c.name;
    }
}

// A computer seat's split lights neither Double nor Split for the user, and the user's Double and
// Split pressed while that seat plays (inside its waits) leave its hands alone.
TEST(FullRoundComputerSeat, ASplitLightsNoButtonForTheUser) {
    FullRoundHarness h(29, 6);
    SetOption(h.Player, Opt::DoubleOnAnyHard, true);
    SetOption(h.Player, Opt::DoubleDownAfterSplit, true);
    h.ApplyPlayerOptions();
    h.Engine.OpenTable();
    h.Layout.SeatMaySplit[1] = -1;
    h.SeatComputer(1, Money::FromWhole(10));
    h.SeatUser(3, Money::FromWhole(10));
    // Seat 1 splits its eights against the dealer's 10 and 7; the hand that stays draws a 3 (11,
    // which the split allows to double) and a 10, the split hand a 10. The user stands on 18.
    h.StackShoe({8, 10, 10, 8, 8, 7, 3, 10, 10});
    h.Decide = [] { return static_cast<std::int16_t>(kActionStand); };
    const auto lastState = [&h](const std::string& button) {
        const std::vector<std::string> calls = h.View.CallsOf("SetActionButton " + button + " ");
        return !calls.empty() && calls.back().ends_with(" on");
    };
    bool lit = false;
    bool pressing = false;
    int presses = 0;
    std::string acted;
    h.SetDuringWait([&](const ImmediateWaits::Call&) {
        const TableModel& t = h.Table;
        if (pressing || t.Phase != RoundPhase::Players || SeatOfHand(t.CurrentHand) != 1 ||
            t.SeatSplitCount[1] == 0)
            return;
        const ActionButtons& b = h.Round.Play().Buttons();
        lit = lit || b.Double || b.Split || lastState("Double") || lastState("Split");
        pressing = true;
        ++presses;
        const int splits = t.SeatSplitCount[1];
        h.Round.Play().RunUserAction(ActionButton::Double);
        h.Round.Play().RunUserAction(ActionButton::Split);
        for (int hand = 6; hand < 12; ++hand)
            if (t.Bets(0, hand) > Money()) acted = "the press doubled hand " + std::to_string(hand);
        if (t.SeatSplitCount[1] != splits) acted = "the press split the seat's hand";
        pressing = false;
    });
    ASSERT_EQ(h.PlayRound(), DealOutcome::Dealt);
    EXPECT_GE(presses, 2) << "the computer seat did not wait after its split";
    EXPECT_FALSE(lit) << "a button was lit for the computer seat's hand";
    EXPECT_EQ(acted, "");
}

// A computer seat's double card lies as "Double Down dealt face up" says, as the user's does.
TEST(FullRoundComputerSeat, TheDoubleCardLiesAsTheOptionSays) {
    for (const bool faceUp : {false, true}) {
        FullRoundHarness h(31, 6);
        SetOption(h.Player, Opt::DoubleDownDealtFaceUp, faceUp);
        h.ApplyPlayerOptions();
        h.Engine.OpenTable();
        h.Layout.SeatMayDouble[1] = -1;
        h.SeatComputer(1, Money::FromWhole(10));
        // Seat 1's 5 and 6 double against the dealer's 10 and 7 and draw a 9.
        h.StackShoe({5, 10, 6, 7, 9});
        ASSERT_EQ(h.PlayRound(), DealOutcome::Dealt);
        const std::vector<std::string> drawn = h.View.CallsOf("DrawCard 62 9 ");
        ASSERT_FALSE(drawn.empty()) << "face up " << faceUp;
        EXPECT_TRUE(drawn.front().starts_with(faceUp ? "DrawCard 62 9 up" : "DrawCard 62 9 down"))
            << drawn.front();
    }
}

}  // namespace
}  // namespace ovanta
