/*
 * Lists the table's occupied card slots in the order the round end feeds them to the discard tray.
 * One flag turns round the order of the players' hands, the other that of the dealer's places; the
 * remaining slots follow in a fixed order.
 */
#include "round/ShoeTracking.h"

#include "engine/PlayerRecord.h"

namespace ovanta {

bool Seat1DiscardedLastOf(const PlayerRecord& player) {
    return player.DiscardPickupOrder.Seat1DiscardedFirst == 0;
}

std::vector<int> SweepPickupOrder(const DiscardPickupOrder& order, std::span<const std::int16_t> values) {
    std::vector<int> slots;
    std::vector<bool> taken(values.size(), false);
    const auto add = [&](int slot) {
        const auto s = static_cast<std::size_t>(slot);
        // A slot that is empty or past the end of the span is passed over, so the fixed ranges
        // below also work with a shorter span.
        if (slot < 0 || s >= values.size() || taken[s] || values[s] <= 0) return;
        taken[s] = true;
        slots.push_back(slot);
    };
    const auto addHand = [&](int hand) {
        // Hand 6 gives slots 69 down to 60, hand 42 gives 429 down to 420.
        for (int s = hand * 10 + 9; s >= hand * 10; --s)
            add(s);
    };
    if (order.Seat1DiscardedFirst) {
        for (int hand = 6; hand <= 42; ++hand)
            addHand(hand);
    } else {
        for (int hand = 42; hand >= 6; --hand)
            addHand(hand);
    }
    if (order.DealerCardsInOrder) {
        for (int s : {1, 0, 2, 3, 4, 5, 6, 7, 8})
            add(s);
    } else {
        for (int s : {8, 7, 6, 5, 4, 3, 2, 0, 1})
            add(s);
    }
    for (int s = 59; s >= 9; --s)
        add(s);
    // Seat 7's last split hands are swept too; their cards must not vanish from the tracking.
    for (int s = static_cast<int>(values.size()) - 1; s >= 430; --s)
        add(s);
    return slots;
}

}  // namespace ovanta
