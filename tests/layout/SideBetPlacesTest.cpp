/*
 * Checks where the two side bet rings of each user seat go, measured from the seat's ring in
 * HumanCircle. Expected places are worked out from the chip and card sizes of the layout under
 * test, so they follow the size class. Two tests look at what must stay put: earlier places at
 * tables without these bets, and the felt's own rings.
 */
#include <gtest/gtest.h>

#include "layout/LayoutTestSupport.h"

namespace ovanta {

namespace {

namespace O = Opt;

TEST(SideBetPlaces, BesideEachUserRing) {
    const TableLayout t = BuildFresh(3, 0);
    ASSERT_EQ(t.ChipSize.Width, 33);
    const std::int16_t seatHands[] = {18, 24};  // the user's two seats at this table
    for (std::size_t k = 0; k < 2; ++k) {
        const Point16 c = t.HumanCircle[k];
        // 1.6 chip widths either side, on the ring's top edge, belonging to the user's seat k.
        EXPECT_EQ(t.SideBetPos[k], (SideBetRing{static_cast<std::int16_t>(c.Y - 52), Round16(c.X - 52.8),
                                                Round16(c.X + 52.8), seatHands[k]}));
    }
}

TEST(SideBetPlaces, HeadOnMovesOnlyTheFirstSeatsRingsApart) {
    const TableLayout t = BuildFresh(3, 2, {O::HeadOn});
    // Dividing by 2.0 keeps the half pixel of an odd card width. With a 53 pixel chip and a 107
    // pixel card the spread is 84.8 + 53.5 = 138.3, rounded only after it is applied to the
    // centre.
    const double spread = 1.6 * t.ChipSize.Width + t.CardSize.Width / 2.0;
    EXPECT_EQ(t.SideBetPos[0].FirstX, Round16(t.HumanCircle[0].X - spread));
    EXPECT_EQ(t.SideBetPos[0].SecondX, Round16(t.HumanCircle[0].X + spread));
    EXPECT_EQ(t.SideBetPos[1].FirstX, Round16(t.HumanCircle[1].X - 1.6 * t.ChipSize.Width));
}

TEST(SideBetPlaces, TournamentAndMultipleActionKeepTheEarlierPlaces) {
    for (int format : {3, 6}) {
        LayoutInputs in = MakeInputs(format, 1);
        if (format == 3) in.TournamentMode = 0;
        TableLayout t;
        // These values stand for places from an earlier build. The layout is built directly
        // because BuildFresh would start from a new one and lose them.
        t.SideBetPos[0] = {1, 2, 3};
        ASSERT_EQ(BuildTableLayout(in, t), "");
        EXPECT_EQ(t.SideBetPos[0], (SideBetRing{1, 2, 3})) << format;
    }
}

TEST(SideBetPlaces, ChosenSeatsMoveTheSideRingsButNotTheFeltRings) {
    LayoutInputs in = MakeInputs(3, 1);
    const TableLayout plain = BuildFresh(in);
    in.SeatSelectionUsed = -1;
    // A 0 marks a seat as the user's, and index 0 is the dealer. The second user seat thus moves
    // from seat 4 to seat 6, and its ring moves with it.
    in.SeatSelection = {0, 0, 1, 1, 1, 1, 0, 1};  // the user at seats 1 and 6
    const TableLayout chosen = BuildFresh(in);
    EXPECT_EQ(chosen.FeltHumanCircle, plain.FeltHumanCircle);
    EXPECT_EQ(plain.FeltHumanCircle[0], plain.HumanCircle[0]);
    EXPECT_NE(chosen.HumanCircle[1], plain.HumanCircle[1]);
    EXPECT_EQ(chosen.SideBetPos[1].FirstX, Round16(chosen.HumanCircle[1].X - 1.6 * chosen.ChipSize.Width));
}

}  // namespace

}  // namespace ovanta
