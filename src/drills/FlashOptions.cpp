/*
 * Turns the drill's option page into stored form and back, and builds the list of situations a run
 * draws from. Choices travel as single bits in one word, while the numeric settings go through
 * separate record fields that are brought into range on the way in and out. The list comes either
 * from fixed tables or from a walk over the mask, index or error tables, limited to the checked
 * boxes. Packing and unpacking must stay exact mirrors, because the bits carry no labels.
 */
#include "drills/FlashOptions.h"

#include <algorithm>

#include "engine/Options.h"

namespace ovanta {

namespace {

// Pops count bits for the buttons of one group, first popped first; a set bit chooses its button.
void PopGroup(std::int32_t& bits, int& choice, int firstPopped, int step, int count) {
    for (int i = 0; i < count; ++i)
        if (PopOptionBit(bits)) choice = firstPopped + i * step;
}

FlashSituation At(int upCard, int hand, int kind) {
    // Rows run 2 to 10 and then the ace, so an ace lands in row 9. Up card 10 with hand 16 gives 8
    // * 256 + 16 = 2064.
    const int row = upCard == 1 ? 9 : upCard - 2;
    return {static_cast<std::int16_t>(row * 256 + hand), static_cast<std::int16_t>(kind)};
}

// Up card (1 = ace) with its hands, in list order.
struct Group {
    int UpCard;
    std::vector<int> Hands;
};

void Append(std::vector<FlashSituation>& list, int kind, const std::vector<Group>& groups) {
    for (const Group& g : groups)
        for (int hand : g.Hands)
            list.push_back(At(g.UpCard, hand, kind));
}

// One "Situations" box's table: its box, kind, TableKind, columns and hand codes.
struct TableWalk {
    int Box;
    int Kind;
    int TableKind;
    int Columns;
    int FirstHand;  // hand code of column 0; each column one less
};

// Box, Kind and TableKind number the same six situations differently, so each row ties the three
// together. The order of rows is also the order in which a walked list is filled.
constexpr std::array<TableWalk, 6> kWalks = {{
    {kBoxHardHitStand, kFlashHardHitStand, 0, 8, 17},
    {kBoxHardDouble, kFlashHardDouble, 1, 7, 11},
    {kBoxSplits, kFlashSplit, 3, 10, 11},
    {kBoxSurrender, kFlashSurrender, 5, 6, 17},
    {kBoxSoftHitStand, kFlashSoftHitStand, 4, 8, 9},
    {kBoxSoftDouble, kFlashSoftDouble, 2, 8, 9},
}};

// Calls value with a table kind and a cell number, and lists the cells it accepts. Cells are
// numbered ten to a row even where a table uses fewer columns. In the hard hit/stand table, row 8
// column 1 is cell 81 and becomes hand 17 - 1 = 16 against a 10, code 2064. The six tables
// together walk 470 cells, which stays below the list capacity.
template <typename CellValue>
void WalkTables(const FlashDrillOptions& o, std::vector<FlashSituation>& list, CellValue value) {
    for (const TableWalk& w : kWalks) {
        if (!o.Situations[static_cast<std::size_t>(w.Box)]) continue;
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < w.Columns; ++c)
                if (value(w.TableKind, r * 10 + c) && list.size() < kFlashListCapacity)
                    list.push_back({static_cast<std::int16_t>(r * 256 + w.FirstHand - c),
                                    static_cast<std::int16_t>(w.Kind)});
    }
}

}  // namespace

bool FlashDrillOptions::AnySituation() const {
    return std::any_of(Situations.begin(), Situations.end(), [](bool b) { return b; });
}

// Each button group writes one bit per button, so a value outside its group writes only zeros and
// unpacks as the default. A default page sets bits 26, 18, 15 to 9, 6 and 2, which is 0x0404FE44.
// A new option cannot be inserted between the others without shifting the meaning of words already
// stored.
std::int32_t PackFlashOptions(const FlashDrillOptions& o) {
    std::int32_t w = 0;
    PushOptionBit(w, o.Gorilla);
    for (int i = 0; i <= 6; ++i)
        PushOptionBit(w, o.Hands == i);
    PushOptionBit(w, o.Count == kCountIndexTest);
    for (int i = 0; i <= 2; ++i)
        PushOptionBit(w, o.Count == i);
    for (bool b : o.Situations)
        PushOptionBit(w, b);
    for (int i = 0; i <= 2; ++i)
        PushOptionBit(w, o.TimerMode == i);
    for (int i = 0; i <= 3; ++i)
        PushOptionBit(w, o.Cards == i);
    for (int i = 0; i <= 2; ++i)
        PushOptionBit(w, o.Testing == i);
    return w;
}

