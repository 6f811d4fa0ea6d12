// The tournament's commands of the table: its set-up, seating and the Start/Pause button.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <utility>

#include "base/Clock.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/PlayerCompanionFiles.h"
#include "engine/PlayerFile.h"
#include "engine/StatusTexts.h"
#include "engine/TournamentOwnOptions.h"
#include "game/Game.h"
#include "graphics/ChipDrawing.h"
#include "round/HandMoney.h"
#include "round/ShoeShuffle.h"
#include "round/StepTimers.h"
#include "round/TableView.h"
#include "shell/PlayerStart.h"
#include "shell/Services.h"
#include "shell/SwitchTableFormat.h"
#include "shell/TableRound.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "table_input/TableCommands.h"

#include <utility>
#include "table_input/TournamentClock.h"
#include "table_input/TournamentTable.h"
#include "table_input/frmpause.h"

namespace ovanta {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr int kTimed = 0;
constexpr int kFixedHands = 1;
constexpr int kOrdinaryPlay = 2;
constexpr int kSevenSeatsDealerAtTop = 3;

LogTimestamp Now() {
    const LocalTime now = SystemClock().LocalNow();
    return LogTimestamp{now.Year, now.Month, now.Day, now.Hour, now.Minute, now.Second};
}

}  // namespace

void TableCommands::PressSeatChips(int seat) {
    if (GoCaption() != "Pause" || m_otherSeatShown || seat < 1 || seat > 6) return;
    m_otherSeatShown = true;
    const TableModel& t = m_game.Table;
    const int rackSeat = t.TurnTaking ? t.CurrentSeat : t.UserSpots.First / 6;
    // The seat whose chips the rack already shows leaves it as it is.
    if (seat == rackSeat) return;
    const Money chips = Money::FromWhole(t.SeatBankrolls[static_cast<std::size_t>(seat - 1)].RoundedWhole());
    m_services.Chips.BankChipsShown.fill(-1);
    m_table.View().DrawBankroll(chips, -1, DrawMode::Show);
}

void TableCommands::ReleaseSeatChips() {
    if (!m_otherSeatShown) return;
    m_otherSeatShown = false;
    // The rack shows the bankroll again; the bankroll itself is left as it is, cents and all.
    m_services.Chips.BankChipsShown.fill(-1);
    m_table.View().DrawBankroll(m_game.Table.Bankroll, -1, DrawMode::Show);
}

void TableCommands::ArmTimer() {
    const float window = m_game.Start.Run.BetInsureTime > 0 ? m_game.Start.Run.BetInsureTime : 10.0F;
    ArmStepTimer(m_round.Context(), true, window);
}

void TableCommands::ShowTournamentBoard() {
    const PlayerRecord& p = m_game.Player();
    TableView& view = m_table.View();
    for (int seat = 1; seat <= 6; ++seat) {
        const Money chips = m_game.Table.SeatBankrolls.at(static_cast<std::size_t>(seat - 1));
        view.SetCaption(TableControl::TournamentBoard, std::to_string(chips.TruncatedWhole()), seat - 1);
    }
    view.SetCaption(TableControl::TournamentBoard, std::to_string(p.TournamentRound), 6);
    view.SetCaption(TableControl::TournamentBoard, std::to_string(p.MinutesPlayed), 7);
}

void TableCommands::SeatTournament() {
    PlayerRecord& p = m_game.Player();
    // The seating switches the dealer's wait and errors: the player's own are kept first.
    if (p.TournamentMode != 2) KeepOwnOptionsOnce();
    const TournamentSeating seating = SetupTournamentSeats(p, m_game.Table);
    if (p.TournamentMode == 2) return;
    // Under Suppress Chip Count the standings strip covers the seats' chip counts.
    m_table.View().ShowControl(TableControl::TournamentPanel, GetOption(p, Opt::SuppressChipCount), 2);
    for (int seat = 0; seat < 6; ++seat)
        m_table.View().SetCaption(TableControl::TournamentBoard,
                                  seating.Board[static_cast<std::size_t>(seat)], seat);
}

