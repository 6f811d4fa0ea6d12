/*
 * Turns raw table input, such as typed characters, bet box text and mouse button codes, into
 * decisions for the caller to carry out. PlanKeyPress compares a character with the keys that
 * TableKeysOf resolved and returns an ordered list of steps, while BetBoxDigit and CheckBetBox
 * serve the typed amount. Nearly all of it works on its arguments alone and keeps no state.
 * InsureAllSpots is the exception: it takes stakes from the bankroll and writes them into the
 * table passed to it.
 */
#include "table_input/TableKeyInput.h"

#include <cctype>

#include "base/NumberParse.h"
#include "base/Rounding.h"

namespace ovanta {

// The order must match TableKey, because the entries are looked up by position. Letters are
// capitals since PlanKeyPress raises the typed character before comparing.
const std::array<TableKeyEntry, 17> kTableKeyEntries = {{
    {"Deal (Go)", 'G'},
    {"Hit", 'H'},
    {"Stand", 'S'},
    {"Split", 'P'},
    {"Double Down", 'D'},
    {"Surrender", 'R'},
    {"Error Info", '?'},
    {"Pause", 'Z'},
    {"Change Limits", 'L'},
    {"Foul (Dealer Error)", 'F'},
    {"First player seat", '1'},
    {"Second player seat", '2'},
    {"Third player seat", '3'},
    {"Bet one min bet", 'B'},
    {"Clear all bets", '0'},
    {"Insure", 'Y'},
    {"Pass (Insurance)", 'N'},
}};

std::array<char, 17> TableKeysOf(const FixedText<25>& keyMap) {
    std::array<char, 17> keys{};
    // The first entry alone decides for the whole map. A later entry that is zero stays zero and
    // gets no default; PlanKeyPress then matches it to no key.
    const bool unset = keyMap.At(0) == '\0';
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = unset ? kTableKeyEntries[i].Default : keyMap.At(i);
    return keys;
}

std::vector<KeyStep> PlanKeyPress(int c, const std::array<char, 17>& keys, const KeyPressState& s) {
    std::vector<KeyStep> steps;
    constexpr int kCtrlT = 20;
    constexpr int kEnter = 13;
    // The range check keeps toupper within the values it accepts. Anything outside becomes zero,
    // which the test below refuses, so it cannot match an entry left at zero.
    const char k = c > 0 && c < 256 ? static_cast<char>(std::toupper(c)) : '\0';
    const auto is = [&](TableKey entry) { return k != '\0' && k == keys[static_cast<std::size_t>(entry)]; };
    // Stands ahead of the guards, so this step is returned even while input is blocked or before
    // the game has started.
    if (c == kCtrlT) steps.push_back(KeyStep::ShowFileNames);
    // Pause is a command on the table, not a play: it holds the dealer whenever it is pressed, also
    // while chips fly or an advice waits its time out.
    if (s.InputBlocked && s.GameStarted && !s.BetBoxOpen && is(TableKey::Pause)) {
        steps.push_back(KeyStep::Pause);
        return steps;
    }
    if (s.InputBlocked || (s.MultipleAction && k == '+') || !s.GameStarted) return steps;
    // With the box open, Enter is the only key that adds a step. Otherwise a typed 1 would also
    // choose a seat and a 0 would clear the bets.
    if (s.BetBoxOpen) {
        if (c == kEnter) steps.push_back(KeyStep::CommitBetBox);
        return steps;
    }
    if (is(TableKey::Deal) || c == kEnter) steps.push_back(KeyStep::Deal);
    const std::pair<TableKey, KeyStep> buttons[] = {{TableKey::Hit, KeyStep::Hit},
                                                    {TableKey::Stand, KeyStep::Stand},
                                                    {TableKey::Split, KeyStep::Split},
                                                    {TableKey::DoubleDown, KeyStep::Double},
                                                    {TableKey::Surrender, KeyStep::Surrender}};
    // Runs parallel to the buttons above: both lists must keep the same order, as one index reads
    // the two.
    const bool enabled[] = {s.HitEnabled, s.StandEnabled, s.SplitEnabled, s.DoubleEnabled,
                            s.SurrenderEnabled};
    for (std::size_t i = 0; i < std::size(buttons); ++i)
        if (is(buttons[i].first) && enabled[i]) steps.push_back(buttons[i].second);
    if (is(TableKey::ErrorInfo)) steps.push_back(KeyStep::ErrorInfo);
    // Ends the list but keeps the steps gathered so far, so a key shared by Hit and Pause runs
    // both, while one shared by Pause and Insure only pauses.
    if (is(TableKey::Pause)) {
        steps.push_back(KeyStep::Pause);
        return steps;
    }
    if (is(TableKey::ChangeLimits)) {
        steps.push_back(KeyStep::ChangeLimits);
        return steps;
    }
    // A Foul that is not enabled falls through, leaving the same key free to run a later entry.
    if (is(TableKey::Foul) && s.FoulEnabled) {
        steps.push_back(KeyStep::Foul);
        return steps;
    }
    if (!s.HandInProgress) {
        if (is(TableKey::FirstSeat)) steps.push_back(KeyStep::FirstSeat);
        if (is(TableKey::SecondSeat)) steps.push_back(KeyStep::SecondSeat);
        if (is(TableKey::ThirdSeat)) steps.push_back(KeyStep::ThirdSeat);
    }
    if (k == '+' && !s.HandInProgress && s.KeypadBetting) steps.push_back(KeyStep::OpenBetBox);
    // Unlike the step above, this one can be planned during a hand: for a partial double while
    // Double is enabled, or for partial insurance while the decision is open.
    if (k == '+' && ((s.PartialDouble && s.DoubleEnabled) || (s.DecisionOpen && s.PartialInsurance)))
        steps.push_back(KeyStep::OpenBetBoxPartial);
    if (is(TableKey::BetMinimum) && !s.HandInProgress) steps.push_back(KeyStep::BetMinimum);
    if (is(TableKey::ClearBets) && !s.HandInProgress) steps.push_back(KeyStep::ClearBets);
    if (is(TableKey::Insure)) steps.push_back(KeyStep::InsureKey);
    if (is(TableKey::Pass)) steps.push_back(KeyStep::PassKey);
    return steps;
}

std::optional<char> BetBoxDigit(int vk) {
    if (vk >= 48 && vk <= 57) return static_cast<char>('0' + vk - 48);
    if (vk >= 96 && vk <= 105) return static_cast<char>('0' + vk - 96);
    // The numeric pad with NumLock off: Insert, End, Down, Page Down, Left, Clear, Right, Home,
    // Up, Page Up.
    constexpr int kPadNavigation[] = {45, 35, 40, 34, 37, 12, 39, 36, 38, 33};
    // The position in the list is the digit: End (35) stands at index 1 and gives '1', Clear (12)
    // at index 5 gives '5'.
    for (int d = 0; d < 10; ++d)
        if (kPadNavigation[d] == vk) return static_cast<char>('0' + d);
    return std::nullopt;
}

BetBoxVerdict CheckBetBox(const std::string& text, BetBoxUse use, const BetBoxLimits& l) {
    BetBoxVerdict v;
    // The box holds digits only; nine of them at most, so the amount always fits.
    const bool digits = !text.empty() && text.size() <= kBetBoxDigits &&
                        text.find_first_not_of("0123456789") == std::string::npos;
    // Only text that passed the digit test is parsed. An empty box therefore gets the non-numeric
    // message too, and Amount keeps its initial value.
    const std::optional<std::int64_t> typed = digits ? ParseNumber<std::int64_t>(text) : std::nullopt;
    if (!typed) {
        v.Error = "Non-numeric character in bet box. Please try again";
        return v;
    }
    const Money a = Money::FromWhole(*typed);
    // Set before the limits are checked, so a refused verdict carries an amount as well; Error is
    // what tells the two apart.
    v.Amount = a;
    const Money one = Money::FromWhole(1);
    switch (use) {
        // The first failing check chooses the message. With a main bet of 25 the half is 12.50, so
        // 12 passes and 13 is refused.
        case BetBoxUse::PartialInsurance:
            if (a > l.Bankroll)
                v.Error = "You do not have that much money.";
            else if (a < one)
                v.Error = "You must bet something.";
            else if (a > l.MainBet.MulDiv(1, 2))
                v.Error = "You have bet higher than half your original bet.";
            break;
        case BetBoxUse::PartialDouble:
            if (a > l.Bankroll)
                v.Error = "You do not have that much money.";
            else if (a > l.MainBet)
                v.Error = "You have bet higher than your original bet.";
            else if (a < one)
                v.Error = "You must bet something.";
            break;
        case BetBoxUse::MainBet:
            // Amounts equal to the bankroll, the maximum or the minimum pass.
            if (a > l.Bankroll)
                v.Error = "You do not have that much money.";
            else if (a > l.TableMaximum)
                v.Error =
                    "You have bet higher than the table limit. You can raise the limit by clicking on the "
                    "limit sign.";
            else if (a < l.TableMinimum)
                v.Error = "You have bet below the table minimum.";
            break;
    }
    return v;
}

Money InsuranceStake(Money bet, bool bustOut) {
    Money amount = bustOut ? bet : bet.MulDiv(1, 2);
    const std::int64_t units = amount.Raw();
    // Rounding to the nearest whole finds a quarter on either side of it. A bet of 12.50 halves to
    // 6.25 and becomes 6.00; 13.50 halves to 6.75, a quarter below 7, and becomes 6.50. A half, as
    // in 12.50 from a bet of 25, stays.
    const std::int64_t whole = DivideRoundHalfEven(units, Money::kScale) * Money::kScale;
    if (std::llabs(units - whole) == Money::kScale / 4) amount = Money::FromRaw(units - Money::kScale / 4);
    return amount;
}

bool SpotWaits(const TableModel& t, int spot) {
    // The spot number is tested first, so an unused seat of zero or less never reaches the bet
    // table.
    return spot > 0 && t.Bets(2, spot) > Money() && t.Bets(5, spot) == Money() && t.HandHasCards(spot);
}

InsureAllResult InsureAllSpots(TableModel& t, bool bustOut, bool tournament) {
    InsureAllResult r;
    const std::int16_t spots[] = {t.UserSpots.First, t.UserSpots.Second, t.UserSpots.Third};
    for (int u = 0; u < 3; ++u) {
        const int s = spots[u];
        if (!t.InsuranceOfferOpen || !SpotWaits(t, s)) continue;
        // Looks at half the main bet alone, without the action bets added below. With a bet of 100
        // and 40 left, the loop ends before any stake is placed; the later spots have no such
        // check.
        if (u == 0 && tournament && t.Bankroll < t.Bets(2, s).MulDiv(1, 2)) {
            r.Error = "Not enough money left.";
            break;
        }
        t.SetCurrentHand(s);
        Money bet = t.Bets(2, s);
        if (u == 0)
            bet +=
                t.Bets(BetsTable::kActionBetKinds[0] + 2, s) + t.Bets(BetsTable::kActionBetKinds[1] + 2, s);
        const Money stake = InsuranceStake(bet, bustOut);
        t.Bets(5, s) = stake;
        t.Bankroll -= stake;
        r.Total += stake;
        r.Stakes[static_cast<std::size_t>(u)] = stake;
        r.Staked = true;
    }
    // Reached in every case, also after the tournament refusal or when no spot was waiting.
    t.DragState = DragStates::Answered;
    return r;
}

MouseAction MouseButtonAction(std::int16_t code, bool hitEnabled, bool tournament, bool handInProgress) {
    switch (code) {
        case 1:
            return MouseAction::CountPanel;
        case 2:
            return hitEnabled ? MouseAction::Suggest : MouseAction::None;
        case 3:
            return MouseAction::Deal;
        case 4:
            return !tournament && hitEnabled ? MouseAction::PlayForMe : MouseAction::None;
        case 5:
            return handInProgress ? MouseAction::None : MouseAction::Rebet;
        case 6:
            return MouseAction::Continue;
        default:
            return MouseAction::None;
    }
}

DoubleOrSplit ChooseDoubleOrSplit(bool doubleEnabled, bool splitEnabled, int c1, int c2) {
    // Only pairs of fours or fives ask, and only when both plays are open. A pair of eights with
    // Split enabled splits without asking. Double is also the answer when neither is enabled, so
    // it does not show that doubling is allowed.
    if (doubleEnabled && splitEnabled && c1 == c2 && (c1 == 4 || c1 == 5)) return DoubleOrSplit::Ask;
    if (c1 != c2 || !splitEnabled) return DoubleOrSplit::Double;
    return DoubleOrSplit::Split;
}

}  // namespace ovanta
