/*
 * Plays whole rounds at a table with a shuffle tracker attached and checks the shoes it makes.
 * Shuffle scripts are written as numbered files into a temporary folder, and the player's record
 * picks one by number. During play a watcher around the tracker notes each discard and, at each
 * new shoe, keeps the cards before and after the shuffle. The tests compare those snapshots, the
 * table's messages and the recorded animations with what the chosen shuffle should give. Some
 * tests also call the tracker directly with a request of their own, after enough play to have a
 * tracked shoe.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/ShuffleFiles.h"
#include "round/Shoe.h"
#include "shuffle/ShuffleScript.h"
#include "shuffle/TableShuffleTracker.h"
#include "shuffle/TrackedShuffle.h"
#include "support/FullRoundHarness.h"
#include "support/RecordingShoeTracking.h"
#include "support/StarterData.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

namespace fs = std::filesystem;
using Cards = std::vector<std::int16_t>;

// The grab sends half the deck out to pile 5 and the last riffle brings it back, so the run ends
// with the whole deck in pile 4. Without that last step the cards would be split, as in kBroken.
constexpr const char* kMain = R"(name Main
start decks=6 penetration=75 pm=10
top from=1 to=2
riffle-restack from=2 to=4 pairs=3 split=6 grabpm=4
strip from=4 top=13 pm=3
grab from=4 to=5 percent=50 pm=8
riffle from=5 to=4
)";
constexpr const char* kAlternate = R"(name Alternate
start decks=6 penetration=75 pm=10
plug from=1 to=2 percent=50 pm=20
stepladder from=2 to=4 pairs=-2 split=4 grabpm=3
)";
// Leaves the deck in two piles.
constexpr const char* kBroken = R"(name Broken
start decks=6 penetration=75 pm=10
top from=1 to=2
grab from=2 to=3 percent=50
)";

// Returns void because the ASSERT macros need it; the parse is checked first, since there is no
// record to save when it fails.
void WriteShuffle(const fs::path& folder, int number, const char* script) {
    const ShuffleScriptResult parsed = ParseShuffleScript(script);
    ASSERT_TRUE(parsed.Shuffle) << parsed.Error;
    ASSERT_TRUE(SaveShuffleFile(folder / ("USH" + std::to_string(number) + ".dat"), *parsed.Shuffle));
}

// Zero entries are left out, so empty slots do not count and two lists match whenever they hold
// the same cards in whatever order. {5, 0, 5, 1} gives one 1 and two 5s.
std::map<std::int16_t, int> Tally(const Cards& cards) {
    std::map<std::int16_t, int> t;
    for (std::int16_t c : cards)
        if (c > 0) ++t[c];
    return t;
}

// A full table with computer players and a user on basic strategy; the tracker sits in the round.
struct TrackedTable {
    TrackedTable() {
        // The strategy file has to be in the folder before LoadStrategy runs below, and its number
        // matches PlayStrategyNumber.
        fs::copy_file(test::StarterDataFolder() / "USP5.dat", folder.Path() / "USP5.dat");
        WriteShuffle(folder.Path(), 2001, kMain);
        WriteShuffle(folder.Path(), 2002, kAlternate);
        WriteShuffle(folder.Path(), 2003, kBroken);
        h.Context.SkipDrawing = true;
        h.Player.PlayStrategyNumber = 5;
        h.Player.Decks = 6;
        h.Player.TrackingOn = -1;
        h.Player.ShuffleNumber = 2001;
        h.Player.AltShuffleNumber = -1;
        h.Player.KeyCardSpan = 2;
        h.Player.TrackingDisplayFlags[6] = -1;  // Show Marked
        h.ApplyPlayerOptions();
        std::string message;
        EXPECT_TRUE(h.LoadStrategy(folder.Path(), message)) << message;
        // The aces of the first suit are the user's key cards.
        watched.BeforeDiscard = [this](int slot) {
            picked.push_back(h.Table.HandCardCodes[static_cast<std::size_t>(slot)]);
        };
        // Everything that describes the old shoe is copied before the inner call makes the new
        // one; the result and the tracked flag can only be read afterwards. Clearing picked at
        // each shoe means it matches the tracker's discards only if the tracker starts a fresh
        // list for each shoe too.
        watched.NewShoeThrough = [this](const TrackedShoeRequest& r, ShoeTracking& inner) {
            Shoe shoe;
            shoe.discards = tracker.Discards().Cards();
            shoe.marks = tracker.Discards().Marks();
            shoe.picked = picked;
            picked.clear();
            // The undealt rest, as the tracker reads it.
            const auto dealt = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(r.CardsDealt, 0)), 0,
                                                       r.OldShoe.size());
            shoe.before.assign(r.OldShoe.begin() + static_cast<long>(dealt), r.OldShoe.end());
            std::erase(shoe.before, std::int16_t{0});
            // BuildPreShuffleStack skips as many cards at the front of the shoe as there are
            // discards. The zeros fill exactly that stretch, so the undealt cards start where it
            // begins to read: 70 discards give 70 zeros and then the 242 undealt cards.
            Cards old(shoe.discards.size(), 0);
            old.insert(old.end(), shoe.before.begin(), shoe.before.end());
            shoe.stack = BuildPreShuffleStack(old, shoe.discards, shoe.marks, 312).Cards;
            const TrackedShoe made = inner.NewShoe(r);
            shoe.after = made.ShoeCards;
            shoe.tracked = tracker.IsTrackedShoe();
            shoes.push_back(shoe);
            return made;
        };
        // The table now points into this object and the callbacks hold its address, so a
        // TrackedTable must stay where it was built.
        h.Context.Tracking = &watched;
        h.Betting.Players = 4;
        h.SeatUser(kSeat, Money::FromWhole(10));
    }

    // Opens the table and the betting phase once, then renews the user's bet before each round. To
    // play on at the same table, repeat only the bet and PlayRound.
    void Play(int rounds) {
        h.Engine.OpenTable();
        h.Host.RunBettingPhase();
        for (int round = 0; round < rounds; ++round) {
            h.BetAgain(kSeat, Money::FromWhole(10));
            ASSERT_EQ(h.PlayRound(), DealOutcome::Dealt) << "round " << round;
        }
    }

    // Inside TrackedTable this name hides the namespace's own Shoe, which is the one meant by
    // Shoe::kForceShuffle in the tests.
    struct Shoe {
        Cards discards, marks, picked, before, after, stack;
        bool tracked = false;
    };
    static constexpr int kSeat = 3;
    testing::TempFolder folder;
    FullRoundHarness h{20261214, 6};
    std::vector<std::string> messages;
    Cards picked;
    std::vector<Shoe> shoes;
    // Members are built in the order they are declared. The tracker's setup refers to the harness
    // and the folder, and watched refers to the tracker, so those have to be declared in that
    // order.
    TableShuffleTracker tracker{
        {.Player = h.Player,
         .Table = h.Table,
         .DataFolder = folder.Path(),
         .Random = h.Random,
         .ShowMessage = [this](const std::string& t) { messages.push_back(t); },
         .SlotMarked =
             [this](int slot) { return h.Table.HandCardCodes[static_cast<std::size_t>(slot)] == 1; },
         .Option = [this](int n) { return h.Options.On(n); },
         .AnimateShuffle =
             [this](const ShuffleRecord&, std::span<const std::int16_t>, int played, int unplayed) {
                 // Only the two pile sizes are kept; they are enough to count the animations and
                 // to check that no card is left out.
                 animations.push_back({played, unplayed});
             }}};
    std::vector<std::pair<int, int>> animations;
    WatchedShoeTracking watched{tracker};
};

TEST(TableTracking, EachTrackedShoeIsTheDiscardsAndTheRestShuffledInPickUpOrder) {
    TrackedTable t;
    t.h.Player.AltShuffleNumber = 2002;
    t.Play(1500);
    ASSERT_GT(t.shoes.size(), 20u);
    // The first shoe after tracking was switched on is random.
    EXPECT_EQ(t.messages.front(), "Cards randomized.");
    int tracked = 0;
    int keyCards = 0;
    // Starts at 1 because the first shoe is a random one, with no earlier discards to compare.
    for (std::size_t i = 1; i < t.shoes.size(); ++i) {
        const auto& s = t.shoes[i];
        // The tracker kept every card reported, in the order the round picked them up.
        EXPECT_EQ(s.discards, s.picked) << "shoe " << i;
        for (std::size_t k = 0; k < s.discards.size(); ++k) {
            if (s.discards[k] != 1) continue;
            ++keyCards;
            EXPECT_EQ(s.marks[k], 1) << "shoe " << i;
        }
        Cards previous = s.before;
        previous.insert(previous.end(), s.discards.begin(), s.discards.end());
        // The new shoe must hold exactly the undealt rest plus the discards. This is checked for
        // random shoes as well, before untracked ones are skipped.
        ASSERT_EQ(Tally(s.after), Tally(previous)) << "shoe " << i;
        if (!s.tracked) continue;
        ++tracked;
    }
    EXPECT_GT(keyCards, 10);
    EXPECT_GT(tracked, 20);
    EXPECT_EQ(
        std::count(t.messages.begin(), t.messages.end(), "Shuffle integrity check failed. Cards randomized."),
        0);
    // The main and the alternate shuffle should each be used about half the time; the wide band
    // leaves room for chance.
    const double share = static_cast<double>(t.tracker.AlternateShuffles()) / t.tracker.TrackedShuffles();
    EXPECT_GT(share, 0.3);
    EXPECT_LT(share, 0.7);
}

TEST(TableTracking, TheShoeFollowsTheFinalPileOfTheRun) {
    TrackedTable t;
    t.Play(200);
    const auto& s = t.shoes.back();
    ASSERT_TRUE(s.tracked);
    // The final pile holds positions in the stack as it stood before the shuffle, not card codes.
    // They run from 1 to 312 and the stack has an unused entry at 0, so they index it directly. If
    // final[0] is 312, the new shoe opens with the stack's last card, which is the first one
    // discarded.
    const auto final = t.tracker.LastPiles().Result();
    ASSERT_EQ(final.size(), 312u);
    for (std::size_t i = 0; i < 312; ++i)
        ASSERT_EQ(s.after[i], s.stack[static_cast<std::size_t>(final[i])]) << i;
}

// The Settings took the game from 6 decks to 2 and the shuffle follows: the next shoe is a new
// 2-deck shoe, not a failed shuffle of the 6-deck discards.
TEST(TableTracking, ADeckChangeGivesANewShoeWithoutAnIntegrityFailure) {
    TrackedTable t;
    t.Play(30);
    ASSERT_TRUE(t.tracker.IsTrackedShoe());
    std::string twoDecks = kMain;
    twoDecks.replace(twoDecks.find("decks=6"), 7, "decks=2");
    WriteShuffle(t.folder.Path(), 2004, twoDecks.c_str());
    t.h.Player.ShuffleNumber = 2004;
    t.h.Player.Decks = 2;
    t.messages.clear();
    const Cards oldShoe = t.h.Table.ShoeState.ShoeCards;
    // Asks the tracker itself rather than the watcher, so this shoe is not added to shoes.
    const TrackedShoe shoe =
        t.tracker.NewShoe({.Decks = 2, .OldShoe = oldShoe, .CardsDealt = t.h.Table.ShoeState.CardsDealt});
    EXPECT_TRUE(shoe.Ordered);
    EXPECT_EQ(shoe.ShoeCards.size(), 104u);
    EXPECT_EQ(
        std::count(t.messages.begin(), t.messages.end(), "Shuffle integrity check failed. Cards randomized."),
        0);
}

// A forced shuffle (Settings > OK, File > Shuffle) has no dealt position: the shoe is still shuffled
// from its discards and its undealt rest, every card kept.
TEST(TableTracking, AForcedShuffleKeepsEveryCard) {
    TrackedTable t;
    t.Play(40);
    ASSERT_TRUE(t.tracker.IsTrackedShoe());
    t.messages.clear();
    const Cards oldShoe = t.h.Table.ShoeState.ShoeCards;
    const TrackedShoe shoe =
        t.tracker.NewShoe({.Decks = 6, .OldShoe = oldShoe, .CardsDealt = Shoe::kForceShuffle});
    EXPECT_TRUE(shoe.Ordered);
    std::map<std::int16_t, int> sixDecks;
    // Six of each of the 52 codes make the full 312 cards.
    for (std::int16_t card = 1; card <= 52; ++card)
        sixDecks[card] = 6;
    EXPECT_EQ(Tally(shoe.ShoeCards), sixDecks);
    EXPECT_EQ(
        std::count(t.messages.begin(), t.messages.end(), "Shuffle integrity check failed. Cards randomized."),
        0);
}

// A new player's pick-up order (0 stored) has "Cards in Seat 1 discarded last": seat 7 reaches the
// tray first; -1 stored sends seat 1 first.
TEST(TableTracking, PickupOrderReadsTheStoredInverse) {
    TrackedTable t;
    t.h.Player.DiscardPickupOrder.Seat1DiscardedFirst = 0;
    EXPECT_FALSE(t.tracker.PickupOrder().Seat1DiscardedFirst);
    t.h.Player.DiscardPickupOrder.Seat1DiscardedFirst = -1;
    EXPECT_TRUE(t.tracker.PickupOrder().Seat1DiscardedFirst);
}

TEST(TableTracking, ABrokenShuffleFallsBackToARandomShoeWithTheTablesMessages) {
    TrackedTable t;
    t.h.Player.ShuffleNumber = 2003;
    t.Play(300);
    ASSERT_GT(t.shoes.size(), 3u);
    const auto failed =
        std::find(t.messages.begin(), t.messages.end(), "Shuffle integrity check failed. Cards randomized.");
    // Both iterators are checked before the message after the failure is read, because the pair
    // must appear in this order.
    ASSERT_NE(failed, t.messages.end());
    ASSERT_NE(failed + 1, t.messages.end());
    EXPECT_EQ(*(failed + 1), "Cards randomized.");
    for (const auto& s : t.shoes) {
        EXPECT_FALSE(s.tracked);
        EXPECT_EQ(s.after.size(), 312u);
    }
    // A failed integrity check costs only the shoe. Tracking stays on, unlike with a shuffle for
    // the wrong number of decks, which switches it off.
    EXPECT_NE(t.h.Player.TrackingOn, 0);
}

TEST(TableTracking, AShuffleForOtherDecksSwitchesTrackingOff) {
    TrackedTable t;
    WriteShuffle(t.folder.Path(), 2004, "start decks=2 penetration=70\ntop from=1 to=2\n");
    t.h.Player.ShuffleNumber = 2004;
    t.Play(5);
    EXPECT_EQ(t.h.Player.TrackingOn, 0);
    EXPECT_EQ(t.messages.front(),
              "The selected shuffle does not match the number of decks. Random shuffle will be used until a "
              "new shuffle is selected.");
}

// A damaged shuffle file is kept as a dated copy, and the table's message names it.
TEST(TableTracking, ADamagedShuffleFileIsKeptAndNamedInTheTablesMessage) {
    TrackedTable t;
    // The file is 100 bytes short of one record, so it cannot hold a whole shuffle. The same bytes
    // are compared with the kept copy at the end.
    const std::vector<std::uint8_t> damaged(ShuffleRecord::kSize - 100, 0x07);
    t.folder.WriteFile("USH2005.dat", damaged);
    t.h.Player.ShuffleNumber = 2005;
    t.Play(5);
    EXPECT_EQ(t.h.Player.TrackingOn, 0);
    ASSERT_FALSE(t.messages.empty());
    const std::string& said = t.messages.front();
    EXPECT_TRUE(said.starts_with("The selected shuffle could not be read.")) << said;
    std::filesystem::path copy;
    // The end of the copy's name is not known in advance, so the copy is found by the fixed part
    // of its name.
    for (const auto& entry : std::filesystem::directory_iterator(t.folder.Path()))
        if (entry.path().filename().string().starts_with("USH2005.dat.damaged-")) copy = entry.path();
    ASSERT_FALSE(copy.empty());
    EXPECT_NE(said.find(copy.filename().string()), std::string::npos) << said;
    EXPECT_EQ(t.folder.ReadFile(copy.filename().string()), damaged);
}

// The table shows the first tracked shuffle (mode 0) until the shuffle window closes, every one
// (mode 1) or none (mode 2), from the real piles: the discards and the undealt rest.
TEST(TableTracking, TrackedShufflesAreAnimatedAsTheModeAsks) {
    for (int mode : {0, 1, 2}) {
        TrackedTable t;
        t.h.Player.AnimationMode = static_cast<std::int16_t>(mode);
        t.Play(150);
        const auto tracked =
            std::count_if(t.shoes.begin(), t.shoes.end(), [](const auto& s) { return s.tracked; });
        ASSERT_GT(tracked, 2) << mode;
        const std::size_t expected = mode == 0 ? 1u : mode == 1 ? static_cast<std::size_t>(tracked) : 0u;
        EXPECT_EQ(t.animations.size(), expected) << mode;
        for (const auto& [played, unplayed] : t.animations) {
            // Both parts together are the whole six-deck shoe, and a tracked run needs at least
            // ten discards.
            EXPECT_EQ(played + unplayed, 312) << mode;
            EXPECT_GE(played, 10) << mode;
        }
        // Only mode 0 depends on the flag. Once it is cleared, the next tracked shuffle is shown
        // and the later ones are not, so the count goes from 1 to 2.
        if (mode != 0) continue;
        EXPECT_TRUE(t.tracker.FirstShuffleShown());
        t.tracker.ClearFirstShuffleShown();
        for (int round = 0; round < 150; ++round) {
            t.h.BetAgain(TrackedTable::kSeat, Money::FromWhole(10));
            ASSERT_EQ(t.h.PlayRound(), DealOutcome::Dealt);
        }
        EXPECT_EQ(t.animations.size(), 2u);
    }
}

}  // namespace
}  // namespace ovanta
