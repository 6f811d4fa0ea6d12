/*
 * Checks how the tray's position shifts are read from a binary file and looked up by picture
 * number. Each loading test writes 16-bit entries into its own temporary folder, loads the table
 * from there and reads it back through Horizontal and Vertical. A missing or short file must still
 * give a usable table, one that answers 0 and comes with a message.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "base/RecordCodec.h"
#include "graphics/TrayAdjustTable.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

// Writes two bytes per entry, low byte first, whatever the machine's own order: -65 goes out as BF
// FF. The stream closes on return, so a load that follows sees the whole file.
void WriteTable(const std::filesystem::path& file, const std::vector<std::int16_t>& entries) {
    std::ofstream out(file, std::ios::binary);
    for (std::int16_t v : entries) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>((v >> 8) & 0xff));
    }
}

TEST(TrayAdjustTable, MissingFileReadsAsZerosWithAMessage) {
    testing::TempFolder folder;
    std::string error;
    const TrayAdjustTable t = LoadTrayAdjustTable(folder.Path(), &error);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(t.Horizontal(PhotoSet::St, PhotoObject::Tray, 485), 0);
}

TEST(TrayAdjustTable, ShortFileReadsAsZeros) {
    testing::TempFolder folder;
    // Picture 485 is entry 1, which these 100 entries do contain, so the expected 0 shows that a
    // short file is dropped whole.
    WriteTable(folder.Path() / "adjfile.bbb", std::vector<std::int16_t>(100, 3));
    std::string error;
    const TrayAdjustTable t = LoadTrayAdjustTable(folder.Path(), &error);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(t.Horizontal(PhotoSet::St, PhotoObject::Tray, 485), 0);
}

struct ListCase {
    PhotoSet Set;
    PhotoObject Object;
    bool Vertical;
    int Start;
    int Count;
};

// Each list is read at its start by picture number - 484, and nothing past its end.
TEST(TrayAdjustTable, EightListsByPictureNumber) {
    std::vector<std::int16_t> entries(TrayAdjustTable::kEntries);
    // Values run from -25 to 24, inside the shift limit. The eight starts differ modulo 50, so
    // reading the wrong list gives a wrong value.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = static_cast<std::int16_t>(i % 50 - 25);
    testing::TempFolder folder;
    WriteTable(folder.Path() / "ADJFILE.BBB", entries);
    std::string error;
    const TrayAdjustTable t = LoadTrayAdjustTable(folder.Path(), &error);
    EXPECT_TRUE(error.empty()) << error;
    const ListCase cases[] = {
        {PhotoSet::St, PhotoObject::Tray, false, 0, 115},   {PhotoSet::St, PhotoObject::Shoe, false, 115, 67},
        {PhotoSet::St, PhotoObject::Tray, true, 182, 115},  {PhotoSet::St, PhotoObject::Shoe, true, 297, 67},
        {PhotoSet::Xt, PhotoObject::Tray, false, 364, 115}, {PhotoSet::Xt, PhotoObject::Shoe, false, 479, 67},
        {PhotoSet::Xt, PhotoObject::Tray, true, 546, 115},  {PhotoSet::Xt, PhotoObject::Shoe, true, 661, 67}};
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.Start);
        const auto get = [&](int n) {
            return c.Vertical ? t.Vertical(c.Set, c.Object, n) : t.Horizontal(c.Set, c.Object, n);
        };
        EXPECT_EQ(get(484), entries[static_cast<std::size_t>(c.Start)]);
        EXPECT_EQ(get(500), entries[static_cast<std::size_t>(c.Start + 16)]);
        EXPECT_EQ(get(484 + c.Count - 1), entries[static_cast<std::size_t>(c.Start + c.Count - 1)]);
        // One past the end lands on the next list's first entry, which is not 0 here: entry 115
        // holds -10.
        EXPECT_EQ(get(484 + c.Count), 0);
        EXPECT_EQ(get(483), 0);
    }
}

TEST(TrayAdjustTable, ShiftsLargerThanAPhotoReadAsZero) {
    std::vector<std::int16_t> entries(TrayAdjustTable::kEntries);
    // 64 is the largest shift kept; -65 is just past the limit on the negative side.
    entries[1] = 64;
    entries[2] = -65;
    entries[3] = 32767;
    testing::TempFolder folder;
    WriteTable(folder.Path() / "adjfile.bbb", entries);
    const TrayAdjustTable t = LoadTrayAdjustTable(folder.Path());
    EXPECT_EQ(t.Horizontal(PhotoSet::St, PhotoObject::Tray, 485), 64);
    EXPECT_EQ(t.Horizontal(PhotoSet::St, PhotoObject::Tray, 486), 0);
    EXPECT_EQ(t.Horizontal(PhotoSet::St, PhotoObject::Tray, 487), 0);
}

TEST(TrayAdjustTable, LayoutIsOneRecordOf728Integers) {
    EXPECT_EQ(CheckRecordLayout<TrayAdjustTable>(), "");
}

}  // namespace
}  // namespace ovanta
