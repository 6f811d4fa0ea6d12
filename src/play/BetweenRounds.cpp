#include "play/BetweenRounds.h"

#include <utility>

#include "play/TablePlay.h"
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

BetweenRounds::BetweenRounds(TableModel& table, TablePlay& play) : m_table(table), m_play(play) {}

void BetweenRounds::Record(const TableChange& change, TableChangeSink& sink) {
    if (m_held)
        m_held->Add(change);
    else
        m_held = change;
    // The hand in play keeps its cards, stakes, rules and shoe: the change waits for its end.
    if (m_table.HandInProgress) return;
    if (ApplyHeld(sink)) OpenBetting();
}

void BetweenRounds::RoundEnded(TableChangeSink& sink) {
    const bool betting = m_play.EndRound();
    // A round ended behind a closed window opens nothing.
    if (m_table.TableClosed) return;
    if (std::exchange(m_table.NewShoeAfterHand, false)) {
        m_table.ShoeState.CardsDealt = Shoe::kForceShuffle;
        m_table.CutCardPending = false;
    }
    if (m_held && !ApplyHeld(sink)) return;
    DropQueuedStepRequests(m_table);
    if (betting) m_play.OpenBetting();
}

void BetweenRounds::OpenBetting() {
    m_table.StepAllowed = true;
    DropQueuedStepRequests(m_table);
    m_play.OpenBetting();
}

void BetweenRounds::ReturnToTable() {
    // A betting phase still runs (further up, or cut short by the window) while StepAllowed is
    // clear: one phase opens and any other ends at its next check. Bets placed and waiting for the
    // deal stay as they were.
    if (m_table.HandInProgress || m_table.StepAllowed || m_table.TableClosed) return;
    OpenBetting();
}

bool BetweenRounds::ApplyHeld(TableChangeSink& sink) {
    const TableChange change = *m_held;
    m_held.reset();
    if (sink.ApplyTableChange(change)) return false;
    // The next betting seats the computer players afresh.
    m_table.ReseatRequested = true;
    m_table.StepAllowed = true;
    return true;
}

}  // namespace ovanta
