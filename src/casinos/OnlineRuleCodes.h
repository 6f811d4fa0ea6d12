#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ovanta {

struct PlayerRecord;

// Applies one rule code of the online service's vocabulary to the player's options, decks or
// penetration; case is ignored and unknown codes change nothing.
void DecodeRuleCode(std::string_view code, PlayerRecord& player);

// The rule base every online game starts from (options 0..99 reset, option 17 kept).
void ResetToOnlineBase(PlayerRecord& player);

// What one game row brings: every cell between the game's number and " ? " (codes, the
// penetration and the limits cells, which match no code) and the game's four texts.
struct OnlineGameRow {
    std::vector<std::string> Cells;
    std::string PenMin;
    std::string PenMax;
    std::string MinBet;
    std::string MaxBet;
};

// The player's rules, decks, penetration, table limits and limit choice from one game (memory
// only; the caller sets the casino and saves).
void LoadOnlineGame(const OnlineGameRow& row, PlayerRecord& player);

}  // namespace ovanta
