#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/FixedText.h"
#include "base/Money.h"
#include "round/TableModel.h"

namespace ovanta {

// The seventeen configurable table keys, by entry.
enum class TableKey {
    Deal = 0,
    Hit,
    Stand,
    Split,
    DoubleDown,
    Surrender,
    ErrorInfo,
    Pause,
    ChangeLimits,
    Foul,
    FirstSeat,
    SecondSeat,
    ThirdSeat,
    BetMinimum,
    ClearBets,
    Insure,
    Pass,
};

struct TableKeyEntry {
    const char* Label;  // as the keyboard dialog shows it
    char Default;
};
extern const std::array<TableKeyEntry, 17> kTableKeyEntries;

// The keys of a player's key map; a map whose first entry was never set gets the defaults.
std::array<char, 17> TableKeysOf(const FixedText<25>& keyMap);

// One step of a key press, in the order the table runs them.
enum class KeyStep {
    ShowFileNames,  // Ctrl+T
    CommitBetBox,
    Deal,
    Hit,
    Stand,
    Split,
    Double,
    Surrender,
    ErrorInfo,
    Pause,
    ChangeLimits,
    Foul,
    FirstSeat,
    SecondSeat,
    ThirdSeat,
    OpenBetBox,         // keypad betting
    OpenBetBoxPartial,  // partial double or insurance; holds an open decision window
    BetMinimum,
    ClearBets,
    InsureKey,
    PassKey,
};

// What the key press is judged against.
struct KeyPressState {
    bool InputBlocked = false;
    bool GameStarted = false;
    bool MultipleAction = false;    // option 38
    bool KeypadBetting = false;     // option 169
    bool PartialDouble = false;     // option 83
    bool PartialInsurance = false;  // option 87
    bool BetBoxOpen = false;
    bool HandInProgress = false;
    bool DecisionOpen = false;
    bool HitEnabled = false;
    bool StandEnabled = false;
    bool SplitEnabled = false;
    bool DoubleEnabled = false;
    bool SurrenderEnabled = false;
    bool FoulEnabled = false;  // the Controls band's Foul tool
};

// The steps a typed character runs: each key check stands by itself, so a key given to two
// entries runs both; Pause, Change Limits and a Foul that runs end the list.
std::vector<KeyStep> PlanKeyPress(int charCode, const std::array<char, 17>& keys, const KeyPressState& state);

// The bet box's digit for a key code (Windows virtual-key numbers: the top row, the numeric pad,
// and the pad's navigation codes with NumLock off); none for other keys.
std::optional<char> BetBoxDigit(int virtualKey);
// The bet box holds nine digits at most.
inline constexpr std::size_t kBetBoxDigits = 9;

// What an Enter in the bet box commits.
enum class BetBoxUse { PartialInsurance, PartialDouble, MainBet };

struct BetBoxLimits {
    Money Bankroll;
    Money MainBet;  // partial insurance: the waiting spot's; partial double: the current hand's
    Money TableMinimum;
    Money TableMaximum;
};

struct BetBoxVerdict {
    std::string Error;  // empty: accepted
    Money Amount;
};

// Checks the typed amount in the table's order of messages.
BetBoxVerdict CheckBetBox(const std::string& text, BetBoxUse use, const BetBoxLimits& limits);

// Insurance is half the bet (a Bust Out stake the whole bet); a quarter left over is dropped.
Money InsuranceStake(Money bet, bool bustOut);

// A spot waits for a decision while it has a main bet, no stake yet and a first card.
bool SpotWaits(const TableModel& table, int spot);

struct InsureAllResult {
    bool Staked = false;
    Money Total;
    std::array<Money, 3> Stakes{};  // by user spot (first, second, third); 0: not staked now
    std::string Error;              // "Not enough money left." in a tournament
};

// The Insure key or a click on the status box: every waiting user spot puts up its stake (the
// first spot's includes its Multiple Action bets). In a tournament the first spot's half bet must
// be covered, else nothing is staked. Ends the decision window (DragState 3).
InsureAllResult InsureAllSpots(TableModel& table, bool bustOut, bool tournament);

// The right or middle mouse button's configured action.
enum class MouseAction { None, CountPanel, Suggest, Deal, PlayForMe, Rebet, Continue };
MouseAction MouseButtonAction(std::int16_t code, bool hitEnabled, bool tournament, bool handInProgress);

// How a stake dropped on the hand being played is used.
enum class DoubleOrSplit { Ask, Double, Split };
DoubleOrSplit ChooseDoubleOrSplit(bool doubleEnabled, bool splitEnabled, int firstValue, int secondValue);

}  // namespace ovanta
