#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "ProgramRun.h"
#include "SetupWalk.h"
#include "TableDeals.h"
#include "engine/TableSettings.h"
#include "graphics/SurfaceOps.h"
#include "shell/frmtableView.h"
#include "support/Screenshot.h"

namespace ovanta {
namespace {

using NeighbourCardsRunTest = test::ProgramTest;

// Share of `box` where the visible table differs from the clean felt.
double CoveredByCards(const QImage& visible, const QImage& felt, QRect box) {
    box &= visible.rect();
    if (box.isEmpty()) return 0.0;
    int covered = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (visible.pixel(x, y) != felt.pixel(x, y)) ++covered;
    return static_cast<double>(covered) / (box.width() * box.height());
}

// The first classic table on a 1024x768 screen: the second seat's empty card places reach up
// into the first seat's cards. The second seat's computer busts and its hand is taken away while
// the first seat's cards stay: they stay drawn where the places overlap.
TEST_F(NeighbourCardsRunTest, ABustHandsPlacesLeaveTheSeatBesideItDrawn) {
    test::WholeProgram run(m_data, m_lock,
                           [](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Neighbour"), 0); },
                           std::make_unique<ImmediateWaits>(), {}, {QSize(1024, 768)});
    ASSERT_TRUE(run.Start());
    PlayerRecord& player = run.game.Player();
    SetOption(player, Opt::AnimateCards, false);
    SetOption(player, Opt::Insurance, false);
    SetOption(player, Opt::BurnCardBeforeEachRound, false);
    player.BurnCards = 0;
    ApplyTableSettings(player, run.game.Start.Run);
    run.Activate();
    ASSERT_TRUE(run.game.Table.GameStarted);

    TableModel& t = run.game.Table;
    const TableSurfaces& surfaces = run.services.Surfaces;
    const QImage felt = test::CleanFelt(surfaces);
    const int user = t.UserSpots.First;
    ASSERT_EQ(user, 18);
    t.ShoeState.CardsDealt = Shoe::kForceShuffle;
    TableRound& round = run.program.Round();
    round.OpenPlay();
    // Two computers on the first two seats, the user on the third, no one else.
    for (int hand = kFirstSeatHand; hand <= kLastSeatHand; ++hand) {
        if (hand == user) continue;
        test::ReturnUserStakes(t, hand);
        t.SeatKinds[static_cast<std::size_t>(hand)] = SeatKind::Empty;
    }
    for (const int hand : {6, 12}) {
        t.SeatKinds[static_cast<std::size_t>(hand)] = SeatKind::Computer;
        SetBet(t.Bets, 2, hand, Money::FromWhole(10));
    }
    test::StakeUser(t, user, t.TableMinimum);
    // The first seat stands on twenty; the second hits sixteen against the dealer's ten and busts.
    test::StackNext(t, {10, 23, 36, 49, 11, 6, 24, 7, 12});
    const QRect first = test::CardRect(run.game, 60);
    const QRect secondsLast = test::CardRect(run.game, 127);
    ASSERT_TRUE(first.intersects(secondsLast));

    round.DealRequested();
    ASSERT_TRUE(t.UserToPlay);
    ASSERT_NE(t.HandCardValues[60], 0);
    ASSERT_EQ(t.HandCardValues[120], 0) << "the second seat's hand was not taken away";
    test::SaveScreenshot(run.table, QStringLiteral("round/neighbour-bust"));
    // The first seat's card still lies under the second seat's places.
    const QRect overlap = first & secondsLast;
    EXPECT_GT(CoveredByCards(surfaces.frmtableX, felt, overlap), 0.9);
    // So does its stake, under the same places.
    const Point16 bet = run.game.Layout.BetPos(6);
    const QRect chip(QPoint(bet.X, bet.Y),
                     QSize(run.services.Chips.ChipSize.Width, run.services.Chips.ChipSize.Height));
    ASSERT_TRUE(chip.intersects(secondsLast));
    EXPECT_GT(CoveredByCards(surfaces.frmtableX, felt, chip), 0.6);
    EXPECT_TRUE(surfaces.frmtableX == surfaces.theback);
}

}  // namespace
}  // namespace ovanta
