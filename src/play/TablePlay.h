#pragma once

#include <memory>

#include "play/FullRound.h"
#include "play/HandPlayButtons.h"

namespace ovanta {

struct Game;
struct Services;
class frmtable;
class TableRound;

// The table window's full rounds: the hand play's host, the round's composition on the engine the
// table runs, and the action buttons. Built once beside the table's round.
class TablePlay {
  public:
    TablePlay(Game& game, Services& services, frmtable& table, TableRound& round);
    ~TablePlay();
    TablePlay(const TablePlay&) = delete;
    TablePlay& operator=(const TablePlay&) = delete;

    FullRound& Round() { return *m_round; }

  private:
    void RefreshSettings();

    Game& m_game;
    Services& m_services;
    TableRound& m_table;
    PlayCheckState m_checkState;
    std::unique_ptr<TableHandPlayHost> m_host;
    std::unique_ptr<FullRound> m_round;
};

}  // namespace ovanta
