#pragma once

#include <optional>

namespace ovanta {

struct TableModel;

// What a table dialog changed that a hand's cards, stakes and shoe cannot take while it is played.
struct TableChange {
    bool Rebuild = false;
    bool ResetFormat = false;  // Multiple Action switched off: back to format 0 before the rebuild
    bool SmallerTableSize = false;
    bool SetupTournament = false;
    bool ShuffleDue = false;      // the decks changed: the next deal makes a new shoe
    bool KeepShoe = false;        // the rebuild only redraws the table
    bool KeepUserStakes = false;  // the rebuild leaves the user's bets on the circles
    // Team play switched on or off; none: as it was.
    std::optional<bool> TeamPlayOn;
    // The log maintenance deleted rows: money and statistics start afresh.
    bool NewLog = false;

    // A later change on top of this one.
    void Add(const TableChange& later);
};

// Who carries a table change out: the table's commands.
class TableChangeSink {
  public:
    virtual ~TableChangeSink() = default;
    // True when the change opened the next round itself (a tournament set up, waiting for its Start)
    // or the table went away meanwhile: no betting follows.
    [[nodiscard]] virtual bool ApplyTableChange(const TableChange& change) = 0;
};

// What the owner has the table's rounds do (the table's play implements it).
class TableBetting {
  public:
    virtual ~TableBetting() = default;
    // The round's end up to the next betting; false when none follows.
    virtual bool EndRound() = 0;
    // A betting phase: it reports taking the bets and closing them.
    virtual void OpenBetting() = 0;
    // The dealer's betting time starts again over bets that wait for the deal.
    virtual void ArmBettingTimer() = 0;
};

// Where the table stands between the user's actions. Only the owner below writes it: the round
// engine reports the betting phase taking and closing the bets, the deal taking the table and
// giving the hand back, the round's end its sweep.
enum class TableStage {
    BettingOpen,     // a betting phase runs, or was cut short by a window taken over the table
    WaitingForDeal,  // the bets are down: the next step is the deal
    HandOnTable,     // from the deal's bookkeeping until the hand is given back or swept
    BetweenRounds,   // the round was swept (or the table set anew): nothing is open yet
};

// The one owner of the time between two rounds: the table's stage, the round's end, a table change
// held for it, the step requests still queued and the next betting phase, in that order. A table
// dialog only records its change here: it is carried out at once when no hand is on the table, and
// as soon as the hand is given back during one. The betting opens only from "between rounds", and
// only while that stage still holds after a change is carried out (a deal made inside the change's
// shuffle keeps its hand).
class BetweenRounds {
  public:
    BetweenRounds(TableModel& table, TableBetting& play);

    TableStage Stage() const { return m_stage; }
    bool ChangeHeld() const { return m_held.has_value(); }

    // A table dialog's change. A table taken away (the drills) opens its betting when it is handed
    // back (ReturnToTable).
    void Record(const TableChange& change, TableChangeSink& sink);
    // The table opened with a fresh shoe (no hand on it): the first betting phase.
    void TableOpened();
    // A betting phase took the bets (opened here, or resumed at a bettor by the step driver).
    void BetsOpened();
    // The bets are closed: every bet placed (a deal may follow at once, inside the phase), the walk
    // stopped at a human bettor, or the table set anew. Until the deal takes the table, a window
    // closing over it leaves the bets waiting for the deal.
    void BetsClosed();
    // The deal's bookkeeping took the table for a hand.
    void HandTaken();
    // The deal gave the hand back without a round's end (refused, or shuffled for a bet change): the
    // bets wait for the deal again, and a held change is carried out now.
    void HandGivenBack(TableChangeSink& sink);
    // The round is over and swept: its end, the held change, the queued steps, the next betting.
    void RoundEnded(TableChangeSink& sink);
    // The table starts afresh (its opening, a new shoe or session, a tournament's round, the
    // drills' table rebuilt): a betting phase opens unless a hand is on the table.
    void OpenBetting();
    // A window that changed nothing of the round (the limits, the markers) closed: the table goes on
    // in its stage. Between rounds or during the betting a betting phase opens; bets waiting for the
    // deal wait on, with the dealer's betting time again.
    void ResumeBetting();
    // The table is back from a window shown over it (the last hand, the drills): a betting phase the
    // window cut short runs again, once, and so does one a change carried out meanwhile owes; a
    // table waiting for the deal waits on.
    void ReturnToTable();

  private:
    // The held change carried out; true when the betting may open after it.
    bool ApplyHeld(TableChangeSink& sink);
    // Opens the betting when the table is still between rounds after a change.
    void OpenIfBetweenRounds();

    TableModel& m_table;
    TableBetting& m_play;
    std::optional<TableChange> m_held;
    TableStage m_stage = TableStage::BetweenRounds;
};

}  // namespace ovanta
