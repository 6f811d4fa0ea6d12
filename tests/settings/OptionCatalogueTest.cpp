/*
 * Checks the catalogue of option boxes: their numbers, folders, groups and control names, the help
 * contexts of the folders, and the double down lists. Those lists hold no state of their own. An
 * entry is worked out from the option flags of a PlayerRecord, and choosing an entry writes its
 * pattern of flags back.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Options.h"
#include "settings/OptionCatalogue.h"

namespace ovanta {
namespace {

TEST(OptionCatalogue, HoldsEveryBoxOnceInItsFolderAndGroup) {
    auto boxes = OptionBoxes();
    ASSERT_EQ(boxes.size(), 158u);
    int rules = 0;
    std::set<int> seen;
    for (const OptionBox& b : boxes) {
        // insert reports false in second when the number was already there, which exposes a box
        // listed twice.
        EXPECT_TRUE(seen.insert(b.Number).second) << b.Number;
        EXPECT_FALSE(IsOptionWithoutBox(b.Number)) << b.Number;
        // Adds one for each number below 100. With 85 of those among the 158 boxes, 73 are
        // numbered 100 or higher.
        rules += b.Number < 100;
        auto groups = FolderGroups(b.Folder);
        // A box may stand in its folder without a group; only a named group has to exist there.
        if (!b.Group.empty()) {
            EXPECT_NE(std::find(groups.begin(), groups.end(), b.Group), groups.end()) << b.Number;
        }
        EXPECT_TRUE(b.LeastLevel >= 1 && b.LeastLevel <= 3);
    }
    EXPECT_EQ(rules, 85);
    EXPECT_EQ(FindOptionBox(108)->Caption, "Tipping on D.D. && Split");
    EXPECT_EQ(FindOptionBox(10), nullptr);
    EXPECT_EQ(OptionControlName(12), "optx(12)");
    EXPECT_EQ(OptionControlName(202), "opte(202)");
}

TEST(OptionCatalogue, DealerActionsAndOddRulesExchangeHelpContexts) {
    EXPECT_EQ(FolderHelpContext(1), 103);
    EXPECT_EQ(FolderHelpContext(2), 102);
    EXPECT_EQ(FolderOfHelpContext(103), 1);
    EXPECT_EQ(FolderOfHelpContext(102), 2);
    EXPECT_EQ(FolderOfHelpContext(110), 9);
    EXPECT_EQ(FolderOfHelpContext(111), -1);
    EXPECT_EQ(FolderHelpTopic(9), 240);
}

struct DoubleCase {
    std::set<int> on;
    int hard;
    int soft;
};

TEST(OptionCatalogue, DoubleDownListsMatchStoredOptions) {
    const DoubleCase cases[] = {
        {{}, 0, 0},
        {{22}, 1, 0},
        {{22, 24}, 2, 0},
        {{22, 24, 36}, 3, 0},
        {{22, 24, 36, 33, 1, 78}, 4, 2},
        {{33}, -1, 0},  // no entry has this pattern: the list shows its design text
        {{24, 36}, -1, 0},
        {{78}, 0, 1},
        {{1}, 0, 2},
    };
    for (const auto& c : cases) {
        PlayerRecord r;
        for (int n : c.on)
            SetOption(r, n, true);
        EXPECT_EQ(HardDoubleEntryFor(r), c.hard) << *c.on.begin();
        EXPECT_EQ(SoftDoubleEntryFor(r), c.soft);
    }
}

TEST(OptionCatalogue, ChoosingAnEntrySetsItsPattern) {
    for (int e = 0; e < 5; ++e) {
        PlayerRecord r;
        // Option 33 is switched on first to show that applying an entry also clears flags outside
        // its pattern. Left on, it would turn entry 3 (22, 24, 36) into entry 4.
        SetOption(r, 33, true);
        ApplyHardDoubleEntry(r, e);
        EXPECT_EQ(HardDoubleEntryFor(r), e);
    }
    for (int e = 0; e < 3; ++e) {
        PlayerRecord r;
        ApplySoftDoubleEntry(r, e);
        EXPECT_EQ(SoftDoubleEntryFor(r), e);
    }
    PlayerRecord r;
    SetOption(r, 33, true);
    ApplyHardDoubleEntry(r, -1);  // no entry chosen keeps the odd pattern
    EXPECT_TRUE(GetOption(r, 33));
    EXPECT_FALSE(GetOption(r, 22));
}

}  // namespace
}  // namespace ovanta
