/*
 * Tests strategy files on disk: choosing a free number, reading the number out of a file name,
 * building the tree of strategies, and reading or writing one record. The tree tests share a
 * fixture that fills a temporary folder with names inside and outside the accepted ranges, then
 * loads the tree under different commands and flags. Included strategies keep their own names in
 * the tree, even when a file in the folder carries the same number.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/RecordCodec.h"
#include "betting/BetStrategyFiles.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

std::vector<std::uint8_t> Strategy(const std::string& name, std::int16_t multi = 0) {
    BetStrategyRecord r;
    r.BetName.Assign(name);
    r.MultiStrategySet = multi;
    return EncodeRecord(r);
}

// The result points into tree.Nodes and lives only as long as the tree; null means there is no
// such key.
const BetTreeNode* Find(const BetTree& tree, const std::string& key) {
    for (const BetTreeNode& node : tree.Nodes)
        if (node.Key == key) return &node;
    return nullptr;
}

TEST(BetStrategyNumbers, NewNumbersStartAt100AndSkipExistingFiles) {
    const std::set<int> files{101, 102, 29998, 29999};
    const auto exists = [&](int n) { return files.contains(n); };
    EXPECT_EQ(NextBetStrategyNumber(0, exists), 100);
    EXPECT_EQ(NextBetStrategyNumber(5, exists), 100);
    // The search starts after the given number: 101 and 102 are taken, so 103 comes out.
    EXPECT_EQ(NextBetStrategyNumber(100, exists), 103);
    EXPECT_EQ(NextBetStrategyNumber(29997, exists), std::nullopt);  // nothing free below 30000
    EXPECT_EQ(NextBetStrategyNumber(30005, exists), std::nullopt);
    // Adding one to the largest int would overflow, so this number must be turned away before any
    // step upward.
    EXPECT_EQ(NextBetStrategyNumber(2147483647, exists), std::nullopt);
}

TEST(BetStrategyFiles, FileNumbersArePlainDecimalsWithin16Bits) {
    // The name matches in capitals too. 99999 does not fit 16 bits, and 000012 is refused although
    // its value is 12.
    const struct {
        const char* name;
        std::optional<int> number;
    } cases[] = {
        {"dazazu123.ov", 123},
        {"DAZAZU40.OV", 40},
        {"dazazu.ov", std::nullopt},
        {"dazazu-5.ov", std::nullopt},
        {"dazazu+5.ov", std::nullopt},
        {"dazazu1e3.ov", std::nullopt},
        {"dazazu99999.ov", std::nullopt},
        {"dazazu 12.ov", std::nullopt},
        {"dazazu12.ovx", std::nullopt},
        {"dazazu000012.ov", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BetFileNumber(c.name), c.number) << c.name;
}

class BetTreeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        data.WriteFile("dazazu20.ov", Strategy("Strategy twenty"));
        data.WriteFile("dazazu21.ov", Strategy("Twenty-one"));
        data.WriteFile("dazazu40.ov", Strategy("Strategy forty"));
        data.WriteFile("dazazu150.ov", Strategy("  Mine  "));
        // The -1 marks a set of several strategies, which keeps 160 out of the plain user list.
        data.WriteFile("dazazu160.ov", Strategy("Deep", -1));
        for (const char* never :
             {"dazazu0.ov", "dazazu5.ov", "dazazu30.ov", "dazazu30010.ov", "dazazu30001.ov"})
            data.WriteFile(never, Strategy("Never"));
        data.WriteFile("dazazu170.ov", {1, 2, 3});  // short
        data.WriteFile("dazazuABC.ov", Strategy("Odd"));
        data.WriteFile("dazazu99999.ov", Strategy("Huge"));
    }
    BetTree Load(const std::string& command, bool attach, bool context, bool names = false, int number = 0) {
        // The braces fill the request by position, so the arguments must stay in the order of its
        // members.
        return LoadSST3({data.Path(), command, attach, context, names, number});
    }
    testing::TempFolder data;
};

TEST_F(BetTreeTest, OpenListsOnlyUserStrategiesInTheirRanges) {
    const BetTree tree = Load("open", false, false);
    std::vector<std::string> users;
    for (const BetTreeNode& node : tree.Nodes)
        if (node.Parent == "User Strategies") users.push_back(node.Key + ":" + node.Text);
    // The order is numeric, since 40 comes before 150. The spaces around Mine are trimmed, and the
    // three-byte file 170 yields no name, so its file name stands in.
    EXPECT_EQ(users, (std::vector<std::string>{"21:Twenty-one", "40:Strategy forty", "150:Mine",
                                               "170:[dazazu170.ov]"}));
    EXPECT_EQ(Find(tree, "Standard Strategies"), nullptr);
    EXPECT_EQ(Find(tree, "User Multi-Depth Strategies"), nullptr);
    EXPECT_TRUE(Find(tree, "User Strategies")->Expanded);
    EXPECT_TRUE(tree.SelectedKey.empty());
}

TEST_F(BetTreeTest, NewAndAttachListTheIncludedStrategies) {
    const BetTree tree = Load("new", false, false);
    ASSERT_NE(Find(tree, "30001"), nullptr);
    EXPECT_EQ(Find(tree, "30001")->Text, "1-6 Spread Heavy Cover");
    EXPECT_EQ(Find(tree, "30001")->Parent, "Standard Strategies");
    EXPECT_EQ(Find(tree, "30007")->Parent, "Advanced Strategies");
    EXPECT_FALSE(Find(tree, "Standard Strategies")->Expanded);

    const BetTree attach = Load("", true, true, false, 30001);
    EXPECT_EQ(attach.SelectedKey, "30001");
    EXPECT_EQ(Find(attach, "160")->Parent, "User Multi-Depth Strategies");
    // No node has the number 777, so nothing is selected.
    EXPECT_TRUE(Load("", true, true, false, 777).SelectedKey.empty());
    EXPECT_TRUE(Load("open", false, true).Nodes.size() > Load("open", false, false).Nodes.size());
    // The temporary tree lasts until the end of the full expression, so the pointer from Find is
    // still valid here.
    EXPECT_TRUE(Find(Load("open", false, true), "User Multi-Depth Strategies")->Expanded);
}

TEST_F(BetTreeTest, FileNamesFollowUserNodesOnly) {
    const BetTree tree = Load("new", false, false, true);
    EXPECT_EQ(Find(tree, "150")->Text, "Mine [dazazu150.ov]");
    EXPECT_EQ(Find(tree, "30000")->Text, "1-6 Spread");
}

TEST(BetStrategyFiles, MissingAndShortFilesReadAsZeroFilledRecords) {
    testing::TempFolder data;
    BetStrategyRecord r;
    // A nonzero start value proves that reading a missing file succeeds and still overwrites the
    // record.
    r.SpotsNeeded = 9;
    std::string error;
    EXPECT_TRUE(ReadBetStrategyFile(data / "dazazu300.ov", r, error));
    EXPECT_EQ(r.SpotsNeeded, 0);
    BetStrategyRecord written;
    written.BetName.Assign("Round trip");
    written.CountRangeEnd = 4;
    ASSERT_TRUE(WriteBetStrategyFile(data / "dazazu301.ov", written, error));
    ASSERT_TRUE(ReadBetStrategyFile(data / "dazazu301.ov", r, error));
    // Comparing the encoded bytes covers the whole record without naming its fields.
    EXPECT_EQ(EncodeRecord(r), EncodeRecord(written));
    EXPECT_FALSE(WriteBetStrategyFile(data / "no-such-folder" / "dazazu1.ov", written, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace ovanta
