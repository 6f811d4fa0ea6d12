#include "play/TablePlay.h"

#include "base/Clock.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "shell/Services.h"
#include "shell/TableRound.h"
#include "shell/frmtable.h"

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
    flow.DealerErrorRate = DealerErrorRate(p.DealerErrorSetting);
    HandPlayState& state = m_round->PlayState();
    state.DealerErrorSetting = p.DealerErrorSetting;
    state.PlayerDelay = run.PlayerDelay;
    state.DealerDelay = run.DealerDelay;
    state.Tournament = flow.Tournament;
}

}  // namespace ovanta
