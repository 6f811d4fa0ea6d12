/*
 * Answers User Setup's calls by passing them on to the shared services and the running game. The
 * casino calls go through hooks that may be empty, and then do nothing or return no value. The
 * failure text of the last strategy load is kept in the host.
 */
#include "shell/ProgramWhoHost.h"

#include <QApplication>
#include "game/GameStrategy.h"
#include "platform/GeneratorFolder.h"

#include "game/Game.h"
#include "shell/ColorScheme.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"

namespace ovanta {

void ProgramWhoHost::StyleForm(QWidget& window) {
    // The qualified name reaches the free function; plain StyleForm would find this method.
    ovanta::StyleForm(window, m_services.Look, m_game.Player());
}

BalloonSwitch& ProgramWhoHost::Balloons() {
    return m_services.Balloons;
}

void ProgramWhoHost::ShowHelp(int topic) {
    m_services.Help.ShowHelp(topic);
}

void ProgramWhoHost::PlayPageSound() {
    m_services.Effects.PlaySoundEffect(SoundEffects::kClick);
}

void ProgramWhoHost::ReloadStrategy() {
    const StrategyLoadResult result =
        ReloadGameStrategy(m_game, m_services.DataFolder, ReadGeneratorFolder(m_services.DataFolder));
    // A good load clears the text of an earlier failure, so StrategyMessage speaks only of the
    // last load.
    m_strategyMessage = result.Ok ? std::string() : result.Message;
}

void ProgramWhoHost::ShowCasinoMaps(int mapType, PlayerStartState& state) {
    // The callback holds this host by pointer, so the host must live as long as the hook may call
    // it.
    if (m_services.CasinoWindows.ShowSetupMaps)
        m_services.CasinoWindows.ShowSetupMaps(
            mapType, state, [this] { ReloadStrategy(); }, QApplication::activeModalWidget());
}

void ProgramWhoHost::ShowOnlineConditions(PlayerStartState& state) {
    if (m_services.CasinoWindows.ShowSetupOnline)
        m_services.CasinoWindows.ShowSetupOnline(state, QApplication::activeModalWidget());
}

void ProgramWhoHost::ShowCasinoRules(PlayerStartState& state) {
    if (m_services.CasinoWindows.ShowSetupRules) m_services.CasinoWindows.ShowSetupRules(state);
}

std::optional<CasinoWindowHooks::TreeCounts> ProgramWhoHost::FillCasinoTree(QTreeWidget& tree,
                                                                            PlayerStartState& state) {
    if (!m_services.CasinoWindows.FillSetupTree) return std::nullopt;
    return m_services.CasinoWindows.FillSetupTree(tree, state);
}

void ProgramWhoHost::ApplyColorScheme(const PlayerRecord& record) {
    SetColorScheme(m_services.Look, record);
}

}  // namespace ovanta
