/*
 * Translates the rule codes of an online game into the player's option switches, decks and
 * penetration. LoadOnlineGame resets the options to a common base, applies each cell through
 * DecodeRuleCode, then settles penetration and table limits. The codes are changes against that
 * base, so the reset has to come first, and a later cell overrides an earlier one. DecodeRuleCode
 * tries aliases, deck counts, partial matches and the table in that order.
 */
#include "casinos/OnlineRuleCodes.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

#include "base/AsciiCase.h"
#include "base/NumberParse.h"
#include "base/Rounding.h"
#include "engine/CasinoRules.h"
#include "engine/Options.h"
#include "engine/PlayerRecord.h"

namespace ovanta {

namespace {

// One entry of the code table: options switched on, options switched off, then decks or
// penetration when set.
struct CodeEffect {
    // Spellings that share one effect. The views point at string literals, which last as long as
    // the program.
    std::vector<std::string_view> Codes;
    std::vector<int> On;
    std::vector<int> Off;
    // Zero here and in DealPercent means that the code leaves the player's value as it is.
    std::int16_t Decks = 0;
    std::int16_t DealPercent = 0;
};

// Built on the first call and shared afterwards. Codes that exclude one another clear each other's
// options: sp3 sets 3 and clears 79, sp2 does the reverse, and sp1 clears both, so the last one
// read decides. An entry with empty lists, such as da2, is known but changes nothing.
const std::vector<CodeEffect>& CodeTable() {
    static const std::vector<CodeEffect> kTable = {
        {{"2n"}, {30}, {}},
        {{"5c21"}, {41}, {}},
        {{"678"}, {72}, {}},
        {{"6c21"}, {42}, {}},
        {{"777"}, {43}, {}},
        {{"lsxna"}, {61, 2}, {16, 58, 34}},
        {{"21p"}, {19}, {}},
        {{"6uw"}, {27}, {}},
        {{"hspa"}, {13}, {}},
        {{"ni"}, {}, {20}},
        {{"nsjq"}, {52}, {}},
        {{"nw"}, {92}, {}},
        {{"eh"}, {23, 12}, {}},
        {{"npk"}, {}, {12}},
        {{"21m"}, {97}, {}},
        {{"da2"}, {}, {}},
        {{"dh2"}, {}, {1}},
        {{"da3"}, {50}, {}},
        {{"da4"}, {15, 50}, {}},
        {{"dax"}, {15, 50}, {}},
        {{"sp3"}, {3}, {79}},
        {{"sp2"}, {79}, {3}},
        {{"sp1"}, {}, {3, 79}},
        {{"nspa"}, {69}, {4}},
        {{"spa2"}, {4}, {69}},
        {{"spa1"}, {}, {4, 69}},
        {{"spa3"}, {4}, {69}},
        {{"das"}, {0}, {}},
        {{"d10", "d11"}, {}, {1, 24, 36, 33}},
        {{"ajh"}, {37}, {}},
        {{"dbx"}, {14}, {}},
        {{"d3"}, {15}, {}},
        {{"d8"}, {}, {33, 1}},
        {{"d9"}, {}, {1, 33, 36}},
        {{"es"}, {16}, {}},
        {{"e10", "es10"}, {34}, {}},
        {{"fd"}, {7}, {}},
        {{"fu", "fup"}, {}, {7}},
        {{"h17"}, {6}, {}},
        {{"s17"}, {}, {6}},
        {{"ls", "lsr"}, {2}, {}},
        {{"ma"}, {38}, {}},
        {{"nh"}, {23}, {}},
        {{"nr", "nrs"}, {}, {3}},
        {{"o/u"}, {11}, {}},
        {{"o/u7"}, {76, 11}, {}},
        {{"pk"}, {17, 18}, {}},
        {{"ra"}, {4}, {}},
        {{"rm"}, {39}, {}},
        {{"td"}, {40}, {}},
        {{"s7"}, {55}, {}},
        {{"5"}, {41}, {}},
        {{"6"}, {42}, {}},
        {{"6w"}, {27}, {}},
        {{"b21"}, {30}, {}},
        {{"rb"}, {56}, {}},
        {{"bo"}, {54}, {}},
        {{"p21"}, {47}, {}},
        {{"s2"}, {46}, {}},
        {{"ma1"}, {38, 65}, {}},
        {{"ma2"}, {38, 66}, {}},
        {{"ma3"}, {38, 67}, {}},
        {{"aj2"}, {68}, {}},
        {{"na"}, {69}, {}},
        {{"o/u*"}, {11, 70}, {}},
        {{"tbj"}, {59}, {}},
        {{"21w"}, {71}, {}},
        {{"dtt"}, {9}, {}},
        {{"os"}, {77}, {}},
        {{"bje"}, {53}, {}},
        {{"rsa"}, {4}, {}},
        {{"-p"}, {}, {}, 0, 60},
        {{"=p", "~p", "?p"}, {}, {}, 0, 70},
        {{"+p"}, {}, {}, 0, 80},
    };
    return kTable;
}

void Apply(const CodeEffect& effect, PlayerRecord& player) {
    for (const int n : effect.On)
        SetOption(player, n, true);
    for (const int n : effect.Off)
        SetOption(player, n, false);
    if (effect.Decks > 0) player.Decks = effect.Decks;
    if (effect.DealPercent > 0) player.DealPercent = effect.DealPercent;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), LowerAscii);
    return out;
}

}  // namespace

