/*
 * Turns the calculator's inputs into the lines it shows and reruns the live count when a setting
 * changes. RecalcTrueCount is the hub: it stores the settings, lets the engine convert the count,
 * builds the peek lines and, if an error text is pending, puts the checked decision to DecidePlay
 * again. The small text functions hold no state and take the error text as the one sign that a
 * playing error happened. The recount writes through the references in TrueCountLive, so its
 * effects outlast the call.
 */
#include "calculators/TrueCountCalc.h"

#include "engine/CardCounting.h"
#include "engine/DecisionEngine.h"

namespace ovanta {

namespace {

// Cuts spaces only, not tabs or line ends. The result views the caller's characters, so it must
// not outlive them; text made of spaces alone comes back empty.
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
    // An error text of blanks counts as no error, the same test that NowYouShouldLine and
    // RecalcTrueCount make.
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
    // The |= runs each Keep even after a change was found; a short-circuiting || would leave later
    // fields unrepaired. For example Resolution 7 becomes 0 and Division 5 still becomes 0 after
    // it.
    changed |= Keep(s.Resolution, 0, 3);
    changed |= Keep(s.LastDeck, 1, 3);
    changed |= Keep(s.Division, 0, 2);
    changed |= Keep(s.DeckEstimate, 0, 2);
    changed |= Keep(s.RemainingCards, 0, 2);
    return changed;
}

PlayQuestion CheckedQuestion(const PlayCheckState& check, std::int16_t playCount) {
    const auto& in = check.DecisionInputs;
    PlayQuestion q;
    q.Total = check.CheckedTotal;
    q.HardTotal = check.CheckedHardTotal;
    q.UpCard = check.CheckedUpCard;
    q.Card1 = in[0];
    q.Card2 = in[1];
    q.HardDoubleAllowed = in[2] != 0;
    q.SoftDoubleAllowed = in[3] != 0;
    q.SplitAllowed = in[4] != 0;
    q.SurrenderAllowed = in[5] != 0;
    q.QuestionKind = in[6];
    // The bust-out flag counts only together with question kind -1; for any other kind it is
    // dropped.
    q.BustOutAsked = in[6] == -1 && check.LastErrorBustOut;
    // A count of zero or less means none was recorded, and the question then goes out as a
    // two-card hand.
    q.CardCount = check.CheckedCardCount > 0 ? check.CheckedCardCount : std::int16_t{2};
    q.Count = playCount;
    return q;
}

TrueCountResults RecalcTrueCount(const PlayerRecord::TrueCountSettingsGroup& chosen,
                                 const TrueCountLive& live, const PlayCheckState& check) {
    // Must come before CountCard and GetRemainingDecks, which read the player's record and not the
    // chosen argument.
    live.Player.TrueCountSettings = chosen;
    CountCard(0, live.Count, live.Strategy, live.Table, live.Player);
    const float decks = GetRemainingDecks(live.Player.Decks, live.Table.CardsDealt, live.Count, live.Table,
                                          live.Player, live.Strategy.CountConversion);

    TrueCountResults out;
    out.RemovedCards = live.Count.CardsSeenEstimate;
    out.Remaining = RemainingCardsLine(chosen.RemainingCards, out.RemovedCards);

    // Works on a copy, so the table's own peek data stays as it was while the new count and decks
    // are filled in.
    PeekPanelData peek = live.Peek;
    peek.Count = live.Count;
    peek.RemainingDecks = decks;
    peek.CountConversion = live.Strategy.CountConversion;
    peek.AceSideCount = live.Player.AceSideCount != 0;
    peek.TenSideCount = live.Player.TenSideCount != 0;
    peek.AceTagged = live.Strategy.CountTags[1] != 0;
    peek.DecksInPlay = live.Player.Decks;
    out.Counts = MakeCountPeek(peek);

    if (!Trimmed(check.LastErrorText).empty()) {
        // DecidePlay gets copies of both the strategy and the count, so asking again leaves the
        // live ones alone. The play count is read after CountCard and so already follows the new
        // settings.
        StrategyState strategy = live.Strategy;
        CountState count = live.Count;
        DecisionTrace trace;
        const PlayAction action = DecidePlay(CheckedQuestion(check, live.Count.PlayCount), strategy, count,
                                             live.Table, live.Player, trace);
        out.NowYouShould = NowYouShouldLine(check.LastErrorText, action, check.LastErrorBustOut);
    }
    return out;
}

}  // namespace ovanta
