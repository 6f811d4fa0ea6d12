/*
 * Pins down the byte layout of PlayerRecord and NamesHeaderRecord. Two hand-written slot tables
 * drive BuildFixture, which fills a buffer with values computed from each element's own offset.
 * The tests decode that buffer, compare members by name with the value expected at their offset
 * through the ExpectAt overloads, then encode the record and require the same bytes back. The
 * sentinel functions serve both the writing and the checking side. A separate test asks
 * CheckRecordLayout whether the codec's own field lists cover the records.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/NamesHeaderRecord.h"
#include "engine/PlayerRecord.h"

namespace ovanta {
namespace {

// The stored layouts written out by hand, apart from the field lists the codec uses: each entry is
// an offset, a kind and an element count (bytes for texts and reserved space).
enum class K { I16, I32, F32, Cur, Text, Res };
// A slot covers count times ElementSize(kind) bytes, and the next slot has to begin right after
// it: {468, K::I16, 12} covers 24 bytes, so 492 follows.
struct Slot {
    std::size_t offset;
    K kind;
    std::size_t count;
};

// The last entry ends at 192 + 60 = 252, which must equal NamesHeaderRecord::kSize. Bytes depend
// on offset and kind only, so the five short reserved entries from 148 to 163 fill the buffer just
// as one 16-byte entry would.
const std::vector<Slot> kHeaderLayout = {
    {0, K::Text, 30}, {30, K::Res, 118}, {148, K::Res, 2}, {150, K::Res, 2},
    {152, K::Res, 4}, {156, K::Res, 4},  {160, K::Res, 4}, {164, K::I16, 1},
    {166, K::I32, 1}, {170, K::I32, 1},  {174, K::I32, 1}, {178, K::I32, 1},
    {182, K::Res, 4}, {186, K::I32, 1},  {190, K::I16, 1}, {192, K::Res, 60},
};

// Fields follow one another without alignment padding, so numbers can start at odd offsets, as the
// 417 two-byte values at 937 do. The last reserved run ends at 6814 + 1966 = 8780, which must
// equal PlayerRecord::kSize. Giving a meaning to bytes inside a reserved run means splitting that
// entry while the offsets after it stay put.
const std::vector<Slot> kPlayerLayout = {
    {0, K::Text, 30},     {30, K::I16, 1},      {32, K::Res, 1},     {33, K::Text, 1},
    {34, K::Res, 2},      {36, K::Text, 201},   {237, K::Text, 201}, {438, K::I16, 1},
    {440, K::I16, 1},     {442, K::I16, 1},     {444, K::I16, 1},    {446, K::I16, 1},
    {448, K::I16, 1},     {450, K::I16, 1},     {452, K::I16, 1},    {454, K::I16, 1},
    {456, K::I16, 1},     {458, K::I16, 1},     {460, K::Cur, 1},    {468, K::I16, 12},
    {492, K::Text, 1},    {493, K::Text, 1},    {494, K::Text, 1},   {495, K::Text, 1},
    {496, K::I16, 1},     {498, K::I16, 1},     {500, K::I16, 1},    {502, K::I16, 1},
    {504, K::I16, 1},     {506, K::I16, 1},     {508, K::I16, 1},    {510, K::I16, 1},
    {512, K::I16, 1},     {514, K::I16, 1},     {516, K::I16, 1},    {518, K::I16, 1},
    {520, K::I32, 1},     {524, K::I16, 1},     {526, K::I16, 1},    {528, K::I16, 1},
    {530, K::I16, 51},    {632, K::Res, 10},    {642, K::I16, 1},    {644, K::I16, 1},
    {646, K::I16, 1},     {648, K::I16, 1},     {650, K::Res, 4},    {654, K::I16, 6},
    {666, K::I16, 6},     {678, K::I16, 6},     {690, K::I16, 6},    {702, K::I16, 6},
    {714, K::Text, 60},   {774, K::I16, 1},     {776, K::I16, 6},    {788, K::I16, 6},
    {800, K::I32, 1},     {804, K::I16, 1},     {806, K::I16, 1},    {808, K::Res, 2},
    {810, K::I16, 1},     {812, K::I16, 1},     {814, K::I32, 1},    {818, K::I16, 1},
    {820, K::I16, 1},     {822, K::I16, 1},     {824, K::I16, 1},    {826, K::I16, 1},
    {828, K::Res, 2},     {830, K::I16, 1},     {832, K::I16, 1},    {834, K::I16, 1},
    {836, K::I16, 1},     {838, K::I16, 1},     {840, K::I16, 1},    {842, K::Res, 2},
    {844, K::I32, 1},     {848, K::I32, 1},     {852, K::I32, 1},    {856, K::I32, 1},
    {860, K::I32, 1},     {864, K::I32, 1},     {868, K::I32, 1},    {872, K::I16, 1},
    {874, K::I16, 1},     {876, K::I16, 1},     {878, K::I16, 1},    {880, K::Cur, 1},
    {888, K::Text, 1},    {889, K::Text, 1},    {890, K::I16, 1},    {892, K::I16, 1},
    {894, K::I16, 1},     {896, K::I32, 1},     {900, K::I16, 1},    {902, K::I16, 1},
    {904, K::I16, 1},     {906, K::I16, 1},     {908, K::Res, 29},   {937, K::I16, 417},
    {1771, K::I16, 1},    {1773, K::Res, 6},    {1779, K::I16, 1},   {1781, K::Res, 4},
    {1785, K::I16, 1},    {1787, K::I16, 1},    {1789, K::Text, 1},  {1790, K::Res, 5},
    {1795, K::I16, 1},    {1797, K::I16, 11},   {1819, K::Res, 20},  {1839, K::I16, 1},
    {1841, K::Res, 16},   {1857, K::I16, 1},    {1859, K::Res, 30},  {1889, K::I16, 10},
    {1909, K::Res, 37},   {1946, K::F32, 1},    {1950, K::Res, 2},   {1952, K::I16, 1},
    {1954, K::I16, 1},    {1956, K::I16, 1},    {1958, K::Res, 2},   {1960, K::I16, 1},
    {1962, K::I16, 1},    {1964, K::Res, 4},    {1968, K::I32, 1},   {1972, K::I16, 42},
    {2056, K::Res, 4},    {2060, K::I16, 357},  {2774, K::I16, 7},   {2788, K::I32, 1},
    {2792, K::Text, 40},  {2832, K::I16, 1},    {2834, K::I16, 1},   {2836, K::I16, 1},
    {2838, K::I32, 1},    {2842, K::Res, 4},    {2846, K::I16, 1},   {2848, K::I16, 1},
    {2850, K::I32, 1},    {2854, K::Cur, 1},    {2862, K::Cur, 1},   {2870, K::Cur, 1},
    {2878, K::Cur, 1},    {2886, K::Cur, 1},    {2894, K::Cur, 1},   {2902, K::Cur, 1},
    {2910, K::I16, 1},    {2912, K::I32, 1},    {2916, K::Res, 326}, {3242, K::I16, 1},
    {3244, K::I16, 1},    {3246, K::I32, 1},    {3250, K::I32, 1},   {3254, K::Res, 4},
    {3258, K::I32, 1},    {3262, K::I32, 1},    {3266, K::I32, 1},   {3270, K::I32, 1},
    {3274, K::I16, 1},    {3276, K::I16, 1},    {3278, K::I16, 600}, {4478, K::I16, 1},
    {4480, K::I16, 1},    {4482, K::I16, 1},    {4484, K::I16, 8},   {4500, K::I16, 1},
    {4502, K::I16, 1},    {4504, K::I32, 4},    {4520, K::I16, 11},  {4542, K::I16, 1},
    {4544, K::I16, 1},    {4546, K::I32, 1},    {4550, K::I16, 6},   {4562, K::I16, 1},
    {4564, K::Text, 21},  {4585, K::I16, 1},    {4587, K::I16, 1},   {4589, K::I16, 1},
    {4591, K::I16, 1},    {4593, K::Text, 50},  {4643, K::Text, 20}, {4663, K::Text, 50},
    {4713, K::I16, 1},    {4715, K::Text, 25},  {4740, K::I16, 60},  {4860, K::I16, 60},
    {4980, K::Text, 300}, {5280, K::I16, 1},    {5282, K::I32, 1},   {5286, K::I16, 1},
    {5288, K::I16, 300},  {5888, K::I16, 1},    {5890, K::I16, 11},  {5912, K::I16, 1},
    {5914, K::I16, 1},    {5916, K::I16, 1},    {5918, K::Res, 6},   {5924, K::I16, 13},
    {5950, K::I16, 1},    {5952, K::I16, 11},   {5974, K::I16, 1},   {5976, K::I16, 1},
    {5978, K::I16, 1},    {5980, K::Text, 50},  {6030, K::Res, 6},   {6036, K::I16, 1},
    {6038, K::I16, 1},    {6040, K::I32, 1},    {6044, K::I16, 1},   {6046, K::I32, 1},
    {6050, K::I32, 1},    {6054, K::I16, 4},    {6062, K::I16, 1},   {6064, K::I32, 24},
    {6160, K::I16, 1},    {6162, K::Text, 624}, {6786, K::I16, 1},   {6788, K::I16, 1},
    {6790, K::I16, 1},    {6792, K::I16, 1},    {6794, K::I16, 1},   {6796, K::I32, 1},
    {6800, K::I16, 1},    {6802, K::I16, 1},    {6804, K::I16, 1},   {6806, K::I16, 1},
    {6808, K::I16, 1},    {6810, K::I16, 1},    {6812, K::I16, 1},   {6814, K::Res, 1966},
};

// Every element holds a sentinel made from its own offset, so a field read from the wrong place
// shows at once.
std::int16_t S16(std::size_t p) {
    // Offsets stay below 8780 here, so the cast loses nothing and the sentinel is the offset
    // itself: element 3 of TableLimits, at 474, holds 474.
    return static_cast<std::int16_t>(p);
}
std::int32_t S32(std::size_t p) {
    // Both 16-bit halves carry the offset, so a read that drops the upper half gives another
    // value. Offset 520 yields 34079240; the highest 32-bit slot, 6796, yields 445389452, still
    // inside the signed range.
    return static_cast<std::int32_t>(p * 65536 + p);
}
float SF(std::size_t p) {
    // A quarter is exact in binary, so offset 1946 gives exactly 1946.25 and the checks can
    // compare floats for equality.
    return static_cast<float>(p) + 0.25F;
}
Money SMoney(std::size_t p) {
    // Widened first so that the product is formed in 64 bits: offset 2854 gives 2854008562, beyond
    // a signed 32-bit value, so a money field cut to that width would show.
    return Money::FromRaw(static_cast<std::int64_t>(p) * 1000003);
}
char SText(std::size_t p) {
    // '!' is 33, so the characters run from 33 to 122 ('z'), which leaves out spaces and zero
    // bytes that might be taken for padding. The pattern repeats after 90 bytes: offsets 0 and 90
    // both give '!', offset 33 gives 'B'.
    return static_cast<char>('!' + p % 90);
}
std::uint8_t SReserved(std::size_t p) {
    // Seven is odd, so 256 neighbouring offsets give 256 different bytes; offset 32 gives 227.
    // Reserved space is filled because the encoder must hand it back unchanged, which zeros would
    // not prove.
    return static_cast<std::uint8_t>(p * 7 + 3);
}

std::size_t ElementSize(K kind) {
    switch (kind) {
        case K::I16:
            return 2;
        case K::I32:
        case K::F32:
            return 4;
        case K::Cur:
            return 8;
        case K::Text:
        case K::Res:
            return 1;
    }
    // The switch returns for each of the six kinds; this covers a value outside the enumeration.
    return 1;
}

// Shifting the value instead of copying memory gives low byte first on a host of either byte
// order: 468 is 0x01D4 and is stored as D4, 01. n may be at most 8, since a larger shift would
// pass the width of v.
void PutLE(std::vector<std::uint8_t>& b, std::size_t p, std::uint64_t v, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        b[p + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Turns a slot table into record bytes and checks the table on the way. EXPECT is used since
// gtest's ASSERT macros return without a value and would not compile in a function that returns a
// vector. Writes index the buffer directly, so each slot must lie within size.
std::vector<std::uint8_t> BuildFixture(const std::vector<Slot>& layout, std::size_t size) {
    std::vector<std::uint8_t> b(size, 0);
    std::size_t next = 0;
    for (const Slot& s : layout) {
        // A hole or overlap is reported here and the loop goes on; next is then taken from the
        // slot at hand, so one wrong offset does not make the whole rest of the table fail.
        EXPECT_EQ(s.offset, next) << "hand layout gap";
        const std::size_t es = ElementSize(s.kind);
        for (std::size_t i = 0; i < s.count; ++i) {
            const std::size_t p = s.offset + i * es;
            switch (s.kind) {
                case K::I16:
                    PutLE(b, p, static_cast<std::uint16_t>(S16(p)), 2);
                    break;
                case K::I32:
                    PutLE(b, p, static_cast<std::uint32_t>(S32(p)), 4);
                    break;
                case K::F32: {
                    const float f = SF(p);
                    std::uint32_t bits = 0;
                    // memcpy takes the float's bits without breaking the aliasing rules; PutLE
                    // then stores them low byte first, like an integer.
                    std::memcpy(&bits, &f, 4);
                    PutLE(b, p, bits, 4);
                    break;
                }
                case K::Cur:
                    PutLE(b, p, static_cast<std::uint64_t>(SMoney(p).Raw()), 8);
                    break;
                case K::Text:
                    b[p] = static_cast<std::uint8_t>(SText(p));
                    break;
                case K::Res:
                    b[p] = SReserved(p);
                    break;
            }
        }
        next = s.offset + s.count * es;
    }
    // The check in the loop sees only joints between slots; this one catches a table that stops
    // before the end of the record.
    EXPECT_EQ(next, size) << "hand layout length";
    return b;
}

// The overload follows the member's C++ type while the fixture follows the slot's kind, so a
// 16-bit slot decoded into a 32-bit member fails: at 438 the check would want 28705206, not 438.
void ExpectAt(std::int16_t v, std::size_t p, const char* name) {
    EXPECT_EQ(v, S16(p)) << name;
}
void ExpectAt(std::int32_t v, std::size_t p, const char* name) {
    EXPECT_EQ(v, S32(p)) << name;
}
void ExpectAt(float v, std::size_t p, const char* name) {
    EXPECT_EQ(v, SF(p)) << name;
}
void ExpectAt(Money v, std::size_t p, const char* name) {
    EXPECT_EQ(v, SMoney(p)) << name;
}
// Text is compared over its full fixed length N, not up to a terminator, so trailing characters
// count too. ASSERT leaves this helper at the first wrong character, which avoids a long run of
// failures after a shift, and the caller carries on with the next member.
template <std::size_t N>
void ExpectAt(const FixedText<N>& v, std::size_t p, const char* name) {
    for (std::size_t i = 0; i < N; ++i)
        ASSERT_EQ(v.At(i), SText(p + i)) << name << " character " << i;
}
// Must stay below the scalar overloads: for built-in element types, the call in the loop finds
// only overloads declared before this template.
template <typename T, std::size_t N>
void ExpectAt(const std::array<T, N>& v, std::size_t p, const char* name) {
    // The step is the encoded size, not sizeof, because the layout is that of the stored bytes.
    // The name carries no index, but for 16-bit elements the expected value printed on failure is
    // the offset itself and tells which element is wrong.
    for (std::size_t i = 0; i < N; ++i)
        ExpectAt(v[i], p + i * codec::EncodedSizeOf<T>::value, name);
}

TEST(PlayerRecord, FieldsTileTheWholeRecord) {
    // An empty string means no complaint. This looks at the codec's own field lists, while the
    // tests below compare decoded values with the hand tables; two neighbouring fields of equal
    // size could be swapped and still tile the record, which the named checks below would show.
    EXPECT_EQ(CheckRecordLayout<PlayerRecord>(), "");
    EXPECT_EQ(CheckRecordLayout<NamesHeaderRecord>(), "");
}

TEST(PlayerRecord, EveryFieldReadsFromItsOffsetAndRoundTrips) {
    // The fixture holds sentinels, not usable settings: Decks reads as 438, far beyond a real
    // table. Decoding must therefore pass values through without judging their range.
    const auto bytes = BuildFixture(kPlayerLayout, PlayerRecord::kSize);
    const auto r = DecodeRecord<PlayerRecord>(bytes);
    ExpectAt(r.PlayerName, 0, "PlayerName");
    ExpectAt(r.CasinoNumber, 30, "CasinoNumber");
    ExpectAt(r.ScratchHintShown, 33, "ScratchHintShown");
    ExpectAt(r.RuleFlags, 36, "RuleFlags");
    ExpectAt(r.EnvFlags, 237, "EnvFlags");
    ExpectAt(r.Decks, 438, "Decks");
    ExpectAt(r.DealPercent, 440, "DealPercent");
    ExpectAt(r.DealerSpeeds[0], 442, "DealerSpeeds[0]");
    ExpectAt(r.DealerSpeeds[1], 444, "DealerSpeeds[1]");
    ExpectAt(r.DealerSpeeds[2], 446, "DealerSpeeds[2]");
    ExpectAt(r.DealerSpeeds[3], 448, "DealerSpeeds[3]");
    ExpectAt(r.Players, 450, "Players");
    ExpectAt(r.TableFormat, 452, "TableFormat");
    ExpectAt(r.BurnCards, 454, "BurnCards");
    ExpectAt(r.LimitChoice, 456, "LimitChoice");
    ExpectAt(r.SizeClass, 458, "SizeClass");
    ExpectAt(r.StartingMoney, 460, "StartingMoney");
    ExpectAt(r.TableLimits, 468, "TableLimits");
    ExpectAt(r.NewPlayerFlags, 492, "NewPlayerFlags");
    ExpectAt(r.TournamentSettings.MinBet, 496, "TournamentSettings.MinBet");
    ExpectAt(r.TournamentSettings.MaxBet, 498, "TournamentSettings.MaxBet");
    ExpectAt(r.TournamentSettings.Rounds, 500, "TournamentSettings.Rounds");
    // RoundLength lies between Rounds at 500 and BuyIn at 504, so TournamentSettings is a group in
    // memory only; its Increment is stored as far off as 648.
    ExpectAt(r.RoundLength, 502, "RoundLength");
    ExpectAt(r.TournamentSettings.BuyIn, 504, "TournamentSettings.BuyIn");
    ExpectAt(r.TournamentMode, 506, "TournamentMode");
    ExpectAt(r.TournamentRound, 508, "TournamentRound");
    ExpectAt(r.MinutesPlayed, 510, "MinutesPlayed");
    ExpectAt(r.PlayStrategyNumber, 512, "PlayStrategyNumber");
    ExpectAt(r.IndexCeiling, 514, "IndexCeiling");
    ExpectAt(r.AceSideCount, 516, "AceSideCount");
    ExpectAt(r.TenSideCount, 518, "TenSideCount");
    ExpectAt(r.StartingMoneyWhole, 520, "StartingMoneyWhole");
    ExpectAt(r.MouseButtonActions[0], 524, "MouseButtonActions[0]");
    ExpectAt(r.MouseButtonActions[1], 526, "MouseButtonActions[1]");
    ExpectAt(r.SecretBetAllowed, 528, "SecretBetAllowed");
    ExpectAt(r.DiyColumns, 530, "DiyColumns");
    ExpectAt(r.TwoPlayersAdvance, 642, "TwoPlayersAdvance");
    ExpectAt(r.RotateDeal, 644, "RotateDeal");
    ExpectAt(r.RotateFirstBet, 646, "RotateFirstBet");
    ExpectAt(r.TournamentSettings.Increment, 648, "TournamentSettings.Increment");
    // SeatPlayers is stored column by column: six Play values from 654, then six Bet values from
    // 666. Entry 2 of Bet is therefore at 670, not beside entry 2 of Play at 658.
    ExpectAt(r.SeatPlayers.Play, 654, "SeatPlayers.Play");
    ExpectAt(r.SeatPlayers.Bet, 666, "SeatPlayers.Bet");
    ExpectAt(r.SeatPlayers.Aggression, 678, "SeatPlayers.Aggression");
    ExpectAt(r.SeatPlayers.Risk, 690, "SeatPlayers.Risk");
    ExpectAt(r.SeatPlayers.Who, 702, "SeatPlayers.Who");
    // The layout shows 60 text bytes in one slot. Text sentinels go by byte offset, so the
    // expected characters are the same whether those bytes form one string or several.
    ExpectAt(r.SeatPlayers.Name, 714, "SeatPlayers.Name");
    ExpectAt(r.TournamentPlayers, 774, "TournamentPlayers");
    ExpectAt(r.SeatEnabled, 776, "SeatEnabled");
    ExpectAt(r.SeatTournamentState, 788, "SeatTournamentState");
    ExpectAt(r.CountOptions1, 800, "CountOptions1");
    ExpectAt(r.DrillSettings.Count1, 804, "DrillSettings.Count1");
    ExpectAt(r.DrillSettings.Count3, 806, "DrillSettings.Count3");
    ExpectAt(r.DrillSettings.Flash1, 810, "DrillSettings.Flash1");
    ExpectAt(r.DrillSettings.Depth1, 812, "DrillSettings.Depth1");
    ExpectAt(r.DepthOptions, 814, "DepthOptions");
    ExpectAt(r.DrillSettings.Depth2, 818, "DrillSettings.Depth2");
    ExpectAt(r.DrillSettings.Flash2, 820, "DrillSettings.Flash2");
    ExpectAt(r.DrillSettings.Depth3, 822, "DrillSettings.Depth3");
    ExpectAt(r.DrillSettings.Flash3, 824, "DrillSettings.Flash3");
    ExpectAt(r.DrillSettings.Flash4, 826, "DrillSettings.Flash4");
    ExpectAt(r.DrillSettings.Count2, 830, "DrillSettings.Count2");
    ExpectAt(r.LastDrillCode, 832, "LastDrillCode");
    ExpectAt(r.TrueCountSettings.Resolution, 834, "TrueCountSettings.Resolution");
    ExpectAt(r.TrueCountSettings.Division, 836, "TrueCountSettings.Division");
    ExpectAt(r.TrueCountSettings.LastDeck, 838, "TrueCountSettings.LastDeck");
    ExpectAt(r.DeckBias.SwitchPoint, 840, "DeckBias.SwitchPoint");
    ExpectAt(r.TableForeColor, 844, "TableForeColor");
    ExpectAt(r.FeltColor, 848, "FeltColor");
    ExpectAt(r.DealControlForeColor, 852, "DealControlForeColor");
    ExpectAt(r.RedColor, 856, "RedColor");
    ExpectAt(r.MoneyTextColor, 860, "MoneyTextColor");
    ExpectAt(r.DealControlBackColor, 864, "DealControlBackColor");
    ExpectAt(r.CutLineColor, 868, "CutLineColor");
    ExpectAt(r.PlayerSpeed, 872, "PlayerSpeed");
    ExpectAt(r.TrueCountSettings.RemainingCards, 874, "TrueCountSettings.RemainingCards");
    ExpectAt(r.ErrorTablesSetting, 876, "ErrorTablesSetting");
    ExpectAt(r.ErrorSetChoice, 878, "ErrorSetChoice");
    ExpectAt(r.HandCharge, 880, "HandCharge");
    ExpectAt(r.CorrectionHintShown, 888, "CorrectionHintShown");
    ExpectAt(r.Option162Locked, 889, "Option162Locked");
    ExpectAt(r.WongLevel, 890, "WongLevel");
    ExpectAt(r.Expertise, 892, "Expertise");
    ExpectAt(r.CasinoBaseChoice, 894, "CasinoBaseChoice");
    ExpectAt(r.FullOptions, 896, "FullOptions");
    ExpectAt(r.DrillSettings.Full1, 900, "DrillSettings.Full1");
    ExpectAt(r.DrillSettings.Full2, 902, "DrillSettings.Full2");
    ExpectAt(r.DrillSettings.Full3, 904, "DrillSettings.Full3");
    ExpectAt(r.DeckBias.SmallCards, 906, "DeckBias.SmallCards");
    // These 417 two-byte values start at an odd offset and end at 937 + 834 = 1771. The numeric
    // fields that follow, up to the one at 1889, start at odd offsets too, so a decoder that
    // aligned its fields would misread them.
    ExpectAt(r.DeckEdits, 937, "DeckEdits");
    ExpectAt(r.StatsNumberFormat, 1771, "StatsNumberFormat");
    ExpectAt(r.SimpleBetSetting, 1779, "SimpleBetSetting");
    ExpectAt(r.Volumes.Effects, 1785, "Volumes.Effects");
    ExpectAt(r.Volumes.Voice, 1787, "Volumes.Voice");
    ExpectAt(r.QuickStartShown, 1789, "QuickStartShown");
    ExpectAt(r.ShuffleNumber, 1795, "ShuffleNumber");
    ExpectAt(r.StepDefaults, 1797, "StepDefaults");
    ExpectAt(r.ShuffleAnalysisSetting, 1839, "ShuffleAnalysisSetting");
    ExpectAt(r.PrintOrientation, 1857, "PrintOrientation");
    ExpectAt(r.CustomCountValues, 1889, "CustomCountValues");
    ExpectAt(r.TrayThickness, 1946, "TrayThickness");
    ExpectAt(r.TrueCountSettings.DeckEstimate, 1952, "TrueCountSettings.DeckEstimate");
    ExpectAt(r.ColorWarningShown, 1954, "ColorWarningShown");
    ExpectAt(r.TransitionsOff, 1956, "TransitionsOff");
    ExpectAt(r.IndexFloor, 1960, "IndexFloor");
    ExpectAt(r.IndexSet, 1962, "IndexSet");
    ExpectAt(r.SessionCounter, 1968, "SessionCounter");
    ExpectAt(r.DecisionTallies.Categories, 1972, "DecisionTallies.Categories");
    ExpectAt(r.HiddenStatRows, 2060, "HiddenStatRows");
    ExpectAt(r.ShownStatGrids, 2774, "ShownStatGrids");
    ExpectAt(r.BetStrategyNumber, 2788, "BetStrategyNumber");
    ExpectAt(r.BetStrategyName, 2792, "BetStrategyName");
    ExpectAt(r.KeepBankrollFlags.Trip, 2832, "KeepBankrollFlags.Trip");
    ExpectAt(r.KeepBankrollFlags.Session, 2834, "KeepBankrollFlags.Session");
    ExpectAt(r.NewSessionOnStart, 2836, "NewSessionOnStart");
    ExpectAt(r.TripNumber, 2838, "TripNumber");
    ExpectAt(r.BetUnit, 2846, "BetUnit");
    ExpectAt(r.ThirdSeatSetting, 2848, "ThirdSeatSetting");
    ExpectAt(r.SessionExtremes.Rounds, 2850, "SessionExtremes.Rounds");
    ExpectAt(r.SessionExtremes.BetSum, 2854, "SessionExtremes.BetSum");
    ExpectAt(r.SessionExtremes.TopBet, 2862, "SessionExtremes.TopBet");
    ExpectAt(r.SessionExtremes.LowBet, 2870, "SessionExtremes.LowBet");
    ExpectAt(r.SessionExtremes.BankrollHigh, 2878, "SessionExtremes.BankrollHigh");
    ExpectAt(r.SessionExtremes.BankrollLow, 2886, "SessionExtremes.BankrollLow");
    ExpectAt(r.SessionExtremes.BankrollSum, 2894, "SessionExtremes.BankrollSum");
    // Between BankrollSum and this member, the slots at 2902, 2910 and 2912 are covered by the
    // byte comparison at the end of the test.
    ExpectAt(r.SetupSoundOff, 3242, "SetupSoundOff");
    ExpectAt(r.PlayerRemoved, 3244, "PlayerRemoved");
    ExpectAt(r.SideCountStrategyNumber, 3246, "SideCountStrategyNumber");
    ExpectAt(r.InferenceStrategyNumber, 3250, "InferenceStrategyNumber");
    ExpectAt(r.DrillCountdown, 3258, "DrillCountdown");
    ExpectAt(r.TableTrayLookBits, 3262, "TableTrayLookBits");
    ExpectAt(r.FlashOptions, 3266, "FlashOptions");
    ExpectAt(r.CountOptions2, 3270, "CountOptions2");
    ExpectAt(r.DrillOptionPage, 3274, "DrillOptionPage");
    ExpectAt(r.DrillSettings.Full4, 3276, "DrillSettings.Full4");
    ExpectAt(r.CustomCells, 3278, "CustomCells");
    ExpectAt(r.CurrentLogScope, 4478, "CurrentLogScope");
    ExpectAt(r.ChartSetting, 4480, "ChartSetting");
    ExpectAt(r.DealerErrorSetting, 4482, "DealerErrorSetting");
    ExpectAt(r.SeatSelection, 4484, "SeatSelection");
    ExpectAt(r.SeatSelectionUsed, 4500, "SeatSelectionUsed");
    ExpectAt(r.SeatSelectionCount, 4502, "SeatSelectionCount");
    ExpectAt(r.DecisionTallies.Totals, 4504, "DecisionTallies.Totals");
    ExpectAt(r.BetSideCountTags, 4520, "BetSideCountTags");
    ExpectAt(r.ForceShuffleOnRaise, 4542, "ForceShuffleOnRaise");
    ExpectAt(r.TrayStyle, 4544, "TrayStyle");
    ExpectAt(r.TrayLookBits, 4546, "TrayLookBits");
    ExpectAt(r.DealerErrorKinds, 4550, "DealerErrorKinds");
    ExpectAt(r.DrillInputMode, 4562, "DrillInputMode");
    // The odd length of 21 bytes puts the 16-bit fields after it at odd offsets again, until the
    // 25 bytes of KeyMap bring them back to even at 4740.
    ExpectAt(r.DrillKeys, 4564, "DrillKeys");
    ExpectAt(r.DrillKeyCount, 4585, "DrillKeyCount");
    ExpectAt(r.RatingBalance, 4587, "RatingBalance");
    ExpectAt(r.ChartSetting2, 4589, "ChartSetting2");
    ExpectAt(r.StatsView, 4591, "StatsView");
    ExpectAt(r.OnlineLogin.User, 4593, "OnlineLogin.User");
    ExpectAt(r.OnlineLogin.Password, 4643, "OnlineLogin.Password");
    ExpectAt(r.OnlineLogin.LastCasino, 4663, "OnlineLogin.LastCasino");
    ExpectAt(r.RoundsPerShoe, 4713, "RoundsPerShoe");
    ExpectAt(r.KeyMap, 4715, "KeyMap");
    ExpectAt(r.JournalFieldFlags.Keep, 4740, "JournalFieldFlags.Keep");
    ExpectAt(r.JournalFieldFlags.Display, 4860, "JournalFieldFlags.Display");
    ExpectAt(r.JournalSelectionClause, 4980, "JournalSelectionClause");
    ExpectAt(r.ScriptRatingBalance, 5280, "ScriptRatingBalance");
    ExpectAt(r.ScriptSetting, 5282, "ScriptSetting");
    ExpectAt(r.ShowIntermediateResults, 5286, "ShowIntermediateResults");
    ExpectAt(r.IntroShown, 5288, "IntroShown");
    ExpectAt(r.DeckEstimateTolerance, 5888, "DeckEstimateTolerance");
    ExpectAt(r.AnalysisSettings, 5890, "AnalysisSettings");
    ExpectAt(r.MatchUnevenGrabs, 5912, "MatchUnevenGrabs");
    ExpectAt(r.DiscardPickupOrder.Seat1DiscardedFirst, 5914, "DiscardPickupOrder.Seat1DiscardedFirst");
    ExpectAt(r.DiscardPickupOrder.DealerInOrder, 5916, "DiscardPickupOrder.DealerInOrder");
    ExpectAt(r.TrackingDisplayFlags, 5924, "TrackingDisplayFlags");
    ExpectAt(r.NinesAsTens, 5950, "NinesAsTens");
    ExpectAt(r.SegmentSettings, 5952, "SegmentSettings");
    ExpectAt(r.AnimationMode, 5974, "AnimationMode");
    ExpectAt(r.TrackingOn, 5976, "TrackingOn");
    ExpectAt(r.AltShuffleNumber, 5978, "AltShuffleNumber");
    ExpectAt(r.AltShuffleName, 5980, "AltShuffleName");
    ExpectAt(r.MinimizeNoteShown, 6036, "MinimizeNoteShown");
    ExpectAt(r.DrillSettings.Chips1, 6038, "DrillSettings.Chips1");
    ExpectAt(r.ChipOptions, 6040, "ChipOptions");
    ExpectAt(r.DrillSettings.Chips2, 6044, "DrillSettings.Chips2");
    // Chips3 and Chips4 are 32-bit while the other Chips members are 16-bit, so their spacing is
    // uneven: 6044, 6046, 6050.
    ExpectAt(r.DrillSettings.Chips3, 6046, "DrillSettings.Chips3");
    ExpectAt(r.DrillSettings.Chips4, 6050, "DrillSettings.Chips4");
    ExpectAt(r.RiffleDefaults, 6054, "RiffleDefaults");
    ExpectAt(r.DrillSettings.Chips5, 6062, "DrillSettings.Chips5");
    ExpectAt(r.PlayZone, 6064, "PlayZone");
    ExpectAt(r.PlayZoneOn, 6160, "PlayZoneOn");
    ExpectAt(r.Nicknames, 6162, "Nicknames");
    ExpectAt(r.BrandCardsWithNames, 6786, "BrandCardsWithNames");
    ExpectAt(r.NicknamesFilled, 6788, "NicknamesFilled");
    ExpectAt(r.AnalysisSetting2, 6790, "AnalysisSetting2");
    ExpectAt(r.AnalysisSetting3, 6792, "AnalysisSetting3");
    ExpectAt(r.KeyCardSpan, 6794, "KeyCardSpan");
    ExpectAt(r.TrackDrillOptions, 6796, "TrackDrillOptions");
    ExpectAt(r.DrillSettings.Track1, 6800, "DrillSettings.Track1");
    ExpectAt(r.DrillSettings.Track2, 6802, "DrillSettings.Track2");
    ExpectAt(r.DrillSettings.Track3, 6804, "DrillSettings.Track3");
    ExpectAt(r.DrillSettings.Track4, 6806, "DrillSettings.Track4");
    ExpectAt(r.DrillSettings.Track5, 6808, "DrillSettings.Track5");
    ExpectAt(r.BlankCards, 6810, "BlankCards");
    ExpectAt(r.DrillSettings.Track6, 6812, "DrillSettings.Track6");
    // Catches what the checks above leave out: reserved runs have no named check, so the record
    // must keep their bytes and write them back. It also shows that encoding puts fields where
    // decoding found them.
    EXPECT_EQ(EncodeRecord(r), bytes);
}

TEST(NamesHeaderRecord, EveryFieldReadsFromItsOffsetAndRoundTrips) {
    const auto bytes = BuildFixture(kHeaderLayout, NamesHeaderRecord::kSize);
    const auto r = DecodeRecord<NamesHeaderRecord>(bytes);
    ExpectAt(r.LastPlayerName, 0, "LastPlayerName");
    ExpectAt(r.SettingsHeaderWord, 164, "SettingsHeaderWord");
    ExpectAt(r.LastUserStrategyNumber, 166, "LastUserStrategyNumber");
    ExpectAt(r.LastTestScriptNumber, 170, "LastTestScriptNumber");
    ExpectAt(r.LastBetStrategyNumber, 174, "LastBetStrategyNumber");
    ExpectAt(r.LastShuffleNumber, 178, "LastShuffleNumber");
    ExpectAt(r.LastMultiStrategyNumber, 186, "LastMultiStrategyNumber");
    ExpectAt(r.ShufflesConverted, 190, "ShufflesConverted");
    // The named checks above cover 54 of the 252 bytes; the other 198 are reserved, and this
    // comparison alone requires them to survive.
    EXPECT_EQ(EncodeRecord(r), bytes);
}

}  // namespace
}  // namespace ovanta
