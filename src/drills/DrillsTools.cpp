#include "drills/DrillsTools.h"

#include <QCoreApplication>
#include <QWidget>

#include "base/ImmediateWaits.h"
#include "drills/frmdrills.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"
#include "shell/TableTools.h"

namespace ovanta {

void RunDrills(Game& game, Services& services, QWidget* table, bool drillsOnly) {
    DrillsHost host;
    host.Player = &game.Player();
    host.PlayerNumber = game.PlayerNumber();
    host.DataFolder = services.DataFolder;
    host.ProgramFolder = services.ProgramFolder;
    host.SavePlayer = [&game, &services] {
        const PlayerFileStatus saved = SavePlayer(services.Players, game.Player(), game.PlayerNumber());
        return saved.Ok ? QString() : QString::fromStdString(saved.Message);
    };
    host.Style = [&services, &game](QWidget& window) { StyleForm(window, services.Look, game.Player()); };
    host.ShowHelp = [&services](int topic) { services.Help.ShowHelp(topic); };
    host.PlaySound = [&services](int effect) {
        services.Effects.PlaySoundEffect(static_cast<std::int16_t>(effect));
    };
    host.Notify = [&services](const QString& text) { services.Notices.ShowMessage(text); };
    host.Reports = services.Reports;
    host.Strategy = game.Strategy;
    host.CountIn = game.CountIn;
    host.CountIn.TableSuspended = true;
    host.SevenAndHalf = GetOption(game.Player(), Opt::SevenAndAHalf);
    host.DrillsOnly = drillsOnly;
    host.Pauses = services.TableWaits.get();
    host.Seed = game.Random.Next();
    // Immediate waits (headless runs) move their own clock: the pacing wait must move it too.
    if (auto* immediate = dynamic_cast<ImmediateWaits*>(services.TableWaits.get()))
        host.MakeWaiter = [immediate] {
            return std::make_unique<ImmediateDrillWaiter>(immediate->TestClock());
        };
    // Ends through the table's own close, which saves and unloads as always.
    host.ExitProgram = [table] {
        if (table) table->close();
    };
    RunDrillsScreen(host, drillsOnly ? nullptr : table);
}

void RegisterDrillsTools(TableTools& tools) {
    tools.Register(QStringLiteral("drills"),
                   [](const TableToolContext& c) { RunDrills(c.Run, c.Svc, &c.Table, false); });
}

}  // namespace ovanta
