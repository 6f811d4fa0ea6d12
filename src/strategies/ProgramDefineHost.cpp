/*
 * Serves the definition wizard by passing its requests on to the game state, the shared services
 * and the strategy windows' host. It keeps no state of its own beyond references and optional
 * hooks. The user strategy counter is handed out by reference, so the caller changes it in place
 * and then calls WriteNamesHeader to store it.
 */
#include "strategies/ProgramDefineHost.h"

#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "shell/Services.h"
#include "strategies/StrategyHost.h"

namespace ovanta {

ProgramDefineHost::ProgramDefineHost(Game& game, Services& services, StrategyHost& strategies, Hooks hooks)
    : m_game(game), m_services(services), m_strategies(strategies), m_hooks(std::move(hooks)) {}

std::int16_t& ProgramDefineHost::DefineStrategyNumber() {
    return m_strategies.TableState().DefineStrategyNumber;
}

bool ProgramDefineHost::ShowFileNames() {
    return m_strategies.TableState().ShowFileNames;
}

std::int32_t& ProgramDefineHost::UserStrategyCounter() {
    return m_game.Start.NamesHeader.LastUserStrategyNumber;
}

// Writes the header that UserStrategyCounter points into. On failure the message is shown here,
// and the counter keeps the caller's value.
bool ProgramDefineHost::WriteNamesHeader(QWidget* over) {
    const PlayerFileStatus written = m_services.Players.WriteHeader(m_game.Start.NamesHeader);
    if (!written.Ok) m_services.Notices.ShowMessage(QString::fromStdString(written.Message), over);
    return written.Ok;
}

bool ProgramDefineHost::Confirm(const QString& title, const QString& text, QWidget* over) {
    return m_services.Messages.Confirm(title, text, over);
}

void ProgramDefineHost::PlayPageSound() {
    // The program's own sound, where the betting configurator finds it too.
    if (GetOption(m_game.Player(), Opt::SoundOn)) m_services.Effects.PlayDeviceFile("fl4.wav", false);
}

int ProgramDefineHost::TransitionTime() {
    return m_services.Look.TransitionTime;
}

void ProgramDefineHost::ReplayIntroduction(QWidget* window, int screen) {
    if (!m_hooks.Introduce) return;
    auto& shown = m_game.Player().IntroShown;
    // The shown mark is cleared before the hook runs; a screen number outside the array skips only
    // the clearing.
    if (screen >= 0 && static_cast<std::size_t>(screen) < shown.size())
        shown[static_cast<std::size_t>(screen)] = 0;
    m_hooks.Introduce(window, screen);
}

void ProgramDefineHost::HideHelper() {
    if (m_hooks.HideHelper) m_hooks.HideHelper();
}

}  // namespace ovanta
