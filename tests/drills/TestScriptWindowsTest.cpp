/*
 * Drives the test manager, the script editor and the drill windows they open, with the test
 * playing the user. ScriptHost supplies the questions, file picks and notices, and its OnDialog
 * acts inside each dialog as it is shown. FakeDrills stands in for the drill windows where the
 * manager's own handling is tested, and RegisterScriptStepKinds brings in the real ones elsewhere.
 * Most tests put scripts on disk before building the window, which lists the folder as it is
 * built, and then check both the window and the file. Later tests cover the standard scripts that
 * a new data folder receives.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>

#include "DrillTestHost.h"
#include "drills/DrillOptions.h"
#include "drills/FullDrillOptions.h"
#include "drills/ScriptStepKinds.h"
#include "drills/TestScriptModel.h"
#include "drills/frmOVTest.h"
#include "drills/frmOVTestAdd.h"
#include "drills/frmcount.h"
#include "drills/frmdepth.h"
#include "drills/frmdrills.h"
#include "drills/frmfull.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "support/Screenshot.h"

namespace ovanta {
namespace {

namespace fs = std::filesystem;

// The drills host plus the manager's questions, file dialog and names header, all answered here.
struct ScriptHost : testing::TestDrillsHost {
    // The manager reads and advances this number through the pointer set below, so a test can see
    // whether a new script took a number.
    std::int32_t LastNumber = 0;
    int HeaderWrites = 0;
    // Used from the front, one for each question. With none left the answer is No.
    std::deque<bool> Answers;
    std::vector<QString> Questions;
    // Used from the front, one for each file dialog. With none left the dialog counts as
    // cancelled.
    std::deque<std::optional<fs::path>> Picks;
    // Plays the user inside a dialog, and has to be set before the action that opens it.
    std::function<void(QDialog&)> OnDialog;

    // The callbacks hold a pointer to this host, so a copied or moved host would still have them
    // act on the first one.
    ScriptHost() {
        H.Scripts.Confirm = [this](const QString& title, const QString& text, QWidget*) {
            Questions.push_back(title + "|" + text);
            // The answer is read before it is taken off the queue, and the queue is tested first
            // because front on an empty deque is undefined.
            const bool yes = !Answers.empty() && Answers.front();
            if (!Answers.empty()) Answers.pop_front();
            return yes;
        };
        // Ignores its arguments, so picks for opening and for saving come from the same queue in
        // the order they are asked for.
        H.Scripts.PickFile = [this](const QString&, bool, QWidget*) {
            std::optional<fs::path> pick;
            if (!Picks.empty()) {
                pick = Picks.front();
                Picks.pop_front();
            }
            return pick;
        };
        H.Scripts.LastScriptNumber = &LastNumber;
        H.Scripts.WriteNamesHeader = [this] {
            ++HeaderWrites;
            return QString();
        };
        // Looks up OnDialog at the time of the call, so a test can replace it between two dialogs
        // of the same window.
        H.Scripts.DialogShown = [this](QDialog& d) {
            if (OnDialog) OnDialog(d);
        };
    }
    fs::path Folder() const { return Data.Path(); }
};

// A missing file gives an empty vector rather than an error, so two missing files would compare as
// equal.
std::vector<std::uint8_t> FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A script of steps of the given kinds, written as number n.
TestScriptRecord MakeScript(const fs::path& folder, int n, const std::string& name,
                            const std::vector<ScriptStepKind>& kinds) {
    TestScriptRecord r;
    r.ScriptName.Assign(name);
    for (ScriptStepKind kind : kinds) {
        // Taken before AddScriptStep raises the count, so it is the index of the step about to be
        // added.
        const int step = r.StepCount;
        AddScriptStep(r, kind);
        r.StepText[static_cast<std::size_t>(step)].Assign("Step text");
        // Numbers the steps from 1 in a setting that a counting step loads into the player's
        // Count3, where FakeDrills can see which step was loaded.
        r.Setting1[static_cast<std::size_t>(step)] = static_cast<std::int16_t>(step + 1);
    }
    // An ASSERT would not compile in a function that returns a value, so a failed write is noted
    // and the test carries on.
    EXPECT_TRUE(WriteScript(folder, n, r).Ok);
    return r;
}

// Drill windows that finish (or not) at once: each step's run gets figures from its step number.
struct FakeDrills {
    ScriptStepKinds Kinds;
    // Copies of the run as each drill left it, which stay readable after the host's own pointer is
    // cleared.
    std::vector<DrillScriptRun> Seen;
    std::vector<std::int16_t> Settings;  // the player's Count3 as each drill opened
    // The zero-based step that stays unfinished; -1 matches none, so all steps complete.
    int AbortAt = -1;

    // Registers the counting kind alone, so a step of another kind finds no window. Step 0 reports
    // speed 100, accuracy 91 and rating 10; step 1 reports 200, 92 and 20.
    FakeDrills() {
        Kinds.Register(
            ScriptStepKind::Counting, [this](DrillsHost& host, QWidget*, const ScriptDialogShown&) {
                // The script pointer is set only during a script run, so this opener cannot be
                // used outside one.
                DrillScriptRun& run = *host.Script;
                Settings.push_back(host.Player->DrillSettings.Count3);
                const auto n = static_cast<std::int16_t>(run.Step + 1);
                run.Figures =
                    DrillRunFigures{static_cast<std::int16_t>(100 * n), static_cast<std::int16_t>(90 + n),
                                    static_cast<std::int16_t>(10 * n)};
                // The figures are filled in even for the step that aborts. StepDone alone tells
                // the manager whether to go on.
                run.StepDone = run.Step != AbortAt;
                Seen.push_back(run);
            });
    }
};

// Joins the accuracy, speed and rating columns of each row, in that order, so a whole grid can be
// compared as one text.
QStringList GridRows(const frmOVTest& w) {
    QStringList rows;
    const auto* model = w.G1->model();
    for (int r = 0; r < model->rowCount(); ++r)
        rows << model->index(r, 0).data().toString() + "|" + model->index(r, 1).data().toString() + "|" +
                    model->index(r, 2).data().toString();
    return rows;
}

// The iterator goes down into a group before moving to the next one, whether or not it is
// expanded, so each group's name comes just before its scripts.
QStringList TreeTexts(const frmOVTest& w) {
    QStringList texts;
    for (QTreeWidgetItemIterator it(w.SST); *it; ++it)
        texts << (*it)->text(0);
    return texts;
}

// Checks the tools by name, caption and hint in their order on the bar, because RunTool finds them
// by those names. It then runs the tools that need a script while none is selected.
TEST(frmOVTestWindow, ToolBarCarriesTheToolsAndTheTreeListsScriptsByGroup) {
    ScriptHost h;
    MakeScript(h.Folder(), 999, "Basic", {ScriptStepKind::Counting});
    MakeScript(h.Folder(), 1000, "Mine", {});
    // None of these names gives a script number. They must add neither a tree entry nor a notice,
    // which the count of five below would show.
    for (const char* bad : {"USTabc.dat", "UST0.dat", "UST01001.dat", "UST99999.dat"})
        std::ofstream(h.Folder() / bad) << "x";
    FakeDrills drills;
    frmOVTest w(h.H, drills.Kinds);
    QStringList names;
    for (QAction* a : w.BBar->actions())
        names << a->objectName() + "=" + a->text() + "=" + a->toolTip();
    EXPECT_EQ(
        names.join(";"),
        "launch=&Launch=Launch a test;new test=&New Test=Add a new user script;edit=&Edit=Edit;"
        "delete=&Delete=Delete;charts=&Charts=Charts;reset stats=&Reset Stats=Clear all stats for selected "
        "test;import=&Import=Import a script;export=Export=Export a script;exit2=E&xit=Exit;"
        "help=&Help=Help for the current screen");
    EXPECT_EQ(w.Tool("launch")->shortcut(), QKeySequence(QStringLiteral("Alt+L")));
    EXPECT_FALSE(w.Tool("charts")->isEnabled());  // no charts window handed in
    EXPECT_EQ(TreeTexts(w).join(","), "OVTest Scripts,Standard Tests,Basic,User Tests,Mine");
    // The window is not shown in this test, so isVisible would be false anyway. isVisibleTo tells
    // whether the grid would appear along with it.
    EXPECT_FALSE(w.G1->isVisibleTo(&w));
    EXPECT_EQ(w.scrScore->value(), 3);  // a new player's balance

    // Four tools with the same refusal give notices 0 to 3, and export adds a fifth with its own
    // wording.
    for (const char* tool : {"launch", "edit", "delete", "reset stats"})
        w.RunTool(tool);
    w.RunTool("export");
    ASSERT_EQ(h.Notices.size(), 5u);
    EXPECT_EQ(h.Notices[0], "You must select one of the tests.");
    EXPECT_EQ(h.Notices[3], "You must select one of the tests.");
    EXPECT_EQ(h.Notices[4], "You must select one of the tests to export.");
    ASSERT_TRUE(w.SelectScript(999));
    EXPECT_EQ(w.SelectedScript(), 999);
    w.SST->setCurrentItem(w.SST->topLevelItem(0));
    EXPECT_EQ(w.SelectedScript(), 0);  // the root is no script

    // The balance is checked after the exit tool, while the option for intermediate results is in
    // the player right after its click. A set option is stored as -1, not 1.
    w.scrScore->setValue(1);
    w.OptShow->click();
    EXPECT_EQ(h.Player.ShowIntermediateResults, -1);
    w.RunTool("exit2");
    EXPECT_EQ(h.Player.ScriptRatingBalance, 1);
    EXPECT_GE(h.Saves, 1);
}

// Follows a full launch from loading the steps to the bytes in the file. The newest row averages
// 91 and 92 to 91.5%, sums speeds 100 and 200 to 30 and ratings 10 and 20 to 30; the four older
// rows carry ratings alone.
TEST(frmOVTestWindow, LaunchRecordsACompletedRunAndShowsTheLastRuns) {
    for (bool intermediate : {false, true}) {
        ScriptHost h;
        h.Player.ShowIntermediateResults = intermediate ? -1 : 0;
        TestScriptRecord script =
            MakeScript(h.Folder(), 1001, "Two", {ScriptStepKind::Counting, ScriptStepKind::Counting});
        // Four earlier runs, and a stray result of a removed step in the slot this run fills.
        for (int slot = 0; slot < 4; ++slot)
            script.ResultRating[0][static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(slot + 1);
        // Step row 7 lies beyond the script's two steps, but ratings are summed over such rows
        // too. Unless the slot is cleared first, the new row would show 530 instead of 30.
        script.ResultRating[7][4] = 500;
        script.RunCounter = 4;
        ASSERT_TRUE(WriteScript(h.Folder(), 1001, script).Ok);
        FakeDrills drills;
        frmOVTest w(h.H, drills.Kinds);
        w.resize(800, 560);
        // The grid's isVisible below is true only if the window itself is on screen.
        w.show();
        ASSERT_TRUE(w.SelectScript(1001));
        w.RunTool("launch");

        ASSERT_EQ(drills.Seen.size(), 2u);
        EXPECT_TRUE(drills.Seen[1].Running);
        EXPECT_EQ(drills.Seen[1].Step, 1);
        EXPECT_EQ(drills.Seen[1].ShowIntermediateResults, intermediate);
        EXPECT_EQ(drills.Settings, (std::vector<std::int16_t>{1, 2}));  // each step's settings first
        // The run belongs to the manager, so the host must not keep pointing at it once the launch
        // returns.
        EXPECT_EQ(h.H.Script, nullptr);
        EXPECT_TRUE(h.Notices.empty());
        EXPECT_TRUE(w.G1->isVisible());
        EXPECT_EQ(GridRows(w).join(";"), "91.5%| 30| 30;0.0%| 0| 4;0.0%| 0| 3;0.0%| 0| 2;0.0%| 0| 1");
        EXPECT_EQ(w.G1->selectionModel()->selectedRows().size(), 1);

        // The file: slot 4 holds both steps, the stray value is gone, the counter moved on.
        const auto bytes = FileBytes(h.Folder() / "UST1001.dat");
        ASSERT_EQ(bytes.size(), TestScriptRecord::kSize);
        // Reads a signed 16-bit word, low byte first, straight from the file, so the check does
        // not lean on the program's own decoder.
        auto at = [&bytes](std::size_t offset) {
            return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
        };
        EXPECT_EQ(at(1290), 5);
        // The offset is the grid's start plus (step * 100 + slot) * 2, so step 0 and slot 4 of the
        // speed grid lie at byte 1300.
        EXPECT_EQ(at(1292 + (0 * 100 + 4) * 2), 100);
        EXPECT_EQ(at(4492 + (1 * 100 + 4) * 2), 92);
        EXPECT_EQ(at(7692 + (1 * 100 + 4) * 2), 20);
        EXPECT_EQ(at(7692 + (7 * 100 + 4) * 2), 0);
        if (!intermediate) test::SaveScreenshot(w, "drills/frmOVTest");
    }
}

// With no steps the run completes at once: no drill opens and the counter goes from 1 to 2. The
// new slot 1 has no rating and gives no row, so the grid shows just the older run from slot 0.
TEST(frmOVTestWindow, AScriptWithoutStepsCompletesAnEmptyRun) {
    ScriptHost h;
    // One run recorded before its steps were removed.
    TestScriptRecord script = MakeScript(h.Folder(), 1001, "Empty", {});
    script.ResultRating[0][0] = 7;
    script.RunCounter = 1;
    ASSERT_TRUE(WriteScript(h.Folder(), 1001, script).Ok);
    FakeDrills drills;
    frmOVTest w(h.H, drills.Kinds);
    ASSERT_TRUE(w.SelectScript(1001));
    w.RunTool("launch");
    EXPECT_TRUE(drills.Seen.empty());
    EXPECT_TRUE(h.Notices.empty());
    TestScriptRecord back;
    ASSERT_TRUE(ReadScript(h.Folder(), 1001, back).Ok);
    EXPECT_EQ(back.RunCounter, 2);
    EXPECT_EQ(back.ResultRating[0][0], 7);
    EXPECT_TRUE(w.G1->isVisibleTo(&w));
    EXPECT_EQ(GridRows(w).join(";"), "| 0| 7");  // no steps to average the accuracy over
}

// The results are handed over as flat lists with the slot running fastest, so step 1 and slot 7
// are at index 107.
TEST(frmOVTestWindow, ChartsAreHandedTheScriptsRuns) {
    ScriptHost h;
    TestScriptRecord script = MakeScript(h.Folder(), 1001, "Charted", {ScriptStepKind::Counting});
    script.ResultRating[1][7] = 42;
    script.ResultSpeed[0][99] = 5;
    script.RunCounter = 8;
    ASSERT_TRUE(WriteScript(h.Folder(), 1001, script).Ok);
    std::vector<ChartsRequest> requests;
    // Set before the window is built, because the charts tool was disabled in the window made
    // without it.
    h.H.Scripts.Charts = [&requests](QWidget*, const ChartsRequest& r) { requests.push_back(r); };
    FakeDrills drills;
    frmOVTest w(h.H, drills.Kinds);
    ASSERT_TRUE(w.Tool("charts")->isEnabled());
    w.RunTool("charts");
    EXPECT_EQ(h.Notices.back(), "You must select one of the tests.");
    ASSERT_TRUE(w.SelectScript(1001));
    w.RunTool("charts");
    ASSERT_EQ(requests.size(), 1u);
    const ChartsRequest& r = requests[0];
    EXPECT_EQ(r.From, ChartsRequest::Origin::TestManager);
    EXPECT_EQ(r.Script.StepCount, 1);
    EXPECT_EQ(r.Script.RunCounter, 8);
    // Sixteen steps by a hundred slots, whatever the script's own StepCount is.
    ASSERT_EQ(r.Script.Rating.size(), 1600u);
    EXPECT_EQ(r.Script.Rating[1 * 100 + 7], 42);
    EXPECT_EQ(r.Script.Speed[99], 5);
}

// In each case the first step finishes and a later one does not. Nothing may reach the file, since
// half a run would count as history, so the bytes are compared as a whole.
TEST(frmOVTestWindow, AbortLeavesTheFileAsItWas) {
    struct Case {
        std::vector<ScriptStepKind> kinds;
        std::string unknownKind;  // written over step 1's kind
        int abortAt;
        std::size_t opened;
    };
    const Case cases[] = {
        {{ScriptStepKind::Counting, ScriptStepKind::Counting, ScriptStepKind::Counting}, "", 1, 2},
        {{ScriptStepKind::Counting, ScriptStepKind::Counting}, "Chips", -1, 1},
        // No drill window for the kind yet: it ends the run as the unknown kind does.
        {{ScriptStepKind::Counting, ScriptStepKind::Flashcard}, "", -1, 1},
    };
    for (const Case& c : cases) {
        ScriptHost h;
        TestScriptRecord script = MakeScript(h.Folder(), 1002, "Three", c.kinds);
        // Puts a text that is no known kind over the second step, so the run stops there with just
        // one drill opened.
        if (!c.unknownKind.empty()) script.StepKind[1].Assign(c.unknownKind);
        ASSERT_TRUE(WriteScript(h.Folder(), 1002, script).Ok);
        // Taken after the last write of the setup, so a difference later can come only from the
        // launch.
        const auto before = FileBytes(h.Folder() / "UST1002.dat");
        FakeDrills drills;
        drills.AbortAt = c.abortAt;
        frmOVTest w(h.H, drills.Kinds);
        ASSERT_TRUE(w.SelectScript(1002));
        w.RunTool("launch");
        EXPECT_EQ(drills.Seen.size(), c.opened);
        ASSERT_EQ(h.Notices.size(), 1u);
        EXPECT_EQ(h.Notices[0], "Test aborted by user");
        EXPECT_EQ(FileBytes(h.Folder() / "UST1002.dat"), before);
        EXPECT_FALSE(w.G1->isVisibleTo(&w));
    }
}

TEST(frmOVTestWindow, DamagedScriptsRunSafely) {
    ScriptHost h;
    // 100 bytes: no steps. StepCount 200 and RunCounter -5: read as 15 steps and slot 0.
    std::ofstream(h.Folder() / "UST5.dat", std::ios::binary) << std::string(100, 'A');
    TestScriptRecord wild;
    // Fills the kinds of all sixteen slots, so a loop that trusted StepCount would open a
    // sixteenth drill instead of stopping early at an unknown kind.
    for (int i = 0; i < 16; ++i)
        wild.StepKind[static_cast<std::size_t>(i)].Assign("Counting");
    wild.StepCount = 200;
    wild.RunCounter = -5;
    auto bytes = EncodeRecord(wild);
    // Written as raw bytes, so the wild counters reach the disk just as they were set.
    std::ofstream(h.Folder() / "UST6.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    FakeDrills drills;
    frmOVTest w(h.H, drills.Kinds);
    // The short one is told when the list is read, kept as it is, and not offered.
    ASSERT_EQ(h.Notices.size(), 1u);
    EXPECT_NE(h.Notices[0].indexOf("UST5.dat"), -1);
    EXPECT_FALSE(w.SelectScript(5));
    EXPECT_EQ(FileBytes(h.Folder() / "UST5.dat").size(), 100u);

    ASSERT_TRUE(w.SelectScript(6));
    w.RunTool("launch");
    // The count of 200 is cut to 15, and the last of those steps reports a rating of 10 * 15 =
    // 150. The counter of -5 is read as 0, so one run later it stands at 1.
    EXPECT_EQ(drills.Seen.size(), 15u);
    TestScriptRecord back;
    ASSERT_TRUE(ReadScript(h.Folder(), 6, back).Ok);
    EXPECT_EQ(back.StepCount, 15);
    EXPECT_EQ(back.RunCounter, 1);
    EXPECT_EQ(back.ResultRating[14][0], 150);

    // A script file gone since the tree was built.
    ASSERT_TRUE(w.SelectScript(6));
    // The tree still lists the script, so the launch has to cope with a missing file: it names the
    // file in a notice and does not create it.
    fs::remove(h.Folder() / "UST6.dat");
    w.RunTool("launch");
    EXPECT_NE(h.Notices.back().indexOf("UST6.dat"), -1);
    EXPECT_FALSE(fs::exists(h.Folder() / "UST6.dat"));
}

// Works through the tools that change files, using one window so that the tree must follow each
// change. Number 7 gives the standard group an entry, and the user script starts with 37 runs so
// that kept and cleared history differ.
TEST(frmOVTestWindow, DeleteResetExportAndImport) {
    ScriptHost h;
    TestScriptRecord script = MakeScript(h.Folder(), 1001, "Kept", {ScriptStepKind::Counting});
    for (int slot = 0; slot < 37; ++slot)
        script.ResultRating[0][static_cast<std::size_t>(slot)] = 9;
    script.RunCounter = 37;
    ASSERT_TRUE(WriteScript(h.Folder(), 1001, script).Ok);
    MakeScript(h.Folder(), 7, "Standard", {});
    FakeDrills drills;
    frmOVTest w(h.H, drills.Kinds);

    // Export: cancelled, then to a file; the copy has no history, the script keeps its own.
    ASSERT_TRUE(w.SelectScript(1001));
    // No pick is queued, so the file dialog counts as cancelled.
    w.RunTool("export");
    EXPECT_EQ(h.Notices.back(), "Canceled");
    const fs::path away = h.Folder() / "away";
    fs::create_directory(away);
    h.Picks.push_back(away / "copy.ovt");
    w.RunTool("export");
    TestScriptRecord copy;
    ASSERT_TRUE(ReadScriptFile(away / "copy.ovt", copy).Ok);
    EXPECT_EQ(copy.RunCounter, 0);
    EXPECT_EQ(copy.ResultRating, TestScriptRecord::Results{});
    EXPECT_EQ(copy.ScriptName.Trimmed(), "Kept");
    EXPECT_EQ(copy.StepCount, 1);
    TestScriptRecord original;
    ASSERT_TRUE(ReadScript(h.Folder(), 1001, original).Ok);
    EXPECT_EQ(original.RunCounter, 37);

    // Import: a 100-byte file is refused and stays; the real copy moves in under 1002.
    std::ofstream(away / "short.ovt", std::ios::binary) << std::string(100, 'x');
    h.Picks.push_back(away / "short.ovt");
    w.RunTool("import");
    // The refusal states the size a script must have. The file stays in place and no number is
    // used up.
    EXPECT_NE(h.Notices.back().indexOf("12852"), -1);
    EXPECT_TRUE(fs::exists(away / "short.ovt"));
    EXPECT_EQ(h.LastNumber, 0);
    h.Picks.push_back(away / "copy.ovt");
    w.RunTool("import");
    // Importing moves the file, so the source is gone afterwards. The counter was 0, which makes
    // 1001 the first choice, but that is taken and the script becomes 1002.
    EXPECT_FALSE(fs::exists(away / "copy.ovt"));
    EXPECT_EQ(h.LastNumber, 1002);
    EXPECT_EQ(h.HeaderWrites, 0);  // in memory only
    TestScriptRecord imported;
    ASSERT_TRUE(ReadScript(h.Folder(), 1002, imported).Ok);
    EXPECT_EQ(imported, copy);
    // The names are the same but the numbers are not, so both scripts are listed.
    EXPECT_EQ(TreeTexts(w).join(","), "OVTest Scripts,Standard Tests,Standard,User Tests,Kept,Kept");

    // Reset: No keeps the history, Yes clears it.
    ASSERT_TRUE(w.SelectScript(1001));
    // Two answers for two separate runs of the tool: the first question gets No, the second Yes.
    h.Answers = {false, true};
    w.RunTool("reset stats");
    ASSERT_TRUE(ReadScript(h.Folder(), 1001, original).Ok);
    EXPECT_EQ(original.RunCounter, 37);
    w.RunTool("reset stats");
    EXPECT_EQ(h.Questions.back(),
              "Reset Confirm|Are you sure you want to reset all statistics for script Kept");
    EXPECT_EQ(h.Notices.back(), "Stats reset for script Kept");
    ASSERT_TRUE(ReadScript(h.Folder(), 1001, original).Ok);
    EXPECT_EQ(original.RunCounter, 0);
    EXPECT_EQ(original.ResultRating, TestScriptRecord::Results{});

    // Delete, standard scripts too.
    ASSERT_TRUE(w.SelectScript(7));
    h.Answers = {true};
    w.RunTool("delete");
    EXPECT_EQ(h.Questions.back(), "Delete Confirm|Are you sure you want to delete script Standard");
    EXPECT_FALSE(fs::exists(h.Folder() / "UST7.dat"));
    EXPECT_EQ(TreeTexts(w).join(","), "OVTest Scripts,Standard Tests,User Tests,Kept,Kept");
    // The selected script is gone, so the selection must not stay on a number without a file.
    EXPECT_EQ(w.SelectedScript(), 0);
}

// The file is written before the editor opens and before the number is counted as used. When that
// write fails, the counter and the names header stay as they were.
TEST(frmOVTestWindow, NewTestRefusedByAFolderThatCannotTakeTheFile) {
    ScriptHost h;
    const fs::path blocker = h.Folder() / "file";
    std::ofstream(blocker) << "x";
    h.H.DataFolder = blocker / "data";  // not a folder, whoever runs the test
    FakeDrills drills;
    bool editorOpened = false;
    // Accepts the dialog should one open after all, so a failure is recorded instead of leaving
    // the test waiting.
    h.OnDialog = [&editorOpened](QDialog& d) {
        editorOpened = true;
        d.accept();
    };
    frmOVTest w(h.H, drills.Kinds);
    w.RunTool("new test");
    ASSERT_EQ(h.Notices.size(), 1u);
    EXPECT_NE(h.Notices[0].indexOf("UST1001.dat"), -1);
    EXPECT_FALSE(editorOpened);
    EXPECT_EQ(h.LastNumber, 0);
    EXPECT_EQ(h.HeaderWrites, 0);
}

// Sets a drill's option page as a user would, then closes it with its exit.
void SetUpCountingDrill(QDialog& d, int drill) {
    // The cast is to a reference, so a dialog of another type throws instead of being set up
    // wrongly.
    auto& count = dynamic_cast<frmcount&>(d);
    count.Drills[static_cast<std::size_t>(drill)]->setChecked(true);
    count.Decks->setValue(2);
    count.ExitOptions->click();
}

// Creates a script the way a user does: the manager opens the editor, and its buttons open the
// counting, full table and depth windows in turn. The saved file is then compared with what those
// windows left in the player.
TEST(frmOVTestWindow, NewTestBuildsAScriptThroughTheRealDrillWindows) {
    ScriptHost h;
    // The counter is 0 and 1001 is taken, so the new script must get 1002.
    MakeScript(h.Folder(), 1001, "Taken", {});
    ScriptStepKinds kinds;
    RegisterScriptStepKinds(kinds);
    QStringList banners;
    // This runs nested: the clicks inside the editor's branch open drill windows, whose showing
    // calls the same function again before the click returns.
    h.OnDialog = [&](QDialog& d) {
        // Looked for in every dialog shown. Three added steps and one edited step open a drill
        // window four times, which gives the four banners expected below.
        if (auto* banner = d.findChild<QLabel*>(QStringLiteral("ImageNot"))) banners << banner->text();
        if (d.objectName() == QLatin1String("frmOVTestAdd")) {
            auto& editor = dynamic_cast<frmOVTestAdd&>(d);
            EXPECT_TRUE(editor.Command1[0]->isEnabled());  // every drill is a step kind
            EXPECT_TRUE(editor.Command1[1]->isEnabled());
            EXPECT_EQ(editor.Text1->text(), "Enter a name here");
            // Button 2 adds the counting step, button 3 the full table step and button 1 the depth
            // step, so the order of the clicks is the order of the steps.
            editor.Command1[2]->click();
            editor.Command1[3]->click();
            editor.Command1[1]->click();
            // Editing the tray step again keeps its drill's name.
            editor.List1->setCurrentRow(2);
            editor.cmdEdit->click();
            EXPECT_EQ(editor.List1->item(2)->text().left(30).toStdString(), "Step3: Depth, Half Decks Left ");
            // The spaces around the name must not reach the file, where it is padded to 40
            // characters instead.
            editor.Text1->setText(QStringLiteral("  Mixed  "));
            editor.cmdExit2->click();
        } else if (d.objectName() == QLatin1String("frmcount")) {
            SetUpCountingDrill(d, 3);
        } else if (d.objectName() == QLatin1String("frmfull")) {
            auto& full = dynamic_cast<frmfull&>(d);
            full.Drills.at(2)->setChecked(true);
            full.ExitOptions->click();
        } else if (d.objectName() == QLatin1String("frmdepth")) {
            // Centred on the editor, a frame's room (title bar and borders) counted with it.
            const QPoint centre = QRect(d.pos(), d.size() + QSize(8, 32)).center();
            const QPoint editor = d.parentWidget()->window()->frameGeometry().center();
            EXPECT_LE(std::abs(centre.x() - editor.x()), 12);
            EXPECT_LE(std::abs(centre.y() - editor.y()), 1);
            auto& depth = dynamic_cast<frmdepth&>(d);
            if (!depth.OptB[1]->isChecked()) depth.OptB[1]->setChecked(true);
            depth.ExitOptions->click();
        }
    };
    // The player's options before the first drill opens, kept to show afterwards that setting up a
    // step changed them.
    const CountDrillOptions ownCount = LoadCountOptions(h.Player);
    frmOVTest w(h.H, kinds);
    w.RunTool("new test");
    EXPECT_TRUE(h.Notices.empty());
    EXPECT_EQ(banners.join(";"),
              QStringList(4, QStringLiteral("Set OVTest options and then click Exit")).join(";"));
    EXPECT_EQ(h.LastNumber, 1002);
    EXPECT_EQ(h.HeaderWrites, 1);
    TestScriptRecord made;
    ASSERT_TRUE(ReadScript(h.Folder(), 1002, made).Ok);
    EXPECT_EQ(made.ScriptName.Raw(), "Mixed" + std::string(35, ' '));
    const auto lines = StepListLines(made);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 30), "Step1: Counting, Running Count");
    EXPECT_EQ(lines[1].substr(0, 29), "Step2: Full Table, Aces Dealt");
    EXPECT_EQ(lines[2].substr(0, 30), "Step3: Depth, Half Decks Left ");
    EXPECT_EQ(made.Setting1[0], 2);  // the counting drill's decks
    // The steps hold what the drills' pages set, and each drill's save stands: the player keeps
    // what the last set-up of each drill left.
    EXPECT_NE(LoadCountOptions(h.Player), ownCount);
    const ScriptStepKind madeKinds[] = {ScriptStepKind::Counting, ScriptStepKind::FullTable,
                                        ScriptStepKind::Depth};
    // Stores the player's options for each kind into slot 0 of an empty record and compares them
    // with the finished step. This works because the three steps have different kinds; with two of
    // one kind, the player would match just the one set up last.
    for (int step = 0; step < 3; ++step) {
        TestScriptRecord player;
        StoreStepFromPlayer(h.Player, madeKinds[step], player, 0);
        const auto i = static_cast<std::size_t>(step);
        EXPECT_EQ(player.OptionWord1[0], made.OptionWord1[i]) << step;
        EXPECT_EQ(player.OptionWord2[0], made.OptionWord2[i]) << step;
        EXPECT_EQ(player.Setting1[0], made.Setting1[i]) << step;
        EXPECT_EQ(player.Setting2[0], made.Setting2[i]) << step;
    }
    EXPECT_EQ(made.RunCounter, 0);
    EXPECT_EQ(made.ResultRating, TestScriptRecord::Results{});  // nothing run while setting up
    EXPECT_EQ(TreeTexts(w).join(","), "OVTest Scripts,Standard Tests,User Tests,Taken,Mixed");
}

// The editor changes the caller's script directly as steps are added and removed, and writes it to
// its number on exit. The test therefore checks the record between clicks and the file at the end.
TEST(frmOVTestAddWindow, FifteenStepsRemoveAndEditUnderTheStepsOwnSettings) {
    ScriptHost h;
    ScriptStepKinds kinds;
    RegisterScriptStepKinds(kinds);
    TestScriptRecord script;
    script.ScriptName.Assign("Edited");
    // Gives each new step drill 4 and two decks, which the checks after the edit rely on.
    h.OnDialog = [](QDialog& d) { SetUpCountingDrill(d, 4); };
    frmOVTestAdd editor(h.H, kinds, script, 1003);
    for (int i = 0; i < 15; ++i)
        editor.Command1[2]->click();
    EXPECT_EQ(editor.List1->count(), 15);
    // The sixteenth click is answered with a notice.
    editor.Command1[2]->click();
    ASSERT_EQ(h.Notices.size(), 1u);
    EXPECT_EQ(h.Notices[0], "Only 15 steps allowed.");

    // No row is selected, so both edit and delete refuse, each in its own words.
    editor.cmdEdit->click();
    editor.Command1[4]->click();
    EXPECT_EQ(h.Notices[1], "Select a Step to edit.");
    EXPECT_EQ(h.Notices[2], "Select a Step to delete.");

    // Editing a step opens its drill on the step's settings: closed unchanged, the step stays.
    CountDrillOptions other = LoadCountOptions(h.Player);
    other.Drill = 1;
    other.Decks = 6;
    StoreCountOptions(other, h.Player);
    // Drill 1 and six decks in the player now differ from the step's drill 4 and two decks. The
    // editor must load the step first, or the window would open on the player's values and store
    // them into the step.
    const std::int32_t stepWord = script.OptionWord1[2];
    int openedDrill = -1;
    // Replaces the earlier setup: this one records which drill the window opened on and leaves at
    // once.
    h.OnDialog = [&openedDrill](QDialog& d) {
        auto& count = dynamic_cast<frmcount&>(d);
        openedDrill = count.ReadOptions().Drill;
        count.ExitOptions->click();
    };
    editor.List1->setCurrentRow(2);
    editor.cmdEdit->click();
    EXPECT_EQ(openedDrill, 4);
    EXPECT_EQ(script.OptionWord1[2], stepWord);
    EXPECT_EQ(script.Setting1[2], 2);
    EXPECT_EQ(script.StepText[2].Trimmed(), "True Count");
    EXPECT_EQ(script.StepCount, 15);
    // The drill's save stands: the player now has the step's counting options.
    EXPECT_EQ(LoadCountOptions(h.Player).Drill, 4);
    EXPECT_EQ(LoadCountOptions(h.Player).Decks, 2);

    // Remove: No changes nothing; Yes removes.
    h.Answers = {false, true};
    editor.Command1[4]->click();
    EXPECT_EQ(script.StepCount, 15);
    // The number shown is the row plus one, and the two spaces before it are part of the expected
    // text.
    EXPECT_EQ(h.Questions.back(), "Delete Confirm|Are you sure you want to delete step  3");
    editor.Command1[4]->click();
    EXPECT_EQ(script.StepCount, 14);
    EXPECT_EQ(editor.List1->count(), 14);
    // Goes down from 14 steps to 3 by taking the first row away each time. The row is selected
    // again before each delete, and a new Yes is queued for its question.
    while (script.StepCount > 3) {
        h.Answers = {true};
        editor.List1->setCurrentRow(0);
        editor.Command1[4]->click();
    }
    editor.resize(640, 420);
    editor.show();
    editor.Text1->setText(QStringLiteral("Edited"));
    test::SaveScreenshot(editor, "drills/frmOVTestAdd");
    editor.cmdExit2->click();
    TestScriptRecord written;
    ASSERT_TRUE(ReadScript(h.Folder(), 1003, written).Ok);
    EXPECT_EQ(written, script);
    EXPECT_EQ(written.ScriptName.Trimmed(), "Edited");
}

// A script with steps opens under its own name, while one whose last step was removed opens with
// the text a new script starts with.
TEST(frmOVTestAddWindow, TheOnlyStepRemovedBringsBackTheDesignName) {
    ScriptHost h;
    FakeDrills drills;
    TestScriptRecord script = MakeScript(h.Folder(), 1004, "Solo", {ScriptStepKind::Counting});
    {
        frmOVTestAdd editor(h.H, drills.Kinds, script, 1004);
        // The box shows the stored name at its full width, so four letters are followed by 36
        // spaces.
        EXPECT_EQ(editor.Text1->text(), "Solo" + QString(36, QLatin1Char(' ')));
        editor.List1->setCurrentRow(0);
        h.Answers = {true};
        editor.Command1[4]->click();
        EXPECT_EQ(script.StepCount, 0);
        editor.cmdExit2->click();
    }
    frmOVTestAdd again(h.H, drills.Kinds, script, 1004);
    EXPECT_EQ(again.Text1->text(), "Enter a name here");
    // Leaving without typing stores the placeholder as the script's name.
    again.cmdExit2->click();
    EXPECT_EQ(script.ScriptName.Trimmed(), "Enter a name here");

    // A write that fails is told, and the script stays in memory.
    fs::create_directory(h.Folder() / "UST1004.dat.tmp");
    frmOVTestAdd failing(h.H, drills.Kinds, script, 1004);
    failing.Text1->setText(QStringLiteral("New name"));
    failing.cmdExit2->click();
    EXPECT_NE(h.Notices.back().indexOf("UST1004.dat"), -1);
    EXPECT_EQ(script.ScriptName.Trimmed(), "New name");
}

// The real counting drill as a script step: typed answers until the shoe is dealt.
void AnswerTyped(testing::TestDrillsHost& h, frmcount& w) {
    // Called while the drill waits, so this is where a user's typing can happen. It holds a
    // reference to the window and must not be called after that window is gone.
    h.DuringWait = [&w] {
        DrillFrame& f = w.Drill().Frame();
        // The wait comes round many times for one question; this lets an answer through just once
        // and only while a question is open.
        if (!f.QuestionOpen || f.AnswerGiven) return;
        w.AnswerBox->setText(QString::fromStdString(w.Drill().ShownAnswer()));
        QTest::keyClick(w.AnswerBox, Qt::Key_Return);
    };
}

// Runs two real counting steps, with and without a results page between them. Each typed answer is
// the one the drill itself shows, so both steps must reach an accuracy of 100.
TEST(frmOVTestWindow, LaunchRunsTheCountingDrillToItsEnd) {
    for (bool intermediate : {false, true}) {
        ScriptHost h;
        h.Player.DrillInputMode = 3;
        h.Player.ShowIntermediateResults = intermediate ? -1 : 0;
        CountDrillOptions o = LoadCountOptions(h.Player);
        o.Drill = 3;
        o.Decks = 1;
        o.DealSpeed = 200;
        StoreCountOptions(o, h.Player);
        TestScriptRecord script;
        script.ScriptName.Assign("Real");
        AddScriptStep(script, ScriptStepKind::Counting);
        AddScriptStep(script, ScriptStepKind::Counting);
        // Both steps take the options of one deck and drill 3. The player is changed to six decks
        // and drill 4 further down, so a step run on the player's own options would be noticed.
        StoreStepFromPlayer(h.Player, ScriptStepKind::Counting, script, 0);
        StoreStepFromPlayer(h.Player, ScriptStepKind::Counting, script, 1);
        ASSERT_TRUE(WriteScript(h.Folder(), 1001, script).Ok);
        // The player's own counting options differ from the steps'; after the run they are the
        // last step's.
        CountDrillOptions own = o;
        own.Drill = 4;
        own.Decks = 6;
        own.DealSpeed = 120;
        StoreCountOptions(own, h.Player);
        ScriptStepKinds kinds;
        RegisterScriptStepKinds(kinds);
        QStringList banners;
        h.OnDialog = [&](QDialog& d) {
            auto& w = dynamic_cast<frmcount&>(d);
            banners << w.findChild<QLabel*>(QStringLiteral("ImageNot"))->text();
            w.resize(1000, 680);
            if (banners.size() == 2 && !intermediate) test::SaveScreenshot(w, "drills/script-banner");
            // Installed before the launch, because the click returns only after the drill has run
            // and would otherwise find nobody answering.
            AnswerTyped(h, w);
            w.Launch->click();
            // With intermediate results the results page waits for "&Next Drill".
            if (intermediate) {
                EXPECT_TRUE(w.NextDrill->isVisible());
                w.NextDrill->click();
            }
        };
        frmOVTest manager(h.H, kinds);
        ASSERT_TRUE(manager.SelectScript(1001));
        manager.RunTool("launch");
        EXPECT_EQ(banners.join(";"), "Step1: Click Launch when ready.;Step2: Click Launch when ready.");
        EXPECT_EQ(std::count(h.Notices.begin(), h.Notices.end(), QStringLiteral("Test aborted by user")), 0);
        TestScriptRecord back;
        ASSERT_TRUE(ReadScript(h.Folder(), 1001, back).Ok);
        EXPECT_EQ(back.RunCounter, 1);
        EXPECT_EQ(back.ResultAccuracy[0][0], 100);
        EXPECT_EQ(back.ResultAccuracy[1][0], 100);
        EXPECT_GT(back.ResultRating[1][0], 0);
        ASSERT_EQ(manager.G1->model()->rowCount(), 1);
        EXPECT_EQ(manager.G1->model()->index(0, 0).data().toString(), "100.0%");
        // The whole set of options equals the steps', not the set stored just before the run.
        EXPECT_EQ(LoadCountOptions(h.Player), o);
    }
}

// Leaves the drill before its cards are dealt. No figures may be recorded, yet the option changed
// in the drill window stays with the player.
TEST(frmOVTestWindow, AStoppedDrillAbortsTheScript) {
    ScriptHost h;
    h.Player.DrillInputMode = 3;
    MakeScript(h.Folder(), 1001, "Stopped", {ScriptStepKind::Counting});
    ScriptStepKinds kinds;
    RegisterScriptStepKinds(kinds);
    const auto before = FileBytes(h.Folder() / "UST1001.dat");
    const CountDrillOptions own = LoadCountOptions(h.Player);
    // Without this the last check could pass although nothing had been stored.
    ASSERT_NE(own.Drill, 3);
    h.OnDialog = [&h](QDialog& d) {
        auto& w = dynamic_cast<frmcount&>(d);
        w.Drills[3]->setChecked(true);
        // The user stops the run at the first question and leaves the drill.
        h.DuringWait = [&w] {
            // While the drill is running, a click on Start stops it.
            if (w.Drill().Frame().Running) w.Start->click();
        };
        w.Launch->click();
        EXPECT_FALSE(w.Drill().Frame().Running);
        // The callback refers to this window, so it is removed before the window closes.
        h.DuringWait = nullptr;
        // The first exit leaves the drill page and the second leaves the options page, so the
        // dialog closes.
        w.ExitDrill->click();
        w.ExitOptions->click();
    };
    frmOVTest manager(h.H, kinds);
    ASSERT_TRUE(manager.SelectScript(1001));
    manager.RunTool("launch");
    ASSERT_FALSE(h.Notices.empty());
    EXPECT_EQ(h.Notices.back(), "Test aborted by user");
    EXPECT_EQ(FileBytes(h.Folder() / "UST1001.dat"), before);
    // What the step's drill stored as it closed stands.
    EXPECT_EQ(LoadCountOptions(h.Player).Drill, 3);
}

// The standard scripts as a new data folder receives them from the program's starter data.
bool SeedStarterData(const fs::path& folder) {
    // Opens the folder as the program does at start, with the starter data as the source. The
    // reason for a failure is reported here, and the result lets the caller stop the test.
    DataFolder data;
    const bool ok = data.Open(folder, ProgramFolder::StarterData(ProgramFolder::Locate()));
    EXPECT_TRUE(ok) << data.LastError();
    return ok;
}

// One expected step in the terms of the drill options after loading, not as the raw words of the
// script file.
struct StandardStep {
    ScriptStepKind Kind;
    const char* Text;
    // For a full table step this number belongs to the full table window's own list, so it cannot
    // be compared with a counting step's.
    int Drill;
    int Decks;
    int DealOrFlashSpeed;  // the Deal Speed bar of a counting step, tenths of a second of a table's flash
    int TestSpeed;         // tenths of a second to answer
};

struct StandardScript {
    int Number;
    const char* Name;
    std::vector<StandardStep> Steps;
};

// The expected content of the three starter scripts, built once and shared by the tests below.
// From the first to the third the decks go from 1 to 2 to 6, and the time for the first answer
// from 10 seconds to 7 to 5. A change to the starter scripts has to be made here too.
const std::vector<StandardScript>& StandardScripts() {
    using K = ScriptStepKind;
    static const std::vector<StandardScript> scripts = {
        {1,
         "Beginner Counting Test",
         {{K::Counting, "Running Count", 3, 1, 184, 100},
          {K::Counting, "Running Count", 3, 1, 188, 100},
          {K::FullTable, "Running Count", kFullRunningCount, 1, 60, 100}}},
        {2,
         "Intermediate Counting Test",
         {{K::Counting, "Running Count", 3, 2, 179, 70},
          {K::Counting, "True Count", 4, 2, 179, 80},
          {K::FullTable, "Running Count", kFullRunningCount, 2, 40, 70}}},
        {3,
         "Advanced Counting Test",
         {{K::Counting, "Running Count", 3, 6, 164, 50},
          {K::Counting, "True Count", 4, 6, 164, 50},
          {K::FullTable, "Running Count", kFullRunningCount, 6, 25, 50}}},
    };
    return scripts;
}

// Read back through the program's reader, each step loads into the player as its drill window
// takes it: the intended drill and speeds, and a timer that ends the step by itself.
TEST(StandardTestScripts, ReadBackWithTheirSteps) {
    testing::TempFolder folder;
    ASSERT_TRUE(SeedStarterData(folder.Path()));
    for (const StandardScript& expected : StandardScripts()) {
        SCOPED_TRACE(expected.Number);
        TestScriptRecord script;
        const ScriptFileStatus status = ReadScript(folder.Path(), expected.Number, script);
        ASSERT_TRUE(status.Ok) << status.Message;
        // The starter files hold exactly one record with nothing after it.
        EXPECT_EQ(std::filesystem::file_size(ScriptFilePath(folder.Path(), expected.Number)),
                  TestScriptRecord::kSize);
        EXPECT_EQ(script.ScriptName.Trimmed(), expected.Name);
        EXPECT_EQ(script.RunCounter, 0);
        // Has to stop the test on a mismatch, because the loop below uses the script's count to
        // index the expected steps.
        ASSERT_EQ(script.StepCount, static_cast<int>(expected.Steps.size()));
        for (int i = 0; i < script.StepCount; ++i) {
            SCOPED_TRACE(i);
            const StandardStep& want = expected.Steps[static_cast<std::size_t>(i)];
            ASSERT_EQ(StepKindOf(script, i), want.Kind);
            EXPECT_EQ(script.StepText[static_cast<std::size_t>(i)].Trimmed(), want.Text);
            // A new player for each step, so values from the previous step cannot hide one that
            // was not loaded.
            PlayerRecord player;
            LoadStepIntoPlayer(script, i, want.Kind, player);
            // Every other kind is handled as a full table step below, which is enough because the
            // expected list holds just these two kinds.
            if (want.Kind == ScriptStepKind::Counting) {
                const CountDrillOptions o = LoadCountOptions(player);
                EXPECT_EQ(o.Drill, want.Drill);
                EXPECT_EQ(o.Decks, want.Decks);
                EXPECT_EQ(o.DealSpeed, want.DealOrFlashSpeed);
                EXPECT_EQ(o.TestSpeed, want.TestSpeed);
                EXPECT_EQ(o.TimerMode, 0);
                EXPECT_EQ(o.DealUntil, 0);
            } else {
                const FullDrillOptions o = LoadFullOptions(player);
                EXPECT_EQ(o.Drill, want.Drill);
                EXPECT_EQ(o.Decks, want.Decks);
                EXPECT_EQ(o.FlashSpeed, want.DealOrFlashSpeed);
                EXPECT_EQ(o.TestSpeed, want.TestSpeed);
                EXPECT_EQ(o.TimerMode, 0);
                EXPECT_EQ(o.DealUntil, 0);
            }
        }
    }
}

// Typed answers to whichever drill window a standard script opens, until its cards are dealt.
template <typename Window>
void AnswerStandardStep(testing::TestDrillsHost& h, Window& w) {
    // Works for both windows because they offer the same members: the drill with its frame and
    // shown answer, the answer box and the launch button. The callback refers to the window, so
    // the caller has to clear it afterwards.
    h.DuringWait = [&w] {
        DrillFrame& f = w.Drill().Frame();
        if (!f.QuestionOpen || f.AnswerGiven) return;
        w.AnswerBox->setText(QString::fromStdString(w.Drill().ShownAnswer()));
        QTest::keyClick(w.AnswerBox, Qt::Key_Return);
    };
    w.Launch->click();
}

// A new data folder lists the standard scripts under "Standard Tests", and each runs through the
// real drill windows to its end and is recorded as a completed run.
TEST(StandardTestScripts, ANewDataFolderListsThemAndEachRunsToItsEnd) {
    // Runs the three starter scripts one after another in a single manager, with the real windows
    // answering to the test. Each must open its windows in the expected order and count exactly
    // one completed run.
    ScriptHost h;
    ASSERT_TRUE(SeedStarterData(h.Folder()));
    h.Player.DrillInputMode = 3;
    ScriptStepKinds kinds;
    RegisterScriptStepKinds(kinds);
    QStringList opened;
    h.OnDialog = [&](QDialog& d) {
        if (auto* count = dynamic_cast<frmcount*>(&d)) {
            opened << "Counting";
            AnswerStandardStep(h, *count);
        } else if (auto* full = dynamic_cast<frmfull*>(&d)) {
            opened << "Full Table";
            AnswerStandardStep(h, *full);
        } else {
            // A dialog of another type is reported and closed, so that the test fails instead of
            // waiting for input.
            ADD_FAILURE() << d.metaObject()->className();
            d.reject();
        }
        // Cleared before the window goes away, since the answering callback still refers to it.
        h.DuringWait = nullptr;
    };
    frmOVTest manager(h.H, kinds);
    manager.resize(760, 520);
    manager.show();
    // The scripts stand in the order of their numbers, not their names, which would put Advanced
    // first.
    EXPECT_EQ(TreeTexts(manager).join(",").toStdString(),
              "OVTest Scripts,Standard Tests,Beginner Counting Test,Intermediate Counting Test,"
              "Advanced Counting Test,User Tests");
    test::SaveScreenshot(manager, "drills/frmOVTest-standard-tests");

    for (const StandardScript& expected : StandardScripts()) {
        SCOPED_TRACE(expected.Number);
        // Without this the list would still hold the windows opened for the previous script.
        opened.clear();
        ASSERT_TRUE(manager.SelectScript(expected.Number));
        manager.RunTool("launch");
        EXPECT_EQ(opened.join(",").toStdString(), "Counting,Counting,Full Table");
        TestScriptRecord back;
        ASSERT_TRUE(ReadScript(h.Folder(), expected.Number, back).Ok);
        EXPECT_EQ(back.RunCounter, 1);
        for (std::size_t step = 0; step < expected.Steps.size(); ++step) {
            EXPECT_EQ(back.ResultAccuracy[step][0], 100) << step;
            EXPECT_GT(back.ResultRating[step][0], 0) << step;
        }
        // These are new scripts, so the run just finished is the one row to show.
        EXPECT_EQ(manager.G1->model()->rowCount(), 1);
    }
    EXPECT_EQ(std::count(h.Notices.begin(), h.Notices.end(), QStringLiteral("Test aborted by user")), 0);
    test::SaveScreenshot(manager, "drills/frmOVTest-standard-run");
}

// The starter scripts never replace a script of the user's under the same number.
TEST(StandardTestScripts, SeedingKeepsTheUsersOwnScript) {
    // The user's script is written before the folder is first seeded, and its single step and
    // seven runs make it differ from the starter script number 1.
    testing::TempFolder folder;
    TestScriptRecord mine;
    mine.ScriptName.Assign("My own first test");
    AddScriptStep(mine, ScriptStepKind::Counting);
    mine.RunCounter = 7;
    ASSERT_TRUE(WriteScript(folder.Path(), 1, mine).Ok);
    const auto before = FileBytes(folder.Path() / "UST1.dat");
    ASSERT_TRUE(SeedStarterData(folder.Path()));
    ASSERT_TRUE(SeedStarterData(folder.Path()));  // a later start, with the folder's list in place
    EXPECT_EQ(FileBytes(folder.Path() / "UST1.dat"), before);
    const std::vector<ScriptListing> listed = ListScripts(folder.Path());
    QStringList names;
    for (const ScriptListing& s : listed)
        names << QString::number(s.Number) + "=" + QString::fromStdString(s.Name);
    // Numbers 2 and 3 were free and were filled, so one script already there does not hold back
    // the others.
    EXPECT_EQ(names.join(",").toStdString(),
              "1=My own first test,2=Intermediate Counting Test,3=Advanced Counting Test");
}

TEST(frmdrillsWindow, TheTestScriptButtonOpensTheManagerAndSavesAfter) {
    ScriptHost h;
    MakeScript(h.Folder(), 12, "Standard one", {});
    std::vector<int> introduced;
    h.H.Introduce = [&introduced](QWidget*, int id) { introduced.push_back(id); };
    frmdrills screen(h.H);
    ASSERT_TRUE(screen.DrillButtons[5]->isEnabled());
    QString opened;
    // Acts inside the manager while the click below is still in progress: it notes the title and
    // the tree, and then leaves through the exit tool so that the click can return.
    screen.DialogShown = [&opened](QDialog& d) {
        auto& manager = dynamic_cast<frmOVTest&>(d);
        // The root's children are the two groups, so the count is 2 however many scripts there
        // are.
        opened = manager.windowTitle() + ":" + QString::number(manager.SST->topLevelItem(0)->childCount());
        manager.Tool("exit2")->trigger();
    };
    // Taken just before the click, so saves made while the screen was being set up are not
    // counted.
    const int savesBefore = h.Saves;
    screen.DrillButtons[5]->click();
    EXPECT_EQ(opened, "OVTest:2");
    EXPECT_NE(std::find(introduced.begin(), introduced.end(), 160), introduced.end());
    EXPECT_EQ(h.Saves, savesBefore + 2);  // the manager's close and the drills screen's own
}

}  // namespace
}  // namespace ovanta
