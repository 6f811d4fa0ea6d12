/*
 * Checks, packs and saves a strategy that is made of other strategies, each with a start card. A
 * save runs CheckMultiSave on the edited rows, WriteMultiDepth into a record, and
 * WriteMultiStrategyFile under a number that NextMultiStrategyNumber can supply; none of these
 * calls another, so the caller must keep the order. ReadMultiDepthRows turns a stored record back
 * into rows for editing.
 */
#include "strategies/MultiStrategySet.h"

#include <algorithm>
#include <cstdint>

#include "base/RecordFile.h"
#include "engine/StrategyFiles.h"

namespace ovanta {

namespace {

bool IsIncludedAbove20000(int number) {
    return number >= 30112 && number <= 30114;
}

bool Blank(std::string_view text) {
    // An empty text is blank too, since no character other than a space is found; a tab counts as
    // text.
    return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

bool IsMultiDepthNumber(int number) {
    // The excluded numbers make a hole in the range: 30111 gives true, 30112 to 30114 false, 30115
    // true again.
    return number > 20000 && !IsIncludedAbove20000(number);
}

MultiRows::MultiRows() {
    for (int r = 0; r < kMultiRows; ++r)
        Rows[static_cast<std::size_t>(r)].StartCard = kMultiDefaultStart[static_cast<std::size_t>(r)];
}

std::string_view MultiSaveMessage(MultiSaveCheck check) {
    switch (check) {
        case MultiSaveCheck::Ok:
            return "";
        case MultiSaveCheck::StartCardsOutOfOrder:
            return "Start cards are not in order.";
        case MultiSaveCheck::NoName:
            return "You must supply a strategy name.";
        case MultiSaveCheck::TooFewStrategies:
            return "Must have at least two strategies.";
        case MultiSaveCheck::NoStartingStrategy:
            return "No starting strategy.";
    }
    return "";
}

MultiSaveCheck CheckMultiSave(const MultiRows& rows, std::string_view name) {
    // The first row is left out because WriteMultiDepth gives it start card 1 whatever it shows.
    // Empty rows are skipped and equal cards fail: 20, empty, 30 passes, but 20, 20 does not.
    int previous = 0;
    for (int r = 1; r < kMultiRows; ++r) {
        const MultiRow& row = rows.Rows[static_cast<std::size_t>(r)];
        if (!row.Holds()) continue;
        if (row.StartCard <= previous) return MultiSaveCheck::StartCardsOutOfOrder;
        previous = row.StartCard;
    }
    if (Blank(name)) return MultiSaveCheck::NoName;
    const auto held =
        std::count_if(rows.Rows.begin(), rows.Rows.end(), [](const MultiRow& r) { return r.Holds(); });
    if (held < 2) return MultiSaveCheck::TooFewStrategies;
    if (!rows.Rows[0].Holds()) return MultiSaveCheck::NoStartingStrategy;
    return MultiSaveCheck::Ok;
}

void WriteMultiDepth(const MultiRows& rows, std::string_view name, PlayStrategyRecord& record) {
    record.DepthStrategyNumbers.fill(0);
    record.DepthStartCards.fill(0);
    record.DepthStartCards[0] = 1;
    record.DepthStrategyNumbers[0] = rows.Rows[0].Number.value_or(0);
    // Held rows close up: if rows 0, 2 and 4 hold strategies, they go to places 0, 1 and 2 and the
    // end mark to place 3. Read back, they appear in rows 0 to 2.
    std::size_t k = 1;
    for (int r = 1; r < kMultiRows; ++r) {
        const MultiRow& row = rows.Rows[static_cast<std::size_t>(r)];
        if (!row.Holds()) continue;
        record.DepthStartCards[k] = row.StartCard;
        record.DepthStrategyNumbers[k] = *row.Number;
        ++k;
    }
    // The record has eight places; the engine reads six, so a sixth row fits before the mark.
    record.DepthStartCards[k] = kMultiEndMark;
    record.DepthSetActive = -1;
    record.StrategyName.Assign(name);
}

MultiRows ReadMultiDepthRows(const PlayStrategyRecord& record) {
    MultiRows rows;
    for (int r = 0; r < kMultiRows; ++r) {
        const auto n = static_cast<std::size_t>(r);
        const std::int16_t start = record.DepthStartCards[n];
        // An end mark or a zero leaves the row without a number and with its default start card.
        // WriteMultiDepth zeroes the places after the mark, so they read as empty rows.
        if (start == kMultiEndMark || start == 0) continue;
        MultiRow& row = rows.Rows[n];
        row.Number = record.DepthStrategyNumbers[n];
        if (r > 0) row.StartCard = std::clamp(start, kMultiFirstCard, kMultiLastCard);
    }
    return rows;
}

std::string_view MultiRowRefusal(int number) {
    if (number < 0)
        return "Strategies of the strategy generator cannot be part of a multi-strategy. Please choose "
               "another strategy.";
    return "";
}

// Searches upward from last + 1, then wraps round to the numbers below it. The sum is made in 64
// bits so that the largest int cannot overflow. With last equal to kLastMultiStrategy, the first
// loop has nothing to try and the second covers the whole range; no free number gives nullopt.
std::optional<int> NextMultiStrategyNumber(int last, const std::function<bool(int)>& fileExists) {
    // A damaged header may hold any 32-bit value.
    const int first = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{last} + 1, kFirstMultiStrategy, kLastMultiStrategy + 1));
    auto usable = [&fileExists](int n) { return !IsIncludedAbove20000(n) && !fileExists(n); };
    for (int n = first; n <= kLastMultiStrategy; ++n)
        if (usable(n)) return n;
    for (int n = kFirstMultiStrategy; n < first; ++n)
        if (usable(n)) return n;
    return std::nullopt;
}

// Creates the file if needed and writes the data as record 1, replacing what an existing file
// holds there. The error text is set only on failure and names the file without its folder.
bool WriteMultiStrategyFile(const std::filesystem::path& dataFolder, int number,
                            const PlayStrategyRecord& record, std::string& error) {
    const std::filesystem::path path = PlayStrategyPath(dataFolder, number);
    RecordFile file;
    if (!file.Open(path, PlayStrategyRecord::kSize, RecordFile::OpenMode::CreateIfMissing) ||
        !file.Write(1, EncodeRecord(record))) {
        error = "Strategy file " + path.filename().string() + " cannot be written: " + file.LastError();
        return false;
    }
    return true;
}

}  // namespace ovanta
