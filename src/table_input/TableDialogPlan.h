#pragma once

#include <array>
#include <cstdint>

#include "engine/PlayerRecord.h"

namespace ovanta {

// Which dialog the table hands over to before it compares and rebuilds.
namespace TableDialogCode {
constexpr int Settings = 3;
constexpr int Casinos = 4;
constexpr int Maps = 5;
constexpr int Search = 6;
constexpr int EditCasino = 7;
constexpr int Drills = 8;
constexpr int OnlineRules = 16;
constexpr int Seats = 20;
constexpr int TrackingChanged = 100;
}  // namespace TableDialogCode

// The settings that shape the table, as they were before the dialog.
struct TableSnapshot {
    static constexpr std::array<int, 22> kOptions = {6,  11, 20,  30,  38,  39,  54,  55,  56,  64,  66,
                                                     97, 99, 101, 106, 110, 123, 124, 128, 130, 149, 197};
    std::int16_t Decks = 0;
    // Codes 8 and 100 set it to -1 so that it always differs: those always rebuild.
    std::int16_t RebuildDecks = 0;
    std::int16_t CasinoNumber = 0;
    std::int16_t TournamentMode = 2;
    std::int16_t TournamentPlayers = 0;
    std::array<bool, kOptions.size()> Options{};

    bool Option(int n) const;
};

TableSnapshot TakeTableSnapshot(const PlayerRecord& player, int code);

// The options Multiple Action cannot play with are switched off; at most four other players.
void ApplyMultipleActionRestrictions(PlayerRecord& player);
// The Head-On table has no room for these; it is never a tournament.
void ApplyHeadOnRestrictions(PlayerRecord& player);

// What the table does after the dialog. The option rules that tie options to each other have
// been applied to the record by the time the plan comes back.
struct TableDialogPlan {
    bool DecksReducedForHeadOn = false;  // the "Eight decks not supported..." message
    bool CheckpointRow = false;          // a casino change with logging on
    bool HeadOnTray = false;             // the tray is laid out again and drawn empty
    // A tournament has just been switched on or changed its kind: the tournament set-up takes
    // over and nothing below happens.
    bool SetupTournament = false;
    bool SmallerTableSize = false;  // size class 3 goes to the 1024x768 layout, no rebuild
    bool StartSessionLog = false;   // logging just switched on
    bool TeamPlayOn = false;
    bool ResetFormat = false;  // Multiple Action switched off: back to format 0 before the rebuild
    bool Rebuild = false;      // ResetTableAfterChange, at most once
    bool ShowPlayButtons = false;
    bool FoulShown = false;
    bool ShuffleDue = false;  // the decks changed: the next deal makes a new shoe
    // The drills only redraw the table: the shoe stays as it was unless the decks changed.
    bool KeepShoe = false;
    bool SurrenderShown = false;
};

struct TableDialogFacts {
    int Code = TableDialogCode::Settings;
    int TablePictureWidth = 1024;
    int SizeClass = 2;
};

// The comparison after the dialog closed. Changes `player` by the option rules (Seven and 1/2,
// Super 7's, Double Exposure, Head-On, Multiple Action, team play in a tournament, the dealer
// error switch) in the order the table applies them.
TableDialogPlan PlanTableDialog(PlayerRecord& player, const TableSnapshot& before,
                                const TableDialogFacts& facts);

}  // namespace ovanta
