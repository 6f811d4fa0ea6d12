/*
 * Builds the table's right-button menu as plain data: the state of play picks one band, and the
 * band's entries are listed in display order. The bet menu takes its codes from an array collected
 * beforehand, where zero marks an unused place, and turns each into a caption. Nothing here keeps
 * state between calls except the fixed table of card names.
 */
#include "table_input/PopupMenus.h"

#include <algorithm>

namespace ovanta {

const std::string& CardRankName(int rank) {
    static const std::array<std::string, 14> names = {"",  "Ace", "Deuce", "3",   "4",    "5",     "6",
                                                      "7", "8",   "9",     "Ten", "Jack", "Queen", "King"};
    // Any rank outside 1..13 falls to entry 0, the empty name, so the index stays in bounds.
    return names[static_cast<std::size_t>(rank >= 1 && rank <= 13 ? rank : 0)];
}

std::string ConvBet(std::int16_t code, std::int16_t betUnit) {
    // 64-bit products: a 16-bit code times a 16-bit unit never overflows.
    const std::int64_t unit = betUnit;
    // The thousands count the hands beyond the first, the rest the units per hand: with a unit of
    // 5, code 25 gives "$125" and 2025 gives "3x$125".
    const std::int64_t hands = code / 1000;
    if (hands == 0) return "$" + std::to_string(code * unit);
    return std::to_string(hands + 1) + "x$" + std::to_string((code % 1000) * unit);
}

std::array<std::int16_t, 15> CollectBetMenuCodes(std::int16_t shuffleResetBet,
                                                 const std::vector<std::vector<BetCodeRow>>& tables) {
    std::array<std::int16_t, 15> codes{};
    std::size_t filled = 0;
    if (shuffleResetBet != 0) codes[filled++] = shuffleResetBet;
    for (const auto& table : tables)
        for (const BetCodeRow& row : table)
            for (const std::int16_t code : row) {
                // Tested before each store, so a sixteenth code is never written.
                if (filled == codes.size()) return codes;
                if (code == 0) continue;
                // Only the filled part is searched; the reset bet is already in it and so is not
                // listed twice.
                if (std::find(codes.begin(), codes.begin() + static_cast<std::ptrdiff_t>(filled), code) !=
                    codes.begin() + static_cast<std::ptrdiff_t>(filled))
                    continue;
                codes[filled++] = code;
            }
    return codes;
}

namespace {

void AddMarkingEntries(const PopupState& s, std::vector<PopupTool>& tools) {
    if (s.MarkedSlot == -1) return;
    tools.push_back({"mark", "Mark " + CardRankName(s.CardRank)});
    if (s.ShoeMark == 1) tools.push_back({"marked", "This is a Marked Card"});
    if (s.ShoeMark == 2) tools.push_back({"keycard", "This is a Key Card"});
}

}  // namespace

PopupPlan PlanPopup(const PopupState& s, const std::array<std::int16_t, 15>& betCodes, std::int16_t betUnit) {
    PopupPlan plan;
    auto& tools = plan.Tools;
    // The first state that holds wins, and when none does the plan keeps band None with no tools.
    if (s.HitAwaited) {
        plan.Band = PopupBand::Pop;
        tools.push_back({"cmdhit", "&Hit"});
        if (s.StandShown) tools.push_back({"cmdstand", "&Stand"});
        if (s.DoubleShown) tools.push_back({"cmddouble", "&Double"});
        if (s.SplitShown) tools.push_back({"cmdsplit", "S&plit"});
        if (s.SurrenderShown) tools.push_back({"cmdsurrender", "Su&rrender"});
        tools.push_back({"Suggest", "Su&ggest"});
        tools.push_back({"Play for me", "Play for &me"});
        AddMarkingEntries(s, tools);
    } else if (s.DecisionOpen) {
        plan.Band = PopupBand::PopI;
        tools.push_back({"cmdinsure", "&Insure"});
        tools.push_back({"Pass", "&Pass"});
        AddMarkingEntries(s, tools);
    } else if (s.GoEnabled && !s.HandInProgress) {
        plan.Band = PopupBand::PopB;
        tools.push_back({"Deal", "&Deal"});
        if (s.FoulShown) tools.push_back({"Foul", "&Foul"});
        for (std::size_t i = 0; i < betCodes.size(); ++i)
            if (betCodes[i] >= 1)
                tools.push_back({"bet" + std::to_string(i + 1), ConvBet(betCodes[i], betUnit)});
    } else if (s.MarkedSlot != -1) {
        plan.Band = PopupBand::PopM;
        AddMarkingEntries(s, tools);
    }
    return plan;
}

}  // namespace ovanta
