/*
 * Works out the main bet the loaded strategy wanted for this deal, compares it with what lies on
 * the user's seats, and counts and advises on a mismatch. RunDealBetCheck is the deal step's way
 * in; when the check applies it calls RunBetStrategyCheck, which turns last round's money and the
 * count into table indexes, moves the sit-out state, decodes a bet cell and compares. The
 * BetCheckState marks, the tallies and the plan's BackcountState carry over between deals. Saving
 * the tallies and pausing can let the round move on, so both are followed by a test that leaves
 * with MovedOn.
 */
#include "round/BetStrategyCheck.h"

#include <algorithm>
#include <cmath>

#include "base/Rounding.h"
#include "round/RoundContext.h"
#include "round/RoundGuards.h"
#include "round/TableView.h"

namespace ovanta {
namespace {

constexpr int kWarningOnBettingError = 125;
constexpr int kAllowBetCorrection = 140;
constexpr int kDisplayErrorRate = 119;
// In both error rows column 0 counts the checks made and column 1 the wrong bets booked there.
constexpr int kTooHighRow = 8;
constexpr int kTooLowRow = 9;
constexpr int kDealsRow = 14;  // deals, and camouflage bets among them
constexpr int kLastColumn = 50;
constexpr int kLastPosition = 500;
// Colours keep red in the lowest byte, so 0x00FFFF is yellow.
constexpr std::uint32_t kYellow = 0x00FFFF;
constexpr std::uint32_t kBlack = 0x000000;

// Sit-out rule types as the strategy stores them.
enum SitOutRule : std::int16_t {
    // kRuleOff and kRuleShuffle have no case of their own in NextSitOutState: as a start rule both
    // begin play at once, as a stop rule neither ends it.
    kRuleOff = 0,
    kRuleShuffle = 1,
    kRuleHand = 2,
    kRuleRunning = 3,
    kRuleTrue = 4
};
// TieRule codes as the loaded plan holds them (a stored 1 became -1).
constexpr std::int16_t kTieWon = 0;
constexpr std::int16_t kTieLastBet = 2;

// A negative value would turn into a huge index, so a row that may be negative is tested before it
// is converted.
std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

}  // namespace

// With a unit of 25, previous bets of 100 and 200 left after the hands, Net is (200 - 100) / 25 =
// 4 units and Column is 4. Without previous bets PreviousUnits is still 1, which keeps Column at 1
// or more.
BetSituationValues ComputeSituation(const BetPlan& plan, const BetSituation& s) {
    BetSituationValues v;
    // A strategy without a unit size would divide by zero; one money unit per betting unit.
    const std::int64_t unit = s.BetUnit > 0 ? s.BetUnit : 1;
    v.Previous = s.PreviousBets.RoundedWhole();
    const std::int64_t left = (s.MoneyAfterHands - Money::FromWhole(v.Previous)).RoundedWhole();
    v.Net = DivideRoundHalfEven(left, unit);
    v.PreviousUnits = std::max<std::int64_t>(DivideRoundHalfEven(v.Previous, unit), 1);
    v.Column = static_cast<int>(std::min<std::int64_t>(v.PreviousUnits, kLastColumn));
    v.RunningCount = RoundHalfEven(s.RunningCount);
    v.BetCount = s.AceSideCount ? s.BetCount : s.TrueCount;
    v.Count = plan.BetUsesRunningCount != 0 ? v.RunningCount : v.BetCount;
    // A pending shuffle (CardsDealt 10000) deals the first card of a fresh shoe next.
    const int dealt = s.CardsDealt >= kShufflePendingCards ? 0 : std::max(s.CardsDealt, 0);
    // The position is that of the next card, hence the plus one: 0 dealt gives 1, and 500 or more
    // dealt (short of a pending shuffle) stays at 500.
    v.Position = std::min(dealt + 1, kLastPosition);
    v.Sub = plan.BetMultiActive != 0 ? plan.BetSubByCard[Index(v.Position)] : 0;
    return v;
}

// One call makes at most one step: -1 waits for the start rule, 0 plays until the stop rule is
// met, and other states come back unchanged. A start and a stop therefore cannot fall in the same
// call.
std::int16_t NextSitOutState(const BetPlan& plan, const BetSituationValues& v, std::int16_t state,
                             int handsCounted) {
    const std::size_t sub = Index(std::clamp(v.Sub, 0, 6));
    if (state == -1) {
        const std::int64_t value = plan.StartValueBySub[sub];
        switch (plan.StartRuleBySub[sub]) {
            case kRuleHand:
                // The deal now starting is counted in: with a value of 5 and 4 rounds since the
                // shuffle, 4 + 1 reaches 5 and play begins.
                return handsCounted + 1 >= value ? 0 : -1;
            case kRuleRunning:
                return v.RunningCount >= value ? 0 : -1;
            case kRuleTrue:
                return v.BetCount >= value ? 0 : -1;
            default:
                return 0;
        }
    }
    if (state == 0) {
        const std::int64_t value = plan.StopValueBySub[sub];
        switch (plan.StopRuleBySub[sub]) {
            case kRuleHand:
                // A stop by hand number gives 1, which later calls leave alone until the state is
                // reset. The count rules give RestartMode instead; a value of -1 there puts the
                // state back under the start rule.
                return handsCounted + 1 >= value ? 1 : 0;
            case kRuleRunning:
                return v.RunningCount <= value ? plan.RestartMode : 0;
            case kRuleTrue:
                return v.BetCount <= value ? plan.RestartMode : 0;
            default:
                return 0;
        }
    }
    return state;
}

// Each thousand taken off adds a hand: 1005 becomes 5 units on 2 hands, 2005 becomes 5 units on 3.
// The test is strict, so 1000 stays one hand of 1000 units and 2000 is two hands of 1000.
CorrectBet DecodeBetCell(std::int64_t cell) {
    CorrectBet bet{cell, 1};
    int subtractions = 0;
    while (bet.Units > 1000 && subtractions < 6) {
        bet.Units -= 1000;
        ++subtractions;
    }
    bet.Hands = std::min(1 + subtractions, 3);
    return bet;
}

// With a range start of -5, count -6 gives row 0, -5 gives row 1, 14 gives row 20, and 15 or more
// gives row 21.
int BetTableRow(std::int64_t count, std::int64_t rangeStart) {
    if (count < rangeStart) return 0;
    if (count > rangeStart + 20) return 21;
    return static_cast<int>(count - rangeStart + 1);
}

CorrectBet CorrectBetFor(const BetPlan& plan, const BetSituationValues& v, bool shuffled,
                         std::int16_t sitOutState, std::int16_t countPivot) {
    // The previous bet is the fallback: it stands when a tie code says to repeat it or when the
    // row lies outside the table.
    std::int64_t cell = v.PreviousUnits;
    // A bet set for the first deal after a shuffle goes before the last result and the count, and
    // is decoded like a table cell.
    if (plan.ShuffleBetCode > 0 && shuffled) {
        cell = plan.ShuffleBetCode;
    } else {
        bool won = v.Net >= 1;
        bool lastBet = false;
        if (v.Net == 0) {
            // Slot 6 serves a push with the count under the pivot, slot 7 one at or above it. A
            // code of -1 leaves won false and so reads the lost table.
            const std::int16_t tie = plan.LastHandCodes[v.Count < countPivot ? 6 : 7];
            lastBet = tie == kTieLastBet;
            // "Won" reads the won table and "Lost" the lost table; any other code stands for the
            // push's status, which reads the won table from 1 up ("Last Hand Status" from a file).
            won = tie == kTieWon || tie >= 1;
        }
        if (!lastBet) {
            int row = BetTableRow(v.Count, plan.BetCountRangeStart);
            if (plan.BetMultiActive != 0) row += plan.BetRowBase[Index(v.Position)];
            const auto& table = won ? plan.BetPlanFirst : plan.BetPlanSecond;
            if (row >= 0 && Index(row) < table.size()) {
                int column = v.Column;
                const auto& cells = table[Index(row)];
                cell = cells[Index(column)];
                // An empty cell takes the bet of the nearest filled column to its left: with
                // columns 7 and 6 at zero, a previous bet of 7 units reads column 5. Column 1 ends
                // the search even when it is zero too.
                while (cell == 0 && column >= 2)
                    cell = cells[Index(--column)];
            }
        }
    }
    CorrectBet bet = DecodeBetCell(cell);
    // Zero hands, unlike zero units on one hand, tells CompareBets that no main bet at all is
    // right.
    if (sitOutState != 0) bet = {0, 0};
    return bet;
}

// Two hands of 5 units at a unit of 10 want 50 a hand and 100 in all. Seats holding 60 and 40
// pass, since the total and the number of seats are compared, not the single amounts.
BetVerdict CompareBets(const CorrectBet& correct, std::int64_t betUnit, const std::array<Money, 3>& seatBets,
                       bool forceShuffleOnRaise, std::int64_t tableMinimum) {
    BetVerdict verdict;
    verdict.AmountPerHand = correct.Units * (betUnit > 0 ? betUnit : 1);
    // A wanted hand is never advised below what the table takes.
    if (correct.Hands > 0) verdict.AmountPerHand = std::max(verdict.AmountPerHand, tableMinimum);
    Money sum;
    int seats = 0;
    for (const Money bet : seatBets) {
        sum += bet;
        if (bet > Money()) ++seats;
    }
    const std::int64_t total = sum.RoundedWhole();
    if (correct.Hands == 0) {
        verdict.Wrong = seats != 0;
        return verdict;
    }
    // total / hands against the amount, compared exactly.
    const std::int64_t wanted = verdict.AmountPerHand * correct.Hands;
    verdict.Wrong = seats != correct.Hands || total != wanted;
    if (!verdict.Wrong) return verdict;
    // A matching total on the wrong number of seats is not above the wanted sum, so it comes out
    // as TooLow and forces no shuffle.
    verdict.Direction = total > wanted ? BetDirection::TooHigh : BetDirection::TooLow;
    verdict.ForceShuffle = total > wanted && forceShuffleOnRaise;
    return verdict;
}

std::string BetAdviceText(int hands, std::int64_t amount) {
    const std::string money = std::to_string(amount);
    if (hands == 2) return "You should have bet two hands of " + money;
    if (hands == 3) return "You should have bet three hands of " + money;
    return "You should have bet " + money;
}

std::string BetPanelText(int hands, std::int64_t amount) {
    const std::string money = std::to_string(amount);
    if (hands == 2) return "2x$" + money;
    if (hands == 3) return "3x$" + money;
    return "$" + money;
}

BetCheckEnd RunBetStrategyCheck(RoundContext& round, BetPlan& plan, PlayCheckTallies& tallies,
                                BetCheckState& state, const BetCheckSettings& settings) {
    TableModel& table = round.Table;
    const CountState& count = round.Counting.Count;
    TableView& view = round.View;

    BetSituation situation;
    situation.PreviousBets = table.LastBets[LastBetSlot::FirstSeatMain] +
                             table.LastBets[LastBetSlot::SecondSeatMain] +
                             table.LastBets[LastBetSlot::ThirdSeatMain];
    for (const Money m : table.SeatMoneyAfterHand)
        situation.MoneyAfterHands += m;
    situation.BetUnit = settings.BetUnit;
    situation.RunningCount = count.RunningCount;
    situation.TrueCount = count.TrueCount;
    situation.BetCount = count.BetCount;
    situation.AceSideCount = settings.AceSideCount;
    situation.CountPivot = settings.CountPivot;
    situation.CardsDealt = table.ShoeState.CardsDealt;
    situation.HandsCounted = table.ShoeState.ShoeRound;
    const BetSituationValues values = ComputeSituation(plan, situation);

    // The mark is read and cleared together, so the after-shuffle bet applies to a single check
    // even when this one ends the deal step.
    const bool shuffled = state.AfterShuffle;
    state.AfterShuffle = false;
    // The state has to move before CorrectBetFor reads it: a stop rule met at the present count
    // already rules out a bet on this deal.
    if (plan.BackcountActive != 0)
        plan.BackcountState = NextSitOutState(plan, values, plan.BackcountState, situation.HandsCounted);

    const CorrectBet correct =
        CorrectBetFor(plan, values, shuffled, plan.BackcountState, settings.CountPivot);
    // A hand number of 0 or less stands for a seat the user does not hold and counts as an empty
    // bet.
    const auto mainBet = [&](int hand) { return hand > 0 ? table.Bets(2, hand) : Money(); };
    const std::array<Money, 3> seatBets = {mainBet(table.UserSpots.First), mainBet(table.UserSpots.Second),
                                           mainBet(table.UserSpots.Third)};
    const BetVerdict verdict = CompareBets(correct, settings.BetUnit, seatBets, settings.ForceShuffleOnRaise,
                                           table.TableMinimum.RoundedWhole());
    // An early shuffle: the dealer shows no cut card for it.
    if (verdict.ForceShuffle) table.ShuffleRequested = table.ForcedShuffle = true;

    auto& rows = tallies.SessionTallies;
    // The rows are raised before the save so that the saved tallies include this check.
    // SessionTotals[2] follows after it and stays as it was if the round moved on.
    ++rows[kTooHighRow][0];
    ++rows[kTooLowRow][0];
    if (!AskOn(round, [&] { round.Host.SaveDecisionTallies(tallies); })) return BetCheckEnd::MovedOn;
    ++tallies.SessionTotals[2];

    if (verdict.Wrong) {
        const int row = verdict.Direction == BetDirection::TooHigh ? kTooHighRow : kTooLowRow;
        ++rows[Index(row)][1];
        if (!AskOn(round, [&] { round.Host.SaveDecisionTallies(tallies); })) return BetCheckEnd::MovedOn;
        ++tallies.SessionTotals[3];
        // After a correction this mark lets the repeated deal through; when the check ends any
        // other way, RunDealBetCheck drops it.
        state.CamouflageBet = true;
        if (!round.Host.HelperShown()) view.PlaySound("drip2.wav");

        std::string accuracy;
        const std::int32_t checked = tallies.SessionTotals[2];
        if (checked > 0) {
            // With 20 checks and 3 wrong bets this is 17 x 100 / 20 = 85 percent.
            state.BetAccuracy = static_cast<std::int16_t>(
                DivideRoundHalfEven(std::int64_t{checked - tallies.SessionTotals[3]} * 100, checked));
            accuracy = std::to_string(state.BetAccuracy) + "%";
            view.SetCaption(TableControl::ErrorPanelB, accuracy);
        }
        const TableControl panel =
            settings.AdviceOnPanelB ? TableControl::ErrorPanelB : TableControl::ErrorPanel;
        // The advice covers the panel's caption: on the bet panel that is the accuracy just shown.
        const std::string saved = panel == TableControl::ErrorPanelB ? accuracy : settings.PanelCaption;
        view.SetCaption(panel, BetPanelText(correct.Hands, verdict.AmountPerHand));
        if (round.Host.HelperShown())
            round.Host.HelperSay(BetAdviceText(correct.Hands, verdict.AmountPerHand));
        view.ColorControl(panel, kYellow, kBlack);
        view.ShowControl(panel, true);
        if (panel == TableControl::ErrorPanel) view.ShowControl(TableControl::Question, true);

        // AdvicePause is true for the length of the wait, and both ways out of it must clear the
        // mark.
        state.AdvicePause = true;
        if (!WaitOn(round, 2.0)) {
            state.AdvicePause = false;
            return BetCheckEnd::MovedOn;
        }
        if (round.Options.On(kDisplayErrorRate)) {
            view.SetCaption(panel, saved);
            view.ColorControl(panel, settings.PanelBack, settings.PanelFore);
        } else {
            for (const TableControl p : {TableControl::ErrorPanel, TableControl::ErrorPanelB}) {
                view.ColorControl(p, settings.PanelBack, settings.PanelFore);
                view.SetCaption(p, "");
            }
        }
        state.AdvicePause = false;

        if (round.Options.On(kAllowBetCorrection)) {
            view.DrawHandMoney(table.Bets, -1, 0);
            // The deal does not go on, so a shuffle asked for by the wrong bet is withdrawn with
            // it.
            table.ShuffleRequested = table.ForcedShuffle = false;
            return BetCheckEnd::EndDealStep;
        }
    }
    // The request reaches the shoe here, past the correction exit, and a request made before this
    // check is honoured too.
    if (table.ShuffleRequested) table.ShoeState.CardsDealt = Shoe::kForceShuffle;
    return BetCheckEnd::Continue;
}

// The deal is counted whether or not the check runs, so a corrected deal adds a second count and
// shows up in the camouflage column.
BetCheckEnd RunDealBetCheck(RoundContext& round, BetPlan& plan, PlayCheckTallies& tallies,
                            const BetCheckSettings& settings, bool tournament) {
    BetCheckState& state = round.Table.BetCheck;
    // Every shuffle lets the back-counter watch the new shoe from its start rule again.
    if (state.AfterShuffle) plan.BackcountState = plan.BackcountActive;
    auto& deals = tallies.SessionTallies[kDealsRow];
    ++deals[0];
    if (state.CamouflageBet) ++deals[1];
    if (!AskOn(round, [&] { round.Host.SaveDecisionTallies(tallies); })) {
        // This exit drops the camouflage mark but leaves AfterShuffle alone, so the shuffle is
        // still known at the next deal.
        state.CamouflageBet = false;
        return BetCheckEnd::MovedOn;
    }
    if (BetStrategyCheckRuns(round.Options, tournament, state.CamouflageBet)) {
        const BetCheckEnd end = RunBetStrategyCheck(round, plan, tallies, state, settings);
        // The flag belongs to this deal: a deal given up during the advice must not carry it on.
        if (end == BetCheckEnd::MovedOn) state.CamouflageBet = false;
        if (end != BetCheckEnd::Continue) return end;
    }
    state.CamouflageBet = false;
    state.AfterShuffle = false;
    return BetCheckEnd::Continue;
}

// A deal that goes unchecked still loses its marks in RunDealBetCheck, so one camouflage mark
// excuses one deal.
bool BetStrategyCheckRuns(const OptionFlags& options, bool tournament, bool camouflageBet) {
    return !tournament && !camouflageBet && options.On(kWarningOnBettingError) && !options.On(38);
}

}  // namespace ovanta
