/*
 * Checks the per-seat player settings: the defaults, which seats take part for a given number of
 * players, and how one seat is read from and stored to a PlayerRecord. Seats are numbered from 1
 * in the calls but stored from index 0. Damaged values are filtered on both the way in and the way
 * out.
 */
#include <gtest/gtest.h>

#include "engine/SeatDefaults.h"
#include "settings/SeatSetup.h"

namespace ovanta {
namespace {

TEST(SeatSetup, DefaultsFollowTheSeatTable) {
    PlayerRecord p;
    SetSeatDefaults(p);
    const SeatValues expected[6] = {
        {0, 1, 2, 2, 2, "Player 1"}, {1, 2, 2, 1, 3, "Player 2"}, {1, 3, 2, 2, 2, "Player 3"},
        {2, 1, 3, 2, 2, "Player 4"}, {1, 2, 2, 1, 2, "Player 5"}, {1, 3, 2, 2, 2, "Player 6"},
    };
    for (int seat = 1; seat <= 6; ++seat) {
        SeatValues v = ReadSeat(p, seat);
        const SeatValues& e = expected[seat - 1];
        EXPECT_EQ(v.Who, e.Who) << seat;
        EXPECT_EQ(v.Risk, e.Risk) << seat;
        EXPECT_EQ(v.Aggression, e.Aggression) << seat;
        EXPECT_EQ(v.Play, e.Play) << seat;
        EXPECT_EQ(v.Bet, e.Bet) << seat;
        EXPECT_EQ(v.Name, e.Name);
        // Seat 1 starts switched off and the others on, with -1 as the stored form of true.
        EXPECT_EQ(p.SeatEnabled[seat - 1], seat == 1 ? 0 : -1);
    }
    EXPECT_EQ(p.TournamentPlayers, 5);
}

TEST(SeatSetup, SeatsByPlayerCount) {
    using S = std::array<bool, 6>;
    EXPECT_EQ(SeatsTakingPart(2), (S{false, false, true, true, false, false}));
    EXPECT_EQ(SeatsTakingPart(3), (S{false, false, true, true, true, false}));
    EXPECT_EQ(SeatsTakingPart(4), (S{false, false, true, true, true, true}));
    EXPECT_EQ(SeatsTakingPart(5), (S{false, true, true, true, true, true}));
    EXPECT_EQ(SeatsTakingPart(6), (S{true, true, true, true, true, true}));
    // A count outside the known range falls back to the layout for five players, which is also the
    // default count.
    EXPECT_EQ(SeatsTakingPart(9), SeatsTakingPart(5));
    EXPECT_EQ(SeatsTakingPart(-1), SeatsTakingPart(5));
}

TEST(SeatSetup, DamagedCodesSelectNothingAndAreNeverWritten) {
    PlayerRecord p;
    SetSeatDefaults(p);
    // Index 2 is seat 3. Neither 7 nor -4 is a valid code, and ReadSeat turns both into 0, meaning
    // no selection.
    p.SeatPlayers.Risk[2] = 7;
    p.SeatPlayers.Who[2] = -4;
    SeatValues v = ReadSeat(p, 3);
    EXPECT_EQ(v.Risk, 0);
    EXPECT_EQ(v.Who, 0);
    v.Bet = 9;
    v.Name = "Bartholomew Smith";
    StoreSeat(p, 3, v);
    // The 9 was refused, so seat 3 keeps its default of 2.
    EXPECT_EQ(p.SeatPlayers.Bet[2], 2);
    EXPECT_EQ(p.SeatPlayers.Risk[2], 7);  // nothing selected: the record keeps its value
    // The record holds ten characters of a name and the rest is cut off.
    EXPECT_EQ(p.SeatPlayers.Name[2].Trimmed(), "Bartholome");
    StoreSeat(p, 0, v);  // no such seat
    StoreSeat(p, 7, v);
    EXPECT_EQ(ReadSeat(p, 9).Name, "");
}

}  // namespace
}  // namespace ovanta
