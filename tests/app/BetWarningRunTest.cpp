#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>
#include <string>

#include "Journey.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "shell/TableControls.h"
#include "support/frmtableProbe.h"

namespace ovanta {
namespace {

class BetWarning : public test::ProgramTest {};

// A bet below what the betting strategy wants at a high count is advised at the deal, in the shown
// panel, and counted once as "Bet too Low".
TEST_F(BetWarning, ALowBetAtAHighCountIsAdvisedAtTheDeal) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::WarningOnBettingError, true);
        SetOption(p, Opt::AllowBetCorrection, false);
        SetOption(p, Opt::DealerDoesntWaitForBet, false);  // the user deals
    }));
    ASSERT_TRUE(j.UntilBet());
    CountState& count = j.TheGame().Count;
    count.RunningCount = 28;
    count.TrueCount = 7;
    count.BetCount = 7;
    const TableControls& c = frmtableProbe::Controls(j.Window());
    std::string advice;
    bool shown = false;
    bool gone = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        bool now = false;
        for (const QLabel* panel : {c.pnlerr, c.PnlErrB}) {
            if (!panel->text().startsWith(QLatin1Char('$'))) continue;
            now = true;
            if (advice.empty()) {
                advice = panel->text().toStdString();
                shown = panel->isVisible();
                j.Picture(QStringLiteral("bet-advice"));
            }
        }
        gone = gone || (!advice.empty() && !now);
    });
    look.start(1);
    ASSERT_TRUE(j.BetByMouse());
    ASSERT_TRUE(j.Do(test::TableAction::Deal, test::InputWay::TableButton));
    ASSERT_TRUE(j.Until([&] { return gone; }, 20000, "the advice shown and taken away"));
    EXPECT_NE(advice, "$5");
    EXPECT_TRUE(shown);
    EXPECT_EQ(j.TheGame().WorkingTallies.SessionTallies[9][1], 1);  // "Bet too Low"
}

}  // namespace
}  // namespace ovanta
