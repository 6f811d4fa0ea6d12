#include <gtest/gtest.h>

#include <QLabel>

#include "Journey.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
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

INSTANTIATE_TEST_SUITE_P(Families, RoundEndStatusJourneyTest,
                         ::testing::Values(test::TableFamily::DealerAtTop, test::TableFamily::DealerAtSide,
                                           test::TableFamily::UltraReal, test::TableFamily::MultipleAction),
                         [](const ::testing::TestParamInfo<test::TableFamily>& row) {
                             return test::SentenceTestName(test::FamilyName(row.param));
                         });

}  // namespace
}  // namespace ovanta
