#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "ProgramRun.h"
#include "TableDeals.h"
#include "calculators/TrueCountTool.h"
#include "calculators/frmtccalc.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "play/TablePlay.h"
#include "round/BetAmounts.h"
#include "round/ShoeRules.h"
#include "shell/TableRound.h"
#include "shell/frmtest.h"
#include "strategies/StrategyTools.h"
#include "strategies/TableWarning.h"
#include "strategies/frmwarn.h"
#include "support/WidgetClicks.h"
#include "support/frmtableProbe.h"

namespace ovanta {
namespace {

// The program with its full round, as main() composes it.
struct PlayRun : test::ComposedRun {
    PlayRun(const std::filesystem::path& data, const std::filesystem::path& lock)
        : ComposedRun(data, lock, QStringLiteral("Dealer Test")) {}
};

using TrueCountRunTest = test::ProgramTest;

// A wrong stand at the table, then the warning's calculator button: the calculator explains that
// error, and a setting changed there is the table's and the saved player's.
TEST_F(TrueCountRunTest, TheWarningOpensTheCalculatorOnTheLastError) {
    PlayRun run(m_data, m_lock);
    ASSERT_TRUE(run.StartTable());
    PlayerRecord& player = run.game.Player();
    TableModel& t = run.game.Table;
    const int user = test::PrepareWarnedPickedHand(run.game, *run.round);
    ASSERT_GT(user, 0);
    // The error panel explains only with play correction allowed; the wrong stand then waits for
    // the user, and the dealer's turn, which forgets the error, has not begun.
    SetOption(player, Opt::AllowPlayCorrection, true);
    // The picker deals the user 10 and 5, the dealer a ten up: fifteen against a ten, stood on.
    test::PickerAnswers picks(run.table, {10, 10, 5, 8});
    run.round->DealRequested();
    ASSERT_TRUE(t.UserToPlay);
    SetOption(player, Opt::StackTheDeck, false);
    QTest::mouseClick(frmtableProbe::Controls(run.table).cmdstand, Qt::LeftButton);
    ASSERT_TRUE(t.UserToPlay);
    const std::string error = run.play->CheckState().LastErrorText;
    ASSERT_FALSE(error.empty());

    const std::int16_t division = static_cast<std::int16_t>((player.TrueCountSettings.Division + 1) % 3);
    bool calcEnabled = false;
    QString act1;
    QString act2;
    QTimer::singleShot(0, &run.table, [&] {
        auto* warning = qobject_cast<frmwarn*>(QApplication::activeModalWidget());
        if (warning == nullptr) return;
        auto* calc = warning->findChild<QPushButton*>(QStringLiteral("cmdCalc"));
        calcEnabled = calc != nullptr && calc->isEnabled();
        QTimer::singleShot(0, warning, [&] {
            if (auto* window = qobject_cast<frmtccalc*>(QApplication::activeModalWidget())) {
                act1 = window->Act1();
                act2 = window->Act2();
                QRadioButton* box = window->Box(frmtccalc::Division, division);
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
                test::Click(*window, "cmdExit");
            }
        });
        if (calcEnabled) QTest::mouseClick(calc, Qt::LeftButton);
        warning->reject();
    });
    QTest::mouseClick(frmtableProbe::Controls(run.table).cmdq, Qt::LeftButton);

    EXPECT_TRUE(calcEnabled);
    EXPECT_EQ(act1.toStdString(), "Suggested Action: " + error);
    EXPECT_EQ(act2, QStringLiteral("Your Action: Stand"));
    EXPECT_EQ(player.TrueCountSettings.Division, division);
    PlayerRecord saved;
    ASSERT_TRUE(run.services.Players.ReadPlayer(run.game.PlayerNumber(), saved).Ok);
    EXPECT_EQ(saved.TrueCountSettings.Division, division);
}

}  // namespace
}  // namespace ovanta
