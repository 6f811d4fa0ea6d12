#include <gtest/gtest.h>

#include <QLabel>

#include "Journey.h"
#include "base/Rounding.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "layout/TableLayout.h"
#include "round/HandSlots.h"
#include "support/frmtableProbe.h"

namespace ovanta {
namespace {

class RoundEndStatusJourneyTest : public test::ProgramTest,
                                  public ::testing::WithParamInterface<test::TableFamily> {
  protected:
    // A bet by mouse, a hard 18 dealt and stood on, the round played out.
    static void PlayARound(test::Journey& j) {
        ASSERT_TRUE(j.UntilBet()) << j.State();
        ASSERT_TRUE(j.DealToDecision({10, 8}, 9, 10)) << j.State();
        j.Tap('s');
        ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    }
    static std::string Shown(test::Journey& j) {
        const QLabel& box = *frmtableProbe::Controls(j.Window()).statbox;
        return box.isVisible() ? box.text().toStdString() : std::string();
    }
    // The realistic table keeps the call out of its box; its helper says it.
    static std::string Call(test::Journey& j) {
        return j.Family() == test::TableFamily::UltraReal ? std::string() : std::string(" Place your bets ");
    }
};

// Every round of ordinary play ends with the call for the next bets, not an empty box.
TEST_P(RoundEndStatusJourneyTest, EveryRoundEndsWithTheCallForBets) {
    test::Journey j(m_data, m_lock, GetParam());
    ASSERT_TRUE(j.Start());
    for (int round = 0; round < 2; ++round) {
        ASSERT_NO_FATAL_FAILURE(PlayARound(j));
        EXPECT_EQ(Shown(j), Call(j)) << "round " << round << ": " << j.State();
    }
}

// The count panel stands in for the call when it is always shown.
TEST_P(RoundEndStatusJourneyTest, TheAlwaysShownCountPanelTakesTheCallsPlace) {
    test::Journey j(m_data, m_lock, GetParam());
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::AlwaysPeekAtCount, true); }));
    ASSERT_NO_FATAL_FAILURE(PlayARound(j));
    EXPECT_NE(Shown(j), " Place your bets ") << j.State();
}

using RoundEndTipJourneyTest = test::ProgramTest;

// Where carried chips drop onto the tip place of the user's first hand: below its card places.
QPoint TipPlace(test::Journey& j) {
    const TableLayout& l = j.TheGame().Layout;
    const int user = j.Table().UserSpots.First;
    const double seatY = l.SeatBetY[static_cast<std::size_t>(SeatOfHand(user) - 1)];
    const auto top = static_cast<double>(RoundHalfEven(seatY + 1.3 * l.ChipSize.Height));
    return {l.CardPos(10 * user).X + l.ChipSize.Width, static_cast<int>(top + 0.75 * l.ChipSize.Height)};
}

// A tip carried onto its place rides with a hand that wins 20 against 17: the dealer keeps the tip
// and what it won at the round's end, so neither rides into the next bet nor comes back by Rebet.
TEST_F(RoundEndTipJourneyTest, TheDealerKeepsAWonTipAndItsWinnings) {
    test::Journey j(m_data, m_lock, test::TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::TippingAllowed, true); }));
    ASSERT_TRUE(j.UntilBet()) << j.State();
    TableModel& t = j.Table();
    const int user = t.UserSpots.First;
    const Money start = j.MoneyOfUser();
    j.Drag(j.RackTop(j.BetStack()), TipPlace(j));
    ASSERT_TRUE(
        j.Until([&] { return t.Bets(6, user) > Money() && j.Quiet(); }, 5000, "the tip on its place"));
    const Money tip = t.Bets(6, user);
    ASSERT_TRUE(j.DealToDecision({10, 10}, 10, 7)) << j.State();
    const Money bet = t.Bets(2, user);
    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();

    EXPECT_EQ(t.Bets(6, user), Money()) << j.State();
    EXPECT_EQ(t.Bets(7, user), Money()) << j.State();
    EXPECT_EQ(j.MoneyOfUser(), start - tip + bet) << j.State();
    EXPECT_EQ(j.TableShowsModel(), "");

    // As a person does: F4 once the computer players have bet and the bar offers Rebet.
    ASSERT_TRUE(j.UntilBet()) << j.State();
    ASSERT_TRUE(j.Do(test::TableAction::Rebet, test::InputWay::Key));
    ASSERT_TRUE(j.Until([&] { return t.Bets(3, user) == Money() && j.Quiet(); }, 5000, "the rebet"));
    EXPECT_EQ(t.Bets(6, user), Money()) << j.State();
    EXPECT_EQ(t.Bankroll, start - tip + bet - t.Bets(2, user)) << j.State();
    EXPECT_EQ(j.TableShowsModel(), "");
}

INSTANTIATE_TEST_SUITE_P(Families, RoundEndStatusJourneyTest,
                         ::testing::Values(test::TableFamily::DealerAtTop, test::TableFamily::DealerAtSide,
                                           test::TableFamily::UltraReal, test::TableFamily::MultipleAction),
                         [](const ::testing::TestParamInfo<test::TableFamily>& row) {
                             return test::SentenceTestName(test::FamilyName(row.param));
                         });

}  // namespace
}  // namespace ovanta
