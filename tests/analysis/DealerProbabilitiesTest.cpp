/*
 * Checks the dealer's final-total and blackjack odds against a slow recursion over every order of
 * draws, and then against known bust rates and near-empty shoes. BruteForce starts Draw with the
 * up card, Draw adds up the chances, and BruteForce scales the finals to the case of no blackjack.
 * The shoe passed in is what remains after the up card, so neither helper takes that card out.
 */
#include <gtest/gtest.h>

#include <array>

#include "analysis/DealerProbabilities.h"

namespace ovanta {
namespace {

// The dealer's play card by card over every order of draws: slow, plainly right, for small shoes.
void Draw(CardCounts& shoe, int hard, int aces, bool first, int upCard, bool h17, double chance,
          std::array<double, 6>& out, double& blackjack) {
    // Taken once before the loop: each pass puts its card back, so the total holds for all ten
    // values.
    const int total = CardTotal(shoe);
    for (int v = 1; v <= 10; ++v) {
        const int n = shoe[static_cast<std::size_t>(CardSlot(v))];
        if (n == 0) continue;
        const double p = chance * n / total;
        const int h = hard + v;
        const int a = aces + (v == 1 ? 1 : 0);
        // One ace counts 11 while that fits. An ace and a ten give h = 11 and best = 21.
        const int best = a > 0 && h + 10 <= 21 ? h + 10 : h;
        // A 21 on the first draw is blackjack and is kept out of the finals; a 21 reached later is
        // an ordinary 21.
        if (first && best == 21) {
            blackjack += p;
            continue;
        }
        if (h > 21) {
            out[kDealerBust] += p;
        } else if (best > 17 || (best == 17 && !(h17 && best != h))) {
            out[static_cast<std::size_t>(best - 17)] += p;
        } else {
            // The card leaves the shoe for the deeper draws and goes back afterwards, or the next
            // value would be weighed against the wrong shoe.
            --shoe[static_cast<std::size_t>(CardSlot(v))];
            Draw(shoe, h, a, false, upCard, h17, p, out, blackjack);
            ++shoe[static_cast<std::size_t>(CardSlot(v))];
        }
    }
}

DealerOdds BruteForce(CardCounts shoe, int upCard, bool h17) {
    std::array<double, 6> sum{};
    double blackjack = 0.0;
    Draw(shoe, upCard, upCard == 1 ? 1 : 0, true, upCard, h17, 1.0, sum, blackjack);
    DealerOdds odds;
    odds.Blackjack = blackjack;
    // With an ace up, kSmallShoe has 9 tens in 30 cards: blackjack is 0.3 and the finals are
    // divided by 0.7. A blackjack chance of 1 would divide by zero.
    for (std::size_t i = 0; i < 6; ++i)
        odds.Final[i] = sum[i] / (1.0 - blackjack);
    return odds;
}

// A small, uneven shoe: card removal has to show in every figure.
constexpr CardCounts kSmallShoe = {2, 3, 1, 4, 2, 3, 2, 1, 3, 9};

TEST(DealerProbabilitiesTest, MatchesCardByCardPlayForEveryUpCardAndRule) {
    for (bool h17 : {false, true}) {
        const std::array<DealerOdds, 10> all = DealerProbabilitiesAllUpCards(kSmallShoe, h17);
        for (int up = 1; up <= 10; ++up) {
            const DealerOdds want = BruteForce(kSmallShoe, up, h17);
            const DealerOdds& got = all[static_cast<std::size_t>(up - 1)];
            EXPECT_NEAR(got.Blackjack, want.Blackjack, 1e-12) << up;
            for (std::size_t i = 0; i < 6; ++i)
                EXPECT_NEAR(got.Final[i], want.Final[i], 1e-12)
                    << "up " << up << " final " << i << " h17 " << h17;
        }
    }
}

TEST(DealerProbabilitiesTest, ShoeFiguresSumToOneAndMatchPublishedBustRates) {
    // Six decks, dealer stands on soft 17: the published bust rates for 2 and 6 up.
    CardCounts shoe = FullShoe(6);
    const std::array<DealerOdds, 10> all = DealerProbabilitiesAllUpCards(shoe, false);
    for (const DealerOdds& odds : all) {
        double sum = 0.0;
        for (double p : odds.Final)
            sum += p;
        EXPECT_NEAR(sum, 1.0, 1e-12);
    }
    // The array is indexed by up card less one: all[1] is a 2 up, all[5] a 6 up.
    EXPECT_NEAR(all[1].Final[kDealerBust], 0.3534, 0.001);
    EXPECT_NEAR(all[5].Final[kDealerBust], 0.4229, 0.001);
    // Hitting soft 17 turns some of the 6's seventeens into busts.
    EXPECT_GT(DealerFinalProbabilities(shoe, 6, true).Final[kDealerBust], all[5].Final[kDealerBust]);
}

TEST(DealerProbabilitiesTest, ExhaustedValuesAndEmptyShoe) {
    CardCounts onlyTens{};
    onlyTens[9] = 5;
    // Every draw makes blackjack here, so the finals have no case to describe and go unchecked.
    const DealerOdds ace = DealerFinalProbabilities(onlyTens, 1, false);
    EXPECT_DOUBLE_EQ(ace.Blackjack, 1.0);
    const DealerOdds seven = DealerFinalProbabilities(onlyTens, 7, false);
    EXPECT_DOUBLE_EQ(seven.Final[kDealer17], 1.0);
    // No cards to draw must give plain zeros, not the result of a division by zero.
    const DealerOdds none = DealerFinalProbabilities(CardCounts{}, 5, false);
    for (double p : none.Final)
        EXPECT_EQ(p, 0.0);
}

}  // namespace
}  // namespace ovanta
