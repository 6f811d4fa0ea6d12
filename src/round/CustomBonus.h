#pragma once

#include <cstdint>
#include <string_view>

#include "base/Money.h"
#include "engine/BonusRecord.h"
#include "round/HandRules.h"
#include "round/OptionFlags.h"

namespace ovanta {

// Fields of a BonusRecord, by set (0 normal, 1 Spanish 21, 2 unused), column and row (0..15; rows
// 0..10 are the editor's). Selections are list positions (0 "Any"), flags -1/0, amounts 32-bit.
namespace BonusColumn {
constexpr int Cards = 0, Total = 1, Suit = 2, Exact1 = 3, Exact2 = 4, Exact3 = 5, Dealer = 6;
constexpr int On = 0, Split = 1, Win = 2;  // flag columns
constexpr int Pays = 0, Dollars = 1;       // amount columns: pays N:2, "$ Bonus" whole dollars
}  // namespace BonusColumn

constexpr int kBonusRows = 11;

std::int16_t BonusSelection(const BonusRecord& r, int set, int column, int row);
bool BonusFlag(const BonusRecord& r, int set, int column, int row);
std::int32_t BonusAmount(const BonusRecord& r, int set, int column, int row);
void SetBonusSelection(BonusRecord& r, int set, int column, int row, std::int16_t value);
void SetBonusFlag(BonusRecord& r, int set, int column, int row, bool on);
void SetBonusAmount(BonusRecord& r, int set, int column, int row, std::int32_t value);

// The set the settlement and the editor use: Spanish 21 under option 96.
int BonusSetFor(const OptionFlags& options);

// The hand as the bonus rules see it: card codes of its ten places (HandCardCopy), the dealer's up
// card, and whether its seat split.
struct BonusHand {
    HandPlaces Codes;
    std::int16_t DealerUpCode = 0;
    bool SeatSplit = false;
};

// Whether switched-on row `row` of `set` fits the hand; `won` is whether the current result text
// counts as a win (" 21 ", " Win ", " Bonus ").
bool BonusRowFits(const BonusRecord& r, int set, int row, const BonusHand& hand, bool won);

struct BonusPayment {
    Money Added;  // to BetsTable kind 4 of the hand
    int RowsPaid = 0;
    std::string_view Text;  // " Bonus " when a row paid, else the text passed in
};
// Every switched-on row that fits pays and the rows add up: round(main bet, halves to even) x Pays / 2
// + "$ Bonus", in 64-bit arithmetic (saturating). Once a row paid, the text is " Bonus " and counts
// as a win for the later rows.
BonusPayment ApplyCustomBonuses(const BonusRecord& r, int set, const BonusHand& hand, Money mainBet,
                                std::string_view resultText);

}  // namespace ovanta
