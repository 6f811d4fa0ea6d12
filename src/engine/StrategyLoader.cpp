/*
 * Turns a strategy file and the player's settings into index tables that are ready for play.
 * LoadInto does the work: it picks the rule variant, replaces the codes in the cells with numbers,
 * narrows the indexes to the player's set, then clamps them. LoadPlayStrategy adds the members of
 * a depth set, and ReloadStrategy first loads the side-count strategy and then the active one.
 * Both work on a copy of the state and move it back only on success, so a failed load leaves the
 * strategy in use as it was. The DepthLoading and SideCountLoading flags in the state tell
 * LoadInto which kind of load it is doing.
 */
#include "engine/StrategyLoader.h"

#include <cstdlib>
#include <optional>

#include "base/Rounding.h"
#include "engine/IndexRules.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {

namespace {

// The strategy whose cells stand in wherever an index set or the mask drops the active strategy's
// own index.
constexpr int kBaseStrategyNumber = 5;

struct IndexSetChoice {
    bool Fab4 = false;
    bool Illustrious18 = false;
    bool Sweet16 = false;
    bool Mask = false;
};

// Splits the stored number into its parts. Values above 50 carry Fab4 as an added 100: 101 is Fab4
// with the Illustrious 18, 102 Fab4 with the Sweet 16, and 99 becomes -1, Fab4 with the mask. The
// threshold is 50 and not 100 so that 99 is still caught.
IndexSetChoice ParseIndexSet(int s) {
    IndexSetChoice c;
    if (s > 50) {
        c.Fab4 = true;
        s -= 100;
    }
    c.Illustrious18 = s == 1;
    c.Sweet16 = s == 2;
    c.Mask = s == -1;
    return c;
}

// As used below, flag 0 stands for double after split, 1 for the shoe tables, 2 for soft 17 and 3
// for no hole card.
bool Present(const PlayStrategyRecord& r, int i) {
    return r.VariantPresent[static_cast<std::size_t>(i)] != 0;
}

// With a split of 1, three or more decks count as a shoe.
bool IsShoe(const PlayStrategyRecord& r, int decks) {
    return decks > r.VariantDeckSplit + 1;
}

// Variant w of every kind laid over the tables where it holds an entry.
void Overlay(IndexTableSet& tables, const PlayStrategyRecord& r, int variant,
             const std::array<bool, 100 * kTableKinds>* only = nullptr) {
    for (int kind = 0; kind < kTableKinds; ++kind)
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 10; ++column) {
                // `only`, when given, limits the overlay to the marked cells. It is one flat array
                // with 100 cells per kind.
                if (only != nullptr &&
                    !(*only)[static_cast<std::size_t>(kind * 100 + IndexCell(column, row))])
                    continue;
                const std::int16_t v = r.VariantCell(variant, kStoredKindOf[kind], column, row);
                // An overlay is sparse: a cell without an entry leaves the value beneath it in
                // place.
                if (v > kNoEntry) tables[kind][IndexCell(column, row)] = v;
            }
}

// The rule variant for the table rules in force, with the double-after-split and no-hole-card
// overlays.
IndexTableSet SelectVariantTables(const PlayStrategyRecord& r, int decks, bool h17, bool das,
                                  bool noHoleCard) {
    const bool shoe = IsShoe(r, decks);
    int variant = kBaseRules;
    // Takes the closest variant the record holds. A shoe with soft 17 needs both flags; with only
    // one of them it falls back to the shoe or the soft 17 tables, and with neither to the base
    // rules.
    if (h17 && shoe && Present(r, 1) && Present(r, 2))
        variant = kShoeSoft17Rules;
    else if (shoe && Present(r, 1))
        variant = kShoeRules;
    else if (h17 && Present(r, 2))
        variant = kSoft17Rules;
    IndexTableSet tables{};
    for (int kind = 0; kind < kTableKinds; ++kind)
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 10; ++column)
                tables[kind][IndexCell(column, row)] =
                    r.VariantCell(variant, kStoredKindOf[kind], column, row);
    if (das && Present(r, 0))
        Overlay(tables, r, shoe && Present(r, 1) ? kDoubleAfterSplitShoeOverlay : kDoubleAfterSplitOverlay);
    // Laid last, so it wins over the double-after-split overlay where both hold an entry.
    if (noHoleCard && Present(r, 3)) Overlay(tables, r, kNoHoleCardOverlay);
    return tables;
}

