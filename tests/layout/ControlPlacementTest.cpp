/*
 * Checks the numbers a layout build yields for each size class and dealer side: bankroll places,
 * felt scale, ring centres, control rectangles, hover zones and the shoe gauge. A test fills a
 * LayoutInputs through MakeInputs, or hands a format, a size class and options straight to
 * BuildFresh, then compares fields of the resulting TableLayout with literals. Many literals are a
 * base number times the class's scale (1, 1.25, 1.6 or 2 for tables 640, 800, 1024 and 1280 wide),
 * rounded. Tests share no layout; only the rebuild test passes one TableLayout through
 * BuildTableLayout twice.
 */
#include <gtest/gtest.h>

#include <vector>

#include "layout/FeltPlaces.h"
#include "layout/LayoutTestSupport.h"

namespace ovanta {

namespace {

namespace O = Opt;

// Brace initialisation refuses to narrow an int to 16 bits, so the casts let the tests write plain
// int sums such as 428 + 33.
Point16 Pt(int x, int y) {
    return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

// Formats 3, 4 and 2 put the dealer at the top, the left and the right. With the dealer at a side
// the seven places form a column at the far edge: at class 0, x is 605 for a dealer at the left
// and 2 for one at the right. Both columns share sideY.
TEST(Bankroll, PlacesOfEveryClass) {
    struct Case {
        int sizeClass;
        std::vector<int> topX;
        int upperY, lowerY;
        Point16 topText;
        std::vector<int> sideY;
        int leftX, rightX, leftTextX, rightTextX;
    };
    const Case cases[] = {
        {0,
         {534, 570, 462, 498, 534, 570, 606},
         374,
         412,
         Pt(383, 425),
         {397, 362, 324, 286, 248, 210, 172},
         605,
         2,
         562,
         4},
        {1,
         {670, 714, 582, 626, 670, 714, 758},
         468,
         515,
         Pt(484, 531),
         {497, 454, 407, 360, 313, 266, 219},
         757,
         2,
         703,
         5},
        {2,
         {858, 914, 746, 802, 858, 914, 970},
         598,
         659,
         Pt(619, 680),
         {637, 581, 520, 459, 398, 337, 276},
         969,
         2,
         900,
         6},
        {3,
         {1075, 1144, 937, 1006, 1075, 1144, 1213},
         748,
         824,
         Pt(779, 850),
         {797, 726, 650, 574, 498, 422, 346},
         1212,
         2,
         1126,
         7},
    };
    for (const auto& c : cases) {
        const TableLayout top = BuildFresh(3, c.sizeClass);
        const TableLayout left = BuildFresh(4, c.sizeClass);
        const TableLayout right = BuildFresh(2, c.sizeClass);
        for (std::size_t k = 0; k < 7; ++k) {
            // The first two places stand in the upper row and the other five in the lower: at
            // class 0, k = 1 expects (570, 374) and k = 5 expects (570, 412), straight below it.
            EXPECT_EQ(top.BankPos[k], Pt(c.topX[k], k < 2 ? c.upperY : c.lowerY)) << c.sizeClass << ' ' << k;
            EXPECT_EQ(left.BankPos[k], Pt(c.leftX, c.sideY[k])) << c.sizeClass << ' ' << k;
            EXPECT_EQ(right.BankPos[k], Pt(c.rightX, c.sideY[k])) << c.sizeClass << ' ' << k;
        }
        EXPECT_EQ(top.BankTextPos, c.topText);
        EXPECT_EQ(left.BankTextPos, Pt(c.leftTextX, c.topText.Y));
        EXPECT_EQ(right.BankTextPos, Pt(c.rightTextX, c.topText.Y));
    }
}

// The option halves the felt from class 1 upwards; at class 0 it changes neither radius nor
// factor. Halving drops the fraction, so 65 becomes 32 and 83 becomes 41. Bankroll places stay on
// the full scale, so one layout mixes two scales, and the checks after the loop pin down which
// field uses which.
TEST(FeltScale, HalfSizeFeltOnlyAboveSixForty) {
    struct Case {
        int sizeClass;
        bool halfSize;
        int radius;
        int factor;
    };
    const Case cases[] = {{0, false, 52, 1}, {1, false, 65, 1}, {2, false, 83, 1}, {3, false, 104, 1},
                          {0, true, 52, 1},  {1, true, 32, 2},  {2, true, 41, 2},  {3, true, 52, 2}};
    for (const auto& c : cases) {
        const TableLayout t =
            c.halfSize ? BuildFresh(3, c.sizeClass, {O::HalfSizeFelt}) : BuildFresh(3, c.sizeClass);
        EXPECT_EQ(t.RingRadius, c.radius) << c.sizeClass;
        EXPECT_EQ(t.FeltFactor, c.factor) << c.sizeClass;
        EXPECT_EQ(t.LayoutScale.Denominator, LayoutScaleOf(c.sizeClass).Denominator)
            << "the layout keeps its scale";
        EXPECT_EQ(t.WindowInnerSize, t.TableSize);
    }
    const TableLayout half = BuildFresh(3, 2, {O::HalfSizeFelt});
    EXPECT_EQ(half.FeltSize, (Size16{512, 352}));
    const TableLayout full = BuildFresh(3, 2);
    EXPECT_EQ(half.BankPos, full.BankPos) << "bankroll places use the full scale";
    EXPECT_EQ(half.HumanCircle[0].X, full.HumanCircle[0].X) << "ring x stays full size";
    // 336 x 0.8 is 268.8, and the halved radius of 41 brings it to 309.8. The x checked above is
    // still a full-size number, so the two coordinates of one centre are in different scales.
    EXPECT_EQ(half.HumanCircle[0].Y, 310) << "ring y at the half scale: round(336 x 0.8 + 41)";
    EXPECT_FLOAT_EQ(half.BankPlate[0], full.BankPlate[0] / 2) << "the plate lies on the half-size felt";
    EXPECT_EQ(BuildFresh(3, 0, {O::UltraReal}).RingColor, ColorRef(254, 246, 190));
    EXPECT_EQ(full.RingColor, ColorRef(0, 255, 0));
}

// A ring's centre lies one chip width right of the seat's bet place, and its y is the seat's row
// plus the ring radius: at class 0, 336 + 52 = 388. Seats are named by hand number, six hands to a
// seat.
TEST(Rings, UserRingCentresByDealerSide) {
    const TableLayout top7 = BuildFresh(3, 0);
    EXPECT_EQ(top7.HumanCircle[0], Pt(428 + 33, 388));  // hand 18 is seat 3
    EXPECT_EQ(top7.HumanCircle[1], Pt(286 + 33, 408));
    const TableLayout top6 = BuildFresh(0, 0);
    EXPECT_EQ(top6.HumanCircle[0], Pt(358 + 33, 400));
    // 326 x 1.25 + 65 is 472.5, an exact tie, so the test leaves the direction of rounding to
    // Round16.
    EXPECT_EQ(BuildFresh(0, 1, {O::HeadOn}).HumanCircle[0].Y, Round16(326 * 1.25 + 65));
    // Left and right: rings at row 384 (436, 545, 697, 872 for classes 0..3).
    const int rows[] = {436, 545, 697, 872};
    for (int sizeClass = 0; sizeClass < 4; ++sizeClass) {
        const TableLayout left = BuildFresh(4, sizeClass);
        EXPECT_EQ(left.HumanCircle[0], Pt(left.BetPos(36).X + left.ChipSize.Width, rows[sizeClass]));
        EXPECT_EQ(left.HumanCircle[1].X, left.BetPos(42).X + left.ChipSize.Width);
        const TableLayout right = BuildFresh(2, sizeClass);
        EXPECT_EQ(right.HumanCircle[0], Pt(right.BetPos(6).X + right.ChipSize.Width, rows[sizeClass]));
        EXPECT_EQ(right.HumanCircle[1].X, right.BetPos(12).X + right.ChipSize.Width);
    }
    EXPECT_EQ(BuildFresh(1, 0).HumanCircle[0].X, 327 + 33) << "six seats: hand 30";
}

// ActionBetPos is indexed by seat number. Seats 6 and 2 mirror each other across the 640-wide
// table: 32 + 608 = 640, with equal second and third numbers. Seat 1 stays at zero.
TEST(Rings, MultipleActionBetPlaces) {
    const TableLayout t = BuildFresh(6, 0);
    // Seat 3: t = 428 + 33 = 461, r3 = 388; seat 4: 286 + 33 = 319, r4 = 402.
    EXPECT_EQ(t.ActionBetPos[3], (std::array<std::int16_t, 3>{461, 268, 132}));
    EXPECT_EQ(t.ActionBetPos[4], (std::array<std::int16_t, 3>{319, 281, 148}));
    EXPECT_EQ(t.ActionBetPos[6], (std::array<std::int16_t, 3>{32, 215, 98}));
    EXPECT_EQ(t.ActionBetPos[2], (std::array<std::int16_t, 3>{608, 215, 98}));
    EXPECT_EQ(t.ActionBetPos[5], (std::array<std::int16_t, 3>{176, 266, 134}));
    EXPECT_EQ(t.ActionBetPos[1], (std::array<std::int16_t, 3>{}));
    EXPECT_EQ(t.HumanCircle[0], Point16{}) << "no rings under Multiple Action";
    // Half size: stored full size again.
    const TableLayout half = BuildFresh(6, 3, {O::HalfSizeFelt});
    const TableLayout full = BuildFresh(6, 3);
    // At half size the x is worked out as -20 + 52 = 32 and then doubled to 64, which equals -40 +
    // 104 at full size.
    EXPECT_EQ(half.ActionBetPos[6][0], 2 * Round16(-20 + 52.0));
    EXPECT_EQ(full.ActionBetPos[6][0], Round16(-40 + 104.0));
}

// SeatSelection is indexed by seat number, so entry 0 is no seat. A 0 marks a human, a 2 a
// computer, and a 1 neither. The first three human seats become user spots, given as hand numbers:
// seats 2, 4 and 6 give 12, 24 and 36.
TEST(Rings, ChosenSeats) {
    LayoutInputs in = MakeInputs(3, 0);
    in.SeatSelectionUsed = -1;
    in.SeatSelection = {0, 1, 0, 2, 0, 1, 0, 0};  // humans at 2, 4, 6, 7; a computer at 3
    const TableLayout t = BuildFresh(in);
    const SeatAssignment seats = AssignSeats(in);
    EXPECT_EQ(seats.UserSpots, (UserSeats{12, 24, 36}));
    EXPECT_EQ(seats.SeatKinds[12], 1);
    EXPECT_EQ(seats.SeatKinds[18], 3);
    EXPECT_EQ(seats.SeatKinds[42], 0) << "a fourth human seat is ignored";
    EXPECT_EQ(t.HumanCircle[0], Pt(570 + 33 + 4, 272 + 52));
    EXPECT_EQ(t.HumanCircle[1], Pt(286 + 33, 356 + 52));
    EXPECT_EQ(t.HumanCircle[2].X, 2 + 33);
    EXPECT_EQ(t.HumanCircle[2].Y, 0) << "hand 36 has no row: the felt's value (none on a fresh layout)";
    EXPECT_EQ(t.BetPos(37), Pt(t.CardPos(370).X, 288));
    // Hands 38 and 40 lie 33 and 99 left of x = 2, at -31 and -97. These are past the table's left
    // edge, so bet places must stay signed.
    EXPECT_EQ(t.BetPos(38), Pt(2 - 33, 288));
    EXPECT_EQ(t.BetPos(40), Pt(2 - 99, 288));

    // The six-seat table has no row for hand 30: the mirror of seat 2 at the top.
    in = MakeInputs(0, 0);
    in.SeatSelectionUsed = -1;
    // Seat 5 is the first human here, and 5 x 6 gives its hand number, 30.
    in.SeatSelection = {0, 1, 1, 1, 1, 0, 1, 1};
    EXPECT_EQ(BuildFresh(in).HumanCircle[0].Y, 272 + 52);
}

// Fonts grow with the size class and with ScreenScaleQuarters, while the button step follows the
// class alone: 24 times the scale, so 38.4 gives 38 at class 2. Five quarters at class 0 or 1 give
// the fonts of the next class at four quarters.
TEST(Controls, FontsAndButtonStep) {
    struct Case {
        int sizeClass;
        int quarters;
        int tableFont, betFont, step;
    };
    const Case cases[] = {{0, 4, 8, 10, 24},  {1, 4, 10, 12, 30}, {2, 4, 12, 15, 38}, {3, 4, 15, 15, 48},
                          {0, 5, 10, 12, 24}, {1, 5, 12, 15, 30}, {2, 5, 15, 19, 38}, {3, 5, 19, 19, 48}};
    for (const auto& c : cases) {
        LayoutInputs in = MakeInputs(3, c.sizeClass);
        in.ScreenScaleQuarters = c.quarters;
        const ControlLayout& k = BuildFresh(in).Controls;
        EXPECT_EQ(k.TableFont, c.tableFont) << c.sizeClass << '/' << c.quarters;
        EXPECT_EQ(k.BetPanelFont, c.betFont) << c.sizeClass << '/' << c.quarters;
        EXPECT_EQ(k.ButtonStep, c.step) << c.sizeClass;
    }
    const ControlLayout c2 = BuildFresh(3, 2).Controls;
    // Control places may be fractions, unlike the 16-bit points of the table itself.
    EXPECT_FLOAT_EQ(c2.cmdSBet.Left, 254.6f);
    EXPECT_FLOAT_EQ(c2.cmddouble.Left, 152);
    // The button's top is one button step of 38 above the bottom of the 704-high table.
    EXPECT_FLOAT_EQ(c2.cmdhit.Top, 704 - 38);
    EXPECT_EQ(c2.TrayBox.Limit, 134);
    EXPECT_EQ(c2.TrayBox.Width, 112);
}

TEST(Controls, LimitSignPlacements) {
    const ControlLayout headOn = BuildFresh(0, 2, {O::HeadOn}).Controls;
    EXPECT_EQ(headOn.cmdlimitback, (ControlRect{319, 414, 163, 80, true}));
    const ControlLayout headOnSmall = BuildFresh(0, 1, {O::HeadOn}).Controls;
    EXPECT_FLOAT_EQ(headOnSmall.cmdlimitback.Left, 2);
    EXPECT_FLOAT_EQ(headOnSmall.cmdlimitback.Width, 146);
    EXPECT_FLOAT_EQ(headOnSmall.statbox.Top, 550 - 75);
    const ControlLayout ultra = BuildFresh(3, 1, {O::UltraReal}).Controls;
    EXPECT_EQ(ultra.cmdlimitback, (ControlRect{0, 0, 71, 71, true}));
    // The face sits 6 inside its back on each side: 6 + 59 + 6 = 71.
    EXPECT_EQ(ultra.cmdlimit, (ControlRect{6, 6, 59, 59, true}));
    EXPECT_EQ(ultra.ErrorPanelBackColor, ColorRef(128, 0, 0));

    // With the tray shown, the sign goes to the edge away from the dealer: x = 570 for a dealer at
    // the left, 0 for one at the right, whose tray stands at 570.
    const ControlLayout leftTray = BuildFresh(4, 0, {O::DiscardTrayShown}).Controls;
    EXPECT_FLOAT_EQ(leftTray.cmdlimitback.Left, 640 - 70);
    EXPECT_FLOAT_EQ(leftTray.cmderror.Top, 70);
    const ControlLayout rightTray = BuildFresh(5, 0, {O::DiscardTrayShown}).Controls;
    EXPECT_FLOAT_EQ(rightTray.cmdlimitback.Left, 0);
    EXPECT_EQ(rightTray.TrayBox.Left, 640 - 70);
    EXPECT_FLOAT_EQ(rightTray.cmderror.Left, 0);
}

// The Foul button stands under the limit sign on every table, never over it.
TEST(Controls, FoulButtonLeavesTheLimitSignClear) {
    // Edges that merely touch count as apart, hence <= and not <: the button's top is expected
    // exactly on the sign's bottom edge.
    const auto apart = [](const ControlRect& a, const ControlRect& b) {
        return a.Left + a.Width <= b.Left || b.Left + b.Width <= a.Left || a.Top + a.Height <= b.Top ||
               b.Top + b.Height <= a.Top;
    };
    for (int format = 0; format <= 6; ++format)
        for (int size = 0; size <= 3; ++size) {
            for (const TableLayout& t : {BuildFresh(format, size, {O::DealerErrors}),
                                         BuildFresh(format, size, {O::DealerErrors, O::DiscardTrayShown}),
                                         BuildFresh(format, size, {O::DealerErrors, O::UltraReal})}) {
                EXPECT_TRUE(apart(t.Controls.cmderror, t.Controls.cmdlimitback)) << format << " " << size;
                EXPECT_FLOAT_EQ(t.Controls.cmderror.Top,
                                t.Controls.cmdlimitback.Top + t.Controls.cmdlimitback.Height)
                    << format << " " << size;
            }
        }
}

TEST(Controls, TournamentBoards) {
    LayoutInputs in = MakeInputs(3, 1, {O::SuppressChipCount});
    // A TournamentMode of 0 means a tournament is on, not off.
    in.TournamentMode = 0;
    in.TournamentPlayers = 6;
    const ControlLayout c = BuildFresh(in).Controls;
    EXPECT_FLOAT_EQ(c.pnlt1[0].Top, 550 - 90);
    EXPECT_FLOAT_EQ(c.pnlt1[0].Left, 0);
    EXPECT_FLOAT_EQ(c.pnltour[4].Left, 125);
    // The boards begin at 550 - 90 = 460, and this one lies 25 x 1.25 = 31.25 lower, kept
    // unrounded.
    EXPECT_FLOAT_EQ(c.pnltour[4].Top, 460 + 31.25f);
    EXPECT_EQ(c.pnlt1[2], c.pnlt1[0]);
    EXPECT_FALSE(c.MenuToolsVisible);
    const ControlLayout plain = BuildFresh(3, 1).Controls;
    EXPECT_FALSE(plain.pnlt1[0].Visible);
    EXPECT_FALSE(plain.pnltour[7].Visible);
    EXPECT_TRUE(plain.MenuToolsVisible);
    EXPECT_FALSE(plain.FoulToolEnabled);
    EXPECT_FALSE(BuildFresh(3, 0).Controls.Cards.Visible);
    EXPECT_EQ(BuildFresh(3, 3).Controls.Dummy2.Width, 208);
}

// Strict comparisons mean that rectangles sharing an edge do not overlap. The area comes as plain
// numbers so that a stretch of text, which has no ControlRect here, can be tested too.
bool Overlap(const ControlRect& a, double left, double top, double width, double height) {
    return a.Left < left + width && left < a.Left + a.Width && a.Top < top + height && top < a.Top + a.Height;
}
bool Overlap(const ControlRect& a, const ControlRect& b) {
    return Overlap(a, b.Left, b.Top, b.Width, b.Height);
}

// With several humans at a tournament the bankroll text names whose turn it is, up to three chip
// widths left of the amount: the "C" button stands clear of it and of the panels beside it.
TEST(Controls, TheCamouflageButtonLeavesTheTurnsNameClear) {
    for (int sizeClass = 0; sizeClass <= 3; ++sizeClass) {
        SCOPED_TRACE(sizeClass);
        LayoutInputs in = MakeInputs(3, sizeClass);
        in.TournamentMode = 0;
        in.TournamentPlayers = 6;
        const TableLayout t = BuildFresh(in);
        const ControlLayout& c = t.Controls;
        const double cw = t.ChipSize.Width;
        // The checked strip covers three chip widths of name and 2.33 of amount. With the text at
        // x = 383 and a chip 33 wide, it runs from 284 to about 460.
        const double nameLeft = t.BankTextPos.X - 3 * cw;
        EXPECT_FALSE(
            Overlap(c.cmdCam, nameLeft, t.BankTextPos.Y, 3 * cw + 2.33 * cw, 0.6 * t.ChipSize.Height));
        for (const ControlRect& beside : {c.pnlerr, c.cmdq, c.pnlt1[0]})
            EXPECT_FALSE(Overlap(c.cmdCam, beside));
        EXPECT_GE(c.cmdCam.Left, 0);
    }
}

TEST(PeekZones, PlacesAndHoverZones) {
    LayoutInputs in = MakeInputs(1, 0);
    const TableLayout left0 = BuildFresh(in);
    EXPECT_FLOAT_EQ(left0.Controls.pnlPeekN[1].Left, 640 - 192 - 4) << "panel 1 at the right edge";
    const TableLayout top = BuildFresh(3, 1);
    // 484 - 0.2 x 41 is 475.8, so the zone starts at 476, slightly left of the amount's text.
    EXPECT_EQ(top.PeekZones[1].Left, Round16(top.BankTextPos.X - 0.2 * 41));
    EXPECT_EQ(top.PeekZones[1].Top, top.BankTextPos.Y);
    EXPECT_EQ(top.PeekZones[3].Left, 0);
    EXPECT_EQ(top.PeekZones[3].Right, 109);
    const TableLayout ultra = BuildFresh(3, 1, {O::UltraReal});
    // The zone moves away from the corner but keeps its width: 175 - 66 = 109.
    EXPECT_EQ(ultra.PeekZones[3], (Rect16{66, 175, 19, 170}));
    const TableLayout headOn = BuildFresh(0, 2, {O::HeadOn});
    // Head-on, zone 3 and its panel are parked far off the table, where the pointer cannot meet
    // them.
    EXPECT_EQ(headOn.PeekZones[3].Left, -10000);
    EXPECT_FLOAT_EQ(headOn.Controls.pnlPeekN[3].Left, -10000);
    in.KeyCardSpan = 0;
    EXPECT_EQ(BuildFresh(in).Controls.KeyCardSpan, 3);
    EXPECT_EQ(FeltSplitOf(2, 3), 175);
    // The left dealer's split mirrors the right dealer's split of 113 at this class: 800 - 113 =
    // 687.
    EXPECT_EQ(BuildFresh(4, 1).FeltSplit, 687);
}

// The accuracy panel's grid opens with its bottom-right corner on the accuracy panel's, and never
// past the table's left edge: the realistic tables put the accuracy panel at the very left.
TEST(PeekZones, TheAccuracyGridOpensInsideTheTable) {
    struct Case {
        int format;
        int sizeClass;
        // An initializer_list does not own its numbers. They live as long as the cases array
        // because it is initialised directly with braces; a Case returned from a function would
        // point at dead storage.
        std::initializer_list<int> options;
    };
    const Case cases[] = {{3, 0, {}},
                          {3, 2, {}},
                          {4, 1, {}},
                          {2, 1, {}},
                          {0, 1, {O::HeadOn}},
                          {3, 1, {O::UltraReal}},
                          {0, 2, {O::UltraReal}},
                          {3, 3, {O::UltraReal}}};
    for (const Case& c : cases) {
        const TableLayout t = BuildFresh(c.format, c.sizeClass, c.options);
        const ControlRect& grid = t.Controls.pnlPeekN[2];
        const ControlRect& err = t.Controls.pnlerr;
        SCOPED_TRACE(testing::Message() << "format " << c.format << " class " << c.sizeClass);
        EXPECT_GE(grid.Left, 0);
        // The hover zone lies over the accuracy panel.
        EXPECT_EQ(t.PeekZones[2].Right, Round16(err.Left + err.Width));
        EXPECT_FLOAT_EQ(grid.Top + grid.Height, err.Top + err.Height);
        // A panel whose right edge is nearer than the grid's width cannot share that edge without
        // pushing the grid to a negative x, so the right edges are compared only where there is
        // room.
        if (err.Left + err.Width >= grid.Width) {
            EXPECT_FLOAT_EQ(grid.Left + grid.Width, err.Left + err.Width);
        }
    }
}

// The second build runs over a layout that is already filled, so a value that adds to, or depends
// on, what the first build left there shows up as a difference. BuildTableLayout returns an empty
// string on success.
TEST(Build, TwiceGivesTheSameLayout) {
    for (int format = 0; format <= 6; ++format) {
        TableLayout t;
        LayoutInputs in = MakeInputs(format, 2);
        in.SeatSelectionUsed = -1;
        in.SeatSelection = {0, 0, 2, 1, 0, 2, 1, 2};
        ASSERT_EQ(BuildTableLayout(in, t), "");
        // Copied before the second build, which writes into the same t.
        const TableLayout once = t;
        ASSERT_EQ(BuildTableLayout(in, t), "");
        EXPECT_EQ(t.CardPosTable, once.CardPosTable) << format;
        EXPECT_EQ(t.BetPosTable, once.BetPosTable) << format;
        EXPECT_EQ(t.HumanCircle, once.HumanCircle) << format;
        EXPECT_EQ(t.PeekZones, once.PeekZones) << format;
        EXPECT_EQ(t.Controls.cmdlimit, once.Controls.cmdlimit) << format;
    }
}

// Every table format chosen at 1280 x 1024 gets the 1280 x 880 table with the 107 x 147 cards,
// and its shoe gauge fills the 320 x 58 deal control.
TEST(SizeClass, EveryFormatIsBuiltAtTheLargestSize) {
    for (int format = 0; format <= 6; ++format) {
        const TableLayout t = BuildFresh(format, 3);
        SCOPED_TRACE(testing::Message() << "format " << format);
        EXPECT_EQ(t.SizeClass, 3);
        EXPECT_EQ(t.TableSize, (Size16{1280, 880}));
        EXPECT_EQ(t.CardSize, (Size16{107, 147}));
        EXPECT_FLOAT_EQ(t.Controls.cmdcont.Width, 320);
        EXPECT_FLOAT_EQ(t.Controls.cmdcont.Height, 58);
        const ShoeGaugeBox& g = t.ShoeGauge;
        // The gauge follows from the control's size: its right end is 320 - 26 = 294 and its
        // height 58 - 2 x 6 = 46. Comparing vectors prints the five numbers together on a failure.
        EXPECT_EQ((std::vector<int>{g.Margin, g.Border, g.RightEnd, g.Length, g.Height}),
                  (std::vector<int>{26, 6, 294, 270, 46}));
    }
}

}  // namespace

}  // namespace ovanta
