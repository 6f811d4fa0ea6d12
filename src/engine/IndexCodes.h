/*
 * Defines the vocabulary of the strategy index tables: the order of the table kinds in memory and
 * in stored records, the rule variants, and the special values a cell may hold instead of a plain
 * count threshold. Decision code tests a cell for these values before comparing it with the count.
 * The numbers are data as well as names, since they appear in table cells and serve as array
 * positions, so renumbering one changes the meaning of existing tables.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ovanta {

// The order of IndexTables, of the index mask blocks and of the strategy-table window.
enum TableKind : int {
    kHardStandKind = 0,
    kHardDoubleKind = 1,
    kSoftDoubleKind = 2,
    kSplitKind = 3,
    kSoftStandKind = 4,
    kSurrenderKind = 5,
};
inline constexpr int kTableKinds = 6;

// The kind order inside a PlayStrategyRecord's VariantTables.
enum StoredTableKind : int {
    // This order differs from TableKind, so a kind must go through kStoredKindOf before it selects
    // a stored table: kSplitKind is 3 in memory but 0 here.
    kStoredSplit = 0,
    kStoredHardStand = 1,
    kStoredSoftDouble = 2,
    kStoredHardDouble = 3,
    kStoredSoftStand = 4,
    kStoredSurrender = 5,
};

// StoredTableKind of each TableKind.
inline constexpr std::array<int, kTableKinds> kStoredKindOf = {
    kStoredHardStand, kStoredHardDouble, kStoredSoftDouble, kStoredSplit, kStoredSoftStand, kStoredSurrender};

// Values 0 to 3 combine two flags, 1 for shoe and 2 for soft 17, so both together give 3. From 4
// on the values are plain numbers, not flags.
enum RuleVariant : int {
    kBaseRules = 0,
    kShoeRules = 1,
    kSoft17Rules = 2,
    kShoeSoft17Rules = 3,
    kDoubleAfterSplitOverlay = 4,
    kDoubleAfterSplitShoeOverlay = 5,
    kNoHoleCardOverlay = 6,
};

// Special index values.
inline constexpr std::int16_t kNeverAct = 32000;
// Works as a threshold without special handling, because ordinary counts lie far above it. It sits
// one below kReversedLow and so is not taken for a reversed index.
inline constexpr std::int16_t kAlwaysAct = -32000;
inline constexpr std::int16_t kNoEntry = -32222;
inline constexpr std::int16_t kReversedLow = -31999;
inline constexpr std::int16_t kReversedHigh = -31001;
// The reversed range therefore covers thresholds from -499 (-31999 + 31500) to 499 (-31001 +
// 31500).
inline constexpr std::int16_t kReversedBias = 31500;  // a reversed index acts below value + 31500
// Lies outside the footnote codes 1001..1047, so it has no text in IndexFootnotes.
inline constexpr std::int16_t kSplitVrReversed = 1098;
inline constexpr std::int16_t kInsuranceByHandRule = 9998;
inline constexpr std::int16_t kNeverInsure = 9999;
inline constexpr std::int16_t kRedSevenRule = -9999;
inline constexpr std::int16_t kColourRuleTag = 10000;

constexpr bool IsReversedIndex(int value) {
    return value >= kReversedLow && value <= kReversedHigh;
}

// Footnote codes 1000 + k.
enum IndexCode : std::int16_t {
    // Codes run without a gap to 1047 in step with IndexFootnotes: kCodeVR, 1017, finds its text
    // at element 16. A new code belongs at the end, with its text added there too.
    kCodeA = 1001,
    kCodeB = 1002,
    kCodeC = 1003,
    kCodeD = 1004,
    kCodeE = 1005,
    kCodeF = 1006,
    kCodeG = 1007,
    kCodeH = 1008,
    kCodeI = 1009,
    kCodePivot = 1010,
    kCodePivotPlus2 = 1011,
    kCodeL = 1012,
    kCodeM = 1013,
    kCodeN = 1014,
    kCodeInsurance = 1015,
    kCodeNegInsurance = 1016,
    kCodeVR = 1017,
    kCodeVP = 1018,
    kCodeQ = 1019,
    kCodeR = 1020,
    // 1022 and 1023 have no names here but are valid: code testing the range from S3 to S6 derives
    // the card limit from the value, so the four must stay consecutive.
    kCodeS3 = 1021,
    kCodeS6 = 1024,
    // The same holds for 1026 and 1027, the D4 and D5 codes.
    kCodeD3 = 1025,
    kCodeD6 = 1028,
    kCodeR3 = 1029,
    kCodeR3Star = 1030,
    kCodeR4 = 1031,
    kCodeRh = 1032,
    kCodeS4Star = 1033,
    kCodeS5Star = 1034,
    kCodeS5Suited = 1035,
    kCodeS5Spaded = 1036,
    kCodeS6Spaded = 1037,
    kCodePDollar = 1038,
    kCodeQC = 1039,
    kCodeKC = 1040,
    kCodeSC = 1041,
    kCodeRealPivot = 1042,
    kCodeG1 = 1043,
    kCodeG5 = 1047,
};

// Text of footnote code 1000 + k at element k - 1.
inline constexpr std::array<std::string_view, 47> IndexFootnotes = {
    "*A - Surrender 10,6 only",
    "*B - Surrender except for 8,7",
    "*C - 7,7 Hit < 0; else Hit < 13",
    "*D - Stand with 3 or more cards",
    "*E - <-6 Hit; >6 Double; else Double if not 6,2",
    "*F - 7,7 Hit < 1; else Hit < 15",
    "*G - 15; 7,7 Hit < 6 with 2-deck; Hit < 11 with shoe",
    "*H - Hit < 2 with shoe; else Hit < 0",
    "*I - Hit unless 7,7 vs. 10 and >= -6",
    "*J - Pivot",
    "*K - Pivot+2",
    "*L - Hit unless 7,7 vs. 10 and >= -1",
    "*M - If 9,5 then 6 else 5",
    "*N - If 7,7: 0 for 1 deck or 4 for 2 deck; else hit",
    "*O - Use Insurance Table",
    "*P - Use Negative of Insurance Table",
    "*VR - 21 + 3 * remaining decks",
    "*VP - 21 - 7 * remaining decks",
    "*Q - Hit 10,2",
    "*R - Don't Double 2,9 and 3,8",
    "*S3 - Stand, except hit with 3 or more cards",
    "*S4 - Stand, except hit with 4 or more cards",
    "*S5 - Stand, except hit with 5 or more cards",
    "*S6 - Stand, except hit with 6 or more cards",
    "*D3 - Double, except hit with 3 or more cards",
    "*D4 - Double, except hit with 4 or more cards",
    "*D5 - Double, except hit with 5 or more cards",
    "*D6 - Double, except hit with 6 or more cards",
    "*R3 - Surrender, except hit with 3 or more cards",
    "*R3* - Stand with 3 or 4 cards and hit with 5 cards",
    "*R4 - Surrender, except hit with 4 or more cards",
    "*Rh - Surrender on first two cards, otherwise hit",
    "*S4* - Hit with 4 or more cards or any 678 possible",
    "*S5* - Hit with 5 or more cards or any 678 possible",
    "*S5' - Hit with 5 or more cards or suited 678 possible",
    "*S5\" - Hit with 5 or more cards or spaded 678 possible",
    "*S6\" - Hit with 6 or more cards or spaded 678 possible",
    "*P$ - Split, except hit when two sevens are suited",
    "*QC - for 1, 2, 4, 6 & 8 decks - 2, 0, -3, -6 & -10",
    "*KC - Key Count",
    "*SC - Starting Count",
    "*RP - Real Pivot",
    "*G1 - Group I",
    "*G2 - Group II",
    "*G3 - Group III",
    "*G4 - Group IV",
    "*G5 - Group V",
};

}  // namespace ovanta
