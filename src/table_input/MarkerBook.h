#pragma once

#include <string>

#include "base/Money.h"

namespace ovanta {

// Borrowing from the casino and paying it back, one starting bankroll (a marker) at a time.
constexpr Money kMarkerBorrowCeiling = Money::FromWhole(15000);

struct MarkerBook {
    Money Bankroll;
    Money Outstanding;
    Money StartingMoney;  // the size of one marker

    // One marker, or nothing to borrow when the record's starting money is 0 or less.
    Money MarkerSize() const;
    // One marker, or the remainder when less is owed; all that is owed when no marker size is set.
    Money Repayment() const;
    bool CanBorrow() const;
    bool CanPayOff() const;
    // Both do nothing when their button would be disabled.
    void Borrow();
    void PayOff();
};

// "$###,##0": 2500 shows as "$2,500".
std::string MarkerAmountText(Money amount);

}  // namespace ovanta
