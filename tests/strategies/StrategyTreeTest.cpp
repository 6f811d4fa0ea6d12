/*
 * Checks how a strategy tree is built from built-in entries and the files of two folders, which
 * node is selected when it opens and what number a click yields. The fixture writes small encoded
 * records into a data folder and a generator folder, and Build turns them into a tree for one
 * attach mode. CaptionsUnder flattens a folder into "caption=key" strings, so one comparison
 * covers names, keys and order. The last two tests need no files: they check number parsing, key
 * texts and description groups on plain values.
 */
#include <gtest/gtest.h>

#include "base/RecordCodec.h"
#include "engine/CountInferenceRecord.h"
#include "engine/PlayStrategyRecord.h"
#include "engine/StrategyCatalogue.h"
#include "strategies/StrategyTree.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

// A multiParameter of -1 makes the file a side count: it is then missing from the ordinary user
// folders and is listed in SideCount mode instead.
void WriteTreeStrategy(const testing::TempFolder& folder, const std::string& file, const std::string& name,
                       std::int16_t multiParameter = 0) {
    PlayStrategyRecord r;
    r.StrategyName.Assign(name);
    r.MultiParameter = multiParameter;
    folder.WriteFile(file, EncodeRecord(r));
}

// Takes direct children only, in node order. An unknown folder gives an empty list, so a misspelt
// folder name looks the same as an empty folder.
std::vector<std::string> CaptionsUnder(const StrategyTree& tree, std::string_view folder) {
    std::vector<std::string> captions;
    const auto parent = tree.FindKey(folder);
    if (!parent) return captions;
    for (const auto& node : tree.Nodes)
        if (node.Parent == *parent) captions.push_back(node.Caption + "=" + node.Key);
    return captions;
}

class StrategyTreeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The trailing blanks must not reach the caption: the ordinary tree expects "Mine=150".
        WriteTreeStrategy(m_data, "usp150.dat", "Mine  ");
        // The prefix is written as usp, USP and Usp over these files, since a match must not
        // depend on case.
        WriteTreeStrategy(m_data, "USP120.DAT", "Side", -1);
        WriteTreeStrategy(m_data, "Usp25000.dat", "Depth set");
        // 30112 is also a built-in number. The built-in caption "Mimic Dealer Strategy" stays, and
        // neither user folder lists this file.
        WriteTreeStrategy(m_data, "usp30112.dat", "Mimic file");
        WriteTreeStrategy(m_data, "usp99.dat", "Too low");
        // 20000 lies between the single user strategies and the multi-depth ones, and is expected
        // in neither folder.
        WriteTreeStrategy(m_data, "usp20000.dat", "The border");
        WriteTreeStrategy(m_data, "uspabc.dat", "Letters");
        WriteTreeStrategy(m_data, "usp99999.dat", "Too big");
        m_data.WriteFile("usp130.dat", {1, 2, 3});  // short: skipped
        // Shares its number with a file in m_data. The generator's copy gets the key "150-", so
        // both can stand in one tree.
        WriteTreeStrategy(m_generator, "usp150.dat", "Generated");
        WriteTreeStrategy(m_generator, "usp160.dat", "Generated side", -1);
    }
    // Reads the folders anew on each call, so a test can add files between two builds. Without the
    // generator its path is empty and no "150-" key appears.
    StrategyTree Build(AttachMode mode, int slot = 0, bool generator = true) {
        return BuildStrategyTree(
            {{mode, slot}, m_data.Path(), generator ? m_generator.Path() : std::filesystem::path()});
    }
    testing::TempFolder m_data;
    testing::TempFolder m_generator;
};

TEST_F(StrategyTreeTest, OrdinaryTreeListsIncludedUserAndGeneratorStrategies) {
    const StrategyTree tree = Build(AttachMode::Ordinary);
    EXPECT_EQ(tree.Nodes[0].Caption, "Playing Strategies");
    EXPECT_EQ(tree.Nodes[1].Caption, "User OVData/OVCX Strategies");
    // The generator's 160 is left out here because its record is marked as a side count.
    EXPECT_EQ(CaptionsUnder(tree, "User OVData/OVCX Strategies"), std::vector<std::string>{"Generated=150-"});
    EXPECT_EQ(CaptionsUnder(tree, "User Strategies"), std::vector<std::string>{"Mine=150"});
    EXPECT_EQ(CaptionsUnder(tree, "User Multi-Depth Strategies"),
              std::vector<std::string>{"Depth set=25000"});
    const auto basic = CaptionsUnder(tree, "Basic Strategies");
    // Has to stop the test on failure, since the indexed reads below would run past the end of a
    // shorter list.
    ASSERT_EQ(basic.size(), 5U);
    EXPECT_EQ(basic[0], "Composite Basic Strategy=0");
    EXPECT_EQ(basic[2], "Mimic Dealer Strategy=30112");
    EXPECT_EQ(basic[4], "Average Player Strategy=30114");
    EXPECT_EQ(CaptionsUnder(tree, "ZELK"), std::vector<std::string>{"OK=67"});
    // This tree's own folder order: the ZELK and game-variant folders come before Omega II.
    std::vector<std::string> folders;
    // Node 0 is the root, so this picks the top-level folders in the order they were added.
    for (const auto& node : tree.Nodes)
        if (node.Folder && node.Parent == 0) folders.push_back(node.Caption);
    EXPECT_EQ(folders, (std::vector<std::string>{
                           "User OVData/OVCX Strategies", "Basic Strategies", "High-Low Counts",
                           "Expert Counts", "Silver Fox Counts", "Unbalanced Zen Counts", "ZELK",
                           "Game Variants", "Omega II Counts", "Red Seven and Zen Counts", "Hi-Opt Counts",
                           "KISS Counts", "User Strategies", "User Multi-Depth Strategies"}));
    EXPECT_EQ(IncludedStrategies().size(), StrategyCatalogue().size());
    // Every included strategy once, and no folder reads as a number.
    for (const auto& node : tree.Nodes)
        EXPECT_EQ(node.Folder, !StrategyNumberOfKey(node.Key).has_value()) << node.Key;
}

