/*
 * Builds the struct of references and callbacks through which the betting windows reach the
 * player, the files, the messages and the sound. The callbacks capture the game and the services
 * by reference, so both must outlive the host and its copies. They read the game's state when they
 * are called, not when the host is made.
 */
#include "betting/BettingHost.h"

#include <QApplication>

#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"
#include "strategies/frmRename.h"

namespace ovanta {

BettingHost MakeBettingHost(Game& game, Services& services) {
    BettingHost host{services.DataFolder, game.Player(), game.Start.NamesHeader, services.Notices,
                     services.Look};
    host.Help = &services.Help;
    host.Balloons = &services.Balloons;
    host.Players = &services.Players;
    // Copied once here, while SavePlayer and LoadBetStrategy ask the game for the number again at
    // each call.
    host.PlayerNumber = game.PlayerNumber();
    host.SavePlayer = [&game, &services] {
        return SavePlayer(services.Players, game.Player(), game.PlayerNumber()).Ok;
    };
    host.WriteHeader = [&game, &services] { return services.Players.WriteHeader(game.Start.NamesHeader).Ok; };
    // The context is filled at each call, so the casino and play strategy names are the ones
    // current at that moment.
    host.LoadBetStrategy = [&game, &services] {
        BetStrategyContext context;
        context.DataFolder = services.DataFolder;
        context.CasinoName = game.Start.Casino.CasinoName;
        context.PlayStrategyName = game.Strategy.PlayStrategyName;
        context.SavePlayer = [&game, &services] {
            return SavePlayer(services.Players, game.Player(), game.PlayerNumber()).Ok;
        };
        return LoadBetStrategy(game.Plan, game.Player(), context);
    };
    host.Rename = [&game, &services](int number) {
        RenameServices rename{
            services.DataFolder,
            [&services](const QString& text, QWidget* over) { services.Notices.ShowMessage(text, over); },
            [&game, &services](QWidget& window) { StyleForm(window, services.Look, game.Player()); }};
        RunRenameDialog(RenameKind::BetStrategy, QString::number(number), rename,
                        QApplication::activeModalWidget());
    };
    host.PlayPageSound = [&game, &services] {
        if (GetOption(game.Player(), Opt::SoundOn)) services.Effects.PlayDeviceFile("fl4.wav", false);
    };
    return host;
}

}  // namespace ovanta
