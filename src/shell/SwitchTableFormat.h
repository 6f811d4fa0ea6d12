#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ovanta {

struct Game;
struct Services;
class frmtable;

// What switching the table format hands to parts of the program that are not built here.
struct TableFormatHooks {
    // Format 7: the tournament set-up, which calls SwitchTableFormat again with format 3.
    std::function<void()> TournamentSetUp;
    // The same table given back (after the drills): the user's stakes stay on their circles when
    // the user sits where they sat.
    bool KeepUserStakes = false;
};

// Sets TableMinimum and TableMaximum from limit pair `pair` (or the tournament limits) and shows
// them on the table-limit sign.
void ShowLimitSign(int pair, Game& game, frmtable& table);

// The one caller of the layout build. Applies the format's rules (format 6 is format 3 with
// Multiple Action; any other format turns Multiple Action off; format 7 goes to the tournament
// set-up), then builds the table: geometry, card and chip sprites, felt, clean-felt store, shoe and
// tray pictures, the window's controls and the visible table; the table model takes the new seats.
// Bets lying on the table go back to the bankroll they came from; the player is not saved.
// Returns the layout's error text (the table stays as it was) or empty.
std::string SwitchTableFormat(std::int16_t& format, Game& game, Services& services, frmtable& table,
                              const TableFormatHooks& hooks = {});

// Lays the real discard tray out from the table's own tray look for a table `tableWidth` wide.
void LayOutTableTray(Game& game, Services& services, int tableWidth);

// The Head-On table's tray laid out again after a dialog and drawn empty.
void RelayEmptyHeadOnTray(Game& game, Services& services, frmtable& table);

// Maximises the table window under option 162 when the table has the largest size the screen
// allows and the screen is under 1025 pixels wide; otherwise leaves it as it is.
void MaximizeSmallScreen(const Game& game, frmtable& table);

}  // namespace ovanta
