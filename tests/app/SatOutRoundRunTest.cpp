#include <gtest/gtest.h>

#include "Journey.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {
namespace {

class SatOutRound : public test::ProgramTest {};

// The dealer deals on while the user sits out: the Bankroll panel's bankroll figures take the bankroll
// the user holds, never a bankroll of 0.
TEST_F(SatOutRound, KeepsTheBankrollFiguresAtTheUsersBankroll) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::DealerDoesntWaitForBet, true); }));
    const auto& figures = j.Player().SessionExtremes;
    ASSERT_TRUE(j.Until([&] { return figures.Rounds >= 1; }, 60000, "a round dealt without the user"));
    ASSERT_TRUE(j.UntilBet());
    const Money bankroll = j.Table().Bankroll;
    EXPECT_EQ(figures.BankrollLow, bankroll);
    EXPECT_EQ(figures.BankrollHigh, bankroll);
    EXPECT_EQ(figures.BankrollSum, bankroll * figures.Rounds);
}

}  // namespace
}  // namespace ovanta
