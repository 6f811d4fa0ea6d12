#include "play/TablePlay.h"

#include <algorithm>

#include <QAction>
#include <QPushButton>

#include "base/Clock.h"
#include "engine/DecisionTallies.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/PlayerFile.h"
#include "engine/SessionStart.h"
#include "game/Game.h"
#include "play/PlayCheck.h"
#include "play/TournamentResults.h"
#include "round/HandLog.h"
#include "round/HandMoney.h"
#include "shell/Services.h"
#include "shell/TableRound.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "shell/frmtest.h"

namespace ovanta {

TablePlay::TablePlay(Game& game, Services& services, frmtable& table, TableRound& round)
    : m_game(game), m_services(services), m_window(table), m_table(round), m_between(game.Table, *this) {
    PlayCheckRecords records{game.WorkingTallies, game.Start.ErrorTables, m_checkState, 6, false};
    m_round = std::make_unique<FullRound>(round.Context(), round.Engine(), records);
    m_round->SetBetPlan(game.Plan);
    ConnectHandPlayButtons(table, m_round->Play());
    QObject::connect(&table, &frmtable::OpeningPlay, &table, [this](bool) { RefreshSettings(); });
    services.SessionCheckpointWritten = [this] { m_round->Flow().Settle.PendingError = {}; };
    services.Tools.Register(QStringLiteral("Foul"), [this](const TableToolContext&) { ClaimFoul(); });
    if (auto* foul = table.findChild<QPushButton*>(QStringLiteral("cmderror")))
        QObject::connect(foul, &QPushButton::clicked, &table, [this] { ClaimFoul(); });
}

int TablePlay::PickCard(const PickableCards& left) {
    if (!m_picker) m_picker = new frmtest(&m_window);
    return m_picker->PickCard(left);
}

bool TablePlay::EndRound() {
    m_ordinaryRoundEnded = false;
    // A round ended behind a closed window (its last animation outlived the close) opens nothing.
    if (m_game.Table.TableClosed) return false;
    FoldRoundEndBankroll(m_game.Player(), m_game.Table.LastNetMoney);
    // The round is judged by the play it was dealt in: the Settings may have changed the play mode
    // while it was played, and that change waits for the round's end.
    const bool tournamentRound = m_round->Flow().Tournament;
    RefreshSettings();
    if (!tournamentRound) {
        m_ordinaryRoundEnded = true;
        return true;
    }
    // A tournament switched off during the round has no round left to judge.
    if (!m_round->Flow().Tournament) return true;
    // The deal greyed the tournament's button for the hand: between hands it pauses again.
    m_table.Context().View.EnableControl(TableControl::Go, true);
    // A tournament round that was judged waits for the Go button instead of the next bets.
    return EndTournamentRoundAtTable();
}

void TablePlay::OpenBetting() {
    if (m_ordinaryRoundEnded) OfferFoulClaim();
    m_ordinaryRoundEnded = false;
    m_table.RunBetting();
}

void TablePlay::ArmBettingTimer() {
    m_table.ArmBettingTimer();
}

void TablePlay::ClaimFoul() {
    m_table.Context().View.SetFoulTools(false);
    m_round->Play().ClaimFoul();
}

void TablePlay::OfferFoulClaim() {
    // The deal sets option 111 from the four kinds of error; the round end reads them itself.
    const PlayerRecord& p = m_game.Player();
    if (!GetOption(p, 188) && !GetOption(p, 189) && !GetOption(p, 190) && !GetOption(p, 191)) return;
    m_table.Context().View.EnableControl(TableControl::DealerError, true);
    m_table.Context().View.SetFoulTools(true);
}

TablePlay::~TablePlay() {
    m_services.SessionCheckpointWritten = {};
}

void TablePlay::RefreshSettings() {
    const PlayerRecord& p = m_game.Player();
    const TableRunState& run = m_game.Start.Run;
    RoundFlow& flow = m_round->Flow();
    flow.Delays.Dealer = run.DealerDelay;
    flow.Delays.Player = run.PlayerDelay;
    flow.Delays.BetInsure = run.BetInsureTime > 0 ? run.BetInsureTime : 10;
    flow.Settle.Bonuses = &m_game.Start.Bonuses;
    flow.Settle.Who = {static_cast<std::int16_t>(m_game.PlayerNumber()), p.SessionCounter, p.TripNumber, {}};
    m_round->TournamentSeats().PlayingMode = p.SeatPlayers.Play;
    flow.DealerErrorRate = DealerErrorRate(p.DealerErrorSetting);
    RefreshDealChecks();  // the tournament flag too
    PlayCheckRecords& records = m_round->Play().Records();
    records.CloseCallMargin = std::clamp<std::int16_t>(p.DeckEstimateTolerance, 0, 26);
    records.CorrectionTipShown = p.CorrectionHintShown.At(0) == 'Y';
    HandPlayState& state = m_round->PlayState();
    state.DealerErrorSetting = p.DealerErrorSetting;
    state.PlayerDelay = run.PlayerDelay;
    state.DealerDelay = run.DealerDelay;
}

bool TablePlay::EndTournamentRoundAtTable() {
    PlayerRecord& p = m_game.Player();
    TournamentStanding standing;
    standing.FixedHands = p.TournamentMode == 1;
    standing.MinutesPlayed = p.MinutesPlayed;
    standing.RoundLength = p.RoundLength;
    standing.TournamentRound = p.TournamentRound;
    standing.TournamentRounds = p.TournamentSettings.Rounds;
    standing.HumanPlayers = m_game.Table.HumanPlayers;
    standing.TwoPlayersAdvance = p.TwoPlayersAdvance != 0;
    standing.TwoPlayersFirstRound = GetOption(p, 144);
    standing.ReentryAllowed = GetOption(p, 145);
    standing.ReentryUsed = GetOption(p, 146);
    for (std::size_t k = 0; k < standing.SeatNames.size(); ++k)
        standing.SeatNames[k] = p.SeatPlayers.Name[k].Trimmed();
    TableModel& t = m_game.Table;
    // What each human seat has on the table now, winnings included, is the bet its stack gives up.
    for (int seat = 3; seat <= 5; ++seat)
        if (t.SeatKinds[static_cast<std::size_t>(FirstHandOfSeat(seat))] == SeatKind::Human)
            t.HumanSeatBets[static_cast<std::size_t>(seat - 3)] = SeatMoneyOnTable(t, seat);
    const TournamentVerdict verdict = EndTournamentRound(t, standing, t.HumanSeatBets);
    p.MinutesPlayed = static_cast<std::int16_t>(std::clamp(standing.MinutesPlayed, 0, 32767));
    if (verdict.TournamentEnds) p.TournamentRound = 0;
    if (verdict.UseReentry) SetOption(p, 146, true);

    TableView& view = m_table.Context().View;
    // The standings as the round left them, and the hand (or minute) the round has reached.
    for (std::size_t k = 0; k < standing.SeatChips.size(); ++k)
        view.SetCaption(TableControl::TournamentBoard, std::to_string(standing.SeatChips[k].TruncatedWhole()),
                        static_cast<int>(k));
    view.SetCaption(TableControl::TournamentBoard, std::to_string(p.MinutesPlayed), 7);
    if (!verdict.Status.empty()) view.ShowStatus(verdict.Status, 0xFFFFFF);
    if (verdict.Go == GoCaption::Start) view.SetCaption(TableControl::Go, "Start");
    if (verdict.Go == GoCaption::Next) view.SetCaption(TableControl::Go, "Next");
    if (verdict.HideWinnerPanel) view.ShowControl(TableControl::TournamentPanel, false, 2);
    if (verdict.CloseRound) {
        view.EnableControl(TableControl::Stop, true);
        view.EnableControl(TableControl::Go, true);
        view.StopStepTimer();
        view.SetTournamentClock(false);
        view.DrawBankroll(m_game.Table.Bankroll, -1, DrawMode::Show);
    }
    if (m_game.PlayerNumber() > 0) {
        const PlayerFileStatus saved = SavePlayer(m_services.Players, p, m_game.PlayerNumber());
        if (!saved.Ok) m_services.Notices.ShowMessage(QString::fromStdString(saved.Message));
    }
    if (GetOption(p, Opt::LogAllHands)) {
        RowIdentity who{static_cast<std::int16_t>(m_game.PlayerNumber()), p.SessionCounter, p.TripNumber, {}};
        if (const std::optional<LogTimestamp> now = m_table.Context().Host.LogClock()) who.Now = *now;
        std::int64_t id = 0;
        m_table.Context().Log.AppendRow(TournamentLogRow(standing.SeatChips, who), &id);
    }
    return !verdict.CloseRound;
}

void TablePlay::RefreshDealChecks() {
    const PlayerRecord& p = m_game.Player();
    // Run at every deal: the hand's Log rows go to the session in force now, so that the rows a
    // tournament's start opens are told from the player's own.
    m_round->Flow().Settle.Who = {
        static_cast<std::int16_t>(m_game.PlayerNumber()), p.SessionCounter, p.TripNumber, {}};
    // A tournament begun or left between hands plays its next hand by its own money rules.
    m_round->Flow().Tournament = p.TournamentMode != 2;
    m_round->PlayState().Tournament = m_round->Flow().Tournament;
    BetCheckSettings& bet = m_round->BetChecks();
    bet.BetUnit = p.BetUnit;
    bet.ForceShuffleOnRaise = p.ForceShuffleOnRaise != 0;
    bet.AceSideCount = p.AceSideCount == -1;
    bet.CountPivot = m_game.Strategy.Pivot;
    bet.AdviceOnPanelB =
        GetOption(p, Opt::UltraReal) && !GetOption(p, Opt::HeadOn) && m_game.Layout.DealerSide == 0;
    const PanelColors own = m_game.ErrorPanelColors();
    bet.PanelBack = own.Back;
    bet.PanelFore = own.Fore;
    OverUnderSettings& overUnder = m_round->OverUnderChecks();
    overUnder.Thresholds = OverUnderThresholdsOf(m_game.Files.OverUnderStrategy);
    overUnder.PanelBack = bet.PanelBack;
    overUnder.PanelFore = bet.PanelFore;
}

}  // namespace ovanta