// Running-count strategies: the pivot and the codes that depend on it. False on an overflow.
bool ResolvePivots(StrategyValues& values, const PlayStrategyRecord& r, int decks) {
    std::int64_t sum = 0;
    for (int i = 1; i <= 9; ++i) {
        // A colour-rule tag counts as 5, half a point, in place of its marker value, which would
        // spoil the sum.
        sum += values.CountTags[i] == kColourRuleTag ? 5 : values.CountTags[i];
        sum += values.SecondCountTags[i] == kColourRuleTag ? 5 : values.SecondCountTags[i];
    }
    const auto half = RoundTo16(static_cast<double>(sum) / 2.0);
    if (!half) return false;
    // Four ranks count as ten and share one tag, hence the first 4; the second is the four suits.
    const auto deckTags = NarrowTo16((std::int64_t{values.CountTags[10]} * 4 + *half) * 4);
    if (!deckTags) return false;
    const auto pivot = RoundTo16(static_cast<double>(*deckTags) * decks / 10.0);
    if (!pivot) return false;
    const auto realPivot =
        NarrowTo16(std::int64_t{r.StartCounts[static_cast<std::size_t>(decks - 1)]} + *pivot);
    const auto pivotPlus2 = NarrowTo16(std::int64_t{*pivot} + 2);
    if (!realPivot || !pivotPlus2) return false;
    values.Pivot = *pivot;
    values.RealPivot = *realPivot;

    // Each code is rounded from the unrounded index. A stored 34 is 3.4 and gives 3, -3 for the
    // negated code, and 1 - 3.4 = -2.4, so -2, in the hard stand table.
    const double insurance = r.InsuranceByDecks[static_cast<std::size_t>(decks - 1)] / 10.0;
    const auto insuranceCode = RoundTo16(insurance);
    const auto negInsuranceCode = RoundTo16(-insurance);
    const auto negInsuranceStand = RoundTo16(1.0 - insurance);
    if (!insuranceCode || !negInsuranceCode || !negInsuranceStand) return false;
    for (int kind = 0; kind < kTableKinds; ++kind)
        for (std::int16_t& cell : values.IndexTables[kind]) {
            // One chain per cell, so a number just put in is not taken for another code.
            if (cell == kCodeInsurance)
                cell = *insuranceCode;
            else if (cell == kCodeNegInsurance)
                cell = kind == kHardStandKind ? *negInsuranceStand : *negInsuranceCode;
            else if (cell == kCodePivot)
                cell = values.Pivot;
            else if (cell == kCodeRealPivot)
                cell = values.RealPivot;
            else if (cell == kCodePivotPlus2)
                cell = *pivotPlus2;
        }
    return true;
}

// The cells the Illustrious 18 and Sweet 16 keep, as (kind, total or pair, up card).
struct KeptCell {
    int kind;
    int column;
    int upCard;
};
// Table rows run from up card 2 in row 0 to 10 in row 8, with the ace, up card 1, in row 9.
constexpr int Row(int upCard) {
    return upCard == 1 ? 9 : upCard - 2;
}

