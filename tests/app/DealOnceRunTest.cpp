// One deal per round when the dealer deals by himself: his betting time may run out while the
// deal the user asked for still pauses over its bet advice.
#include <gtest/gtest.h>

#include <cstdint>

#include "Journey.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {
namespace {

class DealOnce : public test::ProgramTest {};

TEST_F(DealOnce, TheBettingTimeEndingInsideTheBetAdviceDealsNoSecondRound) {
    test::Journey j(m_data, m_lock, test::TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::WarningOnBettingError, true);
        SetOption(p, Opt::AllowBetCorrection, false);
    }));
    ASSERT_TRUE(j.UntilBet()) << j.State();
    CountState& count = j.TheGame().Count;
    count.RunningCount = 28;  // the strategy wants far more than the table minimum
    count.TrueCount = 7;
    count.BetCount = 7;
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    // No blackjack: a round that ended at once would let the timer deal the next one within the wait.
    ASSERT_TRUE(j.StackDeal({10, 6}, 9, 8)) << j.State();
    const std::int64_t roundsBefore = j.Player().SessionExtremes.Rounds;
    const int dealsBefore = j.Run().program.Round().Engine().DealsRun();
    // A new player's dealer, with under two seconds of betting time left: it runs out inside the
    // two-second advice.
    SetOption(j.Player(), Opt::DealerDoesntWaitForBet, true);
    j.Run().program.Round().RefreshSettings();
    j.Window().View().StopStepTimer();
    j.Window().View().ArmStepTimer(800);
    ASSERT_TRUE(j.Do(test::TableAction::Deal, test::InputWay::Key)) << j.State();
    ASSERT_TRUE(j.Until([&] { return j.Table().HandInProgress && !j.Table().BetCheck.AdvicePause; }, 20000,
                        "the deal after the advice"))
        << j.State();
    j.Settle(3000);
    EXPECT_EQ(j.Player().SessionExtremes.Rounds, roundsBefore + 1)
        << "the round was counted twice: " << j.State();
    EXPECT_EQ(j.Run().program.Round().Engine().DealsRun(), dealsBefore + 1) << j.State();
}

}  // namespace
}  // namespace ovanta
