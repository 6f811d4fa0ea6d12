/*
 * Checks the in-memory side of test scripts: choosing file numbers, listing a folder as a tree,
 * showing recent runs, editing steps and recording results. Most tests build a TestScriptRecord by
 * hand, call one or two functions and compare fields or shown text. Results sit in grids indexed
 * by step and then by run slot, and RunCounter names the slot the next run fills, so the history
 * tests depend on that counter. A run goes through BeginScriptRun, RecordStepFigures and
 * CompleteScriptRun in that order. The tree test alone touches the disk, in its own temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "drills/TestScriptModel.h"

namespace ovanta {
namespace {

namespace fs = std::filesystem;

TEST(ScriptNumbers, OnlyPlainNumbersFrom1To32767NameAScript) {
    struct Case {
        const char* name;
        std::optional<int> number;
    };
    // The pairs sit on the limits: 32767 is accepted and 32768 is not, and 0 is refused while 7 is
    // accepted.
    const Case cases[] = {
        {"UST1001.dat", 1001}, {"ust7.DAT", 7},   {"Ust32767.Dat", 32767}, {"UST999.dat", 999},
        {"USTabc.dat", {}},    {"UST0.dat", {}},  {"UST01001.dat", {}},    {"UST99999.dat", {}},
        {"UST32768.dat", {}},  {"UST.dat", {}},   {"UST-5.dat", {}},       {"UST 12.dat", {}},
        {"UST12.dat.tmp", {}}, {"XST12.dat", {}}, {"UST1e3.dat", {}},      {"UST123456.dat", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScriptNumberOfFileName(c.name), c.number) << c.name;
}

// The search starts one above the last number, or at 1001 when that falls outside 1001 to 32767,
// and passes taken numbers, wrapping at the end. With last 32766 and both 32767 and 1001 taken, it
// goes 32767, 1001, 1002 and returns 1002.
TEST(ScriptNumbers, NextNumberSkipsTakenOnesAndRefusesWhenFull) {
    struct Case {
        std::int32_t last;
        std::set<int> taken;
        std::optional<int> next;
    };
    // Holds the whole user range, 31767 numbers. Freeing 1500 alone then proves that the search
    // goes on past hundreds of taken numbers before it gives up.
    std::set<int> all;
    for (int n = 1001; n <= 32767; ++n)
        all.insert(n);
    std::set<int> allButOne = all;
    allButOne.erase(1500);
    const Case cases[] = {
        {0, {1001, 1002}, 1003},       // a counter behind the files never reuses a number
        {1002, {}, 1003},              //
        {-7, {}, 1001},                // a damaged counter
        {5000, {1001}, 5001},          //
        {32767, {}, 1001},             // past the end: from the first user number again
        {32766, {32767, 1001}, 1002},  //
        {2000000, {}, 1001},           //
        {1000, all, std::nullopt},     // every number taken
        {1000, allButOne, 1500},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextScriptNumber(c.last, [&c](int n) { return c.taken.count(n) > 0; }), c.next) << c.last;
}

TEST(ScriptTree, GroupsByNumberAndLeavesOutDamagedScripts) {
    const fs::path dir = fs::temp_directory_path() / "ovanta-script-tree";
    // Leftovers of an interrupted run would add scripts to the tree and dated copies to the count
    // below.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Encodes a good record and then cuts it to the wanted size, so a smaller size gives a file
    // that simply ends early.
    auto write = [&dir](const std::string& file, const std::string& name, std::size_t size) {
        TestScriptRecord r;
        r.ScriptName.Assign(name);
        auto bytes = EncodeRecord(r);
        bytes.resize(size, 0);
        std::ofstream(dir / file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    write("UST999.dat", "  Basic  ", TestScriptRecord::kSize);
    write("ust1000.DAT", "Mine", TestScriptRecord::kSize);
    // The name field starts at byte 610, so 620 bytes still hold the nine letters of this name.
    // The script is left out all the same, because the record after them is missing.
    write("UST1001.dat", "Short one", 620);  // the name cut by the file's end
    // This name and the next three do not give a script number, so these files are passed over
    // silently and do not appear in the damaged list.
    write("USTabc.dat", "Skipped", TestScriptRecord::kSize);
    write("UST0.dat", "Skipped", TestScriptRecord::kSize);
    write("UST01001.dat", "Skipped", TestScriptRecord::kSize);
    write("UST99999.dat", "Skipped", TestScriptRecord::kSize);
    write("UST5.dat", "Tiny", 100);
    fs::create_directory(dir / "UST6.dat");  // a folder is no script
    // Full length but filled with pseudo-random bytes, so a check of the size alone would let it
    // through. The fixed start value gives the same bytes on each run.
    std::vector<std::uint8_t> garbled(TestScriptRecord::kSize);
    std::uint32_t x = 5;
    for (auto& b : garbled)
        b = static_cast<std::uint8_t>((x = x * 1664525u + 1013904223u) >> 24);
    std::ofstream(dir / "UST7.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(garbled.data()), static_cast<std::streamsize>(garbled.size()));

    std::vector<std::string> damaged;
    // Listing does the reading and fills the damaged list; building the tree then only sorts the
    // good scripts into the two groups.
    const ScriptTree tree = BuildScriptTree(ListScripts(dir, &damaged));
    ASSERT_EQ(tree.Standard.size(), 1u);
    // 999 and 1000 lie on the two sides of the border between standard and user scripts. The name
    // comes back without the spaces it was stored with.
    EXPECT_EQ(tree.Standard[0].Number, 999);
    EXPECT_EQ(tree.Standard[0].Name, "Basic");
    ASSERT_EQ(tree.User.size(), 1u);
    EXPECT_EQ(tree.User[0].Number, 1000);
    EXPECT_EQ(tree.User[0].Name, "Mine");
    // Each damaged one is named, and every file of them is kept byte for byte beside it.
    ASSERT_EQ(damaged.size(), 4u);
    // The order is by number, not by text, which would put UST1001 before UST5.
    const char* names[] = {"UST5.dat", "UST6.dat", "UST7.dat", "UST1001.dat"};
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_NE(damaged[i].find(names[i]), std::string::npos) << damaged[i];
    // Copies are recognised by the mark in their file name, since the date after it changes from
    // run to run.
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) ++copies;
    EXPECT_EQ(copies, 3);  // not of the folder
    fs::remove_all(dir);
}

// Sets the two counters and nothing else; the results keep their defaults until PutRun fills them.
TestScriptRecord WithRuns(int steps, std::int16_t counter) {
    TestScriptRecord r;
    r.StepCount = static_cast<std::int16_t>(steps);
    r.RunCounter = counter;
    return r;
}

// Takes the slot before the step, while the grids are indexed step first. Swapped arguments would
// still compile.
void PutRun(TestScriptRecord& r, int slot, int step, std::int16_t speed, std::int16_t accuracy,
            std::int16_t rating) {
    r.ResultSpeed[static_cast<std::size_t>(step)][static_cast<std::size_t>(slot)] = speed;
    r.ResultAccuracy[static_cast<std::size_t>(step)][static_cast<std::size_t>(slot)] = accuracy;
    r.ResultRating[static_cast<std::size_t>(step)][static_cast<std::size_t>(slot)] = rating;
}

// Accuracy is averaged over the steps, (100 + 75) / 2 = 87.5, while speed and rating are summed:
// 123 + 200 = 323 tenths, shown as 32.3, and 500 + 34 = 534. Counter 1 makes slot 0 the newest
// run.
TEST(LastRuns, SumsStepsAndAveragesAccuracy) {
    TestScriptRecord r = WithRuns(2, 1);
    PutRun(r, 0, 0, 123, 100, 500);
    PutRun(r, 0, 1, 200, 75, 34);
    const auto rows = ShowLastRuns(r);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Accuracy, "87.5%");
    EXPECT_EQ(rows[0].Speed, " 32.3");
    EXPECT_EQ(rows[0].Rating, " 534");
}

// Rows are gathered backwards from the slot before the counter, going from 0 to 99, until there
// are five. In the last case the walk passes the empty slots 1, 0 and 99 down to 8 before it finds
// slot 7, so an empty slot does not end it.
TEST(LastRuns, NewestFirstAtMostFiveAndTheRingWraps) {
    struct Case {
        std::int16_t counter;
        std::vector<int> filled;  // slots with a run, rating = slot + 1
        std::vector<int> shown;
    };
    const Case cases[] = {
        {0, {}, {}},                                        // nothing run yet
        {4, {0, 1, 2, 3}, {3, 2, 1, 0}},                    // four runs
        {0, {95, 96, 97, 98, 99}, {99, 98, 97, 96, 95}},    // 100 runs: the newest is slot 99
        {1, {0, 99, 98, 97, 96, 95}, {0, 99, 98, 97, 96}},  // the 101st run: five rows only
        {3, {0, 2}, {2, 0}},                                // a run rated 0 adds no row
        {2, {2, 3, 4, 5, 6, 7}, {7, 6, 5, 4, 3}},           // the slot the next run fills is never shown
    };
    for (const Case& c : cases) {
        TestScriptRecord r = WithRuns(1, c.counter);
        // The rating is slot + 1 because a rating of 0 would make slot 0 look like no run at all.
        for (int slot : c.filled)
            PutRun(r, slot, 0, 10, 90, static_cast<std::int16_t>(slot + 1));
        std::vector<int> shown;
        for (const auto& row : ShowLastRuns(r))
            shown.push_back(row.Slot);
        EXPECT_EQ(shown, c.shown) << c.counter;
    }
    TestScriptRecord full = WithRuns(1, 0);
    for (int slot = 0; slot < 100; ++slot)
        PutRun(full, slot, 0, 10, 90, 1);
    EXPECT_EQ(ShowLastRuns(full).size(), 5u);
}

// With no steps there is nothing to divide by, so accuracy is blank. The rating is still summed
// from step row 3, which shows that the sum is not limited to StepCount.
TEST(LastRuns, NoStepsLeavesAccuracyEmpty) {
    TestScriptRecord r = WithRuns(0, 1);
    PutRun(r, 0, 3, 10, 80, 7);
    const auto rows = ShowLastRuns(r);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Accuracy, "");
    EXPECT_EQ(rows[0].Rating, " 7");
}

// A number that is not negative gets a space where the minus sign would stand. A whole number is
// shown without decimals, and a large one without an exponent.
TEST(LastRuns, PlainNumberText) {
    EXPECT_EQ(PlainNumberText(0), " 0");
    EXPECT_EQ(PlainNumberText(12.3F), " 12.3");
    EXPECT_EQ(PlainNumberText(-4.5F), "-4.5");
    EXPECT_EQ(PlainNumberText(1234567.0F), " 1234567");
}

// Gives each step its own kind, text and values (10, 11, 12 and 30, 31, 32), so a value left
// behind by a move can be told from the right one. The result belongs to the last step.
TestScriptRecord ThreeSteps() {
    TestScriptRecord r;
    const char* kinds[] = {"Flashcard", "Counting", "Full Table"};
    const char* texts[] = {"Default Hands", "Running Count", "Aces Left"};
    for (int i = 0; i < 3; ++i) {
        // The optional is dereferenced unchecked, so the names above must be kinds the parser
        // knows.
        AddScriptStep(r, *ParseScriptStepKind(kinds[i]));
        r.StepText[static_cast<std::size_t>(i)].Assign(texts[i]);
        r.OptionWord1[static_cast<std::size_t>(i)] = 10 + i;
        r.Setting3[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(30 + i);
    }
    PutRun(r, 0, 2, 1, 2, 3);
    return r;
}

// The stored text is shown at its full width of 40: Default Hands has 13 characters, so 27 spaces
// follow.
TEST(ScriptSteps, ListLinesShowKindAndStoredText) {
    const auto lines = StepListLines(ThreeSteps());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Step1: Flashcard, Default Hands" + std::string(27, ' '));
    EXPECT_EQ(lines[2].substr(0, 28), "Step3: Full Table, Aces Left");
}

// Removing step 0 shifts options, settings, kinds and texts up by one, so OptionWord1[0] becomes
// 11 and Setting3[1] becomes 32. Result rows are not shifted.
TEST(ScriptSteps, RemovingMovesLaterStepsUpButNotTheirResults) {
    TestScriptRecord r = ThreeSteps();
    ASSERT_TRUE(RemoveScriptStep(r, 0));
    EXPECT_EQ(r.StepCount, 2);
    const auto lines = StepListLines(r);
    EXPECT_EQ(lines[0].substr(0, 30), "Step1: Counting, Running Count");
    EXPECT_EQ(lines[1].substr(0, 28), "Step2: Full Table, Aces Left");
    EXPECT_EQ(r.OptionWord1[0], 11);
    EXPECT_EQ(r.Setting3[1], 32);
    EXPECT_EQ(r.ResultRating[2][0], 3);  // the history stays where it was recorded

    // Two steps are left, so index 2 is one past the end and is refused like a negative one.
    EXPECT_FALSE(RemoveScriptStep(r, 2));
    EXPECT_FALSE(RemoveScriptStep(r, -1));
    TestScriptRecord one;
    AddScriptStep(one, ScriptStepKind::Depth);
    ASSERT_TRUE(RemoveScriptStep(one, 0));
    EXPECT_EQ(one.StepCount, 0);
    EXPECT_TRUE(StepListLines(one).empty());
}

// The arrays have sixteen slots, but fifteen is the limit. Comparing the whole record shows that
// the refused call wrote nothing.
TEST(ScriptSteps, FifteenStepsAtMost) {
    TestScriptRecord r;
    for (int i = 0; i < 15; ++i)
        ASSERT_TRUE(AddScriptStep(r, ScriptStepKind::Counting));
    const TestScriptRecord before = r;
    EXPECT_FALSE(AddScriptStep(r, ScriptStepKind::Counting));
    EXPECT_EQ(r, before);
}

// The text is trimmed, cut to 40 bytes and padded with spaces, so My test gets 33 of them. The
// conversion from UTF-8 turns the two bytes of the last letter into one.
TEST(ScriptSteps, NameIsTrimmedAndCutTo40) {
    TestScriptRecord r;
    SetScriptName(r, "  My test  ");
    EXPECT_EQ(r.ScriptName.Raw(), "My test" + std::string(33, ' '));
    SetScriptName(r, std::string(45, 'x'));
    EXPECT_EQ(r.ScriptName.Raw(), std::string(40, 'x'));
    SetScriptName(r, "    ");
    EXPECT_EQ(r.ScriptName.Raw(), std::string(40, ' '));
    SetScriptName(r, "Caf\xC3\xA9");  // one Windows-1252 byte
    EXPECT_EQ(static_cast<unsigned char>(r.ScriptName.bytes[3]), 0xE9);
}

// The record's generic words go to different player fields for each kind, and not in the order of
// their numbers: for a flashcard step, Setting1 fills Flash4 and Setting2 fills Flash1. Distinct
// values show a swap.
TEST(ScriptSteps, StepCopiesMatchThePlayerFieldsOfEachKind) {
    TestScriptRecord r;
    r.OptionWord1[4] = 0x12345678;
    r.OptionWord2[4] = -3;
    r.Setting1[4] = 101;
    r.Setting2[4] = 102;
    r.Setting3[4] = 103;

    PlayerRecord p;
    LoadStepIntoPlayer(r, 4, ScriptStepKind::Flashcard, p);
    EXPECT_EQ(p.FlashOptions, 0x12345678);
    EXPECT_EQ(p.DrillSettings.Flash3, -3);
    EXPECT_EQ(p.DrillSettings.Flash4, 101);
    EXPECT_EQ(p.DrillSettings.Flash1, 102);
    EXPECT_EQ(p.DrillSettings.Flash2, 103);

    // A fresh player keeps values loaded for the previous kind from satisfying the checks of the
    // next.
    p = {};
    LoadStepIntoPlayer(r, 4, ScriptStepKind::Depth, p);
    EXPECT_EQ(p.DepthOptions, 0x12345678);
    EXPECT_EQ(p.DrillSettings.Depth1, -3);
    EXPECT_EQ(p.DrillSettings.Depth2, 101);
    EXPECT_EQ(p.DrillSettings.Depth3, 102);

    p = {};
    r.OptionWord2[4] = 0x7FFF0001;  // the counting drill's second word is a whole 32-bit word
    LoadStepIntoPlayer(r, 4, ScriptStepKind::Counting, p);
    EXPECT_EQ(p.CountOptions1, 0x12345678);
    EXPECT_EQ(p.CountOptions2, 0x7FFF0001);
    EXPECT_EQ(p.DrillSettings.Count3, 101);
    EXPECT_EQ(p.DrillSettings.Count1, 102);
    EXPECT_EQ(p.DrillSettings.Count2, 103);

    p = {};
    // The same second word now goes to a narrower field. Its low 16 bits alone would read as 1, so
    // 32767 proves the clamp.
    LoadStepIntoPlayer(r, 4, ScriptStepKind::FullTable, p);
    EXPECT_EQ(p.FullOptions, 0x12345678);
    EXPECT_EQ(p.DrillSettings.Full2, 32767);  // a damaged decks word is clamped, not wrapped
    EXPECT_EQ(p.DrillSettings.Full1, 101);
    EXPECT_EQ(p.DrillSettings.Full3, 102);

    // And back: a kind's unused setting keeps what the slot held.
    for (ScriptStepKind kind : {ScriptStepKind::Flashcard, ScriptStepKind::Depth, ScriptStepKind::Counting,
                                ScriptStepKind::FullTable}) {
        TestScriptRecord back;
        back.Setting3[4] = 777;
        back.OptionWord2[4] = 55;
        PlayerRecord q;
        LoadStepIntoPlayer(r, 4, kind, q);
        StoreStepFromPlayer(q, kind, back, 4);
        EXPECT_EQ(back.OptionWord1[4], r.OptionWord1[4]);
        EXPECT_EQ(back.Setting1[4], 101);
        EXPECT_EQ(back.Setting2[4], 102);
        // Depth and full table steps have no third setting, so the 777 put there beforehand must
        // survive the store.
        const bool usesThird = kind == ScriptStepKind::Flashcard || kind == ScriptStepKind::Counting;
        EXPECT_EQ(back.Setting3[4], usesThird ? 103 : 777);
    }
    PlayerRecord q;
    q.DrillSettings.Flash3 = -2;
    TestScriptRecord back;
    StoreStepFromPlayer(q, ScriptStepKind::Flashcard, back, 0);
    EXPECT_EQ(back.OptionWord2[0], -2);                           // sign-extended
    StoreStepFromPlayer(q, ScriptStepKind::Flashcard, back, 16);  // no such slot: nothing
}

// The click hint is removed wherever it occurs, but the space before it stays. The banner adds one
// to the zero-based step, and outside a run the step makes no difference.
TEST(ScriptSteps, CaptionsAndBanners) {
    EXPECT_EQ(StepTextOfCaption("Index Plays (click below)"), "Index Plays ");
    EXPECT_EQ(StepTextOfCaption("(click below)A(click below)"), "A");
    EXPECT_EQ(StepTextOfCaption("Aces Left"), "Aces Left");
    EXPECT_EQ(ScriptBannerText(true, 0), "Step1: Click Launch when ready.");
    EXPECT_EQ(ScriptBannerText(true, 1), "Step2: Click Launch when ready.");
    EXPECT_EQ(ScriptBannerText(false, 3), "Set OVTest options and then click Exit");
}

// RunCounter 99 makes slot 99 the one being filled. Beginning a run clears that slot for step rows
// beyond StepCount too, or the old 9 would be added to the new rating. Completing the run turns 99
// into 0, and the newest run is then found at slot 99.
TEST(ScriptRun, SlotIsClearedFirstAndTheRingAdvancesAt99) {
    TestScriptRecord r = WithRuns(1, 99);
    PutRun(r, 99, 5, 9, 9, 9);  // a step since removed left this 100 runs ago
    BeginScriptRun(r);
    EXPECT_EQ(r.ResultRating[5][99], 0);
    ASSERT_TRUE(RecordStepFigures(r, 0, {123, 90, 456}));
    EXPECT_EQ(r.ResultSpeed[0][99], 123);
    CompleteScriptRun(r);
    EXPECT_EQ(r.RunCounter, 0);
    const auto rows = ShowLastRuns(r);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Rating, " 456");

    // Step 16 and run 100 write nothing.
    const TestScriptRecord before = r;
    EXPECT_FALSE(RecordStepFigures(r, 16, {1, 1, 1}));
    r.RunCounter = 100;
    EXPECT_FALSE(RecordStepFigures(r, 0, {1, 1, 1}));
    // Puts back the one field the test itself changed, so the comparison covers just what the
    // refused calls did.
    r.RunCounter = 0;
    EXPECT_EQ(r, before);
}

// The values checked here were nonzero before the call: the first option word was 10, the counter
// 7 and the stored rating 3.
TEST(ScriptRun, NewScriptKeepsOnlyWhatIsNotShown) {
    TestScriptRecord r = ThreeSteps();
    r.RunCounter = 7;
    r.ScriptName.Assign("Old");
    PrepareNewScript(r);
    EXPECT_EQ(r.StepCount, 0);
    EXPECT_EQ(r.RunCounter, 0);
    EXPECT_EQ(r.OptionWord1[0], 0);
    EXPECT_EQ(r.ResultRating[2][0], 0);
}

}  // namespace
}  // namespace ovanta
