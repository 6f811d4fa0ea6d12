/*
 * Reads, writes and numbers the betting strategy files and builds the tree from which a strategy
 * is picked. ReadBetStrategyFile is the strict way in: it checks the length before decoding and
 * the values after it, and reports damage instead of returning a doubtful record. LoadSST3 needs
 * no more than names and one flag, so it reads leniently and skips files that cannot be opened.
 * The included strategies come from the two fixed lists below, with numbers that start where the
 * user numbers end. No state is kept between calls.
 */
#include "betting/BetStrategyFiles.h"

#include <algorithm>
#include <system_error>

#include "base/AsciiCase.h"
#include "base/DamagedFile.h"
#include "base/RecordCodec.h"
#include "base/RecordFile.h"

namespace ovanta {
namespace {

struct Included {
    int Number;
    const char* Name;
};
// The order here is the order in the tree, not the order of the numbers. Each number becomes the
// node's key.
constexpr Included kStandard[] = {{30006, "Flat Bet"},
                                  {30000, "1-6 Spread"},
                                  {30001, "1-6 Spread Heavy Cover"},
                                  {30002, "Two Hands"},
                                  {30003, "Wong in at +2"}};
constexpr Included kAdvanced[] = {
    {30004, "Depth Charging"}, {30005, "Progression"}, {30007, "True Count +1"}};

constexpr const char* kRoot = "Betting Strategies";
constexpr const char* kStandardGroup = "Standard Strategies";
constexpr const char* kAdvancedGroup = "Advanced Strategies";
constexpr const char* kMultiGroup = "User Multi-Depth Strategies";
constexpr const char* kUserGroup = "User Strategies";

// Numbers 17 to 26 are listed unless their name begins with "Strategy" in any case; an empty name
// is too short to match and is listed. Numbers 27 to 33 are never listed.
bool Listed(int n, const std::string& name) {
    if (n >= 17 && n <= 26)
        return !(name.size() >= 8 && EqualsNoCaseAscii(std::string_view(name).substr(0, 8), "Strategy"));
    return n >= 34 && n < kFirstIncludedBetStrategy;
}

}  // namespace

namespace {

// What the file holds of the record, zero-filled; for listing names, where nothing is saved back.
bool ReadWhatIsThere(const std::filesystem::path& path, BetStrategyRecord& record, std::string& error) {
    RecordFile file;
    if (!file.Open(path, BetStrategyRecord::kSize, RecordFile::OpenMode::ReadOnly)) {
        error = file.LastError();
        return false;
    }
    // The buffer starts as zeros and keeps its full size, so a short file decodes as if the rest
    // of the record were zero.
    std::vector<std::uint8_t> bytes(BetStrategyRecord::kSize);
    file.ReadAvailable(1, bytes);
    record = DecodeRecord<BetStrategyRecord>(bytes);
    return true;
}

}  // namespace

bool ReadBetStrategyFile(const std::filesystem::path& path, BetStrategyRecord& record, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        record = BetStrategyRecord{};
        return true;
    }
    // An empty file is a new strategy; any other length was never written by us, and a save would
    // overwrite it.
    if (std::filesystem::file_size(path, ec) != 0 || ec) {
        // A size that cannot be read comes through here too. An empty file skips this test and
        // decodes below as an all-zero record.
        const FileDamage damage = SizeDamage(path, BetStrategyRecord::kSize, BetStrategyRecord::kSize);
        if (!damage.empty()) {
            error = KeepDamagedFile(path, "The betting strategy file " + path.filename().string(), damage,
                                    "it was not opened.");
            return false;
        }
    }
    if (!ReadWhatIsThere(path, record, error)) return false;
    // The right length does not prove usable values. The record is emptied before returning, so a
    // caller that overlooks the false does not go on with damaged numbers.
    if (const std::string damage = BetStrategyValueDamage(record); !damage.empty()) {
        record = BetStrategyRecord{};
        error = KeepDamagedFile(path, "The betting strategy file " + path.filename().string(), damage,
                                "it was not opened.");
        return false;
    }
    return true;
}

bool WriteBetStrategyFile(const std::filesystem::path& path, const BetStrategyRecord& record,
                          std::string& error) {
    RecordFile file;
    // Writing is tried only after a successful open. Both steps report through the same file
    // object, so LastError gives the reason for whichever failed.
    if (!file.Open(path, BetStrategyRecord::kSize, RecordFile::OpenMode::CreateIfMissing) ||
        !file.Write(1, EncodeRecord(record))) {
        error = file.LastError();
        return false;
    }
    return true;
}

