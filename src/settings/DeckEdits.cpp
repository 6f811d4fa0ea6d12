/*
 * Turns clicks on a card grid into marks in a player's DeckEdits, with Position as the shared
 * bounds check, and sums what one deck's marked cards do to the advantage.
 */
#include "settings/DeckEdits.h"

#include "base/Format.h"

namespace ovanta::DeckEditing {

namespace {

// 0.03 / 13 at four decimals: the effects sum to -0.03, so a whole rank set costs -0.0001.
constexpr Money kBalance = Money::FromRaw(23);

// Percentages are carried as Money, one cent per hundredth: -61 becomes -0.61.
constexpr Money Percent(std::int64_t hundredths) {
    return Money::FromCents(hundredths);
}

}  // namespace

const std::array<Money, kRanks>& RemovalEffects() {
    static constexpr std::array<Money, kRanks> effects = {
        Percent(-61), Percent(38),  Percent(44),  Percent(55),  Percent(69),  Percent(46), Percent(28),
        Percent(0),   Percent(-18), Percent(-51), Percent(-51), Percent(-51), Percent(-51)};
    return effects;
}

// Deck 1, suit 2, rank 5 gives 52 + 26 + 4 = 82; the highest position is 415, so DeckEdits needs
// 416 entries.
int Position(int deck, int suit, int rank) {
    if (deck < 0 || deck >= kDecks || suit < 0 || suit >= kSuits || rank < 1 || rank > kRanks) return -1;
    return deck * 52 + suit * kRanks + rank - 1;
}

// A card outside the grid reads as not removed, so DeckAdvantage adds nothing for a bad deck
// number.
bool Removed(const PlayerRecord& player, int deck, int suit, int rank) {
    const int p = Position(deck, suit, rank);
    return p >= 0 && player.DeckEdits[static_cast<std::size_t>(p)] != 0;
}

bool Toggle(PlayerRecord& player, int deck, int suit, int rank) {
    const int p = Position(deck, suit, rank);
    if (p < 0) return false;
    std::int16_t& mark = player.DeckEdits[static_cast<std::size_t>(p)];
    // Any mark counts as out, so any mark goes back in: complementing a stray 5 would leave it out.
    mark = mark != 0 ? std::int16_t{0} : std::int16_t{-1};
    return mark != 0;
}

void Reset(PlayerRecord& player) {
    player.DeckEdits.fill(0);
}

// With one ten out the sum is -0.51 + 0.0023 = -0.5077; the suit makes no difference.
Money DeckAdvantage(const PlayerRecord& player, int deck) {
    Money total;
    for (int suit = 0; suit < kSuits; ++suit)
        for (int rank = 1; rank <= kRanks; ++rank)
            if (Removed(player, deck, suit, rank))
                total += RemovalEffects()[static_cast<std::size_t>(rank - 1)] + kBalance;
    return total;
}

std::string FormatAdvantage(Money advantage) {
    return FormatNumber(advantage, "###.#0") + "%";
}

}  // namespace ovanta::DeckEditing
