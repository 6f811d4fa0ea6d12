#pragma once

#include <functional>
#include <optional>

class QWidget;

namespace ovanta {

struct Game;
struct Services;

// What the playing-strategy set-up asks of the program beyond the strategy windows' host.
class PlayingSetupHost {
  public:
    virtual ~PlayingSetupHost() = default;
    // Hands out the number of a new multi-depth strategy and writes the raised counter to
    // names.dat at once. Nothing, after a notice, when no number is free or the write failed.
    virtual std::optional<int> TakeMultiStrategyNumber(QWidget* over) = 0;
    // The strategy definition wizard, when the program has one.
    virtual bool CanDefine() = 0;
    virtual void OpenDefine(QWidget* over) = 0;
};

class ProgramPlayingSetupHost : public PlayingSetupHost {
  public:
    ProgramPlayingSetupHost(Game& game, Services& services, std::function<void(QWidget*)> define = {})
        : m_game(game), m_services(services), m_define(std::move(define)) {}

    std::optional<int> TakeMultiStrategyNumber(QWidget* over) override;
    bool CanDefine() override { return static_cast<bool>(m_define); }
    void OpenDefine(QWidget* over) override {
        if (m_define) m_define(over);
    }

  private:
    Game& m_game;
    Services& m_services;
    std::function<void(QWidget*)> m_define;
};

}  // namespace ovanta