// Marks the cells whose active index stays and sets the others to the base strategy. The marks
// that do not depend on `set` are 10 for hard standing and 5 for hard doubling. With the two
// splits of tens that makes 17; insurance, the 18th of the Illustrious 18, is not in these tables.
// The Sweet 16 leaves out the splits.
void ApplyIndexSet(IndexTableSet& tables, const IndexTableSet& base, const IndexSetChoice& set) {
    std::array<bool, 100 * kTableKinds> keep{};
    auto mark = [&](int kind, int column, int upCard) {
        keep[static_cast<std::size_t>(kind * 100 + IndexCell(column, Row(upCard)))] = true;
    };
    if (set.Illustrious18) {
        mark(kSplitKind, 1, 5);  // 10-10
        mark(kSplitKind, 1, 6);
    }
    // Columns count down from the highest total: 17 is column 0 for standing and surrender, 11 is
    // column 0 for doubling.
    const int hardStand16 = 17 - 16, hardStand15 = 17 - 15, hardStand13 = 17 - 13, hardStand12 = 17 - 12;
    mark(kHardStandKind, hardStand16, 9);
    mark(kHardStandKind, hardStand16, 10);
    mark(kHardStandKind, hardStand15, 10);
    mark(kHardStandKind, hardStand13, 2);
    mark(kHardStandKind, hardStand13, 3);
    for (int up = 2; up <= 6; ++up)
        mark(kHardStandKind, hardStand12, up);
    mark(kHardDoubleKind, 11 - 11, 1);
    mark(kHardDoubleKind, 11 - 10, 10);
    mark(kHardDoubleKind, 11 - 10, 1);
    mark(kHardDoubleKind, 11 - 9, 2);
    mark(kHardDoubleKind, 11 - 9, 7);
    // Without Fab4 no surrender cell is marked, so the whole surrender table comes from the base
    // strategy.
    if (set.Fab4) {
        mark(kSurrenderKind, 17 - 15, 9);
        mark(kSurrenderKind, 17 - 15, 10);
        mark(kSurrenderKind, 17 - 15, 1);
        mark(kSurrenderKind, 17 - 14, 10);
    }
    for (int kind = 0; kind < kTableKinds; ++kind)
        for (int cell = 0; cell < 100; ++cell)
            if (!keep[static_cast<std::size_t>(kind * 100 + cell)]) tables[kind][cell] = base[kind][cell];
}

// A mask entry of -1 keeps the active index; any other value puts the base strategy's cell there.
// The base overlays are then laid again over just those cells, so the indexes that were kept stay
// untouched. For double after split, the active record decides whether and which overlay applies,
// while the cells come from the base record.
void ApplyMask(IndexTableSet& tables, const IndexTableSet& base, const IndexMaskBlocks& mask,
               const PlayStrategyRecord& active, const PlayStrategyRecord& baseRecord, int decks, bool das,
               bool noHoleCard) {
    std::array<bool, 100 * kTableKinds> masked{};
    for (int kind = 0; kind < kTableKinds; ++kind)
        for (int cell = 0; cell < 100; ++cell)
            if (mask[kind][cell] != -1) {
                masked[static_cast<std::size_t>(kind * 100 + cell)] = true;
                tables[kind][cell] = base[kind][cell];
            }
    if (das && Present(active, 0)) {
        const bool shoe = IsShoe(active, decks) && Present(active, 1);
        Overlay(tables, baseRecord, shoe ? kDoubleAfterSplitShoeOverlay : kDoubleAfterSplitOverlay, &masked);
    }
    if (noHoleCard && Present(baseRecord, 3)) Overlay(tables, baseRecord, kNoHoleCardOverlay, &masked);
}

