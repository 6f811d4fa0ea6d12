/*
 * Plays rounds at a simulated table until a tracked shuffle ends in the cut window, then compares
 * the shoe the table goes on to deal with the one the window left. CutTable joins the round
 * harness to a shuffle tracker whose RealCut callback opens the window, acts out a click or a zone
 * choice and closes it. A hook on the shoe tracking then copies the cards still to be dealt and
 * the counts. Tests set Click or ZoneOn before calling PlayToFirstCut, since the callback reads
 * them during play.
 */
#include <gtest/gtest.h>

#include <QCheckBox>

#include <algorithm>
#include <filesystem>

#include "engine/ShuffleFiles.h"
#include "round/PlayZoneCount.h"
#include "shuffle/FakeShuffleHost.h"
#include "shuffle/ShuffleScript.h"
#include "shuffle/TableShuffleTracker.h"
#include "shuffle/frmstcut.h"
#include "support/FullRoundHarness.h"
#include "support/RecordingShoeTracking.h"
#include "support/StarterData.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

namespace fs = std::filesystem;
using Cards = std::vector<std::int16_t>;

constexpr const char* kShuffle = R"(name Main
start decks=6 penetration=75 pm=10
top from=1 to=2
riffle-restack from=2 to=4 pairs=3 split=6 grabpm=4
grab from=4 to=5 percent=50 pm=8
riffle from=5 to=4
)";

// The cut window works on the table's own player.
struct TableHost : FakeShuffleHost {
    // Table refers to the harness's own player record, so what the window changes through Player()
    // is what the round code reads next.
    TableHost(fs::path folder, PlayerRecord& player) : FakeShuffleHost(std::move(folder)), Table(player) {}
    PlayerRecord& Player() override { return Table; }
    PlayerRecord& Table;
};

// Whether `part` is `whole` with some cards left out (the table's cards taken out in front).
bool Within(const Cards& part, const Cards& whole) {
    auto it = whole.begin();
    for (std::int16_t c : part) {
        // The search resumes behind the last match, so order counts as well as content: 1, 3 lies
        // within 1, 2, 3, but 3, 1 does not.
        it = std::find(it, whole.end(), c);
        if (it == whole.end()) return false;
        ++it;
    }
    return true;
}

// A table whose tracked shuffles end in the cut window, answered by a click on card `Click`
// (0: closed uncut).
struct CutTable {
    CutTable() {
        fs::copy_file(test::StarterDataFolder() / "USP5.dat", folder.Path() / "USP5.dat");
        const ShuffleScriptResult parsed = ParseShuffleScript(kShuffle);
        // The number in the file name has to agree with ShuffleNumber below.
        EXPECT_TRUE(SaveShuffleFile(folder.Path() / "USH2001.dat", *parsed.Shuffle));
        h.Context.SkipDrawing = true;
        h.Player.PlayStrategyNumber = 5;
        h.Player.Decks = 6;
        h.Player.TrackingOn = -1;
        h.Player.ShuffleNumber = 2001;
        h.Player.AltShuffleNumber = -1;
        h.ApplyPlayerOptions();
        std::string message;
        EXPECT_TRUE(h.LoadStrategy(folder.Path(), message)) << message;
        h.Context.Tracking = &watched;
        watched.BeforeShuffleEnded = [this] {
            // Waits until the window has filled `cut`, and stops once `dealt` is filled, so later
            // shuffles cannot overwrite the first snapshot.
            if (!cut.empty() && dealt.empty()) {
                dealt.assign(h.Table.ShoeState.ShoeCards.begin() + h.Table.ShoeState.CardsDealt,
                             h.Table.ShoeState.ShoeCards.end());
                savedCount = h.Inputs.PlayZoneSavedCount;
                running = h.Count.RunningCount;
            }
        };
        h.Betting.Players = 4;
        h.SeatUser(3, Money::FromWhole(10));
    }

    void PlayToFirstCut() {
        h.Engine.OpenTable();
        h.Host.RunBettingPhase();
        // The bound ends the loop if no cut ever comes. A failed ASSERT here returns from this
        // method alone, and the calling test carries on.
        for (int round = 0; round < 400 && dealt.empty(); ++round) {
            h.BetAgain(3, Money::FromWhole(10));
            ASSERT_EQ(h.PlayRound(), DealOutcome::Dealt) << "round " << round;
        }
        ASSERT_FALSE(dealt.empty());
    }

