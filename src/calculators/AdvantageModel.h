#pragma once

#include <array>
#include <functional>
#include <string>

namespace ovanta {

// The rule boxes of the advantage calculator, by option number.
constexpr std::array<int, 14> kAdvantageOptions = {0, 1, 22, 24, 15, 6, 23, 3, 4, 69, 27, 30, 2, 16};

// Box states indexed by option number (numbers without a box stay false).
using AdvantageBoxes = std::array<bool, 100>;

struct AdvantageFigures {
    // The single-deck and many-deck sums, in percent, as the rule steps leave them.
    float S = 0.0f;
    float M = 0.0f;
    // "1", "2", "3", "4", "6", "8", ">>" decks.
    std::array<double, 7> Value{};
    std::array<std::string, 7> Text;
    std::array<bool, 7> Red{};
};

// The boxes a player's rules open with: "No dealer hole card dealt" only together with
// "Dealer Blackjack wins all", and early surrender wins over late when both are set.
AdvantageBoxes AdvantageBoxesFromRules(const std::function<bool(int)>& option);

// A click on box `option` after it changed: the two surrender boxes exclude each other.
void ClickAdvantageBox(AdvantageBoxes& boxes, int option);

AdvantageFigures ShowAdvantages(const AdvantageBoxes& boxes);

}  // namespace ovanta