// One load into `next`. On failure returns false and sets error; `next` is then discarded.
bool LoadInto(StrategyState& next, const PlayerRecord& player, const IndexMaskBlocks& mask,
              const StrategyFolders& folders, std::string& error, std::string& warning) {
    const IndexSetChoice indexSet = ParseIndexSet(player.IndexSet);
    const int decks = player.Decks;
    // Tables by deck count are indexed with decks - 1 and hold 8 entries, so this has to be
    // settled before any of them is read.
    if (decks < 1 || decks > 8) {
        error = "The number of decks (" + std::to_string(decks) + ") must be 1 to 8 to load a strategy.";
        return false;
    }

    PlayStrategyRecord baseRecord;
    if (!ReadPlayStrategy(folders.DataFolder, kBaseStrategyNumber, baseRecord, error)) return false;

    std::filesystem::path path;
    bool inDataFolder = true;
    // A depth member is looked up by DepthCurrent in the data folder, even if the player's own
    // strategy number is negative.
    if (player.PlayStrategyNumber < 0 && next.Depth.DepthLoading == 0) {
        if (folders.SiblingFolder.empty()) {
            error = "Strategy " + std::to_string(player.PlayStrategyNumber) +
                    " belongs to the strategy generator, but no generator folder is set.";
            return false;
        }
        path = PlayStrategyPath(folders.SiblingFolder, -static_cast<int>(player.PlayStrategyNumber));
        inDataFolder = false;
    } else {
        const int number = next.Depth.DepthLoading != 0 ? next.Depth.DepthCurrent : player.PlayStrategyNumber;
        if (number < 0) {  // 0 is the composite basic strategy
            error = "There is no playing strategy number " + std::to_string(number) + ".";
            return false;
        }
        path = PlayStrategyPath(folders.DataFolder, number);
    }
    PlayStrategyRecord record;
    if (!ReadPlayStrategyFile(path, record, error)) return false;
    // A file in the sibling folder is upgraded in memory only. A failed write to the data folder
    // is just a warning, since the upgraded record is at hand and the next load will upgrade the
    // file again.
    if (UpgradePlayStrategy(record) && inDataFolder) {
        std::string writeError;
        if (!WritePlayStrategyFile(path, record, writeError)) warning += writeError + "\n";
    }

    DepthStrategies& depth = next.Depth;
    // Only a main load sets up the depth set; a member's own depth fields must not replace the set
    // it belongs to.
    if (depth.DepthLoading == 0) {
        depth.DepthActive = record.DepthSetActive;
        if (depth.DepthActive != 0) {
            for (int i = 0; i < kDepthEntries; ++i) {
                const std::int16_t start = record.DepthStartCards[static_cast<std::size_t>(i)];
                // A stored start of 0 also means unused, for the first entry too. An entry 0 in
                // use begins at 0 whatever it stored: starts of 1 and 26 become 0 and 26.
                if (start == kDepthUnused || start == 0) {
                    depth.DepthStart[i] = kDepthUnused;
                } else {
                    depth.DepthStart[i] = i == 0 ? 0 : start;
                    depth.DepthNumber[i] = record.DepthStrategyNumbers[static_cast<std::size_t>(i)];
                }
            }
            depth.DepthCurrent = kDepthNoneLoaded;
        }
    }

    StrategyValues& values = next;
    for (int i = 1; i <= 10; ++i) {
        values.CountTags[i] = record.TagValues[i];
        values.SecondCountTags[i] =
            record.SeparateColourTags != 0 ? record.SecondTagValues[i] : record.TagValues[i];
    }
    values.CountConversion = record.ConversionUnit;
    const std::int16_t rule = record.InsuranceRule;
    // Three values of the rule are codes and are kept as they are; otherwise the index for the
    // deck count applies. The Red Seven code is replaced further down, once the pivot is known.
    values.InsuranceIndex = (rule == kInsuranceByHandRule || rule == kNeverInsure || rule == kRedSevenRule)
                                ? rule
                                : record.InsuranceByDecks[static_cast<std::size_t>(decks - 1)];
    values.InsuranceByHand = record.InsuranceByHand;
    values.StartCounts = record.StartCounts;

    const bool h17 = GetOption(player, Opt::DealerHitsSoft17);
    const bool das = GetOption(player, Opt::DoubleDownAfterSplit);
    const bool noHoleCard = GetOption(player, Opt::NoDealerHoleCard);
    values.IndexTables = SelectVariantTables(record, decks, h17, das, noHoleCard);
    const IndexTableSet base = SelectVariantTables(baseRecord, decks, h17, das, noHoleCard);

    // The state began as a copy of the last one, so the pivots are reset for strategies that do
    // not compute them.
    values.Pivot = 1;
    values.RealPivot = 0;
    if (values.CountConversion == 2 && !ResolvePivots(values, record, decks)) {
        error = "The pivot of " + path.filename().string() + " is out of range.";
        return false;
    }
    for (int kind = 0; kind < kTableKinds; ++kind)
        for (std::int16_t& cell : values.IndexTables[kind])
            if (cell >= kCodeG1 && cell <= kCodeG5)
                cell = record.GroupIndexTable[static_cast<std::size_t>((decks - 1) + 8 * (cell - kCodeG1))];
    if (rule == kRedSevenRule) {
        // The pivot is in whole points and the index in tenths, with two points more above two
        // decks: pivot 2 with six decks gives 20 + 20 = 40.
        const auto index = NarrowTo16(std::int64_t{values.Pivot} * 10 + (decks > 2 ? 20 : 0));
        if (!index) {
            error = "The insurance index of " + path.filename().string() + " is out of range.";
            return false;
        }
        values.InsuranceIndex = *index;
    }
    // A side-count strategy keeps its full tables. For the others this comes after the codes are
    // resolved, so the base cells copied in go only through the clamp and deck steps below.
    if (depth.SideCountLoading == 0) {
        if (indexSet.Illustrious18 || indexSet.Sweet16) ApplyIndexSet(values.IndexTables, base, indexSet);
        if (indexSet.Mask)
            ApplyMask(values.IndexTables, base, mask, record, baseRecord, decks, das, noHoleCard);
    }
    // A ceiling of 99 and a floor of -99 mean no limit.
    const bool clamp = player.IndexCeiling < 99 || player.IndexFloor > -99;
    for (IndexTable& table : values.IndexTables)
        for (std::int16_t& cell : table) {
            if (clamp) cell = ClampIndex(cell, player.IndexFloor, player.IndexCeiling);
            cell = ResolveDeckIndex(cell, decks);
        }

    // A depth member leaves the name and the buffer alone, so they go on describing the main
    // strategy.
    if (depth.DepthLoading == 0) {
        const std::string name = record.StrategyName.Trimmed();
        record.StrategyName.Assign(name);
        next.PlayStrategyName = name;
        next.StrategyBuffer = record;
    }
    return true;
}

