/*
 * Runs the practice screen on top of a live game. RunDrills fills a DrillsHost with values and
 * callbacks that reach back into the game and its services, has the table give up the screen, runs
 * the drills screen and then hands the screen back. The player's decks are the shared state to
 * watch: the drills may change them in the live record, and they are put back before any strategy
 * reload at the end, so that the reload works from the table's own number. RegisterDrillsTools
 * offers the same run as a table tool.
 */
#include "drills/DrillsTools.h"

#include "drills/frmSTNick.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QWidget>

#include "base/ImmediateWaits.h"
#include "drills/TableHandOver.h"
#include "drills/frmdrills.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "game/GameStrategy.h"
#include "graphics/SurfaceOps.h"
#include "helper/Helper.h"
#include "platform/GeneratorFolder.h"
#include "platform/QtPath.h"
#include "shell/ProgramWhoHost.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"
#include "shell/SwitchTableFormat.h"
#include "shell/TableTools.h"
#include "shell/frmtable.h"
#include "strategies/ProgramStrategyHost.h"
#include "strategies/frmsystems.h"
#include "strategies/frmtabhn.h"

namespace ovanta {

namespace {

// The "*.ovt" dialog of the script export and import; the current folder is left alone.
std::optional<std::filesystem::path> PickScriptCopy(const std::filesystem::path& dataFolder,
                                                    const QString& title, bool save, QWidget* over) {
    // Saving may name a file that does not exist yet, opening may not. The default suffix turns a
    // typed "mine" into "mine.ovt".
    QFileDialog dialog(over, title, QtPath(dataFolder), QStringLiteral("*.ovt"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("ovt"));
    // Cancel and an empty selection both come back as nullopt, so a caller has one case to handle.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

}  // namespace

void RunDrills(Game& game, Services& services, QWidget* table, bool drillsOnly, Helper* helper,
               const DrillsTableHooks& tableHooks) {
    DrillsHost host;
    // This points at the live record, so what the drills change here is what SavePlayer below
    // copies and what the table finds afterwards.
    host.Player = &game.Player();
    host.SavedSizeClass = game.Player().SizeClass;
    host.PlayerNumber = game.PlayerNumber();
    host.DataFolder = services.DataFolder;
    host.ProgramFolder = services.ProgramFolder;
    // The drills leave the player's decks as they found them: a Decks bar sets them only while
    // the drills are up, for the drills' strategy. A save meanwhile writes the decks from before,
    // so that a program ended with the drills up keeps the table's.
    const std::int16_t decksBefore = game.Player().Decks;
    host.SavePlayer = [&game, &services, decksBefore] {
        // The copy carries every change made during the drills except the decks. With 6 decks at
        // the table and a Decks bar at 2, the file gets 6 while game.Player() still says 2.
        PlayerRecord record = game.Player();
        record.Decks = decksBefore;
        const PlayerFileStatus saved = SavePlayer(services.Players, record, game.PlayerNumber());
        // An empty string means the write worked; callers tell failure by the text alone.
        // WriteNamesHeader below keeps the same rule.
        return saved.Ok ? QString() : QString::fromStdString(saved.Message);
    };
    host.Style = [&services, &game](QWidget& window) { StyleForm(window, services.Look, game.Player()); };
    host.ShowHelp = [&services](int topic) { services.Help.ShowHelp(topic); };
    // Without a helper both callbacks stay unset.
    if (helper) {
        host.Introduce = [helper](QWidget* window, int screen) { helper->IntroduceScreen(window, screen); };
        host.HideHelper = [helper] { helper->HideHelper(); };
    }
    host.PlaySound = [&services](int effect) {
        services.Effects.PlaySoundEffect(static_cast<std::int16_t>(effect));
    };
    host.Notify = [&services](const QString& text) { services.Notices.ShowMessage(text); };
    host.Confirm = [&services](const QString& title, const QString& text) {
        return services.Messages.Confirm(title, text);
    };
    host.Reports = services.Reports;
    host.Scripts.Confirm = [&services](const QString& title, const QString& text, QWidget* over) {
        return services.Messages.Confirm(title, text, over);
    };
    host.Scripts.PickFile = [&services](const QString& title, bool save, QWidget* over) {
        return PickScriptCopy(services.DataFolder, title, save, over);
    };
    // The scripts number themselves through this pointer into the game's names header.
    // WriteNamesHeader writes that same header, so a new number has to be stored before the write
    // is asked for.
    host.Scripts.LastScriptNumber = &game.Start.NamesHeader.LastTestScriptNumber;
    host.Scripts.Charts = services.Charts;
    host.Scripts.WriteNamesHeader = [&game, &services] {
        const PlayerFileStatus written = services.Players.WriteHeader(game.Start.NamesHeader);
        return written.Ok ? QString() : QString::fromStdString(written.Message);
    };
    host.Strategy = game.Strategy;
    host.CountIn = game.CountIn;
    // Set after the assignment above, which would otherwise overwrite it. The game's own CountIn
    // is not marked.
    host.CountIn.TableSuspended = true;
    host.SevenAndHalf = GetOption(game.Player(), Opt::SevenAndAHalf);
    host.DrillsOnly = drillsOnly;
    host.DoubleAnyCards = GetOption(game.Player(), Opt::DoubleOnAnyNumberOfCards);
    host.ErrorTables = &game.Start.ErrorTables;
    host.DrillCellMask = &game.Files.DrillCellMask;
    // The shared state is captured by value, so the callback holds a share of it for as long as
    // the host lives.
    host.OpenStrategyTable = [&game, &services, table, shared = tableHooks.StrategyTable](
                                 QWidget* over, const StrategyTableRequest& request) {
        StrategyTableState fresh;
        ProgramStrategyHost strategies(game, services, shared ? *shared : fresh, table);
        {
            frmtabhn window(strategies, request, over);
            window.exec();
        }
        // Masks are written only after an opening that edited drill cells. The inner block has
        // already destroyed the window by then, while the strategies object it worked on is still
        // alive.
        if (request.DrillCellEditing) strategies.WriteMasks(over);
    };
    host.OpenSystems = [&game, &services, table](QWidget* over) {
        StrategyTableState state;
        ProgramStrategyHost strategies(game, services, state, table);
        frmsystems dialog(strategies, AttachRequest{}, over);
        dialog.exec();
    };
    // The drills' Decks bars set the player's decks: the game's strategy follows at once. A load
    // that fails keeps the strategy in force; the table says so when it reloads on the way back.
    host.ReloadStrategy = [&game, &services] {
        ReloadGameStrategy(game, services.DataFolder, ReadGeneratorFolder(services.DataFolder));
        return game.Strategy;
    };
    host.Pauses = services.TableWaits.get();
    host.Seed = game.Random.Next();
    // Immediate waits (headless runs) move their own clock: the pacing wait must move it too.
    if (auto* immediate = dynamic_cast<ImmediateWaits*>(services.TableWaits.get()))
        host.MakeWaiter = [immediate] {
            return std::make_unique<ImmediateDrillWaiter>(immediate->TestClock());
        };
    // Ends through the table's own close, which saves and unloads as always.
    host.ExitProgram = [table, &game, decksBefore] {
        // The decks go back before the close, because the close saves the player. The restore
        // further down runs only after the drills screen has returned, too late for that save.
        game.Player().Decks = decksBefore;
        if (table) table->close();
    };
    // The host is captured by reference because the editor works on this very object. The callback
    // must therefore not be called once RunDrills has returned.
    host.OpenNicknames = [&host](QWidget* over) { OpenNicknameEditor(host, over); };
    // Between rounds the table hands the screen over and takes it back with its panels.
    frmtable* tableWindow = drillsOnly ? nullptr : qobject_cast<frmtable*>(table);
    TableHandOverSteps steps;
    // tableWindow is null when the drills run alone, and also when the widget is not a frmtable.
    // In both cases neither the suspend here nor the resume at the end takes place.
    if (tableWindow) {
        steps.ReleaseGraphics = [&services] {
            // Assigning an empty QImage gives up this hold on the pixels; the memory is freed once
            // no other copy shares it.
            services.Surfaces.Slots[FeltDC] = QImage();
            services.Surfaces.thetable = QImage();
            FreeSprites(services.Surfaces);
        };
        steps.DrawHandMoney = tableHooks.DrawHandMoney;
        steps.ForgetDrawnStacks = [&services] { services.Chips.BankChipsShown.fill(-1); };
        steps.ReloadStrategy = [&game, &services, tableWindow] {
            ProgramWhoHost who(game, services);
            who.ReloadStrategy();
            if (!who.StrategyMessage().empty())
                services.Notices.ShowMessage(QString::fromStdString(who.StrategyMessage()), tableWindow);
        };
        steps.MaximizeSmallScreen = [&game, tableWindow] { MaximizeSmallScreen(game, *tableWindow); };
        // The steps must be complete by now: the suspend uses them here, and the same object
        // serves ResumeTable after the run.
        SuspendTable(tableWindow->View(), GetOption(game.Player(), Opt::KeepGraphicsInDrills), steps);
    }
    if (drillsOnly || table == nullptr) {
        RunDrillsScreen(host, nullptr);
    } else {
        // A table that is not a frmtable still comes this way and is passed on, though it was not
        // suspended. The struct is a local, so the pointer to it is good only during the call.
        const DrillsTable given{*table, game.Table.TableAway};
        RunDrillsScreen(host, &given);
    }
    // If ExitProgram has already put the decks back, the numbers agree and nothing is reloaded.
    if (game.Player().Decks != decksBefore) {
        game.Player().Decks = decksBefore;
        // The table's hand-back reloads the strategy itself.
        if (!tableWindow) host.ReloadStrategy();
    }
    if (tableWindow) {
        // Read after the run rather than before it, so that options changed while the drills were
        // up decide which panels return.
        const PlayerRecord& player = game.Player();
        ResumeInputs in;
        in.Panels.Option113 = GetOption(player, Opt::WarningOnStrategyError);
        in.Panels.Option119 = GetOption(player, Opt::DisplayErrorRate);
        in.Panels.ErrorTableSet = player.ErrorSetChoice;
        in.Panels.TableWindowMode = tableHooks.StrategyTable ? tableHooks.StrategyTable->TableWindowMode : 0;
        in.Panels.DealerSide = game.Layout.DealerSide;
        in.Panels.UltraReal = GetOption(player, Opt::UltraReal);
        in.Panels.HeadOn = GetOption(player, Opt::HeadOn);
        in.UserSpots = game.Table.UserSpots;
        in.Bankroll = game.Table.Bankroll;
        ResumeTable(tableWindow->View(), in, steps);
    }
}

void RegisterDrillsTools(TableTools& tools, Helper* helper, DrillsTableHooks hooks) {
    // The tool keeps its own copy of the hooks, but the helper is a bare pointer and has to
    // outlive the registration.
    tools.Register(QStringLiteral("drills"), [helper, hooks](const TableToolContext& c) {
        RunDrills(c.Run, c.Svc, &c.Table, false, helper, hooks);
    });
}

}  // namespace ovanta
