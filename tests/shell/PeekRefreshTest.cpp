/*
 * Checks that RefreshPeekData carries the live state of a Game into game.Peek, the data the panel
 * is drawn from. Each test starts from a one-deck game, changes the live fields, refreshes, and
 * then reads either the copied fields or the text that MakeCountPeek and PeekGridRows make of
 * them. A change to the live state reaches the panel data only with the next refresh, so the
 * refresh has to come after all the changes.
 */
#include "shell/PeekRefresh.h"

#include <gtest/gtest.h>

#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "shell/PeekPanelModel.h"

namespace ovanta {
namespace {

// One deck, exact resolution, a shoe of 52 cards 1..52.
Game OneDeckGame() {
    Game game;
    // The deck count is held in both the table and the count inputs, and the two are set to the
    // same value.
    game.Table.DecksInPlay = 1;
    game.CountIn.DecksInPlay = 1;
    game.Player().TrueCountSettings.Resolution = 3;
    game.Player().TrueCountSettings.LastDeck = 3;
    // Slot i of the shoe holds code i + 1, which a later test relies on when it empties slots to
    // deal known cards.
    for (std::int16_t code = 1; code <= 52; ++code)
        game.Table.ShoeState.ShoeCards.push_back(code);
    return game;
}

TEST(PeekRefresh, RemainingDecksFollowTheCardsDealt) {
    // The estimate is the undealt share of the deck: with 39 cards dealt, 13 / 52 = 0.25.
    struct Case {
        std::int16_t CardsDealt;
        float Decks;
    } const cases[] = {
        {0, 1.0f},
        {26, 0.5f},
        {39, 0.25f},
        {Shoe::kForceShuffle, 0.1f},  // a shuffle is due: the estimate stops at an empty shoe
    };
    for (const Case& c : cases) {
        // A new game for each row keeps one refresh from affecting the next.
        Game game = OneDeckGame();
        game.CountIn.CardsDealt = c.CardsDealt;
        RefreshPeekData(game);
        EXPECT_FLOAT_EQ(game.Peek.RemainingDecks, c.Decks) << c.CardsDealt;
        EXPECT_EQ(game.Peek.Count.ResolutionInForce, 3) << c.CardsDealt;
    }
}

TEST(PeekRefresh, EachRefreshTakesTheLiveCountAndLeavesItAlone) {
    Game game = OneDeckGame();
    game.Count.RunningCount = 3;
    RefreshPeekData(game);
    EXPECT_EQ(MakeCountPeek(game.Peek).Lines[1], "Running Count: 3");

    // The second refresh must replace the first one's figures, including a sign change and a
    // fraction.
    game.Count.RunningCount = -2.5f;
    game.Count.TrueCount = -4;
    RefreshPeekData(game);
    const CountPeek peek = MakeCountPeek(game.Peek);
    EXPECT_EQ(peek.Lines[1], "Running Count: -2.5");
    EXPECT_EQ(peek.Lines[2], "True count: -4");
    // The estimate's bookkeeping goes to the panel's copy only.
    EXPECT_EQ(game.Count.ResolutionInForce, 0);
}

TEST(PeekRefresh, CountLinesFollowThePlayerAndTheStrategy) {
    // An ace tag matters only with the ace side count: the first row has the tag alone and keeps
    // an empty "Bet count", the third has both and shows "Play count". In the last row conversion
    // 2 turns the true count off, and the over/under warning without the bet does not bring up the
    // O/U line.
    struct Case {
        bool AceSide, TenSide, OverUnderWarning, OverUnderBet;
        std::int16_t Conversion, AceTag;
        std::array<bool, 6> Flags;  // true count, ace, play or bet, betting SC, ten, O/U
        const char* Line4;
    } const cases[] = {
        {false, false, false, false, 1, -10, {true, false, false, true, false, false}, "Bet count: "},
        {true, false, false, false, 1, 0, {true, true, true, true, false, false}, "Bet count: 0"},
        {true, true, true, true, 1, -10, {true, true, true, true, true, true}, "Play count: 0"},
        {false, false, true, false, 2, 0, {false, false, false, true, false, false}, "Bet count: "},
    };
    for (const Case& c : cases) {
        Game game = OneDeckGame();
        game.Player().AceSideCount = c.AceSide ? 1 : 0;
        game.Player().TenSideCount = c.TenSide ? 1 : 0;
        SetOption(game.Player(), Opt::WarningOnOverUnderError, c.OverUnderWarning);
        SetOption(game.Player(), Opt::OverUnder13, c.OverUnderBet);
        game.Strategy.CountConversion = c.Conversion;
        game.Strategy.CountTags[1] = c.AceTag;
        RefreshPeekData(game);
        const CountPeek peek = MakeCountPeek(game.Peek);
        EXPECT_EQ(peek.PeekLineFlags, c.Flags) << c.Line4;
        EXPECT_EQ(peek.Lines[4], c.Line4);
    }
}

TEST(PeekRefresh, CardsSeenAreTheShoeAndTableCardsGone) {
    Game game = OneDeckGame();
    // Five cards dealt: three lie on the table (one slot holds a code without a value: no card).
    for (std::size_t i = 0; i < 5; ++i)
        game.Table.ShoeState.ShoeCards[i] = 0;
    game.Table.HandCardCodes[0] = 1;
    game.Table.HandCardValues[0] = 1;
    game.Table.HandCardCodes[7] = 2;
    game.Table.HandCardValues[7] = 2;
    game.Table.HandCardCodes[100] = 5;
    game.Table.HandCardValues[100] = 5;
    // This slot gets a code but no value, so it must not appear in TableCards. Counted as a card,
    // it would lower the seen total from 2 to 1.
    game.Table.HandCardCodes[101] = 13;
    // A longer shoe than the decks in play is read only up to its size.
    game.Table.ShoeState.ShoeCards.push_back(1);
    game.CountIn.CardsDealt = 5;
    RefreshPeekData(game);

    EXPECT_EQ(game.Peek.ShoeCards.size(), 52u);
    EXPECT_EQ(game.Peek.TableCards, (std::vector<std::int16_t>{1, 2, 5}));
    const std::vector<PeekGridRow> rows = PeekGridRows(3, game.Peek);
    ASSERT_GE(rows.size(), 23u);
    EXPECT_EQ(rows[8], (PeekGridRow{"Aces", "0"}));    // dealt, still on the table
    EXPECT_EQ(rows[10], (PeekGridRow{"3's", "1"}));    // dealt and gathered
    EXPECT_EQ(rows[22], (PeekGridRow{"Cards", "2"}));  // codes 3 and 4
}

TEST(PeekRefresh, SessionFiguresAndSegmentSettingsComeFromTheLiveState) {
    Game game = OneDeckGame();
    // Only the main bets of the spots go into the "Last Bet" row, joined by commas. The 99 in an
    // action slot must stay out of it.
    game.Table.LastBets[LastBetSlot::FirstSeatMain] = Money::FromWhole(10);
    game.Table.LastBets[LastBetSlot::FirstSeatAction2] = Money::FromWhole(99);  // not a spot's bet
    game.Table.LastBets[LastBetSlot::ThirdSeatMain] = Money::FromWhole(25);
    game.Player().SessionExtremes.Rounds = 4;
    // Ten decisions with two errors give (10 - 2) / 10, the 80% expected below.
    game.WorkingTallies.SessionTotals = {10, 2, 3, 1};
    game.Player().SegmentSettings[PlayerRecord::kSegmentSize] = 13;
    game.Player().BurnCards = 2;
    SetOption(game.Player(), Opt::DealerShowsBurnCards, true);
    // A value of -1 marks a row as hidden. Grid 3 has 24 labels and the last is the segment
    // counts, so row 24, counted from 1, is the one that sets SegmentRowHidden.
    game.Player().HiddenStatRows.at(PlayerRecord::HiddenStatRowIndex(3, 24)) = -1;
    RefreshPeekData(game);

    const std::vector<PeekGridRow> session = PeekGridRows(1, game.Peek);
    EXPECT_EQ(session[0], (PeekGridRow{"Rounds Played", "4"}));
    EXPECT_EQ(session[4], (PeekGridRow{"Last Bet", "10,25"}));
    EXPECT_EQ(PeekGridRows(2, game.Peek)[0], (PeekGridRow{"Play Correct", "80%"}));
    EXPECT_EQ(game.Peek.SegmentSize, 13);
    EXPECT_EQ(game.Peek.BurnCards, 2);
    EXPECT_TRUE(game.Peek.BurnCardsShown);
    EXPECT_TRUE(game.Peek.SegmentRowHidden);
}

}  // namespace
}  // namespace ovanta