FlashDrillOptions UnpackFlashOptions(std::int32_t word) {
    FlashDrillOptions o;
    word &= 0x0FFFFFFF;
    // A default page never packs to 0, so 0 can stand for a record with nothing stored, and all
    // six boxes stay checked.
    if (word == 0) return o;
    // The boxes are independent, so they start cleared here; otherwise a clear bit could not
    // uncheck one.
    o.Situations = {};
    std::int32_t bits = word;
    // Bits come off in the reverse of the packing order, last button first. If a group has several
    // bits set, the lowest numbered button is popped last and wins.
    PopGroup(bits, o.Testing, 2, -1, 3);
    PopGroup(bits, o.Cards, 3, -1, 4);
    PopGroup(bits, o.TimerMode, 2, -1, 3);
    for (int i = 5; i >= 0; --i)
        if (PopOptionBit(bits)) o.Situations[static_cast<std::size_t>(i)] = true;
    PopGroup(bits, o.Count, 2, -1, 3);
    // Popped after the other three Count buttons, so it overrides them when both are set.
    if (PopOptionBit(bits)) o.Count = kCountIndexTest;
    PopGroup(bits, o.Hands, 6, -1, 7);
    if (PopOptionBit(bits)) o.Gorilla = true;
    return o;
}

// Every mode other than 0 uses the alarm range, so a speed of 5 stays 5 in Auto but becomes 10
// with an alarm.
int FlashSpeedInRange(int speed, int timerMode) {
    return timerMode == 0 ? std::clamp(speed, kFlashSpeedAutoLow, kFlashSpeedAutoHigh)
                          : std::clamp(speed, kFlashAlarmLow, kFlashAlarmHigh);
}

// The option word is unpacked first because the speed range depends on its timer mode. A stored 0
// means not set for decks and speed and gives 4 and 50, while other values are clamped: -3 decks
// become 1.
FlashDrillOptions LoadFlashOptions(const PlayerRecord& record) {
    FlashDrillOptions o = UnpackFlashOptions(record.FlashOptions);
    const auto& s = record.DrillSettings;
    o.SetCount = std::clamp<int>(s.Flash1, -kFlashSetLimit, kFlashSetLimit);
    o.Rounds = s.Flash2 < 2 ? 50 : s.Flash2;
    o.Decks = s.Flash3 == 0 ? 4 : std::clamp<int>(s.Flash3, 1, 8);
    o.Speed = FlashSpeedInRange(s.Flash4 == 0 ? 50 : s.Flash4, o.TimerMode);
    return o;
}

void StoreFlashOptions(const FlashDrillOptions& o, PlayerRecord& record) {
    record.FlashOptions = PackFlashOptions(o);
    auto& s = record.DrillSettings;
    s.Flash1 = static_cast<std::int16_t>(std::clamp(o.SetCount, -kFlashSetLimit, kFlashSetLimit));
    // Limited only to what 16 bits hold; LoadFlashOptions turns anything below 2 into 50.
    s.Flash2 = static_cast<std::int16_t>(std::clamp(o.Rounds, -32768, 32767));
    s.Flash3 = static_cast<std::int16_t>(std::clamp(o.Decks, 1, 8));
    s.Flash4 = static_cast<std::int16_t>(FlashSpeedInRange(o.Speed, o.TimerMode));
}

std::string FlashStepText(int hands) {
    // Indexed by the FlashHands values, so the captions must keep the enum's order.
    static const std::array<const char*, 7> kCaptions = {
        "Default Hands",        "Play Errors",       "Mask", "Illustrious 18", "Drill Errors",
        "Drill && Play Errors", "Hands with Indexes"};
    return kCaptions[static_cast<std::size_t>(std::clamp(hands, 0, 6))];
}

