#include "play/TurnHandOver.h"

#include <gtest/gtest.h>

#include "engine/OptionNumbers.h"
#include "round/TableModel.h"

namespace ovanta {
namespace {

Money Whole(int units) {
    return Money::FromWhole(units);
}

class TurnHandOverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        table.HumanPlayers = 2;
        table.TurnTaking = true;
        table.SeatBankrolls[2] = Whole(300);
        table.SeatBankrolls[3] = Whole(400);
        options.Set(Opt::HandOverSign);
    }
    TableModel table;
    TurnState turn;
    OptionFlags options;
};

TEST_F(TurnHandOverTest, TheTableGoesToEachHumanInTurnAndBack) {
    const HandOverResult r = HandOverTurn(table, turn, 3, " Bet", "Ann       ", options);
    EXPECT_TRUE(r.HandedOver);
    EXPECT_EQ(r.Caption, "Ann Bet");
    EXPECT_TRUE(r.ShowSign);
    EXPECT_EQ(table.Bankroll, Whole(300));
    EXPECT_EQ(turn.TurnInputSeat, 3);
    table.Bankroll -= Whole(25);  // the bet
    EXPECT_TRUE(ParkHumanBankroll(table, turn));
    EXPECT_EQ(table.SeatBankrolls[2], Whole(275));
    EXPECT_EQ(table.Bankroll, Money());
    EXPECT_FALSE(ParkHumanBankroll(table, turn));  // parked once
    EXPECT_EQ(table.SeatBankrolls[2], Whole(275));
    HandOverTurn(table, turn, 4, " Play", "Bob", options);
    EXPECT_EQ(table.Bankroll, Whole(400));
}

TEST_F(TurnHandOverTest, OneHumanOnlyKeepsTheFourthSeatsBankroll) {
    table.HumanPlayers = 1;
    table.TurnTaking = false;
    table.Bankroll = Whole(150);
    EXPECT_FALSE(HandOverTurn(table, turn, 3, " Bet", "Ann", options).HandedOver);
    EXPECT_EQ(table.Bankroll, Whole(150));
    EXPECT_FALSE(ParkHumanBankroll(table, turn));
    EXPECT_EQ(table.SeatBankrolls[3], Whole(150));
    EXPECT_EQ(table.Bankroll, Whole(150));
}

TEST_F(TurnHandOverTest, AChangeReturnsTheUserSeatsBetsToTheBankroll) {
    table.UserSpots = {24, 18, 0};
    table.Bankroll = Whole(100);
    table.Bets(2, 24) = Whole(10);
    table.Bets(16, 25) = Whole(5);
    table.Bets(2, 18) = Whole(20);
    table.Bets(12, 18) = Whole(7);  // beyond the second seat's kinds: stays
    table.Bets(2, 30) = Whole(50);  // not a user seat
    EXPECT_EQ(ReturnUserBets(table), Whole(35));
    EXPECT_EQ(table.Bankroll, Whole(135));
    EXPECT_EQ(table.Bets.Total(), Whole(57));
}

}  // namespace
}  // namespace ovanta
