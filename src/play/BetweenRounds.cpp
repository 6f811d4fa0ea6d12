#include "play/BetweenRounds.h"

#include <utility>

#include "round/RoundGuards.h"
#include "round/TableModel.h"

namespace ovanta {

void TableChange::Add(const TableChange& later) {
    Rebuild = Rebuild || later.Rebuild;
    ResetFormat = ResetFormat || later.ResetFormat;
    SmallerTableSize = SmallerTableSize || later.SmallerTableSize;
    SetupTournament = SetupTournament || later.SetupTournament;
    ShuffleDue = ShuffleDue || later.ShuffleDue;
    // The shoe and the stakes stay only when every change keeps them.
    KeepShoe = KeepShoe && later.KeepShoe;
    KeepUserStakes = KeepUserStakes && later.KeepUserStakes;
    if (later.TeamPlayOn) TeamPlayOn = later.TeamPlayOn;
    NewLog = NewLog || later.NewLog;
}

BetweenRounds::BetweenRounds(TableModel& table, TableBetting& play) : m_table(table), m_play(play) {}

void BetweenRounds::Record(const TableChange& change, TableChangeSink& sink) {
    if (m_held)
        m_held->Add(change);
    else
        m_held = change;
    // The hand in play keeps its cards, stakes, rules and shoe: the change waits until it is given back.
    if (m_stage == TableStage::HandOnTable) return;
    if (ApplyHeld(sink)) OpenIfBetweenRounds();
}

void BetweenRounds::TableOpened() {
    m_stage = TableStage::BetweenRounds;
    OpenBetting();
}

void BetweenRounds::BetsOpened() {
    // A hand on the table, or a round swept with nothing opened yet, keeps its stage.
    if (m_stage == TableStage::WaitingForDeal) m_stage = TableStage::BettingOpen;
}

void BetweenRounds::BetsClosed() {
    if (m_stage == TableStage::BettingOpen) m_stage = TableStage::WaitingForDeal;
}

void BetweenRounds::HandTaken() {
    m_stage = TableStage::HandOnTable;
}

void BetweenRounds::HandGivenBack(TableChangeSink& sink) {
    m_stage = TableStage::WaitingForDeal;
    if (!m_held || m_table.TableClosed) return;
    if (ApplyHeld(sink)) OpenIfBetweenRounds();
}

void BetweenRounds::RoundEnded(TableChangeSink& sink) {
    const bool betting = m_play.EndRound();
    m_stage = TableStage::BetweenRounds;
    // A round ended behind a closed window opens nothing.
    if (m_table.TableClosed) return;
    if (std::exchange(m_table.NewShoeAfterHand, false)) {
        m_table.ShoeState.CardsDealt = Shoe::kForceShuffle;
        m_table.CutCardPending = false;
    }
    if (m_held && !ApplyHeld(sink)) return;
    DropQueuedStepRequests(m_table);
    if (betting) OpenIfBetweenRounds();
}

void BetweenRounds::OpenBetting() {
    if (m_stage == TableStage::HandOnTable || m_table.TableClosed) return;
    m_stage = TableStage::BettingOpen;
    m_table.StepAllowed = true;
    DropQueuedStepRequests(m_table);
    // The phase reports closing the bets; one cut short by a window over the table leaves them open
    // for ReturnToTable, and a deal made inside it reports its own stage.
    m_play.OpenBetting();
}

void BetweenRounds::ResumeBetting() {
    if (m_stage == TableStage::HandOnTable) return;
    if (m_stage == TableStage::WaitingForDeal) {
        // The bets on the table stay; the window stopped the dealer's betting time.
        m_play.ArmBettingTimer();
        return;
    }
    // A phase running further up ends at its next check as the new one opens.
    OpenBetting();
}

void BetweenRounds::ReturnToTable() {
    if (m_table.TableAway || m_table.TableClosed) return;
    // A betting phase still runs further up, or was cut short by the window: one phase opens and any
    // other ends at its next check. Bets closed and waiting for the deal (also through a deal's
    // checks made inside the phase that closed them) stay as they were.
    if (m_stage == TableStage::BetweenRounds || m_stage == TableStage::BettingOpen) OpenBetting();
}

bool BetweenRounds::ApplyHeld(TableChangeSink& sink) {
    const TableChange change = *m_held;
    m_held.reset();
    // The change sets the table anew: what was open before it goes.
    m_stage = TableStage::BetweenRounds;
    if (sink.ApplyTableChange(change)) return false;
    // The next betting seats the computer players afresh.
    m_table.ReseatRequested = true;
    return true;
}

void BetweenRounds::OpenIfBetweenRounds() {
    // A deal made inside the change's waits took the table; a table taken away opens its betting
    // when it is handed back.
    if (m_stage != TableStage::BetweenRounds || m_table.TableAway) return;
    OpenBetting();
}

}  // namespace ovanta
