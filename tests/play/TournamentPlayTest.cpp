/*
 * Checks the play chosen for a computer seat in a tournament: it doubles and splits on a first
 * decision only, and only with chips to match the bet; asking changes neither the counts nor the
 * pivot; and a split ace stands. The fixture loads a basic strategy into a round harness and seats
 * one hand. Decide then writes card codes and values straight into the table and asks for the
 * play, so no round is dealt.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/DecisionEngine.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "play/TournamentPlay.h"
#include "support/FullRoundHarness.h"
#include "support/StarterData.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

namespace fs = std::filesystem;

// A computer seat at seat 2 of a tournament, playing the starter basic strategy.
class TournamentSeat : public ::testing::Test {
  protected:
    TournamentSeat() {
        fs::copy_file(test::StarterDataFolder() / "USP5.dat", scratch.Path() / "USP5.dat");
        h.Player.PlayStrategyNumber = 5;
        h.Player.Decks = 6;
        for (const int option : {Opt::DoubleOnAnyHard, Opt::DoubleOnAnySoft, Opt::DoubleDownAfterSplit})
            SetOption(h.Player, option, true);
        h.ApplyPlayerOptions();
        std::string message;
        // A fatal ASSERT cannot be used in a constructor, so a failed load is reported here and
        // the test body still runs.
        EXPECT_TRUE(h.LoadStrategy(scratch.Path(), message)) << message;
        h.Layout.SeatMayDouble.fill(-1);
        h.Layout.SeatMaySplit.fill(-1);
        h.Table.SeatKinds[kHand] = SeatKind::Computer;
        h.Table.Bets(2, kHand) = Money::FromWhole(10);
        // Stacks are indexed by seat less one: hand 12 / 6 is seat 2, index 1. 100 is enough to
        // match the bet of 10.
        h.Table.SeatBankrolls[1] = Money::FromWhole(100);
    }
    // Card codes of the first suit (1 ace .. 13 king); the dealer shows a six.
    int Decide(std::initializer_list<int> cards, bool first) {
        int slot = 10 * kHand;
        for (int code : cards) {
            h.Table.HandCardCodes[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(code);
            h.Table.HandCardValues[static_cast<std::size_t>(slot)] =
                static_cast<std::int16_t>(code > 10 ? 10 : code);
            ++slot;
        }
        // Slots past the new cards are not cleared, so this marks where the hand ends: 122 after
        // two cards from slot 120.
        h.Table.NextCardSlot = static_cast<std::int16_t>(slot);
        h.Table.HandCardValues[0] = 6;
        return DecideTournamentPlay(h.Context, kHand, first, seats);
    }
    static constexpr int kHand = 12;
    testing::TempFolder scratch;
    FullRoundHarness h;
    TournamentPlaySettings seats;
};

TEST_F(TournamentSeat, FirstDecisionDoublesAndSplitsWhereTheChipsAllow) {
    EXPECT_EQ(Decide({6, 5}, true), kActionDouble);
    EXPECT_EQ(Decide({8, 8}, true), kActionSplit);
    EXPECT_EQ(Decide({6, 5}, false), kActionHit);  // later decisions only hit or stand
    EXPECT_EQ(Decide({10, 7}, false), kActionStand);
    h.Table.SeatBankrolls[1] = Money::FromWhole(5);  // cannot match the bet
    EXPECT_EQ(Decide({6, 5}, true), kActionHit);
    // The play of the sixteen is left open; the test only rules out a split that 5 cannot pay for.
    EXPECT_NE(Decide({8, 8}, true), kActionSplit);
}

TEST_F(TournamentSeat, AskingLeavesTheCountAndStrategyAsTheyWere) {
    // Values other than zero, so that a reset would show up as well as a changed count.
    h.Count.PlayCount = 7;
    h.Count.RunningCount = 3.5F;
    const std::int16_t pivot = h.Strategy.Pivot;
    Decide({10, 6}, true);
    EXPECT_EQ(h.Count.PlayCount, 7);
    EXPECT_EQ(h.Count.RunningCount, 3.5F);
    EXPECT_EQ(h.Strategy.Pivot, pivot);
}

TEST_F(TournamentSeat, ASplitAceStandsWithoutMultipleDraws) {
    h.Table.CurrentSplitCount = 1;
    EXPECT_EQ(Decide({1, 5}, true), kActionStand);
}

}  // namespace
}  // namespace ovanta