void TableCommands::SetupTournament() {
    PlayerRecord& p = m_game.Player();
    TableModel& t = m_game.Table;
    TableView& view = m_table.View();
    // The tournament table chosen while tournament play is off (User Setup's Tournament picture):
    // a fixed-hands tournament, as the Settings offer it for this table, so that the buy-in is its
    // chips and never the player's own money.
    if (p.TournamentMode == kOrdinaryPlay) {
        p.TournamentMode = kFixedHands;
        SeatTournament();
    }
    t.GameStarted = false;
    KeepOwnOptionsOnce();
    for (const int n :
         {Opt::DealerErrors, Opt::TippingOnDoubleAndSplit, Opt::TippingAllowed, Opt::PlayersComeAndGo,
          Opt::OverUnder13, Opt::DoubleExposure, Opt::TenUpExposesHoleCard, Opt::RoyalMatch,
          Opt::TwentyOneMadness, Opt::Super7s, Opt::RedBlack, Opt::MultipleAction})
        SetOption(p, n, false);
    SetOption(p, Opt::DealerDoesntWaitForBet, true);
    m_tournamentOptionsInForce = true;
    p.TableFormat = kSevenSeatsDealerAtTop;
    p.Players = 4;
    for (int hand = 6; hand <= 47; ++hand)
        for (int kind = 0; kind < BetsTable::kKinds; ++kind)
            t.Bets(kind, hand) = Money();
    std::int16_t format = p.TableFormat;
    const std::string error = SwitchTableFormat(format, m_game, m_services, m_table);
    if (!error.empty()) m_services.Notices.ShowMessage(QString::fromStdString(error), &m_table);
    m_state.TableRebuilt = true;
    view.ShowStatus({}, kWhite);
    view.SetCaption(TableControl::TablePanel, p.TournamentMode == kFixedHands ? "Hand" : "Minutes", 7);
    t.Bankroll = Money::FromWhole(p.TournamentSettings.BuyIn);
    p.MinutesPlayed = 0;
    m_state.TournamentElapsedMs = 0;
    p.TournamentRound = 0;
    Save();
    view.SetCaption(TableControl::Go, "Start");
    t.TournamentStartPending = true;
    if (!m_state.TableReady) {
        m_state.TableReady = true;
        ShowTournamentBoard();
        return;
    }
    view.ShowStatus(" Press START to begin round ", kWhite);
    for (int seat = 1; seat <= 6; ++seat)
        t.SeatBankrolls.at(static_cast<std::size_t>(seat - 1)) = SeatInPlay(p, seat) ? t.Bankroll : Money();
    ShowTournamentBoard();
}

void TableCommands::KeepOwnOptionsOnce() {
    // Kept in a file of the player's, not in memory: a restart in the tournament still knows them.
    // A tournament set up again (a new one, a restart) keeps what the first one kept.
    // The first keep of a tournament comes before its seating deals the buy-in: the table's money
    // is still the player's own, kept exactly for the leave (the Log keeps half dollars).
    if (!m_ownOptionsKept && !m_tournamentOptionsInForce)
        KeepOwnBankroll(m_game.Player(), UserMoney(m_game.Table), m_services.Log,
                        static_cast<std::int16_t>(m_game.PlayerNumber()));
    m_ownOptionsKept = true;
    TournamentOwnOptionsRecord kept;
    if (m_tournamentOptionsInForce) {
        // The player's options are the tournament's now: keeping them would keep the tournament's.
        const PlayerFileStatus held =
            CompanionFiles::ReadHeldTournamentOwnOptions(m_services.DataFolder, m_game.PlayerNumber(), kept);
        if (!held.Message.empty())
            m_services.Notices.ShowMessage(QString::fromStdString(held.Message), &m_table);
        return;
    }
    PlayerFileStatus status =
        CompanionFiles::ReadTournamentOwnOptions(m_services.DataFolder, m_game.PlayerNumber(), kept);
    if (status.Ok && kept.Held) return;
    if (!status.Message.empty())
        m_services.Notices.ShowMessage(QString::fromStdString(status.Message), &m_table);
    status = CompanionFiles::WriteTournamentOwnOptions(m_services.DataFolder, m_game.PlayerNumber(),
                                                       KeepOwnOptions(m_game.Player()));
    if (!status.Message.empty())
        m_services.Notices.ShowMessage(QString::fromStdString(status.Message), &m_table);
}

