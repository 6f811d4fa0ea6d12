#include "play/TablePlay.h"

#include "base/Clock.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "shell/Services.h"
#include "shell/TableRound.h"
#include "shell/frmtable.h"
#include "shell/frmtest.h"

namespace ovanta {

TablePlay::TablePlay(Game& game, Services& services, frmtable& table, TableRound& round)
    : m_game(game), m_services(services), m_table(round) {
    TableHandPlayHost::Services hostServices{
        services.Messages, services.DataFolder, game.PlayerNumber(), 0xFFFFFF, 0x000000, {}, {}, {}, {}};
    hostServices.SaveTallies = [&game](const PlayCheckTallies& tallies) { game.WorkingTallies = tallies; };
    m_host = std::make_unique<TableHandPlayHost>(table, hostServices);
    PlayCheckRecords records{game.WorkingTallies, game.Start.ErrorTables, m_checkState, 6, false};
    m_round = std::make_unique<FullRound>(round.Context(), round.Engine(), *m_host, records);
    m_round->SetNextBetting([this] {
        RefreshSettings();
        m_table.RunBetting();
    });
    m_round->SetShowMessage(
        [&services](const std::string& text) { services.Notices.ShowMessage(QString::fromStdString(text)); });
    m_round->SetBetPlan(game.Plan);
    round.Context().PickCard = [this, &table] {
        if (!m_picker) m_picker = new frmtest(&table);
        return m_picker->PickCard();
    };
    ConnectHandPlayButtons(table, m_round->Play());
    QObject::connect(&table, &frmtable::OpeningPlay, &table, [this](bool) { RefreshSettings(); });
}

TablePlay::~TablePlay() = default;

void TablePlay::RefreshSettings() {
    const PlayerRecord& p = m_game.Player();
    const TableRunState& run = m_game.Start.Run;
    RoundFlow& flow = m_round->Flow();
    flow.Delays.Dealer = run.DealerDelay;
    flow.Delays.Player = run.PlayerDelay;
    flow.Delays.BetInsure = run.BetInsureTime > 0 ? run.BetInsureTime : 10;
    flow.Settle.Bonuses = &m_game.Start.Bonuses;
    flow.Settle.Who = {static_cast<std::int16_t>(m_game.PlayerNumber()), p.SessionCounter, p.TripNumber, {}};
    flow.Settle.Clock = [] {
        const LocalTime now = SystemClock().LocalNow();
        return LogTimestamp{now.Year, now.Month, now.Day, now.Hour, now.Minute, now.Second};
    };
    flow.Tournament = p.TournamentMode != 2;
    m_round->TournamentSeats().PlayingMode = p.SeatPlayers.Play;
    flow.DealerErrorRate = DealerErrorRate(p.DealerErrorSetting);
    RefreshDealChecks();
    HandPlayState& state = m_round->PlayState();
    state.DealerErrorSetting = p.DealerErrorSetting;
    state.PlayerDelay = run.PlayerDelay;
    state.DealerDelay = run.DealerDelay;
    state.Tournament = flow.Tournament;
}

void TablePlay::RefreshDealChecks() {
    const PlayerRecord& p = m_game.Player();
    BetCheckHooks& bet = m_round->BetChecks();
    bet.BetUnit = p.BetUnit;
    // Offset 4542 is the betting set-up's "Force shuffle on big raise".
    bet.ForceShuffleOnRaise = p.BetSideCountOn != 0;
    bet.AceSideCount = p.AceSideCount == -1;
    bet.CountPivot = m_game.Strategy.Pivot;
    bet.AdviceOnPanelB =
        GetOption(p, Opt::UltraReal) && !GetOption(p, Opt::HeadOn) && m_game.Layout.DealerSide == 0;
    bet.PanelBack = m_game.Startup.ErrorPanelColors.Back;
    bet.PanelFore = m_game.Startup.ErrorPanelColors.Fore;
    OverUnderHooks& overUnder = m_round->OverUnderChecks();
    overUnder.Thresholds = OverUnderThresholdsOf(m_game.Files.OverUnderStrategy);
    overUnder.PanelBack = bet.PanelBack;
    overUnder.PanelFore = bet.PanelFore;
}

}  // namespace ovanta
