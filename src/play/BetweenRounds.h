#pragma once

#include <optional>

namespace ovanta {

struct TableModel;
class TablePlay;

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

// The one owner of the time between two rounds: the round's end, a table change held for it, the
// step requests still queued and the next betting phase, in that order. A table dialog only records
// its change here: it is carried out at once between rounds, at the hand's end during one.
class BetweenRounds {
  public:
    BetweenRounds(TableModel& table, TablePlay& play);

    // A table dialog's change.
    void Record(const TableChange& change, TableChangeSink& sink);
    // The round is over and swept: its end, the held change, the queued steps, the next betting.
    void RoundEnded(TableChangeSink& sink);
    // A betting phase opened by hand (a dialog, the drills, a new shoe): the queued steps go first.
    void OpenBetting();
    // The table is back from a window shown over it between rounds (the last hand): a betting phase
    // the window cut short runs again, once; a table waiting for the deal waits on.
    void ReturnToTable();
    bool ChangeHeld() const { return m_held.has_value(); }

  private:
    // The held change carried out; false when no betting follows.
    bool ApplyHeld(TableChangeSink& sink);

    TableModel& m_table;
    TablePlay& m_play;
    std::optional<TableChange> m_held;
};

}  // namespace ovanta