// Loads every member of an armed depth set now, so that the switch during play reads no file.
void LoadDepthMembers(StrategyState& next, const PlayerRecord& player, const IndexMaskBlocks& mask,
                      const StrategyFolders& folders, std::string& warning) {
    DepthStrategies& depth = next.Depth;
    // Drops the members of an earlier set, so that none of them can pass for a member of this one.
    depth.MemberLoaded.fill(false);
    if (depth.DepthActive == 0) return;
    for (int i = 0; i < kDepthEntries; ++i) {
        if (depth.DepthStart[i] == kDepthUnused) continue;
        // Each member is loaded into a copy of the main state. DepthLoading makes LoadInto take
        // the number from DepthCurrent, and only the StrategyValues part is kept, so these flags
        // never reach `next`.
        StrategyState member = next;
        member.Depth.DepthLoading = -1;
        member.Depth.DepthCurrent = depth.DepthNumber[i];
        std::string error;
        if (LoadInto(member, player, mask, folders, error, warning)) {
            depth.Members[i] = static_cast<const StrategyValues&>(member);
            depth.MemberLoaded[i] = true;
        } else {
            // A member that fails stays marked as not loaded and adds a warning; the main strategy
            // is still good.
            warning += error + "\n";
        }
    }
}

}  // namespace

// On success Message carries the warnings, if there are any; on failure it holds only the error.
StrategyLoadResult LoadPlayStrategy(StrategyState& state, const PlayerRecord& player,
                                    const IndexMaskBlocks& mask, const StrategyFolders& folders) {
    StrategyLoadResult result;
    StrategyState next = state;
    std::string error;
    if (!LoadInto(next, player, mask, folders, error, result.Message)) {
        result.Ok = false;
        result.Message = error;
        return result;
    }
    if (next.Depth.DepthLoading == 0) LoadDepthMembers(next, player, mask, folders, result.Message);
    next.Loaded = true;
    state = std::move(next);
    while (!result.Message.empty() && result.Message.back() == '\n')
        result.Message.pop_back();
    return result;
}

