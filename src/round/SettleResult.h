#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Money.h"
#include "round/HandLog.h"
#include "round/PendingDealerError.h"
#include "round/RoundContext.h"

namespace ovanta {

struct BonusRecord;

// What the settlement of a result needs beyond the round context: the custom bonuses, who writes
// the Log rows, the pace, and what the play checker adds to a row. Lives as long as the table.
struct SettleEnvironment {
    const BonusRecord* Bonuses = nullptr;  // custom bonuses; none when null
    RowIdentity Who;                       // Who.Now is replaced by the table's LogClock() when it has one
    bool Seat1DiscardedLast = false;       // the setting "Cards in Seat 1 discarded last"
    double PayoffDelay = 0.5;
    // A failed Log write is told to the user once per table (a notice); the settlement goes on.
    bool LogFailureReported = false;
    // The one simulated dealer error waiting for the Foul claim; its hand's row id joins it when
    // written, so a claim corrects that row.
    PendingDealerError PendingError;
    std::int64_t LastLogRowId = 0;  // 64-bit: a long-kept Log passes 32767 rows
    std::int64_t RowsWritten = 0;
};

// Result label colours (0xBBGGRR).
std::uint32_t ResultColor(std::string_view text);

// Settles one result of a hand (hand 0: the dealer's sign): custom bonuses, the label, the chips,
// the hand's Log row, the split merge, then keeps the cards or removes them to the tray.
// finalSettlement: the settlement after the dealer's play (not a bust or surrender during play).
// False when a handler inside a wait moved the round on; the caller stops.
bool SettleHandResult(RoundContext& c, SettleEnvironment& env, std::string_view text, int hand,
                      bool finalSettlement);

// Stages the hand's Log record and writes its row(s) when the settlement is final for a human
// hand and "Log all hands" is on. Returns the rows written.
int WriteHandLog(RoundContext& c, SettleEnvironment& env, std::string_view text, int hand);

// Writes one row of a staged record through the LogStore. A failure is reported once; the
// settlement finishes either way.
bool WriteHandRow(RoundContext& c, SettleEnvironment& env, const HandLogRecord& record, std::int64_t logbet,
                  int hand);

// Takes a hand's cards off the table into the discard tray and erases them.
void RemoveHandCards(RoundContext& c, int hand);
// Round end: a hand kept on the table after its result leaves it, with the chips' sound.
void SweepHand(RoundContext& c, int hand);

// Round end: every card still on the table (the dealer's included) goes to the tray.
void SweepTable(RoundContext& c);
// Reports the cards still on the table to the shuffle tracking, in the sweep's pick-up order.
void ReportSweptCards(RoundContext& c);

// Cards lying on the table now (every card slot).
int CardsOnTable(const TableModel& table);

}  // namespace ovanta