std::optional<int> NextBetStrategyNumber(std::int32_t counter, const std::function<bool(int)>& exists) {
    // The addition is done in 64 bits because a counter at the 32-bit maximum would overflow. With
    // a counter of 120 and file 121 present the result is 122; a counter of 5 starts the search at
    // 100.
    std::int64_t n = std::max<std::int64_t>(std::int64_t{counter} + 1, kFirstUserBetStrategy);
    while (n < kFirstIncludedBetStrategy && exists(static_cast<int>(n)))
        ++n;
    if (n >= kFirstIncludedBetStrategy) return std::nullopt;
    return static_cast<int>(n);
}

std::optional<int> BetFileNumber(std::string_view name) {
    // The prefix and the extension take 9 characters, so the length test keeps both substr calls
    // in range. A name of exactly 9 characters has no digits and is refused below.
    if (name.size() < 9 || !EqualsNoCaseAscii(name.substr(0, 6), "dazazu") ||
        !EqualsNoCaseAscii(name.substr(name.size() - 3), ".ov"))
        return std::nullopt;
    const std::string_view digits = name.substr(6, name.size() - 9);
    // Five digits make at most 99999, so the sum below cannot overflow before the 16-bit limit is
    // tested. Leading zeros are accepted: 00123 and 123 give the same number.
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    int n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n > 32767) return std::nullopt;
    return n;
}

bool IsStrategyKey(std::string_view key) {
    // The test for empty is needed because all_of is true for an empty range.
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

BetTree LoadSST3(const BetTreeRequest& request) {
    BetTree tree;
    // Nodes are appended in call order, so a group has to be added before its strategies.
    auto add = [&](std::string key, std::string text, std::string parent, bool group, bool expanded) {
        tree.Nodes.push_back({std::move(key), std::move(text), std::move(parent), group, expanded});
    };
    add(kRoot, kRoot, "", true, true);
    if (EqualsNoCaseAscii(request.CurrentCommand, "new") || request.AttachMode) {
        add(kStandardGroup, kStandardGroup, kRoot, true, false);
        for (const Included& s : kStandard)
            add(std::to_string(s.Number), s.Name, kStandardGroup, false, false);
        add(kAdvancedGroup, kAdvancedGroup, kRoot, true, false);
        for (const Included& s : kAdvanced)
            add(std::to_string(s.Number), s.Name, kAdvancedGroup, false, false);
    }
    if (request.AttachContext)
        add(kMultiGroup, kMultiGroup, kRoot, true, EqualsNoCaseAscii(request.CurrentCommand, "open"));
    add(kUserGroup, kUserGroup, kRoot, true, true);

    // User files in number order; anything that does not read as one is passed over.
    std::vector<std::pair<int, std::filesystem::path>> files;
    std::error_code ec;
    // A folder that cannot be read, or an error on the way, ends the loop without a message; files
    // gathered until then are still listed.
    for (std::filesystem::directory_iterator it(request.DataFolder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const auto n = BetFileNumber(it->path().filename().string());
        if (n) files.emplace_back(*n, it->path());
    }
    // Files with the same number are ordered by path, so the first path that passes the tests
    // below gets the node.
    std::sort(files.begin(), files.end());
    for (const auto& [n, path] : files) {
        // This is tested before the file is opened, so files outside the user range cost no read.
        if (n < 17 || n >= kFirstIncludedBetStrategy) continue;
        BetStrategyRecord record;
        std::string error;
        if (!ReadWhatIsThere(path, record, error)) continue;
        const std::string name = record.BetName.Trimmed();
        if (!Listed(n, name)) continue;
        const bool multi = record.MultiStrategySet == -1;
        // Without AttachContext the multi-depth group was not added, and the node would have no
        // parent.
        if (multi && !request.AttachContext) continue;
        const std::string key = std::to_string(n);
        // One node per number, as a key may stand only once in the tree.
        if (std::any_of(tree.Nodes.begin(), tree.Nodes.end(),
                        [&](const BetTreeNode& node) { return node.Key == key; }))
            continue;
        // A strategy without a name is still there to be renamed or deleted.
        std::string text = name.empty() ? "[" + path.filename().string() + "]" : name;
        // A strategy without a name already shows its file name as its text, so it is not added
        // twice.
        if (request.ShowFileNames && !name.empty()) text += " [" + path.filename().string() + "]";
        add(key, text, multi ? kMultiGroup : kUserGroup, false, false);
    }
    if (request.AttachMode) {
        // Keys are compared as text. A strategy left out above, for instance a multi-depth one
        // without AttachContext, leaves SelectedKey empty.
        const std::string wanted = std::to_string(request.StrategyNumber);
        for (const BetTreeNode& node : tree.Nodes)
            if (node.Key == wanted) {
                tree.SelectedKey = node.Key;
                break;
            }
    }
    return tree;
}

}  // namespace ovanta
