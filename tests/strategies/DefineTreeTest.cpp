/*
 * Checks the tree from which a strategy is picked and the keys that identify its entries.
 * BuildDefineTree scans the data folder and the generator folder, drops files whose number or
 * content does not fit, and sorts the rest under fixed folders. A key also tells the source of an
 * entry: plain for a playing strategy, negative for an inference file and starting with X for a
 * generated one. DefineSelectionOfKey reads that back.
 */
#include <gtest/gtest.h>

#include "base/RecordCodec.h"
#include "engine/CountInferenceRecord.h"
#include "engine/PlayStrategyRecord.h"
#include "strategies/DefineTree.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

// A multiParameter other than 0 moves the strategy from the user folder to the side count folder,
// or leaves it out if it comes from the generator folder.
void WriteStrategy(const testing::TempFolder& folder, const std::string& file, const std::string& name,
                   std::int16_t multiParameter = 0) {
    PlayStrategyRecord r;
    r.StrategyName.Assign(name);
    r.MultiParameter = multiParameter;
    folder.WriteFile(file, EncodeRecord(r));
}

void WriteInference(const testing::TempFolder& folder, const std::string& file, const std::string& name) {
    CountInferenceRecord r;
    r.InferenceName.Assign(name);
    folder.WriteFile(file, EncodeRecord(r));
}

// Gives the direct children of a folder as "caption=key" in tree order, so one comparison covers
// text, key and sorting. A folder that does not exist gives an empty list too, which a test cannot
// tell from an empty folder.
std::vector<std::string> Under(const StrategyTree& tree, std::string_view folder) {
    std::vector<std::string> out;
    const auto parent = tree.FindKey(folder);
    if (!parent) return out;
    for (const auto& node : tree.Nodes)
        if (node.Parent == *parent) out.push_back(node.Caption + "=" + node.Key);
    return out;
}

TEST(DefineTreeTest, EmptyFolderShortListing) {
    testing::TempFolder data;
    const StrategyTree tree = BuildDefineTree({TreePageMode::Open, data.Path(), {}, false, false});
    EXPECT_EQ(Under(tree, "Playing Strategies"),
              (std::vector<std::string>{"Counting by Inference Strategies=Counting by Inference Strategies",
                                        "Multi-Parameter Side Counts=Multi-Parameter Side Count Strategies",
                                        "Primary Counting Strategies=Primary Counting Strategies"}));
    EXPECT_EQ(Under(tree, kDefinePrimaryFolder),
              (std::vector<std::string>{"User Strategies=User Strategies"}));
    EXPECT_TRUE(DefineTreeExpanded(tree, *tree.FindKey(kDefineUserFolder), TreePageMode::Open));
    // The short listing leaves out the included strategies; the full one below contains key 31.
    EXPECT_FALSE(tree.FindKey("31"));
}

TEST(DefineTreeTest, ListsRangesKeysAndCaptions) {
    testing::TempFolder data;
    testing::TempFolder generator;
    WriteStrategy(data, "usp99.dat", "Too low");
    WriteStrategy(data, "usp100.dat", "Low end");
    WriteStrategy(data, "USP19999.DAT", "High end");
    WriteStrategy(data, "usp20000.dat", "Depth");
    WriteStrategy(data, "Usp1001.dat", "My Count    ");
    WriteStrategy(data, "usp1002.dat", "Side", -1);
    WriteStrategy(data, "usp0150.dat", "Leading zero");
    WriteStrategy(data, "uspabc.dat", "Letters");
    WriteStrategy(data, "usp99999.dat", "Too big");
    data.WriteFile("usp130.dat", {1, 2, 3});  // short
    data.WriteFile("usp131.dat", {});         // empty
    WriteInference(data, "usc20000.dat", "Far");
    WriteInference(data, "usc30112.dat", "Reserved");
    WriteInference(data, "usc99.dat", "Low");
    WriteStrategy(generator, "usp123.dat", "Generated");
    WriteStrategy(generator, "usp124.dat", "Generated side", -1);

    const StrategyTree tree =
        BuildDefineTree({TreePageMode::New, data.Path(), generator.Path(), true, false});
    // Playing strategies are listed from 100 to 19999, so 99 and 20000 fall out, as do the leading
    // zero, the letters and the files too short for a record. Entries are ordered by caption, not
    // by number or by when they were written. The file name keeps its spelling on disk, and the
    // blanks after "My Count" are trimmed.
    EXPECT_EQ(Under(tree, kDefineUserFolder),
              (std::vector<std::string>{"High end [USP19999.DAT]=19999", "Low end [usp100.dat]=100",
                                        "My Count [Usp1001.dat]=1001"}));
    EXPECT_EQ(Under(tree, kDefineSideCountFolder), (std::vector<std::string>{"Side [usp1002.dat]=1002"}));
    // The upper limit differs for inference files: 20000 is listed here, while 30112 is left out.
    EXPECT_EQ(Under(tree, kDefineInferenceFolder), (std::vector<std::string>{"Far [usc20000.dat]=-20000"}));
    EXPECT_EQ(Under(tree, kDefineGeneratorFolder), (std::vector<std::string>{"Generated=X123"}));
    EXPECT_TRUE(tree.FindKey("31"));
    ASSERT_TRUE(tree.FindKey("30114"));
    EXPECT_EQ(tree.Nodes[*tree.FindKey("30114")].Caption, "Average Player");
    for (std::size_t i = 0; i < tree.Nodes.size(); ++i) {
        const auto& node = tree.Nodes[i];
        // A parent has to come before its children, so the nodes can be added to a view in a
        // single pass.
        EXPECT_LT(node.Parent, static_cast<int>(i));
        if (node.Folder) {
            EXPECT_FALSE(DefineSelectionOfKey(node.Key)) << node.Key;
        }
    }

    const StrategyTree attaching =
        BuildDefineTree({TreePageMode::New, data.Path(), generator.Path(), false, true});
    // With the last two switches exchanged, captions lose the file name and generated strategies
    // are not offered.
    EXPECT_TRUE(Under(attaching, kDefineGeneratorFolder).empty());
    EXPECT_EQ(Under(attaching, kDefineInferenceFolder), (std::vector<std::string>{"Far=-20000"}));
}

TEST(DefineTreeTest, KeysReadAsSelections) {
    using Kind = DefineSelection::Kind;
    struct Case {
        std::string Key;
        bool Valid;
        Kind Source;
        int Number;
    };
    // The sign or the X is removed from the number, so "-150" gives 150 as an inference file. A
    // lone X, an empty key and 99999 give no selection, but 0 is accepted.
    const Case cases[] = {
        {"1001", true, Kind::PlayStrategy, 1001},
        {"-150", true, Kind::Inference, 150},
        {"X123", true, Kind::Generator, 123},
        {"0", true, Kind::PlayStrategy, 0},
        {"User Strategies", false, {}, 0},
        {"X", false, {}, 0},
        {"99999", false, {}, 0},
        {"", false, {}, 0},
    };
    for (const Case& c : cases) {
        const auto selection = DefineSelectionOfKey(c.Key);
        ASSERT_EQ(selection.has_value(), c.Valid) << c.Key;
        // Rows marked as not valid have nothing to compare, and reading the empty optional would
        // be undefined.
        if (!selection) continue;
        EXPECT_EQ(selection->Source, c.Source) << c.Key;
        EXPECT_EQ(selection->Number, c.Number) << c.Key;
    }
}

}  // namespace
}  // namespace ovanta
