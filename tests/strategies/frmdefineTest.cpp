/*
 * Walks the playing-strategy wizard through creating, opening, editing, renaming and deleting
 * strategies, and compares its pages with the files it writes. DoFlip carries the toolbar
 * commands: with a strategy open, a command first stores the edited values in the strategy's file
 * and then turns to the requested page, so the tests edit cells, flip, and read the file
 * afterwards. A new strategy takes its number from a saved counter before its file exists. Dialogs
 * run inside the call that opens them, which is why their answers are registered first.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <set>

#include "DefineWizardFixture.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "strategies/StrategyTools.h"
#include "strategies/frmPlayAll.h"
#include "strategies/frmRename.h"
#include "support/Screenshot.h"

namespace ovanta::test {
namespace {

using frmdefineTest = DefineWizardTest;

TEST_F(frmdefineTest, NewFromCompleteHighLowMakesTheFirstUserStrategy) {
    const std::string engineName = m_game.Strategy.PlayStrategyName;
    frmdefine wizard(*m_define, DefineOpening{});
    wizard.show();
    EXPECT_EQ(wizard.TargetPage(), frmdefine::StartPage);
    SaveScreenshot(wizard, QStringLiteral("strategies/define-start"));
    // The first opening reads USP8.dat, which does not exist: nothing is created.
    EXPECT_FALSE(std::filesystem::exists(m_data / "USP8.dat"));

    wizard.DoFlip(QStringLiteral("new"));
    EXPECT_EQ(wizard.TargetPage(), frmdefine::TreePage);
    EXPECT_EQ(wizard.CheckedTool(), QStringLiteral("new"));
    ASSERT_TRUE(wizard.SelectKey(QStringLiteral("31")));
    SaveScreenshot(wizard, QStringLiteral("strategies/define-tree-new"));

    // The single initial blank is no name; nor are blanks alone.
    for (const QString& blank : {QStringLiteral(" "), QStringLiteral("   ")}) {
        Child<QLineEdit>(wizard, "optname")->setText(blank);
        // The refusal must come before a number is used up: after both attempts the saved counter
        // is still 0.
        wizard.InitClicked();
        EXPECT_EQ(Messages().back(), QStringLiteral("Fill in a strategy name"));
        EXPECT_FALSE(wizard.StrategyOpen());
    }
    EXPECT_EQ(SavedCounter(), 0);

    Child<QLineEdit>(wizard, "optname")->setText(QStringLiteral("My High-Low"));
    // Init takes number 1000 and saves the counter at once, but the record itself stays in memory
    // until the next command. The wizard moves on to the type page, with Rules checked in place of
    // new.
    wizard.InitClicked();
    EXPECT_TRUE(wizard.StrategyOpen());
    EXPECT_EQ(wizard.TargetPage(), frmdefine::TypePage);
    EXPECT_EQ(wizard.CheckedTool(), QStringLiteral("Rules"));
    EXPECT_TRUE(wizard.Tool(QStringLiteral("Rules"))->isChecked());
    EXPECT_FALSE(wizard.Tool(QStringLiteral("new"))->isChecked());
    EXPECT_EQ(wizard.HelpContext(), 41);
    EXPECT_TRUE(wizard.windowTitle().startsWith(QStringLiteral("Define Playing Strategy: My High-Low")));
    EXPECT_EQ(m_state.DefineStrategyNumber, 1000);
    EXPECT_EQ(SavedCounter(), 1000);
    // The file is written by the next command; the engine's strategy is untouched.
    EXPECT_FALSE(std::filesystem::exists(m_data / "USP1000.dat"));
    // Counts first writes the open strategy, which is what makes USP1000.dat readable on the next
    // line. The copy must match strategy 31 in its tables and tags and differ in its name.
    wizard.DoFlip(QStringLiteral("Counts"));
    PlayStrategyRecord made = ReadStrategy(1000);
    PlayStrategyRecord base = ReadStrategy(31);
    EXPECT_EQ(made.StrategyName.Trimmed(), "My High-Low");
    EXPECT_EQ(made.VariantTables, base.VariantTables);
    EXPECT_EQ(made.TagValues, base.TagValues);
    EXPECT_EQ(m_game.Strategy.PlayStrategyName, engineName);

    // A second one skips the number in use.
    CreateFrom(wizard, "31", QStringLiteral("Second"));
    EXPECT_EQ(m_state.DefineStrategyNumber, 1001);
    wizard.DoFlip(QStringLiteral("Exit"));
    EXPECT_TRUE(std::filesystem::exists(m_data / "USP1001.dat"));
}

// The start page's picture buttons carry their pictures and give the wizard their commands.
TEST_F(frmdefineTest, TheStartPagesPictureButtonsGiveTheirCommands) {
    frmdefine wizard(*m_define, DefineOpening{});
    wizard.show();
    EXPECT_FALSE(Child<QLabel>(wizard, "Image1")->pixmap().isNull());
    const struct {
        const char* button;
        const char* tool;
        const char* initCaption;
    } cases[] = {{"cmdDo(0)", "new", "Init"}, {"cmdDo(2)", "open", "Open"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto* button = Child<QAbstractButton>(wizard, c.button);
        ASSERT_FALSE(button->icon().isNull());
        // The previous round ended on the tree page, so the wizard is put back on the start page,
        // where the buttons are.
        wizard.DoTran1(frmdefine::StartPage);
        Click(wizard, c.button);
        EXPECT_EQ(wizard.TargetPage(), frmdefine::TreePage);
        EXPECT_EQ(wizard.CheckedTool(), QString::fromLatin1(c.tool));
        EXPECT_EQ(Child<QAbstractButton>(wizard, "cmdinit")->text(), QString::fromLatin1(c.initCaption));
    }
    // Asking the helper introduces the start page again, whatever page was shown before.
    EXPECT_FALSE(Child<QAbstractButton>(wizard, "cmdDo(3)")->icon().isNull());
    Click(wizard, "cmdDo(3)");
    EXPECT_EQ(wizard.ScreenId(), 53);
}

TEST_F(frmdefineTest, PageValuesReachTheFileAtTheNextCommand) {
    frmdefine wizard(*m_define, DefineOpening{});
    wizard.show();
    CreateFrom(wizard, "31", QStringLiteral("Edited"));

    wizard.DoFlip(QStringLiteral("Counts"));
    EXPECT_EQ(wizard.TargetPage(), frmdefine::CountsPage);
    // The file keeps the first column as the one-deck start count and the difference to the second
    // column as the step: -2 and -6 are stored as -2 and -6 - (-2) = -4.
    Type(wizard, "G11", 2, 0, QStringLiteral("-2"));
    Type(wizard, "G11", 2, 1, QStringLiteral("-6"));
    // Tags are stored in tenths. The 1 left after cutting 1.5 becomes 10, the 80 typed next is
    // limited to 67 and becomes 670, and an asterisk is stored as 10000.
    Type(wizard, "G10", 2, 2, QStringLiteral("1.5"));  // no half points: cut toward zero
    EXPECT_EQ(Cell(wizard, "G10", 2, 2), QStringLiteral("1"));
    Type(wizard, "G10", 2, 3, QStringLiteral("80"));  // clamped at the save
    Type(wizard, "G10", 2, 5, QStringLiteral("*"));
    // Ticking the box gives the tag grid a fourth row, so row 3 can be typed into from here on.
    // Its -1 goes to SecondTagValues as -10.
    Child<QCheckBox>(wizard, "optRB")->setChecked(true);
    EXPECT_EQ(Child<QTableWidget>(wizard, "G10")->rowCount(), 4);
    Type(wizard, "G10", 3, 2, QStringLiteral("-1"));
    SaveScreenshot(wizard, QStringLiteral("strategies/define-counts"));

    wizard.DoFlip(QStringLiteral("Insure"));
    EXPECT_EQ(Cell(wizard, "G10", 2, 3), QStringLiteral("67"));  // the page shows the stored value
    PlayStrategyRecord saved = ReadStrategy(1000);
    EXPECT_EQ(saved.StartCountOneDeck, -2);
    EXPECT_EQ(saved.StartCountStep, -4);
    EXPECT_EQ(saved.TagValues[2], 10);
    EXPECT_EQ(saved.TagValues[3], 670);
    EXPECT_EQ(saved.TagValues[5], 10000);
    EXPECT_EQ(saved.SecondTagValues[2], -10);
    EXPECT_EQ(saved.SeparateColourTags, -1);

    // Opened from the table's menu the hand table cannot be chosen.
    EXPECT_FALSE(Child<QRadioButton>(wizard, "opti(3)")->isEnabled());
    // G12 belongs to this choice, so the option is clicked before typing. The 2 left of 2.5
    // reaches InsuranceByDecks as 20, tenths again, once a later command saves it.
    Child<QRadioButton>(wizard, "opti(2)")->click();
    EXPECT_TRUE(Child<QTableWidget>(wizard, "G12")->isEnabled());
    Type(wizard, "G12", 2, 0, QStringLiteral("2.5"));
    EXPECT_EQ(Cell(wizard, "G12", 2, 0), QStringLiteral("2"));
    SaveScreenshot(wizard, QStringLiteral("strategies/define-insurance"));

    wizard.DoFlip(QStringLiteral("Rules"));
    // This choice has to come before the options, since the single one clears and disables them,
    // as the end of this test shows.
    Child<QRadioButton>(wizard, "optcc(0)")->click();
    Child<QCheckBox>(wizard, "optx(200)")->setChecked(true);
    Child<QCheckBox>(wizard, "optx(6)")->setChecked(true);
    SaveScreenshot(wizard, QStringLiteral("strategies/define-type"));
    EXPECT_EQ(wizard.Status()[TableStatusIndex(3, 6)], kVariantCopyable);

    wizard.DoFlip(QStringLiteral("Groups"));
    // Grid rows start at 2 and columns at 1, with eight values to a row, so row 3, column 4 is
    // entry (3 - 2) * 8 + (4 - 1) = 11 of GroupIndexTable.
    Type(wizard, "GG", 3, 4, QStringLiteral("5"));
    SaveScreenshot(wizard, QStringLiteral("strategies/define-groups"));
    wizard.DoFlip(QStringLiteral("Import2"));
    saved = ReadStrategy(1000);
    EXPECT_EQ(saved.InsuranceRule, 0);
    EXPECT_EQ(saved.InsuranceByDecks[0], 20);
    EXPECT_EQ(saved.VariantPresent[1], -1);
    EXPECT_EQ(saved.VariantPresent[2], -1);
    EXPECT_EQ(saved.VariantEditState[TableStatusIndex(3, 0)], kTablePresent);
    EXPECT_EQ(saved.GroupIndexTable[1 * 8 + 3], 5);

    // Single clears the options and leaves only the base tables.
    wizard.DoFlip(QStringLiteral("Rules"));
    Child<QRadioButton>(wizard, "optcc(1)")->click();
    EXPECT_FALSE(Child<QCheckBox>(wizard, "optx(200)")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(wizard, "optx(200)")->isEnabled());
    EXPECT_EQ(wizard.Status()[TableStatusIndex(0, 5)], kTablePresent);
    EXPECT_EQ(wizard.Status()[TableStatusIndex(1, 0)], kTableAbsent);
}

TEST_F(frmdefineTest, BadCellsAreRefusedAndNothingIsLost) {
    // The first flag makes the wizard behave as opened from a set-up window, which enables the
    // hand table option; the default opening leaves it disabled.
    frmdefine wizard(*m_define, DefineOpening{true, false});
    wizard.show();
    CreateFrom(wizard, "31", QStringLiteral("Careful"));
    wizard.DoFlip(QStringLiteral("Counts"));
    // Read after Counts, because that command wrote the file; it holds the values from before any
    // cell is changed.
    const PlayStrategyRecord before = ReadStrategy(1000);

    struct Case {
        const char* Grid;
        int Row;
        int Column;
        const char* Text;
        const char* Message;
    };
    // Both kinds of refusal are tried on several grids. What counts is the value as stored: 5000
    // in G12 would be kept in tenths as 50000, so it is refused although it looks small beside the
    // 40000 in GG.
    const Case cases[] = {
        {"G10", 2, 4, "abc", "Non-numeric character"},
        {"G11", 2, 3, "1e", "Non-numeric character"},
        {"G11", 2, 4, "99999", "The number is too large to be stored."},
        {"GG", 2, 1, "40000", "The number is too large to be stored."},
        {"G13", 2, 1, "x", "Non-numeric character"},
        {"G12", 2, 1, "5000", "The number is too large to be stored."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Type(wizard, c.Grid, c.Row, c.Column, QString::fromLatin1(c.Text));
        EXPECT_EQ(Messages().back(), QString::fromLatin1(c.Message));
    }
    // The hand table is offered when the wizard comes from a set-up window.
    EXPECT_TRUE(Child<QRadioButton>(wizard, "opti(3)")->isEnabled());
    wizard.DoFlip(QStringLiteral("Exit"));
    // Exit has to write the file before this read. After the refusals the tag ends up as 0, while
    // the start count, group and insurance entries keep what the file held before.
    const PlayStrategyRecord after = ReadStrategy(1000);
    EXPECT_EQ(after.TagValues[4], 0);  // a red value that is no number is stored as 0
    EXPECT_EQ(after.StartCounts[4], before.StartCounts[4]);
    EXPECT_EQ(after.GroupIndexTable[0], before.GroupIndexTable[0]);
    EXPECT_EQ(after.InsuranceByHand[1], before.InsuranceByHand[1]);
    EXPECT_EQ(after.InsuranceByDecks[1], before.InsuranceByDecks[1]);
}

TEST_F(frmdefineTest, CommandsNeedAnOpenStrategyAndWriteNothingWithout) {
    const auto files = [this] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_data.Path()))
            names.insert(entry.path().filename().string());
        return names;
    };
    const auto before = files();
    frmdefine wizard(*m_define, DefineOpening{});
    // With no strategy open the page does not change, but the help context still does, so the last
    // command in this list decides the 212 checked below.
    for (const char* command : {"Rules", "Insure", "Counts", "Groups", "Tables"}) {
        wizard.DoFlip(QString::fromLatin1(command));
        EXPECT_EQ(Messages().back(), QStringLiteral("You must Open or create a New strategy first."));
        EXPECT_EQ(wizard.TargetPage(), frmdefine::StartPage);
    }
    EXPECT_EQ(wizard.HelpContext(), 212);  // the help follows even a refused command
    wizard.DoFlip(QStringLiteral("new"));
    wizard.DoFlip(QStringLiteral("Import2"));
    wizard.InitClicked();
    EXPECT_EQ(Messages().back(), QStringLiteral("You must select a strategy first."));
    // This key can be selected but stands for no strategy, so even with a name filled in, Init
    // opens nothing and takes no number.
    ASSERT_TRUE(wizard.SelectKey(QStringLiteral("Basic Strategies")));
    Child<QLineEdit>(wizard, "optname")->setText(QStringLiteral("x"));
    wizard.InitClicked();
    EXPECT_FALSE(wizard.StrategyOpen());
    wizard.DoFlip(QStringLiteral("Import2"));
    wizard.DoFlip(QStringLiteral("Exit"));
    EXPECT_EQ(SavedCounter(), 0);
    EXPECT_EQ(files(), before);
}

TEST_F(frmdefineTest, MultiParameterStrategyLeadsToTheSideCountPage) {
    // The last argument makes the copy a multi-parameter strategy. For such a one Counts leads to
    // the side-count page and Insure is disabled.
    CopyStrategy(35, 1500, "Side Aces", true);
    frmdefine wizard(*m_define, DefineOpening{});
    wizard.show();
    OpenStrategy(wizard, "1500");
    ASSERT_TRUE(wizard.StrategyOpen());
    EXPECT_TRUE(
        wizard.windowTitle().startsWith(QStringLiteral("Define Multi-Parameter Playing Tables: Side Aces")));
    EXPECT_FALSE(wizard.Tool(QStringLiteral("Insure"))->isEnabled());
    wizard.DoFlip(QStringLiteral("Counts"));
    EXPECT_EQ(wizard.TargetPage(), frmdefine::SideCountPage);
    Child<QCheckBox>(wizard, "OptSC(0)")->setChecked(true);
    Child<QCheckBox>(wizard, "OptSC(9)")->setChecked(true);
    SaveScreenshot(wizard, QStringLiteral("strategies/define-sidecounts"));
    wizard.DoFlip(QStringLiteral("Exit"));
    const PlayStrategyRecord saved = ReadStrategy(1500);
    EXPECT_EQ(saved.SideCountCards[0], -1);
    EXPECT_EQ(saved.SideCountCards[9], -1);
    EXPECT_EQ(saved.SideCountCards[4], 0);
}

TEST_F(frmdefineTest, OpenRenameAndDeleteFromTheTree) {
    CopyStrategy(35, 1200, "Mine");
    WriteInference(300, "Inferred");
    // A file is listed by its size as well as its name, and 200 bytes are too few. The other two
    // have the full 14042 bytes but letters or 99999 where the number stands, and loading the tree
    // must get past them.
    WriteFile("USP1300.dat", std::vector<std::uint8_t>(200, 0));  // short: not listed
    WriteFile("uspabc.dat", std::vector<std::uint8_t>(14042, 0));
    WriteFile("usp99999.dat", std::vector<std::uint8_t>(14042, 0));
    frmdefine wizard(*m_define, DefineOpening{});
    wizard.DoFlip(QStringLiteral("open"));
    EXPECT_TRUE(wizard.Tree().FindKey("1200").has_value());
    // Count-by-inference files are keyed by the negative of their number, so USC300.dat is -300
    // and cannot clash with a USP300.dat.
    EXPECT_TRUE(wizard.Tree().FindKey("-300").has_value());
    EXPECT_FALSE(wizard.Tree().FindKey("1300").has_value());
    EXPECT_FALSE(wizard.Tree().FindKey("31").has_value());  // no catalogue when opening
    EXPECT_FALSE(Child<QPushButton>(wizard, "CmdDel")->isHidden());

    wizard.RenameClicked();
    EXPECT_EQ(Messages().back(), QStringLiteral("Select a strategy from the list before hitting Rename."));
    ASSERT_TRUE(wizard.SelectKey(QStringLiteral("1200")));
    wizard.InitClicked();  // open: the caption names it
    ASSERT_TRUE(wizard.StrategyOpen());
    EXPECT_TRUE(wizard.windowTitle().contains(QStringLiteral("Mine"))) << wizard.windowTitle().toStdString();
    // Rename and delete act on the tree's selection, not on the open strategy, so the key is
    // selected again first.
    ASSERT_TRUE(wizard.SelectKey(QStringLiteral("1200")));
    Answer<frmRename>([](frmRename& dialog) {
        dialog.SetNameText(QStringLiteral("Renamed"));
        Click(dialog, "cmdinit");
    });
    wizard.RenameClicked();
    EXPECT_EQ(ReadStrategy(1200).StrategyName.Trimmed(), "Renamed");
    const auto node = wizard.Tree().FindKey("1200");
    ASSERT_TRUE(node.has_value());
    EXPECT_EQ(wizard.Tree().Nodes[static_cast<std::size_t>(*node)].Caption, "Renamed");
    // The rename also closes the strategy. No record with the old name stays open for a later
    // command to write back over the renamed file, and the window title drops the old name.
    EXPECT_FALSE(wizard.StrategyOpen());
    EXPECT_FALSE(wizard.windowTitle().contains(QStringLiteral("Mine"))) << wizard.windowTitle().toStdString();

    // Opening a count-by-inference file opens no pages.
    ASSERT_TRUE(wizard.SelectKey(QStringLiteral("-300")));
    wizard.InitClicked();
    EXPECT_FALSE(wizard.StrategyOpen());

    wizard.DeleteClicked();  // the inference node is still selected; No keeps it
    EXPECT_TRUE(std::filesystem::exists(m_data / "USC300.dat"));
    ASSERT_TRUE(wizard.SelectKey(QStringLiteral("1200")));
    wizard.InitClicked();
    EXPECT_TRUE(wizard.windowTitle().contains(QStringLiteral("Renamed")))
        << wizard.windowTitle().toStdString();
    // Back on the open page, where the tree is loaded again, the caption names the strategy
    // until it is deleted.
    wizard.DoFlip(QStringLiteral("open"));
    ASSERT_TRUE(wizard.SelectKey(QStringLiteral("1200")));
    // The answer is set before the delete because the confirm box is asked inside it; the earlier
    // delete, without one, counted as No.
    m_services->Messages.SetNextAnswer(MessageBox::Answer::Yes);
    wizard.DeleteClicked();
    EXPECT_FALSE(wizard.windowTitle().contains(QStringLiteral("Renamed")))
        << wizard.windowTitle().toStdString();
    EXPECT_EQ(m_services->Messages.ShownBoxes().back().title, QStringLiteral("Delete Confirm"));
    EXPECT_FALSE(std::filesystem::exists(m_data / "USP1200.dat"));
    EXPECT_FALSE(wizard.Tree().FindKey("1200").has_value());
}

TEST_F(frmdefineTest, InferenceCopyTakesANumberAndStaysOnTheTree) {
    WriteInference(300, "Inferred");
    // The counter stands at 1000 and 1001 is taken by an ordinary file, so the inference copy gets
    // 1002: both kinds draw on one run of numbers. Its tree key is therefore -1002.
    m_game.Start.NamesHeader.LastUserStrategyNumber = 1000;
    CopyStrategy(35, 1001, "Taken");
    frmdefine wizard(*m_define, DefineOpening{});
    CreateFrom(wizard, "-300", QStringLiteral("Inferred copy"));
    EXPECT_FALSE(wizard.StrategyOpen());
    EXPECT_EQ(wizard.TargetPage(), frmdefine::TreePage);
    EXPECT_EQ(SavedCounter(), 1002);
    EXPECT_TRUE(wizard.Tree().FindKey("-1002").has_value());
}

TEST_F(frmdefineTest, TheTableAndTheSetUpWindowsOpenTheWizard) {
    frmtable table;
    ConnectTableTools(table, m_game, *m_services);
    // The returned state is kept because the ShowFileNames tool changes it and the wizard host at
    // the end of the test reads it.
    const auto state = RegisterStrategyTools(m_services->Tools);
    bool fromMenu = true;
    Answer<frmdefine>([&](frmdefine& wizard) {
        // The hand table option tells the two ways of opening apart: disabled from the table's
        // menu, enabled from a set-up window.
        fromMenu = !Child<QRadioButton>(wizard, "opti(3)")->isEnabled();
        wizard.DoFlip(QStringLiteral("Exit"));
    });
    emit table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("define playing strategy"));
    EXPECT_TRUE(fromMenu);

    // The attach dialog's Define/Edit Strategy: the wizard, then the dialog closes.
    bool fromSetup = false;
    Answer<frmsystems>([&](frmsystems& dialog) {
        // The inner handler is registered inside the outer one, as the wizard opens on the click
        // in the attach dialog. That dialog then closes by itself, so nothing rejects it here and
        // no modal widget may remain.
        Answer<frmdefine>([&](frmdefine& wizard) {
            fromSetup = Child<QRadioButton>(wizard, "opti(3)")->isEnabled();
            wizard.DoFlip(QStringLiteral("Exit"));
        });
        Click(dialog, "cmddefine");
    });
    emit table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("playing strategy"));
    EXPECT_TRUE(fromSetup);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The hub's Define/Edit Strategies, then its note.
    bool fromHub = false;
    Answer<frmPlayAll>([&](frmPlayAll& hub) {
        Answer<frmdefine>([&](frmdefine& wizard) {
            fromHub = true;
            wizard.DoFlip(QStringLiteral("Exit"));
        });
        Click(hub, "cmddefine");
        // Unlike the attach dialog, the hub stays open after the wizard, so it is closed here;
        // otherwise the emit below would not return.
        hub.reject();
    });
    emit table.Tools().ToolTriggered(QStringLiteral("Controls"),
                                     QStringLiteral("playing strategies (complex)"));
    EXPECT_TRUE(fromHub);
    EXPECT_TRUE(Messages().back().startsWith(QStringLiteral("Note: If you wish to set a user strategy")));

    // Ctrl+T's tool: user files show their names.
    CopyStrategy(35, 1200, "Mine");
    emit table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("ShowFileNames"));
    ProgramStrategyHost host(m_game, *m_services, *state, nullptr);
    ProgramDefineHost define(m_game, *m_services, host);
    frmdefine wizard(define, DefineOpening{});
    wizard.DoFlip(QStringLiteral("open"));
    const auto node = wizard.Tree().FindKey("1200");
    ASSERT_TRUE(node.has_value());
    EXPECT_EQ(wizard.Tree().Nodes[static_cast<std::size_t>(*node)].Caption, "Mine [USP1200.dat]");
}

}  // namespace
}  // namespace ovanta::test
