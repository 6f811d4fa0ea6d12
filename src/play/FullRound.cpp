#include "play/FullRound.h"

#include "base/Rounding.h"
#include "engine/DecisionEngine.h"
#include "engine/LogStore.h"
#include "play/DealerVoice.h"
#include "play/SpecialSevens.h"
#include "round/HandSlots.h"
#include "round/SettleResult.h"
#include "round/SideBetFlow.h"
#include "round/StepTimers.h"
#include "round/TableView.h"

namespace ovanta {

namespace {

HandPlayHooks NoHooks() {
    return {};
}

// What the play-accuracy panel shows between advices.
std::string PlayAccuracyCaption(const PlayCheckTallies& t) {
    const std::int32_t decisions = t.SessionTotals[0];
    if (decisions <= 0) return {};
    return std::to_string(
               DivideRoundHalfEven(std::int64_t{decisions - t.SessionTotals[1]} * 100, decisions)) +
           "%";
}

}  // namespace

FullRound::~FullRound() {
    m_context.ForgetPlayError = nullptr;
}

FullRound::FullRound(RoundContext& context, RoundEngine& engine, HandPlayHost& host, PlayCheckRecords records)
    : m_context(context),
      m_engine(engine),
      m_host(host),
      m_tallies(records.Tallies),
      m_play(context, m_state, m_flow.PendingError, records, host, NoHooks()) {
    // The deal step.
    RoundHooks& deal = m_engine.Hooks();
    deal.PlayOutRound = [this] {
        // The error rate is the Settings' value at this deal.
        m_state.DealerErrorSetting = m_engine.Settings().DealerErrorSetting;
        m_flow.DealerErrorRate = DealerErrorRate(m_state.DealerErrorSetting);
        PlayOut();
    };
    deal.ExposeHeldCards = [this](int slot, const char* mode) { m_play.ExposeHeldCards(slot, mode); };
    deal.CheckNoInsurance = [this](int hand) {
        m_context.Table.SetCurrentHand(hand);
        m_play.CheckPlay(kActionNoInsurance, kCountDecision);
    };
    deal.TakeMissedDealerError = [this] {
        const MissedDealerError missed = ReportMissedDealerError(m_flow.PendingError);
        if (missed.LogRowId != 0) m_context.Log.MarkMissedDealerError(missed.LogRowId);
        return MissedErrorReport{missed.Hand, missed.Message};
    };
    deal.CheckBetStrategy = [this] {
        if (m_refreshDealChecks) m_refreshDealChecks();
        BetCheckHooks hooks = m_betChecks;
        hooks.HelperSay = [this](const std::string& text) { m_host.HelperSay(text); };
        hooks.HelperShown = m_host.HelperShown();
        hooks.SaveDecisionTallies = [this](const PlayCheckTallies& t) { m_host.SaveDecisionTallies(t); };
        hooks.PanelCaption = PlayAccuracyCaption(m_tallies);
        return RunDealBetCheck(m_context, *m_plan, m_tallies, hooks, m_engine.Settings().Tournament);
    };
    deal.CheckOverUnder = [this] {
        if (m_refreshDealChecks) m_refreshDealChecks();
        OverUnderHooks hooks = m_overUnderChecks;
        hooks.SaveDecisionTallies = [this](const PlayCheckTallies& t) { m_host.SaveDecisionTallies(t); };
        RunOverUnderCheck(m_context, m_tallies, m_context.Table.BetCheck.AdvicePause, hooks);
    };
    deal.SideBetResults = [this] {
        SettleSideBetsAtDeal(m_context, m_flow.Settle.PayoffDelay, m_showMessage);
    };

    // The user's hands.
    HandPlayHooks hand;
    hand.PlayOutRound = [this] { PlayOut(); };
    hand.SettleHandResult = [this](const std::string& text, int h) {
        // A surrender settled against one of the dealer's hands: under Multiple Action the hand
        // stays on the table for the dealer's hands still to come.
        const bool againstDealerHand = m_context.Table.Phase == RoundPhase::Settling;
        SettleHandResult(m_context, m_flow.Settle, text, h, againstDealerHand);
    };
    hand.ArmStepTimer = [this] {
        ArmStepTimer(m_context, true, static_cast<float>(m_engine.Settings().BetInsureTime));
    };
    hand.CorrectLog = [this](const FoulLogCorrection& fix) {
        if (fix.RowId != 0) m_context.Log.CorrectDealerError(fix.RowId, fix.Increase);
    };
    hand.SettleSpecialSevens = [this](int h) {
        SettleSpecialSevens(m_context, h, m_flow.Settle.PayoffDelay);
    };
    m_play.SetHooks(std::move(hand));

    // The play-out, the dealer and the settlement.
    PlayOutHooks& out = m_flow.Hooks;
    out.FinishHand = [this](RoundContext&) { m_play.FinishHand(); };
    out.SplitHand = [this](RoundContext&) {
        // A computer seat presses the Split button of its own hand.
        m_state.Buttons.Split = true;
        m_play.Split();
    };
    out.SettleSurrender = [this](RoundContext&, int h) { m_play.SettleSurrender(h); };
    out.WaitForBustOut = [this](RoundContext&, double seconds) { m_engine.WaitForPlayers(seconds); };
    out.ExposeHeldCards = [this](RoundContext&, int slot, const char* marks) {
        m_play.ExposeHeldCards(slot, marks);
    };
    // The turn hand-over belongs to whoever owns the engine's hooks (the table's commands).
    out.HandOverTurn = [this](RoundContext&, int seat, const std::string& what) {
        if (m_engine.Hooks().HandOverTurn) m_engine.Hooks().HandOverTurn(seat, what);
    };
    out.ParkHumanBankroll = [this](RoundContext&) {
        if (m_engine.Hooks().ParkHumanBankroll) m_engine.Hooks().ParkHumanBankroll();
    };
    out.DealerVoice = [](RoundContext& rc, int slot) { SpeakHandTotal(rc, slot); };
    out.MoveDealerPlaces = [this](RoundContext&, DealerPlaceMove move) {
        if (m_engine.Hooks().MoveDealerPlaces) m_engine.Hooks().MoveDealerPlaces(move);
    };
    m_context.ForgetPlayError = [this] {
        m_play.Records().State.LastErrorText.clear();
        if (!m_context.SkipDrawing) m_context.View.ShowControl(TableControl::Question, false);
    };
    out.DecideComputerPlay = [this](RoundContext& rc, int h, bool first) {
        return DecideTournamentPlay(rc, h, first, m_tournamentSeats);
    };
    out.RoundEnded = [this](RoundContext&) {
        ++m_roundsEnded;
        m_context.Table.SurrenderPending = {};
        if (m_nextBetting) m_nextBetting();
    };
    m_flow.Settle.RowWritten = [this](int h, std::int64_t rowId) {
        AttachDealerErrorLogRow(m_flow.PendingError, h, rowId);
    };
}

void FullRound::SetShowMessage(std::function<void(const std::string&)> show) {
    m_showMessage = show;
    m_engine.Hooks().ShowMessage = show;
    m_flow.Settle.ReportLogFailure = std::move(show);
}

PlayOutStop FullRound::PlayOut() {
    // The settings the deal read from the player decide how hands leave the table.
    m_flow.Settle.Seat1DiscardedLast = m_engine.Settings().Seat1DiscardedLast;
    const PlayOutStop stop = PlayOutRound(m_context, m_flow);
    if (stop == PlayOutStop::AwaitingUser) {
        const int hand = m_context.Table.CurrentHand;
        m_play.BeginUserHand(hand, UserHandButtons(m_context.Table, hand, m_context.Options).Buttons);
    }
    return stop;
}

}  // namespace ovanta
