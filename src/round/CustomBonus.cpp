/*
 * Reads and writes the fields of a BonusRecord byte by byte, and works out what its rows pay on a
 * hand. ApplyCustomBonuses walks the rows in order, asks BonusRowFits about each and sums the pay;
 * BonusRowFits reads the conditions through the getters and gives up at the first that fails.
 * Nothing is kept between calls, but within one call a paid row changes the result text and so can
 * let later rows in.
 */
#include "round/CustomBonus.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

#include "base/Rounding.h"
#include "engine/OptionNumbers.h"

namespace ovanta {

namespace {

// Byte offsets of three tables laid end to end. Nine selection columns of 2-byte cells take 3 sets
// x 9 x 16 rows x 2 = 864 bytes, five flag columns take 480 more, so amounts start at 1344. A new
// cell size or column count moves the tables behind it.
constexpr std::size_t kSelectionsAt = 0;
constexpr std::size_t kFlagsAt = 864;
constexpr std::size_t kAmountsAt = 1344;

bool InRange(int set, int column, int columns, int row) {
    return set >= 0 && set < 3 && column >= 0 && column < columns && row >= 0 && row < 16;
}

// Row fastest, then column, then set.
std::size_t Cell(int set, int column, int columns, int row) {
    return static_cast<std::size_t>(row + 16 * (column + columns * set));
}

// The low byte comes first, whatever the machine's own byte order. Neither this nor Store checks
// bounds, so callers test InRange first.
std::uint64_t Load(const BonusRecord& r, std::size_t at, std::size_t n) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i)
        v |= static_cast<std::uint64_t>(r.Bytes.bytes[at + i]) << (8 * i);
    return v;
}

void Store(BonusRecord& r, std::size_t at, std::uint64_t v, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        r.Bytes.bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

int RankOf(std::int16_t code) {
    return (code - 1) % 13 + 1;
}
int ValueOf(std::int16_t code) {
    return std::min(RankOf(code), 10);
}
int SuitOf(std::int16_t code) {
    return (code - 1) / 13;
}
// Selection 14 takes any ten-valued card, while 10 takes rank 10 alone: a king fits 13 and 14.
bool CardFits(std::int16_t code, int selection) {
    if (code < 1 || code > 52) return false;
    return selection == 14 ? ValueOf(code) == 10 : RankOf(code) == selection;
}

// Positions 1..6 ask for exactly 2..7 cards; from 7 on they set a minimum, so 7 needs more than 2.
bool CountFits(int cards, int p) {
    if (p == 0) return true;
    if (p <= 6) return cards == p + 1;
    return cards > p - 5;
}

// Positions 1..24 ask for an exact total, 25..48 for more than a limit, later ones for less: 20
// means exactly 21, 44 more than 21, 68 less than 22.
bool TotalFits(int total, int p) {
    if (p == 0) return true;
    if (p <= 24) return total == p + 1;
    if (p <= 48) return total > p - 23;
    return total < p - 46;
}

}  // namespace

std::int16_t BonusSelection(const BonusRecord& r, int set, int column, int row) {
    if (!InRange(set, column, 9, row)) return 0;
    return static_cast<std::int16_t>(Load(r, kSelectionsAt + 2 * Cell(set, column, 9, row), 2));
}

bool BonusFlag(const BonusRecord& r, int set, int column, int row) {
    if (!InRange(set, column, 5, row)) return false;
    return Load(r, kFlagsAt + 2 * Cell(set, column, 5, row), 2) != 0;
}

std::int32_t BonusAmount(const BonusRecord& r, int set, int column, int row) {
    if (!InRange(set, column, 5, row)) return 0;
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(Load(r, kAmountsAt + 4 * Cell(set, column, 5, row), 4)));
}

void SetBonusSelection(BonusRecord& r, int set, int column, int row, std::int16_t value) {
    if (InRange(set, column, 9, row))
        Store(r, kSelectionsAt + 2 * Cell(set, column, 9, row), static_cast<std::uint16_t>(value), 2);
}

void SetBonusFlag(BonusRecord& r, int set, int column, int row, bool on) {
    if (InRange(set, column, 5, row))
        Store(r, kFlagsAt + 2 * Cell(set, column, 5, row), on ? 0xFFFFu : 0u, 2);
}

