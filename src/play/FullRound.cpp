/*
 * Ties the parts of one round together: it owns the round's flow and play state and passes each
 * step the round asks for to the play-out, the user's hand play, the bet checks or the settlement.
 * PlayOutRound starts the play after the deal and ContinuePlayOut resumes it, both through
 * PlayOut, which hands a waiting user's hand to HandPlay. Steps returning bool report whether the
 * round is still on, so a false must stop the caller.
 */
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

// What the play-accuracy panel shows between advices.
std::string PlayAccuracyCaption(const PlayCheckTallies& t) {
    // The first total counts decisions and the second is taken off it. With 40 and 3, 3700 / 40 is
    // 92.5, which rounds half to even and shows 92%. No decisions gives an empty caption and
    // avoids dividing by zero.
    const std::int32_t decisions = t.SessionTotals[0];
    if (decisions <= 0) return {};
    return std::to_string(
               DivideRoundHalfEven(std::int64_t{decisions - t.SessionTotals[1]} * 100, decisions)) +
           "%";
}

}  // namespace

// m_play keeps working on m_state and on the pending error inside m_flow, so both members must
// stay declared before it in the class.
FullRound::FullRound(RoundContext& context, RoundEngine& engine, PlayCheckRecords records)
    : m_context(context),
      m_engine(engine),
      m_tallies(records.Tallies),
      m_play(context, *this, m_state, m_flow.Settle.PendingError, records) {
    context.Round = this;
}

FullRound::~FullRound() {
    // Another round may have bound itself to the context since; its binding must survive this
    // one's end.
    if (m_context.Round == this) m_context.Round = nullptr;
}

bool FullRound::PlayOutRound() {
    // The error rate is the Settings' value at this deal.
    m_state.DealerErrorSetting = m_engine.Settings().DealerErrorSetting;
    // Set here and not in ContinuePlayOut, so play resumed after a user's decision does not pick
    // up a setting changed in mid-round.
    m_flow.DealerErrorRate = DealerErrorRate(m_state.DealerErrorSetting);
    return ContinuePlayOut();
}

bool FullRound::ContinuePlayOut() {
    // A round that ended by itself was still this flow's round; one moved on or closed was not.
    return PlayOut() != PlayOutStop::MovedOn && !m_context.Table.TableClosed;
}

MissedErrorReport FullRound::TakeMissedDealerError() {
    const MissedDealerError missed = ReportMissedDealerError(m_flow.Settle.PendingError);
    // A row id of 0 means there is no Log row to mark; hand and message are still returned.
    if (missed.LogRowId != 0) m_context.Log.MarkMissedDealerError(missed.LogRowId);
    return MissedErrorReport{missed.Hand, missed.Message};
}

bool FullRound::CheckNoInsurance(int hand) {
    // CheckPlay is given no hand, so the hand to check is made the table's current one first.
    m_context.Table.SetCurrentHand(hand);
    return m_play.CheckPlay(kActionNoInsurance, kCountDecision);
}

BetCheckEnd FullRound::CheckBetStrategy() {
    m_context.Host.RefreshDealChecks();
    // Copied after the refresh so that the host's changes are in it; the caption goes into the
    // copy and leaves the kept settings alone.
    BetCheckSettings settings = m_betChecks;
    settings.PanelCaption = PlayAccuracyCaption(m_tallies);
    return RunDealBetCheck(m_context, *m_plan, m_tallies, settings, m_engine.Settings().Tournament);
}

bool FullRound::CheckOverUnder() {
    m_context.Host.BetsAccepted();
    m_context.Host.RefreshDealChecks();
    // When the round does not outlast the check, the host is not told that it was completed.
    if (!RunOverUnderCheck(m_context, m_tallies, m_context.Table.BetCheck.AdvicePause, m_overUnderChecks)
             .StillOn)
        return false;
    m_context.Host.OverUnderChecked();
    return true;
}

bool FullRound::SideBetResults() {
    return SettleSideBetsAtDeal(m_context, m_flow.Settle.PayoffDelay);
}

void FullRound::ForgetPlayError() {
    m_play.Records().State.LastErrorText.clear();
    if (!m_context.SkipDrawing) m_context.View.ShowControl(TableControl::Question, false);
}

bool FullRound::ShuffleForFreshTable() {
    return ShuffleShoe(m_context, m_context.Shoe);
}

void FullRound::DealBackCountCards() {
    DealBackCountBatch(m_context, m_context.Shoe);
}

bool FullRound::SplitHand() {
    // m_play was built on this same state, so the button is set before the action it stands for
    // runs.
    m_state.Buttons.Split = true;
    return m_play.Split();
}

int FullRound::DecideComputerPlay(int hand, bool firstDecision) {
    return DecideTournamentPlay(m_context, hand, firstDecision, m_tournamentSeats);
}

bool FullRound::RoundEnded() {
    ++m_roundsEnded;
    m_context.Table.SurrenderPending = {};
    m_context.Host.NextBetting();
    // Read after the host's call, because the table may be closed during the next betting.
    return !m_context.Table.TableClosed;
}

bool FullRound::SettleHandResult(const std::string& result, int hand) {
    // A surrender settled against one of the dealer's hands: under Multiple Action the hand stays
    // on the table for the dealer's hands still to come.
    const bool againstDealerHand = m_context.Table.Phase == RoundPhase::Settling;
    // The qualified name reaches the free function; without it, lookup would stop at this member
    // of the same name.
    return ovanta::SettleHandResult(m_context, m_flow.Settle, result, hand, againstDealerHand);
}

bool FullRound::SettleSpecialSevens(int hand) {
    return ovanta::SettleSpecialSevens(m_context, hand, m_flow.Settle.PayoffDelay);
}

void FullRound::ArmStepTimer() {
    ovanta::ArmStepTimer(m_context, true, static_cast<float>(m_engine.Settings().BetInsureTime));
}

PlayOutStop FullRound::PlayOut() {
    // The settings the deal read from the player decide how hands leave the table.
    m_flow.Settle.Seat1DiscardedLast = m_engine.Settings().Seat1DiscardedLast;
    const PlayOutStop stop = ovanta::PlayOutRound(m_context, m_flow);
    // The buttons are worked out afresh at each stop for the hand the play-out left current; the
    // other stops need no input from the user.
    if (stop == PlayOutStop::AwaitingUser) {
        const int hand = m_context.Table.CurrentHand;
        m_play.BeginUserHand(hand, UserHandButtons(m_context.Table, hand, m_context.Options).Buttons);
    }
    return stop;
}

}  // namespace ovanta
