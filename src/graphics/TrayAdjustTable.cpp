/*
 * Reads the table of photo shifts from one fixed-size record and looks up single entries in it.
 * Place finds the list for a set, object and direction, and Entry checks the picture number and
 * the value before handing it out.
 */
#include "graphics/TrayAdjustTable.h"

#include <cstdlib>
#include <vector>

#include "base/FileLookup.h"
#include "base/RecordCodec.h"
#include "base/RecordFile.h"

namespace ovanta {

namespace {

struct ListPlace {
    std::size_t Start;
    std::size_t Count;
};

// Starts and lengths of the eight lists: horizontal lists first, then vertical, "st" before "xt".
ListPlace Place(PhotoSet set, PhotoObject object, bool vertical) {
    // Each set takes 364 entries, 182 per direction, split into 115 for the tray and 67 for the
    // shoe. The vertical xt shoe list starts at 364 + 182 + 115 = 661 and ends exactly at 728.
    std::size_t start = set == PhotoSet::St ? 0 : 364;
    if (vertical) start += 182;
    if (object == PhotoObject::Shoe) return {start + 115, 67};
    return {start, 115};
}

}  // namespace

int TrayAdjustTable::Entry(std::size_t start, std::size_t count, int picture) const {
    const int index = picture - 484;
    if (index < 0 || static_cast<std::size_t>(index) >= count) return 0;
    // Widened to int first, so that abs also holds for -32768.
    const int c = Entries[start + static_cast<std::size_t>(index)];
    return std::abs(c) > kMaxShift ? 0 : c;
}

int TrayAdjustTable::Horizontal(PhotoSet set, PhotoObject object, int picture) const {
    const ListPlace p = Place(set, object, false);
    return Entry(p.Start, p.Count, picture);
}

int TrayAdjustTable::Vertical(PhotoSet set, PhotoObject object, int picture) const {
    const ListPlace p = Place(set, object, true);
    return Entry(p.Start, p.Count, picture);
}

TrayAdjustTable LoadTrayAdjustTable(const std::filesystem::path& programFolder, std::string* error) {
    const std::filesystem::path file = ResolveFileNoCase(programFolder, "adjfile.bbb");
    RecordFile f;
    if (!f.Open(file, TrayAdjustTable::kSize, RecordFile::OpenMode::ReadOnly)) {
        if (error != nullptr) *error = "The tray table adjfile.bbb could not be opened: " + f.LastError();
        // Either failure returns a table of zeros, which shifts no photo. On success error is left
        // untouched.
        return {};
    }
    std::vector<std::uint8_t> bytes(TrayAdjustTable::kSize);
    if (!f.Read(1, bytes)) {
        if (error != nullptr) *error = "The tray table adjfile.bbb is incomplete.";
        return {};
    }
    return DecodeRecord<TrayAdjustTable>(bytes);
}

}  // namespace ovanta
