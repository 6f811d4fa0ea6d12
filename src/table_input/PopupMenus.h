#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ovanta {

// The four pop-up menus of the table's right button.
enum class PopupBand { None, Pop, PopI, PopB, PopM };

// What decides the menu and its entries at a right-button release.
struct PopupState {
    bool HitAwaited = false;    // the Controls band's cmdhit reads "&Hit"
    bool DecisionOpen = false;  // the Controls band's cmdinsure reads "&Insure"
    bool GoEnabled = true;      // the tournament button (always in ordinary play)
    bool HandInProgress = false;
    bool StandShown = false;  // the Controls tools of the same name carry a caption
    bool DoubleShown = false;
    bool SplitShown = false;
    bool SurrenderShown = false;
    bool FoulShown = false;  // the Controls band's Foul has a caption
    int MarkedSlot = -1;     // the face-up card under the pointer, -1 none
    int CardRank = 0;        // its rank 1..13
    int ShoeMark = 0;        // the mark of its shoe position: 1 marked card, 2 key card
};

struct PopupTool {
    std::string Name;  // as the dispatcher receives it
    std::string Caption;
};

// The band that opens and its visible tools in order; None opens nothing.
struct PopupPlan {
    PopupBand Band = PopupBand::None;
    std::vector<PopupTool> Tools;
};

// The card names by rank 1..13 ("Ace", "Deuce", "3" .. "9", "Ten", "Jack", "Queen", "King").
const std::string& CardRankName(int rank);

// The caption of a bet code: "$" + units x unit for one hand, else hands + "x$" + the amount.
std::string ConvBet(std::int16_t code, std::int16_t betUnit);

// The bet menu's 15 codes: the strategy's reset-after-shuffle bet first, then every other code of
// the strategy's tables (rows outer, columns inner, ascending), each once, until 15 are found.
using BetCodeRow = std::span<const std::int16_t>;
std::array<std::int16_t, 15> CollectBetMenuCodes(std::int16_t shuffleResetBet,
                                                 const std::vector<std::vector<BetCodeRow>>& tables);

// The menu a right-button release opens and what it shows.
PopupPlan PlanPopup(const PopupState& state, const std::array<std::int16_t, 15>& betCodes,
                    std::int16_t betUnit);

}  // namespace ovanta
