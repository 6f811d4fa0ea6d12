#include "shell/ProgramWhoHost.h"

#include "game/GameStrategy.h"
#include "platform/GeneratorFolder.h"
#include "shell/ColorScheme.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"

namespace ovanta {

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
    const StrategyLoadResult result =
        ReloadGameStrategy(m_game, m_services.DataFolder, ReadGeneratorFolder());
    m_strategyMessage = result.Ok ? std::string() : result.Message;
}

void ProgramWhoHost::ApplyColorScheme(const PlayerRecord& record) {
    SetColorScheme(m_services.Look, record);
}

}  // namespace ovanta
