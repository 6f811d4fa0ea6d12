/*
 * Turns a card shown at the table into running, true, over/under and side counts, then derives the
 * counts used for play, insurance and betting. CountCard adds the card's tags to the totals in
 * CountState, divides them by an estimate of the decks left and last applies the ace and betting
 * side adjustments. The totals carry over from card to card and the derived figures are worked out
 * from them, so a card counted twice shifts everything after it. RemainingDecks supplies the
 * divisor, and RemainingDecksOnce shares it among the conversions of one call.
 */
#include "engine/CardCounting.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "base/Rounding.h"

namespace ovanta {

namespace {

// Card number 1..52 to its value 1..10, without a division on the hot path.
constexpr std::array<std::int8_t, 53> kCardValues = [] {
    // Element 0 stays 0, as no card has that number. Card 14 gives rank (14 - 1) % 13 + 1 = 1, an
    // ace; card 26 gives rank 13, capped at 10.
    std::array<std::int8_t, 53> values{};
    for (int card = 1; card <= 52; ++card) {
        const int rank = (card - 1) % 13 + 1;
        values[static_cast<std::size_t>(card)] = static_cast<std::int8_t>(rank > 10 ? 10 : rank);
    }
    return values;
}();

// Saturating: a count never wraps.
inline std::int16_t Add16(std::int16_t a, int b) {
    return ClampTo16(std::int64_t{a} + b);
}

// The true-count division setting: 0 round (halves to even), 1 truncate, other floor. Kept free of
// library calls: this runs several times for every card.
inline std::int16_t Divide(double value, int division) {
    // Written as a negation so that NaN fails the test as well and ends as 0. Beyond the range the
    // result saturates by sign, which also keeps the cast below defined.
    if (!(value > -1e9 && value < 1e9)) return value > 0 ? INT16_MAX : (value < 0 ? INT16_MIN : 0);
    std::int64_t whole = static_cast<std::int64_t>(value);  // toward zero
    if (division == 0) {
        // An exact half moves only an odd whole part: 2.5 stays 2, 3.5 becomes 4 and -2.5 stays
        // -2.
        const double fraction = value - static_cast<double>(whole);
        if (fraction > 0.5 || (fraction == 0.5 && (whole & 1) != 0))
            ++whole;
        else if (fraction < -0.5 || (fraction == -0.5 && (whole & 1) != 0))
            --whole;
    } else if (division != 1 && static_cast<double>(whole) > value) {
        // The cast cut -2.5 to -2, so floor steps down to -3. Positive values are already floored
        // by the cast.
        --whole;  // floor
    }
    return ClampTo16(whole);
}

inline std::int16_t Round16(double value) {
    return Divide(value, 0);
}

// Tenths to whole points, halves to even.
inline std::int16_t WholePoints(std::int32_t tenths) {
    // Integer arithmetic keeps halves exact: 25 tenths give 2 points, 35 give 4 and -35 give -4.
    std::int32_t whole = tenths / 10;
    const std::int32_t rest = tenths % 10;
    if (rest > 5 || (rest == 5 && (whole & 1) != 0))
        ++whole;
    else if (rest < -5 || (rest == -5 && (whole & 1) != 0))
        --whole;
    return ClampTo16(whole);
}

inline bool CardsRemain(const CountInputs& table) {
    return std::int32_t{table.CardsPerDeck} * table.DecksInPlay > table.CardsDealt;
}

// A count in points converted to the strategy's unit; false when the unit has no conversion.
inline bool Convert(double points, float rem, int conversion, int division, std::int16_t& out) {
    // The unit sets the divisor: 0 counts per half deck, 3 per quarter deck, 1 per whole deck.
    // With 2 decks left, 6 points become 6 / 4 = 1.5, 6 / 8 = 0.75 or 6 / 2 = 3 before the
    // division setting applies. Any other unit leaves out untouched.
    switch (conversion) {
        case 0:
            out = Divide(points / (double{rem} * 2.0), division);
            return true;
        case 3:
            out = Divide(points / (double{rem} * 4.0), division);
            return true;
        case 1:
            out = Divide(points / double{rem}, division);
            return true;
        default:
            return false;
    }
}

inline float RemainingDecks(int decks, int cardsDealt, CountState& count, const CountInputs& table,
                            const PlayerRecord& player, int countConversion) {
    const auto& settings = player.TrueCountSettings;
    int seen = cardsDealt;
    // Cards taken off here still count as unseen, which raises the decks left and so lowers the
    // true count.
    if (!table.TableSuspended) {
        if (settings.RemainingCards == 1)
            seen -= table.SlotCardsFaceDown;
        else if (settings.RemainingCards == 2)
            seen -= table.SlotCards;
    }
    count.CardsSeenEstimate = ClampTo16(seen);
    const int cardsPerDeck = table.CardsPerDeck > 0 ? table.CardsPerDeck : 52;
    const float perDeck = static_cast<float>(cardsPerDeck);
    float rem = static_cast<float>(decks * cardsPerDeck - seen) / perDeck;
    // With a play zone in force the decks left come from the zone's own figures and replace the
    // shoe-based value above.
    if (table.PlayZoneSavedCount > 250 && !table.TableSuspended) {
        const double numerator =
            static_cast<double>(table.PlayZone[3]) - (static_cast<double>(seen) - table.PlayZone[0]);
        rem = static_cast<float>(numerator / perDeck);
    }

    int r = settings.Resolution;
    // The last-deck resolution must be chosen before the two rules below, since they raise a
    // whole-deck setting to half decks whichever setting it came from.
    if (rem < 1.0F) r = settings.LastDeck;
    if (r == 0 && countConversion == 0) r = 1;  // a per-half-deck count never uses whole decks
    if (r == 0 && count.OverUnderComputing && table.OverUnder.CountMode == 0) r = 1;
    count.ResolutionInForce = static_cast<std::int16_t>(r);

    // Added before truncation, so the row decides how the estimate rounds: row 0 to about the
    // nearest step, row 1 up, row 2 up unless just past a step. In half decks, 2.2 gives (2.2 +
    // 0.249) * 2 = 4.898, cut to 4, so 2.0 decks; row 1 gives 5.398, cut to 5, so 2.5 decks.
    static constexpr double kAdd[3][3] = {
        {0.499, 0.249, 0.1249}, {0.999, 0.499, 0.249}, {0.94905, 0.47405, 0.23655}};
    static constexpr double kSteps[3] = {1.0, 2.0, 4.0};
    const int estimate = settings.DeckEstimate;
    float result = 0.0F;
    if (estimate >= 0 && estimate <= 2 && r >= 0 && r <= 3) {
        if (r == 3)
            result = rem;
        else
            result =
                static_cast<float>(std::trunc((double{rem} + kAdd[estimate][r]) * kSteps[r]) / kSteps[r]);
    }
    // Keeps the divisor above zero near the end of the shoe. Settings outside the ranges above
    // also end here, because result is then still 0.
    if (result < 0.1F) result = 0.1F;
    return result;
}

// The remaining-decks estimate is the same for every conversion of one call (it differs only while
// the over/under count is converted), so each is computed once. Every use leaves the resolution and
// seen-cards figures of that estimate in the count, as a fresh estimate would.
class RemainingDecksOnce {
  public:
    RemainingDecksOnce(CountState& count, const CountInputs& table, const PlayerRecord& player,
                       int conversion)
        : m_count(count), m_table(table), m_player(player), m_conversion(conversion) {}

