#include <gtest/gtest.h>

#include <QLabel>

#include "Journey.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "helper/Helper.h"
#include "helper/HelperFigure.h"
#include "support/frmtableProbe.h"

namespace ovanta {
namespace {

class PauseJourney : public test::ProgramTest, public ::testing::WithParamInterface<test::TableFamily> {
  protected:
    QString Status(test::Journey& j) {
        const QLabel& box = *frmtableProbe::Controls(j.Window()).statbox;
        return box.isVisible() ? box.text() : QString();
    }
    // On the realistic table the helper standing over it says the status texts in place of the box.
    qsizetype SaidPaused(test::Journey& j) {
        const Helper* helper = j.Run().program.TheHelper();
        if (helper == nullptr || helper->Figure() == nullptr) return 0;
        return helper->Figure()->RequestLog().filter(QStringLiteral("Game Paused")).size();
    }
};

// The seven-seat table whose dealer deals without waiting for bets: the pause key between rounds
// keeps the dealer waiting however long the person thinks; the person's own deal deals, and the
// sign goes with it.
TEST_P(PauseJourney, BetweenRoundsNothingIsDealtUntilThePersonDeals) {
    test::Journey j(m_data, m_lock, GetParam());
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::DealerDoesntWaitForBet, true); }));
    TableModel& t = j.Table();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    const qsizetype saidBefore = SaidPaused(j);
    const auto signShown = [&] {
        return Status(j) == QStringLiteral(" Game Paused ") || SaidPaused(j) > saidBefore;
    };
    j.Tap('z');
    ASSERT_TRUE(j.Until(signShown, 5000, "the sign"));
    const std::uint32_t epoch = t.RoundEpoch;
    // Four times the dealer's time to take bets.
    j.Settle(static_cast<int>(4000 * j.TheGame().Start.Run.BetInsureTime));
    EXPECT_EQ(t.RoundEpoch, epoch) << "the paused table dealt by itself: " << j.State();
    EXPECT_TRUE(signShown());

    ASSERT_TRUE(j.StackDeal({10, 8}, 9, 10));
    j.Tap('g');
    ASSERT_TRUE(j.Until([&] { return t.RoundEpoch != epoch; }, 10000, "the person's deal")) << j.State();
    EXPECT_NE(Status(j), QStringLiteral(" Game Paused "));
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    ASSERT_EQ(j.TakesABetAndDeals(), "");
}

// The pause key during a hand under option 110: the person plays the hand on, and the round's end
// does not end the pause: the dealer waits, also after a chip is carried to the circle, until the
// person's own deal.
TEST_P(PauseJourney, APauseDuringAHandOutlastsItsRound) {
    test::Journey j(m_data, m_lock, GetParam());
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::DealerDoesntWaitForBet, true); }));
    TableModel& t = j.Table();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    ASSERT_TRUE(j.StackDeal({10, 8}, 9, 10));
    j.Tap('g');
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    const qsizetype saidBefore = SaidPaused(j);
    const auto signShown = [&] {
        return Status(j) == QStringLiteral(" Game Paused ") || SaidPaused(j) > saidBefore;
    };
    j.Tap('z');
    ASSERT_TRUE(j.Until(signShown, 5000, "the sign"));
    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    EXPECT_FALSE(t.HandInProgress);
    const std::uint32_t epoch = t.RoundEpoch;
    const int window = static_cast<int>(1000 * j.TheGame().Start.Run.BetInsureTime);
    // Twice the dealer's time to take bets, a chip moved, and twice again.
    j.Settle(2 * window);
    ASSERT_EQ(t.RoundEpoch, epoch) << "the paused table dealt by itself: " << j.State();
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    j.Settle(2 * window);
    EXPECT_EQ(t.RoundEpoch, epoch) << "a chip carried to the circle ended the pause: " << j.State();
    EXPECT_TRUE(signShown()) << "the waiting table tells why";
    ASSERT_EQ(j.TakesABetAndDeals(), "");
}

INSTANTIATE_TEST_SUITE_P(Families, PauseJourney,
                         ::testing::Values(test::TableFamily::DealerAtTop, test::TableFamily::UltraReal),
                         [](const ::testing::TestParamInfo<test::TableFamily>& row) {
                             return std::string(row.param == test::TableFamily::UltraReal ? "UltraReal"
                                                                                          : "SevenSeats");
                         });

}  // namespace
}  // namespace ovanta
