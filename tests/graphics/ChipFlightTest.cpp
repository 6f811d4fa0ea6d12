/*
 * Flies chip stacks between betting circles, the house and the bankroll without real delays, and
 * checks the path and the state left behind. MoveChips reports each position through
 * TrackTableMouse, which the fixture records in track, while ImmediateWaits records the waits.
 * Comparing the two lists shows whether a flight ended with an extra placing call. HeldChipStack
 * is the shared state: its index is -2 during the flight and -1 afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/ImmediateWaits.h"
#include "graphics/ChipFlight.h"

namespace ovanta {
namespace {

struct Flight {
    TableSurfaces t;
    TableLayout layout;
    ChipTable chips;
    HeldChipStack held;
    ChipFlight flight;
    ImmediateWaits waits;
    std::vector<QPoint> track;

    Flight() {
        t.TableWidth = 800;
        t.TableHeight = 550;
        t.theback = QImage(800, 550, QImage::Format_RGB32);
        t.theback.fill(Qt::darkGreen);
        t.frmtableX = t.theback;
        chips.ChipSize = {41, 31};
        chips.ChipStep = 4;
        layout.BetPos(7) = {200, 300};
        layout.BetPos(13) = {400, 320};
        layout.BankPos[3] = {600, 500};
        flight.AnimateChips = true;
        flight.PlayerSpeed = 10;
        flight.AnimSteps = 3;
        // The callback captures this, so a Flight must stay where it was built; a copy would still
        // record into the first object.
        flight.TrackTableMouse = [this](int button, int shift, int x, int y) {
            EXPECT_EQ(button, 1);
            EXPECT_EQ(shift, 0);
            EXPECT_EQ(held.HeldStackIndex, -2);
            track.emplace_back(x, y);
        };
    }
    void Move(int from, int to, Money amount, int dx = 0, int dy = 0) {
        MoveChips(t, layout, chips, held, flight, waits, from, to, amount, dx, dy);
    }
};

TEST(MoveChips, OffDoesNothingNotEvenTheBookkeeping) {
    Flight f;
    f.flight.AnimateChips = false;
    f.held.HeldChipCount = 7;
    f.Move(7, 13, Money::FromWhole(25));
    EXPECT_TRUE(f.track.empty());
    EXPECT_EQ(f.held.HeldChipCount, 7);
    EXPECT_TRUE(f.waits.Calls().empty());
}

TEST(MoveChips, FliesBetweenCirclesAndEndsAtTheEndPoint) {
    Flight f;
    f.Move(7, 13, Money::FromWhole(25), 3, -2);
    ASSERT_GE(f.track.size(), 40U);
    // The flight starts one chip width to the right of the circle, 200 + 41 = 241. The offsets 3
    // and -2 apply to the end point: 400 + 3 and 320 - 2.
    EXPECT_EQ(f.track.front(), QPoint(241, 300));
    EXPECT_EQ(f.track.back(), QPoint(403, 318));
    // A wait after every step; the final placing has none.
    EXPECT_EQ(f.waits.Calls().size(), f.track.size() - 1);
    EXPECT_EQ(f.held.HeldChipCount, 1);
    EXPECT_EQ(f.held.HeldStackIndex, -1);
    EXPECT_FALSE(f.held.ChipsMoving);
    EXPECT_EQ(f.held.HeldChips, Money());
}

TEST(MoveChips, ABigStackFliesInFewerSteps) {
    Flight small;
    small.Move(7, 13, Money::FromWhole(25));
    Flight big;
    // 1631 = 1000 + 500 + 100 + 25 + 5 + 1, while the 25 above is a single chip.
    big.Move(7, 13, Money::FromWhole(1631));  // six chips
    EXPECT_EQ(big.held.HeldChipCount, 6);
    EXPECT_LT(big.track.size() * 3, small.track.size());
}

TEST(MoveChips, AVerticalFlightMakesNoFinalCall) {
    Flight f;
    // 241 is also the starting x of a flight from circle 7, so there is no sideways distance to
    // cover.
    f.layout.BetPos(19) = {241, 100};
    f.Move(7, 19, Money::FromWhole(5));
    ASSERT_FALSE(f.track.empty());
    EXPECT_EQ(f.waits.Calls().size(), f.track.size());
    for (const QPoint& p : f.track)
        EXPECT_EQ(p.x(), 241);
}

TEST(MoveChips, HouseAndBankrollEnds) {
    Flight f;
    f.Move(7, kChipPlaceHouse, Money::FromWhole(5));
    // The house lies at half the table width, 800 / 2, and one chip height above the top edge.
    // With DealerSide 1 it moves to the left edge at half the height, 550 / 2 = 275.
    EXPECT_EQ(f.track.back(), QPoint(400, -31));
    f.track.clear();
    f.t.DealerSide = 1;
    f.Move(kChipPlaceHouse, kChipPlaceBankroll, Money::FromWhole(5));
    EXPECT_EQ(f.track.front(), QPoint(1, 275));
    EXPECT_EQ(f.track.back(), QPoint(600, 500));
}

TEST(MoveChips, PutsBackWhatTheStackCovered) {
    for (int to : {13, kChipPlaceHouse}) {
        Flight f;
        f.t.savearea = QImage(41, 10, QImage::Format_RGB32);
        f.t.savearea.fill(Qt::red);
        f.held.SaveUnderPos = {50, 60};
        f.held.SaveUnderHeight = 10;
        f.Move(7, to, Money::FromWhole(5));
        EXPECT_EQ(f.t.theback.pixel(60, 65), QColor(Qt::red).rgb());
        // Red can come only from the saved area. It must reach the visible table just when the
        // target is a negative place, so the flight to circle 13 has to leave frmtableX without
        // it.
        EXPECT_EQ(f.t.frmtableX.pixel(60, 65) == QColor(Qt::red).rgb(), to < 0);
        EXPECT_EQ(f.held.SaveUnderPos.X, 0);
    }
}

}  // namespace
}  // namespace ovanta
