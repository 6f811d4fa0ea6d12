#pragma once

#include <functional>

#include "platform/WebPageOpener.h"

class QDialog;
class QWidget;

namespace ovanta {

class HttpsClient;
struct Game;
struct Services;
class TableTools;

// Hooks of the casino windows that other windows provide later; empty until then.
struct CasinoToolHooks {
    // The Settings dialog (read-only casino view while ShowCasinoRules is -1).
    std::function<void()> ShowSettings;
    std::function<void()> ShowOnlineConditions;
    // The helper's introduction of a screen beside its window.
    std::function<void(QWidget*, int)> IntroduceScreen;
    // Shows a casino window modally; empty: QDialog::exec. Tests drive the windows here.
    std::function<void(QDialog&)> RunModal;
    // The online client before its first request (tests trust their own server here).
    std::function<void(HttpsClient&)> PrepareOnline;
    // Opens the online service's explanation pages; empty: the desktop's browser.
    WebPageOpener::UrlHandler OpenPage;
};

// The table's casino tools: "select casino" (the Casinos dialog), "city maps" and "state maps"
// (through ShowCasinoMap), "search casino data base", "tabscout load rules" (the online client),
// "edit casino" (the data base editor) and "view casino data base". ShowOnlineConditions left
// empty gives the program's own online client.
void RegisterCasinoTools(TableTools& tools, CasinoToolHooks hooks = {});

// User Setup's casino page: the same tree and maps.
void ConnectCasinoSetup(Services& services, CasinoToolHooks hooks = {});

}  // namespace ovanta
