/*
 * Turns one hand's result text into a plan of chip moves and a keep-or-remove decision, without
 * changing the table itself. PlanResult takes the removal answer from RemoveAtSettlement. Texts
 * are compared whole, including their surrounding spaces.
 */
#include "round/ResultSettlement.h"

#include "engine/OptionNumbers.h"
#include "round/TableModel.h"

namespace ovanta {

bool IsWinningText(std::string_view text) {
    return text == " 21 " || text == " Win " || text == " Bonus ";
}

bool RemoveAtSettlement(const ResultFacts& facts, const OptionFlags& options) {
    // Every hand plays against each of the dealer's hands: it leaves with the last one's result.
    if (facts.DealerHandsToCome) return false;
    const bool multiple = options.On(Opt::MultipleAction);
    const bool discardNow = facts.Seat1DiscardedLast || (!facts.FinalSettlement && facts.Text == " Bust ");
    // With an unpeeked hole card, either of these options being on holds back even a busted hand.
    const bool noPending =
        !facts.UnpeekedHoleCard || (!multiple && !options.On(Opt::BustedBetsRemainIfNoPeek));
    if (discardNow && noPending) return true;
    // Late surrender has to wait while the hole card is unpeeked; early surrender does not.
    if (facts.Text == " Surrender " && !multiple &&
        (options.On(Opt::EarlySurrender) || (options.On(Opt::LateSurrender) && !facts.UnpeekedHoleCard)))
        return true;
    return facts.Text == " 21 " && !multiple;
}

ResultPlan PlanResult(const TableModel& table, const ResultFacts& facts, const OptionFlags& options) {
    ResultPlan plan;
    if (facts.Hand <= 0) return plan;
    if (facts.Text == " Win ") plan.RackToHand = table.Bets(1, facts.Hand) + table.Bets(3, facts.Hand);
    const bool lost = facts.Text == " Lose " || facts.Text == " Bust ";
    if (lost && facts.SeatSplitCount == 0) plan.HandToRack = facts.HandMainBet;
    // A surrendered main bet of 20 sends 10 to the rack, whether or not the seat split.
    if (facts.Text == " Surrender ") plan.HandToRack = facts.HandMainBet.MulDiv(1, 2);
    plan.MergeWinnings = facts.SeatSplitCount >= 2;
    plan.Remove = RemoveAtSettlement(facts, options);
    return plan;
}

}  // namespace ovanta
