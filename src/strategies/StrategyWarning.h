#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ovanta {

// The last checked decision, as the play checker left it.
struct WarningInputs {
    std::string SuggestedAction;  // "Hit", "Stand", "DD", "Split", "Surr.", "Insure", "B.O.", "Pass"
    std::int16_t LastPlayAction =
        0;  // 0 hit, 1 stand, 2 double, 3 split, 4 surrender, 5 insure/bust out, 7 pass
    bool ErrorBustOutOffer = false;
    std::int16_t DecisionStep = 0;  // 1 surrender .. 6 hard stand; 7 and 13 insurance
    std::int16_t PlayerTotal = 0;
    std::int16_t PlayerHardTotal = 0;
    std::int16_t CheckedFirstCard = 0;
    std::int16_t CheckedSecondCard = 0;
    std::int16_t ThirdCard = 0;  // 0 = two cards
    std::int16_t DealerUpCard = 0;
    std::string PlayStrategyName;
};

struct WarningTexts {
    std::string Caption;
    std::string HeaderStrip;  // WebBar(4)
    std::string Suggested;    // act1
    std::string YourAction;   // Act2
    std::string Dealer;       // hand1
    std::string Player;       // Hand2
    // The TableKind whose button is highlighted; none for insurance.
    std::optional<int> HighlightedKind;
};

// "Ace", "2" .. "9", "Ten" (10 and above).
std::string CardName(int value);

WarningTexts MakeWarningTexts(const WarningInputs& in);

// The TableKind that decides at an engine step (6 hard stand, 4 hard double, 3 soft double,
// 2 split, 5 soft stand, 1 surrender).
std::optional<int> KindOfDecisionStep(int step);

}  // namespace ovanta
