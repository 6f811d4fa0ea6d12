#include <gtest/gtest.h>

#include <QTimer>
#include <vector>

#include "Journey.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "support/SystemInput.h"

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

// The seven-seat table, its dealer dealing by himself: G while the computer players bet, and 0 to
// take the winnings back, so the round G asked for is dealt without the user; G again while they
// bet after it. Three times over, the table still deals the person's next G, and between rounds no
// step is left counted as running.
TEST_F(DealControlRun, DealsAskedForWhileTheComputersBetLeaveTheTableDealing) {
    test::Journey j(m_data, m_lock, test::TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::DealerDoesntWaitForBet, true);
        // A new player's pace for the computer players and the betting time.
        p.DealerSpeeds[1] = 60;
        p.DealerSpeeds[2] = 50;
    }));
    TableModel& t = j.Table();
    // At each look inside a betting phase (every millisecond, also inside the program's waits),
    // the next keys of the row go out, one row per phase.
    std::vector<QString> rows;
    std::uint32_t typedIn = 0;
    QTimer look;
    look.setInterval(1);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (rows.empty() || t.Phase != RoundPhase::Betting || !t.ComputerBetWait || t.RoundEpoch == typedIn)
            return;
        typedIn = t.RoundEpoch;
        for (const QChar key : rows.front())
            test::SystemInput::Tap(key);
        rows.erase(rows.begin());
    });
    look.start();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(j.UntilBet()) << j.State();
        ASSERT_TRUE(j.BetByMouse()) << j.State();
        // The user's 20 beats the dealer's 17.
        ASSERT_TRUE(j.StackDeal({10, 10}, 10, 7));
        j.Tap('g');
        ASSERT_TRUE(j.UntilDecision())
            << "the table deals no more, step depth " << t.StepDepth << ": " << j.State();
        rows = {QStringLiteral("g0"), QStringLiteral("g")};
        j.Tap('s');
        ASSERT_TRUE(j.Until([&] { return rows.empty() && !t.HandInProgress && t.StepAllowed && j.Quiet(); },
                            30000, "the rounds the keys asked for"))
            << j.State();
        EXPECT_EQ(t.StepDepth, 0) << j.State();
    }
}

}  // namespace
}  // namespace ovanta
