/*
 * Manages numbered shuffle files in a data folder and the player record's references to them.
 * Listing reduces the directory to one entry per number, then loads each kept file for its display
 * name or damage text. New and imported shuffles take a number from a search that checks the disk
 * as well as the last number used. The functions that take a player record change it in memory
 * only, so saving is up to the caller.
 */
#include "shuffle/ShuffleLibrary.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "base/AsciiCase.h"
#include "base/FileLookup.h"
#include "engine/ShuffleFiles.h"

namespace ovanta {

namespace fs = std::filesystem;

namespace {

// The shortest match is one digit, 3 + 1 + 4 = 8 characters, which also keeps the substr
// arithmetic in range. For "ush12.DAT" the middle is 9 - 7 = 2 characters, giving 12. The number
// must use up the whole middle, so "USH12a.dat" is rejected.
std::optional<int> NumberOfFileName(const std::string& name) {
    if (name.size() < 8) return std::nullopt;
    if (!EqualsNoCaseAscii(std::string_view(name).substr(0, 3), "USH") ||
        !EqualsNoCaseAscii(std::string_view(name).substr(name.size() - 4), ".dat"))
        return std::nullopt;
    const std::string_view middle = std::string_view(name).substr(3, name.size() - 7);
    int n = -1;
    const auto [end, ec] = std::from_chars(middle.data(), middle.data() + middle.size(), n);
    if (ec != std::errc() || end != middle.data() + middle.size() || n < 0 || n > kLastShuffleNumber)
        return std::nullopt;
    return n;
}

}  // namespace

std::vector<ShuffleFileEntry> ListShuffleFiles(const fs::path& folder) {
    std::vector<ShuffleFileEntry> entries;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        const auto number = NumberOfFileName(name);
        if (!number) continue;
        // Two spellings of one number: the first in byte order, as the lookup finds it.
        const auto same = std::find_if(entries.begin(), entries.end(),
                                       [&](const ShuffleFileEntry& e) { return e.Number == *number; });
        if (same != entries.end()) {
            if (name < same->FileName) same->FileName = name;
            continue;
        }
        entries.push_back({*number, name, {}, {}});
    }
    // Loading waits until duplicate spellings are settled, so each number's file is read once,
    // under the name that was kept.
    for (ShuffleFileEntry& e : entries)
        if (const auto record = LoadShuffleFile(folder / e.FileName, &e.Damage))
            e.Name = record->ShuffleName.Trimmed();
    std::sort(entries.begin(), entries.end(),
              [](const ShuffleFileEntry& a, const ShuffleFileEntry& b) { return a.Number < b.Number; });
    return entries;
}

std::string ShuffleNodeText(const ShuffleFileEntry& entry, bool showFileNames) {
    return showFileNames ? entry.Name + " [" + entry.FileName + "]" : entry.Name;
}

std::optional<int> NextShuffleNumber(std::int32_t last, const fs::path& folder) {
    // The 64-bit counter cannot overflow when `last` is near the 32-bit limit. A `last` of 12 is
    // raised to 2000, so 2001 is tried first; a `last` of 2005 starts at 2006.
    std::int64_t b = std::max<std::int64_t>(last, kLastStandardShuffle);
    while (++b <= kLastShuffleNumber)
        if (!FindFileNoCase(folder, "USH" + std::to_string(b) + ".dat")) return static_cast<int>(b);
    return std::nullopt;
}

void ForgetDeletedShuffle(PlayerRecord& player, int number) {
    if (number == player.ShuffleNumber) player.ShuffleNumber = 0;
    if (number == player.AltShuffleNumber) {
        // -1 stands for no alternate, since 0 is a real shuffle number.
        player.AltShuffleNumber = -1;
        player.AltShuffleName.Assign("");
    }
}

void OpenShuffle(PlayerRecord& player, int number) {
    player.ShuffleNumber = static_cast<std::int16_t>(number);
    player.AltShuffleNumber = -1;
    player.AltShuffleName.Assign("");
}

void ChooseAlternate(PlayerRecord& player, int number, const std::string& name) {
    player.AltShuffleNumber = static_cast<std::int16_t>(number);
    player.AltShuffleName.Assign(name);
}

ShuffleCopyResult ImportShuffleFile(const fs::path& from, const fs::path& folder, int number,
                                    std::string& error) {
    const auto record = LoadShuffleFile(from);
    if (!record) {
        error = "The file " + from.filename().string() + " is not a shuffle.";
        return ShuffleCopyResult::Refused;
    }
    // The source has been decoded before this write, and it is removed only after the write
    // succeeds, so a refused or failed import leaves it in place.
    if (!SaveShuffleFile(folder / ("USH" + std::to_string(number) + ".dat"), *record)) {
        error = "The shuffle could not be written to the data folder.";
        return ShuffleCopyResult::Failed;
    }
    std::error_code ec;
    fs::remove(from, ec);  // a file that cannot be removed stays where it was
    return ShuffleCopyResult::Copied;
}

bool ExportShuffleFile(const fs::path& folder, int number, const fs::path& to, std::string& error) {
    std::error_code ec;
    fs::copy_file(ShuffleFilePath(folder, number), to, fs::copy_options::overwrite_existing, ec);
    if (ec) error = ec.message();
    return !ec;
}

}  // namespace ovanta
