/*
 * Checks how a PlayerRecord is turned into a seated tournament table, which chips the seats get
 * when a round starts, and what goes into the log. SetupTournamentSeats fills the TableModel but
 * also changes options in the player record, so the tests look at both afterwards. RoundStartChips
 * works on the seat bankrolls already in the model. The same TableModel is passed through several
 * calls in the seat tests, and what an earlier call left there matters.
 */
#include <gtest/gtest.h>

#include "engine/LogEncoding.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/SeatDefaults.h"
#include "table_input/TournamentTable.h"

namespace ovanta {
namespace {

// The default tournament: seats 2 to 6 play, seat 4 is the user, 600 chips, 100 more per round.
PlayerRecord TournamentPlayer() {
    PlayerRecord p;
    SetSeatDefaults(p);
    p.TournamentMode = 0;
    p.TournamentSettings.BuyIn = 600;
    p.TournamentSettings.Increment = 100;
    SetOption(p, Opt::DealerDoesntWaitForBet, true);
    // The record stores yes as -1. This and the option above start out on so that the test with
    // two humans can see them switched off.
    p.SecretBetAllowed = -1;
    return p;
}

TEST(TournamentSeats, SeatsKindsSpotsAndChips) {
    PlayerRecord p = TournamentPlayer();
    TableModel t;
    const TournamentSeating seating = SetupTournamentSeats(p, t);
    EXPECT_EQ(seating.HumanPlayers, 1);
    EXPECT_FALSE(seating.TurnTaking);
    // Two numberings meet here: seat n has its kind and spot at 6 x n, but its chips and board
    // text at n - 1. The user's seat 4 is therefore 24 in one and 3 in the other.
    EXPECT_EQ(t.SeatKinds[6], SeatKind::Empty);  // seat 1 not in play
    EXPECT_EQ(t.SeatKinds[12], SeatKind::Computer);
    EXPECT_EQ(t.SeatKinds[24], SeatKind::Human);
    EXPECT_EQ(t.UserSpots.First, 24);
    EXPECT_EQ(t.UserSpots.Second, 0);
    EXPECT_EQ(t.SeatBankrolls[0], Money());
    EXPECT_EQ(t.SeatBankrolls[1], Money::FromWhole(600));
    EXPECT_EQ(seating.Board[0], "0");
    EXPECT_EQ(seating.Board[3], "600");
    EXPECT_EQ(t.RoundStartBankrolls[5], Money::FromWhole(600));
    EXPECT_TRUE(GetOption(p, Opt::DealerDoesntWaitForBet));

    // After a round the seats keep their chips and the rack shows the user's.
    p.TournamentRound = 2;
    // 950 differs from the buy-in of 600, so the checks would notice if a later round dealt out
    // fresh chips.
    t.SeatBankrolls[3] = Money::FromWhole(950);
    SetupTournamentSeats(p, t);
    EXPECT_EQ(t.Bankroll, Money::FromWhole(950));
    EXPECT_EQ(t.SeatBankrolls[3], Money::FromWhole(950));
}

TEST(TournamentSeats, TwoHumansTakeTurnsAndTheDealerWaits) {
    PlayerRecord p = TournamentPlayer();
    // Who counts from zero, so index 2 is seat 3 and its spot is 3 x 6 = 18.
    p.SeatPlayers.Who[2] = 2;  // seat 3
    TableModel t;
    const TournamentSeating seating = SetupTournamentSeats(p, t);
    EXPECT_EQ(seating.HumanPlayers, 2);
    EXPECT_TRUE(t.TurnTaking);
    EXPECT_EQ(t.UserSpots.Second, 18);
    EXPECT_FALSE(GetOption(p, Opt::DealerDoesntWaitForBet));
    EXPECT_EQ(p.SecretBetAllowed, 0);

    // One human with Rotate First Bet takes turns too.
    PlayerRecord rotate = TournamentPlayer();
    rotate.RotateFirstBet = -1;
    EXPECT_TRUE(SetupTournamentSeats(rotate, t).TurnTaking);

    // Ordinary play only clears the turn-taking.
    PlayerRecord ordinary = TournamentPlayer();
    // The table still has TurnTaking set from the call before, which is what gives the final check
    // its meaning.
    ordinary.TournamentMode = 2;
    const TournamentSeating none = SetupTournamentSeats(ordinary, t);
    EXPECT_EQ(none.HumanPlayers, 0);
    EXPECT_FALSE(t.TurnTaking);
}

TEST(TournamentRoundStart, ChipsByKeepBankroll) {
    struct Case {
        const char* name;
        bool first;
        bool keep;
        int userChips;
        int expectUser, expectComputer, expectEmpty;
    };
    // With chips kept, computer seats get the buy-in plus the increment for each round played: 600
    // + 2 x 100 = 800. The user keeps what was won, 900, but with nothing left falls back to the
    // plain 600, not 800. Without keeping, both get 600.
    const Case cases[] = {
        {"start", true, true, 900, 600, 600, 0},
        {"next without keep", false, false, 900, 600, 600, 0},
        {"next with keep, chips won", false, true, 900, 900, 800, 0},
        {"next with keep, no chips left", false, true, 0, 600, 800, 0},
    };
    for (const Case& c : cases) {
        PlayerRecord p = TournamentPlayer();
        // Option 147 is the switch for keeping the bankroll between rounds.
        SetOption(p, 147, c.keep);
        p.TournamentRound = 2;  // two rounds played: round 3 starts
        TableModel t;
        // 123 matches no expected amount, so a checked seat that was not written would stand out,
        // including the empty seat that must drop to 0.
        t.SeatBankrolls.fill(Money::FromWhole(123));
        t.SeatBankrolls[3] = Money::FromWhole(c.userChips);
        RoundStartChips(p, c.first, t);
        EXPECT_EQ(t.Bankroll, Money::FromWhole(c.expectUser)) << c.name;
        EXPECT_EQ(t.SeatBankrolls[1], Money::FromWhole(c.expectComputer)) << c.name;
        EXPECT_EQ(t.SeatBankrolls[0], Money::FromWhole(c.expectEmpty)) << c.name;
        EXPECT_EQ(t.RoundStartBankrolls[1], t.SeatBankrolls[1]) << c.name;
    }
}

TEST(TournamentRoundStart, GoCaptionsAndLogRows) {
    EXPECT_EQ(GoActionOf("Pause"), GoAction::Pause);
    EXPECT_EQ(GoActionOf("Continue"), GoAction::Continue);
    EXPECT_EQ(GoActionOf("Restart"), GoAction::Restart);
    EXPECT_EQ(GoActionOf("Start"), GoAction::StartRound);
    EXPECT_EQ(GoActionOf("Next"), GoAction::StartRound);
    EXPECT_EQ(GoActionOf(""), GoAction::None);

    PlayerRecord p = TournamentPlayer();
    p.CasinoNumber = 7;
    p.SessionCounter = 3;
    TableModel t;
    // Chips of 100 times the index show which seat a log field was read from: 300 is the user's
    // seat 4 and 500 is seat 6.
    for (std::size_t i = 0; i < 6; ++i)
        t.SeatBankrolls[i] = Money::FromWhole(100 * static_cast<int>(i));
    const LogRow checkpoint = TournamentCheckpointRow(p, 2, t, {});
    EXPECT_EQ(checkpoint.logbj, 'C');
    // Log rows carry money in the form DoubledMoney produces, so the expected amounts have to go
    // through it too.
    EXPECT_EQ(checkpoint.currentmoney, DoubledMoney(Money::FromWhole(300)));
    EXPECT_EQ(checkpoint.logcasnam, 7);
    const LogRow round = TournamentRoundRow(p, 2, t, {});
    EXPECT_EQ(round.logbj, 'X');
    EXPECT_EQ(round.logseatsmoney[5], DoubledMoney(Money::FromWhole(500)));
    EXPECT_EQ(round.logsession, 3);
}

}  // namespace
}  // namespace ovanta
