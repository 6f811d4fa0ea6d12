// Derives index rows for a count with our own analysis, in the source format of
// assets/strategies/: the true count from which each cell's play beats the play the table makes
// otherwise, found on full shoes tilted to each whole count and rounded to the nearest count.
//
//   deriveindexes DECKS s17|h17 das|nodas A,2,..,9,T-tags-in-tenths RANGE TABLE...
//
// TABLE is hard-stand, hard-double, soft-double, split, soft-stand, surrender or insurance. A
// cell that acts over the whole range gets the table's letter, one that never acts "-".

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/StrategyAnalysis.h"
#include "base/NumberParse.h"
#include "engine/IndexCodes.h"

namespace {

struct TableRows {
    int Kind;
    char Letter;
    std::vector<std::pair<std::string, int>> Rows;  // label, column
};

const std::map<std::string, TableRows> kTables = {
    {"hard-stand", {0, 'S', {{"17", 0}, {"16", 1}, {"15", 2}, {"14", 3}, {"13", 4}, {"12", 5}}}},
    {"hard-double", {1, 'D', {{"11", 0}, {"10", 1}, {"9", 2}, {"8", 3}}}},
    {"soft-double",
     {2, 'D', {{"A9", 0}, {"A8", 1}, {"A7", 2}, {"A6", 3}, {"A5", 4}, {"A4", 5}, {"A3", 6}, {"A2", 7}}}},
    {"split",
     {3,
      'P',
      {{"AA", 0}, {"TT", 1}, {"99", 2}, {"88", 3}, {"77", 4}, {"66", 5}, {"44", 7}, {"33", 8}, {"22", 9}}}},
    {"soft-stand", {4, 'S', {{"A8", 1}, {"A7", 2}, {"A6", 3}}}},
    {"surrender", {5, 'R', {{"17", 0}, {"16", 1}, {"15", 2}, {"14", 3}}}},
};

int InsuranceIndex(int decks, const std::array<int, 10>& tags, int range, double remaining) {
    for (int t = -range; t <= range; ++t) {
        ovanta::CardCounts shoe = ovanta::ShoeAtTrueCount(decks, tags, t, remaining);
        --shoe[0];  // the dealer's ace
        if (3.0 * shoe[9] > ovanta::CardTotal(shoe)) return t;
    }
    return range + 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: deriveindexes DECKS s17|h17 das|nodas TAGS RANGE TABLE...\n");
        return 2;
    }
    ovanta::AnalysisRules rules;
    rules.Decks = std::atoi(argv[1]);
    rules.HitSoft17 = std::string(argv[2]) == "h17";
    rules.DoubleAfterSplit = std::string(argv[3]) == "das";
    std::array<int, 10> tags{};
    std::stringstream in(argv[4]);
    std::string part;
    for (int& t : tags) {
        if (!std::getline(in, part, ',')) return 2;
        t = std::atoi(part.c_str());
    }
    const int range = std::atoi(argv[5]);
    const double remaining = rules.Decks;  // the count 0 is the full shoe basic strategy is made for
    for (int a = 6; a < argc; ++a) {
        const std::string table = argv[a];
        if (table == "insurance") {
            std::printf("# insurance at %d\n", InsuranceIndex(rules.Decks, tags, range, remaining));
            continue;
        }
        const auto it = kTables.find(table);
        if (it == kTables.end()) return 2;
        std::printf("# %s, %d decks, %s, %s\n", table.c_str(), rules.Decks, argv[2], argv[3]);
        for (const auto& [label, column] : it->second.Rows) {
            std::printf("%-4s", label.c_str());
            for (int row = 0; row < 10; ++row) {
                const int up = row == 9 ? 1 : row + 2;
                const int index =
                    ovanta::CellIndex(rules, tags, it->second.Kind, column, up, -range, range, remaining);
                if (index < -range)
                    std::printf(" %3c", it->second.Letter);
                else if (index > range)
                    std::printf(" %3s", "-");
                else
                    std::printf(" %3d", index);
            }
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    return 0;
}
