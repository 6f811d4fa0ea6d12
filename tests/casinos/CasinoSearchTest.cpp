/*
 * Checks the casino search: which casinos a region entry lists, which rule set stands for a casino
 * when rules are ticked, and which rule sets belong to a chosen result. The fixture's records go
 * through RunCasinoSearch, and a result then goes back with the same records to
 * SearchResultRuleSets. Record numbers count from 1 in file order, so the order of the fixture's
 * list is part of the expected values.
 */
#include <gtest/gtest.h>

#include "casinos/CasinoFixtures.h"
#include "casinos/CasinoSearch.h"

namespace ovanta {
namespace {

using test::Casino;

std::vector<std::string> Names(const std::vector<SearchResult>& results) {
    std::vector<std::string> names;
    for (const auto& r : results)
        names.push_back(r.Name);
    return names;
}

class CasinoSearchTest : public ::testing::Test {
  protected:
    // "Two Towns" appears three times on purpose: records 4 and 5 in Reno differ only in rule 0,
    // and record 6 has the same name in Las Vegas. Record 7 has no title and must not turn up in a
    // result, although it has rule 0 and the same map position as record 6.
    std::vector<CasinoRecord> records = {
        Casino("Downtown Deuce", "Las Vegas, Nevada", 'g', 0),
        Casino("Strip Ace", "Las Vegas, Nevada", 'g', 1200),
        Casino("Web Jack", "Online", 'g', 8000),
        Casino("Two Towns", "Reno, Nevada", 'g', 5000, 0, 6, {1, 3}),
        Casino("Two Towns", "Reno, Nevada", 'g', 5000, 0, 6, {0, 1, 3}),
        Casino("Two Towns", "Las Vegas, Nevada", 'g', 1000, 0, 6, {0}),
        Casino("", "Deleted, Nevada", 'g', 1000, 0, 6, {0}),
        Casino("Far Away", "Perth, Australia", 'g', 12000),
        Casino("Prairie", "Black Hawk, Colorado", 'g', 2000),
    };
};

TEST_F(CasinoSearchTest, RegionsWithoutRulesListEachCasinoOnceInFileOrder) {
    const struct {
        int Entry;
        std::vector<std::string> Names;
    } cases[] = {
        {0, {"Downtown Deuce", "Strip Ace", "Two Towns"}},
        {1, {"Two Towns"}},
        {4, {"Prairie"}},
        {6, {}},
        {kSearchAll, {"Downtown Deuce", "Strip Ace", "Web Jack", "Two Towns", "Far Away", "Prairie"}},
    };
    // Under kSearchAll "Two Towns" is listed once for its three records, since the name alone
    // decides what is a repeat. An entry without casinos and the entry -1 both give an empty list.
    for (const auto& c : cases)
        EXPECT_EQ(Names(RunCasinoSearch(records, c.Entry, {})), c.Names) << c.Entry;
    EXPECT_TRUE(RunCasinoSearch(records, -1, {}).empty());
}

// Record 4 comes first in Reno but lacks rule 0, so the result points to record 5. Its line pads
// the 12 characters of the location to 35. All ticked rules must hold in one rule set: adding rule
// 38 leaves nothing.
TEST_F(CasinoSearchTest, ATickedRuleTakesTheFirstRuleSetThatHasIt) {
    const auto reno = RunCasinoSearch(records, 1, {0});
    ASSERT_EQ(reno.size(), 1u);
    EXPECT_EQ(reno[0].RecordNumber, 5);
    EXPECT_EQ(reno[0].Line, "Two Towns @ Reno, Nevada" + std::string(35 - 12, ' '));
    EXPECT_EQ(Names(RunCasinoSearch(records, 0, {0})), std::vector<std::string>{"Two Towns"});
    EXPECT_TRUE(RunCasinoSearch(records, 1, {0, 38}).empty());
}

TEST_F(CasinoSearchTest, ResultsLookOnlyAtTheirRegionGroup) {
    const auto all = RunCasinoSearch(records, kSearchAll, {});
    // Result 3 comes from record 4, so its group is Reno's: rule sets 4 and 5 belong to it, while
    // 6, of the same name in Las Vegas, does not.
    const SearchResult& twoTowns = all[3];
    EXPECT_EQ(twoTowns.RegionGroup, 1);
    EXPECT_EQ(SearchResultRuleSets(records, twoTowns), (std::vector<std::int16_t>{4, 5}));
    const auto vegas = RunCasinoSearch(records, 0, {});
    EXPECT_EQ(SearchResultRuleSets(records, vegas[2]), (std::vector<std::int16_t>{6}));
    // Region 12 has no group: found under ALL and chosen by itself.
    EXPECT_EQ(all[4].RegionGroup, std::nullopt);
    EXPECT_EQ(SearchResultRuleSets(records, all[4]), (std::vector<std::int16_t>{8}));
    // Internet casinos share group 0 with Las Vegas but only ALL lists them.
    EXPECT_EQ(all[2].RegionGroup, 0);
}

// A rule that isn't ticked passes whatever the record's flag says; a ticked one needs 'Y' in the
// record.
TEST(CasinoSearchRules, FilterAsksOnlyForTickedRules) {
    const CasinoRecord c = Casino("A", "B, C", 'g', 0, 0, 6, {11});
    EXPECT_TRUE(ApplyRuleFilter(c, 0, false));
    EXPECT_FALSE(ApplyRuleFilter(c, 0, true));
    EXPECT_TRUE(ApplyRuleFilter(c, 11, true));
}

}  // namespace
}  // namespace ovanta
