#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "ExitDriver.h"
#include "Journey.h"
#include "ProgramRun.h"
#include "TableDeals.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "round/BetAmounts.h"
#include "settings/frmtabf3.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "support/SystemInput.h"
#include "table_input/TableCommands.h"

namespace ovanta {
namespace {

namespace Input = test::SystemInput;
using test::ExitDriver;

frmtabf3* OpenFormatDialog() {
    return qobject_cast<frmtabf3*>(QApplication::activeModalWidget());
}

// Turns to the picture's tab and clicks the picture, as a person does.
bool ClickFormatPicture(int number) {
    frmtabf3* dialog = OpenFormatDialog();
    if (dialog == nullptr) return false;
    QToolButton* picture = dialog->Picture(number);
    for (QWidget* page = picture; page != nullptr; page = page->parentWidget())
        if (dialog->Tabs()->indexOf(page) >= 0) dialog->Tabs()->setCurrentWidget(page);
    if (!picture->isVisible()) return false;
    Input::Click(*picture, picture->rect().center());
    return true;
}

// The command returns once the dialog has closed and the table is rebuilt; the driver's timer may
// not have looked since. It is given the time to see its last step, or to say which never came (the
// checks after it tell).
void Finish(const ExitDriver& driver) {
    (void)QTest::qWaitFor([&] { return driver.Done() || !driver.Fault().empty(); }, ExitDriver::kStepMs);
}

using TableFormatRun = test::ProgramTest;

// The table size the player picks is the one Table Format checks a picture against: at 1280x1024
// only the Ultra-Real tables are taken; right after Table Size 1024x768 the dealer-at-top table is.
TEST_F(TableFormatRun, TheSizeJustPickedDecidesWhichTablesAreTaken) {
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Format Picker"));
    ASSERT_TRUE(run.StartTable());
    PlayerRecord& player = run.game.Player();
    const std::size_t boxesBefore = run.services.Messages.ShownBoxes().size();
    const auto size = [&](const char* tool) {
        emit run.table.Tools().ToolTriggered(QStringLiteral("size"), QString::fromLatin1(tool));
    };
    {
        ExitDriver driver;
        driver.Await("Table Format", [] { return OpenFormatDialog(); })
            .Until("a click on the six-seat table", [] { return ClickFormatPicture(0); })
            .Until("its refusal", [&] { return run.services.Messages.ShownBoxes().size() > boxesBefore; })
            .Key("Esc", Qt::Key_Escape);
        driver.Start();
        size("1280x1024");
        Finish(driver);
        EXPECT_EQ(driver.Fault(), "");
        EXPECT_TRUE(driver.Done());
    }
    ASSERT_GT(run.services.Messages.ShownBoxes().size(), boxesBefore);
    EXPECT_EQ(run.services.Messages.ShownBoxes().back().text.toStdString(),
              "Only Ultra-Real modes are valid at 1280x1024 resolution.");
    EXPECT_EQ(player.SizeClass, 3);
    EXPECT_TRUE(GetOption(player, Opt::UltraReal));
    {
        ExitDriver driver;
        driver.Await("Table Format", [] { return OpenFormatDialog(); })
            .Until("a click on the six-seat table", [] { return ClickFormatPicture(0); })
            .Until("Table Format closed", [] { return OpenFormatDialog() == nullptr; });
        driver.Start();
        size("1024x768");
        Finish(driver);
        EXPECT_EQ(driver.Fault(), "");
        EXPECT_TRUE(driver.Done());
    }
    EXPECT_EQ(player.SizeClass, 2);
    EXPECT_EQ(player.TableFormat, 0);
    EXPECT_FALSE(GetOption(player, Opt::UltraReal));
    EXPECT_EQ(run.game.Layout.TableSize.Width, 1024);
}

// A click on the table's own format is a choice like any other: the table is rebuilt for it.
TEST_F(TableFormatRun, ChoosingTheSameFormatAgainRebuildsTheTable) {
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Format Again"));
    ASSERT_TRUE(run.StartTable());
    const auto choose = [&](const char* menu, const char* tool) {
        ExitDriver driver;
        driver.Await("Table Format", [] { return OpenFormatDialog(); })
            .Until("a click on the six-seat table", [] { return ClickFormatPicture(0); })
            .Until("Table Format closed", [] { return OpenFormatDialog() == nullptr; });
        driver.Start();
        emit run.table.Tools().ToolTriggered(QString::fromLatin1(menu), QString::fromLatin1(tool));
        Finish(driver);
        EXPECT_EQ(driver.Fault(), "");
        EXPECT_TRUE(driver.Done());
    };
    choose("size", "1024x768");
    ASSERT_EQ(run.game.Player().TableFormat, 0);
    run.commands->State().TableRebuilt = false;
    choose("Options", "table format");
    EXPECT_TRUE(run.commands->State().TableRebuilt) << "the format chosen again was taken for no choice";
}

// Money on the user's tip line and side-bet ring through a rebuild of the same table: the tip stays
// while tipping is allowed, the side bet goes back to the bankroll while Over/Under 13 is off.
TEST_F(TableFormatRun, ARebuildLeavesTheTipWhileTippingIsAllowed) {
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Tip Kept"));
    ASSERT_TRUE(run.StartTable());
    const auto choose = [&](const char* menu, const char* tool) {
        ExitDriver driver;
        driver.Await("Table Format", [] { return OpenFormatDialog(); })
            .Until("a click on the six-seat table", [] { return ClickFormatPicture(0); })
            .Until("Table Format closed", [] { return OpenFormatDialog() == nullptr; });
        driver.Start();
        emit run.table.Tools().ToolTriggered(QString::fromLatin1(menu), QString::fromLatin1(tool));
        Finish(driver);
        EXPECT_EQ(driver.Fault(), "");
        EXPECT_TRUE(driver.Done());
    };
    choose("size", "1024x768");
    PlayerRecord& p = run.game.Player();
    SetOption(p, Opt::TippingAllowed, true);
    SetOption(p, Opt::OverUnder13, false);
    TableModel& t = run.game.Table;
    const UserSeats spots = t.UserSpots;
    const int user = spots.First;
    ASSERT_GT(user, 0);
    t.Bankroll -= SetBet(t.Bets, 6, user, Money::FromWhole(1));
    t.Bankroll -= SetBet(t.Bets, 9, user, Money::FromWhole(5));
    const Money bankroll = t.Bankroll;

    choose("Options", "table format");
    ASSERT_EQ(t.UserSpots, spots);
    EXPECT_EQ(t.Bets(6, user), Money::FromWhole(1));
    EXPECT_EQ(t.Bets(9, user), Money());
    EXPECT_EQ(t.Bankroll, bankroll + Money::FromWhole(5));
    EXPECT_EQ(test::TableShowsModel(run.game, run.services, test::CleanFelt(run.services.Surfaces)), "");
}

}  // namespace
}  // namespace ovanta
