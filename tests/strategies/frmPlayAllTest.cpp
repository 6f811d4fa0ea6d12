/*
 * Exercises the hub window from which a player attaches, clears and views the primary, side-count
 * and inference strategies. The three numbers live in the player record, where 0 in the side-count
 * or inference field means none, and the hub's panels must follow them. Checks compare the saved
 * record, the panel texts and the strategy loaded in the engine. Dialogs run inside the call that
 * opens them, so their answers are set up beforehand.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "PlayingSetupFixture.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "strategies/MultiStrategySet.h"
#include "strategies/StrategyTools.h"
#include "strategies/frmMultP.h"
#include "strategies/frmPlayAll.h"
#include "strategies/frmtabhn.h"
#include "support/Screenshot.h"
#include "support/StarterData.h"

namespace ovanta::test {
namespace {

class frmPlayAllTest : public PlayingSetupTest {
  protected:
    void SetUp() override {
        // The base set-up has to run before strategies are added to it. The tests rely on both
        // numbers: 120 is a side-count strategy made from 35, and 101 a count-by-inference one.
        PlayingSetupTest::SetUp();
        CopyStrategy(35, 120, "Ace Side Count Hi-Lo", true);
        WriteInference(101, "Inference by Hand");
    }
    static QString Text(frmPlayAll& hub, const char* panel) { return Child<QLabel>(hub, panel)->text(); }
};

TEST_F(frmPlayAllTest, ShowsThePlayersStrategiesAndSavesTheBoxesAtClose) {
    PlayerRecord& player = m_game.Player();
    player.SideCountStrategyNumber = 120;
    player.InferenceStrategyNumber = 101;
    // Ticked is stored as -1 and unticked as 0. Clicking both boxes below therefore turns -1/0
    // into 0/-1, which the hub saves as it closes.
    player.AceSideCount = -1;
    {
        frmPlayAll hub(*m_host, *m_setup);
        hub.show();
        SaveScreenshot(hub, QStringLiteral("strategies/playing-hub"));
        EXPECT_EQ(Text(hub, "pnlbased").toStdString(), m_game.Strategy.PlayStrategyName);
        EXPECT_EQ(Text(hub, "pnlSC"), QStringLiteral("Ace Side Count Hi-Lo"));
        EXPECT_TRUE(Text(hub, "pnlInf").startsWith(QStringLiteral("Inference by Hand")));
        EXPECT_TRUE(Child<QCheckBox>(hub, "OptAces")->isChecked());
        EXPECT_FALSE(Child<QCheckBox>(hub, "OptTens")->isChecked());
        Child<QCheckBox>(hub, "OptAces")->click();
        Child<QCheckBox>(hub, "OptTens")->click();
        Click(hub, "cmdExit");
    }
    EXPECT_EQ(Saved().AceSideCount, 0);
    EXPECT_EQ(Saved().TenSideCount, -1);
    // The close reloads: the side-count strategy's tables are in play.
    EXPECT_EQ(m_game.Strategy.PlayStrategyName, "94 Basic High-Low");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(frmPlayAllTest, SideCountAndInferenceAttachKeepThePrimary) {
    frmPlayAll hub(*m_host, *m_setup);
    // AttachWith prepares the choice before the call that asks for it. AttachSideCount returns
    // with the side-count number already saved, and 35 stays the primary.
    AttachWith("120");
    hub.AttachSideCount();
    EXPECT_EQ(Saved().SideCountStrategyNumber, 120);
    EXPECT_EQ(Saved().PlayStrategyNumber, 35);
    EXPECT_EQ(m_game.Strategy.PlayStrategyName, "94 Basic High-Low");
    EXPECT_EQ(Text(hub, "pnlSC"), QStringLiteral("Ace Side Count Hi-Lo"));

    // Nothing chosen in the side-count mode: the strategy stays.
    ExitAttach();
    hub.AttachSideCount();
    EXPECT_EQ(Saved().SideCountStrategyNumber, 120);

    AttachWith("101");
    hub.AttachInference();
    EXPECT_EQ(Saved().InferenceStrategyNumber, 101);
    EXPECT_EQ(Saved().SideCountStrategyNumber, 120);  // the choice modes keep the other number
    EXPECT_EQ(Saved().PlayStrategyNumber, 35);
    EXPECT_TRUE(Text(hub, "pnlInf").startsWith(QStringLiteral("Inference by Hand")));

    // Row 1 is the inference strategy and row 0 the side count; clearing writes 0 to the saved
    // number and empties the panel.
    hub.ClearRow(1);
    EXPECT_EQ(Saved().InferenceStrategyNumber, 0);
    EXPECT_TRUE(Text(hub, "pnlInf").isEmpty());
    hub.ClearRow(0);
    EXPECT_EQ(Saved().SideCountStrategyNumber, 0);
    EXPECT_TRUE(Text(hub, "pnlSC").isEmpty());
}

TEST_F(frmPlayAllTest, SideCountStartingFromNothingLeavesThePanelEmpty) {
    frmPlayAll hub(*m_host, *m_setup);
    ExitAttach();
    hub.AttachSideCount();
    EXPECT_EQ(Saved().SideCountStrategyNumber, 0);
    EXPECT_TRUE(Text(hub, "pnlSC").isEmpty());
    EXPECT_EQ(Saved().PlayStrategyNumber, 35);
}

TEST_F(frmPlayAllTest, OrdinaryAttachDropsTheOtherTwoAndThePanelsFollow) {
    m_game.Player().SideCountStrategyNumber = 120;
    m_game.Player().InferenceStrategyNumber = 101;
    frmPlayAll hub(*m_host, *m_setup);
    // Attaching a primary in the ordinary mode resets the other two numbers, unlike the choice
    // modes. Both start out non-zero so that the reset shows.
    AttachWith("6");
    hub.AttachPrimary();
    EXPECT_EQ(Saved().PlayStrategyNumber, 6);
    EXPECT_EQ(Saved().SideCountStrategyNumber, 0);
    EXPECT_EQ(Saved().InferenceStrategyNumber, 0);
    EXPECT_EQ(Text(hub, "pnlbased").toStdString(), m_game.Strategy.PlayStrategyName);
    EXPECT_TRUE(Text(hub, "pnlSC").isEmpty());
    EXPECT_TRUE(Text(hub, "pnlInf").isEmpty());
}

TEST_F(frmPlayAllTest, DisplayTablesOpensTheTablesOrTheMultiStrategy) {
    for (const char* file : {"USP30112.dat", "USP30113.dat", "USP30114.dat"})
        std::filesystem::copy_file(test::StarterDataFolder() / file, m_data / file);
    PlayStrategyRecord set;
    std::string error;
    ASSERT_TRUE(ReadPlayStrategy(m_data.Path(), 35, set, error));
    MultiRows rows;
    rows.Rows[0].Number = 35;
    rows.Rows[1].Number = 6;
    // WriteMultiDepth turns the record read from strategy 35 into the multi-strategy, with 35 and
    // 6 in its first two rows, so it must run before the record is written under 20001.
    WriteMultiDepth(rows, "Deep Set", set);
    ASSERT_TRUE(WriteMultiStrategyFile(m_data.Path(), 20001, set, error));

    frmPlayAll hub(*m_host, *m_setup);
    // The included strategies above 20000 are ordinary ones: their tables show.
    for (const std::int16_t included : {30112, 30113, 30114}) {
        // A number above 20000 does not by itself mean a multi-strategy: 30112 opens the ordinary
        // tables window, while 20001 further down opens the multi-strategy dialog.
        m_game.Player().PlayStrategyNumber = included;
        bool tables = false;
        Answer<frmtabhn>([&tables](frmtabhn& window) {
            tables = true;
            // Closing is done through the QDialog base, where reject is public; the call is
            // virtual, so an override in the window still runs.
            static_cast<QDialog&>(window).reject();
        });
        hub.DisplayTables();
        EXPECT_TRUE(tables) << included;
    }
    EXPECT_EQ(m_game.Strategy.PlayStrategyName, "Average Player");

    m_game.Player().PlayStrategyNumber = 20001;
    QString name;
    // The handler runs while DisplayTables is waiting, so it copies the name out for the check
    // after the dialog has closed.
    Answer<frmMultP>([&name](frmMultP& dialog) {
        name = Child<QLineEdit>(dialog, "pnlbbname")->text();
        EXPECT_EQ(dialog.MultiNumber(), 20001);
        Click(dialog, "cmdExit");
    });
    hub.DisplayTables();
    EXPECT_EQ(name, QStringLiteral("Deep Set"));
    // Closed without saving: the primary strategy stays.
    EXPECT_EQ(Saved().PlayStrategyNumber, 20001);
}

TEST_F(frmPlayAllTest, DefineOpensTheWizardWhenThereIsOneAndAttachesNothing) {
    {
        frmPlayAll hub(*m_host, *m_setup);
        // With no wizard callback in the host the button is disabled, so the command cannot be
        // started.
        EXPECT_FALSE(Child<QPushButton>(hub, "cmddefine")->isEnabled());
    }
    int opened = 0;
    ProgramPlayingSetupHost withWizard(m_game, *m_services, [&opened](QWidget*) { ++opened; });
    frmPlayAll hub(*m_host, withWizard);
    Click(hub, "cmddefine");
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(Messages().size(), 1U);
    EXPECT_TRUE(Messages()[0].startsWith(QStringLiteral("Note: If you wish to set a user strategy")));
    EXPECT_EQ(m_game.Player().PlayStrategyNumber, 35);
}

TEST_F(frmPlayAllTest, TableToolsOpenTheHubAndTheSelectionTool) {
    frmtable table;
    ConnectTableTools(table, m_game, *m_services);
    RegisterStrategyTools(m_services->Tools);
    m_game.Table.ShoeState.CardsDealt = 40;
    // Registered before the signal, because the tool's window runs inside the emit and the checks
    // below need the attach to be done.
    WhenShown<frmPlayAll>([this](frmPlayAll& hub) {
        AttachWith("6");
        hub.AttachPrimary();
    });
    emit table.Tools().ToolTriggered(QStringLiteral("Controls"),
                                     QStringLiteral("playing strategies (complex)"));
    EXPECT_EQ(Saved().PlayStrategyNumber, 6);
    EXPECT_TRUE(table.windowTitle().contains(QStringLiteral("Playing Strategy: Basic Omega II")));
    // A new strategy: a shuffle is due.
    EXPECT_EQ(m_game.Table.ShoeState.CardsDealt, Shoe::kForceShuffle);

    bool selectionShown = false;
    WhenShown<QDialog>([&](QDialog& d) { selectionShown = d.objectName() == QStringLiteral("frmOVSelect"); });
    emit table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("ovselect"));
    EXPECT_TRUE(selectionShown);
}

}  // namespace
}  // namespace ovanta::test
