#pragma once

#include <optional>

#include "platform/BalloonSwitch.h"
#include "shell/CasinoWindowHooks.h"

class QTreeWidget;
class QWidget;

namespace ovanta {

struct PlayerStartState;

// What the User Setup window needs of the rest of the program besides the message boxes: the
// helper, help, sounds, the strategy and the casino windows. Each does nothing until the
// composition root wires it to the program's services.
class frmwhoHost {
  public:
    virtual ~frmwhoHost() = default;

    // The common look of every window.
    virtual void StyleForm(QWidget& window) { (void)window; }
    // The program's one balloon switch; until wired, one of the host's own.
    virtual BalloonSwitch& Balloons() { return m_balloons; }
    virtual void IntroduceScreen(int screen) { (void)screen; }
    // The helper's greeting beside the window at start-up; true when it gave the first-use speeches.
    virtual bool Greet(QWidget& window, bool firstUse) {
        (void)window;
        (void)firstUse;
        return false;
    }
    virtual void ShowHelp(int topic) { (void)topic; }
    virtual void PlayPageSound() {}
    virtual void ReloadStrategy() {}

    // The casino windows, shown modally; each returns once it has closed. A map window or the
    // online service that chose a game applies it and sets the player's CasinoNumber (the online
    // service to -1); leaving without a choice leaves CasinoNumber as it was.
    virtual void ShowCasinoMaps(int mapType, PlayerStartState& state) {
        (void)mapType;
        (void)state;
    }
    virtual void ShowOnlineConditions(PlayerStartState& state) { (void)state; }
    // Fills the casino page's tree; nullopt leaves the page's own interim tree.
    virtual std::optional<CasinoWindowHooks::TreeCounts> FillCasinoTree(QTreeWidget& tree,
                                                                        PlayerStartState& state) {
        (void)tree;
        (void)state;
        return std::nullopt;
    }
    // The Settings window showing the casino buffer's rules; it saves nothing.
    virtual void ShowCasinoRules(PlayerStartState& state) { (void)state; }

  private:
    BalloonSwitch m_balloons;
};

}  // namespace ovanta
