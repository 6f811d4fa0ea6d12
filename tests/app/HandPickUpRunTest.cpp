#include <gtest/gtest.h>

#include <QRegion>
#include <QTest>
#include <string>

#include "ProgramRun.h"
#include "TableDeals.h"
#include "engine/TableSettings.h"
#include "graphics/SurfaceOps.h"
#include "shell/TableControls.h"
#include "shell/frmtableView.h"
#include "support/Screenshot.h"
#include "support/frmtableProbe.h"

namespace ovanta {
namespace {

using HandPickUpRunTest = test::ProgramTest;

// The realistic table with Animate Cards: the user's five-card hand, lost at the round's end, is
// picked up card onto card and carried off. While it goes every other card the model holds stays
// drawn; once it is gone its places show the felt, as the model, now without the hand, says.
TEST_F(HandPickUpRunTest, TheDealerPicksUpTheHandAndLeavesTheFeltAsTheModelSays) {
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Pick Up"));
    ASSERT_TRUE(run.whole.Start());
    PlayerRecord& player = run.game.Player();
    SetOption(player, Opt::AnimateCards, true);
    SetOption(player, Opt::Insurance, false);
    SetOption(player, Opt::BurnCardBeforeEachRound, false);
    player.BurnCards = 0;
    player.Players = 0;
    // A new player's pace: the carry's frames each wait a moment (the fastest runs them at once).
    player.PlayerSpeed = 10;
    ApplyTableSettings(player, run.game.Start.Run);
    run.whole.Activate();
    ASSERT_TRUE(run.game.Table.GameStarted);
    ASSERT_TRUE(GetOption(player, Opt::UltraReal));

    TableModel& t = run.game.Table;
    const TableSurfaces& surfaces = run.services.Surfaces;
    const QImage felt = test::CleanFelt(surfaces);
    const int user = t.UserSpots.First;
    ASSERT_GT(user, 0);
    t.ShoeState.CardsDealt = Shoe::kForceShuffle;
    run.round->OpenPlay();
    test::StakeUser(t, user, Money::FromWhole(10));
    // The user's 2 and 3 against the dealer's ten and seven; hits of 4, 2 and 5 make sixteen.
    test::StackNext(t, {2, 10, 3, 7, 4, 15, 5});

    const frmtableView& view = run.table.ViewAdapter();
    const int first = FirstCardSlotOf(user);
    std::vector<QRect> places;
    int steps = 0;
    std::string fault;
    QImage lastStep;
    run.Waits().SetDuringWait([&](const ImmediateWaits::Call&) {
        if (view.PickingUp() != user || !fault.empty()) return;
        ++steps;
        if (steps == 2) test::SaveScreenshot(run.table, QStringLiteral("round/pickup"));
        if (steps == 12) lastStep = surfaces.frmtableX.copy();
        // Halfway through the dealer's hand's part of the carry.
        if (steps == 42) test::SaveScreenshot(run.table, QStringLiteral("round/pickup-carry"));
        for (int slot = 0; slot < kCardSlots; ++slot) {
            if (t.HandCardValues[static_cast<std::size_t>(slot)] == 0 || slot / 10 == user) continue;
            if (test::ShareOffFelt(surfaces.frmtableX, felt, test::CardRect(run.game, slot)) < 0.5)
                fault = "card slot " + std::to_string(slot) + " is not drawn at pick-up step " +
                        std::to_string(steps);
        }
    });

    run.round->DealRequested();
    ASSERT_TRUE(t.UserToPlay);
    for (int k = 0; k < 5; ++k)
        places.push_back(test::CardRect(run.game, first + k));
    for (int hit = 0; hit < 3; ++hit)
        QTest::keyClick(&run.table, Qt::Key_H);
    ASSERT_EQ(t.HandCardValues[static_cast<std::size_t>(first + 4)], 5);
    QTest::keyClick(&run.table, Qt::Key_S);
    run.Waits().SetDuringWait(nullptr);
    ASSERT_FALSE(t.HandInProgress);

    EXPECT_EQ(fault, "");
    // Four cards dropped in three steps each, the settling wait, then the carry's frames.
    EXPECT_GT(steps, 13 + 20);
    // After the last drop only the first card lies there: the rest of the hand's places are felt.
    ASSERT_FALSE(lastStep.isNull());
    EXPECT_GT(test::ShareOffFelt(lastStep, felt, places[0]), 0.5);
    for (const QRect& part : (QRegion(places[4]) - QRegion(places[0])))
        EXPECT_LT(test::ShareOffFelt(lastStep, felt, part), 0.05);
    // The model holds none of the hand, and the table shows none.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(t.HandCardValues[static_cast<std::size_t>(first + k)], 0);
    QRect hand;
    for (const QRect& place : places)
        hand |= place;
    EXPECT_LT(test::ShareOffFelt(surfaces.frmtableX, felt, hand), 0.02);
    EXPECT_TRUE(surfaces.frmtableX == surfaces.theback);
}

}  // namespace
}  // namespace ovanta
