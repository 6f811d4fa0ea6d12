#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "ProgramRun.h"
#include "TableDeals.h"
#include "engine/TableSettings.h"
#include "graphics/HandMoneyDrawing.h"
#include "graphics/SurfaceOps.h"
#include "shell/frmtableView.h"
#include "support/Screenshot.h"

namespace ovanta {
namespace {

// "Cards in Seat 1 discarded last" ticked or not.
class MultipleActionRunTest : public test::ProgramTest, public ::testing::WithParamInterface<bool> {};

// The user's 19 stays on the Multiple Action table while the dealer plays his three hands from the
// same seven: it shows, as it did against his first hand, while his second and third are played,
// wins against each of them, and leaves the table with the round.
TEST_P(MultipleActionRunTest, TheUsersHandStaysForEveryDealerHand) {
    const bool seat1Last = GetParam();
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Multi Action"));
    ASSERT_TRUE(run.whole.Start());
    PlayerRecord& player = run.game.Player();
    SetOption(player, Opt::Insurance, false);
    SetOption(player, Opt::AnimateCards, false);
    SetOption(player, Opt::WarningOnStrategyError, false);
    SetOption(player, Opt::SuppressResultSigns, false);
    SetOption(player, Opt::BurnCardBeforeEachRound, false);
    // The Multiple Action picture is no realistic table: choosing it turns that look off.
    SetOption(player, Opt::UltraReal, false);
    player.BurnCards = 0;
    player.Players = 0;
    player.DiscardPickupOrder.Seat1DiscardedFirst = seat1Last ? 0 : -1;
    ApplyTableSettings(player, run.game.Start.Run);
    std::int16_t format = 6;
    ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
    run.whole.Activate();
    ASSERT_TRUE(run.game.Table.GameStarted);
    ASSERT_TRUE(GetOption(player, Opt::MultipleAction));
    ASSERT_FALSE(GetOption(player, Opt::MultipleAction1Or2Bets));

    TableModel& t = run.game.Table;
    const TableSurfaces& surfaces = run.services.Surfaces;
    const QImage felt = test::CleanFelt(surfaces);
    const int user = t.UserSpots.First;
    ASSERT_GT(user, 0);
    t.ShoeState.CardsDealt = Shoe::kForceShuffle;
    run.round->OpenPlay();
    const Money bet = t.TableMinimum;
    test::StakeUser(t, user, bet);
    for (int kind : {12, 16})
        t.Bankroll -= SetBet(t.Bets, kind, user, bet);
    // The user's ten and nine around the dealer's seven; his hands are seven and ten, king, queen.
    test::StackNext(t, {10, 7, 9, 23, 13, 12});

    const int first = FirstCardSlotOf(user);
    const QRect hand = test::CardRect(run.game, first) | test::CardRect(run.game, first + 1);
    QImage againstFirst;   // the user's cards while the dealer's first hand is announced
    QImage againstSecond;  // and while his second is
    std::array<int, 3> cardsHeld{};
    run.Waits().SetDuringWait([&](const ImmediateWaits::Call&) {
        const int d = t.DealerHandNumber;
        if (d < 1 || d > 3) return;
        if (t.HandCardValues[0] != 0 && t.HandCardValues[1] == 0) {
            // The dealer holds his up card alone: a dealer hand begins.
            QImage& shot = d == 1 ? againstFirst : againstSecond;
            if (d < 3 && shot.isNull()) shot = surfaces.frmtableX.copy(hand);
            cardsHeld[static_cast<std::size_t>(d - 1)] =
                t.HandCardValues[static_cast<std::size_t>(first)] +
                t.HandCardValues[static_cast<std::size_t>(first + 1)];
        }
        // The last such wait ends the user's settlement against the second hand, its label shown.
        if (d == 2 && t.CurrentHand == user && t.HandCardValues[1] == 10)
            test::SaveScreenshot(run.table, QStringLiteral("round/multiple-action-second-dealer-hand"));
    });

    run.round->DealRequested();
    if (t.UserToPlay) QTest::keyClick(&run.table, Qt::Key_S);
    run.Waits().SetDuringWait(nullptr);
    ASSERT_FALSE(t.HandInProgress);

    // Nineteen in the model at the start of every dealer hand.
    EXPECT_EQ(cardsHeld, (std::array<int, 3>{19, 19, 19}));
    // On the screen the user's cards look against the second hand as they did against the first.
    ASSERT_FALSE(againstFirst.isNull());
    ASSERT_FALSE(againstSecond.isNull());
    EXPECT_GT(test::ShareOffFelt(againstFirst, felt.copy(hand), againstFirst.rect()), 0.5);
    EXPECT_TRUE(againstSecond == againstFirst);
    // Each of the three bets won against its own dealer hand.
    EXPECT_EQ(t.Bets(3, user), bet);
    EXPECT_EQ(t.Bets(13, user), bet);
    EXPECT_EQ(t.Bets(17, user), bet);
    // The round took the hand away, in the model and on the screen.
    EXPECT_EQ(t.HandCardValues[static_cast<std::size_t>(first)], 0);
    EXPECT_EQ(t.HandCardValues[static_cast<std::size_t>(first + 1)], 0);
    // The winnings ride in the boxes, whose chips reach into the cards' place: the felt with them.
    TableSurfaces expected = surfaces;
    RestoreFelt(expected, 0, 0, expected.theback.width(), expected.theback.height());
    HandMoneyState money;
    money.MultipleAction = true;
    DrawHandMoney(expected, run.services.Chips, run.game.Layout, money, t.Bets, HandMoneyMarks{}, user, 3);
    EXPECT_LT(test::ShareOffFelt(surfaces.frmtableX, expected.theback, hand), 0.02);
}

std::string PickupName(const ::testing::TestParamInfo<bool>& param) {
    return param.param ? "Seat1DiscardedLast" : "Seat1DiscardedFirst";
}

INSTANTIATE_TEST_SUITE_P(Pickup, MultipleActionRunTest, ::testing::Bool(), PickupName);

}  // namespace
}  // namespace ovanta
