/*
 * Runs the shuffle windows against a FakeShuffleHost and real files in a temporary folder. The
 * Library fixture writes the files and the player's record; a test then builds a window on the
 * host, works its widgets or calls its methods, and checks three places: the widgets, the shuffle
 * files read back from disk, and the host. The host keeps the live player record, the last saved
 * copy, and the messages and questions shown, and its callbacks replace modal dialogs. A window is
 * built after the host is set up, since some buttons and tools depend on the host's callbacks.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "engine/ShuffleFiles.h"
#include "shuffle/FakeShuffleHost.h"
#include "shuffle/ShuffleScript.h"
#include "shuffle/frmSTSel.h"
#include "shuffle/frmstd.h"
#include "shuffle/frmstrip.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

namespace fs = std::filesystem;
using R = ShuffleRecord;
using test::Child;

// A failed ASSERT here leaves only this function; the calling test is marked as failed but runs
// on.
void Write(const fs::path& file, const char* script) {
    const auto parsed = ParseShuffleScript(script);
    ASSERT_TRUE(parsed.Shuffle) << parsed.Error;
    ASSERT_TRUE(SaveShuffleFile(file, *parsed.Shuffle));
}

// Reads the file again on every call, so a check sees what was really stored and not what a window
// holds in memory.
R Read(const fs::path& folder, int number) {
    const auto r = LoadShuffleFile(ShuffleFilePath(folder, number));
    EXPECT_TRUE(r) << number;
    return r.value_or(R{});
}

// Five steps that end in one pile: the grab moves half of pile 4 to pile 5, and the riffle brings
// it back to 4. The stepladder is step 3 and the grab step 4, which the tests below rely on.
constexpr const char* kSixDeck = R"(name Six Deck House
start decks=6 penetration=75 pm=10
top from=1 to=2
stepladder from=2 to=4 pairs=3 split=6 grabpm=4
grab from=4 to=5 percent=50 pm=8
riffle from=5 to=4
)";
// Stops after the grab, with cards in piles 2 and 3, and so serves as the incomplete shuffle.
constexpr const char* kTwoPiles = R"(name Two Piles
start decks=6 penetration=75 pm=10
grab from=2 to=3 percent=50
)";

// Numbers 0 and 12 are standard shuffles, 2001 is the user's own and the current one, and
// defush.dat is the template for new shuffles. An AltShuffleNumber of -1 means no alternate is
// chosen.
struct Library {
    Library() {
        Write(folder.Path() / "USH0.dat", kSixDeck);
        Write(folder.Path() / "USH12.dat", kSixDeck);
        Write(folder.Path() / "USH2001.dat", kTwoPiles);
        Write(folder.Path() / "defush.dat", "name New Shuffle\n");
        host.Record.Decks = 6;
        host.Record.ShuffleNumber = 2001;
        host.Record.AltShuffleNumber = -1;
    }
    // Has to stay above host: members are built in this order, and host takes the folder's path.
    testing::TempFolder folder;
    FakeShuffleHost host{folder.Path()};
};

// ---- frmstrip ----

TEST(frmstrip, ShowsTheStepsAndStoresEachEditInTheFile) {
    Library lib;
    lib.host.Record.ShuffleNumber = 12;
    frmstrip window(lib.host);
    window.show();
    auto* list = Child<QListWidget>(window, "List1");
    ASSERT_EQ(list->count(), 5);
    // List rows count from 0 and steps from 1, so row 2 is step 3.
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("STEPLADDER 3 Grabs "));
    EXPECT_TRUE(Child<QCheckBox>(window, "optOVSTOn")->isChecked());
    EXPECT_EQ(Child<QLabel>(window, "SSPanel2(0)")->text(), QStringLiteral("Six Deck House"));

    window.SelectStep(4);  // the grab
    EXPECT_EQ(Child<QGroupBox>(window, "Panel3D1")->title(), QStringLiteral("Step 4: Grab Parameters"));
    // Changing the value is enough to write the file; there is no separate save. The grab still
    // counts in percent here, hence the 40% in the list.
    Child<QSpinBox>(window, "optCards(0)")->setValue(40);
    EXPECT_EQ(R::At(Read(lib.folder.Path(), 12).Amount, 4), 40);
    EXPECT_EQ(list->item(3)->text(), QStringLiteral("GRAB 40% from pile 4 to 5"));
    // Switches the grab from percent to cards, which also raises the box's limit to 200.
    QTest::mouseClick(Child<QRadioButton>(window, "optFrom(1)"), Qt::LeftButton);
    EXPECT_EQ(R::At(Read(lib.folder.Path(), 12).ByCards, 4), 1);
    EXPECT_EQ(Child<QSpinBox>(window, "optCards(0)")->maximum(), 200);

    window.SelectStep(3);  // the stepladder: Top First and the drop grid
    EXPECT_EQ(Child<QGroupBox>(window, "Panel3D1")->title(), QStringLiteral("Step 3: Stepladder"));
    Child<QCheckBox>(window, "OptTop")->click();
    EXPECT_EQ(R::At(Read(lib.folder.Path(), 12).GrabPairs, 3), -3);
    auto* grid = Child<QTableWidget>(window, "GRF");
    // Row 2 is step 3, and the column is the drop's number. The script gives no drops for the
    // stepladder, so the grid shows the default 80/17/3/0.
    EXPECT_EQ(grid->item(2, 1)->text(), QStringLiteral("80"));
    grid->item(2, 2)->setText(QStringLiteral("15"));
    EXPECT_EQ(Read(lib.folder.Path(), 12).Drop(3, 2), 15);
    grid->item(2, 3)->setText(QStringLiteral("99999"));  // beyond 16 bits: nothing stored
    EXPECT_EQ(Read(lib.folder.Path(), 12).Drop(3, 3), 3);
    // The refused text does not stay in the cell either: it goes back to the stored 3.
    EXPECT_EQ(grid->item(2, 3)->text(), QStringLiteral("3"));
    test::SaveScreenshot(window, QStringLiteral("shuffle/frmstrip"));

    EXPECT_TRUE(window.ToolEnabled(QStringLiteral("Editor")));
    EXPECT_TRUE(window.ToolEnabled(QStringLiteral("Shuffle Anal")));
    EXPECT_TRUE(window.ToolEnabled(QStringLiteral("open")));
    window.RunTool(QStringLiteral("Exit"));
    EXPECT_EQ(lib.host.Record.TrackingOn, -1);
    EXPECT_TRUE(lib.host.Messages.empty());
    // Editing steps writes the shuffle's file only; the player's record is saved once, on Exit.
    EXPECT_EQ(lib.host.Saves, 1);
}

// Two blue lines join the selected step's row to the detail panel and follow the selection; a row
// scrolled out of sight has none.
TEST(frmstrip, ConnectorLinesJoinTheSelectedRowToThePanel) {
    Library lib;
    lib.host.Record.ShuffleNumber = 12;
    frmstrip window(lib.host);
    window.show();
    auto* list = Child<QListWidget>(window, "List1");
    auto* panel = Child<QGroupBox>(window, "Panel3D1");
    for (int step = 1; step <= list->count(); ++step) {
        window.SelectStep(step);
        QApplication::processEvents();  // the panel takes its size for the step
        const QRect panelRect(panel->mapTo(&window, QPoint(0, 0)), panel->size());
        const auto lines = window.ConnectorLines();
        ASSERT_TRUE(lines.has_value()) << step;
        const QRect row = list->visualItemRect(list->item(step - 1));
        // Row rectangles are relative to the list's viewport and have to be mapped to the window
        // before they can be compared with the line ends. The lines run from the row's top and
        // bottom to the panel's top left and bottom left corners.
        EXPECT_EQ((*lines)[0].p1().y(), list->viewport()->mapTo(&window, row.topLeft()).y()) << step;
        EXPECT_EQ((*lines)[1].p1().y(), list->viewport()->mapTo(&window, row.bottomLeft()).y()) << step;
        EXPECT_EQ((*lines)[0].p2(), panelRect.topLeft());
        EXPECT_EQ((*lines)[1].p2(), panelRect.bottomLeft());
        // Drawn in the gap between list and panel: blue at (or a pixel beside) the line's middle.
        const QImage shot = window.grab().toImage();
        // Looks at the middle pixel and its eight neighbours, because the drawn line may be
        // rounded to the pixel next to the computed one.
        const QPoint middle = ((*lines)[0].p1() + (*lines)[0].p2()) / 2;
        bool blue = false;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                blue = blue || QColor(shot.pixel(middle + QPoint(dx, dy))) == QColor(0, 0, 255);
        EXPECT_TRUE(blue) << step;
    }
    // A list two rows high: the last step scrolled out of sight.
    list->setFixedHeight(2 * list->visualItemRect(list->item(0)).height() + 4);
    QApplication::processEvents();
    window.SelectStep(5);
    // Scrolling back comes after the selection, so that row 5 lies below the two visible rows
    // whatever selecting it did to the scroll position.
    list->verticalScrollBar()->setValue(0);
    EXPECT_FALSE(window.ConnectorLines().has_value());
}

TEST(frmstrip, NicknamesOpensTheNicknameEditorAndSavesThePlayer) {
    Library lib;
    frmstrip window(lib.host);
    EXPECT_TRUE(window.ToolEnabled(QStringLiteral("Nicknames")));
    QString shown;
    // Takes the place of the dialog's event loop: the test ticks the box and closes the dialog
    // inside this call, and RunTool carries on with the result.
    lib.host.RunModal = [&shown](QDialog& dialog) {
        shown = dialog.objectName();
        Child<QCheckBox>(dialog, "NickOn")->setChecked(true);
        dialog.close();
    };
    window.RunTool(QStringLiteral("Nicknames"));
    EXPECT_EQ(shown, QStringLiteral("frmSTNick"));
    EXPECT_EQ(lib.host.Saves, 1);
    EXPECT_EQ(lib.host.Saved.BrandCardsWithNames, -1);
    EXPECT_EQ(lib.host.Saved.NicknamesFilled, -1);
}

TEST(frmstrip, ClosingWithAShuffleOfTwoPilesTurnsTrackingOff) {
    Library lib;
    frmstrip window(lib.host);
    // The box for tracking is still ticked, and the current shuffle 2001 ends in two piles, so
    // closing has to say why tracking goes off.
    window.RunTool(QStringLiteral("Exit"));
    EXPECT_EQ(lib.host.Saved.TrackingOn, 0);
    EXPECT_EQ(lib.host.Messages,
              (std::vector<std::string>{
                  "The current shuffle is not complete. There can only be one pile at the end of "
                  "a shuffle. Shuffle Tracking has been turned off."}));
    // With the box clear the same shuffle closes silently.
    Library quiet;
    frmstrip second(quiet.host);
    Child<QCheckBox>(second, "optOVSTOn")->setChecked(false);
    second.RunTool(QStringLiteral("Exit"));
    EXPECT_TRUE(quiet.host.Messages.empty());
    EXPECT_EQ(quiet.host.Saved.TrackingOn, 0);
}

TEST(frmstrip, ClearAsksAndKeepsTheName) {
    Library lib;
    // The answers are used in order, one for each question: first No, then Yes.
    lib.host.Answers = {false, true};
    frmstrip window(lib.host);
    window.RunTool(QStringLiteral("clear"));  // No
    EXPECT_EQ(Read(lib.folder.Path(), 2001).Type(2), 'G');
    window.RunTool(QStringLiteral("clear"));  // Yes
    const R cleared = Read(lib.folder.Path(), 2001);
    EXPECT_EQ(cleared.ShuffleName.Trimmed(), "Two Piles");
    // The file has no steps left, yet the list shows one, because a window on an empty shuffle
    // begins with a Start step.
    EXPECT_EQ(cleared.Type(2), '\0');
    EXPECT_EQ(Child<QListWidget>(window, "List1")->count(), 1);  // the Start step
    ASSERT_EQ(lib.host.Questions.size(), 2u);
    EXPECT_EQ(lib.host.Questions[0], "Clear: Are you sure that you want to erase the current shuffle");

    // The window is built after the number changes, so this one works on standard shuffle 12,
    // whose steps must survive.
    lib.host.Record.ShuffleNumber = 12;
    frmstrip standard(lib.host);
    standard.RunTool(QStringLiteral("clear"));
    EXPECT_EQ(lib.host.Messages.back(), "You cannot erase a standard strategy.");
    EXPECT_EQ(Read(lib.folder.Path(), 12).Type(2), 'T');
}

TEST(frmstrip, PrintIsOffWithoutAPreviewAndHandsTheStepsWithOne) {
    Library lib;
    lib.host.Record.ShuffleNumber = 12;
    {
        frmstrip window(lib.host);
        EXPECT_FALSE(window.findChild<QAction*>(QStringLiteral("print"))->isEnabled());
    }
    std::vector<ReportRequest> requests;
    lib.host.Reports = [&requests](QWidget*, const ReportRequest& r) { requests.push_back(r); };
    // A new window is needed: the first was built while the host had no Reports callback, and its
    // print action was off.
    frmstrip window(lib.host);
    QAction* print = window.findChild<QAction*>(QStringLiteral("print"));
    ASSERT_TRUE(print->isEnabled());
    print->trigger();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Type, ReportType::ReportShuffleSteps);
    // The request carries a function, not finished data; calling it yields the name and the step
    // texts as the list shows them.
    const auto s = std::get<ShuffleStepsSnapshot>(requests[0].Snapshot());
    EXPECT_EQ(s.Name, "Six Deck House");
    ASSERT_EQ(s.Lines.size(), 5u);
    EXPECT_EQ(s.Lines[2], "STEPLADDER 3 Grabs ");
}

TEST(frmstrip, AnalysisChecksNameAnIncompleteShuffle) {
    Library lib;
    frmstrip window(lib.host);
    EXPECT_FALSE(window.RunAnalysisChecks());
    EXPECT_EQ(lib.host.Messages.back(),
              "The shuffle is not complete. There can only be one pile at the end of a shuffle.");
}

TEST(frmstrip, OpenRunsTheLibraryAndShowsTheChosenShuffle) {
    Library lib;
    // Plays the user's part in the library dialog. The cast makes sure that the tool opened the
    // library and not some other dialog.
    lib.host.RunModal = [](QDialog& dialog) {
        auto* library = qobject_cast<frmSTSel*>(&dialog);
        ASSERT_NE(library, nullptr);
        ASSERT_TRUE(library->SelectShuffle(12));
        library->Open();
    };
    frmstrip window(lib.host);
    window.RunTool(QStringLiteral("open"));
    EXPECT_EQ(lib.host.Record.ShuffleNumber, 12);
    // The window was built on the two-step shuffle 2001; five rows show that it loaded the chosen
    // one after the dialog closed.
    EXPECT_EQ(Child<QListWidget>(window, "List1")->count(), 5);
    EXPECT_EQ(Child<QLabel>(window, "SSPanel2(0)")->text(), QStringLiteral("Six Deck House"));
}

// ---- frmSTSel ----

TEST(frmSTSel, ListsStandardAndUserShufflesAndOpensOne) {
    Library lib;
    lib.host.FileNames = true;
    frmSTSel window(lib.host);
    window.show();
    auto* tree = Child<QTreeWidget>(window, "SST");
    QTreeWidgetItem* root = tree->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 2);
    // The root's first child holds the standard shuffles, the second the user's. defush.dat has no
    // number and appears in neither.
    EXPECT_EQ(root->child(0)->childCount(), 2);  // 0 and 12
    EXPECT_EQ(root->child(1)->childCount(), 1);  // 2001
    EXPECT_EQ(root->child(1)->child(0)->text(0), QStringLiteral("Two Piles [USH2001.dat]"));
    test::SaveScreenshot(window, QStringLiteral("shuffle/frmSTSel"));
    window.Open();  // nothing selected
    EXPECT_EQ(lib.host.Messages.back(), "You must select a shuffle first.");
    // The alternate is set to 12 and shuffle 0 is opened: opening drops the alternate even though
    // the two numbers differ.
    lib.host.Record.AltShuffleNumber = 12;
    ASSERT_TRUE(window.SelectShuffle(0));
    window.Open();
    EXPECT_EQ(lib.host.Saved.ShuffleNumber, 0);
    EXPECT_EQ(lib.host.Saved.AltShuffleNumber, -1);
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST(frmSTSel, NewCopiesTheSelectedShuffleOrTheTemplate) {
    Library lib;
    lib.host.LastNumber = 2005;
    // Takes 2006, the number after the last one, under a lower-case name, so New has to go on to
    // 2007.
    fs::copy_file(lib.folder.Path() / "USH2001.dat", lib.folder.Path() / "ush2006.dat");
    {
        frmSTSel window(lib.host);
        window.SetNewName(QStringLiteral(" "));
        window.New();
        EXPECT_EQ(lib.host.Messages.back(), "Type in a shuffle name");
        window.SetNewName(QStringLiteral("Copy of twelve"));
        ASSERT_TRUE(window.SelectShuffle(12));
        window.New();
    }
    EXPECT_EQ(lib.host.LastNumber, 2007);
    EXPECT_EQ(lib.host.Record.ShuffleNumber, 2007);
    const R copy = Read(lib.folder.Path(), 2007);
    EXPECT_EQ(copy.ShuffleName.Trimmed(), "Copy of twelve");
    // The steps come from shuffle 12 and only the name is new; the next check makes sure the
    // source kept its own.
    EXPECT_EQ(copy.Type(3), 'L');
    EXPECT_EQ(Read(lib.folder.Path(), 12).ShuffleName.Trimmed(), "Six Deck House");
    frmSTSel again(lib.host);
    again.SetNewName(QStringLiteral("Fresh"));
    // Nothing is selected in this window, so New copies defush.dat, which has a name and no steps,
    // and takes number 2008.
    again.New();
    EXPECT_EQ(Read(lib.folder.Path(), 2008).Type(1), '\0');  // the template
}

TEST(frmSTSel, AlternateDeleteAndRename) {
    Library lib;
    lib.host.Record.ShuffleNumber = 12;
    {
        frmSTSel window(lib.host);
        ASSERT_TRUE(window.SelectShuffle(2001));
        window.Alternate();
    }
    EXPECT_EQ(lib.host.Record.AltShuffleNumber, 2001);
    EXPECT_EQ(lib.host.Record.AltShuffleName.Trimmed(), "Two Piles");

    frmSTSel window(lib.host);
    EXPECT_EQ(Child<QLabel>(window, "SSPanel2(1)")->text(), QStringLiteral("Two Piles"));
    // The host has no RenameShuffle callback yet, which is why the button is off here and on in
    // the window built further down.
    EXPECT_FALSE(Child<QPushButton>(window, "cmdRename")->isEnabled());
    ASSERT_TRUE(window.SelectShuffle(0));
    window.Delete();
    EXPECT_EQ(lib.host.Messages.back(), "You cannot delete the standard shuffle.");
    // Queues a single No. The first Delete uses it up and keeps the file; the second one goes
    // through.
    lib.host.Answers = {false};
    ASSERT_TRUE(window.SelectShuffle(2001));
    window.Delete();
    EXPECT_TRUE(fs::exists(lib.folder.Path() / "USH2001.dat"));
    ASSERT_TRUE(window.SelectShuffle(2001));
    window.Delete();
    EXPECT_FALSE(fs::exists(lib.folder.Path() / "USH2001.dat"));
    EXPECT_EQ(lib.host.Record.AltShuffleNumber, -1);
    ASSERT_TRUE(window.SelectShuffle(12));
    window.Delete();
    // Standard shuffle 12 can be deleted, unlike number 0. It was the current shuffle, so the
    // player falls back to 0.
    EXPECT_EQ(lib.host.Record.ShuffleNumber, 0);

    // Starts at -1 because 0 is the shuffle number expected from the callback.
    int renamed = -1;
    lib.host.RenameShuffle = [&renamed](int n, QWidget*) { renamed = n; };
    frmSTSel withRename(lib.host);
    EXPECT_TRUE(Child<QPushButton>(withRename, "cmdRename")->isEnabled());
    withRename.Rename();
    EXPECT_EQ(lib.host.Messages.back(), "Select a shuffle from the list before hitting Rename.");
    ASSERT_TRUE(withRename.SelectShuffle(0));
    withRename.Rename();
    EXPECT_EQ(renamed, 0);
}

TEST(frmSTSel, ImportMovesAFileInAndExportCopiesOneOut) {
    Library lib;
    testing::TempFolder outside;
    Write(outside.Path() / "mine.shf", "name Mine\nstart decks=2 penetration=60\ntop from=1 to=2\n");
    frmSTSel window(lib.host);
    window.Export();
    EXPECT_EQ(lib.host.Messages.back(), "You must select one of the shuffle to export.");
    // No file is queued in the host, which the window takes as a cancelled file dialog.
    window.Import();  // cancelled
    EXPECT_EQ(lib.host.Messages.back(), "Canceled");
    lib.host.Files = {outside.Path() / "mine.shf"};
    window.Import();
    EXPECT_EQ(lib.host.Messages.back(), "Shuffle Mine imported.");
    EXPECT_FALSE(fs::exists(outside.Path() / "mine.shf"));
    // 2001 is already taken, so the imported shuffle becomes 2002. It can be selected at once,
    // which shows that the tree was refreshed.
    EXPECT_EQ(Read(lib.folder.Path(), 2002).ShuffleName.Trimmed(), "Mine");
    EXPECT_EQ(lib.host.LastNumber, 2002);
    EXPECT_TRUE(window.SelectShuffle(2002));

    // A damaged file is refused, kept, and takes no number.
    std::ofstream(outside.Path() / "bad.shf") << "not a shuffle";
    lib.host.Files = {outside.Path() / "bad.shf"};
    // The 13 bytes of text match no record length. The number must stay at 2002, or each failed
    // import would leave a gap.
    window.Import();
    EXPECT_TRUE(fs::exists(outside.Path() / "bad.shf"));
    EXPECT_EQ(lib.host.LastNumber, 2002);

    ASSERT_TRUE(window.SelectShuffle(12));
    lib.host.Files = {outside.Path() / "out.shf"};
    window.Export();
    EXPECT_EQ(fs::file_size(outside.Path() / "out.shf"), R::kSize);
}

// ---- frmstd ----

TEST(frmstd, ClosingChecksThePercentagesAndStoresEverything) {
    Library lib;
    frmstd window(lib.host);
    window.show();
    EXPECT_EQ(window.RiffleCell(1), QStringLiteral("80"));
    test::SaveScreenshot(window, QStringLiteral("shuffle/frmstd"));
    // A new player's 0 shows the box ticked; clearing it stores -1.
    EXPECT_TRUE(Child<QCheckBox>(window, "OptPick1")->isChecked());
    QTest::mouseClick(Child<QCheckBox>(window, "OptPick1"), Qt::LeftButton);
    Child<QRadioButton>(window, "optpq2(2)")->setChecked(true);
    Child<QSpinBox>(window, "optCards(0)")->setValue(9);
    window.SetRiffleCell(4, QStringLiteral("1"));
    // Closing without accepting runs the same check as accept: 80 + 17 + 3 + 1 = 101, so the
    // dialog stays open and nothing is saved.
    window.reject();
    EXPECT_EQ(lib.host.Messages.back(), "Riffle percents do not add to 100%");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(lib.host.Saves, 0);
    // The other fields already took effect in memory.
    EXPECT_EQ(lib.host.Record.DiscardPickupOrder.Seat1DiscardedFirst, -1);
    window.SetRiffleCell(4, QStringLiteral("abc"));
    window.accept();
    EXPECT_EQ(lib.host.Messages.back(), "Invalid character in Riffle array.");
    window.SetRiffleCell(4, QStringLiteral("0"));
    window.accept();
    EXPECT_FALSE(window.isVisible());
    // The two refused attempts saved nothing; the single save comes once the cells add up to 100
    // again and holds the percentages together with the other fields.
    EXPECT_EQ(lib.host.Saves, 1);
    EXPECT_EQ(lib.host.Saved.RiffleDefaults, (std::array<std::int16_t, 4>{80, 17, 3, 0}));
    EXPECT_EQ(lib.host.Saved.AnimationMode, 2);
    EXPECT_EQ(lib.host.Saved.StepDefaults[3], 9);
}

}  // namespace
}  // namespace ovanta
