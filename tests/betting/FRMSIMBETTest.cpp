/*
 * Drives the strategy configurator through its actions, grids, lists and spin boxes, then looks at
 * the files it leaves. The window works in one of three modes set by its second constructor
 * argument: Define, Display and Attach. In Define mode a strategy has to be opened or created
 * before its pages can be reached, and Exit checks the bets before the window writes and closes.
 * The included strategies have numbers from 30000 up and stay unwritten, so tests that edit mostly
 * start from a copy under a lower number.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "base/RecordCodec.h"
#include "betting/BetStrategyFiles.h"
#include "betting/BetTables.h"
#include "betting/BettingBench.h"
#include "betting/FRMSIMBET.h"
#include "engine/BetStrategyLoad.h"
#include "support/Screenshot.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

using test::Child;

// Setting an item's text sets off the grid's change signal, as finishing an edit does, so the
// window's checks run on it. The cell must exist: item() gives null for one that was not filled.
void Type(QTableWidget& grid, int row, int column, const char* text) {
    grid.item(row, column)->setText(QString::fromLatin1(text));
}

// Finds the node by the key held in column 0's UserRole data: the strategy number as text, or the
// heading for a group. A missing key is reported as a failure, but the calling test goes on.
void Select(FRMSIMBET& window, const QString& key) {
    auto& tree = *Child<QTreeWidget>(window, "SST");
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key) {
            tree.setCurrentItem(*it);
            return;
        }
    ADD_FAILURE() << "no node " << key.toStdString();
}

// Reads the file from disk, so a check on the result does not depend on the record the window
// holds. A failed read is noted as a failure and the test goes on with r as the reader left it.
BetStrategyRecord ReadStrategy(const test::BettingBench& bench, int number) {
    BetStrategyRecord r;
    std::string error;
    EXPECT_TRUE(ReadBetStrategyFile(BetStrategyPath(bench.Data.Path(), number), r, error)) << error;
    return r;
}

// Stores a strategy under a number and name of the test's choosing, so that it can be edited and
// written. A failed ASSERT_TRUE leaves just this helper, not the calling test.
void CopyStrategy(test::BettingBench& bench, int from, int to, const char* name) {
    BetStrategyRecord r = ReadStrategy(bench, from);
    r.BetName.Assign(name);
    std::string error;
    ASSERT_TRUE(WriteBetStrategyFile(bench.Data / ("dazazu" + std::to_string(to) + ".ov"), r, error));
}

// Define mode: New from "1-6 Spread", the basic grid's checks, Advanced, the advanced grid, the
// last-hand list, the back-counting checks at Exit and the file written.
TEST(FRMSIMBET, DefineANewStrategyThroughEveryPage) {
    test::BettingBench bench;
    // With empty options the window opens in Define mode with no strategy, which is why the page
    // request below is refused.
    FRMSIMBET window(bench.Host(), {});
    window.show();
    EXPECT_EQ(window.CurrentPage(), FRMSIMBET::StartPage);
    EXPECT_EQ(window.windowTitle(), "Define Betting Strategy");
    test::SaveScreenshot(window, QStringLiteral("betting/start"));

    window.DoFlip2(QStringLiteral("Rules"));
    EXPECT_EQ(bench.Last(), "You must Open or create a New strategy first.");
    test::Click(window, "cmdDo(0)");
    EXPECT_EQ(window.CurrentPage(), FRMSIMBET::TreePage);
    EXPECT_EQ(Child<QLineEdit>(window, "optname")->text(), " ");
    test::Click(window, "cmdInit");
    EXPECT_EQ(bench.Last(), "You must select a strategy first.");
    Select(window, QStringLiteral("30000"));
    test::SaveScreenshot(window, QStringLiteral("betting/tree-new"));
    // The name field still holds its single blank, which counts as no name, so no file may appear
    // yet.
    test::Click(window, "cmdInit");
    EXPECT_EQ(bench.Last(), "Fill in a strategy name");
    EXPECT_FALSE(std::filesystem::exists(bench.Data / "dazazu100.ov"));
    Child<QLineEdit>(window, "optname")->setText(QStringLiteral("My Ramp"));
    test::Click(window, "cmdInit");
    ASSERT_TRUE(std::filesystem::exists(bench.Data / "dazazu100.ov"));
    // The first strategy created takes number 100. The header remembers the last number given out
    // and is written once.
    EXPECT_EQ(bench.Header.LastBetStrategyNumber, 100);
    EXPECT_EQ(bench.HeaderWrites, 1);
    EXPECT_EQ(window.StrategyNumber(), 100);
    EXPECT_EQ(window.CurrentPage(), FRMSIMBET::BasicPage);
    EXPECT_TRUE(window.windowTitle().startsWith("Define Betting Strategy: My Ramp"));
    {  // a copy of its base but for the name
        // Comparing the encoded bytes covers the whole record at once; the base gets the new name
        // first, as that is the one allowed difference.
        BetStrategyRecord base = ReadStrategy(bench, 30000);
        base.BetName.Assign("My Ramp");
        EXPECT_EQ(EncodeRecord(ReadStrategy(bench, 100)), EncodeRecord(base));
    }

    auto& gb = *Child<QTableWidget>(window, "GB");
    // One heading row and one row for each count from 1 to 6.
    ASSERT_EQ(gb.rowCount(), 7);
    const struct {
        int column;
        const char* text;
        const char* message;
    } refused[] = {{2, "8", "Cannot play more than seven hands"},
                   {1, "abc", "Invalid numeric"},
                   {1, "99999", "Invalid numeric"},
                   {2, "", "Invalid numeric"}};
    // 99999 is a number but does not fit the 16-bit field of a row. A refused entry leaves its
    // cell blank.
    for (const auto& c : refused) {
        Type(gb, 3, c.column, c.text);
        EXPECT_EQ(bench.Last(), c.message) << c.text;
        EXPECT_TRUE(gb.item(3, c.column)->text().isEmpty());
    }
    // The limit is on the product: 6 hands at 10 units make 60. Lowering the units to 3 first
    // brings the round to 18, so the change of hands after it starts from a valid row.
    Type(gb, 3, 2, "6");
    Type(gb, 3, 1, "10");
    EXPECT_EQ(bench.Last(), "Cannot bet more than 50 units in one round.");
    EXPECT_EQ(RowUnitsAt(window.Record(), 3), 10);  // stored before the message
    Type(gb, 3, 1, "3");
    Type(gb, 3, 2, "2");
    test::SaveScreenshot(window, QStringLiteral("betting/basic"));

    window.DoFlip2(QStringLiteral("Advanced"));
    EXPECT_EQ(window.CurrentPage(), FRMSIMBET::AdvancedPage);
    // Going to the advanced page in Define mode switches the record away from the standard row
    // table; Display mode leaves it alone.
    EXPECT_EQ(window.Record().StandardTable, 0);
    auto& g1 = *Child<QTableWidget>(window, "G1");
    const int rowsBefore = g1.rowCount();
    // Rows 0 and 1 are headings. Below them column 0 holds the last bet, column 1 its result, and
    // the count levels start at column 2.
    EXPECT_EQ(g1.item(1, 2)->text(), "<=1");
    EXPECT_EQ(g1.item(2, 1)->text(), "Won");
    // Entries read hands x units. 8x2 totals just 16 but has more than seven hands; 6x9 has few
    // enough hands but totals 54.
    Type(g1, 2, 3, "8x2");
    EXPECT_EQ(bench.Last(), "Invalid input");
    Type(g1, 2, 3, "6x9");
    EXPECT_EQ(bench.Last(), "Total bet in a round cannot exceed 50 units");
    Type(g1, 2, 3, "3x7");  // a new last bet of 21 units
    // A last bet of 21 needs two rows, one for a win and one for a loss. Events run first to let
    // queued grid work finish before the rows are counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(g1.rowCount(), rowsBefore + 2);
    EXPECT_EQ(g1.item(g1.rowCount() - 2, 0)->text(), "21");
    EXPECT_EQ(g1.item(g1.rowCount() - 1, 2)->text(), "0");  // the new rows are to be filled in
    test::SaveScreenshot(window, QStringLiteral("betting/advanced"));

    window.DoFlip2(QStringLiteral("Last Hand"));
    EXPECT_EQ(window.CurrentPage(), FRMSIMBET::LastHandPage);
    auto& g2 = *Child<QTableWidget>(window, "G2");
    EXPECT_EQ(g2.item(5, 1)->text(), "Lost");
    auto& list = *Child<QComboBox>(window, "G2in");
    g2.setCurrentCell(5, 1);
    EXPECT_EQ(list.count(), 3);  // no "Last Hand Status" for a tie
    g2.setCurrentCell(2, 2);
    EXPECT_EQ(list.count(), 4);
    list.setCurrentIndex(1);
    // In Qt setCurrentIndex() does not emit activated, which is sent for a user's choice, so the
    // test emits it itself. The list index is the code stored, here in entry 1 for cell (2, 2).
    emit list.activated(1);
    EXPECT_EQ(window.Record().LastHandRules[1], 1);
    EXPECT_EQ(g2.item(2, 2)->text(), "Lost");
    test::SaveScreenshot(window, QStringLiteral("betting/last-hand"));

    window.DoFlip2(QStringLiteral("Exit"));
    EXPECT_EQ(bench.Last(), "Cannot bet less than one unit.");
    // Exit stops at a bet of 0 and puts the cursor on its row, the first of the two added for 21.
    EXPECT_EQ(g1.currentRow(), g1.rowCount() - 2);
    for (int row = g1.rowCount() - 2; row < g1.rowCount(); ++row)
        for (int column = 2; column < g1.columnCount(); ++column)
            Type(g1, row, column, "1");

    window.DoFlip2(QStringLiteral("Wonging"));
    // Indexes 3 and 4 choose different count methods for starting and stopping play. The conflict
    // is reported at Exit, which then keeps the window open on this page.
    Child<QComboBox>(window, "comb(3)")->setCurrentIndex(3);
    Child<QComboBox>(window, "comb(4)")->setCurrentIndex(4);
    test::SaveScreenshot(window, QStringLiteral("betting/back-counting"));
    window.DoFlip2(QStringLiteral("Exit"));
    EXPECT_EQ(bench.Last(),
              "Start Play and Stop Play cannot bet set to different Count methods (RC vs. TC.)");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.CurrentPage(), FRMSIMBET::WongingPage);
    Child<QComboBox>(window, "comb(4)")->setCurrentIndex(3);
    Child<QSpinBox>(window, "sp(50)")->setValue(4);
    Child<QSpinBox>(window, "sp(51)")->setValue(-1);
    window.DoFlip2(QStringLiteral("Exit"));
    EXPECT_FALSE(window.isVisible());

    const BetStrategyRecord saved = ReadStrategy(bench, 100);
    EXPECT_EQ(saved.StandardTable, 0);
    EXPECT_EQ(saved.StartPlayRule, 3);
    EXPECT_EQ(saved.StartPlayValue, 4);
    EXPECT_EQ(saved.StopPlayValue, -1);
    EXPECT_EQ(saved.LastHandRules[1], 1);
    // 3x7 as a code: 7 units plus 2000 for the second and third hands, which also makes 3 the
    // number of spots needed.
    EXPECT_EQ(saved.BetTableFirst[1][1], 2007);
    EXPECT_EQ(saved.SpotsNeeded, 3);
}

TEST(FRMSIMBET, BasicChecksAndSpinsOnAnOpenedStrategy) {
    test::BettingBench bench;
    CopyStrategy(bench, 30000, 150, "Ramp");
    // The first three options as these tests use them: -1 for Attach, true for Display, and the
    // number of a strategy to open. With a number the window goes straight to the strategy's page,
    // without the tree.
    FRMSIMBET window(bench.Host(), {0, false, 150, true, false});
    window.show();
    EXPECT_EQ(window.CurrentPage(), FRMSIMBET::BasicPage);
    auto& start = *Child<QSpinBox>(window, "sp(4)");
    auto& end = *Child<QSpinBox>(window, "sp(3)");
    EXPECT_EQ(start.value(), 1);
    start.setValue(7);  // above the end: undone
    EXPECT_EQ(start.value(), 6);
    // The end goes up first, since a start of 10 is refused while the end is 6. After that a moved
    // end pulls the start to 40 - 21 = 19, and a moved start pulls the end to 5 + 21 = 26. The
    // grid then has 22 levels and a heading row.
    end.setValue(10);
    start.setValue(10);
    end.setValue(40);
    EXPECT_EQ(start.value(), 19);
    EXPECT_EQ(Child<QSpinBox>(window, "sp(16)")->value(), 19);
    start.setValue(5);
    EXPECT_EQ(end.value(), 26);
    EXPECT_EQ(Child<QTableWidget>(window, "GB")->rowCount(), 23);
    start.setValue(5);
    end.setValue(5);
    EXPECT_EQ(Child<QTableWidget>(window, "GB")->item(1, 0)->text(), "<=>=5");

    auto& shuffleBet = *Child<QSpinBox>(window, "sp(5)");
    auto& shuffleHands = *Child<QSpinBox>(window, "sp(6)");
    // 10 x 5 = 50 is still allowed and 10 x 6 = 60 is not, so the hands return to 5. sp(2) is the
    // advanced page's copy and follows.
    shuffleBet.setValue(10);
    shuffleHands.setValue(5);
    EXPECT_EQ(shuffleHands.value(), 5);
    shuffleHands.setValue(6);
    EXPECT_EQ(shuffleHands.value(), 5);
    EXPECT_EQ(Child<QSpinBox>(window, "sp(2)")->value(), 5);

    // Reset after shuffle off: the shuffle spins of both pages show 1, disabled with their captions.
    const auto shuffleControls = [&window] {
        // The spin boxes can be looked up by name; the captions are found by their text. The size
        // check below makes sure that all eight turned up, so the enabled states compare like with
        // like.
        std::vector<QWidget*> controls;
        for (const char* spin : {"sp(5)", "sp(6)", "sp(19)", "sp(2)"})
            controls.push_back(Child<QSpinBox>(window, spin));
        for (QLabel* label : window.findChildren<QLabel*>())
            if (label->text() == " Shuffle Bet:" || label->text() == " Shuffle Hands:")
                controls.push_back(label);
        return controls;
    };
    ASSERT_EQ(shuffleControls().size(), 8U);
    test::Click(window, "optr");
    EXPECT_EQ(shuffleBet.value(), 1);
    // One digit per control, in a fixed order, so a failed comparison shows which control is
    // wrong.
    const auto enabled = [&] {
        std::string state;
        for (QWidget* control : shuffleControls())
            state += control->isEnabled() ? '1' : '0';
        return state;
    };
    EXPECT_EQ(enabled(), "00000000");  // the four spins, then the four captions
    test::Click(window, "optr");
    EXPECT_EQ(enabled(), "11111111");
    // The third click leaves the reset off again for the rest of the test.
    test::Click(window, "optr");

    auto& gb = *Child<QTableWidget>(window, "GB");
    // Zero units can be typed into the grid; the row is refused at Exit, which leaves the window
    // open.
    gb.item(1, 1)->setText(QStringLiteral("0"));
    window.DoFlip2(QStringLiteral("Exit"));
    EXPECT_EQ(bench.Last(), "Must bet at least one unit without using an advanced strategy.");
    EXPECT_TRUE(window.isVisible());
}

// An included strategy opened for editing is never written; a stored shuffle of 0 hands shows 1;
// "Set to Defaults" with "Same bet after a push" repeats the last bet after a tie.
TEST(FRMSIMBET, IncludedStrategiesAreNeverWritten) {
    test::BettingBench bench;
    {
        // The file is changed to 0 hands before the window opens, and its bytes are taken after
        // that, so the last check compares with what the window found.
        BetStrategyRecord r = ReadStrategy(bench, 30000);
        r.ShuffleBetHands = 0;
        std::string error;
        ASSERT_TRUE(WriteBetStrategyFile(BetStrategyPath(bench.Data.Path(), 30000), r, error));
    }
    const auto before = bench.Data.ReadFile("dazazu30000.ov");
    FRMSIMBET window(bench.Host(), {0, false, 30000, true, false});
    window.show();
    EXPECT_EQ(Child<QSpinBox>(window, "sp(6)")->value(), 1);
    test::Click(window, "opte");
    window.DoFlip2(QStringLiteral("Advanced"));
    window.DoFlip2(QStringLiteral("Last Hand"));
    test::Click(window, "cmdreset");
    // 2 is the code for the last bet, where the plain defaults have 1.
    EXPECT_EQ(window.Record().LastHandRules[6], 2);
    EXPECT_EQ(Child<QTableWidget>(window, "G2")->item(5, 2)->text(), "Last Bet");
    window.DoFlip2(QStringLiteral("Exit"));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(bench.Data.ReadFile("dazazu30000.ov"), before);
}

TEST(FRMSIMBET, DisplayModeWritesNothingAndRefusesChanges) {
    test::BettingBench bench;
    CopyStrategy(bench, 30002, 150, "Shown");
    const auto before = bench.Data.ReadFile("dazazu150.ov");
    FRMSIMBET window(bench.Host(), {0, true, 150, true, false});
    window.show();
    EXPECT_TRUE(window.windowTitle().startsWith("Display Betting Strategy: Shown"));
    EXPECT_TRUE(Child<QLabel>(window, "lblWarning")->isVisible());
    window.DoFlip2(QStringLiteral("new"));
    EXPECT_EQ(bench.Last(), "You cannot modify a strategy when using 'Display Strategy'");
    window.DoFlip2(QStringLiteral("Advanced"));
    // The advanced page is asked for, but the record keeps its standard table, unlike in Define
    // mode.
    EXPECT_EQ(window.Record().StandardTable, -1);
    // Moving a spin box must not reach the file, even after Exit.
    Child<QSpinBox>(window, "sp(3)")->setValue(9);
    window.DoFlip2(QStringLiteral("Wonging"));
    EXPECT_EQ(window.CurrentPage(), FRMSIMBET::WongingPage);
    window.DoFlip2(QStringLiteral("Exit"));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(bench.Data.ReadFile("dazazu150.ov"), before);
}

TEST(FRMSIMBET, AttachPicksANodeAndHandsItsNumberBack) {
    test::BettingBench bench;
    // The player's present strategy decides which node is selected when the window opens.
    bench.Player.BetStrategyNumber = 30001;
    FRMSIMBET window(bench.Host(), {-1, false, 0, false, true});
    window.show();
    EXPECT_EQ(window.windowTitle(), "Attach Betting Strategy");
    auto& tree = *Child<QTreeWidget>(window, "SST");
    ASSERT_NE(tree.currentItem(), nullptr);
    EXPECT_EQ(tree.currentItem()->text(0), "1-6 Spread Heavy Cover");
    EXPECT_FALSE(Child<QToolBar>(window, "SBar")->isVisible());
    // A group heading has no strategy behind it, so attaching it is refused.
    Select(window, QStringLiteral("Standard Strategies"));
    test::Click(window, "cmdAttach");
    EXPECT_EQ(bench.Last(), "You must select a strategy first.");
    Select(window, QStringLiteral("30004"));
    test::Click(window, "cmdAttach");
    // The number goes straight into the player record, while Outcome carries the strategy's name.
    EXPECT_EQ(bench.Player.BetStrategyNumber, 30004);
    EXPECT_TRUE(window.Outcome().Attached);
    EXPECT_EQ(window.Outcome().AttachedText, "Depth Charging");
}

TEST(FRMSIMBET, ConvertingToBasicAsksFirstAndRenameClosesTheStrategy) {
    test::BettingBench bench;
    CopyStrategy(bench, 30004, 120, "Deep");
    int renamed = 0;
    auto host = bench.Host();
    // The window leaves renaming to the host, so the test supplies a callback that rewrites the
    // name in the file and notes the number. It captures locals by reference and must not outlive
    // them.
    host.Rename = [&](int number) {
        renamed = number;
        BetStrategyRecord r = ReadStrategy(bench, number);
        r.BetName.Assign("Renamed");
        std::string error;
        WriteBetStrategyFile(BetStrategyPath(bench.Data.Path(), number), r, error);
    };
    FRMSIMBET window(host, {0, false, 120, true, false});
    window.show();
    EXPECT_EQ(window.CurrentPage(), FRMSIMBET::AdvancedPage);
    // The answer has to be set before the action, because the box is answered while DoFlip2 runs.
    // After No the record stays advanced; Yes converts it and moves to the basic page.
    bench.Boxes().SetNextAnswer(MessageBox::Answer::No);
    window.DoFlip2(QStringLiteral("Basic"));
    ASSERT_FALSE(bench.Boxes().ShownBoxes().empty());
    EXPECT_EQ(bench.Boxes().ShownBoxes().back().title, "Confirm");
    EXPECT_EQ(window.Record().StandardTable, 0);
    bench.Boxes().SetNextAnswer(MessageBox::Answer::Yes);
    window.DoFlip2(QStringLiteral("Basic"));
    EXPECT_EQ(window.Record().StandardTable, -1);
    EXPECT_EQ(window.CurrentPage(), FRMSIMBET::BasicPage);

    // A strategy opened from the list, then renamed: it is closed.
    FRMSIMBET second(host, {});
    second.show();
    second.DoFlip2(QStringLiteral("open"));
    Select(second, QStringLiteral("120"));
    test::Click(second, "cmdInit");
    ASSERT_TRUE(second.StrategyOpen());
    // The tree is shown again while 120 is open, so the rename changes the file under the open
    // record, and the window lets that record go.
    second.DoFlip2(QStringLiteral("open"));
    Select(second, QStringLiteral("120"));
    test::Click(second, "cmdRename");
    EXPECT_EQ(renamed, 120);
    EXPECT_FALSE(second.StrategyOpen());
    EXPECT_EQ(ReadStrategy(bench, 120).BetName.Trimmed(), "Renamed");
    second.DoFlip2(QStringLiteral("Bets"));
    EXPECT_EQ(bench.Last(), "You must Open or create a New strategy first.");
    // With no strategy open the tree still selects nodes, and a Yes lets CmdDel remove the file.
    Select(second, QStringLiteral("120"));
    bench.Boxes().SetNextAnswer(MessageBox::Answer::Yes);
    test::Click(second, "CmdDel");
    EXPECT_FALSE(std::filesystem::exists(bench.Data / "dazazu120.ov"));
}

TEST(FRMSIMBET, NoFreeNumberAndDamagedFilesGiveMessages) {
    test::BettingBench bench;
    // Numbers for new strategies end below the included ones: after 29999 the next would be 30000.
    bench.Header.LastBetStrategyNumber = 29999;
    BetStrategyRecord bad = ReadStrategy(bench, 30000);
    // Three kinds of bad file follow: 200 can be read but has an impossible count range, 201 is
    // just 3 bytes long, and the last has no number in its name.
    bad.CountRowOffset = -7;
    bad.CountRangeEnd = 32000;
    std::string error;
    ASSERT_TRUE(WriteBetStrategyFile(bench.Data / "dazazu200.ov", bad, error));
    bench.Data.WriteFile("dazazu201.ov", {1, 2, 3});
    bench.Data.WriteFile("dazazuXY.ov", {1, 2, 3});

    FRMSIMBET window(bench.Host(), {});
    window.show();
    window.DoFlip2(QStringLiteral("new"));
    Select(window, QStringLiteral("30006"));
    Child<QLineEdit>(window, "optname")->setText(QStringLiteral("Too many"));
    test::Click(window, "cmdInit");
    EXPECT_TRUE(bench.Last().startsWith("No number is left"));
    EXPECT_FALSE(window.StrategyOpen());

    window.DoFlip2(QStringLiteral("open"));
    Select(window, QStringLiteral("200"));
    test::Click(window, "cmdInit");
    EXPECT_TRUE(bench.Last().contains("out of bounds"));
    // The range is brought within the tables on opening, so this strategy opens despite the
    // message.
    EXPECT_TRUE(RangeFits(window.Record()));
    EXPECT_EQ(window.CurrentPage(), FRMSIMBET::BasicPage);
    // A file too short to be a strategy is kept as a dated copy and not opened.
    window.DoFlip2(QStringLiteral("open"));
    Select(window, QStringLiteral("201"));
    test::Click(window, "cmdInit");
    EXPECT_TRUE(bench.Last().contains("dazazu201.ov.damaged-")) << bench.Last().toStdString();
    EXPECT_NE(window.StrategyNumber(), 201);
    EXPECT_EQ(bench.Data.ReadFile("dazazu201.ov"), (std::vector<std::uint8_t>{1, 2, 3}));
}

}  // namespace
}  // namespace ovanta