    float Get(bool overUnder) {
        Entry& e = m_entries[overUnder ? 1 : 0];
        if (!e.known) {
            // RemainingDecks reads this flag when it picks the resolution, so it is set for this
            // one estimate and cleared straight after.
            m_count.OverUnderComputing = overUnder;
            e.rem = RemainingDecks(m_table.DecksInPlay, m_table.CardsDealt, m_count, m_table, m_player,
                                   m_conversion);
            m_count.OverUnderComputing = false;
            e.resolution = m_count.ResolutionInForce;
            e.seen = m_count.CardsSeenEstimate;
            e.known = true;
        }
        // Restored on a cached hit too: the over/under estimate may have been the last to write
        // these two fields.
        m_count.ResolutionInForce = e.resolution;
        m_count.CardsSeenEstimate = e.seen;
        return e.rem;
    }

  private:
    struct Entry {
        bool known = false;
        float rem = 0.0F;
        std::int16_t resolution = 0;
        std::int16_t seen = 0;
    };
    // Held by reference, so an instance must not outlive the CountCard call that made it. The
    // entries would also go stale once the table changes.
    CountState& m_count;
    const CountInputs& m_table;
    const PlayerRecord& m_player;
    int m_conversion;
    std::array<Entry, 2> m_entries{};
};

// Steps 5 to 7 convert an adjusted count the same way; the running-count unit takes it as it is.
inline void ConvertAdjusted(std::int16_t adjusted, std::int16_t& target, RemainingDecksOnce& rem,
                            const StrategyState& strategy, const CountInputs& table,
                            const PlayerRecord& player) {
    if (strategy.CountConversion == 2) {
        target = adjusted;
        return;
    }
    // With the shoe used up the target keeps what it held, which in CountCard is the plain true
    // count copied just before.
    if (!CardsRemain(table)) return;
    Convert(adjusted, rem.Get(false), strategy.CountConversion, player.TrueCountSettings.Division, target);
}

}  // namespace

std::int16_t GetCardValue(std::int16_t card) {
    // Zero and negative codes pass through unchanged, so callers that index a table must test for
    // them first.
    if (card <= 0) return card;
    const std::int16_t rank = GetCardRank(card);
    return rank > 10 ? std::int16_t{10} : rank;
}

std::int16_t GetCardRank(std::int16_t card) {
    if (card <= 13) return card;
    return static_cast<std::int16_t>((card - 1) % 13 + 1);
}

std::int16_t CardCountTag(std::int16_t card, const StrategyValues& strategy) {
    const std::int16_t value = GetCardValue(card);
    // Keeps codes that are no card from indexing the tag table.
    if (value < 1) return 0;
    return strategy.CountTags[static_cast<std::size_t>(value)];
}

float GetRemainingDecks(int decks, int cardsDealt, CountState& count, const CountInputs& table,
                        const PlayerRecord& player, int countConversion) {
    return RemainingDecks(decks, cardsDealt, count, table, player, countConversion);
}

void CountCard(int card, CountState& count, const StrategyState& strategy, const CountInputs& table,
               const PlayerRecord& player) {
    if (count.CountingOff) return;
    if (card >= 1) {
        // Folds the numbers of a multi-deck shoe back onto one deck: card 53 becomes (53 - 1) % 52
        // + 1 = 1.
        const int number = card <= 52 ? card : (card - 1) % 52 + 1;
        const int v = kCardValues[static_cast<std::size_t>(number)];
        const bool lastTwoSuits = number >= 27;
        // Under the colour rule a card of numbers 27 to 52 adds one full point and the others add
        // nothing. Otherwise each half of the deck has its own tag table, in tenths of a point.
        if (strategy.CountTags[v] == kColourRuleTag) {
            if (lastTwoSuits) count.RunningCount += 1.0F;
        } else {
            const std::int16_t tag = lastTwoSuits ? strategy.CountTags[v] : strategy.SecondCountTags[v];
            count.RunningCount += static_cast<float>(tag) / 10.0F;
        }
        count.OverUnderCount = Add16(count.OverUnderCount, table.OverUnder.Points[v]);
        // Tens take off 2 and the other 36 cards of a deck add 1, so a full deck moves this count
        // by 36 - 32 = 4.
        if (v == 1) {
            count.AceCount = Add16(count.AceCount, 1);
            count.TenCount = Add16(count.TenCount, 1);
        } else if (v == 10) {
            count.TenCount = Add16(count.TenCount, -2);
        } else {
            count.TenCount = Add16(count.TenCount, 1);
        }
        count.RankTallies[v] = Add16(count.RankTallies[v], 1);
        if (player.SideCountStrategyNumber != 0)
            count.SideCount = Add16(count.SideCount, strategy.SideCount.SideCountRanks[v]);
        if (player.BetSideCountTags[v] != 0) {
            // The sum stays in tenths and only its copy is rounded; rounding card by card would
            // pile up errors.
            count.BettingSideTenths += player.BetSideCountTags[v];
            count.BettingSideCount = WholePoints(count.BettingSideTenths);
        }
    }

    const int division = player.TrueCountSettings.Division;
    const int conversion = strategy.CountConversion;
    RemainingDecksOnce rem(count, table, player, conversion);
    // Once no cards remain both true counts keep their last values instead of being divided by a
    // meaningless remainder.
    if (CardsRemain(table)) {
        if (conversion == 0 || conversion == 1 || conversion == 3)
            Convert(count.RunningCount, rem.Get(false), conversion, division, count.TrueCount);
        const int mode = table.OverUnder.CountMode;
        if (mode == 0 || mode == 1)
            Convert(count.OverUnderCount, rem.Get(true), mode == 0 ? 0 : 1, division,
                    count.OverUnderTrueCount);
    }
    // The running-count unit needs no divisor, so it is also updated when the shoe is used up. It
    // rounds halves to even whatever the division setting says.
    if (conversion == 2) count.TrueCount = Round16(count.RunningCount);
    if (table.OverUnder.CountMode == 2) count.OverUnderTrueCount = count.OverUnderCount;

    // All three start from the true count, so TrueCount must be final here. The adjustments below
    // then overwrite only the counts they concern.
    count.PlayCount = count.InsuranceCount = count.BetCount = count.TrueCount;

    const bool aceSideCount = player.AceSideCount != 0;
    const double tenTag = aceSideCount ? std::abs(strategy.CountTags[10]) / 10.0 : 0.0;
    if (strategy.CountTags[1] == 0 && aceSideCount) {
        // Ace-neutral count: the bet counts the aces still to come.
        const double expectedAces = (table.DecksInPlay - double{rem.Get(false)}) * 52.0 / 13.0;
        // With 6 decks and 4 left, (6 - 4) * 4 = 8 aces are due. If 5 came and the ten tag is one
        // point, a running count of 2 becomes 5.
        const std::int16_t a = Round16((expectedAces - count.AceCount) * tenTag + count.RunningCount);
        ConvertAdjusted(a, count.BetCount, rem, strategy, table, player);
    }
    bool betSideCount = false;
    for (int i = 1; i <= 10; ++i)
        betSideCount = betSideCount || player.BetSideCountTags[i] != 0;
    if (betSideCount) {
        // Starts again from the running count, so when both adjustments apply this one replaces
        // the ace-adjusted bet count rather than adding to it.
        const std::int16_t a = Round16(count.BettingSideTenths / 10.0 + count.RunningCount);
        ConvertAdjusted(a, count.BetCount, rem, strategy, table, player);
    }
    if (strategy.CountTags[1] != 0 && aceSideCount) {
        // Counts that tag the ace: play and insurance take the missing aces back out.
        const double e = (table.CardsDealt / 13.0 - count.AceCount) * tenTag;
        // After 52 cards with 2 aces seen and a ten tag of one point, e is 4 - 2 = 2: a running
        // count of 5 gives 3 for play and 1 for insurance. The bet count keeps the unadjusted
        // value.
        ConvertAdjusted(Round16(count.RunningCount - e), count.PlayCount, rem, strategy, table, player);
        ConvertAdjusted(Round16(count.RunningCount - 2.0 * e), count.InsuranceCount, rem, strategy, table,
                        player);
    }
}

}  // namespace ovanta
