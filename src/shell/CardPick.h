#pragma once

namespace ovanta {

// The card code (1..52) the card picker gives for a suit offset (0, 13, 26, 39) and a rank
// button (0 ace .. 12 king).
int PickedCardCode(int suitOffset, int rankButton);

}  // namespace ovanta
