#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "DrillRunSupport.h"
#include "base/ImmediateWaits.h"
#include "drills/DrillsHost.h"
#include "engine/NewPlayerDefaults.h"
#include "platform/ProgramFolder.h"
#include "support/TempFolder.h"

namespace ovanta::testing {

// A drills host on immediate waits: a whole run happens inside the Launch click, and the hook
// acts as the user while the drill waits.
struct TestDrillsHost {
    TempFolder Data;
    PlayerRecord Player;
    ImmediateWaits Pauses;
    DrillsHost H;
    std::function<void()> DuringWait;
    int Saves = 0;
    std::vector<QString> Notices;

    TestDrillsHost() {
        ApplyNewPlayerDefaults(Player, "Tester", 3, false);
        Player.DrillCountdown = 0;
        H.Player = &Player;
        H.PlayerNumber = 2;
        H.DataFolder = Data.Path();
        H.ProgramFolder = ProgramFolder::Locate();
        H.SavePlayer = [this] {
            ++Saves;
            return QString();
        };
        H.Notify = [this](const QString& text) { Notices.push_back(text); };
        H.Strategy = DrillStrategy();
        H.Pauses = &Pauses;
        H.MakeWaiter = [this] {
            auto waiter = std::make_unique<ImmediateDrillWaiter>(Pauses.TestClock());
            waiter->SetDuringWait([this] {
                if (DuringWait) DuringWait();
            });
            return waiter;
        };
    }
};

}  // namespace ovanta::testing
