#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "SetupWalk.h"
#include "TableDeals.h"
#include "engine/TableSettings.h"
#include "shell/frmtableView.h"
#include "support/Screenshot.h"

namespace ovanta {
namespace {

using HandStripsRunTest = test::ProgramTest;

// The seven-seat table on a 1024x768 screen: one computer hand holds a 6 and one a 9, each under
// the two cards it drew after it. The picture of the table goes to round/six-and-nine-strips for a
// person to compare the two strips; the faces themselves are checked on every table by the
// graphics tests.
TEST_F(HandStripsRunTest, ASixAndANineUnderTwoCardsEach) {
    test::WholeProgram run(m_data, m_lock,
                           [](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Strips"), 0); },
                           std::make_unique<ImmediateWaits>(), {}, {QSize(1024, 768)});
    ASSERT_TRUE(run.Start());
    PlayerRecord& player = run.game.Player();
    SetOption(player, Opt::BurnCardBeforeEachRound, false);
    player.BurnCards = 0;
    ApplyTableSettings(player, run.game.Start.Run);
    run.Activate();
    ASSERT_TRUE(test::PlainTopTable(run.game, run.services, run.table));
    ASSERT_TRUE(run.game.Table.GameStarted);
    ASSERT_EQ(run.game.Layout.SeatCount, 7);

    TableModel& t = run.game.Table;
    const int user = t.UserSpots.First;
    ASSERT_GT(user, 12);
    t.ShoeState.CardsDealt = Shoe::kForceShuffle;
    TableRound& round = run.program.Round();
    round.OpenPlay();
    for (const int hand : {6, 12}) {
        t.SeatKinds[static_cast<std::size_t>(hand)] = SeatKind::Computer;
        SetBet(t.Bets, 2, hand, Money::FromWhole(10));
    }
    test::StakeUser(t, user, t.TableMinimum);
    // 6 and 2 hit against the dealer's ten and stand on a drawn ten; 9 and 3 hit and stand on an 8.
    test::StackNext(t, {6, 9, 36, 49, 2, 3, 24, 7, 10, 8});
    round.DealRequested();
    ASSERT_TRUE(t.UserToPlay);
    for (const auto& [hand, first] : {std::pair{6, 6}, std::pair{12, 9}}) {
        EXPECT_EQ(t.HandCardValues[static_cast<std::size_t>(10 * hand)], first);
        EXPECT_NE(t.HandCardValues[static_cast<std::size_t>(10 * hand + 2)], 0) << "hand " << hand;
        EXPECT_EQ(t.HandCardValues[static_cast<std::size_t>(10 * hand + 3)], 0) << "hand " << hand;
    }
    test::SaveScreenshot(run.table, QStringLiteral("round/six-and-nine-strips"));
}

}  // namespace
}  // namespace ovanta
