/*
 * Checks the casino tree from records to widget. BuildCasinoTree turns records into a flat list of
 * nodes that refer to their parents by index, and the tests follow those links to see where each
 * record ended up. Others check the helpers it rests on: the text of a rule set, the edge, the
 * place taken from a location, and the keys that tell rule sets from folders. The last test fills
 * a real QTreeWidget and measures how a long text is laid out.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>
#include <map>

#include "casinos/CasinoFixtures.h"
#include "casinos/CasinoTexts.h"
#include "casinos/CasinoTree.h"
#include "casinos/CasinoTreeFill.h"

namespace ovanta {
namespace {

using test::Casino;

// The path of texts from the root's child down to the node with the key.
std::string PathOf(const CasinoTree& tree, const std::string& key) {
    for (std::size_t i = 0; i < tree.Nodes.size(); ++i) {
        if (tree.Nodes[i].Key != key) continue;
        std::string path;
        // Climbs from the node to the root and puts each text in front of the path so far. The
        // root has index 0, so n > 0 ends the loop before its text is added.
        for (int n = static_cast<int>(i); n > 0; n = tree.Nodes[static_cast<std::size_t>(n)].Parent)
            path = tree.Nodes[static_cast<std::size_t>(n)].Text + (path.empty() ? "" : " > " + path);
        return path;
    }
    return "(missing)";
}

// The folders are there even without records, so a tree for an empty file still has its full
// frame.
TEST(CasinoTree, FixedFoldersComeFirstInTheirOrder) {
    const CasinoTree tree = BuildCasinoTree({}, CasinoTreeWords::CasinosDialog);
    std::vector<std::string> keys;
    for (const auto& n : tree.Nodes)
        keys.push_back(n.Key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Casino Data Base", "US Casinos", "Nevada", "Las Vegas",
                                              "Sparks/Reno", "Other", "Non-US Casinos", "Internet"}));
    EXPECT_EQ(tree.RecordsRead, 0);
}

TEST(CasinoTree, PlacesRecordsByRegionPlaceAndNevadaTown) {
    // A rule set's key is the record's position counted from 1, so inserting a record here shifts
    // the expected keys below.
    const std::vector<CasinoRecord> records = {
        Casino("Desert Star", "Las Vegas, Nevada", 'g', 1150),
        Casino("Desert Star", "Las Vegas, Nevada", 'b', 1150),
        Casino("River Queen", "Reno, Nevada", 'g', 5000),
        Casino("Mesa Club", "Mesquite, Nevada", 'g', 6000),
        Casino("North Star", "North Las Vegas, Nevada", 'g', 0),
        Casino("Short Hand", "Las Vegas, NV", 'g', 0),
        Casino("Maple Leaf", "Windsor, Ontario, Canada", 'g', 7000),
        Casino("Loonie Room", "Niagara, Ontario, Canada", 'g', 3000),
        Casino("Near Miss", "Somewhere, Nowhere", 'g', 7123),
        Casino("", "Tunica, Mississippi"),  // deleted: not shown, still counted
        Casino("Blank Place", ""),
        Casino("Blank Place", "Biloxi, Mississippi"),
        Casino("Twin Name", "Joliet, Illinois"),
        Casino("Twin Name", "Tunica, Mississippi"),
        Casino("Web Jack", "Online", 'g', 8000),
    };
    const CasinoTree tree = BuildCasinoTree(records, CasinoTreeWords::CasinosDialog);
    const std::map<std::string, std::string> expected = {
        {"1", "US Casinos > Nevada > Las Vegas > Desert Star > "},
        {"2", "US Casinos > Nevada > Las Vegas > Desert Star > "},
        {"3", "US Casinos > Nevada > Sparks/Reno > River Queen > "},
        {"4", "US Casinos > Nevada > Other > Mesa Club > "},
        {"5", "US Casinos > Nevada > Las Vegas > North Star > "},
        {"6", "US Casinos > NV > Short Hand > "},
        {"7", "Non-US Casinos > Canada > Maple Leaf > "},
        {"8", "Non-US Casinos > Canada > Loonie Room > "},
        {"9", "US Casinos > Nowhere > Near Miss > "},
        {"10", "(missing)"},
        {"11", "(missing)"},
        {"12", "US Casinos > Mississippi > Blank Place > "},
        {"13", "US Casinos > Illinois > Twin Name > "},
        {"14", "US Casinos > Illinois > Twin Name > "},
        {"15", "Internet > Online > Web Jack > "},
    };
    // Each expected path ends just before the rule set's own text, so only that much of the result
    // is compared; RuleSetTexts covers the rest.
    for (const auto& [key, path] : expected) {
        const std::string got = PathOf(tree, key);
        EXPECT_EQ(got.substr(0, path.size()), path) << key << ": " << got;
    }
    // All 15 records count as read, but records 10 and 11 have no node, which leaves 13 rule sets.
    EXPECT_EQ(tree.RecordsRead, 15);
    EXPECT_EQ(tree.RuleSets, 13);
}

// One row of the table in RuleSetTexts. Words picks the dialog's wording, which makes a difference
// for class 'm', and Label names the row when a check fails.
struct TextCase {
    const char* Label;
    CasinoRecord Record;
    CasinoTreeWords Words;
    const char* Text;
};

TEST(CasinoTree, RuleSetTexts) {
    // Six decks, dealer stands on soft 17, double any two, no hole-card rules: a known edge.
    auto withDecks = [](std::int16_t decks) {
        return Casino("A", "B, C", 'b', 3000, 0, decks, {1, 3, 22, 24, 54});
    };
    const std::vector<TextCase> cases = {
        {"no side game: two blanks after the first comma", Casino("A", "B, C", 'g'),
         CasinoTreeWords::CasinosDialog, "6 Decks,  Good Penetration, (-.54)"},
        {"the last side game wins", Casino("A", "B, C", 'u', 3000, 0, 2, {38, 65, 54, 22}),
         CasinoTreeWords::CasinosDialog, "2 Decks, Bust Out, Fair Penetration, (-.55)"},
        {"an unmodelled rule gives ?", Casino("A", "B, C", 'v', 3000, 0, 6, {14}),
         CasinoTreeWords::CasinosDialog, "6 Decks, Double Exposure, Penetration Varies, (?)"},
        {"no decks", Casino("A", "B, C", 'x', 3000, 0, 0), CasinoTreeWords::CasinosDialog,
         "?? Decks,  No info, (?)"},
        {"99 decks", Casino("A", "B, C", '1', 3000, 0, 99), CasinoTreeWords::CasinosDialog,
         "99 Decks,  Always shuffle, (?)"},
        {"class letters compared exactly", Casino("A", "B, C", 'G'), CasinoTreeWords::CasinosDialog,
         "6 Decks,  No info, (-.54)"},
        {"m in the Casinos dialog", Casino("A", "B, C", 'm'), CasinoTreeWords::CasinosDialog,
         "6 Decks,  Awful Penetration, (-.54)"},
        {"m in User Setup", Casino("A", "B, C", 'm'), CasinoTreeWords::UserSetup,
         "6 Decks,  33% Penetration, (-.54)"},
        {"bust out, bad", withDecks(1), CasinoTreeWords::CasinosDialog,
         "1 Decks, Bust Out, Bad Penetration, (.02)"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(RuleSetText(c.Record, c.Words), c.Text) << c.Label;
}

// The tree always writes two decimals and drops the zero before the point, unlike the grid, where
// -0.5 stays "-0.5". Ten itself is still a number; 10.01 is the first value here that turns into
// "?".
TEST(CasinoTree, EdgeTextAboveTenIsUnknown) {
    EXPECT_EQ(TreeEdgeText(0.5F), ".50");
    EXPECT_EQ(TreeEdgeText(-1.234F), "-1.23");
    EXPECT_EQ(TreeEdgeText(0.0F), ".00");
    EXPECT_EQ(TreeEdgeText(10.0F), "10.00");
    EXPECT_EQ(TreeEdgeText(10.01F), "?");
    EXPECT_EQ(TreeEdgeText(1000.0F), "?");
}

// The place is what follows the last comma, without the blanks around it. A text without a comma
// is the place as a whole, and nothing after the comma gives an empty place.
TEST(CasinoTree, PlaceOfLocation) {
    EXPECT_EQ(CasinoPlace("Las Vegas, Nevada"), "Nevada");
    EXPECT_EQ(CasinoPlace("Sun City, North West, South Africa   "), "South Africa");
    EXPECT_EQ(CasinoPlace("Online"), "Online");
    EXPECT_EQ(CasinoPlace("Trailing,"), "");
    EXPECT_EQ(CasinoPlace("   "), "");
}

// Folders and rule sets share the Key field, so a key counts as a rule set only when all of it is
// a number in range: "12 " fails for its blank, 0 and 99999 for their value.
TEST(CasinoTree, RuleSetKeysAreRecordNumbersOnly) {
    EXPECT_EQ(RuleSetKeyNumber("12"), 12);
    EXPECT_EQ(RuleSetKeyNumber("Nevada"), std::nullopt);
    EXPECT_EQ(RuleSetKeyNumber("12 "), std::nullopt);
    EXPECT_EQ(RuleSetKeyNumber("0"), std::nullopt);
    EXPECT_EQ(RuleSetKeyNumber("99999"), std::nullopt);
}

}  // namespace
// A long game name in a narrow tree keeps its whole text: the column scrolls sideways.
TEST(CasinoTreeFill, LongNamesAreNotCut) {
    CasinoTree nodes;
    // The last value is the index of the parent in Nodes: -1 for the root, 0 for the rule set
    // pushed after it, so the root must go in first.
    nodes.Nodes.push_back({CasinoTreeNode::Kind::Root, "root", "Casinos", -1});
    const std::string longName =
        "Seabreeze Pavilion Boardwalk Annex - 6 decks, H17, DAS, late surrender, $25-$5000";
    nodes.Nodes.push_back({CasinoTreeNode::Kind::RuleSet, "7", longName, 0});
    QTreeWidget tree;
    tree.resize(200, 200);
    FillCasinoTree(tree, nodes);
    tree.show();
    // Layout happens in the event loop. Without this pass, and the one after expandAll, the item's
    // rectangle might not yet reflect the shown and expanded tree.
    QApplication::processEvents();
    QTreeWidgetItem* game = tree.topLevelItem(0)->child(0);
    tree.expandAll();
    QApplication::processEvents();
    // The whole name, wrapped onto as many lines as the tree's width needs, no sideways scrolling.
    const QRect row = tree.visualItemRect(game);
    EXPECT_LE(row.right(), tree.viewport()->width());
    const int room = row.width() - tree.iconSize().width() - 8;
    // Works out how high the text would be when wrapped at the width left beside the icon. The
    // 10000 only leaves enough height for the wrapping not to be limited.
    const QRect needed = tree.fontMetrics().boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap,
                                                         QString::fromStdString(longName));
    EXPECT_GE(row.height(), needed.height());
    // Guards the test itself: if the name fitted on one line, the height check above would prove
    // nothing.
    EXPECT_GT(needed.height(), 2 * tree.fontMetrics().height()) << "the name takes several lines";
    EXPECT_EQ(game->text(0).toStdString(), longName);
}

}  // namespace ovanta
