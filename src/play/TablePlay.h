#pragma once

#include <QPointer>
#include <array>
#include <memory>

#include "play/FullRound.h"
#include "play/HandPlayButtons.h"
#include "shell/frmtest.h"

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
    // The helper character speaks the play checker's and the bet check's advice while it is on
    // the screen; unset, the checker buzzes.
    void SetHelper(std::function<void(const std::string&)> say, std::function<bool()> onScreen) {
        m_host->SetHelper(std::move(say), std::move(onScreen));
    }
    // The play checker's state: what the last checked decision left for the warning window.
    const PlayCheckState& CheckState() const { return m_checkState; }
    const TableHandPlayHost& Host() const { return *m_host; }
    // Stack the Deck's card picker, made at the first pick and kept (hidden) for the next.
    frmtest* Picker() const { return m_picker; }

  private:
    // The Foul button, tool and key: the claim switches them off until the next round ends.
    void ClaimFoul();
    // Ordinary play's round end offers the claim while simulated dealer errors are on.
    void OfferFoulClaim();
    void RefreshSettings();
    void RefreshDealChecks();
    // The tournament's round end: chips back to the stacks, the round judged, the player saved and
    // the tournament row logged. False when the round was closed (the Go button starts the next).
    bool EndTournamentRoundAtTable();

    Game& m_game;
    Services& m_services;
    frmtable& m_window;
    TableRound& m_table;
    PlayCheckState m_checkState;
    std::unique_ptr<TableHandPlayHost> m_host;
    std::unique_ptr<FullRound> m_round;
    QPointer<frmtest> m_picker;
    // The bets shown at the human tournament seats 3..5; the turn-taking betting does not hand them
    // over yet, so none are taken off.
};

}  // namespace ovanta
