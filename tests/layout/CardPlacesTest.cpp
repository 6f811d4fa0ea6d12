/*
 * Checks the geometry of a card table: where cards, bets and room ends land with the dealer at the
 * top, left or right, over four size classes. The layout tests build a table with BuildFresh from
 * a format, a size class and optional settings, then compare its coordinates with literal numbers.
 * The last tests instead run the dealer and burn card functions on a layout and look at the slots
 * they wrote. Slots are found by arithmetic: hand h of seat s starts at card slot 10 * (6s + h)
 * and bets at place 6s + h, while slots below 60 serve the dealer and the burn cards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "layout/CardPlaces.h"
#include "layout/LayoutTestSupport.h"

namespace ovanta {

namespace {

namespace O = Opt;

// The casts let plain ints into the 16-bit fields of Point16, which braces would otherwise refuse
// as narrowing. Coordinates must therefore stay within -32768 to 32767. Negative ones are normal
// here, since split hands and long columns can reach past the left or top edge.
Point16 P(int x, int y) {
    return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

// Gathers the X of consecutive slots so that a whole row can be compared at once. Ten slots belong
// to one hand, so a count above ten would run on into the next hand's places.
std::vector<int> CardXs(const TableLayout& t, int firstSlot, int count) {
    std::vector<int> xs;
    for (int k = 0; k < count; ++k)
        xs.push_back(t.CardPos(firstSlot + k).X);
    return xs;
}

// The same walk for Y. A smaller Y lies higher on the table, so a falling list means a column that
// climbs.
std::vector<int> CardYs(const TableLayout& t, int firstSlot, int count) {
    std::vector<int> ys;
    for (int k = 0; k < count; ++k)
        ys.push_back(t.CardPos(firstSlot + k).Y);
    return ys;
}

// Dealer at the top, every size class: middle seats, end seats and bets.
struct TopCase {
    // Seven selects table format 3 in the test; any other value selects format 0, which is laid
    // out for six seats.
    int seats;
    int sizeClass;
    // Expected CardDrift, which is 0 in the seven-seat cases and grows from 12 to 24 with the size
    // class in the six-seat ones.
    int drift;
    // How far to the left of the seat's first card the second split hand, at slot 60 * seat + 20,
    // begins.
    int splitOffset;
    // Runs in parallel with ys and betYs and holds seats - 2 entries, because the first and last
    // seats have fields of their own. The test loops over the size of xs alone, so a shorter ys or
    // betYs would be read past its end.
    std::vector<int> xs;  // seats 2 ..
    std::vector<int> ys;
    Point16 seat1First;
    Point16 lastSeatFirst;
    std::vector<int> betYs;
    Point16 bet6;
    Point16 betLast;
    std::vector<int> seatBetY;  // indexes 1..
};

// Needs no state of its own: the parameter describes the table and the test body builds a new
// layout from it.
class DealerTopTable : public ::testing::TestWithParam<TopCase> {};

TEST_P(DealerTopTable, MatchesTheTableOfEverySizeClass) {
    const TopCase& c = GetParam();
    const TableLayout t = BuildFresh(c.seats == 7 ? 3 : 0, c.sizeClass);
    EXPECT_EQ(t.CardDrift, c.drift);
    for (std::size_t i = 0; i < c.xs.size(); ++i) {
        // Index 0 stands for seat 2. With seven seats the five entries reach seat 6, and seat 7 is
        // left to lastSeatFirst.
        const int seat = static_cast<int>(i) + 2;
        EXPECT_EQ(t.CardPos(60 * seat), P(c.xs[i], c.ys[i])) << "seat " << seat;
        // For seat 6 of the seven-seat table at class 0 this is slot 380, expected at 2 - 24 =
        // -22, partly off the left edge.
        EXPECT_EQ(t.CardPos(60 * seat + 20).X, c.xs[i] - c.splitOffset) << "seat " << seat;
        EXPECT_EQ(t.BetPos(6 * seat).Y, c.betYs[i]) << "seat " << seat;
    }
    // The end seats are compared as whole points, cards first and then bets, as they do not follow
    // the curve of the middle seats: at class 0 seat 1 sits at Y 5 while seat 2 sits at 190.
    EXPECT_EQ(t.CardPos(60), c.seat1First);
    EXPECT_EQ(t.CardPos(60 * c.seats), c.lastSeatFirst);
    EXPECT_EQ(t.BetPos(6), c.bet6);
    EXPECT_EQ(t.BetPos(6 * c.seats), c.betLast);
    // SeatBetY[0] is skipped here, since the expected list begins with index 1.
    for (std::size_t i = 0; i < c.seatBetY.size(); ++i)
        EXPECT_EQ(t.SeatBetY[i + 1], c.seatBetY[i]) << i;
}

// Four size classes with seven seats, then the same four with six. Within a case the card heights
// are symmetrical about the middle of the table, for example 190, 241, 260, 241, 190, so a change
// to one middle seat should normally have a matching one on the other side.
INSTANTIATE_TEST_SUITE_P(Classes, DealerTopTable,
                         ::testing::Values(TopCase{7,
                                                   0,
                                                   0,
                                                   24,
                                                   {570, 428, 286, 144, 2},
                                                   {190, 241, 260, 241, 190},
                                                   P(536, 5),
                                                   P(38, 5),
                                                   {288, 358, 372, 358, 288},
                                                   P(573, 56),
                                                   P(-32, 56),
                                                   {110, 180, 200, 180, 165}},
                                           TopCase{7,
                                                   1,
                                                   0,
                                                   30,
                                                   {714, 536, 358, 180, 2},
                                                   {238, 302, 326, 302, 238},
                                                   P(669, 6),
                                                   P(47, 6),
                                                   {360, 448, 466, 448, 360},
                                                   P(717, 70),
                                                   P(-40, 70),
                                                   {138, 225, 250, 225, 206}},
                                           TopCase{7,
                                                   2,
                                                   0,
                                                   37,
                                                   {914, 686, 458, 230, 2},
                                                   {304, 386, 416, 386, 304},
                                                   P(857, 8),
                                                   P(60, 8),
                                                   {461, 573, 595, 573, 461},
                                                   P(917, 90),
                                                   P(-52, 90),
                                                   {176, 288, 320, 288, 264}},
                                           TopCase{7,
                                                   3,
                                                   0,
                                                   37,
                                                   {1170, 878, 586, 294, 2},
                                                   {380, 482, 520, 482, 380},
                                                   P(1103, 10),
                                                   P(70, 10),
                                                   {576, 716, 744, 716, 576},
                                                   P(1147, 112),
                                                   P(-65, 112),
                                                   {220, 360, 400, 360, 330}},
                                           TopCase{6,
                                                   0,
                                                   12,
                                                   25,
                                                   {536, 358, 180, 2},
                                                   {190, 250, 250, 190},
                                                   P(536, 5),
                                                   P(38, 5),
                                                   {288, 365, 365, 288},
                                                   P(573, 56),
                                                   P(-32, 56),
                                                   {125, 190, 190, 175}},
                                           TopCase{6,
                                                   1,
                                                   15,
                                                   31,
                                                   {668, 446, 224, 2},
                                                   {238, 313, 313, 238},
                                                   P(669, 6),
                                                   P(47, 6),
                                                   {360, 456, 456, 360},
                                                   P(717, 70),
                                                   P(-40, 70),
                                                   {156, 238, 238, 219}},
                                           TopCase{6,
                                                   2,
                                                   19,
                                                   39,
                                                   {857, 572, 287, 2},
                                                   {304, 400, 400, 304},
                                                   P(857, 8),
                                                   P(60, 8),
                                                   {461, 584, 584, 461},
                                                   P(917, 90),
                                                   P(-52, 90),
                                                   {200, 304, 304, 280}},
                                           TopCase{6,
                                                   3,
                                                   24,
                                                   39,
                                                   {1100, 734, 368, 2},
                                                   {380, 500, 500, 380},
                                                   P(1103, 10),
                                                   P(70, 10),
                                                   {576, 730, 730, 576},
                                                   P(1147, 112),
                                                   P(-65, 112),
                                                   {250, 380, 380, 350}}));

TEST(DealerTop, SevenSeatsAtClassZeroInDetail) {
    const TableLayout t = BuildFresh(3, 0);
    // A column rises 19 four times, then 17.
    EXPECT_EQ(CardYs(t, 120, 7), (std::vector<int>{190, 171, 152, 133, 114, 97, 80}));
    // The end seats spread their cards sideways, towards the middle of the table: seat 1 steps
    // left by 17 and seat 7 steps right by 18.
    EXPECT_EQ(CardXs(t, 60, 3), (std::vector<int>{536, 519, 502}));
    EXPECT_EQ(CardXs(t, 420, 3), (std::vector<int>{38, 56, 74}));
    // Split hands 6s+1..6s+4, and 6s+1 on the places of 6s+4.
    EXPECT_EQ((std::vector<int>{t.CardPos(370).X, t.CardPos(380).X, t.CardPos(390).X, t.CardPos(400).X}),
              (std::vector<int>{-70, -22, -46, -70}));
    // The shared places hold for later cards too, not just the first: slot 375 is card index 5 of
    // split hand 1 and slot 405 is card index 5 of split hand 4.
    EXPECT_EQ(t.CardPos(375), t.CardPos(405));
    // Room ends: card index HandRoom - 1.
    EXPECT_EQ(t.RoomEndPos[1], t.CardPos(64));
    // RoomEndPos is indexed by seat, and the room differs between seats. Slot 249 is card index 9
    // of seat 4, so its room is 10; slot 188 is card index 8 of seat 3, so its room is 9; seat 1
    // above has room for 5.
    EXPECT_EQ(t.RoomEndPos[4], t.CardPos(249));
    EXPECT_EQ(t.RoomEndPos[3], t.CardPos(188));
    // Seat 2 may split: its split hands get bet places.
    EXPECT_EQ(t.BetPos(13), P(498, 288));
    // Split hands 2 to 4 step left by 33 from the seat's first card at X 570: 537, 504, 471. Split
    // hand 1 does not follow that step; its 498 is 570 - 3 * 24, the same X as its cards.
    EXPECT_EQ(t.BetPos(14), P(537, 288));
    EXPECT_EQ(t.BetPos(15), P(504, 288));
    EXPECT_EQ(t.BetPos(16), P(471, 288));
}

TEST(DealerTop, SixSeatsDriftTheFirstCardsRight) {
    const TableLayout t = BuildFresh(0, 0);
    // The drift of 12 applies to the first three steps and then stops, so the fourth and fifth
    // cards share X 394.
    EXPECT_EQ(CardXs(t, 180, 5), (std::vector<int>{358, 370, 382, 394, 394}));
    EXPECT_EQ(t.BetPos(12), P(569, 288));  // seat 2's bet moves right by a chip
    // Split hand 1 lies three split offsets to the left, 536 - 3 * 25 = 461, and split hand 2 just
    // one, 536 - 25 = 511.
    EXPECT_EQ(t.CardPos(130).X, 461);
    EXPECT_EQ(t.CardPos(140).X, 511);
}

// Expected X of the first four dealer cards for one size class. The left-to-right row is read from
// slot 0, and the three templates from slots 10, 20 and 30. In the cases below, hole differs from
// wide in its second card alone: at class 0 that card moves from 385 to 290, between the first
// card and the third.
struct DealerTopTemplates {
    int sizeClass;
    std::vector<int> leftToRight;
    std::vector<int> wide;
    std::vector<int> overlapping;
    std::vector<int> hole;
};

TEST(DealerTop, DealerTemplatesAndLeftToRightRow) {
    const DealerTopTemplates cases[] = {
        {0, {190, 238, 256, 274}, {320, 385, 255, 190}, {365, 385, 345, 325}, {320, 290, 255, 190}},
        {1, {238, 298, 320, 342}, {400, 481, 318, 236}, {456, 481, 431, 406}, {400, 362, 318, 236}},
        {2, {304, 381, 410, 439}, {512, 616, 408, 304}, {584, 616, 552, 520}, {512, 464, 408, 304}},
        {3, {380, 476, 512, 548}, {667, 770, 564, 461}, {730, 770, 690, 650}, {667, 607, 564, 461}},
    };
    for (const auto& c : cases) {
        // Without the option the three templates are filled and slot 0 stays at its zero default.
        // With the option it is the other way round: the row starting at slot 0 is written and
        // slot 10 keeps the default.
        const TableLayout off = BuildFresh(3, c.sizeClass);
        EXPECT_EQ(CardXs(off, 10, 4), c.wide) << c.sizeClass;
        EXPECT_EQ(CardXs(off, 20, 4), c.overlapping) << c.sizeClass;
        EXPECT_EQ(CardXs(off, 30, 4), c.hole) << c.sizeClass;
        EXPECT_EQ(off.CardPos(0), Point16{}) << "slot 0 waits for a template";
        EXPECT_EQ(off.CardPos(10).Y, 1);

        const TableLayout on = BuildFresh(3, c.sizeClass, {O::DealerCardsLeftToRight});
        EXPECT_EQ(CardXs(on, 0, 4), c.leftToRight) << c.sizeClass;
        EXPECT_EQ(on.CardPos(10), Point16{}) << "templates not written";
    }
    // The left-to-right row opens with a wide gap and then closes up. At class 0 it goes 190, 238,
    // 256 and on by 18, which puts slot 9 at 274 + 6 * 18 = 382. At class 3 the step is 36, giving
    // 548 + 6 * 36 = 764.
    EXPECT_EQ(BuildFresh(3, 0, {O::DealerCardsLeftToRight}).CardPos(9).X, 382);
    EXPECT_EQ(BuildFresh(3, 3, {O::DealerCardsLeftToRight}).CardPos(9).X, 764);
    // The overlapping template goes on past its four listed cards with the same step of 20: slot
    // 23 is at 325 and slot 24 at 305.
    EXPECT_EQ(CardXs(BuildFresh(3, 0), 24, 6), (std::vector<int>{305, 285, 265, 245, 225, 205}));
}

TEST(DealerTop, TellingRows) {
    // Head-On at 800 wide.
    const TableLayout headOn = BuildFresh(0, 1, {O::HeadOn});
    EXPECT_EQ(headOn.CardDrift, 24);
    // Read from seat 5 down to seat 2, so X climbs from left to right in equal steps of 258.
    EXPECT_EQ((std::vector<int>{headOn.CardPos(300).X, headOn.CardPos(240).X, headOn.CardPos(180).X,
                                headOn.CardPos(120).X}),
              (std::vector<int>{2, 260, 518, 776}));
    EXPECT_EQ(headOn.CardPos(180).Y, 255);
    // Here the drift of 24 lasts for six steps instead of three, 776 + 6 * 24 = 920, and then
    // holds.
    EXPECT_EQ(CardXs(headOn, 120, 8), (std::vector<int>{776, 800, 824, 848, 872, 896, 920, 920}));
    // Four rises of 32 are followed by rises of 29. The column passes the top edge at the seventh
    // card, and its Y is kept as a negative number.
    EXPECT_EQ(CardYs(headOn, 120, 8), (std::vector<int>{180, 148, 116, 84, 52, 23, -6, -35}));
    // Place 18 is seat 3's own bet and place 22 its split hand 4; both lie on the same line.
    EXPECT_EQ(headOn.BetPos(18).Y, 425);
    EXPECT_EQ(headOn.BetPos(22).Y, 425);
    EXPECT_EQ(headOn.SeatBetY[2], 150);
    const TableLayout headOn1024 = BuildFresh(0, 2, {O::HeadOn});
    EXPECT_EQ(headOn1024.CardPos(180).X - headOn1024.CardPos(240).X, 330);
    EXPECT_EQ(headOn1024.BetPos(18).Y, 568);

    // Ultra-Real, seven seats, 800 wide: cards 78 x 80.
    const TableLayout ultra = BuildFresh(3, 1, {O::UltraReal});
    EXPECT_EQ(ultra.CardSize, (Size16{78, 80}));
    EXPECT_EQ((std::vector<int>{ultra.CardPos(360).Y, ultra.CardPos(300).Y, ultra.CardPos(240).Y,
                                ultra.CardPos(180).Y, ultra.CardPos(120).Y}),
              (std::vector<int>{268, 332, 356, 332, 268}));
    std::vector<int> rises;
    std::vector<int> splitRises;
    for (int k = 0; k < 5; ++k) {
        // Y falls as the column climbs, so subtracting the next card's Y gives a positive rise.
        // Both kinds of hand shorten the fifth rise by 3, from 22 to 19 and from 24 to 21, which
        // shows that split hands keep a spacing of their own.
        rises.push_back(ultra.CardPos(120 + k).Y - ultra.CardPos(121 + k).Y);
        splitRises.push_back(ultra.CardPos(140 + k).Y - ultra.CardPos(141 + k).Y);
    }
    EXPECT_EQ(rises, (std::vector<int>{22, 22, 22, 22, 19}));
    EXPECT_EQ(splitRises, (std::vector<int>{24, 24, 24, 24, 21}));
}

TEST(DealerTop, MultipleActionMovesOnlyRoomEnds) {
    const TableLayout plain = BuildFresh(3, 0);
    const TableLayout action = BuildFresh(6, 0);
    // Y 80 is the height of the seventh card in a seven-seat column at class 0, reached from 190
    // after four rises of 19 and two of 17.
    EXPECT_EQ(action.RoomEndPos[2], P(570, 80));
    EXPECT_EQ(action.RoomEndPos[6], P(2, 80));
    for (int slot = 0; slot <= 480; ++slot)
        EXPECT_EQ(action.CardPos(slot), plain.CardPos(slot)) << slot;
    // Place 26 is split hand 2 of seat 4, whose first card is at X 286. The bet lies 33 to its
    // left, the same rule as for seat 2 in the plain seven-seat layout.
    EXPECT_EQ(action.BetPos(26), P(286 - 33, 372));  // the user's single seat splits
}

// Dealer at a side: first card and bet of every seat, every class.
struct SideCase {
    // Formats 4 and 1 put the dealer on the left with seven and six seats; formats 5 and 2 put the
    // dealer on the right with seven and six.
    int tableFormat;
    int sizeClass;
    // Entry 0 is seat 1, unlike the lists of TopCase, so the end seats are included. bets must be
    // at least as long, because the loop is bounded by firstCards.
    std::vector<Point16> firstCards;
    std::vector<Point16> bets;
    // Index in SeatBetY that the first expected value belongs to: 1 in the left-hand cases and 0
    // in the right-hand ones. Getting it wrong would shift the whole comparison by one seat.
    int firstSeatBetIndex;
    std::vector<int> seatBetY;
};

class DealerSideTable : public ::testing::TestWithParam<SideCase> {};

TEST_P(DealerSideTable, MatchesTheTableOfEverySizeClass) {
    const SideCase& c = GetParam();
    const TableLayout t = BuildFresh(c.tableFormat, c.sizeClass);
    for (std::size_t i = 0; i < c.firstCards.size(); ++i) {
        const int seat = static_cast<int>(i) + 1;
        EXPECT_EQ(t.CardPos(60 * seat), c.firstCards[i]) << "seat " << seat;
        EXPECT_EQ(t.BetPos(6 * seat), c.bets[i]) << "seat " << seat;
    }
    for (std::size_t i = 0; i < c.seatBetY.size(); ++i)
        EXPECT_EQ(t.SeatBetY[i + static_cast<std::size_t>(c.firstSeatBetIndex)], c.seatBetY[i]) << i;
}

// Lets the tables below be written as bare number pairs; each pair goes through P, so the 16-bit
// range applies here as well.
std::vector<Point16> Pts(std::initializer_list<std::pair<int, int>> list) {
    std::vector<Point16> v;
    for (auto [x, y] : list)
        v.push_back(P(x, y));
    return v;
}

// With the dealer on the left, seats run from the top row, over the far right side, to the bottom
// row. At format 4, seats 1 and 2 have Y 16, seats 3 to 5 go down from 38 to 280, and seats 6 and
// 7 have Y 310.
INSTANTIATE_TEST_SUITE_P(
    Left, DealerSideTable,
    ::testing::Values(
        SideCase{4,
                 0,
                 Pts({{169, 16}, {310, 16}, {485, 38}, {497, 159}, {485, 280}, {310, 310}, {169, 310}}),
                 Pts({{169, 7}, {310, 7}, {518, 87}, {528, 208}, {518, 329}, {310, 400}, {169, 400}}),
                 1,
                 {110, 180, 200, 180, 252, 252}},
        SideCase{4,
                 1,
                 Pts({{212, 20}, {389, 20}, {606, 46}, {618, 198}, {606, 350}, {389, 388}, {212, 388}}),
                 Pts({{212, 9}, {389, 9}, {648, 109}, {660, 261}, {648, 413}, {389, 501}, {212, 501}}),
                 1,
                 {138, 225, 250, 225, 316, 316}},
        SideCase{4,
                 2,
                 Pts({{270, 26}, {495, 26}, {776, 62}, {788, 255}, {776, 448}, {495, 496}, {270, 496}}),
                 Pts({{270, 11}, {495, 11}, {829, 139}, {845, 332}, {829, 525}, {495, 640}, {270, 640}}),
                 1,
                 {176, 288, 320, 288, 404, 404}},
        SideCase{4,
                 3,
                 Pts({{274, 32}, {502, 32}, {970, 184}, {982, 372}, {970, 560}, {502, 620}, {274, 620}}),
                 Pts({{274, 14}, {502, 14}, {1036, 174}, {1056, 362}, {1036, 550}, {502, 800}, {274, 800}}),
                 1,
                 {220, 360, 400, 360, 505, 505}},
        SideCase{1,
                 0,
                 Pts({{160, 16}, {336, 16}, {500, 103}, {500, 234}, {327, 310}, {151, 310}}),
                 Pts({{160, 7}, {336, 7}, {528, 151}, {528, 281}, {327, 400}, {151, 400}}),
                 1,
                 {125, 190, 190, 252, 252}},
        SideCase{1,
                 1,
                 Pts({{201, 20}, {422, 20}, {625, 128}, {625, 292}, {411, 388}, {190, 388}}),
                 Pts({{201, 9}, {422, 9}, {660, 189}, {660, 351}, {411, 501}, {190, 501}}),
                 1,
                 {156, 238, 238, 316, 316}},
        SideCase{1,
                 2,
                 Pts({{256, 26}, {537, 26}, {800, 165}, {800, 374}, {523, 496}, {242, 496}}),
                 Pts({{256, 11}, {537, 11}, {845, 241}, {845, 449}, {523, 640}, {242, 640}}),
                 1,
                 {200, 304, 304, 404, 404}},
        SideCase{1,
                 3,
                 Pts({{266, 32}, {564, 32}, {1000, 260}, {1000, 468}, {536, 620}, {238, 620}}),
                 Pts({{266, 14}, {564, 14}, {1056, 302}, {1056, 562}, {536, 800}, {238, 800}}),
                 1,
                 {250, 380, 380, 505, 505}}));

// Seats run the other way round, from the bottom row up the far left side to the top. With seven
// seats the heights are those of the left-hand table in reverse. With six seats the two side seats
// break that mirror: at class 0 they sit at 216 and 85, against 234 and 103 on the left.
INSTANTIATE_TEST_SUITE_P(
    Right, DealerSideTable,
    ::testing::Values(
        SideCase{5,
                 0,
                 Pts({{474, 310}, {333, 310}, {93, 280}, {81, 159}, {93, 38}, {263, 16}, {404, 16}}),
                 Pts({{474, 400}, {333, 400}, {23, 329}, {13, 208}, {23, 87}, {263, 7}, {404, 7}}),
                 0,
                 {252, 252, 180, 200, 180, 165}},
        SideCase{5,
                 1,
                 Pts({{592, 388}, {415, 388}, {116, 350}, {104, 198}, {116, 46}, {327, 20}, {504, 20}}),
                 Pts({{592, 501}, {415, 501}, {30, 413}, {17, 261}, {30, 109}, {327, 9}, {504, 9}}),
                 0,
                 {316, 316, 225, 250, 225, 206}},
        SideCase{5,
                 2,
                 Pts({{759, 496}, {534, 496}, {149, 448}, {137, 255}, {149, 62}, {422, 26}, {647, 26}}),
                 Pts({{759, 640}, {534, 640}, {36, 525}, {20, 332}, {36, 139}, {422, 11}, {647, 11}}),
                 0,
                 {404, 404, 288, 320, 288, 264}},
        SideCase{5,
                 3,
                 Pts({{1012, 620}, {784, 620}, {223, 560}, {211, 372}, {223, 184}, {671, 32}, {899, 32}}),
                 Pts({{1012, 800}, {784, 800}, {46, 550}, {26, 362}, {46, 174}, {671, 14}, {899, 14}}),
                 0,
                 {505, 505, 360, 400, 360, 330}},
        SideCase{2,
                 0,
                 Pts({{439, 310}, {263, 310}, {63, 216}, {63, 85}, {236, 16}, {412, 16}}),
                 Pts({{439, 400}, {263, 400}, {13, 277}, {13, 147}, {236, 7}, {412, 7}}),
                 0,
                 {252, 252, 190, 190, 175}},
        SideCase{2,
                 1,
                 Pts({{548, 388}, {327, 388}, {79, 270}, {79, 106}, {296, 20}, {517, 20}}),
                 Pts({{548, 501}, {327, 501}, {17, 346}, {17, 184}, {296, 9}, {517, 9}}),
                 0,
                 {316, 316, 238, 238, 219}},
        SideCase{2,
                 2,
                 Pts({{703, 496}, {422, 496}, {101, 345}, {101, 136}, {378, 26}, {659, 26}}),
                 Pts({{703, 640}, {422, 640}, {20, 443}, {20, 235}, {378, 11}, {659, 11}}),
                 0,
                 {404, 404, 304, 304, 280}},
        SideCase{2,
                 3,
                 Pts({{942, 620}, {644, 620}, {163, 378}, {163, 170}, {418, 32}, {716, 32}}),
                 Pts({{942, 800}, {644, 800}, {26, 554}, {26, 294}, {418, 14}, {716, 14}}),
                 0,
                 {505, 505, 380, 380, 350}}));

TEST(DealerSide, ClassZeroDetails) {
    const TableLayout left7 = BuildFresh(4, 0);
    // Seat 5 faces the dealer, so its cards advance towards the left, in four steps of 18 and then
    // one of 17.
    EXPECT_EQ(CardXs(left7, 300, 6), (std::vector<int>{485, 467, 449, 431, 413, 396}));
    // At a side seat the split hands are stacked in Y instead of X. From the first card at 280
    // they go up by 24: hand 2 at 256, hand 3 at 232, hand 4 at 208, and hand 1 shares the place
    // of hand 4.
    EXPECT_EQ((std::vector<int>{left7.CardPos(310).Y, left7.CardPos(320).Y, left7.CardPos(330).Y,
                                left7.CardPos(340).Y}),
              (std::vector<int>{208, 256, 232, 208}));
    EXPECT_EQ(left7.RoomEndPos[4], left7.CardPos(245));
    EXPECT_EQ(left7.RoomEndPos[6], left7.CardPos(368));
    // The bet rule of the top table holds on the bottom row too. From seat 7's first card at X
    // 169, hand 1 is at 169 - 3 * 24 = 97, and hands 2 to 4 are at 136, 103 and 70 in steps of 33.
    EXPECT_EQ(left7.BetPos(43), P(97, 400));
    EXPECT_EQ(left7.BetPos(44), P(136, 400));
    EXPECT_EQ(left7.BetPos(45), P(103, 400));
    EXPECT_EQ(left7.BetPos(46), P(70, 400));
    EXPECT_EQ(left7.CardPos(310).Y, 208);  // far-edge split y
    // Split hand 1 of seat 3 goes three offsets above the first card: 38 - 3 * 24 = -34. Clamping
    // it to the table would break the even spacing of the split hands.
    EXPECT_EQ(BuildFresh(4, 0).CardPos(190).Y, -34) << "negative y stored as it is";

    const TableLayout left6 = BuildFresh(1, 0);
    EXPECT_EQ(CardXs(left6, 180, 6), (std::vector<int>{500, 482, 464, 446, 428, 411}));
    // For side seats the drift turns with the cards: it moves them up by 12 for three steps and
    // then stops, while X carries the main spacing.
    EXPECT_EQ(CardYs(left6, 180, 5), (std::vector<int>{103, 91, 79, 67, 67}));
    // The first three steps of a split hand are much shorter than those of the main hand, 7
    // against 18, and only then widen to 19 and 17.
    EXPECT_EQ(CardXs(left6, 200, 6), (std::vector<int>{500, 493, 486, 479, 460, 443}));
    // Bottom and top rows drift in opposite directions: seat 5 on the bottom moves right by 12,
    // and seat 1 on the top, checked below, moves left by 12.
    EXPECT_EQ(CardXs(left6, 300, 5), (std::vector<int>{327, 339, 351, 363, 363}));
    EXPECT_EQ(CardYs(left6, 300, 5), (std::vector<int>{310, 291, 272, 253, 234}));
    EXPECT_EQ(CardXs(left6, 60, 5), (std::vector<int>{160, 148, 136, 124, 124}));

    const TableLayout right6 = BuildFresh(2, 0);
    EXPECT_EQ(CardXs(right6, 180, 5), (std::vector<int>{63, 82, 101, 120, 139}));
    EXPECT_EQ(CardYs(right6, 180, 4), (std::vector<int>{216, 204, 192, 180}));
    // With six seats the split offset is 25, counted from the first card at Y 216: hand 2 at 191,
    // hand 3 at 166 and hand 1 at 216 - 75 = 141.
    EXPECT_EQ((std::vector<int>{right6.CardPos(190).Y, right6.CardPos(200).Y, right6.CardPos(210).Y}),
              (std::vector<int>{141, 191, 166}));
    // On this side the first step of a split hand is longer than the main hand's, 31 against 19, a
    // difference equal to the drift of 12.
    EXPECT_EQ(right6.CardPos(201).X - right6.CardPos(200).X, 31);
}

struct SideDealerCase {
    int tableFormat;
    int sizeClass;
    // One X for the whole dealer column; the lists below hold Y values.
    int x;
    std::vector<int> leftToRight;  // first two and last
    std::vector<int> wide;
    std::vector<int> overlapping;
    std::vector<int> hole;
};

TEST(DealerSide, DealerColumn) {
    // The two sides run in opposite directions: after the first two cards the templates go down
    // the table on the left and up it on the right. The second card of wide comes before the
    // first, so format 4 at class 0 reads 40, 109, 178, 247 from the top, in steps of 69. Unlike
    // the row at the top, the left-to-right column has no wider first gap: 200 - 9 * 18 = 38.
    const SideDealerCase cases[] = {
        {4, 0, 14, {200, 182, 38}, {109, 40, 178, 247}, {60, 40, 80, 100}, {109, 139, 178, 247}},
        {4, 1, 16, {250, 228, 52}, {136, 50, 222, 308}, {75, 50, 100, 125}, {136, 174, 222, 308}},
        {4, 2, 21, {320, 291, 59}, {174, 64, 284, 394}, {96, 64, 128, 160}, {174, 222, 284, 394}},
        {4, 3, 21, {400, 364, 76}, {191, 80, 302, 413}, {120, 80, 160, 200}, {191, 251, 302, 413}},
        {5, 0, 556, {173, 155, 11}, {171, 240, 102, 33}, {220, 240, 200, 180}, {171, 141, 102, 33}},
        {5, 1, 696, {216, 194, 18}, {214, 300, 128, 42}, {275, 300, 250, 225}, {214, 176, 128, 42}},
        {5, 2, 891, {277, 248, 16}, {274, 384, 164, 54}, {352, 384, 320, 288}, {274, 226, 164, 54}},
        {5, 3, 1146, {373, 337, 49}, {369, 480, 258, 147}, {440, 480, 400, 360}, {369, 309, 258, 147}},
    };
    for (const auto& c : cases) {
        const TableLayout off = BuildFresh(c.tableFormat, c.sizeClass);
        EXPECT_EQ(CardYs(off, 10, 4), c.wide) << c.tableFormat << '/' << c.sizeClass;
        EXPECT_EQ(CardYs(off, 20, 4), c.overlapping) << c.tableFormat << '/' << c.sizeClass;
        EXPECT_EQ(CardYs(off, 30, 4), c.hole) << c.tableFormat << '/' << c.sizeClass;
        EXPECT_EQ(CardXs(off, 30, 4), (std::vector<int>(4, c.x)));
        const TableLayout on = BuildFresh(c.tableFormat, c.sizeClass, {O::DealerCardsLeftToRight});
        EXPECT_EQ((std::vector<int>{on.CardPos(0).Y, on.CardPos(1).Y, on.CardPos(9).Y}), c.leftToRight);
        EXPECT_EQ(on.CardPos(9).X, c.x);
    }
}

TEST(DealerCards, RecomputedAloneForTheSideInForce) {
    TableLayout t = BuildFresh(3, 1, {O::UltraReal});
    EXPECT_EQ(t.CardPos(10).Y, 123);
    // Called by itself on a finished layout, this fills the left-to-right row from slot 0. The Y
    // of 1 differs from the 123 that the full build gave slot 10 under Ultra-Real, so a caller
    // cannot expect that shift from this call.
    PlaceDealerCards(true, t);
    EXPECT_EQ(t.CardPos(0), P(238, 1)) << "row height 1, no Ultra-Real correction";
    t = BuildFresh(4, 0);
    // The same call on a left-hand table writes a column instead, so the side comes from the
    // layout and not from an argument.
    PlaceDealerCards(true, t);
    EXPECT_EQ(t.CardPos(0), P(14, 200));
}

// The dealer's places move onto the spare places the layout filled, each the way its move says.
TEST(DealerPlaceMoves, TakeTheSparePlaces) {
    TableLayout t;
    // Each spare slot gets a point that names it, 1000 + s and 2000 + s, so that any copied value
    // shows which slot it came from. Each move below works on its own copy, as a move overwrites
    // the dealer's slots.
    for (int s = 10; s < 30; ++s)
        t.CardPos(s) = P(1000 + s, 2000 + s);
    TableLayout compact = t;
    MoveDealerCardPlaces(DealerPlaceMove::CompactRow, compact);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(compact.CardPos(k), P(1020 + k, 2020 + k)) << k;
    TableLayout swapped = t;
    MoveDealerCardPlaces(DealerPlaceMove::CompactRowSwapped, swapped);
    // Only the first two cards change places; from slot 2 on the order is that of the plain
    // compact row.
    EXPECT_EQ(swapped.CardPos(0), P(1021, 2021));
    EXPECT_EQ(swapped.CardPos(1), P(1020, 2020));
    EXPECT_EQ(swapped.CardPos(2), P(1022, 2022));
    TableLayout start = t;
    // The height is set beforehand because this move takes X alone from slots 11, 10, 12 and 13
    // and must leave the Y of 7 as it was.
    for (int k = 0; k < 4; ++k)
        start.CardPos(k) = P(5, 7);
    MoveDealerCardPlaces(DealerPlaceMove::StartingRow, start);
    EXPECT_EQ(CardXs(start, 0, 4), (std::vector<int>{1011, 1010, 1012, 1013}));
    EXPECT_EQ(CardYs(start, 0, 4), (std::vector<int>{7, 7, 7, 7}));
    TableLayout action = t;
    MoveDealerCardPlaces(DealerPlaceMove::MultipleAction, action);
    // Takes both coordinates, with the first two cards crossed over; AfterDeal below takes the
    // same two slots uncrossed.
    EXPECT_EQ(action.CardPos(0), P(1011, 2011));
    EXPECT_EQ(action.CardPos(1), P(1010, 2010));
    TableLayout dealt = t;
    MoveDealerCardPlaces(DealerPlaceMove::AfterDeal, dealt);
    EXPECT_EQ(dealt.CardPos(0), P(1010, 2010));
    EXPECT_EQ(dealt.CardPos(1), P(1011, 2011));
    TableLayout aside = t;
    aside.CardPos(0) = P(300, 40);
    // The last argument is the distance to shift. Aside adds it to X, 300 + 107 = 407, and Home
    // subtracts it again, so the pair must be called with the same distance to bring the card
    // back.
    MoveDealerCardPlaces(DealerPlaceMove::FirstCardAside, aside, 107);
    EXPECT_EQ(aside.CardPos(0), P(407, 40));
    MoveDealerCardPlaces(DealerPlaceMove::FirstCardHome, aside, 107);
    EXPECT_EQ(aside.CardPos(0), P(300, 40));
}

// The burn cards after a shuffle lie in view: a row centred across the table under a dealer at
// the top, a column on the dealer's side otherwise; never in the table's corner.
TEST(BurnCards, LieInViewAcrossOrBesideTheTable) {
    for (const int format : {3, 4, 5}) {
        for (const int count : {2, 5}) {
            TableLayout t = BuildFresh(format, 2);
            PlaceBurnCards(count, false, t);
            const int w = t.TableSize.Width, h = t.TableSize.Height;
            const int cw = t.CardSize.Width, ch = t.CardSize.Height;
            // Burn cards occupy slots from 40 up, as many as count asks for.
            for (int slot = 40; slot < 40 + count; ++slot) {
                const Point16 at = t.CardPos(slot);
                EXPECT_GT(at.X, cw) << format << " " << slot;
                EXPECT_GT(at.Y, 0) << format << " " << slot;
                // Card height is used as the extent in both directions, which covers a card lying
                // either way as long as its height is not the smaller side.
                EXPECT_LE(at.X + ch, w) << format << " " << slot;
                EXPECT_LE(at.Y + ch, h) << format << " " << slot;
            }
            if (t.DealerSide == 0) {
                const Point16 first = t.CardPos(40), last = t.CardPos(39 + count);
                EXPECT_EQ(first.Y, last.Y);
                // In a centred row the left margin, first.X, equals the right margin, w - last.X -
                // cw, so the sum comes to w. The tolerance leaves room for rounding: 3 with two
                // cards, 6 with five.
                EXPECT_NEAR(first.X + last.X + cw, w, count + 1) << "centred, " << count;
            } else {
                EXPECT_EQ(t.CardPos(40).X, t.CardPos(39 + count).X);
                // Neighbours in the column are one card width plus 4 apart, so they do not overlap
                // when turned on their side.
                EXPECT_EQ(t.CardPos(41).Y - t.CardPos(40).Y, cw + 4);
            }
        }
    }
}

}  // namespace

}  // namespace ovanta
