/*
 * Tests the tracked shuffle without a table: small shuffle records are built in memory and run on
 * shoes and discards made up by the test. The discards and the undealt cards are stacked, the
 * engine shuffles the stack, and the new shoe must carry each card and its mark along. Runs that
 * cannot be tracked must give a random full shoe and say why. The remaining tests cover the
 * running count per segment, the settings taken from a player's record and the deck check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "round/ShoeRules.h"
#include "shuffle/PlayerShuffleSettings.h"
#include "shuffle/TrackedShuffle.h"

namespace ovanta {
namespace {

using R = ShuffleRecord;
using Cards = std::vector<std::int16_t>;

// Slot 1 belongs to the start entry, so steps go in from slot 2. Every step gets the same two
// plus-minus values, which gives the engine some spread to draw from.
void AddStep(ShuffleRecord& r, int slot, char type, int from, int to, int byCards = 0, int amount = 0,
             int pairs = 0) {
    r.SetType(slot, type);
    R::At(r.FromPile, slot) = static_cast<std::int16_t>(from);
    R::At(r.ToPile, slot) = static_cast<std::int16_t>(to);
    R::At(r.ByCards, slot) = static_cast<std::int16_t>(byCards);
    R::At(r.Amount, slot) = static_cast<std::int16_t>(amount);
    R::At(r.GrabPairs, slot) = static_cast<std::int16_t>(pairs);
    R::At(r.PlusMinus, slot) = 2;
    R::At(r.GrabPlusMinus, slot) = 3;
}

ShuffleRecord Start(int decks) {
    ShuffleRecord r{};
    r.SetType(1, 'Z');
    R::At(r.Amount, 1) = static_cast<std::int16_t>(decks);
    R::At(r.Amount2, 1) = 75;
    return r;
}

// Discards on the unplayed rest, then riffle and restack.
ShuffleRecord RiffleRestack(int decks) {
    ShuffleRecord r = Start(decks);
    AddStep(r, 2, 'T', 1, 2);
    AddStep(r, 3, '&', 2, 4, 0, 0, 4);
    return r;
}

// Discards plugged into the rest, then a strip.
ShuffleRecord PlugAndStrip(int decks) {
    ShuffleRecord r = Start(decks);
    AddStep(r, 2, 'P', 1, 2, 0, 50);
    AddStep(r, 3, 'S', 2, 0, 0, 7);
    return r;
}

TEST(TrackedShuffle, PreShuffleStackPutsTheLastDiscardFirst) {
    const Cards shoe{11, 12, 13, 14, 15, 16};
    // The first two cards are taken as dealt, so 13 to 16 come first and the discards follow in
    // reverse, 12 and then 11, with their marks 2 and 1. Entry 0 stays empty so that positions
    // count from 1.
    const PreShuffleStack stack = BuildPreShuffleStack(shoe, Cards{11, 12}, Cards{1, 2}, 6);
    EXPECT_EQ(stack.Cards, (Cards{0, 13, 14, 15, 16, 12, 11}));
    EXPECT_EQ(stack.Marks, (Cards{0, 0, 0, 0, 0, 2, 1}));
    // More discards than cards: only n are taken.
    EXPECT_EQ(BuildPreShuffleStack(shoe, Cards(9, 5), {}, 6).Cards, (Cards{0, 5, 5, 5, 5, 5, 5}));
}

TEST(TrackedShuffle, ShoesFollowEachOtherAsPermutationsWithTheirMarks) {
    RandomEngine random(7);
    ShuffleEngine engine(random);
    auto piles = std::make_unique<PileModel>();
    const ShuffleRecord main = RiffleRestack(6);
    const ShuffleRecord alternate = PlugAndStrip(6);
    Cards shoe = RandomTrackedShoe(6, random).ShoeCards;
    int alternates = 0;
    constexpr int kShoes = 200;
    // Each pass shuffles the shoe that the previous pass made, so a card lost or doubled once
    // would show up in the comparison.
    for (int i = 0; i < kShoes; ++i) {
        // Ten discards are the fewest that a tracked run accepts, and 312 means the whole shoe was
        // dealt.
        const int dealt = random.Uniform(10, 312);
        const Cards discards(shoe.begin(), shoe.begin() + dealt);
        Cards marks(discards.size());
        // Mixing in the position gives equal cards different marks: card 5 gets 2 at position 0
        // and 0 at position 1. A mark that moved to another copy of its card could otherwise go
        // unnoticed.
        for (std::size_t k = 0; k < marks.size(); ++k)
            marks[k] = static_cast<std::int16_t>((discards[k] + static_cast<int>(k)) % 3);
        TrackedShuffleInput input{.Decks = 6,
                                  .ShoeCards = shoe,
                                  .Discards = discards,
                                  .DiscardMarks = marks,
                                  .Main = &main,
                                  .Alternate = &alternate};
        const TrackedShuffleResult result = RunTrackedShuffle(input, engine, *piles, random);
        ASSERT_TRUE(result.Tracked) << i;
        ASSERT_TRUE(result.Messages.empty());
        alternates += result.UsedAlternate;
        // Every card of the old shoe once, each discard's mark with it, undealt cards unmarked.
        std::vector<std::pair<std::int16_t, std::int16_t>> before, after;
        for (std::size_t k = 0; k < shoe.size(); ++k)
            before.emplace_back(shoe[k], k < discards.size() ? marks[k] : 0);
        for (std::size_t k = 0; k < result.ShoeCards.size(); ++k)
            after.emplace_back(result.ShoeCards[k], result.ShoeMarks[k]);
        // Sorting the pairs removes the order but keeps each mark tied to its card.
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        ASSERT_EQ(before, after) << i;
        shoe = result.ShoeCards;
    }
    // Allows 80 to 120 alternates in the 200 shoes; the fixed seed makes the count the same on
    // each run.
    EXPECT_NEAR(alternates / double(kShoes), 0.5, 0.1);
}

TEST(TrackedShuffle, FallsBackToARandomShoeWithTheTablesMessages) {
    RandomEngine random(3);
    ShuffleEngine engine(random);
    auto piles = std::make_unique<PileModel>();
    const Cards shoe = RandomizeShoe(2, false, random);
    ShuffleRecord lossy = Start(2);
    AddStep(lossy, 2, 'G', 1, 3, 1, 5);  // leaves the discards behind

    struct Case {
        const ShuffleRecord* shuffle;
        int discards;
        const char* first;
    };
    const ShuffleRecord good = RiffleRestack(2);
    // Nine discards are one too few, so even a good shuffle is refused. Forty are enough to get
    // past that check, so the second case fails on the shuffle itself.
    const Case cases[] = {
        {&good, 9, "Not enough cards played."},
        {&lossy, 40, "Shuffle integrity check failed. Cards randomized."},
    };
    for (const auto& c : cases) {
        const Cards discards(shoe.begin(), shoe.begin() + c.discards);
        const TrackedShuffleResult result = RunTrackedShuffle(
            {.Decks = 2, .ShoeCards = shoe, .Discards = discards, .Main = c.shuffle}, engine, *piles, random);
        EXPECT_FALSE(result.Tracked);
        EXPECT_EQ(result.Messages, (std::vector<std::string>{c.first, "Cards randomized."}));
        // The fallback deals from complete decks, so once sorted it must equal a freshly filled
        // two-deck shoe.
        Cards sorted = result.ShoeCards;
        std::sort(sorted.begin(), sorted.end());
        Cards full = FillShoeCards(2, false).ShoeCards;
        std::sort(full.begin(), full.end());
        EXPECT_EQ(sorted, full);
        EXPECT_TRUE(
            std::all_of(result.ShoeMarks.begin(), result.ShoeMarks.end(), [](auto m) { return m == 0; }));
    }
}

TEST(TrackedShuffle, SegmentCounts) {
    // Tags are indexed by card value and stored in tenths, so 10 counts as 1. In segments of two,
    // the shoe below gives 1 + 1 = 2, then -1 - 1 = -2, then 1 + 0 = 1; as one segment the total
    // is 1.
    std::vector<std::int16_t> tags(11, 0);
    tags[1] = -10;
    tags[5] = 10;
    tags[10] = -10;
    const Cards shoe{5, 5, 1, 10, 5, 2};
    EXPECT_EQ(SegmentCounts(shoe, 2, tags), (std::vector<double>{2, -2, 1}));
    EXPECT_EQ(SegmentCounts(shoe, 0, tags), (std::vector<double>{1}));    // 0 reads as 26
    EXPECT_EQ(SegmentCounts(shoe, 417, tags), (std::vector<double>{1}));  // so does a size past the shoe
    // A size of 416, which is eight decks of 52, is still kept as asked.
    EXPECT_EQ(EffectiveSegmentSize(416), 416);
}

TEST(TrackedShuffle, PlayerSettingsForARun) {
    // Fields not set here stay zero, which is why the segment size at the end falls back to 26.
    PlayerRecord p{};
    p.AnalysisSettings[PlayerRecord::kPrecisionMode] = 1;
    p.MatchUnevenGrabs = -1;
    const ShuffleSettings table = ShuffleSettingsFor(p, 6, true);
    EXPECT_EQ(ShufflePrecision(table), 0);  // the table always runs "as defined"
    EXPECT_TRUE(table.MatchUnevenGrabs);
    // Away from the table the player's own precision mode applies.
    EXPECT_EQ(ShufflePrecision(ShuffleSettingsFor(p, 6, false)), 1);
    EXPECT_EQ(SegmentSizeOf(p), 26);  // never set
}

// The deck count in the shuffle's start entry has to equal the number asked for.
TEST(TrackedShuffle, DeckCheck) {
    EXPECT_TRUE(ShuffleMatchesDecks(RiffleRestack(6), 6));
    EXPECT_FALSE(ShuffleMatchesDecks(RiffleRestack(6), 8));
}

}  // namespace
}  // namespace ovanta