void DecodeRuleCode(std::string_view codeText, PlayerRecord& player) {
    std::string code = Lower(codeText);
    static constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
        {"d8-11", "d8"},  {"d9-11", "d9"},  {"d1011", "d10"},
        {"ma1-2", "ma2"}, {"ma1-3", "ma1"}, {"ma2-3", "ma3"},
    };
    // No replacement is itself an alias, so going on through the list after a match does no harm.
    for (const auto& [alias, meaning] : kAliases)
        if (code == alias) code = meaning;

    // "6d" sets six decks. The digit must come first, so "d8" and "d9" are not caught here and
    // reach the table.
    if (code.size() == 2 && code[1] == 'd' && code[0] >= '1' && code[0] <= '8') {
        player.Decks = static_cast<std::int16_t>(code[0] - '0');
        return;
    }
    // No equality entry holds a colon, so the three "contains" entries go first, in table order.
    for (const auto& [part, option] : {std::pair{"n1:1", 53}, std::pair{"n2:1", 30}, std::pair{"n6:5", 99}}) {
        if (code.find(part) != std::string::npos) return SetOption(player, option, true);
    }
    for (const CodeEffect& effect : CodeTable()) {
        // The whole code must match, blanks included, and the first entry that holds it ends the
        // search. A code found nowhere leaves the player untouched.
        if (std::find(effect.Codes.begin(), effect.Codes.end(), code) != effect.Codes.end())
            return Apply(effect, player);
    }
}

// Leaves options 1, 3, 18, 20, 22, 24, 33 and 36 on, and 17 as it was; the other options below 100
// end off. Decks and DealPercent are not touched.
void ResetToOnlineBase(PlayerRecord& player) {
    // Read before the loop, which clears option 17 along with the rest.
    const bool peeksOnTen = GetOption(player, 17);
    for (int n = 0; n < 100; ++n)
        SetOption(player, n, false);
    SetOption(player, 17, peeksOnTen);
    for (const int n : {18, 20, 22, 3})
        SetOption(player, n, true);
    for (const int n : {34, 16, 2, 4, 15})
        SetOption(player, n, false);
    // The doubling codes take away from these four: d8 clears 1 and 33, d9 also 36, and d10 also
    // 24.
    for (const int n : {1, 24, 33, 36})
        SetOption(player, n, true);
}

void LoadOnlineGame(const OnlineGameRow& row, PlayerRecord& player) {
    ResetToOnlineBase(player);
    for (const std::string& cell : row.Cells)
        DecodeRuleCode(cell, player);

    // These limits stand when a bet text can't be read as a 16-bit number.
    std::int16_t lowestBet = 5;
    std::int16_t highestBet = 2500;
    if (const auto low = ParseNumber<std::int16_t>(row.MinBet)) lowestBet = *low;
    if (const auto high = ParseNumber<std::int16_t>(row.MaxBet)) highestBet = *high;
    const auto penMin = ParseNumber<std::int32_t>(row.PenMin);
    const auto penMax = ParseNumber<std::int32_t>(row.PenMax);
    // Both ends are needed. Their mean replaces what a code such as "-p" has set; otherwise the
    // code's value, or the player's earlier one, stays. 70 and 75 sum to 145, and the half of 72.5
    // rounds to the even 72.
    if (penMin && penMax) {
        // Summed in 64 bits: two large texts never wrap.
        const std::int64_t half = DivideRoundHalfEven(std::int64_t{*penMin} + *penMax, 2);
        player.DealPercent = ClampTo16(half);
    }
    // Runs after both sources of the percentage, so neither escapes the range. Below 10 the value
    // is replaced by 33, not raised to 10; above 100 it is cut to 100.
    if (player.DealPercent < 10) player.DealPercent = 33;
    if (player.DealPercent > 100) player.DealPercent = 100;
    FitTableLimits(lowestBet, highestBet, player);
}

}  // namespace ovanta
