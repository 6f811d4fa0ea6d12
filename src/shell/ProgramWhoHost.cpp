#include "shell/ProgramWhoHost.h"

#include "engine/StrategyLoader.h"
#include "shell/ColorScheme.h"
#include "shell/Game.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"

namespace ovanta {

namespace {

// PMask.dat's first record: eight blocks of 100 little-endian 16-bit cells.
IndexMaskBlocks IndexMaskOf(const std::vector<std::uint8_t>& bytes) {
    IndexMaskBlocks mask{};
    std::size_t at = 0;
    for (auto& block : mask) {
        for (auto& cell : block) {
            if (at + 1 >= bytes.size()) return mask;
            cell = static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
            at += 2;
        }
    }
    return mask;
}

}  // namespace

void ProgramWhoHost::StyleForm(QWidget& window) {
    ovanta::StyleForm(window, m_services.Look, m_game.Player());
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

void ProgramWhoHost::ApplyColorScheme(const PlayerRecord& record) {
    SetColorScheme(m_services.Look, record);
}

}  // namespace ovanta
