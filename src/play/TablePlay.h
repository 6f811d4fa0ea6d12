#pragma once

#include <QPointer>
#include <array>
#include <memory>

#include "play/BetweenRounds.h"
#include "play/FullRound.h"
#include "play/HandPlayButtons.h"
#include "shell/frmtest.h"

namespace ovanta {

struct Game;
struct Services;
class frmtable;
class TableRound;

// The table window's full rounds: the round's composition on the engine the table runs, the action
// buttons and what the table does between rounds. Built once beside the table's round.
class TablePlay : public TableBetting {
  public:
    TablePlay(Game& game, Services& services, frmtable& table, TableRound& round);
    ~TablePlay() override;
    TablePlay(const TablePlay&) = delete;
    TablePlay& operator=(const TablePlay&) = delete;

    FullRound& Round() { return *m_round; }
    // The play checker's state: what the last checked decision left for the warning window.
    const PlayCheckState& CheckState() const { return m_checkState; }
    // Stack the Deck's card picker, made at the first pick and kept (hidden) for the next.
    frmtest* Picker() const { return m_picker; }
    int PickCard(const PickableCards& left);
    // The time between rounds: the round's end, a held table change, the queued steps and the next
    // betting, in that order.
    BetweenRounds& Between() { return m_between; }
    // The round's end up to the next betting (BetweenRounds runs it first); false when none follows
    // (the table closed, or the judged tournament round waits for the Go button).
    bool EndRound() override;
    // The Foul claim offered for an ordinary round's dealer errors, then the next betting.
    void OpenBetting() override;
    // The dealer's betting time starts again over bets that wait for the deal.
    void ArmBettingTimer() override;
    // Run at each deal before the bet and Over/Under checks, so they read the unit and options in
    // force (a betting dialog may have changed them since the last round).
    void RefreshDealChecks();

  private:
    // The Foul button, tool and key: the claim switches them off until the next round ends.
    void ClaimFoul();
    // Ordinary play's round end offers the claim while simulated dealer errors are on.
    void OfferFoulClaim();
    void RefreshSettings();
    // The tournament's round end: chips back to the stacks, the round judged, the player saved and
    // the tournament row logged. False when the round was closed (the Go button starts the next).
    bool EndTournamentRoundAtTable();

    Game& m_game;
    Services& m_services;
    frmtable& m_window;
    TableRound& m_table;
    PlayCheckState m_checkState;
    std::unique_ptr<FullRound> m_round;
    BetweenRounds m_between;
    QPointer<frmtest> m_picker;
    // The round EndRound closed was one of ordinary play: its dealer errors may be claimed.
    bool m_ordinaryRoundEnded = false;
    // The bets shown at the human tournament seats 3..5; the turn-taking betting does not hand them
    // over yet, so none are taken off.
};

}  // namespace ovanta
