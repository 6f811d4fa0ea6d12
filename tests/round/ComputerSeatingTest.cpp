/*
 * Checks how many computer players may sit at the table, when they are reseated and which seats
 * they get. CapComputerPlayers limits the wanted number, DecideReseat compares it with the seats
 * now taken, and ClearComputerSlot empties old seats before SeatComputerPlayers draws new ones at
 * random. Tournament seating is different: it draws nothing and fills seats by their bankrolls.
 * Random results are checked over many seeds or many draws, so that ranges and frequencies can be
 * tested as well as single outcomes.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "base/Random.h"
#include "engine/OptionNumbers.h"
#include "round/ComputerSeating.h"
#include "round/TableModel.h"

namespace ovanta {
namespace {

Money WComputerSeating(std::int64_t units) {
    return Money::FromWhole(units);
}

OptionFlags With(std::initializer_list<int> on) {
    OptionFlags flags;
    for (int n : on)
        flags.Set(n);
    return flags;
}

// Seven seats leave room for 5 computers, or 6 when there is just one human player. UltraReal
// takes away two more in either case, giving 3 and 4. With three seats it would give 3 - 2 - 2 =
// -1, which is held at 0, as is a negative request.
TEST(CapComputerPlayers, SeatsKeptForTheUserAndTheHelper) {
    struct Case {
        std::int16_t players;
        std::int16_t seats;
        OptionFlags options;
        std::int16_t capped;
    };
    const Case cases[] = {
        {7, 7, With({}), 5},
        {7, 7, With({Opt::OneHumanPlayer}), 6},
        {7, 7, With({Opt::UltraReal}), 3},
        {7, 7, With({Opt::OneHumanPlayer, Opt::UltraReal}), 4},
        {2, 7, With({}), 2},
        {-3, 7, With({}), 0},
        {2, 3, With({Opt::UltraReal}), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CapComputerPlayers(c.players, c.seats, c.options), c.capped) << c.players << "/" << c.seats;
}

TEST(MarkersButtonVisible, WhenTheUserCannotMakeTheMinimum) {
    TableModel table;
    table.TableMinimum = WComputerSeating(10);
    table.UserSpots = {24, 30, 0};
    table.Bankroll = WComputerSeating(5);
    EXPECT_TRUE(MarkersButtonVisible(table, true));
    // The bankroll of 5 plus this 5 reaches the minimum of 10 exactly, and that is enough to hide
    // the button.
    table.Bets(3, 30) = WComputerSeating(5);  // winnings still on the second spot count
    EXPECT_FALSE(MarkersButtonVisible(table, true));
    table.Bets(3, 30) = Money();
    EXPECT_FALSE(MarkersButtonVisible(table, false));
}

// Sets the kind of each seat's first hand and nothing else; bankrolls and the other hands keep
// their defaults.
TableModel TableWithSeats(std::initializer_list<std::pair<int, std::int16_t>> seats) {
    TableModel table;
    for (const auto& [seat, kind] : seats)
        table.SeatKinds[static_cast<std::size_t>(FirstHandOfSeat(seat))] = kind;
    return table;
}

// The same inputs record is changed step by step, so later checks build on earlier settings. Three
// wanted and three seated needs no reseat, but a request forces one even when the counts agree.
TEST(DecideReseat, CountsAndRequests) {
    RandomEngine random(3);
    ReseatInputs in;
    in.Players = 3;
    in.ComputerSeats = 3;
    EXPECT_FALSE(DecideReseat(in, random).Reseat);

    in.ComputerSeats = 2;
    ReseatDecision d = DecideReseat(in, random);
    EXPECT_TRUE(d.Reseat);
    EXPECT_TRUE(d.ClearReseatRequest);
    EXPECT_EQ(d.ToSeat, 3);

    in.ComputerSeats = 3;
    in.ReseatRequested = true;
    EXPECT_TRUE(DecideReseat(in, random).Reseat);

    // The Seat Selection dialog's choice holds: a request is dropped, the selected count rules.
    in.SeatSelectionOn = true;
    // The selected count matches the three seats taken, so nobody moves, yet the request is still
    // reported for clearing; otherwise it would remain pending.
    in.SelectedComputerSeats = 3;
    d = DecideReseat(in, random);
    EXPECT_FALSE(d.Reseat);
    EXPECT_TRUE(d.ClearReseatRequest);
    in.SelectedComputerSeats = 1;
    d = DecideReseat(in, random);
    EXPECT_TRUE(d.Reseat);
    EXPECT_EQ(d.ToSeat, 1);
}

// One round in twenty gives about 500 reseats in 10000. The new number is drawn from 1 to Players,
// so it can equal the current 4 but is neither 0 nor above the wanted number.
TEST(DecideReseat, PlayersComeAndGoAboutOnceInTwentyRounds) {
    RandomEngine random(11);
    ReseatInputs in;
    in.PlayersComeAndGo = true;
    in.Players = 4;
    in.ComputerSeats = 4;
    int reseats = 0;
    std::set<int> counts;
    for (int i = 0; i < 10000; ++i) {
        const ReseatDecision d = DecideReseat(in, random);
        if (!d.Reseat) continue;
        ++reseats;
        counts.insert(d.ToSeat);
    }
    EXPECT_NEAR(reseats, 500, 80);
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3, 4}));
}

// Players keeps its default, and both the request and the coming and going are on. The number
// drawn must then be 0 and not the usual lowest value of 1.
TEST(DecideReseat, NobodyWantedSeatsNobody) {
    RandomEngine random(5);
    ReseatInputs in;
    in.PlayersComeAndGo = true;
    in.ReseatRequested = true;
    in.ComputerSeats = 2;
    const ReseatDecision d = DecideReseat(in, random);
    EXPECT_TRUE(d.Reseat);
    EXPECT_EQ(d.ToSeat, 0);
}

// The return value tells whether a computer hand was removed: true for a seat's first hand and for
// its split hand, false for a human and for a slot that was already empty.
TEST(ClearComputerSlot, ComputerHandsLoseBetsAndSeatHumansStay) {
    TableModel table = TableWithSeats({{2, SeatKind::Computer}, {4, SeatKind::Human}});
    table.SeatKinds[13] = SeatKind::ComputerSplit;
    for (int hand : {12, 13, 24})
        table.Bets(2, hand) = table.Bets(16, hand) = WComputerSeating(10);
    EXPECT_TRUE(ClearComputerSlot(table, 12));
    EXPECT_TRUE(ClearComputerSlot(table, 13));
    EXPECT_FALSE(ClearComputerSlot(table, 24));
    EXPECT_FALSE(ClearComputerSlot(table, 18));
    EXPECT_EQ(table.SeatKinds[12], SeatKind::Empty);
    EXPECT_EQ(table.SeatKinds[13], SeatKind::Empty);
    EXPECT_EQ(table.Bets(2, 12) + table.Bets(16, 12) + table.Bets(16, 13), Money());
    EXPECT_EQ(table.SeatKinds[24], SeatKind::Human);
    EXPECT_EQ(table.Bets(2, 24), WComputerSeating(10));
}

// A seat selection normally blocks random seating, but PlayersComeAndGo lifts that block. No
// wanted players or head-on play rules it out even without a selection.
TEST(MaySeatComputerPlayers, SelectionHeadOnAndNobodyWanted) {
    EXPECT_TRUE(MaySeatComputerPlayers(false, 2, {}));
    EXPECT_FALSE(MaySeatComputerPlayers(true, 2, {}));
    EXPECT_TRUE(MaySeatComputerPlayers(true, 2, With({Opt::PlayersComeAndGo})));
    EXPECT_FALSE(MaySeatComputerPlayers(false, 0, {}));
    EXPECT_FALSE(MaySeatComputerPlayers(false, 2, With({Opt::HeadOn})));
}

// Five of the six free seats are filled, so a repeated draw or one that lands on the human is
// likely under some of the 50 seeds. The set would come out smaller than five if a seat were
// returned twice.
TEST(SeatComputerPlayers, FreeSeatsOnlyEachOnce) {
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        RandomEngine random(seed);
        TableModel table = TableWithSeats({{4, SeatKind::Human}});
        const std::vector<int> seats = SeatComputerPlayers(table, 5, {}, random);
        ASSERT_EQ(seats.size(), 5U);
        EXPECT_EQ(std::set<int>(seats.begin(), seats.end()).size(), 5U);
        EXPECT_EQ(table.SeatKinds[24], SeatKind::Human);
        EXPECT_EQ(CountComputerSeats(table), 5);
    }
}

// Either option keeps computers off the end seats 1 and 7. A fresh table and a single player per
// draw leave all the allowed seats open, so 200 seeds are enough to reach all five.
TEST(SeatComputerPlayers, UltraRealAndMultipleActionRanges) {
    std::set<int> ultra;
    std::set<int> action;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        RandomEngine random(seed);
        TableModel a;
        for (int s : SeatComputerPlayers(a, 1, With({Opt::UltraReal}), random))
            ultra.insert(s);
        TableModel b;
        for (int s : SeatComputerPlayers(b, 1, With({Opt::MultipleAction}), random))
            action.insert(s);
    }
    EXPECT_EQ(ultra, (std::set<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(action, (std::set<int>{2, 3, 4, 5, 6}));
}

TEST(SeatComputerPlayers, EndsWhenNoQualifyingSeatIsLeft) {
    // Multiple Action with the user on seats 3 and 4: five wanted, three seats qualify.
    RandomEngine random(9);
    TableModel table = TableWithSeats({{3, SeatKind::Human}, {4, SeatKind::Human}});
    // The wanted number cannot be met, so the draw must end by itself with three seats instead of
    // searching forever.
    const std::vector<int> seats = SeatComputerPlayers(table, 5, With({Opt::MultipleAction}), random);
    EXPECT_EQ(std::set<int>(seats.begin(), seats.end()), (std::set<int>{2, 5, 6}));
}

// 7000 draws over seven seats should give about 1000 each, and the margin of 120 is about four
// standard deviations. The array has eight entries so that the seat number is the index, and entry
// 0 must stay unused.
TEST(SeatComputerPlayers, EverySeatEquallyLikely) {
    std::array<int, 8> hits{};
    RandomEngine random(21);
    for (int i = 0; i < 7000; ++i) {
        TableModel table;
        for (int s : SeatComputerPlayers(table, 1, {}, random))
            ++hits[static_cast<std::size_t>(s)];
    }
    EXPECT_EQ(hits[0], 0);
    for (int s = 1; s <= 7; ++s)
        EXPECT_NEAR(hits[static_cast<std::size_t>(s)], 1000, 120) << s;
}

TEST(SeatTournamentComputers, EmptySeatsWithChips) {
    TableModel table = TableWithSeats({{4, SeatKind::Human}});
    table.SeatBankrolls = {WComputerSeating(100), WComputerSeating(0),  WComputerSeating(100),
                           WComputerSeating(100), WComputerSeating(50), WComputerSeating(100),
                           WComputerSeating(100)};
    // Seat 2 is left out for having no chips and seat 4 because a human holds it. Seat 7 has 100
    // but stays empty, since tournament seating ends at seat 6.
    EXPECT_EQ(SeatTournamentComputers(table), (std::vector<int>{1, 3, 5, 6}));
    EXPECT_EQ(table.SeatKinds[12], SeatKind::Empty);
    EXPECT_EQ(table.SeatKinds[24], SeatKind::Human);
    EXPECT_EQ(table.SeatKinds[42], SeatKind::Empty);
}

}  // namespace
}  // namespace ovanta
