#include <gtest/gtest.h>

#include "Journey.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {
namespace {

class DealControlRun : public test::ProgramTest {};

// On the realistic table one click on the deal control deals one round, also a round that ends at
// once: the click's release, passed on to the table's dealing corner, must not deal a second.
TEST_F(DealControlRun, OneClickDealsOneRoundThatEndsAtOnce) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::DealerDoesntWaitForBet, false); }));
    ASSERT_TRUE(j.UntilBet());
    ASSERT_TRUE(j.BetByMouse());
    // The user's blackjack against a nine: no decision, the round ends by itself.
    ASSERT_TRUE(j.StackDeal({1, 10}, 9, 7));
    const int roundsBefore = j.Table().ShoeState.ShoeRound;
    ASSERT_TRUE(j.Do(test::TableAction::Deal, test::InputWay::TableButton));
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    j.Settle(3000);
    EXPECT_EQ(j.Table().ShoeState.ShoeRound, roundsBefore + 1) << j.State();
    EXPECT_FALSE(j.Table().HandInProgress) << j.State();
}

}  // namespace
}  // namespace ovanta
