/*
 * Moves and clears money in a grid of bet kinds by hand slots, where seats 1..7 own six slots each
 * from 6 x seat on. Gathering and merging add cells into a target and then zero the sources, so
 * Total stays the same and a second call adds nothing; the clearing methods drop the money. Kinds,
 * hands and seats out of range throw before a cell is touched.
 */
#include "round/BetsTable.h"

#include <stdexcept>
#include <string>

#include "round/HandSlots.h"

namespace ovanta {

namespace {

int FirstHandOf(int seat) {
    if (seat < 1 || seat > 7) throw std::out_of_range("seat " + std::to_string(seat));
    return FirstHandOfSeat(seat);
}

}  // namespace

// Kind 2 of hand 6 lies at 2 x 49 + 6 = 104; the last cell is 17 x 49 + 48 = 881.
std::size_t BetsTable::Position(int kind, int hand) {
    if (kind < 0 || kind >= kKinds || hand < 0 || hand >= kHands)
        throw std::out_of_range("BetsTable(" + std::to_string(kind) + ", " + std::to_string(hand) + ")");
    return static_cast<std::size_t>(kind * kHands + hand);
}

Money BetsTable::SeatTotal(int seat) const {
    const int first = FirstHandOf(seat);
    Money total;
    for (int hand = first; hand < first + 6; ++hand) {
        for (int kind = 0; kind < kKinds; ++kind) {
            if (kind == 6 || kind == 7) continue;
            total += (*this)(kind, hand);
        }
    }
    return total;
}

Money BetsTable::Total() const {
    Money total;
    for (const Money& cell : m_cells)
        total += cell;
    return total;
}

// For seat 1, a main bet of 10 with winnings of 10 on hand 6 and a split stake of 10 on hand 7
// become a main bet of 30 on hand 6. The first hand is gathered before the split hands are added
// to it.
void BetsTable::GatherStakes() {
    auto& t = *this;
    for (int seat = 1; seat <= 7; ++seat) {
        const int h = 6 * seat;
        t(2, h) += t(3, h) + t(4, h) + t(0, h) + t(1, h);
        for (int kind : {0, 1, 3, 4})
            t(kind, h) = Money();
        for (int a : kActionBetKinds) {
            t(a + 2, h) += t(a + 1, h) + t(a, h) + t(a + 3, h);
            for (int kind : {a, a + 1, a + 3})
                t(kind, h) = Money();
        }
        for (int k = h + 1; k <= h + 5; ++k) {
            t(2, h) += t(2, k) + t(0, k) + t(1, k) + t(3, k) + t(4, k);
            for (int a : kActionBetKinds)
                t(a + 2, h) += t(a, k) + t(a + 1, k) + t(a + 2, k) + t(a + 3, k);
            for (int kind = 0; kind <= 4; ++kind)
                t(kind, k) = Money();
            for (int kind = 10; kind <= 17; ++kind)
                t(kind, k) = Money();
        }
    }
}

// Bonus winnings join the double-down stake in kind 0, not the main bet. The tip takes in its
// winnings too.
void BetsTable::MergeHandWinnings(int hand) {
    auto& t = *this;
    const auto [b1, b2] = kActionBetKinds;
    t(0, hand) += t(1, hand) + t(4, hand);
    t(b1, hand) += t(b1 + 1, hand);
    t(b2, hand) += t(b2 + 1, hand);
    t(2, hand) += t(3, hand);
    t(b1 + 2, hand) += t(b1 + 3, hand);
    t(b2 + 2, hand) += t(b2 + 3, hand);
    t(6, hand) += t(7, hand);
    for (int kind : {1, 3, 4, 7, 11, 13, 15, 17})
        t(kind, hand) = Money();
}

void BetsTable::ClearForLayout() {
    for (int hand = kFirstSeatHand; hand <= kLastSeatHand; ++hand) {
        for (int kind = 0; kind < kKinds; ++kind) {
            if (kind >= 5 && kind <= 9) continue;
            (*this)(kind, hand) = Money();
        }
    }
}

void BetsTable::ClearSeatHands() {
    for (int hand = kFirstSeatHand; hand <= kLastSeatHand; ++hand) {
        for (int kind = 0; kind < kKinds; ++kind)
            (*this)(kind, hand) = Money();
    }
}

void BetsTable::ClearSeat(int seat) {
    const int first = FirstHandOf(seat);
    for (int hand = first; hand < first + 6; ++hand) {
        for (int kind = 0; kind < kKinds; ++kind)
            (*this)(kind, hand) = Money();
    }
}

}  // namespace ovanta
