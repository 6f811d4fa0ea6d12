#pragma once

#include <functional>
#include <optional>

class QTreeWidget;
class QWidget;

namespace ovanta {

struct PlayerStartState;

// What User Setup's casino page asks of the casino windows, which live in a later folder; the
// composition root fills these in. Empty hooks leave the page's own interim tree and no maps.
struct CasinoWindowHooks {
    struct TreeCounts {
        int RuleSets = 0;
        int Casinos = 0;
    };
    // Fills the page's tree from the casino data base; the counts of the file read.
    std::function<std::optional<TreeCounts>(QTreeWidget& tree, PlayerStartState& state)> FillSetupTree;
    // The city (1) or state (3) maps, modal; a choice there applies the rule set and sets
    // CasinoNumber. reloadStrategy is the page's strategy reload after a choice.
    std::function<void(int mapType, PlayerStartState& state, const std::function<void()>& reloadStrategy,
                       QWidget* parent)>
        ShowSetupMaps;
    // The online casino-conditions client, modal; a loaded game sets CasinoNumber to -1.
    std::function<void(PlayerStartState& state, QWidget* parent)> ShowSetupOnline;
    // The Settings window showing the casino buffer's rules, modal; it saves nothing.
    std::function<void(PlayerStartState& state)> ShowSetupRules;
};

}  // namespace ovanta
