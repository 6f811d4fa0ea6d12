#include "engine/CardCounting.h"

#include <cmath>
#include <cstdlib>

#include "base/Rounding.h"

namespace ovanta {

namespace {

std::int16_t Add16(std::int16_t a, int b) {
    return ClampTo16(std::int64_t{a} + b);
}

// The true-count division setting: 0 round (halves to even), 1 truncate, other floor.
std::int16_t Divide(double value, int division) {
    if (!std::isfinite(value)) return value > 0 ? INT16_MAX : (value < 0 ? INT16_MIN : 0);
    double r;
    if (division == 0)
        r = std::nearbyint(value);  // the default rounding mode is to nearest, ties to even
    else if (division == 1)
        r = std::trunc(value);
    else
        r = std::floor(value);
    return ClampTo16(static_cast<std::int64_t>(std::fmax(std::fmin(r, 1e9), -1e9)));
}

std::int16_t Round16(double value) {
    return Divide(value, 0);
}

bool CardsRemain(const CountInputs& table) {
    return std::int32_t{table.CardsPerDeck} * table.DecksInPlay > table.CardsDealt;
}

// A count in points converted to the strategy's unit; false when the unit has no conversion.
bool Convert(double points, float rem, int conversion, int division, std::int16_t& out) {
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

// Steps 5 to 7 convert an adjusted count the same way; the running-count unit takes it as it is.
void ConvertAdjusted(std::int16_t adjusted, std::int16_t& target, CountState& count,
                     const StrategyState& strategy, const CountInputs& table, const PlayerRecord& player) {
    if (strategy.CountConversion == 2) {
        target = adjusted;
        return;
    }
    if (!CardsRemain(table)) return;
    const float rem = GetRemainingDecks(table.DecksInPlay, table.CardsDealt, count, table, player,
                                        strategy.CountConversion);
    Convert(adjusted, rem, strategy.CountConversion, player.TrueCountSettings.Division, target);
}

}  // namespace

std::int16_t GetCardValue(std::int16_t card) {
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
    if (value < 1) return 0;
    return strategy.CountTags[static_cast<std::size_t>(value)];
}

float GetRemainingDecks(int decks, int cardsDealt, CountState& count, const CountInputs& table,
                        const PlayerRecord& player, int countConversion) {
    const auto& settings = player.TrueCountSettings;
    int seen = cardsDealt;
    if (!table.TableSuspended) {
        if (settings.RemainingCards == 1)
            seen -= table.SlotCardsFaceDown;
        else if (settings.RemainingCards == 2)
            seen -= table.SlotCards;
    }
    count.CardsSeenEstimate = ClampTo16(seen);
    const float perDeck = table.CardsPerDeck > 0 ? static_cast<float>(table.CardsPerDeck) : 52.0F;
    float rem = (static_cast<float>(decks) * perDeck - static_cast<float>(seen)) / perDeck;
    if (table.PlayZoneSavedCount > 250 && !table.TableSuspended) {
        const double numerator =
            static_cast<double>(table.PlayZone[3]) - (static_cast<double>(seen) - table.PlayZone[0]);
        rem = static_cast<float>(numerator / perDeck);
    }

    int r = settings.Resolution;
    if (rem < 1.0F) r = settings.LastDeck;
    if (r == 0 && countConversion == 0) r = 1;  // a per-half-deck count never uses whole decks
    if (r == 0 && count.OverUnderComputing && table.OverUnder.CountMode == 0) r = 1;
    count.ResolutionInForce = static_cast<std::int16_t>(r);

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
    if (result < 0.1F) result = 0.1F;
    return result;
}

void CountCard(int card, CountState& count, const StrategyState& strategy, const CountInputs& table,
               const PlayerRecord& player) {
    if (count.CountingOff) return;
    if (card >= 1) {
        const int number = (card - 1) % 52 + 1;
        const int v = GetCardValue(static_cast<std::int16_t>(number));
        const bool lastTwoSuits = number >= 27;
        if (strategy.CountTags[v] == kColourRuleTag) {
            if (lastTwoSuits) count.RunningCount += 1.0F;
        } else {
            const std::int16_t tag = lastTwoSuits ? strategy.CountTags[v] : strategy.SecondCountTags[v];
            count.RunningCount += static_cast<float>(tag) / 10.0F;
        }
        count.OverUnderCount = Add16(count.OverUnderCount, table.OverUnder.Points[v]);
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
        count.BettingSideTenths += player.BetSideCountTags[v];
        count.BettingSideCount = Round16(count.BettingSideTenths / 10.0);
    }

    const int division = player.TrueCountSettings.Division;
    const int conversion = strategy.CountConversion;
    if (CardsRemain(table)) {
        if (conversion == 0 || conversion == 1 || conversion == 3) {
            const float rem =
                GetRemainingDecks(table.DecksInPlay, table.CardsDealt, count, table, player, conversion);
            Convert(count.RunningCount, rem, conversion, division, count.TrueCount);
        }
        const int mode = table.OverUnder.CountMode;
        count.OverUnderComputing = true;
        if (mode == 0 || mode == 1) {
            const float rem =
                GetRemainingDecks(table.DecksInPlay, table.CardsDealt, count, table, player, conversion);
            Convert(count.OverUnderCount, rem, mode == 0 ? 0 : 1, division, count.OverUnderTrueCount);
        }
        count.OverUnderComputing = false;
    }
    if (conversion == 2) count.TrueCount = Round16(count.RunningCount);
    if (table.OverUnder.CountMode == 2) count.OverUnderTrueCount = count.OverUnderCount;

    count.PlayCount = count.InsuranceCount = count.BetCount = count.TrueCount;

    const double tenTag = std::abs(strategy.CountTags[10]) / 10.0;
    if (strategy.CountTags[1] == 0 && player.AceSideCount != 0) {
        // Ace-neutral count: the bet counts the aces still to come.
        const float rem =
            GetRemainingDecks(table.DecksInPlay, table.CardsDealt, count, table, player, conversion);
        const double expectedAces = (table.DecksInPlay - double{rem}) * 52.0 / 13.0;
        const std::int16_t a = Round16((expectedAces - count.AceCount) * tenTag + count.RunningCount);
        ConvertAdjusted(a, count.BetCount, count, strategy, table, player);
    }
    bool betSideCount = false;
    for (int i = 1; i <= 10; ++i)
        betSideCount = betSideCount || player.BetSideCountTags[i] != 0;
    if (betSideCount) {
        const std::int16_t a = Round16(count.BettingSideTenths / 10.0 + count.RunningCount);
        ConvertAdjusted(a, count.BetCount, count, strategy, table, player);
    }
    if (strategy.CountTags[1] != 0 && player.AceSideCount != 0) {
        // Counts that tag the ace: play and insurance take the missing aces back out.
        const double e = (table.CardsDealt / 13.0 - count.AceCount) * tenTag;
        ConvertAdjusted(Round16(count.RunningCount - e), count.PlayCount, count, strategy, table, player);
        ConvertAdjusted(Round16(count.RunningCount - 2.0 * e), count.InsuranceCount, count, strategy, table,
                        player);
    }
}

}  // namespace ovanta
