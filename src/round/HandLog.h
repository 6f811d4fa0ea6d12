#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Money.h"
#include "engine/LogRow.h"
#include "round/HandRules.h"
#include "round/OptionFlags.h"

namespace ovanta {

struct TableModel;

// The Log row staged for one hand (hand slots 6..48) during the round. Money fields hold doubled
// whole units (DoubledMoney); counts hold OffsetCount codes; the one-character fields their code.
struct HandLogRecord {
    std::int64_t currentmoney = 0;
    std::int64_t tips = 0;  // the seat number instead with two or more human players
    std::int64_t logmarkers = 0;
    std::int64_t logoverunder = 0;  // side-bet result, both rings added
    std::int64_t logbet = 0;
    char logbj = 'N';
    char logins = 'N';
    char logsidebet = 'N';
    char logdd = 'N';
    char logstat = 'N';
    char logerror = ' ';
    std::array<std::uint8_t, 16> LogErrArray{};
    std::int16_t LogCountTrue = 100;
    std::int16_t logcountwhole = 100;
    std::int16_t logcounttrue_before = 100;
    std::uint8_t logdecks = 0;
    std::int16_t logdepth = 0;
    std::uint8_t loghand = 0;
    char logsplit = 'N';
    char logerrorMade = 'Y';

    friend bool operator==(const HandLogRecord&, const HandLogRecord&) = default;
};

// The record as the deal step prepares it for every hand.
HandLogRecord PreparedHandLogRecord(std::int64_t trueCount, int cardsDealt, int decks, int shoeRound);

// Card letters of a hand for the Log's Hands column: each card's value ("A", "2".."9", "T"), "v",
// then the dealer's up card. Codes 1..52; 0 is an empty place.
std::string HandsText(HandPlaces codes, std::int16_t dealerUpCode);

// logstat: the second character of the result text; "L" when the group's main bet is gone; "X"
// for a bonus.
char LogStatFor(std::string_view resultText, Money groupMainBet);

// Whether the settlement of the hand stages (and may write) its Log row: a human's hand (a split
// human hand only with a bet logged) whose settlement is final.
struct LogStageInputs {
    int Hand = 0;
    std::string_view ResultText;
    int DealerHandNumber = 0;
    std::int16_t SeatKind = 0;
    std::int64_t LoggedBet = 0;  // the record's logbet
    bool UnpeekedHoleCard = false;
};
bool HandLogStaged(const LogStageInputs& in, const OptionFlags& options);

// The player's money for the row: the bankroll and the stakes and winnings on the user's seats
// (kinds 0..5, 8, 9; kinds 10..17 of the first seat); with two or more human players the hand's
// seat bankroll and that seat's hands. Tips never count.
Money LoggedMoney(const TableModel& table, int hand);

struct StageFacts {
    int Hand = 0;
    std::string_view ResultText;
    int DealerHandNumber = 0;
    int SettleKindBase = 0;
    std::array<std::int64_t, 3> DealerHandBets{};  // whole units, the first seat's bets
    // Per check kind: decisions and errors of the play checker.
    std::array<std::array<std::int32_t, 2>, 16> WorkingTallies{};
    int PlayAccuracy = 0;  // percent
    std::int64_t DealRunningCount = 0;
    std::int64_t DealTrueCount = 0;
};
// Completes the hand's record at its settlement.
void StageHandLog(HandLogRecord& record, const TableModel& table, const StageFacts& facts,
                  const OptionFlags& options);

// The logbet of each row to write: one row normally; under Multiple Action a hand finished before
// the dealer hands (dealer hand 0) gives one row per dealer hand it was bet against.
std::vector<std::int64_t> RowBets(const HandLogRecord& record, int dealerHandNumber,
                                  const std::array<std::int64_t, 3>& dealerHandBets,
                                  const OptionFlags& options);

struct RowIdentity {
    std::int16_t PlayerNumber = 0;
    std::int32_t SessionCounter = 0;
    std::int32_t TripNumber = 0;
    LogTimestamp Now;
};
// The Log row for one staged record; the caller stores it and keeps currentmoney - logmarkers as
// LastNetMoney. With two or more human players tips carries the seat number.
LogRow HandRow(const HandLogRecord& record, std::int64_t logbet, const std::string& hands,
               const RowIdentity& who, int humanPlayers, int hand);

}  // namespace ovanta
