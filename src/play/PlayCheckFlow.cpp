#include <optional>
#include <string>

#include "engine/LogStore.h"
#include "engine/OptionNumbers.h"
#include "layout/TableLayout.h"
#include "play/HandPlay.h"
#include "round/DealCard.h"
#include "round/DealStep.h"
#include "round/HandRules.h"
#include "round/RoundGuards.h"
#include "round/TableView.h"

// The checker, the Foul claim and the held cards as the hand's play uses them on the table.
namespace ovanta {

namespace {
constexpr std::int16_t kSoundBuzz = 20;
constexpr std::uint32_t kRed = 0x0000FF;  // 0xBBGGRR
constexpr std::uint32_t kWhite = 0xFFFFFF;

bool HasCard(const TableModel& t, int slot) {
    return t.HandCardValues.at(static_cast<std::size_t>(slot)) > 0;
}
}  // namespace

bool HandPlay::CheckPlay(std::int16_t action, std::int16_t countMode) {
    RefreshTotals();
    const TableModel& t = c.Table;
    const int first = FirstCardSlotOf(t.CurrentHand);
    PlayCheckHand hand;
    hand.SeatKind = SeatKindOf(t.CurrentHand);
    hand.PlayerTotal = static_cast<std::int16_t>(m_state.PlayerTotal);
    hand.PlayerHardTotal = static_cast<std::int16_t>(m_state.PlayerHardTotal);
    hand.DealerUpCard = t.HandCardValues[0];
    for (int i = 0; i < 2; ++i) {
        hand.CardValues.at(static_cast<std::size_t>(i)) =
            t.HandCardValues.at(static_cast<std::size_t>(first + i));
        hand.CardCodes.at(static_cast<std::size_t>(i)) =
            t.HandCardCodes.at(static_cast<std::size_t>(first + i));
    }
    hand.CardCount = static_cast<std::int16_t>(HandCards());
    hand.HitEnabled = m_state.Buttons.Hit;
    hand.DoubleEnabled = m_state.Buttons.Double;
    hand.SplitEnabled = m_state.Buttons.Split;
    // An early surrender comes during the insurance question, while the buttons still hold the last
    // hand played: a surrender made was one offered.
    hand.SurrenderEnabled = m_state.Buttons.Surrender || action == kActionSurrender;
    hand.InsuranceOfferOpen = t.InsuranceOfferOpen;

    const PlayCheckEngine engine{c.Counting.Strategy, c.Counting.Count, c.Counting.Inputs, c.Counting.Player,
                                 m_records.CloseCallMargin};
    const PlayCheckRequest request{action, countMode, m_records.CorrectionTipShown, c.Host.HelperShown()};
    const PlayCheckResult result = ovanta::CheckPlay(request, hand, engine, c.Options, m_records.State,
                                                     m_records.Tallies, m_records.ErrorTables, c.Random);
    return !result.Checked || action == kCheckPlayForMe || ShowAdvice(result);
}

std::int16_t HandPlay::SuggestedAction() {
    CheckPlay(kCheckPlayForMe, kCountNothing);
    return m_records.State.SuggestedAction;
}

bool HandPlay::ShowAdvice(const PlayCheckResult& result) {
    // The saves' failure boxes run nested loops: a round moved on inside one is left alone.
    if (result.SaveTallies && !AskOn(c, [&] { c.Host.SaveDecisionTallies(m_records.Tallies); })) return false;
    c.View.ShowControl(TableControl::Question, false);
    if (result.Buzz) c.Host.PlaySoundEffect(kSoundBuzz);
    if (!result.Word.empty()) {
        c.View.SetCaption(TableControl::ErrorPanel, result.Word);
        if (result.LogErrorLetter != 0)
            c.Table.HandLogRecords.at(static_cast<std::size_t>(c.Table.CurrentHand)).logerrorMade =
                result.LogErrorLetter;
    }
    if (!result.Remark.empty()) c.Host.HelperSay(result.Remark);
    if (result.WriteErrorTables && !AskOn(c, [&] { c.Host.WriteErrorTables(m_records.ErrorTables); }))
        return false;
    if (result.Panel != AdvicePanel::Unchanged) c.Host.ColorAdvicePanel(result.Panel);
    if (result.ShowCorrectionTip) {
        m_records.CorrectionTipShown = true;
        if (!AskOn(c, [&] { c.Host.SaveCorrectionTipShown(); })) return false;
        if (!AskOn(c, [&] { c.Host.ShowMessage(kPlayCorrectionTip, "", false); })) return false;
    }
    if (result.PauseForError) {
        c.View.ShowControl(TableControl::ErrorPanel, true);
        if (c.Options.On(Opt::AllowPlayCorrection)) c.View.ShowControl(TableControl::Question, true);
        // A "?" or another action typed meanwhile would run inside this play and its question.
        struct Pause {
            bool& On;
            ~Pause() { On = false; }
        } pause{m_records.State.CheckerPause};
        pause.On = true;
        if (!WaitOn(c, 2)) return false;
        if (!c.Options.On(Opt::DisplayErrorRate)) {
            c.View.SetCaption(TableControl::ErrorPanel, "");
            c.Host.ColorAdvicePanel(AdvicePanel::Normal);
        }
    }
    if (c.Options.On(Opt::DisplayErrorRate)) {
        c.Host.ColorAdvicePanel(AdvicePanel::Normal);
        c.View.ShowControl(TableControl::ErrorPanel, true);
        if (result.Accuracy)
            c.View.SetCaption(TableControl::ErrorPanel, std::to_string(*result.Accuracy) + "%");
    }
    return true;
}

FoulClaimResult HandPlay::ClaimFoul() {
    c.View.EnableControl(TableControl::DealerError, false);
    if (!m_dealerError.Pending()) {
        c.View.ShowStatus(" No dealer errors ", kRed);
        double wait = m_state.PlayerDelay + m_state.DealerDelay;
        if (wait < 2) wait += 1;
        if (!WaitOn(c, wait)) return {};
        c.View.ShowStatus("", kWhite);
        m_round.ArmStepTimer();
        return {};
    }
    const int hand = m_dealerError.Hand;
    // The round's cards again as they were dealt, so the player sees what the dealer missed.
    if (!c.SkipDrawing) {
        for (const int first : {0, FirstCardSlotOf(hand)}) {
            for (int s = first; s < first + 10; ++s) {
                const std::int16_t card = c.Table.HandCardCopy.at(static_cast<std::size_t>(s));
                if (card > 0) c.View.DrawCard(s, card, true, CardAnimation::None);
            }
        }
    }
    FoulClaimResult result = ClaimDealerError(m_dealerError, c.Table.Bets);
    if (!c.SkipDrawing) c.View.DrawHandMoney(c.Table.Bets, hand, 0);
    // A caught dealer error corrects the hand's Log row and every later row, before the message
    // box's nested loop, which may move the table on.
    if (c.Options.On(Opt::LogAllHands) && result.Log.RowId != 0)
        c.Log.CorrectDealerError(result.Log.RowId, result.Log.Increase);
    if (!AskOn(c, [&] { c.Host.ShowMessage(result.Message, "", false); })) return result;
    if (!c.SkipDrawing) c.View.RestoreDirtyAreas();
    m_round.ArmStepTimer();
    return result;
}

bool HandPlay::ExposeHeldCards(int slot, HeldCards how) {
    TableModel& t = c.Table;
    if (slot < 0 || slot + 9 >= kCardSlots || !HasCard(t, slot)) return true;
    if (c.Table.SeatSplitCount.at(static_cast<std::size_t>(t.CurrentSeat)) > 0) return true;
    const bool up = how != HeldCards::TurnDown;
    // A card still face down (a double dealt face down) turns up in the model too: the count takes
    // it now, and every later redraw shows its face.
    const auto drawLater = [&] {
        for (int s = slot + 2; s <= slot + 9; ++s) {
            if (!HasCard(t, s)) continue;
            if (t.CardFaceUp.at(static_cast<std::size_t>(s)) == 0)
                TurnCard(c, s, 1, CardAnimation::None);
            else if (!c.SkipDrawing)
                c.View.DrawCard(s, t.HandCardCodes.at(static_cast<std::size_t>(s)), true,
                                CardAnimation::None);
        }
    };
    const bool doubled = t.DoubleCardSideways.at(static_cast<std::size_t>(t.CurrentHand)) == 1;
    if (!c.Options.On(Opt::CardsDealtFaceDown)) {
        if (up && doubled) drawLater();
        return true;
    }
    const auto at = static_cast<std::size_t>(slot);
    const bool toss =
        how == HeldCards::Toss && !c.Options.On(Opt::DontTossCards) && t.CardFaceUp[at] == 0 && !doubled;
    std::optional<BatchDrawGuard> batch(std::in_place, c.View, !c.SkipDrawing);
    if (!toss) {
        for (int s = slot; s <= slot + 1; ++s)
            if (HasCard(t, s)) TurnCard(c, s, up ? 1 : 0, CardAnimation::None);
        drawLater();
        return true;
    }
    // The toss: the held cards leave their places and land face up behind the cards drawn since,
    // one place free between, within the hand's room.
    const int room = c.Layout.HandRoom.at(static_cast<std::size_t>(t.CurrentHand));
    int p = slot + 2;
    while (p < slot + 10 && HasCard(t, p))
        ++p;
    int target = p + 1;
    if (p - slot + 3 > room) target = p;
    struct Held {
        std::int16_t value, code, copy, shoePos;
        char seen;
    };
    const auto take = [&](int s) {
        const auto i = static_cast<std::size_t>(s);
        Held h{t.HandCardValues[i], t.HandCardCodes[i], t.HandCardCopy[i], t.HandCardShoePos[i],
               t.HandCardSeen[i]};
        t.HandCardValues[i] = t.HandCardCodes[i] = t.HandCardCopy[i] = t.HandCardShoePos[i] = 0;
        t.HandCardSeen[i] = 'N';
        t.CardFaceUp[i] = 0;
        return h;
    };
    const auto put = [&](int s, const Held& h) {
        const auto i = static_cast<std::size_t>(s);
        t.HandCardValues[i] = h.value;
        t.HandCardCodes[i] = h.code;
        t.HandCardCopy[i] = h.copy;
        t.HandCardShoePos[i] = h.shoePos;
        t.HandCardSeen[i] = h.seen;
    };
    const int hand = slot / 10;
    // The held cards leave the felt: the hand's area is cleared and what stays is drawn again.
    const auto clearArea = [&] {
        if (c.SkipDrawing) return;
        c.View.ClearHandCards(hand);
        c.View.DrawHandMoney(t.Bets, hand, 1);
    };
    // The toss is drawn while the model keeps the hand as it lies, so that whatever reads the
    // hand inside the pauses finds both held cards; the cards move in the model after the last one.
    clearArea();
    drawLater();
    batch.reset();
    if (!WaitOn(c, 0.2)) return false;
    batch.emplace(c.View, !c.SkipDrawing);
    const bool shift = target - slot + 2 > room;
    if (shift) {
        // The cards drawn since close up to the hand's first places.
        clearArea();
        for (int s = slot + 2; s <= slot + 9; ++s)
            if (HasCard(t, s) && !c.SkipDrawing)
                c.View.DrawCard(s - 2, t.HandCardCodes.at(static_cast<std::size_t>(s)), true,
                                CardAnimation::None);
        batch.reset();
        if (!WaitOn(c, 0.3)) return false;
        batch.emplace(c.View, !c.SkipDrawing);
        target = slot + room - 2;
    }
    const Held first = take(slot);
    const Held second = take(slot + 1);
    if (shift) {
        for (int s = slot + 2; s <= slot + 9; ++s) {
            if (!HasCard(t, s)) continue;
            const Held moved = take(s);
            put(s - 2, moved);
            ShowCard(t, c.Counting, s - 2, 1);  // drawn there before the pause
        }
    }
    put(target, first);
    put(target + 1, second);
    TurnCard(c, target, 1, CardAnimation::None);
    TurnCard(c, target + 1, 1, CardAnimation::None);
    batch.reset();  // shown before the wait
    return WaitOn(c, m_state.PlayerDelay);
}

}  // namespace ovanta
