#include <gtest/gtest.h>

#include <QTimer>
#include <vector>

#include "ExitDriver.h"
#include "Journey.h"
#include "settings/frmenvopt.h"
#include "shell/TableTools.h"

namespace ovanta {
namespace {

class BetweenRoundsJourney : public test::ProgramTest {};

struct SelfEndingRound {
    const char* name;
    std::vector<int> user;
    int dealerUp;
    int dealerHole;
};

// Rounds that end without a decision of the user's end inside the deal's own step; Settings OK
// during each holds a change for the round's end. At rest after every one of them no step is
// counted as running, so the nested-deal limit stays where it was.
TEST_F(BetweenRoundsJourney, SettingsDuringRoundsEndingByThemselvesLeaveNoStepCounted) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start());
    TableModel& t = j.Table();
    const SelfEndingRound rounds[] = {
        {"the user's blackjack", {1, 10}, 9, 7},
        {"the dealer's blackjack at the peek", {10, 8}, 10, 1},
        {"the user's blackjack again", {10, 1}, 8, 9},
    };
    for (const SelfEndingRound& r : rounds) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(j.UntilBet()) << j.State();
        ASSERT_TRUE(j.BetByMouse()) << j.State();
        ASSERT_TRUE(j.StackDeal(r.user, r.dealerUp, r.dealerHole));
        // Settings, opened once the hand is on the table (inside the round's own waits), and OK.
        test::ExitDriver settings;
        settings.Await("Settings", test::Modal<frmenvopt>()).Click("OK", test::ModalControl("cmdOptOK"));
        bool opened = false;
        QTimer look;
        look.setInterval(1);
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (opened || !t.HandInProgress) return;
            opened = true;
            settings.Start();
            Services& services = j.Run().services;
            services.Tools.Open(QStringLiteral("settings"), {j.Run().table, j.Run().game, services});
        });
        look.start();
        ASSERT_TRUE(j.Do(test::TableAction::Deal, test::InputWay::TableButton));
        ASSERT_TRUE(j.Until([&] { return opened && settings.Done(); }, 30000, "Settings OK in the hand"))
            << settings.Fault() << " " << j.State();
        look.stop();
        ASSERT_TRUE(j.UntilRoundOver()) << j.State();
        ASSERT_TRUE(j.UntilBet()) << j.State();
        EXPECT_EQ(t.StepDepth, 0) << j.State();
    }
    EXPECT_EQ(j.TakesABetAndDeals(), "");
}

}  // namespace
}  // namespace ovanta
