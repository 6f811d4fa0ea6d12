#pragma once

#include <functional>

class QDialog;

namespace ovanta {

struct Game;
struct Services;
class TableTools;

// Hooks of the casino windows that other windows provide later; empty until then.
struct CasinoToolHooks {
    // The Settings dialog (read-only casino view while ShowCasinoRules is -1).
    std::function<void()> ShowSettings;
    std::function<void()> ShowOnlineConditions;
    std::function<void(int)> IntroduceScreen;
    // Shows a casino window modally; empty: QDialog::exec. Tests drive the windows here.
    std::function<void(QDialog&)> RunModal;
};

// The table's casino tools: "select casino" (the Casinos dialog), "city maps" and "state maps"
// (through ShowCasinoMap) and "search casino data base".
void RegisterCasinoTools(TableTools& tools, CasinoToolHooks hooks = {});

// User Setup's casino page: the same tree and maps.
void ConnectCasinoSetup(Services& services, CasinoToolHooks hooks = {});

}  // namespace ovanta