void SetBonusAmount(BonusRecord& r, int set, int column, int row, std::int32_t value) {
    if (InRange(set, column, 5, row))
        Store(r, kAmountsAt + 4 * Cell(set, column, 5, row), static_cast<std::uint32_t>(value), 4);
}

int BonusSetFor(const OptionFlags& options) {
    return options.On(Opt::Spanish21) ? 1 : 0;
}

bool BonusRowFits(const BonusRecord& r, int set, int row, const BonusHand& hand, bool won) {
    using namespace BonusColumn;
    if (!BonusFlag(r, set, On, row)) return false;
    if (BonusFlag(r, set, Win, row) && !won) return false;
    // The Split flag permits a split seat but does not demand one; an unsplit hand passes either
    // way.
    if (hand.SeatSplit && !BonusFlag(r, set, Split, row)) return false;

    int cards = 0;
    for (std::int16_t code : hand.Codes)
        if (code >= 1) ++cards;
    if (!CountFits(cards, BonusSelection(r, set, Cards, row))) return false;

    int total = 0;
    for (std::int16_t code : hand.Codes)
        if (code >= 1) total += ValueOf(code) == 1 ? 11 : ValueOf(code);
    // Aces start at 11 and drop to 1 one by one while the total is over 21: ace, ace, nine goes
    // from 31 to 21, and the second ace stays 11.
    for (std::int16_t code : hand.Codes)
        if (code >= 1 && ValueOf(code) == 1 && total >= 22) total -= 10;
    if (!TotalFits(total, BonusSelection(r, set, Total, row))) return false;

    // The hand's first `cards` places; a gap before the last card would only shorten the list.
    std::array<std::int16_t, 10> list{};
    std::copy_n(hand.Codes.begin(), cards, list.begin());
    const int suit = BonusSelection(r, set, Suit, row);
    // Position 1 asks for one suit throughout, 2..5 for one particular suit, 6 for identical cards
    // in rank and suit.
    if (suit != 0 && cards > 0) {
        for (int i = 1; i < cards; ++i) {
            const std::int16_t code = list[static_cast<std::size_t>(i)];
            if (SuitOf(code) != SuitOf(list[0])) return false;
            if (suit == 6 && code != list[static_cast<std::size_t>(i - 1)]) return false;
        }
        if (suit >= 2 && suit <= 5 && SuitOf(list[0]) != suit - 2) return false;
    }

    for (int column : {Exact1, Exact2, Exact3}) {
        const int p = BonusSelection(r, set, column, row);
        if (p == 0) continue;
        // A matched card is used up: its place becomes 0, which CardFits refuses, so two
        // selections of ace need two aces.
        auto* it =
            std::find_if(list.begin(), list.begin() + cards, [p](std::int16_t c) { return CardFits(c, p); });
        if (it == list.begin() + cards) return false;
        *it = 0;
    }

    const int dealer = BonusSelection(r, set, Dealer, row);
    return dealer == 0 || CardFits(hand.DealerUpCode, dealer);
}

BonusPayment ApplyCustomBonuses(const BonusRecord& r, int set, const BonusHand& hand, Money mainBet,
                                std::string_view resultText) {
    BonusPayment pay;
    pay.Text = resultText;
    const Int128 bet = mainBet.RoundedWhole();
    for (int row = 0; row < kBonusRows; ++row) {
        const bool won = pay.Text == " 21 " || pay.Text == " Win " || pay.Text == " Bonus ";
        if (!BonusRowFits(r, set, row, hand, won)) continue;
        // Pays is in halves of the bet: a half unit is exact at four decimals.
        const Int128 raw = bet * BonusAmount(r, set, BonusColumn::Pays, row) * (Money::kScale / 2) +
                           Int128{BonusAmount(r, set, BonusColumn::Dollars, row)} * Money::kScale;
        // A bet of 10 with Pays 3 and Dollars 5 adds 15 + 5 = 20. Int128 holds the sum before the
        // clamp, so a total too large for 64 bits stops at the limit instead of wrapping.
        const Int128 sum = std::clamp<Int128>(raw + pay.Added.Raw(), std::numeric_limits<std::int64_t>::min(),
                                              std::numeric_limits<std::int64_t>::max());
        pay.Added = Money::FromRaw(static_cast<std::int64_t>(sum));
        ++pay.RowsPaid;
        pay.Text = " Bonus ";
    }
    return pay;
}

}  // namespace ovanta
