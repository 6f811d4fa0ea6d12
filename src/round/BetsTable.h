#pragma once

#include <array>
#include <cstddef>

#include "base/Money.h"

namespace ovanta {

// Money lying on the table per bet kind (0..17) and hand slot (0..48), kept at kind x 49 + hand.
// Kinds 0..3 are the bets against dealer hand 1 (double-down stake, its winnings, main bet, main
// winnings), 4 bonus winnings, 5 insurance, 6 tip, 7 tip winnings, 8 and 9 the side-bet rings;
// 10..13 and 14..17 repeat 0..3 against dealer hands 2 and 3 under Multiple Action.
class BetsTable {
  public:
    static constexpr int kKinds = 18;
    static constexpr int kHands = 49;
    // Offsets of the bet groups against dealer hands 2 and 3.
    static constexpr std::array<int, 2> kActionBetKinds = {10, 14};

    // An index outside 0..17 or 0..48 is a caller's error and throws std::out_of_range.
    Money& operator()(int kind, int hand) { return m_cells.at(Position(kind, hand)); }
    Money operator()(int kind, int hand) const { return m_cells.at(Position(kind, hand)); }
    static std::size_t Position(int kind, int hand);

    // What the seat (1..7) has on the table: kinds 0..5 and 8..17 of its six hands; tips are not
    // the seat's money.
    Money SeatTotal(int seat) const;
    // Every kind of every hand, for checks that money is neither made nor lost.
    Money Total() const;

    // The start of every deal: whatever lies on a seat's circles after the last round (winnings,
    // doubled and split stakes) rides as that seat's main bet on its first hand, and the Multiple
    // Action bets gather into kinds 12 and 16 the same way. Insurance, tips and side bets stay.
    void GatherStakes();
    // A seat that split two or three times keeps each settled hand's winnings as stakes.
    void MergeHandWinnings(int hand);
    // A new table layout: main bets, doubles and winnings of the seats' hands (6..47) go; insurance,
    // tips and side bets stay.
    void ClearForLayout();
    // Tournament set-up and start: every kind of the seats' hands 6..47.
    void ClearSeatHands();
    // Every kind of the six hands of seat 1..7.
    void ClearSeat(int seat);
    void Clear() { m_cells.fill(Money()); }

    friend bool operator==(const BetsTable&, const BetsTable&) = default;

  private:
    std::array<Money, static_cast<std::size_t>(kKinds* kHands)> m_cells{};
};

}  // namespace ovanta
