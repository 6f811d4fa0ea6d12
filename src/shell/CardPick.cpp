/*
 * Clamps both inputs into a card code: offset 39, button 12 gives 52.
 */
#include "shell/CardPick.h"

#include <algorithm>

namespace ovanta {

int PickedCardCode(int suitOffset, int rankButton) {
    const int suit = std::clamp(suitOffset / 13, 0, 3) * 13;
    return suit + std::clamp(rankButton, 0, 12) + 1;
}

}  // namespace ovanta
