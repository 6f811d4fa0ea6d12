#pragma once

#include <cstdint>

#include "base/Money.h"

namespace ovanta {

// The simulated dealer errors a player may catch with the Foul claim.
enum class DealerErrorKind { None, BustedGoodHand, WinningHandNotPaid, BlackjackMispaid, InsuranceMispaid };

// The one error waiting for the Foul claim. Shortfall is what the player was paid too little, in
// money, at the hand; LogRowId is the hand's own Log row (0 until that row is written).
struct PendingDealerError {
    std::int16_t Hand = 0;  // 0: nothing pending
    DealerErrorKind Kind = DealerErrorKind::None;
    Money Shortfall;
    std::int64_t LogRowId = 0;

    bool Pending() const { return Hand != 0; }
};

// The hand's Log row was written: a pending error of that hand corrects that row.
inline void AttachDealerErrorLogRow(PendingDealerError& pending, int hand, std::int64_t rowId) {
    if (pending.Pending() && pending.Hand == hand && pending.LogRowId == 0) pending.LogRowId = rowId;
}

}  // namespace ovanta
