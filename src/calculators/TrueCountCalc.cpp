#include "calculators/TrueCountCalc.h"

namespace ovanta {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Keeps value when it names a box of the group first..last, else the group's first box.
bool Keep(std::int16_t& value, int first, int last) {
    if (value >= first && value <= last) return false;
    value = static_cast<std::int16_t>(first);
    return true;
}

}  // namespace

std::string TrueCountActionName(int action, bool bustOut) {
    switch (action) {
        case 0:
            return "Hit";
        case 1:
            return "Stand";
        case 2:
            return "DD";
        case 3:
            return "Split";
        case 4:
            return "Surr.";
        case 5:
            return bustOut ? "B.O." : "Insure";
        case 7:
            return "Pass";
        default:
            return {};
    }
}

OpeningActionLines OpeningActions(std::string_view lastErrorText, int lastAction, bool bustOut) {
    const std::string_view advice = Trimmed(lastErrorText);
    if (advice.empty()) return {"", "No error detected"};
    return {"Your Action: " + TrueCountActionName(lastAction, bustOut),
            "Suggested Action: " + std::string(advice)};
}

std::string NowYouShouldLine(std::string_view lastErrorText, int newAction, bool bustOut) {
    if (Trimmed(lastErrorText).empty()) return {};
    return "Now you should: " + TrueCountActionName(newAction, bustOut);
}

std::string RemainingCardsLine(int remainingCards, int removed) {
    const char* label = remainingCards == 1   ? "Cards Shown: "
                        : remainingCards == 2 ? "Cards in Discard Tray: "
                                              : "Cards Dealt: ";
    return label + std::to_string(removed);
}

bool RepairTrueCountSettings(PlayerRecord::TrueCountSettingsGroup& s) {
    bool changed = false;
    if (s.LastDeck == 0) {
        s.LastDeck = 1;
        changed = true;
    }
    changed |= Keep(s.Resolution, 0, 3);
    changed |= Keep(s.LastDeck, 1, 3);
    changed |= Keep(s.Division, 0, 2);
    changed |= Keep(s.DeckEstimate, 0, 2);
    changed |= Keep(s.RemainingCards, 0, 2);
    return changed;
}

}  // namespace ovanta
