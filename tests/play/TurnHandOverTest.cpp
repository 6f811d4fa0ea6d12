/*
 * Checks how one table is passed between human players: a hand-over loads the seat's stored
 * bankroll into the table's live one, and parking writes it back and clears the live one. The seat
 * number given to HandOverTurn is one above the index into SeatBankrolls, so seat 3 plays with
 * element 2.
 */
#include "play/TurnHandOver.h"

#include <gtest/gtest.h>

#include "engine/OptionNumbers.h"
#include "round/TableModel.h"

namespace ovanta {
namespace {

Money WholeHandOver(int units) {
    return Money::FromWhole(units);
}

class TurnHandOverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        table.HumanPlayers = 2;
        table.TurnTaking = true;
        table.SeatBankrolls[2] = WholeHandOver(300);
        table.SeatBankrolls[3] = WholeHandOver(400);
        options.Set(Opt::HandOverSign);
    }
    TableModel table;
    TurnState turn;
    OptionFlags options;
};

TEST_F(TurnHandOverTest, TheTableGoesToEachHumanInTurnAndBack) {
    // The padding after the name is dropped and the verb brings its own leading blank, which gives
    // "Ann Bet".
    const HandOverResult r = HandOverTurn(table, turn, 3, " Bet", "Ann       ", options);
    EXPECT_TRUE(r.HandedOver);
    EXPECT_EQ(r.Caption, "Ann Bet");
    EXPECT_TRUE(r.ShowSign);
    EXPECT_EQ(table.Bankroll, WholeHandOver(300));
    EXPECT_EQ(turn.TurnInputSeat, 3);
    table.Bankroll -= WholeHandOver(25);  // the bet
    EXPECT_TRUE(ParkHumanBankroll(table, turn));
    EXPECT_EQ(table.SeatBankrolls[2], WholeHandOver(275));
    EXPECT_EQ(table.Bankroll, Money());
    // The live bankroll is zero by now, so a second write-back would wipe out the 275.
    EXPECT_FALSE(ParkHumanBankroll(table, turn));  // parked once
    EXPECT_EQ(table.SeatBankrolls[2], WholeHandOver(275));
    HandOverTurn(table, turn, 4, " Play", "Bob", options);
    EXPECT_EQ(table.Bankroll, WholeHandOver(400));
}

TEST_F(TurnHandOverTest, OneHumanOnlyKeepsTheFourthSeatsBankroll) {
    table.HumanPlayers = 1;
    table.TurnTaking = false;
    table.Bankroll = WholeHandOver(150);
    EXPECT_FALSE(HandOverTurn(table, turn, 3, " Bet", "Ann", options).HandedOver);
    EXPECT_EQ(table.Bankroll, WholeHandOver(150));
    // False does not mean untouched: the live 150 replaces the 400 stored in element 3 and also
    // stays live.
    EXPECT_FALSE(ParkHumanBankroll(table, turn));
    EXPECT_EQ(table.SeatBankrolls[3], WholeHandOver(150));
    EXPECT_EQ(table.Bankroll, WholeHandOver(150));
}

TEST_F(TurnHandOverTest, AChangeReturnsTheUserSeatsBetsToTheBankroll) {
    table.UserSpots = {24, 18, 0};
    table.Bankroll = WholeHandOver(100);
    table.Bets(2, 24) = WholeHandOver(10);
    table.Bets(16, 25) = WholeHandOver(5);
    table.Bets(2, 18) = WholeHandOver(20);
    table.Bets(12, 18) = WholeHandOver(7);  // beyond the second seat's kinds: stays
    table.Bets(2, 30) = WholeHandOver(50);  // not a user seat
    // 10, 5 and 20 come back, the 5 from index 25 although UserSpots lists only 24 and 18; 7 and
    // 50 stay, 57 in all.
    EXPECT_EQ(ReturnUserBets(table), WholeHandOver(35));
    EXPECT_EQ(table.Bankroll, WholeHandOver(135));
    EXPECT_EQ(table.Bets.Total(), WholeHandOver(57));
}

}  // namespace
}  // namespace ovanta
