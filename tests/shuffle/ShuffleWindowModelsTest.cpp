/*
 * Checks the logic behind the shuffle windows on plain records and temporary folders, without
 * opening a window. The step panel tests build panel contents from a scripted record and store
 * input back into it. The defaults tests do the same between a player record and the dialog's
 * values, and the library tests follow shuffles through listing, numbering, deleting, import and
 * export. In the player record, yes/no fields hold -1 or 0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/ShuffleFiles.h"
#include "shuffle/ShuffleDefaults.h"
#include "shuffle/ShuffleLibrary.h"
#include "shuffle/ShuffleScript.h"
#include "shuffle/StripPanel.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

namespace fs = std::filesystem;
using R = ShuffleRecord;

// Uses EXPECT because ASSERT returns without a value and compiles only in void functions. A script
// that does not parse fails the test, which then goes on with an empty record.
ShuffleRecord Parse(const char* text) {
    const auto parsed = ParseShuffleScript(text);
    EXPECT_TRUE(parsed.Shuffle) << parsed.Error;
    return parsed.Shuffle.value_or(ShuffleRecord{});
}

// Writes the given number of zero bytes, for tests where only a file's name and length count.
void Touch(const fs::path& file, std::size_t bytes) {
    std::ofstream out(file, std::ios::binary);
    out << std::string(bytes, '\0');
}

// ---- the step panel ----

TEST(StripPanel, EachKindShowsItsFieldsAndTitle) {
    ShuffleRecord r = Parse(R"(start decks=6 penetration=75 pm=13
grab from=2 to=3 cards=600 pm=4
riffle from=3 to=2
stepladder from=2 to=4 pairs=-4 split=6 grabpm=3
top from=1 to=2
strip from=4 top=13 bottom=9 pm=3
)");
    // The flags in visible follow the order of the panel's Fields. What a field means depends on
    // the step: field 0 is Amount on a grab but Amount2, the split, on a stepladder.
    struct Case {
        int step;
        const char* title;
        std::array<bool, 5> visible;
        bool pair, grid, topFirst;
    };
    const Case cases[] = {
        {1, "Step 1: Start Parameters", {true, true, true, false, false}, false, false, false},
        {2, "Step 2: Grab Parameters", {true, false, true, false, false}, true, false, false},
        {3, "Step 3: Riffle Parameters", {false, false, false, false, false}, false, true, false},
        {4, "Step 4: Stepladder", {true, false, false, true, true}, false, true, true},
        {5, "Step 5: Top Parameters", {false, false, false, false, false}, false, false, false},
        {6, "Step 6: Strip Parameters", {true, true, true, false, false}, true, false, false},
    };
    for (const Case& c : cases) {
        const StepPanel p = BuildStepPanel(r, c.step);
        EXPECT_EQ(p.Title, c.title);
        for (std::size_t f = 0; f < 5; ++f)
            EXPECT_EQ(p.Fields[f].Visible, c.visible[f]) << c.title << " field " << f;
        EXPECT_EQ(p.PairVisible, c.pair) << c.title;
        EXPECT_EQ(p.GridVisible, c.grid) << c.title;
        EXPECT_EQ(p.TopFirstVisible, c.topFirst) << c.title;
    }
    // A stored 600 cards raises the maximum so that the value shows.
    const StepPanel grab = BuildStepPanel(r, 2);
    // 600 is above the maximum of 200 that the window shows for a smaller number of cards; a spin
    // box limited to 200 would cut the value down.
    EXPECT_EQ(grab.Fields[0].Label, "Number of cards");
    EXPECT_EQ(grab.Fields[0].Max, 600);
    EXPECT_EQ(grab.Fields[0].Value, 600);
    // Pairs show as a number, "Top First" as the sign.
    const StepPanel ladder = BuildStepPanel(r, 4);
    EXPECT_EQ(ladder.Fields[4].Value, 4);
    EXPECT_TRUE(ladder.TopFirst);
    // A riffle without drop percentages shows the defaults, and keeps them in memory.
    EXPECT_EQ(BuildStepPanel(r, 3).Drops, (std::array<std::int16_t, 4>{80, 17, 3, 0}));
    // Building the panel changes the record it is given: Drops[0] is now Drop(3, 1), and so on. A
    // caller that saves the record afterwards stores these defaults too.
    EXPECT_EQ(r.Drop(3, 1), 80);
}

TEST(StripPanel, StoringWritesTheShownFieldsOnly) {
    ShuffleRecord r = Parse(R"(start decks=6 penetration=75 pm=13
grab from=2 to=3 percent=50 pm=4
stepladder from=2 to=4 pairs=3 split=6 grabpm=3
)");
    R::At(r.Amount2, 2) = 77;  // hidden on a grab
    // A grab shows fields 0 and 2 only, so 26 goes to Amount and 2 to PlusMinus. The 5 in hidden
    // field 1 must not reach Amount2, which keeps its 77. Option 1 switches the grab from percent
    // to cards.
    StoreStepPanel(r, 2, {.Option = 1, .Fields = {26, 5, 2, 9, 9}});
    EXPECT_EQ(R::At(r.ByCards, 2), 1);
    EXPECT_EQ(R::At(r.Amount, 2), 26);
    EXPECT_EQ(R::At(r.PlusMinus, 2), 2);
    EXPECT_EQ(R::At(r.Amount2, 2), 77);
    // On a stepladder field 0 is the split, field 3 the grab's plus/minus and field 4 the pairs.
    // TopFirst turns 5 pairs into a stored -5, which the next panel shows as 5 again.
    StoreStepPanel(r, 3, {.Fields = {4, 0, 0, 2, 5}, .TopFirst = true});
    EXPECT_EQ(R::At(r.GrabPairs, 3), -5);
    EXPECT_EQ(R::At(r.Amount2, 3), 4);
    EXPECT_EQ(R::At(r.GrabPlusMinus, 3), 2);
    EXPECT_EQ(BuildStepPanel(r, 3).Fields[4].Value, 5);
}

TEST(StripPanel, ANewShuffleStartsWithTheStartStep) {
    ShuffleRecord r{};
    // The 2 is the number of decks and goes to Amount. The penetration of 70 and the plus/minus of
    // 13 come from the function itself.
    MakeStartStepIfEmpty(r, 2);
    EXPECT_EQ(StepListTexts(r), std::vector<std::string>{"START "});
    EXPECT_EQ(R::At(r.Amount, 1), 2);
    EXPECT_EQ(R::At(r.Amount2, 1), 70);
    EXPECT_EQ(R::At(r.PlusMinus, 1), 13);
    EXPECT_TRUE(CanClearShuffle(2000));
    EXPECT_FALSE(CanClearShuffle(1999));
}

TEST(StripPanel, AnalysisChecksCompletenessAndValidity) {
    RandomEngine random(3);
    ShuffleEngine engine(random);
    auto piles = std::make_unique<PileModel>();
    ShuffleRecord whole = Parse("start decks=1 penetration=50\ntop from=1 to=2\n");
    ShuffleRecord twoPiles = Parse("start decks=1 penetration=50\ngrab from=2 to=3 percent=50\n");
    // An empty text means the shuffle passed. Putting pile 1 on pile 2 leaves one pile; moving
    // half of pile 2 to pile 3 leaves two. The calls share one engine and one PileModel, so piles
    // left by an earlier run must not affect the next.
    EXPECT_EQ(CheckShuffleForAnalysis(whole, engine, *piles, {}), "");
    EXPECT_TRUE(ShuffleEndsInOnePile(whole, engine, *piles, {}));
    EXPECT_EQ(CheckShuffleForAnalysis(twoPiles, engine, *piles, {}),
              "The shuffle is not complete. There can only be one pile at the end of a shuffle.");
    EXPECT_FALSE(ShuffleEndsInOnePile(twoPiles, engine, *piles, {}));
}

TEST(StripPanel, DropCellsAreSixteenBitNumbers) {
    EXPECT_EQ(ParseDropCell("45"), std::int16_t{45});
    EXPECT_EQ(ParseDropCell("abc"), std::nullopt);
    // The largest 16-bit value is 32767; a plain cast would turn 40000 into 40000 - 65536 =
    // -25536.
    EXPECT_EQ(ParseDropCell("40000"), std::nullopt);  // refused, never wrapped
}

TEST(StripPanel, FirstUseDefaults) {
    PlayerRecord p{};
    // One value set beforehand does not make the defaults count as set: the first call still fills
    // in the others.
    p.StepDefaults[2] = 1;
    ApplyFirstUseDefaults(p);
    EXPECT_EQ(p.StepDefaults, (std::array<std::int16_t, 11>{1, 6, 1, 13, 13, 3, 0, 6, 1, 2, -1}));
    p.StepDefaults[1] = 9;
    ApplyFirstUseDefaults(p);  // set once: left alone
    EXPECT_EQ(p.StepDefaults[1], 9);
}

// ---- the defaults dialog ----

TEST(ShuffleDefaults, RiffleCells) {
    struct Case {
        std::array<std::string, 4> cells;
        const char* message;
    };
    // The sum is taken over the rounded cells. A negative cell passes if the total is right, as in
    // 110 - 10 = 100. The range is checked for single cells: 40000 - 39900 is also 100, but 40000
    // does not fit in 16 bits.
    const Case cases[] = {
        {{"80", "17", "3", "0"}, ""},
        {{"80", "17", "3", "1"}, "Riffle percents do not add to 100%"},
        {{"", "17", "3", "0"}, "Invalid character in Riffle array."},
        {{"80", "abc", "3", "0"}, "Invalid character in Riffle array."},
        {{"110", "-10", "0", "0"}, ""},
        {{"33.5", "33.5", "33", "0"}, "Riffle percents do not add to 100%"},  // 34 + 34 + 33
        {{"40000", "-39900", "0", "0"}, "A Riffle percent is too large."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckRiffleCells(c.cells).Message, c.message) << c.cells[0] << " " << c.cells[1];
    // Halves round to the even number: 33.5 gives 34 and 32.5 gives 32, so the sum is 34 + 32 + 34
    // = 100. Rounding 32.5 up would make it 101, and the cells would be refused.
    EXPECT_EQ(CheckRiffleCells({"33.5", "32.5", "34", "0"}).Values,
              (std::array<std::int16_t, 4>{34, 32, 34, 0}));
}

TEST(ShuffleDefaults, LoadAndStoreRoundTripThePlayersFields) {
    PlayerRecord p{};
    ShuffleDefaultsValues v = LoadShuffleDefaults(p);
    // The new player's stored percentages are all 0, and loading offers 80/17/3/0 in their place
    // without writing them to the player.
    EXPECT_EQ(v.Riffle, (std::array<std::int16_t, 4>{80, 17, 3, 0}));
    // The field holds the box's inverse: a new player's 0 is "Cards in Seat 1 discarded last".
    EXPECT_TRUE(v.Seat1DiscardedLast);
    v.Seat1DiscardedLast = false;
    StoreShuffleDefaults(p, v);
    EXPECT_EQ(p.DiscardPickupOrder.Seat1DiscardedFirst, -1);
    EXPECT_FALSE(LoadShuffleDefaults(p).Seat1DiscardedLast);
    v.Seat1DiscardedLast = true;
    v.AnimationMode = 2;
    v.TopStrip = 11;
    v.NinesAsTens = true;
    StoreShuffleDefaults(p, v);
    EXPECT_EQ(p.DiscardPickupOrder.Seat1DiscardedFirst, 0);
    EXPECT_EQ(p.AnimationMode, 2);
    EXPECT_EQ(p.StepDefaults[3], 11);
    EXPECT_EQ(p.NinesAsTens, -1);
    EXPECT_EQ(p.RiffleDefaults, (std::array<std::int16_t, 4>{}));  // only after the cells pass
    const ShuffleDefaultsValues back = LoadShuffleDefaults(p);
    EXPECT_TRUE(back.Seat1DiscardedLast);
    EXPECT_EQ(back.TopStrip, 11);
}

// ---- the library ----

TEST(ShuffleLibrary, ListsNumberedShuffleFilesInAnyCase) {
    testing::TempFolder folder;
    ShuffleRecord named{};
    named.ShuffleName.Assign("  Twelve ");
    ASSERT_TRUE(SaveShuffleFile(folder.Path() / "ush12.dat", named));
    ASSERT_TRUE(SaveShuffleFile(folder.Path() / "USH2001.DAT", named));
    // Three near misses that the list has to skip: a name without a number, a number above 32767
    // and another extension.
    Touch(folder.Path() / "USHx.dat", R::kSize);
    Touch(folder.Path() / "USH99999.dat", R::kSize);
    Touch(folder.Path() / "USH5.txt", R::kSize);
    const auto list = ListShuffleFiles(folder.Path());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Number, 12);
    EXPECT_EQ(list[0].Name, "Twelve");
    // The shuffle's name loses its outer spaces, while the brackets show the file name exactly as
    // it is spelled on disk.
    EXPECT_EQ(ShuffleNodeText(list[0], true), "Twelve [ush12.dat]");
    EXPECT_EQ(list[1].Number, 2001);
    EXPECT_TRUE(IsStandardShuffle(2000));
    EXPECT_FALSE(IsStandardShuffle(2001));
}

TEST(ShuffleLibrary, NextNumberSkipsExistingFilesAndStopsAtSixteenBits) {
    testing::TempFolder folder;
    // User shuffles start at 2001 even when the last number given is 0.
    EXPECT_EQ(NextShuffleNumber(0, folder.Path()), 2001);
    Touch(folder.Path() / "USH2006.dat", R::kSize);
    Touch(folder.Path() / "ush2007.dat", R::kSize);
    // The search begins after 2005, finds 2006 and 2007 taken in either case, and settles on 2008.
    EXPECT_EQ(NextShuffleNumber(2005, folder.Path()), 2008);
    EXPECT_EQ(NextShuffleNumber(32766, folder.Path()), 32767);
    // No 16-bit number follows 32767, so the result is empty and does not wrap to a negative
    // number.
    EXPECT_EQ(NextShuffleNumber(32767, folder.Path()), std::nullopt);
}

TEST(ShuffleLibrary, DeleteOpenAndAlternateKeepThePlayerConsistent) {
    PlayerRecord p{};
    OpenShuffle(p, 12);
    ChooseAlternate(p, 2001, "Mine");
    EXPECT_EQ(p.AltShuffleName.Trimmed(), "Mine");
    // Deleting the alternate clears both its number and its name, or the player would go on
    // showing a shuffle that is gone.
    ForgetDeletedShuffle(p, 2001);
    EXPECT_EQ(p.AltShuffleNumber, -1);
    EXPECT_EQ(p.AltShuffleName.Trimmed(), "");
    // Deleting the current shuffle falls back to number 0, not to -1, which means "none" for the
    // alternate only.
    ForgetDeletedShuffle(p, 12);
    EXPECT_EQ(p.ShuffleNumber, 0);
    ChooseAlternate(p, 7, "Seven");
    OpenShuffle(p, 7);
    EXPECT_EQ(p.AltShuffleNumber, -1);
}

TEST(ShuffleLibrary, ImportMovesAShuffleAndRefusesOtherFiles) {
    testing::TempFolder data;
    testing::TempFolder outside;
    ShuffleRecord r{};
    r.ShuffleName.Assign("Imported");
    const fs::path good = outside.Path() / "good.shf";
    ASSERT_TRUE(SaveShuffleFile(good, r));
    std::string error;
    // Import takes the target number from the caller and removes the source once the shuffle is in
    // the data folder.
    EXPECT_EQ(ImportShuffleFile(good, data.Path(), 2001, error), ShuffleCopyResult::Copied);
    EXPECT_FALSE(fs::exists(good));
    EXPECT_EQ(LoadShuffleFile(data.Path() / "USH2001.dat")->ShuffleName.Trimmed(), "Imported");

    const fs::path odd = outside.Path() / "odd.shf";
    Touch(odd, 100);
    // 100 bytes are no shuffle record. A refusal must leave the source where it is and create
    // nothing under the new number.
    EXPECT_EQ(ImportShuffleFile(odd, data.Path(), 2002, error), ShuffleCopyResult::Refused);
    EXPECT_TRUE(fs::exists(odd));
    EXPECT_FALSE(fs::exists(data.Path() / "USH2002.dat"));

    ASSERT_TRUE(ExportShuffleFile(data.Path(), 2001, outside.Path() / "out.shf", error)) << error;
    EXPECT_EQ(fs::file_size(outside.Path() / "out.shf"), R::kSize);
    // The target's folder does not exist, so the export must fail and put a reason into error.
    EXPECT_FALSE(ExportShuffleFile(data.Path(), 2001, outside.Path() / "missing" / "out.shf", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace ovanta
