#pragma once

#include <string>
#include <string_view>

#include "engine/PlayerRecord.h"

namespace ovanta {

// A card's nickname entry: suit 0..3 (Spades, Clubs, Hearts, Diamonds), rank 0..12 (Ace..King).
inline constexpr int kNicknameSuits = 4;
inline constexpr int kNicknameRanks = 13;

// The default nickname of a card; empty outside the 13 x 4 table.
std::string_view DefaultNickname(int suit, int rank);

// Fills the default nicknames the first time (NicknamesFilled not -1) and marks them filled.
// Returns true when it filled them.
bool FillDefaultNicknamesOnce(PlayerRecord& player);

// The nickname as UTF-8 without leading or trailing blanks. The record may hold any bytes: a zero
// byte ends the name and other control bytes read as blanks, so a damaged entry never reaches a
// text drawing with them.
std::string NicknameOf(const PlayerRecord& player, int suit, int rank);

// The nickname of card code 1..52 (suit = (code - 1) / 13, rank = (code - 1) % 13); empty for
// any other code.
std::string NicknameOfCard(const PlayerRecord& player, int card);

// Stores a typed nickname, cut to 12 characters and padded with blanks. Line breaks and other
// control characters become blanks.
void StoreNickname(PlayerRecord& player, int suit, int rank, std::string_view utf8);

}  // namespace ovanta
