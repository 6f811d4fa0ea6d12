/*
 * Drives the over/under dialog against a small ou.dat, in which record 1 is the strategy in use,
 * records 2 to 4 are fixed presets and records 5 to 7 belong to the user. The dialog works on the
 * strategy and names handed to it, so loading a preset takes effect in memory at once, while
 * record 1 is rewritten on cmdExit. The tests compare both sides, the shared objects and the bytes
 * of the file. The last one opens the dialog through the tool registry and checks that the game
 * counts with the loaded preset.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "base/ImmediateWaits.h"
#include "betting/BettingBench.h"
#include "betting/RegisterBettingTools.h"
#include "betting/frmover.h"
#include "engine/CardCounting.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "platform/ProgramFolder.h"
#include "shell/Services.h"
#include "shell/StartupFiles.h"
#include "support/RecordingSoundOutput.h"
#include "support/Screenshot.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

using test::Child;
using test::Click;

// Presets differ in name, ace points and Over trigger, enough to tell which one was loaded. Points
// are indexed by card value: 2 to 4 count +1, 9 and 10 count -1, and slot 0 belongs to no card.
OverUnderRecord Preset(const char* name, std::int16_t ace, std::int16_t over) {
    OverUnderRecord r;
    r.OverUnderName.Assign(name);
    r.OverUnderPoints = {0, ace, 1, 1, 1, 0, 0, 0, 0, -1, -1};
    r.OverThreshold = over;
    r.UnderThreshold = -2;
    r.OverUnderStartCount = -1;
    r.OverUnderStartStep = -1;
    r.OverUnderDivisor = 1;
    r.OverUnderText.Assign("carried along");
    return r;
}

class OverUnderTest : public ::testing::Test {
  protected:
    OverUnderTest() {
        // Record 1 in use, three fixed presets, user presets never written.
        std::vector<std::uint8_t> bytes;
        for (const OverUnderRecord& r : {Preset("In use", 2, 4), Preset("Level One", 1, 3),
                                         Preset("Level Two", 2, 5), Preset("Simple", 0, 2)}) {
            const auto record = EncodeRecord(r);
            bytes.insert(bytes.end(), record.begin(), record.end());
        }
        // Only four records are written, so the file ends before the user presets and the dialog
        // has to cope with a short file.
        bench.Data.WriteFile("ou.dat", bytes);
        // Equal to record 1, so an exit without edits has to write back the same bytes.
        strategy = Preset("In use", 2, 4);
        names = {"", "Second", ""};
    }
    // The dialog changes the fixture's own strategy and names through this, and the callback
    // counts how often it reports a change.
    OverUnderInUse InUse() {
        return {strategy, names, [this] { ++changes; }};
    }
    // Records are numbered from 1 and take 158 bytes each, so record 5 lies at bytes 632 to 789. A
    // file too short to hold the record gives an empty vector.
    std::vector<std::uint8_t> Record(int n) {
        const auto bytes = bench.Data.ReadFile("ou.dat");
        if (bytes.size() < static_cast<std::size_t>(n) * OverUnderRecord::kSize) return {};
        return {bytes.begin() + (n - 1) * 158, bytes.begin() + n * 158};
    }
    QLineEdit& Box(frmover& dialog, const char* name) { return *Child<QLineEdit>(dialog, name); }

    test::BettingBench bench;
    OverUnderRecord strategy;
    std::array<std::string, 3> names;
    int changes = 0;
};

TEST_F(OverUnderTest, ExitWithoutChangeRewritesTheSameRecord) {
    const auto before = Record(1);
    // The two warnings are set to opposite values, so the test would notice if the dialog read or
    // wrote the wrong one.
    SetOption(bench.Player, Opt::WarningOnOverUnderError, false);
    SetOption(bench.Player, Opt::WarningOnBettingError, true);
    frmover dialog(bench.Host(), InUse());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Over/Under Strategy");
    // The buttons come in threes: 0 to 2 load the fixed presets in records 2 to 4, 3 to 5 load the
    // user presets, and 6 to 8 save them to records 5 to 7.
    EXPECT_EQ(Child<QPushButton>(dialog, "cmdLoad(0)")->text(), "Load Level One");
    EXPECT_EQ(Child<QPushButton>(dialog, "cmdLoad(8)")->text(), "Save User III");
    EXPECT_EQ(Box(dialog, "boxa(0)").text(), "2");
    EXPECT_EQ(Box(dialog, "boxname(1)").text(), "Second");
    EXPECT_TRUE(Child<QRadioButton>(dialog, "optd(1)")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(dialog, "optx(0)")->isChecked());
    test::SaveScreenshot(dialog, QStringLiteral("betting/over-under"));
    Click(dialog, "cmdExit");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.FileOpen());
    EXPECT_EQ(Record(1), before);
    EXPECT_FALSE(GetOption(bench.Player, Opt::WarningOnOverUnderError));
    EXPECT_TRUE(GetOption(bench.Player, Opt::WarningOnBettingError));  // the load leaves it alone
    EXPECT_EQ(bench.PlayerSaves, 1);
}

TEST_F(OverUnderTest, ValuesAreRoundedAsTheyAreStored) {
    frmover dialog(bench.Host(), InUse());
    dialog.show();
    // An empty box is stored as 0. In the point boxes a half goes to the even neighbour, so both
    // 1.5 and 2.5 become 2.
    Box(dialog, "boxa(0)").setText(QString());
    Box(dialog, "boxa(1)").setText(QStringLiteral("1.5"));
    Box(dialog, "boxa(2)").setText(QStringLiteral("2.5"));
    // A trigger rounds its half away from zero instead: -2.5 becomes -3, where the rule of the
    // point boxes would give -2.
    Box(dialog, "overbox").setText(QStringLiteral("-2.5"));
    EXPECT_TRUE(Child<QCheckBox>(dialog, "optx(0)")->isChecked());  // every edit ticks the warning
    // The index of the chosen button is stored as the divisor mode.
    Child<QRadioButton>(dialog, "optd(2)")->click();
    Click(dialog, "cmdExit");
    EXPECT_EQ(Box(dialog, "overbox").text(), "-3");
    const OverUnderRecord saved = DecodeRecord<OverUnderRecord>(Record(1));
    EXPECT_EQ(saved.OverUnderPoints[1], 0);
    EXPECT_EQ(saved.OverUnderPoints[2], 2);
    EXPECT_EQ(saved.OverUnderPoints[3], 2);
    EXPECT_EQ(saved.OverThreshold, -3);
    EXPECT_EQ(saved.OverUnderDivisor, 2);
    EXPECT_EQ(saved.OverUnderName.Trimmed(), "In use");
    // This text has no part in the edits, and saving must not drop it.
    EXPECT_EQ(saved.OverUnderText.Trimmed(), "carried along");
    EXPECT_EQ(strategy.OverThreshold, -3);
    // How often changes are reported is left open; at least one report has to arrive.
    EXPECT_GE(changes, 1);
    EXPECT_TRUE(GetOption(bench.Player, Opt::WarningOnOverUnderError));
}

TEST_F(OverUnderTest, ATextInTheUnderBoxIsRefused) {
    const auto before = Record(1);
    frmover dialog(bench.Host(), InUse());
    dialog.show();
    Box(dialog, "underbox").setText(QStringLiteral("abc"));
    Click(dialog, "cmdExit");
    const auto& shown = bench.Boxes().ShownBoxes();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().title, "Input Error");
    EXPECT_EQ(shown.back().text, "Non-numeric character found in Under Box");
    EXPECT_EQ(shown.back().icon, MessageBox::Icon::Exclamation);
    // The focus goes to the box with the wrong text, and the dialog stays open so that it can be
    // corrected.
    EXPECT_EQ(dialog.focusWidget(), &Box(dialog, "underbox"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Record(1), before);
    // The edit ticked the warning, and that option is kept even though the strategy itself was
    // refused.
    EXPECT_TRUE(GetOption(bench.Player, Opt::WarningOnOverUnderError));
    EXPECT_EQ(bench.PlayerSaves, 1);  // the player is written all the same

    // A number beyond 16 bits is refused the same way.
    Box(dialog, "underbox").setText(QStringLiteral("0"));
    // The largest 16-bit value is 32767, so 40000 does not fit. The Under box was corrected first,
    // otherwise it could be the one named in the message again.
    Box(dialog, "boxs").setText(QStringLiteral("40000"));
    Click(dialog, "cmdExit");
    EXPECT_EQ(bench.Boxes().ShownBoxes().back().text, "Non-numeric character found in Start Box");
    EXPECT_EQ(Record(1), before);
}

TEST_F(OverUnderTest, UserPresetsSaveAndLoad) {
    {
        frmover dialog(bench.Host(), InUse());
        dialog.show();
        // Unticked first, so that the tick found after the save must come from the steps in
        // between.
        Child<QCheckBox>(dialog, "optx(0)")->setChecked(false);
        Box(dialog, "boxname(0)").setText(QStringLiteral("Mine"));
        // Saves to the first user slot, record 5, which lengthens the file by one record, and
        // gives the strategy in use the new name too.
        Click(dialog, "cmdLoad(6)");
        const OverUnderRecord saved = DecodeRecord<OverUnderRecord>(Record(5));
        EXPECT_EQ(saved.OverUnderName.Trimmed(), "Mine");
        EXPECT_EQ(saved.OverUnderPoints, strategy.OverUnderPoints);
        EXPECT_EQ(strategy.OverUnderName.Trimmed(), "Mine");
        EXPECT_TRUE(Child<QCheckBox>(dialog, "optx(0)")->isChecked());

        // User II was never saved: an empty strategy, in use at once.
        Click(dialog, "cmdLoad(4)");
        EXPECT_EQ(Box(dialog, "boxa(0)").text(), "0");
        EXPECT_EQ(Box(dialog, "overbox").text(), "0");
        EXPECT_EQ(Box(dialog, "underbox").text(), "0");
        EXPECT_TRUE(Child<QRadioButton>(dialog, "optd(0)")->isChecked());
        EXPECT_EQ(Box(dialog, "boxname(0)").text(), "Mine");
        EXPECT_EQ(strategy.OverUnderPoints, (std::array<std::int16_t, 11>{}));

        // A fixed preset.
        Click(dialog, "cmdLoad(1)");
        EXPECT_EQ(strategy.OverUnderName.Trimmed(), "Level Two");
        EXPECT_EQ(Box(dialog, "overbox").text(), "5");
        dialog.close();  // the close box writes nothing more
        EXPECT_FALSE(dialog.FileOpen());
    }
    // Loading presets changed only the strategy in memory. Record 1 is written by cmdExit, which
    // was not clicked here.
    EXPECT_EQ(DecodeRecord<OverUnderRecord>(Record(1)).OverUnderName.Trimmed(), "In use");
    StartupFileState next;
    // Reads the folder as the next program start would: the saved slot name is found, and the
    // strategy in use is still the old one.
    LoadStartupFiles(bench.Data.Path(), bench.Data.Path(), 1, next);
    // Only the first four characters are compared, so padding after the name would not matter.
    EXPECT_EQ(next.OverUnderSlotNames[0].substr(0, 4), "Mine");
    EXPECT_EQ(next.OverUnderStrategy.OverUnderName.Trimmed(), "In use");
}

TEST_F(OverUnderTest, AnEmptyFileStillSaves) {
    // With no records at all the preset has no name to show, and the exit has to create record 1
    // instead of replacing it.
    bench.Data.WriteFile("ou.dat", {});
    strategy = OverUnderRecord{};
    frmover dialog(bench.Host(), InUse());
    dialog.show();
    EXPECT_EQ(Child<QPushButton>(dialog, "cmdLoad(0)")->text(), "Load ");
    // Boxes count from 0 and points from 1, so the last box, number 9, holds the points of the
    // tens.
    Box(dialog, "boxa(9)").setText(QStringLiteral("-1"));
    Click(dialog, "cmdExit");
    EXPECT_EQ(DecodeRecord<OverUnderRecord>(Record(1)).OverUnderPoints[10], -1);
}

// From the table: a loaded preset is what the count uses at once.
TEST(OverUnderTool, ALoadedPresetCountsAtOnce) {
    test::BettingBench bench;
    OverUnderRecord preset = Preset("Level One", 1, 3);
    // A blank record 1 comes first, so that the preset lands in record 2, where the first load
    // button looks for it.
    std::vector<std::uint8_t> bytes(158, 0);
    const auto record = EncodeRecord(preset);
    bytes.insert(bytes.end(), record.begin(), record.end());
    bench.Data.WriteFile("ou.dat", bytes);
    Game game;
    Services services(
        game, {bench.Data.Path(), ProgramFolder::Locate(), std::make_unique<test::RecordingSoundOutput>(),
               std::make_unique<ImmediateWaits>()});
    services.Messages.InstallTestAnswers();
    RegisterBettingTools(services.Tools);
    QWidget table;
    // Queued before the tool is opened, because Open does not return until the modal dialog has
    // closed.
    QTimer::singleShot(0, [&game] {
        auto* dialog = qobject_cast<frmover*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        Click(*dialog, "cmdLoad(0)");
        // Checked while the dialog is still open: the counting rules must follow the load itself,
        // not the closing.
        EXPECT_EQ(game.CountIn.OverUnder.Points[1], 1);
        EXPECT_EQ(game.CountIn.OverUnder.CountMode, 1);
        dialog->close();
    });
    // The timer fires only once events are processed inside Open, so these options are already set
    // when the dialog appears.
    SetOption(game.Player(), Opt::OverUnder13, true);
    SetOption(game.Player(), Opt::WarningOnOverUnderError, true);
    ASSERT_TRUE(services.Tools.Open(QStringLiteral("over/under strategy"), {table, game, services}));
    EXPECT_EQ(game.Files.OverUnderStrategy.OverThreshold, 3);
    EXPECT_TRUE(game.Peek.OverUnderCounted);  // the side bet and its warning are on
    CountState count;
    StrategyState strategy;
    game.CountIn.DecksInPlay = 1;
    // Card 1 is the ace, worth 1 point in the loaded preset, so the count goes from 0 to 1.
    CountCard(1, count, strategy, game.CountIn, game.Player());
    EXPECT_EQ(count.OverUnderCount, 1);
}

}  // namespace
}  // namespace ovanta
