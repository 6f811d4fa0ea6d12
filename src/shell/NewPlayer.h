#pragma once

#include <string>
#include <string_view>

#include "engine/PlayerFile.h"
#include "shell/PlayerStart.h"

namespace ovanta {

// The text the name list shows until a name is typed.
inline constexpr const char* kTypeNameHere = "Type Name Here";

// Empty when `typed` may become a new player; otherwise the message to show ("Please enter a
// name" for a blank name or the list's prompt, "Please enter a new name" for a name a listed
// player has, compared as stored: 30 characters, trimmed).
std::string CheckNewPlayerName(PlayerFile& players, std::string_view typed);

// Appends a player named state.ChosenName with every default and its companion records; the
// player becomes the current one and the header's last player. Check the name first.
PlayerFileStatus CreatePlayer(PlayerStartState& state, PlayerStartServices& services);

// The record and the run state of a new (or reset) player named `name`; writes the player's
// empty error tables and prepares its files. The record itself is not saved here.
PlayerFileStatus ResetPlayerDefaults(PlayerStartState& state, PlayerStartServices& services,
                                     std::string_view name);

}  // namespace ovanta
