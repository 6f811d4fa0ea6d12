/*
 * Drives the strategy selection window through its tree, check boxes, range fields and mask
 * button, then compares the game's live player with the record read back by Saved(). A tree click
 * attaches and saves at once, so the tests check both copies after a step, and the loaded tables
 * where the choice changes play. Refused input is checked through the message list together with
 * the values that must stay. Windows opened by a click are handled by a callback registered before
 * that click.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "StrategyWindowFixture.h"
#include "engine/IndexCodes.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "strategies/frmsystems.h"
#include "strategies/frmtabhn.h"
#include "support/Screenshot.h"
#include "support/WidgetClicks.h"

namespace ovanta::test {
namespace {

using frmsystemsTest = StrategyWindowTest;

TEST_F(frmsystemsTest, TreeClickAttachesAndSavesExitRestores) {
    frmsystems dialog(*m_host, {});
    dialog.show();
    SaveScreenshot(dialog, QStringLiteral("strategies/frmsystems"));
    // Opening selects the attached strategy and neither reloads nor saves.
    EXPECT_EQ(Saved().PlayStrategyNumber, 35);
    EXPECT_EQ(dialog.Description().toStdString(), DescriptionText(30));

    dialog.ClickNode(*dialog.Tree().FindKey("6"));
    EXPECT_EQ(m_game.Player().PlayStrategyNumber, 6);
    EXPECT_EQ(Saved().PlayStrategyNumber, 6);
    EXPECT_EQ(dialog.Description().toStdString(), DescriptionText(6));

    // A strategy whose file is missing is not attached: the message shows and nothing changes.
    dialog.ClickNode(*dialog.Tree().FindKey("30"));
    EXPECT_EQ(m_game.Player().PlayStrategyNumber, 6);
    EXPECT_EQ(Saved().PlayStrategyNumber, 6);
    ASSERT_EQ(Messages().size(), 1U);

    // Changed in memory after the strategy clicks, to show that Exit takes back the strategy
    // number alone: 6 returns to 35, while the 120 is kept and saved.
    m_game.Player().SideCountStrategyNumber = 120;
    Click(dialog, "SSCommand1");  // Exit
    EXPECT_EQ(Saved().PlayStrategyNumber, 35);
    EXPECT_EQ(Saved().SideCountStrategyNumber, 120);
    EXPECT_EQ(m_game.Strategy.PlayStrategyName, m_game.Strategy.StrategyBuffer.StrategyName.Trimmed());
}

// The strategy generator's folder is named in the data folder's ovanta.ini: its strategies are
// listed and attached as negative numbers, and load from there.
TEST_F(frmsystemsTest, GeneratorStrategiesComeFromTheFolderTheSettingsFileNames) {
    testing::TempFolder generator;
    // The generator's file is a copy of strategy 35, so it carries the same name as the strategy
    // loaded at the start. That name is the evidence below that the file was read.
    std::filesystem::copy_file(m_data / "USP35.dat", generator / "USp150.dat");
    {
        std::ofstream ini(m_data / "ovanta.ini");
        ini << "[StrategyGenerator]\nFolder=" << generator.Path().string() << "\n";
    }
    const std::string name = m_game.Strategy.PlayStrategyName;
    // Strategy 6 is loaded in between so that the name differs first. Otherwise the final name
    // check would pass even if the click loaded nothing.
    m_game.Player().PlayStrategyNumber = 6;
    ASSERT_TRUE(m_host->ReloadStrategy(nullptr));
    ASSERT_NE(m_game.Strategy.PlayStrategyName, name);

    frmsystems dialog(*m_host, {});
    // The tree key has the minus sign behind the number: "150-" attaches as -150.
    const std::optional<int> node = dialog.Tree().FindKey("150-");
    ASSERT_TRUE(node.has_value()) << "the generator's strategy is not listed";
    dialog.ClickNode(*node);
    EXPECT_EQ(m_game.Player().PlayStrategyNumber, -150);
    EXPECT_EQ(Saved().PlayStrategyNumber, -150);
    EXPECT_EQ(m_game.Strategy.PlayStrategyName, name);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(frmsystemsTest, AttachClearsSideCountsAndRuleBoxesSave) {
    m_game.Player().SideCountStrategyNumber = 120;
    m_game.Player().InferenceStrategyNumber = 3;
    // Four decks make the multiple deck box start ticked. The first click therefore gives 1 deck,
    // and ticking it again gives 6, not the earlier 4.
    m_game.Player().Decks = 4;
    frmsystems dialog(*m_host, {});
    auto* multiple = Child<QCheckBox>(dialog, "optx(200)");
    // Qt ignores click() on a disabled button, so the box is enabled whatever the attached
    // strategy allows.
    multiple->setEnabled(true);
    multiple->click();
    EXPECT_EQ(Saved().Decks, 1);
    multiple->click();
    EXPECT_EQ(Saved().Decks, 6);
    auto* noHole = Child<QCheckBox>(dialog, "optx(23)");
    noHole->setEnabled(true);
    // Peeking is switched on first, so that finding it off afterwards proves that the no hole card
    // box cleared it.
    SetOption(m_game.Player(), Opt::DealerPeeksOnAce, true);
    noHole->click();
    EXPECT_TRUE(GetOption(Saved(), Opt::NoDealerHoleCard));
    EXPECT_FALSE(GetOption(Saved(), Opt::DealerPeeksOnAce));
    Click(dialog, "cmdexit");  // Attach
    EXPECT_EQ(Saved().SideCountStrategyNumber, 0);
    EXPECT_EQ(Saved().InferenceStrategyNumber, 0);
}

TEST_F(frmsystemsTest, IndexBoxesAndRangeReloadAndSave) {
    frmsystems dialog(*m_host, {});
    Child<QCheckBox>(dialog, "optx(50)")->click();  // untick Full Indexes
    EXPECT_EQ(Saved().IndexSet, 1);
    EXPECT_TRUE(Child<QCheckBox>(dialog, "optx(51)")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(dialog, "optx(53)")->isEnabled());
    // Each click reloads: Illustrious 18 keeps 10,10 vs 5, Sweet 16 plays basic strategy there.
    EXPECT_EQ(m_game.Strategy.SplitTable()[IndexCell(1, 3)], 5);
    Child<QCheckBox>(dialog, "optx(52)")->click();  // Sweet 16
    EXPECT_EQ(Saved().IndexSet, 2);
    EXPECT_EQ(m_game.Strategy.SplitTable()[IndexCell(1, 3)], kNeverAct);
    // Fab 4 adds 100 to the set already chosen: Sweet 16 is 2, with Fab 4 it is 102.
    Child<QCheckBox>(dialog, "optx(53)")->click();  // Fab 4
    EXPECT_EQ(Saved().IndexSet, 102);

    auto* to = Child<QLineEdit>(dialog, "txtrange");
    auto* from = Child<QLineEdit>(dialog, "txtrange2");
    to->setText(QStringLiteral("150"));
    from->setText(QStringLiteral("20"));
    // setText() does not emit editingFinished, so the test does. One signal stores both fields:
    // 150 is cut to 99, and 20 typed as the lower limit is stored as -20.
    emit to->editingFinished();
    EXPECT_EQ(Saved().IndexCeiling, 99);
    EXPECT_EQ(Saved().IndexFloor, -20);
    EXPECT_EQ(to->text(), QStringLiteral(" 99"));
    to->setText(QStringLiteral("abc"));
    emit to->editingFinished();
    EXPECT_EQ(Messages().back(), QStringLiteral("Non-numeric character found in Point Count Range"));
    // The refused text leaves the last good limit in force.
    EXPECT_EQ(m_game.Player().IndexCeiling, 99);
}

TEST_F(frmsystemsTest, SetMaskEditsTheMaskAndWritesPMask) {
    frmsystems dialog(*m_host, {});
    WhenShown<frmtabhn>([](frmtabhn& window) {
        EXPECT_EQ(window.HelpContext(), 124);
        EXPECT_EQ(window.View().Cells[2][3].Back, CellColor::Grey);
        window.PressCell(2, 3, Qt::LeftButton);  // 16 vs 4 on
        window.PressCell(9, 3, Qt::LeftButton);  // unlabelled: no click
        EXPECT_NE(window.View().Cells[2][3].Back, CellColor::Grey);
        window.show();
        SaveScreenshot(window, QStringLiteral("strategies/frmtabhn-mask"));
    });
    Click(dialog, "cmdMask");
    EXPECT_EQ(Saved().IndexSet, -1);
    const auto bytes = m_data.ReadFile("PMask.dat");
    ASSERT_EQ(bytes.size(), 2 * StrategyMaskRecord::kSize);
    // Cells take two bytes and run hand by hand within a dealer card: 2 * 10 + 1 is cell 21, at
    // bytes 42 and 43. A cell switched on holds -1, hence FF FF.
    const std::size_t cell = 2 * (2 * 10 + 1);  // (h 1, d 2) of the hard hit/stand block
    EXPECT_EQ(bytes[cell], 0xFF);
    EXPECT_EQ(bytes[cell + 1], 0xFF);
    // Exactly two FF bytes in both masks together show that the press on the unlabelled row left
    // no mark.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0xFF), 2);
}

TEST_F(frmsystemsTest, ChoiceModesHideTheLimits) {
    frmsystems inference(*m_host, {AttachMode::Inference, 0});
    EXPECT_FALSE(Child<QWidget>(inference, "cmdtable(0)")->isEnabled());
    inference.ClickNode(0);
    EXPECT_EQ(Messages().back(), QStringLiteral("There are no strategies."));
    frmsystems slot(*m_host, {AttachMode::DepthSlot, 2});
    // isVisible() is false for every child of a window not yet shown, so without show() the hidden
    // panel check would prove nothing.
    slot.show();
    EXPECT_FALSE(Child<QWidget>(slot, "SSPanel1(0)")->isVisible());
    EXPECT_TRUE(Child<QWidget>(slot, "pnlM(2)")->isVisible());
}

}  // namespace
}  // namespace ovanta::test
