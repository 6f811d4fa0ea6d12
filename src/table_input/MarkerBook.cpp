/*
 * Moves money between the bankroll and the debt. Borrow and PayOff check their own conditions
 * first, so a payment never exceeds the bankroll or the debt.
 */
#include "table_input/MarkerBook.h"

#include <algorithm>

#include "base/Format.h"

namespace ovanta {

Money MarkerBook::MarkerSize() const {
    return StartingMoney > Money() ? StartingMoney : Money();
}

Money MarkerBook::Repayment() const {
    if (MarkerSize() <= Money()) return Outstanding;
    return std::min(MarkerSize(), Outstanding);
}

bool MarkerBook::CanBorrow() const {
    // The ceiling applies before the loan: a bankroll of exactly 15000 may still borrow and end
    // above it.
    return MarkerSize() > Money() && Bankroll <= kMarkerBorrowCeiling;
}

bool MarkerBook::CanPayOff() const {
    return Outstanding > Money() && Bankroll >= Repayment();
}

void MarkerBook::Borrow() {
    if (!CanBorrow()) return;
    Bankroll += MarkerSize();
    Outstanding += MarkerSize();
}

void MarkerBook::PayOff() {
    if (!CanPayOff()) return;
    const Money repayment = Repayment();
    Bankroll -= repayment;
    Outstanding -= repayment;
}

std::string MarkerAmountText(Money amount) {
    return FormatNumber(amount, "$###,##0");
}

}  // namespace ovanta
