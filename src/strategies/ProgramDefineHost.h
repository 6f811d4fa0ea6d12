/*
 * Declares the wizard's host over a running game, with hooks that may be left empty.
 */
#pragma once

#include <functional>

#include "strategies/DefineHost.h"

namespace ovanta {

struct Game;
struct Services;

// The definition wizard's host in the running program.
class ProgramDefineHost : public DefineHost {
  public:
    // Each hook is tested before it is called, so a program without the helper character can pass
    // the default Hooks.
    struct Hooks {
        std::function<void(QWidget* window, int screen)> Introduce;  // the helper character; empty: none
        std::function<void()> HideHelper;
    };

    ProgramDefineHost(Game& game, Services& services, StrategyHost& strategies, Hooks hooks = {});

    StrategyHost& Strategies() override { return m_strategies; }
    std::int16_t& DefineStrategyNumber() override;
    bool ShowFileNames() override;
    std::int32_t& UserStrategyCounter() override;
    bool WriteNamesHeader(QWidget* over) override;
    bool Confirm(const QString& title, const QString& text, QWidget* over) override;
    void PlayPageSound() override;
    int TransitionTime() override;
    void ReplayIntroduction(QWidget* window, int screen) override;
    void HideHelper() override;

  private:
    // Held by reference, not owned: the game, services and strategy host must all outlive this
    // object.
    Game& m_game;
    Services& m_services;
    StrategyHost& m_strategies;
    Hooks m_hooks;
};

}  // namespace ovanta
