#include <algorithm>

#include "base/Random.h"
#include "base/Rounding.h"
#include "engine/LogEncoding.h"
#include "engine/OptionNumbers.h"
#include "engine/SessionStart.h"
#include "round/BetChecks.h"
#include "round/DealCard.h"
#include "round/DealOrder.h"
#include "round/DealerCards.h"
#include "round/HandLog.h"
#include "round/HandMoney.h"
#include "round/RoundEngine.h"
#include "round/RoundGuards.h"
#include "round/SettleResult.h"
#include "round/StepTimers.h"
#include "round/TableView.h"

namespace ovanta {

namespace {

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

// Cards still lying on the table when the bookkeeping empties the places go to the discard tray.
void SweepLeftoverCards(RoundContext& c) {
    TableModel& t = c.Table;
    ReportSweptCards(c);
    int swept = 0;
    for (int slot = 0; slot < kCardSlots; ++slot) {
        if (t.HandCardValues[At(slot)] == 0) continue;
        t.HandCardValues[At(slot)] = 0;
        t.HandCardCodes[At(slot)] = 0;
        ++swept;
    }
    ClearSlotCards(c.Counting.Inputs);
    t.TrayCards = static_cast<std::int16_t>(t.TrayCards + swept);
}

}  // namespace

DealOutcome RoundEngine::DealOpening() {
    TableModel& t = m_c.Table;
    TableView& view = m_c.View;
    const bool draw = !m_c.SkipDrawing;
    // One deal per round: the dealer's betting time ends where a deal starts, so that it cannot
    // deal a second round inside this one's pauses.
    if (draw) view.StopStepTimer();
    t.DealTrueCount = m_c.Counting.Count.TrueCount;
    t.DealRunningCount = static_cast<std::int16_t>(RoundHalfEven(m_c.Counting.Count.RunningCount));
    const OptionFlags& o = m_c.Options;
    m_c.Options.Set(Opt::DealerErrors, o.On(188) || o.On(189) || o.On(190) || o.On(191));
    // The Foul button is there exactly while simulated dealer errors are on.
    if (draw) view.ShowControl(TableControl::DealerError, m_c.Options.On(Opt::DealerErrors));
    HideDealTools();
    if (draw) view.HidePeekPanels();
    if (m_c.Host.Minimised()) return DealOutcome::Minimised;
    if (t.ShuffleRequested) t.ShoeState.CardsDealt = Shoe::kForceShuffle;
    if (draw) view.HideCountPeek();
    t.ContinueRequested = false;
    if (DeferTournamentDeal(t, m_settings.Tournament, t.DealDeferred)) {
        t.DealDeferred = true;
        if (draw) ArmStepTimer(m_c, true, static_cast<float>(m_settings.BetInsureTime));
        return DealOutcome::TournamentGrace;
    }
    t.DealDeferred = false;
    if (m_c.Options.On(Opt::DealerErrors) && draw) {
        // The claim for the last round's dealer error closes with the new deal.
        view.SetFoulTools(false);
        view.EnableControl(TableControl::DealerError, false);
    }
    t.DealerHandNumber = 0;
    ShowTurnMarker(0);

    const MissedErrorReport missed = m_c.Round->TakeMissedDealerError();
    if (missed.Hand > 0) {
        // Both hands show again as they ended; only places that held a card are drawn.
        for (int hand : {0, missed.Hand}) {
            for (int slot = 10 * hand; slot < 10 * hand + 10 && slot < kCardSlots; ++slot) {
                const int card = t.HandCardCopy[At(slot)];
                if (card > 0 && draw) view.DrawCard(slot, card, true, CardAnimation::None);
            }
        }
        if (!AskOn(m_c, [&] { m_c.Host.ShowNotice(missed.Message); })) return DealOutcome::MovedOn;
        if (draw) view.RestoreDirtyAreas();
    }
    t.HandCardCopy.fill(0);
    m_c.Host.PlaceDealerCards();

    // The checks below pause with their advice; a round moved on meanwhile (another deal, a closed
    // table) deals nothing more.
    const RoundEpochCheck checked(t);
    GatherStakes();
    const BetCheckEnd betCheck = m_c.Round->CheckBetStrategy();
    if (betCheck == BetCheckEnd::MovedOn || checked.MovedOn()) return DealOutcome::MovedOn;
    if (betCheck == BetCheckEnd::EndDealStep) {
        // The user corrects the bet and deals again: the deal tools come back for that.
        RestoreDealTools();
        return DealOutcome::BetCorrection;
    }
    if (draw) {
        for (int hand = kFirstSeatHand; hand <= kLastSeatHand; ++hand) {
            // The split hands' money went onto the first hand: their chips leave the table too.
            const bool split = hand % 6 != 0;
            if (split || t.SeatKinds[At(hand)] == SeatKind::Human) view.DrawHandMoney(t.Bets, hand, 0);
        }
    }
    if (const auto mustBet = CheckPlayerMustBet(t, m_c.Options)) {
        if (draw) {
            view.ShowStatus(mustBet->Text, mustBet->Colour);
            // Only a dealer who does not wait for bets comes back by himself; otherwise the
            // user's deal control asks again.
            ArmStepTimer(m_c, true, static_cast<float>(m_settings.BetInsureTime));
        }
        return DealOutcome::PlayerMustBet;
    }
    if (!RoundBookkeeping()) return DealOutcome::MovedOn;
    if (const auto refusal = CheckBets(t, m_settings.Tournament, m_c.Options)) {
        if (refusal->Check != 1) RestoreDealTools();
        if (draw) view.ShowStatus(refusal->Text, refusal->Colour);
        // The bookkeeping counted the round: it ends here, with the money the user holds.
        FoldRoundEndBankroll(*m_stats, DoubledMoney(UserMoney(t)) - DoubledMoney(t.MarkersOutstanding));
        t.HandInProgress = false;
        if (refusal->Check == 1) RestoreDealTools();
        MoveRoundTo(t, RoundPhase::Betting);
        if (!m_c.Host.HandGivenBack()) return DealOutcome::MovedOn;
        return DealOutcome::Refused;
    }
    if (!m_c.Round->CheckOverUnder() || checked.MovedOn()) return DealOutcome::MovedOn;
    MoveRoundTo(t, RoundPhase::Dealing);
    return DealOutcome::Dealt;
}

void RoundEngine::GatherStakes() {
    m_c.Table.Bets.GatherStakes();
}

bool RoundEngine::RoundBookkeeping() {
    TableModel& t = m_c.Table;
    for (int seat = 1; seat <= 6; ++seat)
        t.PreviousSeatBets[At(seat - 1)] = t.Bets(2, FirstHandOfSeat(seat));
    auto bet = [&](int kind, int hand) { return hand > 0 ? t.Bets(kind, hand) : Money(); };
    const UserSeats& u = t.UserSpots;
    t.LastBets.fill(Money());
    t.LastBets[LastBetSlot::FirstSeatMain] = bet(2, u.First);
    t.LastBets[LastBetSlot::SecondSeatMain] = bet(2, u.Second);
    t.LastBets[LastBetSlot::ThirdSeatMain] = bet(2, u.Third);
    t.LastBets[LastBetSlot::FirstSeatAction2] = bet(t.ActionBetKinds[0] + 2, u.First);
    t.LastBets[LastBetSlot::FirstSeatAction3] = bet(t.ActionBetKinds[1] + 2, u.First);
    const int extras[3] = {LastBetSlot::FirstSeatExtras, LastBetSlot::SecondSeatExtras,
                           LastBetSlot::ThirdSeatExtras};
    const int spots[3] = {u.First, u.Second, u.Third};
    const int mains[3] = {LastBetSlot::FirstSeatMain, LastBetSlot::SecondSeatMain,
                          LastBetSlot::ThirdSeatMain};
    for (int i = 0; i < 3; ++i) {
        t.LastBets[At(extras[i])] = bet(5, spots[i]);
        t.LastBets[At(extras[i] + 1)] = bet(8, spots[i]);
        t.LastBets[At(extras[i] + 2)] = bet(9, spots[i]);
        if (t.LastBets[At(mains[i])] == Money()) t.SeatMoneyAfterHand[At(i)] = Money();
    }
    if (m_settings.Tournament && !m_c.SkipDrawing) {
        m_c.View.EnableControl(TableControl::Stop, false);
        m_c.View.EnableControl(TableControl::Go, false);
    }
    // The user's money as the round starts; a logged hand of the user's replaces it. A round sat out
    // thus folds the bankroll the user holds into the bankroll figures.
    if (t.HumanPlayers < 2 && m_c.Options.On(Opt::LogAllHands))
        t.LastNetMoney = DoubledMoney(LoggedMoney(t, u.First)) - DoubledMoney(t.MarkersOutstanding);
    const Money total = t.LastBets[0] + t.LastBets[1] + t.LastBets[20];
    RoundBetStats& stats = *m_stats;
    stats.BetSum += total;
    ++stats.Rounds;
    if (total != Money() && total < stats.LowBet) stats.LowBet = total;
    if (total > stats.TopBet) stats.TopBet = total;

    SweepLeftoverCards(m_c);
    t.HandCardSeen = TableModel::AllNotSeen();
    t.CardFaceUp.fill(0);
    t.DragState = DragStates::Idle;
    t.HandInProgress = true;
    m_c.Host.HandTaken();
    t.ContinueRequested = false;
    if (!m_c.SkipDrawing) m_c.View.ShowStatus("", StatusColour::White);
    ++t.ShoeState.ShoeRound;
    // What the last round's play left per seat starts again: splits, surrenders, sideways doubles.
    t.SeatSplitCount.fill(0);
    t.SeatSurrendered.fill(false);
    t.SurrenderPending = {};
    t.DoubleCardSideways.fill(0);
    t.CurrentSplitCount = 0;
    for (int hand = kFirstSeatHand; hand <= kLastSeatHand; ++hand) {
        t.DoubledHand[At(hand)] = 0;
        auto& kind = t.SeatKinds[At(hand)];
        if (kind == SeatKind::HumanSplit || kind == SeatKind::ComputerSplit) kind = SeatKind::Empty;
        t.HandLogRecords[At(hand)] = PreparedHandLogRecord(
            m_c.Counting.Count.TrueCount, t.ShoeState.CardsDealt, m_c.Shoe.Decks, t.ShoeState.ShoeRound);
    }
    // Saved once the hand holds the table: a deal asked for inside a failure box finds it taken.
    return AskOn(m_c, [&] { m_c.Host.SavePlayer(); });
}

void RoundEngine::StampDealFacts() {
    TableModel& t = m_c.Table;
    t.DealTrueCount = m_c.Counting.Count.TrueCount;
    t.DealRunningCount = static_cast<std::int16_t>(RoundHalfEven(m_c.Counting.Count.RunningCount));
    const HandLogRecord fresh = PreparedHandLogRecord(m_c.Counting.Count.TrueCount, t.ShoeState.CardsDealt,
                                                      m_c.Shoe.Decks, t.ShoeState.ShoeRound);
    for (int hand = kFirstSeatHand; hand <= kLastSeatHand; ++hand) {
        HandLogRecord& record = t.HandLogRecords[At(hand)];
        record.logcounttrue_before = fresh.logcounttrue_before;
        record.logdepth = fresh.logdepth;
    }
}

DealOutcome RoundEngine::InitialDeal() {
    TableModel& t = m_c.Table;
    const OptionFlags& o = m_c.Options;
    const ShoeSettings& shoe = m_c.Shoe;
    // "Delay Shuffle": the cut card no longer ends the shoe; it is dealt until used up.
    const bool cutCardShuffle = t.CutCardOut && !o.On(Opt::DelayShuffle);
    if (cutCardShuffle || t.ShuffleRequested || t.ShoeState.ShuffleDue()) {
        if (!ShuffleShoe(m_c, shoe)) return DealOutcome::MovedOn;
        if (o.On(Opt::AllowBetChangeAfterShuffle)) {
            t.HandInProgress = false;
            MoveRoundTo(t, RoundPhase::Betting);
            RestoreDealTools();
            if (!m_c.Host.HandGivenBack()) return DealOutcome::MovedOn;
            return DealOutcome::ShuffledForBetChange;
        }
        StampDealFacts();
    }
    // The menus rest from here to the round's end; a deal refused or put off leaves them alone.
    if (!m_c.SkipDrawing) m_c.View.SetMenuTool(false);
    if (BurnBeforeRound(o, t.ShoeState.CardsDealt, shoe.BurnCards) && !ShowBurnCards(m_c, shoe, 1))
        return DealOutcome::MovedOn;
    const Money charge = HandChargeTotal(t, m_settings.Tournament, m_settings.HandCharge);
    if (charge > Money()) {
        t.Bankroll -= charge;
        if (!m_c.SkipDrawing) m_c.View.DrawBankroll(t.Bankroll, -1, DrawMode::Show);
    }
    t.DealerBlackjack = false;
    t.DealerHasBlackjack = t.DealerBlackjackCopy = t.DealerMayHaveBlackjack = false;
    const PeekFlips flips = DrawPeekFlips(m_c.Random);
    DealPlanInputs in;
    in.SeatCount = t.SeatCount;
    in.DealerAtTop = m_settings.DealerAtTop;
    in.Tournament = m_settings.Tournament;
    in.RotateDeal = m_settings.RotateDeal;
    in.DealRotation = t.DealRotation;
    const DealPlan plan = PlanInitialDeal(t, o, in, flips, m_c.Random);
    t.FirstToAct[1] = static_cast<std::int16_t>(plan.FirstToAct);
    t.DealRotation = static_cast<std::int16_t>(plan.DealRotation);
    const auto moveDealerPlaces = [this](DealerPlaceMove move) { m_c.Host.MoveDealerPlaces(move); };
    // The animated turn opens the first card from beside its place: it is dealt there and lies
    // there, its own place empty, until the turn (a redraw meanwhile finds it where it lies).
    bool firstAside = false;
    const auto firstCardHome = [&] {
        if (firstAside) moveDealerPlaces(DealerPlaceMove::FirstCardHome);
        firstAside = false;
    };
    for (const DealStep& step : plan.Steps) {
        if (step.Slot >= 10) t.SetCurrentHand(step.Slot / 10);
        if (step.ShiftedDealerCard && !firstAside) {
            moveDealerPlaces(DealerPlaceMove::FirstCardAside);
            firstAside = true;
        }
        const CardDeal deal = DealShoeCard(m_c, step.Slot, step.Face, shoe.DealerDelay);
        if (deal.MovedOn) {
            firstCardHome();
            return DealOutcome::MovedOn;
        }
    }
    t.SetCurrentHand(plan.LastSweptHand);
    t.DealerUpCard = t.HandCardValues[0];

    const double r1 = m_c.Random.Rnd();
    const double r2 = m_c.Random.Rnd();
    if (HoleCardFlash(o, t.DealerUpCard, r1, r2, m_settings.PeekChances[0], m_settings.PeekChances[1])) {
        TurnCard(m_c, 1, 1, CardAnimation::None);
        if (!Wait(0.5)) {
            firstCardHome();
            return DealOutcome::MovedOn;
        }
        TurnCard(m_c, 1, 0, CardAnimation::None);
    }
    firstCardHome();
    if (!o.On(Opt::DoubleExposure))
        TurnCard(m_c, 0, 1, UpCardTurnAnimated(o) ? CardAnimation::TurnInPlace : CardAnimation::None);
    if (ExposeHoleCardAtOnce(o, t.DealerUpCard)) {
        if (!Wait(shoe.DealerDelay)) return DealOutcome::MovedOn;
        // Laid beside the up card as it turns, where the dealer's turn lays it.
        if (DealerCardsTakeWidePlaces(o)) moveDealerPlaces(DealerPlaceMove::AfterDeal);
        RepositionDealerCards(m_c, m_settings.DealerAtTop);
    }
    if (!m_c.Round->SideBetResults()) return DealOutcome::MovedOn;
    return DealOutcome::Dealt;
}

}  // namespace ovanta
