/*
 * Checks which seats the user and the other players get, and what follows from that in the
 * finished layout: card fans, double and split marks, and room per hand. Most tests start from
 * MakeInputs, change a few fields and go through BuildFresh, which seats the inputs again. They
 * call AssignSeats or MakeConsistent directly where the result is not part of the layout. The last
 * tests cover sprite sizes and inputs taken from a player record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Options.h"
#include "layout/LayoutTestSupport.h"
#include "layout/PlayerLayoutInputs.h"
#include "layout/SpriteMetrics.h"

namespace ovanta {

namespace {

namespace O = Opt;

// Copies a fixed-size array into a vector, so that it can be compared with the expected vectors in
// the case table and gtest can print both.
std::vector<int> V(const auto& array) {
    return std::vector<int>(array.begin(), array.end());
}

// Each seat owns six consecutive hand numbers, so seat s starts at hand 6 * s: hand 0 is the
// dealer, 18 is seat 3 and 42 is seat 7. The result has eight entries, one per seat in seat order.
std::vector<int> FirstHandRooms(const TableLayout& t) {
    std::vector<int> rooms;
    for (int hand = 0; hand <= 42; hand += 6)
        rooms.push_back(t.HandRoom[static_cast<std::size_t>(hand)]);
    return rooms;
}

// The layout marks a seat with -1, so this gives the indexes holding exactly -1. An array with -1
// at places 3 and 4 gives {3, 4}.
std::vector<int> Marked(const auto& array) {
    std::vector<int> seats;
    for (std::size_t i = 0; i < array.size(); ++i)
        if (array[i] == -1) seats.push_back(static_cast<int>(i));
    return seats;
}

// One table and what it must produce. The fan is compared whole, entry by entry, while mayDouble
// and maySplit list just the marked seat numbers. The user's places are hand numbers, not seat
// numbers: {18, 24, 0} means seats 3 and 4, with 0 for no seat.
struct SeatCase {
    const char* name;
    int tableFormat;
    std::vector<int> options;
    std::vector<int> fan;
    std::vector<int> mayDouble;
    std::vector<int> maySplit;
    std::vector<int> rooms;  // dealer and each first hand; a format's unused seat stays 0
    UserSeats users;
};

TEST(SeatModel, TablesOfEveryFormat) {
    // Formats 0 to 6 all appear here, some of them again with an option that changes the result.
    // With one human player, for example, "left 7" goes from hands 36 and 42 to 42 alone, while
    // its fan and rooms stay the same.
    const SeatCase cases[] = {
        {"top 6", 0, {}, {4, 2, 0, 0, 0, 0, 1, 0}, {4}, {2}, {10, 5, 6, 9, 9, 6, 5, 0}, {18, 24, 0}},
        {"top 7", 3, {}, {4, 2, 0, 0, 0, 0, 0, 1}, {5}, {2}, {10, 5, 6, 9, 10, 9, 6, 5}, {18, 24, 0}},
        {"ultra 6",
         0,
         {O::UltraReal},
         {0, 2, 0, 0, 0, 0, 0, 0},
         {4},
         {2},
         {10, 5, 8, 8, 8, 6, 5, 0},
         {18, 24, 0}},
        {"ultra 7",
         3,
         {O::UltraReal},
         {0, 2, 0, 0, 0, 0, 0, 0},
         {5},
         {2},
         {10, 5, 8, 8, 8, 8, 6, 5},
         {18, 24, 0}},
        {"action", 6, {}, {4, 2, 0, 0, 0, 0, 0, 1}, {5}, {2}, {10, 5, 7, 9, 10, 9, 7, 5}, {24, 0, 0}},
        {"head-on", 0, {O::HeadOn}, {4, 2, 0, 0, 0, 0, 1, 0}, {4}, {2}, {9, 5, 6, 8, 9, 6, 5, 0}, {18, 0, 0}},
        {"left 7", 4, {}, {1, 3, 3, 2, 2, 2, 0, 0}, {3, 4, 5}, {2}, {10, 4, 4, 5, 6, 5, 9, 9}, {36, 42, 0}},
        {"left 6", 1, {}, {1, 3, 3, 2, 2, 0, 0, 0}, {3, 4, 5}, {2}, {10, 4, 4, 4, 4, 9, 9, 0}, {30, 36, 0}},
        {"left 7 one",
         4,
         {O::OneHumanPlayer},
         {1, 3, 3, 2, 2, 2, 0, 0},
         {3, 4, 5},
         {2},
         {10, 4, 4, 5, 6, 5, 9, 9},
         {42, 0, 0}},
        {"right 7", 5, {}, {2, 0, 0, 1, 1, 1, 3, 3}, {3, 4}, {7}, {10, 9, 9, 5, 6, 5, 4, 4}, {6, 12, 0}},
        {"right 6", 2, {}, {2, 0, 0, 1, 1, 3, 3, 3}, {3, 4}, {6}, {10, 9, 9, 5, 4, 4, 4, 0}, {6, 12, 0}},
    };
    for (const auto& c : cases) {
        LayoutInputs in = MakeInputs(c.tableFormat, 1);
        for (int option : c.options)
            in.SetOption(option, true);
        const TableLayout t = BuildFresh(in);
        EXPECT_EQ(V(t.SeatFan), c.fan) << c.name;
        EXPECT_EQ(Marked(t.SeatMayDouble), c.mayDouble) << c.name;
        EXPECT_EQ(Marked(t.SeatMaySplit), c.maySplit) << c.name;
        EXPECT_EQ(FirstHandRooms(t), c.rooms) << c.name;
        // BuildFresh seats a copy, so the inputs here are still unseated and AssignSeats has to be
        // called again to see the user's places.
        const SeatAssignment seats = AssignSeats(in);
        EXPECT_EQ(seats.UserSpots, c.users) << c.name;
        for (int spot : {c.users.First, c.users.Second}) {
            // A 0 means the user has no such seat, and as an index it would point at the dealer.
            // SeatKinds is indexed by hand number, and kind 1 is the user.
            if (spot != 0) {
                EXPECT_EQ(seats.SeatKinds[static_cast<std::size_t>(spot)], 1) << c.name;
            }
        }
    }
}

// TournamentMode 0 is the running tournament here. The user then sits at hand 24, with the third
// seat at 30, and hand 18, a user's seat at the ordinary table of this format, is left empty.
TEST(SeatModel, TournamentAndThirdSeat) {
    LayoutInputs in = MakeInputs(3, 0);
    in.TournamentMode = 0;
    in.ThirdSeatSetting = 3;
    const TableLayout t = BuildFresh(in);
    EXPECT_EQ(AssignSeats(in).UserSpots, (UserSeats{24, 0, 30}));
    EXPECT_EQ(Marked(t.SeatMayDouble), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(Marked(t.SeatMaySplit), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(FirstHandRooms(t), (std::vector<int>{10, 5, 6, 9, 10, 9, 7, 5}));
    EXPECT_EQ(AssignSeats(in).SeatKinds[18], 0);
    // Every middle seat of the tournament table gets split bet places.
    for (int hand : {18, 24, 30})
        EXPECT_EQ(t.BetPos(hand + 2).X, t.BetPos(hand).X - t.ChipSize.Width) << hand;
}

// Head-On leaves a single occupied hand, 18, which is seat 3. The loop covers the whole array, so
// a kind left at a seat's later hands would fail as well.
TEST(SeatModel, HeadOnClearsEveryComputerSeat) {
    LayoutInputs in = MakeInputs(0, 2, {O::HeadOn});
    in.TournamentMode = 0;  // Head-On ends a tournament
    const SeatAssignment seats = AssignSeats(in);
    for (std::size_t hand = 0; hand < seats.SeatKinds.size(); ++hand)
        EXPECT_EQ(seats.SeatKinds[hand], hand == 18 ? 1 : 0) << hand;
}

// Both builds go into the same layout, and their order matters: the seven-seat table fills the
// entries of seat 7, whose first hand is 42, and the six-seat build after it must not touch them.
// BuildFresh would not do here, since it starts from a new layout each time.
TEST(SeatModel, UnusedSeatKeepsItsHandRoom) {
    TableLayout t;
    ASSERT_EQ(BuildTableLayout(MakeInputs(3, 0), t), "");
    ASSERT_EQ(BuildTableLayout(MakeInputs(0, 0), t), "");
    EXPECT_EQ(t.HandRoom[42], 5) << "the six-seat table leaves the seventh seat's entry";
    EXPECT_EQ(t.CardPos(420).X, 38) << "and its card places";
}

TEST(Consistency, PlayersFitTheSeatsLeft) {
    struct Case {
        int format;
        std::vector<int> options;
        int players;
        int expected;
    };
    // The user's seats come off the places at the table: six seats less two leave 4, less one
    // leave 5. With UltraReal, users and players together come to five, as 3 + 2 or 4 + 1. The
    // last case is already within its limit and stays as it is.
    const Case cases[] = {
        {0, {}, 5, 4},
        {0, {O::OneHumanPlayer}, 5, 5},
        {3, {O::UltraReal}, 5, 3},
        {3, {O::UltraReal, O::OneHumanPlayer}, 5, 4},
        {6, {}, 6, 4},
        {3, {}, 4, 4},
    };
    for (const auto& c : cases) {
        LayoutInputs in = MakeInputs(c.format, 1);
        for (int option : c.options)
            in.SetOption(option, true);
        in.Players = static_cast<std::int16_t>(c.players);
        EXPECT_EQ(MakeConsistent(in).Players, c.expected) << c.format << ' ' << c.players;
    }
}

// Format 6 switches Multiple Action on, which in turn clears OverUnder13. With Head-On also set,
// Multiple Action ends up off and OverUnder13 survives, which shows the order of the two rules.
// The last check is the reverse: at format 3 a Multiple Action option set by hand is cleared.
TEST(Consistency, HeadOnRunsBeforeMultipleActionAndFormatsDriveOption38) {
    LayoutInputs in = MakeInputs(6, 1, {O::HeadOn, O::OverUnder13, O::TippingAllowed});
    in.TournamentMode = 0;
    const LayoutInputs r = MakeConsistent(in);
    EXPECT_FALSE(r.Option(O::MultipleAction));
    EXPECT_TRUE(r.Option(O::OverUnder13)) << "the Multiple Action rule did not fire";
    EXPECT_FALSE(r.Option(O::TippingAllowed));
    EXPECT_EQ(r.TournamentMode, 2);

    const LayoutInputs action = MakeConsistent(MakeInputs(6, 1, {O::OverUnder13, O::DealerPeeksOnAce}));
    EXPECT_TRUE(action.Option(O::MultipleAction));
    EXPECT_FALSE(action.Option(O::OverUnder13));
    EXPECT_FALSE(action.Option(O::DealerPeeksOnAce));
    EXPECT_FALSE(MakeConsistent(MakeInputs(3, 1, {O::MultipleAction})).Option(O::MultipleAction));
}

TEST(Consistency, BadInputsAreRefusedAndLeaveTheLayout) {
    TableLayout t = BuildFresh(3, 0);
    const TableLayout before = t;
    // MakeInputs already runs AssignSeats on these values, so that call has to cope with a size
    // class of 4 and formats of 7 and -1 before the build refuses them. BuildFresh is avoided
    // because it reports a refused build as a test failure.
    EXPECT_NE(BuildTableLayout(MakeInputs(3, 4), t), "");
    EXPECT_NE(BuildTableLayout(MakeInputs(7, 0), t), "");
    EXPECT_NE(BuildTableLayout(MakeInputs(-1, 0), t), "");
    EXPECT_EQ(t.CardPosTable, before.CardPosTable);
}

TEST(SpriteMetrics, EveryClass) {
    struct Case {
        int sizeClass;
        Size16 card, ultraCard, chip;
        int step, edge, turnMark;
    };
    // Classes 2 and 3 share the card and turn mark sizes and differ in their chips and in the
    // ultra card, so the card size alone does not identify the class.
    const Case cases[] = {
        {0, {67, 92}, {100, 64}, {33, 25}, 3, 11, 32},
        {1, {84, 115}, {78, 80}, {41, 31}, 4, 14, 40},
        {2, {107, 147}, {100, 103}, {53, 40}, 5, 18, 51},
        {3, {107, 147}, {125, 129}, {66, 50}, 6, 22, 51},
    };
    for (const auto& c : cases) {
        const SpriteMetricsResult m = SpriteMetrics(c.sizeClass, false, false);
        EXPECT_EQ(m.CardSize, c.card) << c.sizeClass;
        EXPECT_EQ(SpriteMetrics(c.sizeClass, true, false).CardSize, c.ultraCard) << c.sizeClass;
        EXPECT_EQ(m.ChipSize, c.chip) << c.sizeClass;
        EXPECT_EQ(m.ChipStep, c.step) << c.sizeClass;
        EXPECT_EQ(m.ChipEdge, c.edge) << c.sizeClass;
        EXPECT_EQ(m.TurnMarkSize, c.turnMark) << c.sizeClass;
    }
    // The third argument enlarges the cards of classes 1 and 2, here from 84 by 115 to 107 by 147
    // and from 107 by 147 to 168 by 230. Class 3 keeps its ordinary size.
    EXPECT_EQ(SpriteMetrics(1, false, true).CardSize, (Size16{107, 147}));
    EXPECT_EQ(SpriteMetrics(2, false, true).CardSize, (Size16{168, 230}));
    EXPECT_EQ(SpriteMetrics(3, false, true).CardSize, (Size16{107, 147}));
}

TEST(PlayerInputs, TakenFromTheRecordWithoutChangingIt) {
    PlayerRecord record;
    SetOption(record, O::OneHumanPlayer, true);
    record.Players = 6;
    record.SeatSelection[3] = 2;
    const PlayerRecord before = record;
    // The size class comes before the table format, the other way round from MakeInputs. Format 4
    // with one human player puts the user at hand 42, as in the "left 7 one" case above.
    LayoutInputs in = LayoutInputsFromPlayer(record, 2, 4);
    EXPECT_TRUE(in.Option(O::OneHumanPlayer));
    EXPECT_FALSE(in.Option(O::HeadOn));
    EXPECT_EQ(in.SeatSelection[3], 2);
    TableLayout t;
    in.Seats = AssignSeats(in);
    ASSERT_EQ(BuildTableLayout(in, t), "");
    EXPECT_EQ(in.Seats.UserSpots.First, 42);
    EXPECT_EQ(record.Players, before.Players) << "the build leaves the record alone";
}

}  // namespace

}  // namespace ovanta
