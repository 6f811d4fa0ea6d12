/*
 * Turns one checked decision into the strings of a warning window and the table kind to highlight.
 * MakeWarningTexts works only from its inputs, taking card words from CardName and the highlight
 * from KindOfDecisionStep.
 */
#include "strategies/StrategyWarning.h"

#include "engine/IndexCodes.h"

namespace ovanta {

std::string CardName(int value) {
    if (value == 1) return "Ace";
    if (value >= 10) return "Ten";
    return std::to_string(value);
}

std::optional<int> KindOfDecisionStep(int step) {
    switch (step) {
        case 6:
            return kHardStandKind;
        case 4:
            return kHardDoubleKind;
        case 3:
            return kSoftDoubleKind;
        case 2:
            return kSplitKind;
        case 5:
            return kSoftStandKind;
        case 1:
            return kSurrenderKind;
        // Steps decided by no table, such as 7 and 13 for insurance, highlight nothing.
        default:
            return std::nullopt;
    }
}

WarningTexts MakeWarningTexts(const WarningInputs& in) {
    WarningTexts t;
    t.Caption = "Warning Explanation - " + in.PlayStrategyName;
    t.Suggested = "Suggested Action: " + in.SuggestedAction;
    t.HeaderStrip = "    Your action should be " + in.SuggestedAction;
    t.YourAction = "Your Action: ";
    switch (in.LastPlayAction) {
        case 0:
            t.YourAction += "Hit";
            break;
        case 1:
            t.YourAction += "Stand";
            break;
        case 2:
            t.YourAction += "DD";
            break;
        case 3:
            t.YourAction += "Split";
            break;
        case 4:
            t.YourAction += "Surr.";
            break;
        case 5:
            // Code 5 stands for two offers, which only the flag tells apart.
            t.YourAction += in.ErrorBustOutOffer ? "B.O." : "Insure";
            break;
        case 7:
            t.YourAction += "Pass";
            break;
        // An unlisted code leaves the label without an action.
        default:
            break;
    }
    t.Dealer = "Dealer has: " + CardName(in.DealerUpCard);
    const std::string total = std::to_string(in.PlayerTotal);
    const std::string a = CardName(in.CheckedFirstCard);
    const std::string b = CardName(in.CheckedSecondCard);
    // Equal totals mean no ace counts as 11. Ten and 6 give 16 and 16, hard; Ace and 6 give 17 and
    // 7, soft.
    if (in.PlayerTotal == in.PlayerHardTotal) {
        t.Player = "Player has: Hard " + total;
        // The two cards are named only while they are the whole hand.
        if (in.ThirdCard == 0)
            t.Player += in.CheckedFirstCard == in.CheckedSecondCard ? " (Pair of " + a + "'s)"
                                                                    : " (" + a + ", " + b + ")";
    } else {
        // Only the second card is examined; the first is taken to be the ace.
        t.Player =
            "Player has: Soft " + total + (in.CheckedSecondCard == 1 ? " (Two Aces)" : " (Ace, " + b + ")");
    }
    t.HighlightedKind = KindOfDecisionStep(in.DecisionStep);
    return t;
}

}  // namespace ovanta