void TableCommands::TournamentUnderWayAtStart() {
    m_tournamentOptionsInForce = true;
    KeepOwnOptionsOnce();
}

void TableCommands::EndTournamentMode() {
    m_tournamentOptionsInForce = false;
    // The first end after this run's tournament kept the player's own options: a record that holds
    // none lost them, and is told. Later calls of the same leave find them given back.
    const bool mustHold = std::exchange(m_ownOptionsKept, false);
    PlayerRecord& p = m_game.Player();
    const PlayerFileStatus status = ovanta::EndTournamentMode(
        p, m_services.DataFolder, m_game.PlayerNumber(), OwnOptionsBack::All,
        [this] {
            const PlayerFileStatus saved =
                SavePlayer(m_services.Players, m_game.Player(), m_game.PlayerNumber());
            if (!saved.Ok) m_services.Notices.ShowMessage(QString::fromStdString(saved.Message), &m_table);
            return saved.Ok;
        },
        mustHold);
    if (!status.Message.empty())
        m_services.Notices.ShowMessage(QString::fromStdString(status.Message), &m_table);
    m_round.Options() = OptionFlags::FromRecord(p);
}

void TableCommands::ResumeOrdinaryPlay() {
    TableModel& t = m_game.Table;
    Save();
    m_state.TableReady = true;
    if (!ShuffleShoeNow()) return;
    if (QAction* menu = m_table.Tools().Tool(QStringLiteral("Controls"), QStringLiteral("Menu"))) {
        menu->setText(QStringLiteral("&Menu"));
        menu->setEnabled(true);
    }
    m_table.View().ShowStatus(kPlaceYourBets, kWhite);
    // The tournament's hands left the bar blank; ordinary betting deals and rebets from it.
    m_table.View().SetDealTools(true);
    t.ReseatRequested = true;
    t.StepAllowed = true;
    m_between.BetsClosed();  // until the ordinary betting below opens them
    t.GameStarted = true;
    if (m_hooks.ChooseNewTrip) {
        StartNewSession();
        return;  // the session's own betting phase
    }
    StartBettingPhase();
}

void TableCommands::ClickGo() {
    PlayerRecord& p = m_game.Player();
    TableModel& t = m_game.Table;
    TableView& view = m_table.View();
    view.FocusDealControl();
    if (!m_state.TableReady) return;
    t.GameStarted = true;
    SeatTournamentPlayers(p, t);
    const std::string caption = GoCaption();
    // Every caption but "Pause" goes on with play: the pause key's pause ends with it, and its sign.
    if (GoActionOf(caption) != GoAction::Pause && t.GamePaused) {
        t.GamePaused = false;
        view.ShowStatus({}, 0xFFFFFF);
    }
    switch (GoActionOf(caption)) {
        case GoAction::None:
            return;
        case GoAction::Pause:
            view.SetCaption(TableControl::Go, "Continue");
            view.StopStepTimer();
            view.SetTournamentClock(false);
            if (t.TurnTaking) view.ShowTurnMarker(0);
            HideTurnSign();
            m_state.InputPaused = true;
            return;
        case GoAction::Continue:
            view.SetCaption(TableControl::Go, "Pause");
            if (t.TurnTaking && t.TurnMarkSlot > 0) view.ShowTurnMarker(t.TurnMarkSlot);
            if (m_turnSign && t.HumanPlayers >= 2 && GetOption(p, Opt::HandOverSign)) m_turnSign->ShowOnTop();
            m_state.InputPaused = false;
            ArmTimer();
            if (p.TournamentMode == kTimed) view.SetTournamentClock(true);
            return;
        case GoAction::Restart:
            view.SetCaption(TableControl::Go, "Pause");
            t.TournamentStartPending = false;
            if (p.TournamentMode == kTimed) view.SetTournamentClock(true);
            t.DealRotation = 0;
            t.FirstToAct[0] = 0;
            t.PendingBetTurn = 0;
            view.DrawBankroll(t.Bankroll, -1, DrawMode::Show);
            if (!ShuffleShoeNow()) return;
            view.ShowStatus(kPlaceYourBets, kWhite);
            t.ReseatRequested = true;
            ArmTimer();
            StartBettingPhase();
            return;
        case GoAction::StartRound:
            StartTournamentRound(caption == "Start");
            return;
    }
}

