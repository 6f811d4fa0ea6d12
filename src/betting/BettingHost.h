#pragma once

#include <filesystem>
#include <functional>

#include "engine/BetStrategyLoad.h"
#include "engine/NamesHeaderRecord.h"
#include "engine/PlayerRecord.h"
#include "shell/ColorScheme.h"

namespace ovanta {

class Notices;
class HelpService;
class BalloonSwitch;
class PlayerFile;
struct Game;
struct Services;

// What the betting windows ask of the rest of the program.
struct BettingHost {
    BettingHost(std::filesystem::path dataFolder, PlayerRecord& player, NamesHeaderRecord& namesHeader,
                Notices& messages, FormLook& look)
        : DataFolder(std::move(dataFolder)),
          Player(player),
          NamesHeader(namesHeader),
          Messages(messages),
          Look(look) {}

    std::filesystem::path DataFolder;
    PlayerRecord& Player;
    NamesHeaderRecord& NamesHeader;
    Notices& Messages;
    FormLook& Look;
    HelpService* Help = nullptr;
    BalloonSwitch* Balloons = nullptr;
    PlayerFile* Players = nullptr;
    int PlayerNumber = 0;
    // Ctrl+T at the table: user strategies in the tree carry their file names.
    bool ShowFileNames = false;
    // The helper character's one-time introduction of a screen; empty: nothing.
    std::function<void(int)> IntroduceScreen;
    // Writes the player record; false when it could not.
    std::function<bool()> SavePlayer;
    // Writes the names file's header after a counter was raised; false when it could not.
    std::function<bool()> WriteHeader;
    // The rename dialog for betting strategy `number`; empty: the window's own name box.
    std::function<void(int number)> Rename;
    // Loads the player's betting strategy into the table's plan (and saves the player when it
    // loads); empty: nothing is loaded.
    std::function<BetLoadResult()> LoadBetStrategy;
    // "fl4.wav" as a page of the configurator turns, under "Sound On"; empty: silence.
    std::function<void()> PlayPageSound;
};

BettingHost MakeBettingHost(Game& game, Services& services);

// Help pages of the betting windows.
inline constexpr int kSimpleBettingHelp = 36;
inline constexpr int kBettingHubHelp = 281;
inline constexpr int kMultiBettingHelp = 282;
inline constexpr int kBetSideCountHelp = 283;
inline constexpr int kOverUnderHelp = 284;

}  // namespace ovanta
