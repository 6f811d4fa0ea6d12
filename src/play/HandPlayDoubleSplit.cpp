#include "engine/OptionNumbers.h"
#include "layout/TableLayout.h"
#include "play/DoubleAndSplit.h"
#include "play/HandPlay.h"
#include "round/HandRules.h"
#include "round/RoundGuards.h"
#include "round/TableView.h"

// The double down and the split of the user's hand.
namespace ovanta {

namespace {
constexpr const char* kErrorTitle = "Error";

bool HumanHand(std::int16_t kind) {
    return kind == SeatKind::Human || kind == SeatKind::HumanSplit;
}
}  // namespace

void HandPlay::Double() {
    c.View.FocusDealControl();
    if (!m_state.Buttons.Double) return;
    if (!GatePlayCorrection(kActionDouble)) return;
    if (DoubleIsOddPlay(m_state.PlayerHardTotal, c.Options, c.Table.EndGamePhase) &&
        !ConfirmOddPlay("Double Down"))
        return;
    TableModel& t = c.Table;
    const int hand = t.CurrentHand;
    const int seat = t.CurrentSeat;
    DoubleRequest request;
    request.Hand = hand;
    request.DoubleForLess = m_state.DoubleForLessAmount;
    request.HumanHand = HumanHand(SeatKindOf(hand));
    request.Tournament = m_state.Tournament;
    m_state.DoubleForLessAmount = Money();
    const DoublePlan plan = PlanDouble(t, request, c.Options);
    if (plan.Refused) {
        static_cast<void>(AskOn(
            c, [&] { c.Host.ShowMessage(kNoMoneyLeft, kErrorTitle, true); }));  // on or not, nothing follows
        return;
    }
    ApplyDouble(t, hand, plan);
    HandLogRecord& log = c.Table.HandLogRecords.at(static_cast<std::size_t>(hand));
    if (c.Options.On(Opt::TippingOnDoubleAndSplit)) log.tips = plan.LogTips;
    const int first = FirstCardSlotOf(hand);
    log.logdd = DoubleLogMark(t.HandCardValues.at(static_cast<std::size_t>(first)),
                              t.HandCardValues.at(static_cast<std::size_t>(first + 1)));
    if (!c.SkipDrawing) {
        if (plan.ChipsFromBankroll) {
            c.View.DrawBankroll(t.Bankroll, -1, DrawMode::Show);
            const ChipOffset at = DoubleChipOffset(hand, c.Layout.ChipSize.Width, c.Layout.ChipSize.Height);
            c.View.MoveChips(ChipPlace::Bankroll, hand, plan.Amount, at.Dx, at.Dy);
        }
        c.View.DrawHandMoney(t.Bets, hand, 1);
    }
    const int splits = seat >= 0 && seat < 8 ? c.Table.SeatSplitCount.at(static_cast<std::size_t>(seat)) : 0;
    if (DoubleCardSideways(splits)) t.DoubleCardSideways.at(static_cast<std::size_t>(hand)) = 1;
    if (!c.SkipDrawing) c.View.ShowTurnMarker(c.Table.NextCardSlot);
    if (!CheckPlay(kActionDouble, kCountDecision)) return;
    const std::uint32_t turn = m_handTurn;
    const RoundEpochCheck epoch(c.Table);
    TakePlayerCard();
    // The card step finished the hand, or the round moved on inside its waits.
    if (turn != m_handTurn || epoch.MovedOn()) return;
    if (c.Options.On(Opt::MultipleAction) && !c.SkipDrawing) c.View.DrawHandMoney(t.Bets, hand, 1);
    const AfterDouble after = AfterDoubleCard(m_state.PlayerTotal, c.Options);
    if (after.Finish) {
        static_cast<void>(FinishHand());  // the double's last step: nothing follows, on or not
        return;
    }
    SetButton(ActionButton::Split, false);
    SetButton(ActionButton::Double, false);
    SetButton(ActionButton::Hit, after.HitAllowed);
    SetButton(ActionButton::Surrender, true);
}

bool HandPlay::Split() {
    c.View.FocusDealControl();
    if (!m_state.Buttons.Split) return true;
    // A computer seat pressed its own button: it stays dark for the user.
    if (!HumanSeatTurn()) m_state.Buttons.Split = false;
    if (!GatePlayCorrection(kActionSplit)) return true;
    if (c.Table.CurrentSplitCount >= 3) return true;
    // Planned before any money moves, so a refused split takes nothing from the bankroll.
    const SplitSlots slots = PlanSplit(c.Table.CurrentHand, c.Table.NextCardSlot, c.Table.CurrentSplitCount);
    if (slots.Refused) return true;
    TableModel& t = c.Table;
    const int hand = t.CurrentHand;
    const int seat = t.CurrentSeat;
    const int base = FirstHandOfSeat(seat);
    if (!m_round.SettleSpecialSevens(hand)) return false;
    if (!c.SkipDrawing) c.View.ShowTurnMarker(0);
    // The new hand takes a copy of every stake of the hand, the Multiple Action bets too.
    const Money stake = t.Bets(2, hand) + t.Bets(BetsTable::kActionBetKinds[0] + 2, hand) +
                        t.Bets(BetsTable::kActionBetKinds[1] + 2, hand);
    const bool computerSeatHand = SeatKindOf(hand) == SeatKind::Computer;
    const bool humanHand = HumanHand(SeatKindOf(hand));
    if (humanHand && SplitRefusedForMoney(stake, t.Bankroll, m_state.Tournament))
        return AskOn(c, [&] { c.Host.ShowMessage(kNotEnoughMoneyLeft, kErrorTitle, true); });
    // The stake stays in the bankroll through the checker's pause and the turn of the held cards; it
    // moves when the new hand is made.
    if (!CheckPlay(kActionSplit, kCountDecision)) return false;
    if (c.Table.CurrentSplitCount == 0 && !ExposeHeldCards(FirstCardSlotOf(base), HeldCards::TurnUp))
        return false;
    auto& logs = c.Table.HandLogRecords;
    const auto logAt = [&](int h) -> HandLogRecord& { return logs.at(static_cast<std::size_t>(h)); };
    if (slots.MovesFirstSplitHand) {
        // The earlier split hand moves a slot on so that the play-out meets the hands in order.
        const int from = base + 1;
        const int to = base + 2;
        logAt(to).logbet = logAt(hand).logbet;
        logAt(to).tips = logAt(hand).tips;
        logAt(to).logsplit = logAt(from).logsplit;
    }
    const Money debit = humanHand ? SplitBankrollDebit(stake, t.Bets(6, hand), c.Options) : Money();
    ApplySplitSlots(t, slots, c.Options);
    t.Bankroll -= debit;
    if (seat >= 1 && seat <= 7) t.SeatBankrolls.at(static_cast<std::size_t>(seat - 1)) -= stake;
    c.Table.NextCardSlot = slots.SecondCardPlace;
    logAt(slots.NewHand).logsplit = 'Y';
    // Counted with the stake it copied, before the pause: a round that moves on inside the pause
    // leaves a whole split, not one the play-out would split again.
    ++c.Table.CurrentSplitCount;
    c.Table.SeatSplitCount.at(static_cast<std::size_t>(seat)) = c.Table.CurrentSplitCount;
    if (!c.SkipDrawing) {
        if (humanHand) c.View.DrawBankroll(t.Bankroll, -1, DrawMode::Show);
        // The cut card laid out beside the dealer may lie where the new hand's cards go.
        if (t.CutCardOut) c.View.EraseCutCardUnder(slots.NewFirstPlace);
        // A computer player's stake has no bankroll stacks.
        if (!computerSeatHand) c.View.MoveChips(ChipPlace::Bankroll, slots.NewHand, stake, 0, 0);
        {
            const BatchDrawGuard batch(c.View);
            if (slots.MovesFirstSplitHand) {
                c.View.ClearHandCards(base + 1);
                c.View.DrawHandMoney(t.Bets, base + 1, 1);
            }
            c.View.ClearHandCards(hand);
            for (const int h : {base, base + 1, base + 2, base + 3, base + 4})
                c.View.DrawHandMoney(t.Bets, h, 1);
            for (int s = FirstCardSlotOf(base); s < FirstCardSlotOf(base) + 50; ++s) {
                const auto at = static_cast<std::size_t>(s);
                if (t.HandCardValues[at] > 0)
                    c.View.DrawCard(s, t.HandCardCodes[at], true, CardAnimation::None);
            }
        }
        if (slots.MovesFirstSplitHand) c.View.ShowTurnMarker(c.Table.NextCardSlot);
    }
    if (!WaitOn(c, m_state.PlayerDelay * 0.5)) return false;
    RefreshTotals();

    const std::uint32_t turn = m_handTurn;
    const RoundEpochCheck epoch(c.Table);
    if (!c.Options.On(Opt::SevenAndAHalf)) TakePlayerCard();
    if (epoch.MovedOn()) return false;
    if (turn != m_handTurn) return true;
    if (!c.SkipDrawing) c.View.ShowTurnMarker(c.Table.NextCardSlot - 1);
    const int first = c.Table.NextCardSlot - 2;
    SplitHandState after;
    after.SplitCount = c.Table.CurrentSplitCount;
    after.MaySplitCards = MaySplit(t, first, c.Options);
    after.MayDoubleCards = MayDouble(t, first, c.Options);
    after.FirstCardAce = t.HandCardValues.at(static_cast<std::size_t>(first)) == 1;
    after.SecondCardAce = t.HandCardValues.at(static_cast<std::size_t>(first + 1)) == 1;
    const AfterSplit next = AfterSplitCard(after, c.Options);
    // The pair's own Double must not carry over: after a split only the split rule allows it.
    SetButton(ActionButton::Double, next.DoubleAllowed);
    if (!next.HitAllowed) SetButton(ActionButton::Hit, false);
    SetButton(ActionButton::Split, next.SplitAgain);
    if (next.Finish) {
        SetButton(ActionButton::Double, false);
        return FinishHand();
    }
    return true;
}

}  // namespace ovanta
