/*
 * Builds one long text from the layouts of the listed tables at each size class and compares it
 * with a stored file. Every section is a heading such as "=== top-six class 0" followed by the
 * dump of a freshly built layout and its seats. A single differing character fails the test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "layout/LayoutDump.h"
#include "layout/LayoutTestSupport.h"

namespace ovanta {

namespace {

namespace O = Opt;

struct GoldenTable {
    const char* name;
    int tableFormat;
    // The list refers to values stored with the entry it was written in, so entries belong in a
    // static table like the one below.
    std::initializer_list<int> options;
    bool tournament;
    bool needsLargeTable;  // Head-On and Ultra-Real exist from size class 1
};

const GoldenTable kTables[] = {
    {"top-six", 0, {}, false, false},
    {"top-seven", 3, {}, false, false},
    {"left-six", 1, {}, false, false},
    {"left-seven", 4, {}, false, false},
    {"right-six", 2, {}, false, false},
    {"right-seven", 5, {}, false, false},
    {"multiple-action", 6, {}, false, false},
    {"tournament", 3, {}, true, false},
    {"head-on", 0, {O::HeadOn}, false, true},
    {"ultra-real-six", 0, {O::UltraReal}, false, true},
    {"ultra-real-seven", 3, {O::UltraReal}, false, true},
    {"half-size-felt", 3, {O::HalfSizeFelt}, false, false},
};

// Binary mode keeps line ends as they are. A file that cannot be opened yields an empty string, so
// the comparison fails.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LayoutGolden, EveryTableFormatAndSizeClass) {
    std::ostringstream all;
    for (int sizeClass = 0; sizeClass < kSizeClassCount; ++sizeClass) {
        for (const GoldenTable& table : kTables) {
            // Class 0 therefore has 9 sections and each larger class 12.
            if (table.needsLargeTable && sizeClass == 0) continue;
            LayoutInputs in = MakeInputs(table.tableFormat, sizeClass, table.options);
            if (table.tournament) {
                in.TournamentMode = 0;
                in.TournamentPlayers = 6;
            }
            all << "=== " << table.name << " class " << sizeClass << '\n'
                << DumpTableLayout(BuildFresh(in), AssignSeats(in));
        }
    }
    const std::string text = all.str();
    // Written before the comparison and whatever its outcome, so the new text is at hand when the
    // check fails.
    if (const char* outDir = std::getenv("OVANTA_TEST_OUTPUT")) {
        std::filesystem::create_directories(outDir);
        std::ofstream(std::filesystem::path(outDir) / "layout.txt", std::ios::binary) << text;
    }
    const std::filesystem::path golden = std::filesystem::path(OVANTA_LAYOUT_GOLDEN_DIR) / "layout.txt";
    EXPECT_EQ(text, ReadFile(golden)) << "compare OVANTA_TEST_OUTPUT/layout.txt with " << golden;
}

}  // namespace

}  // namespace ovanta
