#include "shell/TableRound.h"

#include <algorithm>

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include "base/Speeds.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/OverUnderRecord.h"
#include "engine/PlayerFile.h"
#include "engine/StatusTexts.h"
#include "game/Game.h"
#include "round/ShoeShuffle.h"
#include "round/ShoeTracking.h"
#include "round/StepTimers.h"
#include "shell/Services.h"
#include "shell/TableSounds.h"
#include "shell/TournamentOpening.h"
#include "shell/frmtable.h"

namespace ovanta {

TableRound::TableRound(Game& game, Services& services, frmtable& table, RoundHost& host, QObject* parent)
    : QObject(parent), m_game(game), m_services(services), m_table(table) {
    RefreshOptions();
    m_context = std::make_unique<RoundContext>(RoundContext{
        game.Table,
        {game.Count, game.CountIn, game.Strategy, game.Player()},
        game.Layout,
        table.View(),
        *services.TableWaits,
        game.Random,
        services.Log,  // drops the rows when the player plays without a log
        m_options,
        host,
    });
    m_context->Shoe = ShoeFromPlayer();
    m_engine = std::make_unique<RoundEngine>(*m_context, SettingsFromPlayer());
    m_engine->KeepBetStatsIn(game.Player().SessionExtremes);
    table.SetSoundPlayer([&services, &game](const std::string& file) {
        PlayTableSound(services.Effects, game.Player(), file);
    });
    connect(&table, &frmtable::OpeningPlay, this, [this](bool) { OpenPlay(); });
    connect(&table.StepTimer(), &QTimer::timeout, this, &TableRound::StepTimerFired);
    if (QWidget* deal = table.DealControl()) deal->installEventFilter(this);
}

TableRound::~TableRound() = default;

// Under option 110 the dealer deals when the betting window is over, bet or no bet.
void TableRound::ArmBettingTimer() {
    // A betting phase that opens on a paused table tells why the dealer waits.
    if (m_game.Table.GamePaused) m_context->View.ShowStatus(kGamePaused, 0x00FFFF);
    const bool playing = m_game.Player().TournamentMode == 2 || m_table.GoCaption() == "Pause";
    ArmStepTimer(*m_context, playing, static_cast<float>(m_engine->Settings().BetInsureTime));
}

bool TableRound::TournamentRunning() const {
    // The walk stops when the user pauses.
    return m_table.GoCaption() == "Pause";
}

void TableRound::RefreshOptions() {
    m_options = OptionFlags::FromRecord(m_game.Player());
}

void TableRound::RefreshSettings() {
    RefreshOptions();
    // The Settings and the table's shape may have changed between rounds.
    m_engine->Settings() = SettingsFromPlayer();
    m_context->Shoe = ShoeFromPlayer();
}

ShoeSettings TableRound::ShoeFromPlayer() const {
    const PlayerRecord& p = m_game.Player();
    const TableRunState& run = m_game.Start.Run;
    ShoeSettings s;
    s.Decks = run.DecksInPlay > 0 ? run.DecksInPlay : (p.Decks > 0 ? p.Decks : 6);
    s.DealPercent = p.DealPercent > 0 ? p.DealPercent : 75;
    s.RandomizePenetration = GetOption(p, 143);
    s.BurnCards = p.BurnCards;
    s.RoundsPerShoe = p.RoundsPerShoe;
    s.DealerDelay = run.DealerDelay;
    s.PlayerDelay = run.PlayerDelay;
    s.EditedOut = p.DeckEdits;  // the deck editor's marks, read at each shuffle
    s.OverUnderStart = OverUnderStartingCount(m_game.Files.OverUnderStrategy, s.Decks);
    return s;
}

RoundSettings TableRound::SettingsFromPlayer() {
    const PlayerRecord& p = m_game.Player();
    const TableRunState& run = m_game.Start.Run;
    RoundSettings s;
    s.BetInsureTime = run.BetInsureTime > 0 ? run.BetInsureTime : 10;
    s.HandCharge = p.HandCharge;
    s.Tournament = p.TournamentMode != 2;
    s.DealerAtTop = m_game.Layout.DealerSide == 0;
    s.DealerErrorSetting = p.DealerErrorSetting;
    s.Seat1DiscardedLast = Seat1DiscardedLastOf(p);
    // Stored as 100 minus the Settings' percentages of the two hole-card peeks.
    s.PeekChances = {std::clamp<int>(p.DealerErrorKinds[0], 0, 100),
                     std::clamp<int>(p.DealerErrorKinds[1], 0, 100)};
    return s;
}

void TableRound::OpenPlay() {
    RefreshSettings();
    const PlayerRecord& p = m_game.Player();
    // Team play starts by looking for a good table: its first shoe is made unseen, as the search's
    // are; the betting phase that ends the search clears the flag for the rounds dealt after it.
    if (p.TournamentMode == 2 && (GetOption(p, Opt::TeamPlay) || GetOption(p, Opt::TeamPlayShowsCount)))
        m_game.Table.TeamPlayActive = true;
    if (!m_engine->OpenTable()) return;
    if (p.TournamentMode != 2) ShowTournamentOpening();
    // The first round's betting, from the owner of the time between rounds.
    m_context->Host.TableOpened();
}

// A tournament left in a round offers to go on with it: the Go button, the boards and the status
// box say where it stands. The shoe made just before would clear the status box.
void TableRound::ShowTournamentOpening() {
    PlayerRecord& p = m_game.Player();
    TableModel& t = m_game.Table;
    TournamentBoardState board;
    board.TournamentMode = p.TournamentMode;
    board.TournamentRound = p.TournamentRound;
    board.MinutesPlayed = p.MinutesPlayed;
    board.RoundLength = p.RoundLength;
    board.Rounds = p.TournamentSettings.Rounds;
    board.BuyIn = Money::FromWhole(p.TournamentSettings.BuyIn);
    for (std::size_t seat = 0; seat < board.SeatPlayers.size(); ++seat) {
        board.SeatPlayers[seat] = p.SeatEnabled[seat] != 0;
        board.SeatBankrolls[seat] = t.SeatBankrolls[seat];
    }
    const TournamentOpening opening = OpenTournament(board);
    p.TournamentRound = board.TournamentRound;
    p.MinutesPlayed = board.MinutesPlayed;
    for (std::size_t seat = 0; seat < board.SeatBankrolls.size(); ++seat)
        t.SeatBankrolls[seat] = board.SeatBankrolls[seat];
    t.TournamentStartPending = opening.GoCaption == "Start";
    TableView& view = m_context->View;
    view.SetCaption(TableControl::TablePanel, opening.CountLabel, 7);
    view.SetCaption(TableControl::Go, opening.GoCaption);
    for (std::size_t k = 0; k < opening.BoardValues.size(); ++k)
        view.SetCaption(TableControl::TournamentBoard, opening.BoardValues[k], static_cast<int>(k));
    view.ShowStatus(opening.StatusText, 0xFFFFFF);
}

void TableRound::RunBetting() {
    const PlayerRecord& p = m_game.Player();
    m_betting.Players = p.Players;
    m_betting.SeatSelectionOn = p.SeatSelectionUsed != 0;
    // The computer seats the seat selection counted among the seats it showed (a hidden seat is
    // stored empty whatever its buttons said).
    m_betting.SelectedComputerSeats = p.SeatSelectionCount;
    m_betting.PlayerDelay = m_game.Start.Run.PlayerDelay;
    m_betting.Decks = m_context->Shoe.Decks;
    m_betting.DealPercent = m_context->Shoe.DealPercent;
    m_betting.WongLevel = p.WongLevel;
    m_betting.CountTags = m_game.Strategy.CountTags;
    m_betting.Tournament = nullptr;
    if (p.TournamentMode != 2) {
        TournamentBetting& t = m_tournament;
        // Sized per seat by the seat programming.
        t.FixedHands = p.TournamentMode == 1;
        t.SeatHuman = p.SeatPlayers.Who;
        t.RiskLevel = p.SeatPlayers.Risk;
        t.Aggression = p.SeatPlayers.Aggression;
        t.BettingMode = p.SeatPlayers.Bet;
        for (std::size_t k = 0; k < t.SeatInPlay.size(); ++k)
            t.SeatInPlay[k] = p.SeatEnabled[k] != 0;
        t.RotateFirstBet = p.RotateFirstBet != 0;
        t.SecretBetAllowed = p.SecretBetAllowed != 0;
        t.TwoPlayersAdvance = p.TwoPlayersAdvance != 0;
        t.TwoPlayersFirstRound = GetOption(p, 144);
        t.RoundLength = p.RoundLength;
        t.MinutesPlayed = p.MinutesPlayed;
        t.TournamentRound = p.TournamentRound;
        m_betting.Tournament = &t;
    }
    RunBettingPhase(*m_context, m_betting);
}

void TableRound::DealRequested() {
    RefreshSettings();
    // A round moved on inside the step left nothing here to finish.
    if (!m_engine->StepRound()) return;
}

void TableRound::StepTimerFired() {
    const PlayerRecord& p = m_game.Player();
    // The betting time is stretched while the user moves chips: a deal now would turn the drop
    // into a stroke at his hand.
    if (!m_game.Table.HandInProgress && m_chipsInHand && m_chipsInHand()) {
        m_betTimeStretched = true;
        m_table.StepTimer().start(Speeds::kChipsHeldPollMs);
        return;
    }
    if (m_betTimeStretched) {
        m_betTimeStretched = false;
        if (!m_game.Table.HandInProgress) {
            m_table.StepTimer().stop();
            ArmBettingTimer();
            return;
        }
    }
    const StepTimerTick tick = OnStepTimerTick(m_game.Table, p.TournamentMode != 2, p.RotateFirstBet != 0);
    if (tick == StepTimerTick::KeepTicking) return;
    m_table.StepTimer().stop();
    if (tick == StepTimerTick::ResumeBettors) {
        RunBetting();
    } else if (tick == StepTimerTick::Deal) {
        // The dealer does not wait for bets: the timer deals.
        RefreshSettings();
        if (!m_engine->StepRound()) return;
    }
}

bool TableRound::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table.DealControl() && event->type() == QEvent::MouseButtonRelease) {
        if (!m_dealClick) {
            DealRequested();
        } else if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_dealClick();
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ovanta
