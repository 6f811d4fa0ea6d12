/*
 * Checks the decisions of a team player who counts a table from behind: whether hopping tables is
 * possible, how deep a shoe is dealt, when it is due a shuffle and what to do next.
 * NextBackCountStep only decides; its caller carries out the step and updates the BackCountState,
 * as the last test does by hand.
 */
#include <gtest/gtest.h>

#include "round/TeamPlay.h"

namespace ovanta {
namespace {

TEST(TeamPlay, HopNeedsTensOrFivesTagged) {
    // Indexed by card value up to 10. A tag of either sign on the tens or the fives is enough, and
    // with no tags there is nothing to count.
    std::array<std::int16_t, 11> tags{};
    EXPECT_FALSE(TableHopPossible(tags));
    tags[10] = -10;
    EXPECT_TRUE(TableHopPossible(tags));
    tags = {};
    tags[5] = 10;
    EXPECT_TRUE(TableHopPossible(tags));
}

TEST(TeamPlay, HopDealPercent) {
    // The percentage is raised to a minimum that depends on the decks: with one deck 50 becomes 60
    // but 70 stays.
    EXPECT_EQ(TableHopDealPercent(1, 50), 60);
    EXPECT_EQ(TableHopDealPercent(1, 70), 70);
    EXPECT_EQ(TableHopDealPercent(2, 20), 30);
    EXPECT_EQ(TableHopDealPercent(6, 50), 50);
}

TEST(TeamPlay, ShuffleDueTwentyCardsBeforeThePenetrationExactly) {
    // Six decks dealt to 75 percent give 234 cards, less 20 is 214. Exactly 214 isn't due yet; the
    // next card makes it so.
    EXPECT_FALSE(BackCountShuffleDue(214, 6, 52, 75));  // 234 - 20
    EXPECT_TRUE(BackCountShuffleDue(215, 6, 52, 75));
    EXPECT_FALSE(BackCountShuffleDue(16, 1, 52, 70));  // 36.4 - 20
    EXPECT_TRUE(BackCountShuffleDue(17, 1, 52, 70));
}

// Two decks of 52 at 75 percent give 78, so a shuffle is due past 58 cards. The tests use 10 for
// well before that point and 60 for just after it.
BackCountState Start(std::int16_t trueCount, std::int16_t wong, int cardsDealt) {
    BackCountState s;
    s.TrueCount = trueCount;
    s.WongLevel = wong;
    s.CardsDealt = cardsDealt;
    s.Decks = 2;
    s.Penetration = 75;
    return s;
}

TEST(NextBackCountStep, Decisions) {
    struct Case {
        const char* name;
        BackCountState state;
        BackCountStep step;
    };
    BackCountState afterBatchNearEnd = Start(3, 2, 60);
    afterBatchNearEnd.BatchJustDealt = true;
    BackCountState hopsUsed = Start(0, 2, 10);
    hopsUsed.TablesVisited = kMaxTableHops;
    BackCountState hopsUsedNearEnd = Start(0, 2, 60);
    hopsUsedNearEnd.TablesVisited = kMaxTableHops;
    hopsUsedNearEnd.BatchJustDealt = true;
    // The order of the checks matters. A good count near the end means sitting on arrival but a
    // shuffle after a batch, and once the tables are used up giving up comes before a shuffle that
    // is due.
    const Case cases[] = {
        {"good count: sit", Start(2, 2, 10), BackCountStep::Sit},
        {"low count: deal", Start(1, 2, 10), BackCountStep::DealBatch},
        {"near the end after a batch: a fresh table first", afterBatchNearEnd, BackCountStep::Shuffle},
        {"good count, near the end on arrival: sit", Start(3, 2, 60), BackCountStep::Sit},
        {"low count past the point: shuffle before dealing", Start(0, 2, 60), BackCountStep::Shuffle},
        {"shoe due a shuffle", Start(0, 2, 10000), BackCountStep::Shuffle},
        {"out of tables", hopsUsed, BackCountStep::GiveUp},
        {"out of tables near the end", hopsUsedNearEnd, BackCountStep::GiveUp},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextBackCountStep(c.state), c.step) << c.name;
}

TEST(NextBackCountStep, UnreachableLevelEndsWithoutEmptyingAShoe) {
    // A count of -1 never reaches a level of 20 because the loop leaves it unchanged, so only the
    // limit on tables can end the run.
    BackCountState s = Start(-1, 20, 0);
    const int shoeCards = s.Decks * s.CardsPerDeck;
    int steps = 0;
    BackCountStep step{};
    while ((step = NextBackCountStep(s)) == BackCountStep::DealBatch || step == BackCountStep::Shuffle) {
        // Turns a run that would never end into a failure.
        ASSERT_LT(++steps, 100000);
        if (step == BackCountStep::DealBatch) {
            // A batch has to fit in what is left of the shoe. As a shuffle is due past 58 cards,
            // at least 46 of the 104 remain whenever a batch starts.
            ASSERT_LE(s.CardsDealt + kBackCountBatch, shoeCards);
            s.CardsDealt += kBackCountBatch;
            ++s.BatchesDealt;
            s.BatchJustDealt = true;
        } else {
            // A shuffle stands for moving to a fresh table: the shoe is full again, and one more
            // visit counts towards the limit.
            s.CardsDealt = 0;
            ++s.TablesVisited;
            s.BatchJustDealt = false;
        }
    }
    EXPECT_EQ(step, BackCountStep::GiveUp);
    EXPECT_EQ(s.TablesVisited, kMaxTableHops);
}

}  // namespace
}  // namespace ovanta