    // Members are built in this order and destroyed in reverse: host, tracker and watched hold
    // references to the ones above them.
    testing::TempFolder folder;
    FullRoundHarness h{20261215, 6};
    TableHost host{folder.Path(), h.Player};
    int Click = 0;
    bool ZoneOn = false;
    int windows = 0;
    Cards shuffled, cut, dealt;
    std::int16_t savedCount = 0;
    float running = 0;
    TableShuffleTracker tracker{
        {.Player = h.Player,
         .Table = h.Table,
         .DataFolder = folder.Path(),
         .Random = h.Random,
         .Option = [this](int n) { return h.Options.On(n); },
         .RealCut =
             [this](const ShuffleRecord&, Cards& cards, Cards& marks) {
                 ++windows;
                 // Copied before the window can cut; `cut` is copied after accept(), which writes
                 // the shoe back.
                 shuffled = cards;
                 frmstcut window(host,
                                 {.RealCut = true,
                                  .ShoeCards = &cards,
                                  .ShoeMarks = &marks,
                                  .DecksInPlay = 6,
                                  .CountTags = h.Strategy.CountTags},
                                 nullptr);
                 if (Click > 0) {
                     // Card 1 lies on column CutStripLeft, so card 100 is 99 columns to its right.
                     window.PointerMoved(CutStripLeft + Click - 1, window.StripTop() + 20);
                     window.PointerReleased();
                 }
                 if (ZoneOn) window.findChild<QCheckBox*>(QStringLiteral("optPZ"))->setChecked(true);
                 window.accept();
                 cut = cards;
             }}};
    WatchedShoeTracking watched{tracker};
};

TEST(CutAtTable, AClickOnCardPCutsPMinusOneCardsAndTheTableDealsThatShoe) {
    CutTable t;
    t.Click = 100;
    t.PlayToFirstCut();
    EXPECT_EQ(t.windows, 1);
    Cards expected(t.shuffled.begin() + 99, t.shuffled.end());
    expected.insert(expected.end(), t.shuffled.begin(), t.shuffled.begin() + 99);
    EXPECT_EQ(t.cut, expected);
    EXPECT_TRUE(Within(t.dealt, t.cut));
    // Of the 312 cards at most 11 may be gone when the snapshot is taken.
    EXPECT_GT(t.dealt.size(), 300U);
}

TEST(CutAtTable, ClosingUncutDealsTheShoeAsShuffled) {
    CutTable t;
    t.PlayToFirstCut();
    EXPECT_EQ(t.cut, t.shuffled);
    EXPECT_TRUE(Within(t.dealt, t.shuffled));
}

TEST(CutAtTable, AZoneAtCardOneStartsAtOnce) {
    CutTable t;
    t.ZoneOn = true;  // turned on in the cut window: a random shoe had turned it off
    t.PlayToFirstCut();
    // The saved count carries an offset of 500 (a count of 4 is saved as 504 in the next test), so
    // a value above 250 shows that the zone has started.
    EXPECT_GT(t.savedCount, 250);
    EXPECT_EQ(t.running, 26.0F);
}

TEST(PlayZoneCount, TheZoneStartsAtItsStartCardAndGivesTheCountBackAtItsEnd) {
    CountState count;
    CountInputs in;
    in.PlayZone = {3, 5, 0, 26};
    count.RunningCount = 4;
    // The last argument is the number of cards before the coming one, hence 0 for card 1 and 2 for
    // card 3.
    PlayZoneBeforeCard(count, in, 0);  // card 1: nothing yet
    EXPECT_FALSE(PlayZoneActive(in));
    PlayZoneBeforeCard(count, in, 2);  // card 3 starts it
    EXPECT_EQ(in.PlayZoneSavedCount, 504);
    EXPECT_EQ(count.RunningCount, 26.0F);
    count.RunningCount = 29;  // the zone counted +3
    PlayZoneBeforeCard(count, in, 3);
    EXPECT_TRUE(PlayZoneActive(in));
    PlayZoneBeforeCard(count, in, 4);  // card 5 ends it: 4 + 3
    EXPECT_FALSE(PlayZoneActive(in));
    EXPECT_EQ(count.RunningCount, 7.0F);
}

}  // namespace
}  // namespace ovanta
