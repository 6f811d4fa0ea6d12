#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Money.h"

namespace ovanta {

// The clamps and checks of the Settings dialog's numeric boxes, free of any window.

struct PenetrationContext {
    bool Loaded = true;     // the upper limits hold only once the dialog has loaded
    bool Allow100 = false;  // opte(102) "Allow 100% penetration"
    int Decks = 1;
    int OtherPlayers = 0;
};
// The penetration bar kept within 25..80, and 60 with one deck and more than two other players.
int LimitPenetration(int bar, const PenetrationContext& context);

// Seats left for other players: the table's seats (6 before a table exists), two fewer on the
// Ultra-Real format; without "One human player" one more seat stays free for the second human.
int OtherPlayersMaximum(int seatCount, bool ultraReal, bool oneHuman);

inline constexpr std::string_view kStartMoneyMessage = "Non-numeric character found in START MONEY box";
inline constexpr std::string_view kHandChargeMessage = "Non-numeric character found in HAND CHARGE box";
// Whole amount 10..10000; nullopt when the text is not a number.
std::optional<Money> NormaliseStartingMoney(std::string_view text);
// Cut toward zero to a multiple of 0.50, at most 100; nullopt when the text is not a number.
std::optional<Money> NormaliseHandCharge(std::string_view text);
std::string FormatStartingMoney(Money value);  // "10,000"
std::string FormatHandCharge(Money value);     // "2.50"

// The tournament boxes as typed; OK checks them and writes back their normalised texts.
enum class TournamentBox { None, MinBet, MaxBet, Rounds, BuyIn, Increment, Hands, Wong };
struct TournamentTexts {
    std::string MinBet, MaxBet, Rounds, BuyIn, Increment, Hands, Wong;
};
struct TournamentValues {
    std::int16_t MinBet = 1, MaxBet = 1, Rounds = 1, Hands = 4, Wong = 0;
    std::int16_t BuyIn = 100, Increment = 0;
};
struct TournamentCheck {
    TournamentBox Failed = TournamentBox::None;  // None: all boxes valid
    std::string_view Message;
    int Folder = -1;  // the folder to show with the failed box
    TournamentValues Values;
};
// OK's checks of the limit, tournament and Wong boxes in the dialog's order. The limit boxes are
// normalised in place even when a later check fails, as the dialog leaves them.
TournamentCheck CheckTournamentTexts(TournamentTexts& texts);

}  // namespace ovanta
