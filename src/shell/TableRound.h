#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QObject>

#include "round/BettingPhase.h"
#include "round/OptionFlags.h"
#include "round/RoundEngine.h"

namespace ovanta {

struct Game;
struct Services;
class frmtable;

// The table window's round: its first activation shuffles and opens the betting, the deal control
// asks the engine for the next step, and the step timer deals when the dealer does not wait for
// bets. Owns the engine and the context it runs on.
class TableRound : public QObject {
    Q_OBJECT

  public:
    // host: the table's answers to the round, held by the round's context.
    TableRound(Game& game, Services& services, frmtable& table, RoundHost& host, QObject* parent = nullptr);
    ~TableRound() override;

    RoundEngine& Engine() { return *m_engine; }
    RoundContext& Context() { return *m_context; }
    // The betting window's step timer (the table's host arms it for the betting phase).
    void ArmBettingTimer();
    // A tournament is started and not paused.
    bool TournamentRunning() const;
    // The options in force, refreshed from the player at each step.
    OptionFlags& Options() { return m_options; }

    void OpenPlay();
    // The computer players take their seats and bet.
    void RunBetting();
    void DealRequested();
    // The round's settings read again from the player and the table (after a table dialog).
    void RefreshSettings();
    // A release on the deal control goes here instead of straight to DealRequested.
    void SetDealClick(std::function<void()> click) { m_dealClick = std::move(click); }
    // Whether the user has chips in hand (the table input holds them).
    void SetChipsInHand(std::function<bool()> inHand) { m_chipsInHand = std::move(inHand); }
    void StepTimerFired();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A tournament's first activation: where it stands, on the Go button, the boards and the status.
    void ShowTournamentOpening();
    // The player's settings as the round reads them.
    RoundSettings SettingsFromPlayer();
    void RefreshOptions();
    ShoeSettings ShoeFromPlayer() const;

    Game& m_game;
    Services& m_services;
    frmtable& m_table;
    OptionFlags m_options;
    std::unique_ptr<RoundContext> m_context;
    std::unique_ptr<RoundEngine> m_engine;
    BettingSettings m_betting;
    TournamentBetting m_tournament;
    std::function<void()> m_dealClick;
    std::function<bool()> m_chipsInHand;
    // The betting time ran out while chips were in hand: it starts again once they are set down.
    bool m_betTimeStretched = false;
};

}  // namespace ovanta
