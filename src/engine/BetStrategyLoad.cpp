/*
 * Turns a numbered betting strategy file into the BetPlan used in play. The file is read, checked
 * and decoded, then laid out either as one strategy or as a set of up to six, each entry with its
 * own block of rows. Both ways size the tables with zeros, copy the cells in and fill the gaps
 * last, and the fill relies on those zeros. A failure comes back as a status with a message, and
 * the caller's plan is replaced only after all checks and the optional player save have succeeded.
 */
#include "engine/BetStrategyLoad.h"

#include <algorithm>
#include <vector>

#include "base/DamagedFile.h"
#include "base/FileLookup.h"
#include "base/OwnFileNames.h"
#include "base/RecordFile.h"
#include "base/Rounding.h"
#include "engine/PlayerRecord.h"

namespace ovanta {
namespace {

// The highest SpotsNeeded accepted: a strategy needing 3 loads, one needing 4 is refused before a
// plan is built.
constexpr std::int16_t kMaxSpots = 3;
constexpr const char* kTooManySpotsText =
    "The betting strategy selected requires more hands than there are table spots available";

// A default EntryRead means success, which is why ReadBetStrategy can end with an empty return.
struct EntryRead {
    BetLoadStatus status = BetLoadStatus::Loaded;
    std::string message;
};

EntryRead ReadBetStrategy(const std::filesystem::path& dataFolder, std::int32_t number,
                          BetStrategyRecord& out) {
    const std::filesystem::path path = BetStrategyPath(dataFolder, number);
    const std::string name = path.filename().string();
    std::error_code ec;
    // With an error code passed in, exists returns false instead of throwing. A file that isn't
    // there therefore skips the size check, and the failed Open below reports it as Missing, not
    // Damaged.
    if (std::filesystem::exists(path, ec)) {
        const FileDamage damage = SizeDamage(path, BetStrategyRecord::kSize, BetStrategyRecord::kSize);
        if (!damage.empty())
            return {BetLoadStatus::Damaged, KeepDamagedFile(path, "The betting strategy file " + name, damage,
                                                            "the betting strategy was not loaded.")};
    }
    RecordFile file;
    if (!file.Open(path, BetStrategyRecord::kSize, RecordFile::OpenMode::ReadOnly))
        return {BetLoadStatus::Missing, "The betting strategy file " + name + " could not be opened."};
    std::vector<std::uint8_t> bytes(BetStrategyRecord::kSize);
    if (!file.Read(1, bytes))
        return {BetLoadStatus::Damaged,
                "The betting strategy file " + name + " is damaged: it is too short."};
    out = DecodeRecord<BetStrategyRecord>(bytes);
    if (const std::string damage = BetStrategyValueDamage(out); !damage.empty()) {
        // The decoded values are already in the caller's record at this point, so they are wiped
        // before the refusal. The file is closed before KeepDamagedFile gets the same path.
        out = BetStrategyRecord{};
        file.Close();
        return {BetLoadStatus::Damaged, KeepDamagedFile(path, "The betting strategy file " + name, damage,
                                                        "the betting strategy was not loaded.")};
    }
    return {};
}

// The first bet after a shuffle as a bet cell, or nothing when the code does not fit a cell.
bool ShuffleBetCodeOf(const BetStrategyRecord& record, std::int16_t& code) {
    // Only -1 counts as set. With any other value the code is 0, and that is a success, not a
    // refusal.
    if (record.ResetAfterShuffle != -1) {
        code = 0;
        return true;
    }
    // The editor shows 0 hands as 1; without this the code would turn negative.
    const int hands = record.ShuffleBetHands == 0 ? 1 : record.ShuffleBetHands;
    // Two hands of 5 units give 2000 + 5 - 1000 = 1005, the same form as a bet cell. The sum is
    // made in 64 bits so that it can be tested before narrowing: 40 hands and 0 units make 39000,
    // too much for 16 bits, and the function returns false with code untouched.
    const auto value = NarrowTo16(std::int64_t{hands} * 1000 + record.ShuffleBetUnits - 1000);
    if (!value) return false;
    code = *value;
    return true;
}

// A stored rule of 1 becomes -1 in the plan; other values are carried over as they are.
void TakeLastHandCodes(const BetStrategyRecord& record, BetPlan& plan) {
    for (std::size_t i = 0; i < plan.LastHandCodes.size(); ++i)
        plan.LastHandCodes[i] = record.LastHandRules[i] == 1 ? std::int16_t{-1} : record.LastHandRules[i];
    // Only the first six of the eight codes decide. If those are all 3, the rules are inactive
    // whatever the last two hold.
    const bool allStatus = std::all_of(plan.LastHandCodes.begin(), plan.LastHandCodes.begin() + 6,
                                       [](std::int16_t c) { return c == 3; });
    plan.LastHandRulesActive = allStatus ? 0 : -1;
}

// Rows 0..21 and previous bets 1..50 of both tables; column 0 is left for the fill.
void CopyTables(const BetStrategyRecord& record, int firstRow, BetPlan& plan) {
    // The record is indexed by previous bet and then row, the plan by row and then previous bet,
    // so the copy swaps the two. For entry 2 of a set firstRow is 44, and its row 3 lands in plan
    // row 47.
    for (int row = 0; row < BetStrategyRecord::kRows; ++row) {
        for (int column = 1; column < BetStrategyRecord::kPreviousBets; ++column) {
            plan.BetPlanFirst[static_cast<std::size_t>(firstRow + row)][static_cast<std::size_t>(column)] =
                record.BetTableFirst[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
            plan.BetPlanSecond[static_cast<std::size_t>(firstRow + row)][static_cast<std::size_t>(column)] =
                record.BetTableSecond[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
        }
    }
}

// Column 0 is at least one unit, and every gap repeats the entry to its left.
void FillRows(std::vector<BetPlan::BetPlanRow>& rows) {
    // Going from left to right lets one entry spread across a whole gap: 0, 0, 4, 0, 6 becomes 1,
    // 1, 4, 4, 6. A row with no entries turns into all ones, so no zero is left in the table.
    for (auto& row : rows) {
        if (row[0] == 0) row[0] = 1;
        for (std::size_t column = 1; column < row.size(); ++column)
            if (row[column] == 0) row[column] = row[column - 1];
    }
}

// Must run before CopyTables, which indexes the rows without checking. The zeros written here are
// what FillRows later sees as gaps.
void SizePlan(BetPlan& plan, int strategies) {
    const auto rows = static_cast<std::size_t>(BetPlan::kRowsPerStrategy * strategies);
    plan.BetPlanFirst.assign(rows, BetPlan::BetPlanRow{});
    plan.BetPlanSecond.assign(rows, BetPlan::BetPlanRow{});
}

BetLoadResult Refuse(BetLoadStatus status, std::string message) {
    BetLoadResult result;
    result.status = status;
    result.message = std::move(message);
    return result;
}

// BetRowBase and BetSubByCard are left at zero, which sends every card position to rows 0 to 21 of
// this one strategy.
BetLoadResult BuildSingle(const BetStrategyRecord& record, BetPlan& plan) {
    SizePlan(plan, 1);
    plan.StopRuleBySub[0] = record.StopPlayRule;
    plan.StartRuleBySub[0] = record.StartPlayRule;
    plan.BackcountActive = (record.StartPlayRule > 0 || record.StopPlayRule > 0) ? -1 : 0;
    // The flag's values match the states: -1 waits for the start rule, 0 plays from the beginning.
    // Either rule above 0 is enough for -1.
    plan.BackcountState = plan.BackcountActive;
    plan.StartValueBySub[0] = record.StartPlayValue;
    plan.StopValueBySub[0] = record.StopPlayValue;
    plan.BetCountRangeStart = record.CountRangeStart;
    plan.RestartMode = record.EnterShoeMultipleTimes != 0 ? -1 : 1;
    CopyTables(record, 0, plan);
    FillRows(plan.BetPlanFirst);
    FillRows(plan.BetPlanSecond);
    if (!ShuffleBetCodeOf(record, plan.ShuffleBetCode))
        return Refuse(BetLoadStatus::Damaged, "The betting strategy's shuffle bet is out of range.");
    TakeLastHandCodes(record, plan);
    plan.BetStrategyBuffer = record;
    return {BetLoadStatus::Loaded, {}, {}};
}

BetLoadResult BuildSet(const BetStrategyRecord& setRecord, const std::filesystem::path& dataFolder,
                       BetPlan& plan) {
    SizePlan(plan, BetPlan::kSetEntries);
    // The start card 9999 marks the end of the set: no entry from there on is read.
    std::size_t end = 1;
    // The count begins at 1, so the first entry belongs to the set whatever its start card.
    // Entries from the end mark on keep start card 0, and the loops below pass over them for that
    // reason.
    while (end < BetPlan::kSetEntries && setRecord.SubStartCards[end] != BetStrategyRecord::kSetEnd)
        ++end;
    for (std::size_t i = 0; i < end; ++i) {
        plan.BetSubNumbers[i] = setRecord.SubStrategyNumbers[i];
        plan.BetSubStarts[i] =
            std::min(setRecord.SubStartCards[i], static_cast<std::int16_t>(BetPlan::kLastCardPosition));
    }
    // Each entry claims all positions from its start card to 415, and later entries overwrite
    // earlier ones. With starts 0, 100 and 200, cards 0 to 99 use row base 0, cards 100 to 199 use
    // 22 and the rest up to 415 use 44. Entry 0 needs no pass, as zero already stands for it.
    for (std::int16_t s = 1; s < BetPlan::kSetEntries; ++s) {
        const std::int16_t start = plan.BetSubStarts[static_cast<std::size_t>(s)];
        if (start <= 0) continue;
        for (int card = start; card <= BetPlan::kLastCardPosition; ++card) {
            plan.BetRowBase[static_cast<std::size_t>(card)] =
                static_cast<std::int16_t>(BetPlan::kRowsPerStrategy * s);
            plan.BetSubByCard[static_cast<std::size_t>(card)] = s;
        }
    }

    plan.BackcountActive = 0;
    plan.BetStrategyBuffer = setRecord;
    for (std::size_t i = 0; i < BetPlan::kSetEntries; ++i) {
        // An entry without a start card never comes into force: its file is not opened and its
        // rows stay empty (one unit after the fill).
        BetStrategyRecord entry;
        if (i == 0 || plan.BetSubStarts[i] > 0) {
            const EntryRead read = ReadBetStrategy(dataFolder, plan.BetSubNumbers[i], entry);
            // One unreadable entry refuses the whole set.
            if (read.status != BetLoadStatus::Loaded) return Refuse(read.status, read.message);
            plan.BetStrategyBuffer = entry;
        }
        CopyTables(entry, static_cast<int>(i) * BetPlan::kRowsPerStrategy, plan);
        // The plan has room for only one shuffle bet, one list of last-hand codes, one count range
        // start and one restart mode, so the first entry supplies them for the set.
        if (i == 0) {
            if (!ShuffleBetCodeOf(entry, plan.ShuffleBetCode))
                return Refuse(BetLoadStatus::Damaged, "The betting strategy's shuffle bet is out of range.");
            TakeLastHandCodes(entry, plan);
            plan.BetCountRangeStart = entry.CountRangeStart;
            plan.RestartMode = entry.EnterShoeMultipleTimes != 0 ? -1 : 1;
        }
        plan.StartRuleBySub[i] = entry.StartPlayRule;
        plan.StopRuleBySub[i] = entry.StopPlayRule;
        // An entry with neither rule gets start rule 1. Any entry that has one switches
        // backcounting on for the whole set, and later entries don't switch it off again.
        if (entry.StartPlayRule <= 0 && entry.StopPlayRule <= 0)
            plan.StartRuleBySub[i] = 1;
        else
            plan.BackcountActive = -1;
        plan.StartValueBySub[i] = entry.StartPlayValue;
        plan.StopValueBySub[i] = entry.StopPlayValue;
        plan.BackcountState = plan.BackcountActive;
    }
    // Filling waits until all entries are copied, because it runs over the complete tables and
    // would turn rows not yet copied into ones.
    FillRows(plan.BetPlanFirst);
    FillRows(plan.BetPlanSecond);
    return {BetLoadStatus::Loaded, {}, {}};
}

}  // namespace

std::filesystem::path BetStrategyPath(const std::filesystem::path& dataFolder, std::int32_t number) {
    return ResolveFileNoCase(dataFolder, OwnFiles::kBetStrategies.NameOf(number));
}

// On any refusal both the plan and the player's strategy name stay as they were; only a successful
// load carries a caption.
BetLoadResult LoadBetStrategy(BetPlan& plan, PlayerRecord& player, const BetStrategyContext& context) {
    BetStrategyRecord record;
    const EntryRead read = ReadBetStrategy(context.DataFolder, player.BetStrategyNumber, record);
    if (read.status != BetLoadStatus::Loaded) return Refuse(read.status, read.message);
    if (record.SpotsNeeded > kMaxSpots) return Refuse(BetLoadStatus::TooManySpots, kTooManySpotsText);

    // Built aside and swapped in whole, so that a refused load leaves the old plan in force.
    BetPlan next;
    next.BetUsesRunningCount = record.BetOnRunningCount;
    next.BetMultiActive = record.MultiStrategySet;
    BetLoadResult result =
        record.MultiStrategySet == 0 ? BuildSingle(record, next) : BuildSet(record, context.DataFolder, next);
    if (result.status != BetLoadStatus::Loaded) return result;

    // The save is optional and comes before the swap, so a failed save also leaves the old plan in
    // force.
    if (context.SavePlayer && !context.SavePlayer())
        return Refuse(BetLoadStatus::SaveFailed, "The player's settings could not be saved.");
    plan = std::move(next);

    // The trimmed name is written back to the player as well as used in the caption, so the two
    // agree.
    const std::string name = player.BetStrategyName.Trimmed();
    player.BetStrategyName.Assign(name);
    result.caption = "Casino Ovanta BJ, Casino: " + context.CasinoName +
                     ", Playing Strategy: " + context.PlayStrategyName + ", Betting Strategy: " + name;
    return result;
}

}  // namespace ovanta
