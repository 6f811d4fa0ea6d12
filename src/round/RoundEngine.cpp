#include "round/RoundEngine.h"

#include <chrono>
#include <cmath>

#include "base/Clock.h"
#include "base/Waits.h"
#include "engine/OptionNumbers.h"
#include "round/BetChecks.h"
#include "round/InsuranceRules.h"
#include "round/RoundGuards.h"
#include "round/TableView.h"

namespace ovanta {

namespace {

// How long one pass of the players' wait lets events run.
constexpr double kWaitSlice = 0.05;

}  // namespace

RoundEngine::RoundEngine(RoundContext& context, RoundSettings settings)
    : m_c(context), m_settings(std::move(settings)) {
    m_ownStats.LowBet = Money::FromWhole(99999999);  // none yet
    m_ownStats.BankrollLow = m_ownStats.LowBet;
}

RoundEngine::~RoundEngine() = default;

bool RoundEngine::Wait(double seconds) {
    if (m_c.SkipDrawing || seconds <= 0) return true;
    return WaitOn(m_c, seconds);
}

bool RoundEngine::OpenTable() {
    TableModel& t = m_c.Table;
    t.ShoeState.CardsDealt = Shoe::kForceShuffle;
    if (!ShuffleShoe(m_c, m_c.Shoe)) return false;
    t.HandInProgress = false;
    MoveRoundTo(t, RoundPhase::Betting);
    RestoreDealTools();
    return true;
}

bool RoundEngine::StepRound() {
    TableModel& t = m_c.Table;
    // The dealer shuffles between rounds: the deal waits for the new shoe. The betting phase that
    // follows the shuffle deals it when it ends, as for a deal asked for during the betting.
    if (t.ShuffleDepth > 0 && !t.HandInProgress) {
        t.ContinueRequested = true;
        return true;
    }
    // Counted; the innermost step replays it as a deal.
    if (QueueStepRequest(t)) return true;
    if (t.PendingBetTurn == 1 && t.TurnTaking) {
        m_c.Host.RunBettingPhase();
        return !t.TableClosed;
    }
    const StepDepthGuard depth(t);
    DealOutcome outcome = DealRound();
    while (!t.TableClosed && TakeQueuedStepRequest(t))
        outcome = DealRound();
    return outcome != DealOutcome::MovedOn && !t.TableClosed;
}

bool RoundEngine::WaitForPlayers(double seconds) {
    TableModel& t = m_c.Table;
    const RoundEpochCheck epoch(t);
    // The players' time ends early when the table goes away; only a round moved on or closed is a "no".
    const auto stillOn = [&] { return !t.TableClosed && !epoch.MovedOn(); };
    const Clock& clock = m_c.RoundWaits.Time();
    const auto length = std::chrono::duration_cast<Clock::SteadyPoint::duration>(
        std::chrono::duration<double>(std::isfinite(seconds) && seconds > 0 ? seconds : 0.0));
    auto start = clock.SteadyNow();
    for (;;) {
        const bool runOut = clock.SteadyNow() - start >= length;
        if (runOut && t.DragState != DragStates::ChipsHeld) break;
        if (!PausableWaitOn(m_c, kWaitSlice)) return stillOn();
        if (t.DragState == DragStates::Answered) {
            if (!m_c.Options.On(Opt::EarlySurrender) || t.HumanPlayers >= 2) return true;
            // The full time again for the early surrender.
            start = clock.SteadyNow();
            t.DragState = DragStates::AnsweredSurrenderOpen;
        } else if (t.DragState == DragStates::ChipsDropped) {
            start = clock.SteadyNow();
            t.DragState = DragStates::Idle;
        }
        if (t.TableAway) return true;
    }
    if (!t.InsuranceOfferOpen) return true;
    // Silence declines the offer, judged once at the user's first spot that could have insured.
    const int hand = InsuranceTimeOutHand(t);
    if (hand == 0) return true;
    if (!m_c.Round->CheckNoInsurance(hand)) return false;
    t.DragState = DragStates::Idle;
    return true;
}

void RoundEngine::RestoreDealTools() {
    if (m_c.SkipDrawing) return;
    m_c.View.SetDealTools(true);
}

void RoundEngine::HideDealTools() {
    if (m_c.SkipDrawing) return;
    m_c.View.SetActionButton(ActionButton::Hit, false);
    m_c.View.SetActionButton(ActionButton::Stand, false);
    m_c.View.SetDealTools(false);
}

void RoundEngine::ShowTurnMarker(int slot) {
    m_c.Table.TurnMarkSlot = static_cast<std::int16_t>(slot);
    if (!m_c.SkipDrawing) m_c.View.ShowTurnMarker(slot);
}

DealOutcome RoundEngine::DealRound() {
    ++m_dealsRun;
    DealOutcome outcome = DealOpening();
    if (outcome == DealOutcome::Dealt) {
        outcome = InitialDeal();
        if (outcome == DealOutcome::Dealt && !InsuranceAndPeek()) outcome = DealOutcome::MovedOn;
    }
    m_lastOutcome = outcome;
    return outcome;
}

}  // namespace ovanta