void TableCommands::CountMinute() {
    PlayerRecord& p = m_game.Player();
    // Only a timed round counts minutes; a stray tick after a switch of mode counts nothing.
    if (p.TournamentMode != kTimed) return;
    const TournamentMinutes next = CountTournamentMinute(m_state.TournamentElapsedMs);
    m_state.TournamentElapsedMs = next.ElapsedMs;
    p.MinutesPlayed = next.MinutesPlayed;
    m_table.View().SetCaption(TableControl::TournamentBoard, std::to_string(p.MinutesPlayed), 7);
}

void TableCommands::StartTournamentRound(bool firstRound) {
    PlayerRecord& p = m_game.Player();
    TableModel& t = m_game.Table;
    TableView& view = m_table.View();
    view.ShowControl(TableControl::SideBet, false);
    t.SecretBetThisRound.fill(false);
    t.SecretBetUsed.fill(false);
    if (GetOption(p, Opt::SuppressChipCount)) view.ShowControl(TableControl::TournamentPanel, true, 2);
    m_services.Chips.BankChipsShown.fill(-1);
    if (p.SecretBetAllowed != 0) view.ShowControl(TableControl::SideBet, true);
    if (firstRound) {
        // A tournament start is a whole new session; its betting phase is this round's.
        const std::string choice = m_state.NewTripChoice;
        ++p.SessionCounter;
        SessionSteps(true, true, false);
        m_state.NewTripChoice = choice;
        p.TournamentRound = 0;
    }
    for (int hand = 6; hand <= 47; ++hand)
        for (int kind = 0; kind < BetsTable::kKinds; ++kind)
            t.Bets(kind, hand) = Money();
    view.DrawHandMoney(t.Bets, -1, 0);
    RoundStartChips(p, firstRound, t);
    if (GetOption(p, Opt::LogAllHands)) {
        const auto number = static_cast<std::int16_t>(m_game.PlayerNumber());
        const bool written = m_services.Log.AppendRow(TournamentCheckpointRow(p, number, t, Now())) &&
                             m_services.Log.AppendRow(TournamentRoundRow(p, number, t, Now()));
        if (!written)
            m_services.Notices.ShowMessage(QString::fromStdString(m_services.Log.LastError()), &m_table);
    }
    p.MinutesPlayed = 0;
    m_state.TournamentElapsedMs = 0;
    view.SetCaption(TableControl::Go, "Pause");
    t.TournamentStartPending = false;
    t.DealRotation = 0;
    t.FirstToAct[0] = 0;
    t.PendingBetTurn = 0;
    ++p.TournamentRound;
    if (p.TournamentRound == 1) SetOption(p, 146, false);  // the one re-entry is unused again
    if (p.TournamentMode == kFixedHands) p.MinutesPlayed = 1;
    ShowTournamentBoard();
    m_services.Chips.BankChipsShown.fill(-1);
    view.DrawBankroll(t.Bankroll, -1, DrawMode::Show);
    Save();
    if (!ShuffleShoeNow()) return;
    view.ShowStatus(kPlaceYourBets, kWhite);
    t.ReseatRequested = true;
    ArmTimer();
    if (p.TournamentMode == kTimed) view.SetTournamentClock(true);
    StartBettingPhase();
}

}  // namespace ovanta
