#pragma once

#include <functional>
#include <string>

#include "shell/frmwhoHost.h"

namespace ovanta {

struct Game;
struct Services;
struct PlayerRecord;

// User Setup's link to the program: the common look, help, the page sound and the strategy
// loader, and the casino tree and maps through the hooks the casino windows leave in Services.
// The online and rules windows are not part of the program yet and stay no-ops.
class ProgramWhoHost : public frmwhoHost {
  public:
    ProgramWhoHost(Game& game, Services& services) : m_game(game), m_services(services) {}

    void StyleForm(QWidget& window) override;
    BalloonSwitch& Balloons() override;
    void ShowHelp(int topic) override;
    void PlayPageSound() override;
    void ReloadStrategy() override;
    void ShowCasinoMaps(int mapType, PlayerStartState& state) override;
    void ShowOnlineConditions(PlayerStartState& state) override;
    void ShowCasinoRules(PlayerStartState& state) override;
    std::optional<CasinoWindowHooks::TreeCounts> FillCasinoTree(QTreeWidget& tree,
                                                                PlayerStartState& state) override;
    void IntroduceScreen(int screen) override {
        if (m_introduce) m_introduce(screen);
    }
    // The helper character's introductions; unset: none.
    void SetIntroducer(std::function<void(int)> introduce) { m_introduce = std::move(introduce); }
    bool Greet(QWidget& window, bool firstUse) override { return m_greet && m_greet(window, firstUse); }
    void SetGreeter(std::function<bool(QWidget&, bool)> greet) { m_greet = std::move(greet); }

    // The colour scheme of the chosen player, for every window styled from now on.
    void ApplyColorScheme(const PlayerRecord& record);
    // The playing strategy's load message when it failed, else empty.
    const std::string& StrategyMessage() const { return m_strategyMessage; }

  private:
    Game& m_game;
    Services& m_services;
    std::string m_strategyMessage;
    std::function<void(int)> m_introduce;
    std::function<bool(QWidget&, bool)> m_greet;
};

}  // namespace ovanta
