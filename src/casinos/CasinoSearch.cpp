/*
 * Finds casinos by region and by ticked rules, and then finds the rule sets that belong to a
 * result. RunCasinoSearch makes one result per casino name, and SearchResultRuleSets goes back
 * over the same records to collect them all. Record numbers are positions plus one, so both need
 * the full list in file order.
 */
#include "casinos/CasinoSearch.h"

#include <unordered_set>

#include "casinos/CasinoTexts.h"

namespace ovanta {

std::optional<int> SearchRegionGroup(std::int16_t mapX) {
    const int code = CasinoRegion(mapX);
    // The division truncates: 4012 gives code 4 and group 3, while -1000 gives -1 and no group.
    if (code < 0 || code > 8) return std::nullopt;
    return SearchRegionIndex[static_cast<std::size_t>(code)];
}

bool RegionEntryTakes(int entry, std::int16_t mapX) {
    if (entry == kSearchAll) return true;
    const int code = CasinoRegion(mapX);
    // Internet casinos share group 0 but only "ALL" lists them.
    if (code < 0 || code > 7) return false;
    return SearchRegionIndex[static_cast<std::size_t>(code)] == entry;
}

bool ApplyRuleFilter(const CasinoRecord& casino, int option, bool ticked) {
    return !ticked || casino.RuleOn(option);
}

std::vector<SearchResult> RunCasinoSearch(const std::vector<CasinoRecord>& records, int regionEntry,
                                          const std::set<int>& tickedOptions) {
    std::vector<SearchResult> results;
    if (regionEntry < 0 || regionEntry > kSearchAll) return results;
    std::unordered_set<std::string> listed;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const CasinoRecord& c = records[i];
        std::string name = c.CasinoTitle.Trimmed();
        if (name.empty()) continue;
        bool passes = true;
        // Only options that have a box are tested; any other number in `tickedOptions` has no
        // effect.
        for (const SearchRuleBox& box : kSearchRuleBoxes)
            passes = passes && ApplyRuleFilter(c, box.Option, tickedOptions.count(box.Option) != 0);
        if (!passes || listed.count(name) != 0 || !RegionEntryTakes(regionEntry, c.MapX)) continue;
        // A name is noted only once a rule set has passed, so a casino whose first rule set fails
        // can still be listed through a later one.
        listed.insert(name);
        SearchResult r;
        r.Line = name + " @ " + c.CasinoCity.Raw();
        r.Name = std::move(name);
        r.RegionGroup = SearchRegionGroup(c.MapX);
        r.RecordNumber = static_cast<std::int16_t>(i + 1);
        results.push_back(std::move(r));
    }
    return results;
}

// Two records without a region group count as the same group, since two empty optionals compare
// equal.
bool BelongsToResult(const CasinoRecord& casino, const SearchResult& result) {
    return !result.Name.empty() && casino.CasinoTitle.Trimmed() == result.Name &&
           SearchRegionGroup(casino.MapX) == result.RegionGroup;
}

std::vector<std::int16_t> SearchResultRuleSets(const std::vector<CasinoRecord>& records,
                                               const SearchResult& result) {
    std::vector<std::int16_t> found;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (BelongsToResult(records[i], result)) found.push_back(static_cast<std::int16_t>(i + 1));
    return found;
}

}  // namespace ovanta