TEST_F(StrategyTreeTest, ChoiceModesListTheirOwnFolder) {
    const StrategyTree side = Build(AttachMode::SideCount);
    // Two of the three nodes are the folder and "Side", which leaves no room for the built-in
    // strategies.
    ASSERT_EQ(side.Nodes.size(), 3U);
    EXPECT_EQ(CaptionsUnder(side, "Multi-Parameter Strategies"), std::vector<std::string>{"Side=120"});

    // A depth slot is filled with one strategy, so multi-depth sets are not offered for it, while
    // single user strategies such as 150 still are.
    const StrategyTree slot = Build(AttachMode::DepthSlot, 2);
    EXPECT_FALSE(slot.FindKey("User Multi-Depth Strategies"));
    EXPECT_FALSE(slot.FindKey("25000"));
    EXPECT_TRUE(slot.FindKey("150"));

    CountInferenceRecord inference;
    inference.InferenceName.Assign("Inferred");
    // The USC prefix brings the file into the inference folder, and its key is the plain number 7.
    m_data.WriteFile("USC7.dat", EncodeRecord(inference));
    const StrategyTree tree = Build(AttachMode::Inference);
    EXPECT_EQ(CaptionsUnder(tree, "Counting by Inference Strategies"),
              std::vector<std::string>{"Inferred=7"});
}

TEST_F(StrategyTreeTest, OpeningSelectionAndClicks) {
    const StrategyTree tree = Build(AttachMode::Ordinary, 0, false);
    // A generator number selects "n-"; an unknown one the third node added.
    EXPECT_FALSE(tree.FindKey("150-"));
    // No file 35 was written, so this match comes from the built-in entries.
    EXPECT_EQ(OpeningSelection(tree, 35), tree.FindKey("35"));
    EXPECT_EQ(OpeningSelection(tree, 4242), 2);

    // The empty "User Strategies" folder (without user files) leads through "Basic Strategies" to 0.
    testing::TempFolder empty;
    const StrategyTree bare = BuildStrategyTree({{AttachMode::Ordinary, 0}, empty.Path(), {}});
    // The dereference relies on the folder being in the tree even when it has no strategies.
    const auto click = ClickStrategyNode(bare, *bare.FindKey("User Strategies"));
    EXPECT_EQ(click.Number, 0);

    const StrategyTree withGenerator = Build(AttachMode::Ordinary);
    EXPECT_EQ(OpeningSelection(withGenerator, -150), withGenerator.FindKey("150-"));
    EXPECT_EQ(ClickStrategyNode(withGenerator, *withGenerator.FindKey("150-")).Number, -150);

    // An empty choice folder reaches nothing, visiting each node once.
    const StrategyTree inference = BuildStrategyTree({{AttachMode::Inference, 0}, empty.Path(), {}});
    EXPECT_FALSE(ClickStrategyNode(inference, 0).Number);
    EXPECT_FALSE(ClickStrategyNode(inference, 1).Number);
}

TEST(StrategyTreeNames, FileNumbersAndKeys) {
    struct Case {
        const char* name;
        std::optional<int> number;
    };
    // Only the prefix, plain digits and ".dat" make a number, in either case. "usp-5.dat" is
    // refused because a sign is not allowed in a file name, and 99999 is refused although it is
    // all digits.
    const Case cases[] = {{"usp150.dat", 150},          {"USP35.DAT", 35},
                          {"uspabc.dat", std::nullopt}, {"usp99999.dat", std::nullopt},
                          {"usp-5.dat", std::nullopt},  {"usp.dat", std::nullopt},
                          {"usp12.txt", std::nullopt},  {"usc3.dat", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(StrategyFileNumber(c.name, "usp"), c.number) << c.name;
    // A trailing minus in a key stands for a negative number, and the conversion works both ways:
    // "150-" gives -150 and -150 gives "150-". Folder names give no number, which is how the
    // ordinary tree test tells folders from strategies.
    EXPECT_EQ(StrategyNumberOfKey("150-"), -150);
    EXPECT_EQ(StrategyNumberOfKey("Basic Strategies"), std::nullopt);
    EXPECT_EQ(KeyOfStrategyNumber(-150), "150-");
}

TEST(StrategyTreeNames, DescriptionGroups) {
    // Grouping is not plain rounding down to tens: 82 and 83 fall to 80, but 81 keeps a group of
    // its own, as do 22 and 67. Among the low numbers 5 goes to 0, 2 to 1 and 7 to 6.
    const std::pair<int, int> cases[] = {{0, 0},   {5, 0},   {2, 1},   {7, 6},     {35, 30},    {44, 40},
                                         {51, 50}, {61, 60}, {71, 70}, {82, 80},   {83, 80},    {91, 90},
                                         {22, 22}, {67, 67}, {81, 81}, {150, 150}, {-150, -150}};
    for (const auto& [number, group] : cases)
        EXPECT_EQ(DescriptionGroup(number), group) << number;
    EXPECT_EQ(DescriptionText(150), "Any number of user strategies may be created.");
    EXPECT_EQ(DescriptionText(-150), "");
    EXPECT_NE(DescriptionText(22), DescriptionText(80));
    EXPECT_NE(DescriptionText(67), "");
}

}  // namespace
}  // namespace ovanta
