#include "shell/ProgramWhoHost.h"

#include <QApplication>

#include "base/RecordCodec.h"
#include "engine/StrategyLoader.h"
#include "game/Game.h"
#include "shell/ColorScheme.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"

namespace ovanta {

namespace {

// PMask.dat's first record: eight blocks of 100 little-endian 16-bit cells; a short record
// leaves the rest zero.
IndexMaskBlocks IndexMaskOf(std::vector<std::uint8_t> bytes) {
    bytes.resize(codec::EncodedSizeOf<IndexMaskBlocks>::value, 0);
    IndexMaskBlocks mask{};
    codec::Load(bytes.data(), mask);
    return mask;
}

}  // namespace

void ProgramWhoHost::StyleForm(QWidget& window) {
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
    const StrategyFolders folders{m_services.DataFolder, {}};
    const StrategyLoadResult result = ovanta::ReloadStrategy(m_game.Strategy, m_game.Player(),
                                                             IndexMaskOf(m_game.Files.IndexMask), folders);
    m_strategyMessage = result.Ok ? std::string() : result.Message;
}

void ProgramWhoHost::ShowCasinoMaps(int mapType, PlayerStartState& state) {
    if (m_services.CasinoWindows.ShowSetupMaps)
        m_services.CasinoWindows.ShowSetupMaps(
            mapType, state, [this] { ReloadStrategy(); }, QApplication::activeModalWidget());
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