StrategyLoadResult ReloadStrategy(StrategyState& state, const PlayerRecord& player,
                                  const IndexMaskBlocks& mask, const StrategyFolders& folders) {
    StrategyState next = state;
    std::string warning;
    // The side-count strategy has to come first: its tables are built from the index tables and
    // the buffer that the active load then overwrites. With number 0 the side-count tables stay as
    // the state held them.
    if (player.SideCountStrategyNumber != 0) {
        const auto number = NarrowTo16(player.SideCountStrategyNumber);
        if (!number) return {false, "The side-count strategy number is out of range."};
        PlayerRecord sideCountPlayer = player;
        sideCountPlayer.PlayStrategyNumber = *number;
        next.Depth.SideCountLoading = -1;
        StrategyLoadResult side = LoadPlayStrategy(next, sideCountPlayer, mask, folders);
        // Must be cleared before the active load, which would otherwise skip the player's index
        // set and mask.
        next.Depth.SideCountLoading = 0;
        if (!side.Ok) return side;
        if (!side.Message.empty()) warning += side.Message + "\n";
        BuildSideCountTables(next);
    }
    StrategyLoadResult active = LoadPlayStrategy(next, player, mask, folders);
    if (!active.Ok) return active;
    state = std::move(next);
    active.Message = warning + active.Message;
    while (!active.Message.empty() && active.Message.back() == '\n')
        active.Message.pop_back();
    return active;
}

// Rearranges the tables just loaded so that a cell is found by up card and total. It relies on
// StrategyBuffer and the index tables coming from the same load.
void BuildSideCountTables(StrategyState& state) {
    SideCountTables& side = state.SideCount;
    const PlayStrategyRecord& record = state.StrategyBuffer;
    // Every rank is set afresh: a reload with another side-count strategy must not keep the old ranks.
    for (int i = 0; i <= 9; ++i)
        side.SideCountRanks[i + 1] = record.SideCountCards[static_cast<std::size_t>(i)] != 0 ? 1 : 0;
    auto& t = side.Tables;
    for (int k = 0; k <= 9; ++k) {
        // Each up card has 30 places, starting at 30 * (up card - 1): the ace, row 9, at 0, up
        // card 2 at 30 and 10 at 270. Hard 16 against a 10 is row 8, column 1, and lands at 270 +
        // 17 - 1 = 286.
        const int b = 30 * (k == 9 ? 0 : k + 1);
        for (int m = 0; m <= 7; ++m)
            t[kSideSoftStand][b + 9 - m] = state.SoftStandTable()[IndexCell(m + 1, k)];
        for (int m = 0; m <= 9; ++m)
            t[kSideHardStand][b + 17 - m] = state.HardStandTable()[IndexCell(m, k)];
        for (int m = 0; m <= 6; ++m)
            t[kSideHardDouble][b + 11 - m] = state.HardDoubleTable()[IndexCell(m, k)];
        // Column 0 holds the pair of aces and goes to place 1, apart from the others, which run
        // from 10 in column 1 down to 2 in column 9.
        t[kSideSplit][b + 1] = state.SplitTable()[IndexCell(0, k)];
        for (int m = 1; m <= 9; ++m)
            t[kSideSplit][b + 11 - m] = state.SplitTable()[IndexCell(m, k)];
        for (int m = 0; m <= 7; ++m)
            t[kSideSoftDouble][b + 10 - m] = state.SoftDoubleTable()[IndexCell(m, k)];
        for (int m = 0; m <= 9; ++m)
            t[kSideSurrender][b + 17 - m] = state.SurrenderTable()[IndexCell(m, k)];
    }
}

}  // namespace ovanta