std::vector<FlashSituation> DefaultFlashHands() {
    std::vector<FlashSituation> list;
    // The groups below add up to exactly 127 entries. Some hands are listed twice, such as hard 16
    // against a 10, so the list must not be treated as a set.
    list.reserve(127);
    Append(list, kFlashHardHitStand,
           {{2, {15, 14, 13, 12}},
            {3, {14, 13, 12}},
            {4, {14, 13, 12}},
            {5, {13, 12}},
            {6, {13, 12}},
            {7, {16}},
            {8, {16}},
            {9, {16, 15}},
            {10, {16, 15, 14}},
            {1, {16, 15}}});
    Append(list, kFlashHardDouble, {{2, {9}}, {3, {9}}, {4, {9}}, {5, {9}}});
    Append(list, kFlashSoftDouble, {{5, {8}}});
    Append(list, kFlashHardDouble,
           {{6, {9, 8}}, {7, {10, 9, 8}}, {8, {10, 9}}, {9, {11, 10}}, {10, {11, 10}}, {1, {11, 10}}});
    Append(list, kFlashSplit,
           {{2, {9, 7, 6, 3, 2}},
            {3, {9, 7, 6, 3, 2}},
            {4, {10, 9, 7, 6, 3, 2}},
            {5, {10, 9, 7, 6, 5, 4, 2}},
            {6, {10, 9, 7, 6, 5, 4}},
            {7, {9, 7}},
            {8, {9, 7}},
            {9, {11, 9, 7}},
            {10, {11, 8}},
            {1, {11, 8}}});
    Append(list, kFlashHardHitStand, {{8, {16, 15}}, {9, {16, 15, 14}}, {10, {16, 15, 14}}, {1, {16, 15}}});
    Append(list, kFlashSoftHitStand,
           {{6, {7, 6}}, {7, {7, 6}}, {8, {7}}, {9, {8, 7}}, {10, {8, 7}}, {1, {8, 7}}});
    Append(list, kFlashSoftDouble,
           {{2, {6, 5, 4}},
            {3, {6, 5, 4, 3, 2}},
            {4, {6, 5, 4, 3, 2}},
            {5, {7, 6, 5, 4, 3, 2}},
            {6, {7, 6, 5, 4, 3, 2}}});
    return list;
}

std::vector<FlashSituation> IllustriousHands() {
    std::vector<FlashSituation> list;
    // Codes are row * 256 + hand: 1808 is 7 * 256 + 16, a 16 against a 9, and 268 is a 12 against
    // a 3.
    for (std::int16_t code : {13, 12, 269, 268, 524, 780, 1036, 1808, 2064, 2063})
        list.push_back({code, kFlashHardHitStand});
    for (std::int16_t code : {9, 1289, 2058, 2315, 2314})
        list.push_back({code, kFlashHardDouble});
    for (std::int16_t code : {778, 1034})
        list.push_back({code, kFlashSplit});
    return list;
}

// The two fixed lists ignore the Situations boxes here; ComposeSituation turns down their entries
// later if the box is not checked. A source pointer that is null leaves the list empty and so
// gives the same message as a table with no matching cell.
FlashListResult BuildFlashList(const FlashDrillOptions& o, const FlashListSources& s) {
    FlashListResult result;
    switch (o.Hands) {
        case kHandsIllustrious:
            result.List = IllustriousHands();
            return result;
        case kHandsMask:
            if (s.DrillCells)
                WalkTables(o, result.List,
                           [&](int kind, int cell) { return s.DrillCells->Cell(kind, cell) != 0; });
            if (result.List.empty())
                result.Message =
                    "You have CUSTOM set. Use the Set Mask button to select hands and Situations to select "
                    "the "
                    "tables to be used";
            return result;
        case kHandsIndexes:
            if (s.Indexes)
                WalkTables(o, result.List, [&](int kind, int cell) {
                    const std::int16_t v =
                        (*s.Indexes)[static_cast<std::size_t>(kind)][static_cast<std::size_t>(cell)];
                    // These two values mark cells without a numeric index, the same markers that
                    // FlashRound.cpp names kNever and kAlways.
                    return v != 32000 && v != -32000;
                });
            if (result.List.empty())
                result.Message =
                    "You have an INDEXES option set. There are no indexes for the situations specified.";
            return result;
        case kHandsPlayErrors:
        case kHandsDrillErrors:
        case kHandsBothErrors:
            if (s.Errors)
                WalkTables(o, result.List, [&](int kind, int cell) {
                    // Play errors fill the first six tables of 100 cells and drill errors the next
                    // six. For splits, kind 3, cell 81 is read at 381 for play and 981 for drill.
                    const int play = s.Errors->Tables[static_cast<std::size_t>(kind * 100 + cell)];
                    const int drill = s.Errors->Tables[static_cast<std::size_t>((6 + kind) * 100 + cell)];
                    const int value = o.Hands == kHandsPlayErrors    ? play
                                      : o.Hands == kHandsDrillErrors ? drill
                                                                     : play + drill;
                    return value != 0;
                });
            if (result.List.empty())
                result.Message =
                    "You have an ERRORS option set. There have been no errors of the type and situation "
                    "specified.";
            return result;
        default:
            result.List = DefaultFlashHands();
            return result;
    }
}

// Boxes 2 and 5 together give 6, while box 3 alone gives 3.
int FlashSubDrill(const std::array<bool, 6>& situations) {
    int checked = 0;
    int last = -1;
    for (int i = 0; i < 6; ++i)
        if (situations[static_cast<std::size_t>(i)]) {
            ++checked;
            last = i;
        }
    if (checked == 0) return -1;
    return checked == 1 ? last : 6;
}

}  // namespace ovanta
