/*
 * Checks the over/under bets at three levels: the expectation worked out for tiny shoes, the
 * layout of the ou.dat file under OVANTA_ASSETS, and the worth of its presets in play. The last
 * test deals shuffled shoes while keeping a count with each preset, and averages the exact
 * expectation of the shoe whenever the count stands at a trigger.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "analysis/OverUnderAnalysis.h"
#include "base/Rounding.h"
#include "engine/OverUnderRecord.h"

namespace ovanta {
namespace {

// An unset variable and a file that cannot be opened both give an empty list, which the tests stop
// on when they ask for seven records.
std::vector<OverUnderRecord> StarterRecords() {
    const char* assets = std::getenv("OVANTA_ASSETS");
    if (assets == nullptr) return {};
    std::ifstream in(std::filesystem::path(assets) / "data" / "ou.dat", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<OverUnderRecord> records;
    // Only whole records are decoded; left-over bytes at the end are passed over.
    for (std::size_t at = 0; at + OverUnderRecord::kSize <= bytes.size(); at += OverUnderRecord::kSize)
        records.push_back(
            DecodeRecord<OverUnderRecord>(std::span(bytes).subspan(at, OverUnderRecord::kSize)));
    return records;
}

TEST(OverUnderBets, ExactExpectationsOfSmallShoes) {
    // Shoes list aces first and tens last. Two aces and two tens form 6 pairs: 1 AA, 4 AT and 1
    // TT. Five stay under 13 and one goes over, so Under earns (5 - 1) / 6 = 2/3 and Over loses as
    // much. A single card forms no pair and must give 0, not a division by zero.
    const struct {
        CardCounts shoe;
        double over;
        double under;
    } cases[] = {
        {{2, 0, 0, 0, 0, 0, 0, 0, 0, 2}, -2.0 / 3, 2.0 / 3},  // AA 2, AT 11, TT 20
        {{0, 0, 1, 0, 0, 0, 0, 0, 0, 1}, -1.0, -1.0},         // 3 and 10 make 13: both lose
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 0.0, 0.0},           // no two cards
    };
    for (const auto& c : cases) {
        const OverUnderExpectation e = OverUnderBets(c.shoe);
        EXPECT_NEAR(e.Over, c.over, 1e-12);
        EXPECT_NEAR(e.Under, c.under, 1e-12);
    }
}

TEST(OverUnderStarter, TheFileHoldsTheStrategyInUseThreePresetsAndEmptyUserPresets) {
    const auto records = StarterRecords();
    ASSERT_EQ(records.size(), 7U);
    EXPECT_EQ(EncodeRecord(records[0]), EncodeRecord(records[1]));
    for (int r = 1; r <= 3; ++r)
        EXPECT_FALSE(records[static_cast<std::size_t>(r)].OverUnderName.Trimmed().empty());
    // An empty preset equals a default record in every encoded byte, not just in its name.
    for (int r = 4; r <= 6; ++r)
        EXPECT_EQ(EncodeRecord(records[static_cast<std::size_t>(r)]), EncodeRecord(OverUnderRecord{}));
}

// Each preset's points follow the effects of removal on the Over bet, and the analysis finds the
// Over bet favourable at the Over trigger and the Under bet at the Under trigger, over the
// positions of many dealt six-deck shoes.
TEST(OverUnderStarter, PresetsAreFavourableAtTheirTriggers) {
    const auto records = StarterRecords();
    ASSERT_EQ(records.size(), 7U);
    constexpr int kDecks = 6;
    const auto effects = OverUnderRemovalEffects(FullShoe(kDecks));
    for (int p = 1; p <= 3; ++p) {
        const OverUnderRecord& preset = records[static_cast<std::size_t>(p)];
        SCOPED_TRACE(preset.OverUnderName.Trimmed());
        for (int v = 0; v < 10; ++v) {
            // Points are indexed by card value, with the ace at 1 and tens at 10, while shoes and
            // effects start with the ace at 0; hence the v + 1.
            const int points = preset.OverUnderPoints[static_cast<std::size_t>(v + 1)];
            const double effect = effects[static_cast<std::size_t>(v)].Over;
            if (points != 0) {
                // The product is positive only if both signs agree: a card whose removal helps
                // Over must count up, and one whose removal hurts it must count down. Cards worth
                // 0 points are left out.
                EXPECT_GT(effect * points, 0.0) << v + 1;
            }
        }

        // The fixed seed gives the same shoes for every preset and every run with the same
        // library.
        std::mt19937 random(17);
        double over = 0.0, under = 0.0;
        int overSeen = 0, underSeen = 0;
        for (int shoeNumber = 0; shoeNumber < 150; ++shoeNumber) {
            std::vector<int> cards;
            CardCounts shoe = FullShoe(kDecks);
            for (int v = 0; v < 10; ++v)
                cards.insert(cards.end(), static_cast<std::size_t>(shoe[static_cast<std::size_t>(v)]), v);
            std::shuffle(cards.begin(), cards.end(), random);
            int count = OverUnderStartingCount(preset, kDecks);
            // Six decks hold 312 cards, of which 249 are dealt. At least 63 remain, so the divisor
            // below never gets near zero.
            for (std::size_t dealt = 0; dealt < cards.size() * 4 / 5; ++dealt) {
                const int v = cards[dealt];
                // The card leaves the shoe and enters the count before either is used, so the
                // count and the expectation describe the same remaining cards.
                --shoe[static_cast<std::size_t>(v)];
                count += preset.OverUnderPoints[static_cast<std::size_t>(v + 1)];
                const double decks = CardTotal(shoe) / 52.0;
                // With 3 decks left, a count of 12 becomes 2 in mode 0, 4 in mode 1, and stays 12
                // in any other mode.
                const double divisor = preset.OverUnderDivisor == 0   ? 2 * decks
                                       : preset.OverUnderDivisor == 1 ? decks
                                                                      : 1.0;
                const auto trueCount = RoundHalfEven(count / divisor);
                // Only counts exactly at the trigger are sampled. Including stronger counts would
                // raise the average and could hide a trigger set too early.
                if (trueCount == preset.OverThreshold) {
                    over += OverUnderBets(shoe).Over;
                    ++overSeen;
                }
                if (trueCount == preset.UnderThreshold) {
                    under += OverUnderBets(shoe).Under;
                    ++underSeen;
                }
            }
        }
        // Enough samples are required before averaging, which also keeps the divisions below from
        // dividing by zero.
        ASSERT_GT(overSeen, 100);
        ASSERT_GT(underSeen, 100);
        EXPECT_GT(over / overSeen, 0.0);
        EXPECT_GT(under / underSeen, 0.0);
    }
}

}  // namespace
}  // namespace ovanta
