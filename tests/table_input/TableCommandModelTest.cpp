/*
 * Pins the decisions behind the table's commands as plain data: a test builds a small state or a
 * PlayerRecord, calls a planning function and compares the result, with no window involved. The
 * deal click, the minute count of a timed round, the comparison after a table dialog, the
 * new-session choice and the pause bar are covered in turn. The dialog tests share one order: take
 * a TableSnapshot, change the player, then call PlanTableDialog. That call returns a plan and also
 * writes corrected options back into the same record, so several tests check both.
 */
#include <gtest/gtest.h>

#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "table_input/DealControl.h"
#include "table_input/NewSessionPlan.h"
#include "table_input/PauseBar.h"
#include "table_input/TableDialogPlan.h"
#include "table_input/TournamentClock.h"

namespace ovanta {
namespace {

// --- The deal control -------------------------------------------------------------------------

TEST(DealControl, ClickOutcomes) {
    // The cases below only switch TableReady and StepAllowed off, so this baseline relies on both
    // being true by default in DealClickState.
    const DealClickState ready{.GameStarted = true};
    struct Case {
        const char* name;
        int button;
        DealClickState state;
        // The braces in the table fill these four flags in this order; an empty {} is the plan for
        // a click that is ignored.
        DealClickPlan want;  // ClearStatus, SetContinueRequested, SetTableReady, RunStep
    };
    DealClickState paused = ready;
    paused.InputPaused = true;
    DealClickState notStarted = ready;
    notStarted.GameStarted = false;
    DealClickState hand = ready;
    hand.HandInProgress = true;
    DealClickState loading = ready;
    loading.TableReady = false;
    DealClickState betting = ready;
    betting.StepAllowed = false;
    // Turn taking is the one case that wants both a queued continue and a step from the same
    // click.
    DealClickState turns = ready;
    turns.TurnTaking = true;
    DealClickState beforeStart = ready;
    // With GoReadsPause left off, a tournament click only clears the status text; switching it on
    // two lines below makes the same click deal.
    beforeStart.Tournament = true;
    DealClickState running = beforeStart;
    running.GoReadsPause = true;
    const Case cases[] = {
        {"deals", 1, ready, {true, false, false, true}},
        {"right button", 2, ready, {}},
        {"middle button", 4, ready, {}},
        {"input paused", 1, paused, {}},
        {"game not started queues", 1, notStarted, {true, true, false, false}},
        {"hand in play only clears", 1, hand, {true, false, false, false}},
        {"loading table only readies", 1, loading, {true, false, true, false}},
        {"betting phase queues", 1, betting, {true, true, false, false}},
        {"turn taking queues and steps", 1, turns, {true, true, false, true}},
        {"tournament before Start", 1, beforeStart, {true, false, false, false}},
        {"tournament running deals", 1, running, {true, false, false, true}},
    };
    for (const Case& c : cases) {
        const DealClickPlan got = DecideDealClick(c.button, c.state);
        EXPECT_EQ(got.ClearStatus, c.want.ClearStatus) << c.name;
        EXPECT_EQ(got.SetContinueRequested, c.want.SetContinueRequested) << c.name;
        EXPECT_EQ(got.SetTableReady, c.want.SetTableReady) << c.name;
        EXPECT_EQ(got.RunStep, c.want.RunStep) << c.name;
    }
}

// The first argument is the height of the move and the last tells whether the band is already
// shown. Heights 10 and 5 count as near the top, 28 does not. Either middle flag makes the move be
// ignored, even at 5.
TEST(DealControl, MenuBandShowsOnlyOnAChangeNearTheTop) {
    MenuBandMove m = MoveOverDealControl(10, false, false, false);
    EXPECT_TRUE(m.ShowBand);
    // The table top goes to -23 together with the band being shown, and returns to 0 when the band
    // is hidden at 28.
    EXPECT_EQ(m.TableTop, -23);
    m = MoveOverDealControl(5, false, false, true);
    EXPECT_FALSE(m.ShowBand);
    // At 5 with the band already up there is nothing to show, yet the move still counts as
    // handled.
    EXPECT_TRUE(m.Moved);
    m = MoveOverDealControl(28, false, false, true);
    EXPECT_TRUE(m.HideBand);
    EXPECT_EQ(m.TableTop, 0);
    EXPECT_FALSE(m.Shown);
    EXPECT_FALSE(MoveOverDealControl(5, true, false, false).Moved);  // Ultra-Real
    EXPECT_FALSE(MoveOverDealControl(5, false, true, false).Moved);  // a hand in play
}

// --- The timed round's minute timer ------------------------------------------------------------

TEST(TournamentClock, EachTickCountsOneMinuteWithinTheFields) {
    // One tick adds 60000 ms and the minutes come from the new total, with halves going to the
    // even number: 30000 becomes 90000, or 1.5, giving 2, while 90000 becomes 150000, or 2.5, also
    // giving 2. In the last row the sum would pass the 32-bit maximum, so it stops at 2147483647;
    // that is over 35000 minutes, so the count stops at 32767.
    const struct {
        std::int32_t elapsed;
        TournamentMinutes want;
    } cases[] = {
        {0, {60000, 1}},
        {60000, {120000, 2}},
        // A round resumed from an odd count: 1.5 minutes round to 2, 2.5 to 2, 3.5 to 4.
        {30000, {90000, 2}},
        {90000, {150000, 2}},
        {150000, {210000, 4}},
        {-5, {60000, 1}},                   // a damaged count starts over
        {2147483600, {2147483647, 32767}},  // neither field wraps
    };
    for (const auto& c : cases) {
        const TournamentMinutes got = CountTournamentMinute(c.elapsed);
        EXPECT_EQ(got.ElapsedMs, c.want.ElapsedMs) << c.elapsed;
        EXPECT_EQ(got.MinutesPlayed, c.want.MinutesPlayed) << c.elapsed;
    }
}

// --- ApplyTableDialog's comparison -------------------------------------------------------------

PlayerRecord OrdinaryPlayer() {
    PlayerRecord p;
    p.Decks = 6;
    // Mode 2 means no tournament here. The tests below use 0 for one already running and 1 for one
    // just switched on.
    p.TournamentMode = 2;
    p.CasinoNumber = 12;
    SetOption(p, Opt::Insurance, true);
    // Logging has to be on at the start, because a casino change wants a checkpoint row only while
    // hands are logged.
    SetOption(p, Opt::LogAllHands, true);
    return p;
}

// Each row makes one change between snapshot and plan and names the flags it should raise. Of
// these rows only the deck change, 6 to 2, makes a shuffle due. Codes 8, 20 and 100 want a rebuild
// although nothing changed, so the code alone decides there.
TEST(TableDialogPlan, ComparisonCases) {
    struct Case {
        const char* name;
        int code;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(PlayerRecord&);
        bool rebuild;
        bool checkpoint;
        bool shuffleDue;
    };
    const Case cases[] = {
        {"no change", 3, [](PlayerRecord&) {}, false, false, false},
        {"decks", 3, [](PlayerRecord& p) { p.Decks = 2; }, true, false, true},
        {"casino change", 4, [](PlayerRecord& p) { p.CasinoNumber = 40; }, false, true, false},
        {"same casino again", 4, [](PlayerRecord& p) { p.CasinoNumber = 12; }, false, false, false},
        {"casino, logging off", 4,
         [](PlayerRecord& p) {
             // The casino goes from 12 to 40 as in the earlier row, but logging is switched off in
             // the same dialog. No checkpoint row is wanted, so the option's value after the
             // change counts, not the one at the snapshot.
             p.CasinoNumber = 40;
             SetOption(p, Opt::LogAllHands, false);
         },
         false, false, false},
        {"drills always rebuild", 8, [](PlayerRecord&) {}, true, false, false},
        {"tracking always rebuilds", 100, [](PlayerRecord&) {}, true, false, false},
        {"seat selection rebuilds", 20, [](PlayerRecord&) {}, true, false, false},
        {"insurance", 3, [](PlayerRecord& p) { SetOption(p, Opt::Insurance, false); }, true, false, false},
        {"tipping (second test)", 3, [](PlayerRecord& p) { SetOption(p, Opt::TippingAllowed, true); }, true,
         false, false},
        {"soft 17 on the Ultra-Real felt", 3,
         [](PlayerRecord& p) {
             // Both options go on after the snapshot and a rebuild is wanted; the next row shows
             // that DealerHitsSoft17 by itself wants none.
             SetOption(p, Opt::UltraReal, true);
             SetOption(p, Opt::DealerHitsSoft17, true);
         },
         true, false, false},
        {"soft 17 elsewhere", 3, [](PlayerRecord& p) { SetOption(p, Opt::DealerHitsSoft17, true); }, false,
         false, false},
        {"dealer doesn't wait", 3, [](PlayerRecord& p) { SetOption(p, Opt::DealerDoesntWaitForBet, true); },
         false, false, false},
        {"team play shuffles instead", 3, [](PlayerRecord& p) { SetOption(p, Opt::TeamPlay, true); }, false,
         false, false},
    };
    for (const Case& c : cases) {
        PlayerRecord p = OrdinaryPlayer();
        // The snapshot must come before the change, otherwise the plan would compare the player
        // with itself and the deck row would find no difference.
        const TableSnapshot before = TakeTableSnapshot(p, c.code);
        c.change(p);
        const TableDialogPlan plan = PlanTableDialog(p, before, {.Code = c.code});
        EXPECT_EQ(plan.Rebuild, c.rebuild) << c.name;
        EXPECT_EQ(plan.CheckpointRow, c.checkpoint) << c.name;
        EXPECT_EQ(plan.ShuffleDue, c.shuffleDue) << c.name;
        EXPECT_FALSE(plan.SetupTournament) << c.name;
    }
}

// A tournament in force at the snapshot wants a rebuild even though nothing changed. One switched
// on after it, 2 to 1, wants the tournament set up instead, with no separate rebuild.
TEST(TableDialogPlan, RunningTournamentAlwaysRebuildsAndASwitchedOnOneSetsUp) {
    PlayerRecord p = OrdinaryPlayer();
    p.TournamentMode = 0;
    TableSnapshot before = TakeTableSnapshot(p, 3);
    EXPECT_TRUE(PlanTableDialog(p, before, {}).Rebuild);

    p = OrdinaryPlayer();
    SetOption(p, Opt::UltraReal, true);
    before = TakeTableSnapshot(p, 3);
    p.TournamentMode = 1;
    // SizeClass 3 is what asks for the smaller table size in this plan.
    const TableDialogPlan plan = PlanTableDialog(p, before, {.SizeClass = 3});
    EXPECT_TRUE(plan.SetupTournament);
    EXPECT_TRUE(plan.SmallerTableSize);
    EXPECT_FALSE(plan.Rebuild);
    // The plan call itself cleared Ultra-Real in the record, which was on when the snapshot was
    // taken.
    EXPECT_FALSE(GetOption(p, Opt::UltraReal));
}

TEST(TableDialogPlan, MultipleActionRestrictionsCountAsChanges) {
    PlayerRecord p = OrdinaryPlayer();
    SetOption(p, Opt::MultipleAction, true);
    SetOption(p, Opt::TippingAllowed, true);
    p.Players = 6;
    // Taken ahead of the restrictions on purpose: cutting the players from 6 to 4 then shows as a
    // difference and leads to the rebuild. A snapshot taken after them would hide it.
    const TableSnapshot before = TakeTableSnapshot(p, 3);
    ApplyMultipleActionRestrictions(p);  // before the dialog
    EXPECT_EQ(p.Players, 4);
    const TableDialogPlan plan = PlanTableDialog(p, before, {});
    EXPECT_TRUE(plan.Rebuild);
    EXPECT_FALSE(plan.ResetFormat);

    // ResetFormat needs Multiple Action on in the snapshot and off now, which is why the plan
    // above, with the option still on, left it false.
    SetOption(p, Opt::MultipleAction, false);
    EXPECT_TRUE(PlanTableDialog(p, before, {}).ResetFormat);
}

TEST(TableDialogPlan, OptionRules) {
    // Seven and 1/2 on: no insurance, late surrender and dealer wins ties; off again: insurance
    // back, ties off, surrender kept.
    PlayerRecord p = OrdinaryPlayer();
    TableSnapshot before = TakeTableSnapshot(p, 3);
    SetOption(p, Opt::SevenAndAHalf, true);
    SetOption(p, Opt::AnimateCards, true);
    // The returned plan is dropped here and below because these checks read only the options the
    // call writes back.
    PlanTableDialog(p, before, {});
    EXPECT_FALSE(GetOption(p, Opt::Insurance));
    EXPECT_TRUE(GetOption(p, Opt::LateSurrender));
    EXPECT_TRUE(GetOption(p, Opt::DealerWinsTies));
    EXPECT_FALSE(GetOption(p, Opt::AnimateCards));
    // A fresh snapshot is needed so that the option counts as on before and off now; the first one
    // was taken with it still off.
    before = TakeTableSnapshot(p, 3);
    SetOption(p, Opt::SevenAndAHalf, false);
    PlanTableDialog(p, before, {});
    EXPECT_TRUE(GetOption(p, Opt::Insurance));
    EXPECT_FALSE(GetOption(p, Opt::DealerWinsTies));
    EXPECT_TRUE(GetOption(p, Opt::LateSurrender));

    // Double Exposure: both peeks on, insurance off; with Super 7's the peeks end up off.
    p = OrdinaryPlayer();
    before = TakeTableSnapshot(p, 3);
    SetOption(p, Opt::DoubleExposure, true);
    PlanTableDialog(p, before, {});
    EXPECT_TRUE(GetOption(p, Opt::DealerPeeksOn10));
    EXPECT_TRUE(GetOption(p, Opt::DealerPeeksOnAce));
    EXPECT_FALSE(GetOption(p, Opt::Insurance));
    // The same snapshot serves again, but the record now carries the peeks switched on by the
    // first call, so this call has to take them off.
    SetOption(p, Opt::Super7s, true);
    PlanTableDialog(p, before, {});
    EXPECT_FALSE(GetOption(p, Opt::DealerPeeksOn10));
    EXPECT_FALSE(GetOption(p, Opt::DealerPeeksOnAce));

    // The dealer-error switch follows the four error kinds.
    p = OrdinaryPlayer();
    SetOption(p, Opt::BustOn21OrLess, true);
    // The snapshot already contains the new error option, so the switch and FoulShown follow the
    // record's present state and not a change in this option.
    const TableDialogPlan plan = PlanTableDialog(p, TakeTableSnapshot(p, 3), {});
    EXPECT_TRUE(GetOption(p, Opt::DealerErrors));
    EXPECT_TRUE(plan.FoulShown);
}

// Head-On with warped tens and aces: the green felt with red texts; either option alone keeps the
// player's colours.
TEST(TableDialogPlan, HeadOnWithWarpedCardsTakesTheGreenFeltAndRedTexts) {
    for (const auto& [headOn, warped] :
         {std::pair{true, true}, std::pair{true, false}, std::pair{false, true}}) {
        PlayerRecord p = OrdinaryPlayer();
        p.FeltColor = 0x123456;
        p.MoneyTextColor = 0x654321;
        const TableSnapshot before = TakeTableSnapshot(p, 3);
        SetOption(p, Opt::HeadOn, headOn);
        SetOption(p, Opt::WarpedTensAces, warped);
        PlanTableDialog(p, before, {.TablePictureWidth = 1024});
        const bool both = headOn && warped;
        // The low byte is the red part of these colours, so 0x0000FF is the red the texts take.
        EXPECT_EQ(p.FeltColor, both ? 0x008000 : 0x123456) << headOn << warped;
        EXPECT_EQ(p.MoneyTextColor, both ? 0x0000FF : 0x654321) << headOn << warped;
    }
}

TEST(TableDialogPlan, HeadOnKeepsEightDecksOnlyOnTheWideTable) {
    for (const auto& [width, decks] : {std::pair{1024, 8}, std::pair{800, 6}}) {
        PlayerRecord p = OrdinaryPlayer();
        SetOption(p, Opt::HeadOn, true);
        p.TournamentMode = 0;
        const TableSnapshot before = TakeTableSnapshot(p, 3);
        // Raised after the snapshot: width 1024 keeps the 8 decks, while 800 cuts them to 6 and
        // sets DecksReducedForHeadOn.
        p.Decks = 8;
        const TableDialogPlan plan = PlanTableDialog(p, before, {.TablePictureWidth = width});
        EXPECT_EQ(p.Decks, decks) << width;
        EXPECT_EQ(plan.DecksReducedForHeadOn, decks == 6) << width;
        // The record went in with mode 0, so the call itself moved it to 2, and no tournament is
        // set up.
        EXPECT_EQ(p.TournamentMode, 2) << "Head-On is never a tournament";
        EXPECT_FALSE(plan.SetupTournament);
    }
}

// --- New session -----------------------------------------------------------------------------

TEST(NewSession, KeepBankrollMatrix) {
    struct Case {
        const char* choice;
        bool keepTrip, keepSession, tournament;
        bool proceed, reset;
    };
    // Outside a tournament "1" resets the money unless keepSession is set, "0" resets it unless
    // keepTrip is set, and an empty choice stops the new session. In a tournament the session
    // proceeds and resets whatever the choice and both boxes say.
    const Case cases[] = {
        {"1", false, false, false, true, true}, {"1", false, true, false, true, false},
        {"1", true, false, false, true, true},  {"0", false, false, false, true, true},
        {"0", true, false, false, true, false}, {"0", false, true, false, true, true},
        {"", true, true, false, false, false},  {"", false, false, false, false, false},
        {"1", true, true, true, true, true},    {"", true, true, true, true, true},
    };
    for (const Case& c : cases) {
        const NewSessionPlan plan = PlanNewSession(c.choice, c.keepTrip, c.keepSession, c.tournament);
        EXPECT_EQ(plan.Proceed, c.proceed) << c.choice << c.keepTrip << c.keepSession << c.tournament;
        EXPECT_EQ(plan.ResetMoney, c.reset) << c.choice << c.keepTrip << c.keepSession << c.tournament;
    }
    EXPECT_TRUE(PlanNewLog2().ResetMoney);
}

// The first argument tells the callers apart: "FF" is start-up, which skips the dialog and settles
// on "0", the choice for which PlanNewSession looks at keepTrip. A tournament also skips the
// dialog but raises the session counter.
TEST(NewSession, OpeningByCaller) {
    const NewSessionOpening atStart = OpenNewSession("FF", false);
    EXPECT_FALSE(atStart.ShowDialog);
    EXPECT_FALSE(atStart.ClearStatus);
    EXPECT_EQ(atStart.Choice, "0");  // the trip box decides at start-up
    const NewSessionOpening menu = OpenNewSession("1", false);
    EXPECT_TRUE(menu.ShowDialog);
    EXPECT_EQ(menu.Choice, "x");
    const NewSessionOpening tournament = OpenNewSession("", true);
    EXPECT_FALSE(tournament.ShowDialog);
    EXPECT_TRUE(tournament.RaiseSessionCounter);
}

// --- The pause bar ------------------------------------------------------------------------------

TEST(PauseBar, BlinksGreyFirstThenBlue) {
    // The blink keeps its own phase between ticks, so a new object starts with grey.
    PauseBlink blink;
    EXPECT_EQ(blink.Tick(), PauseBlink::kGrey);
    EXPECT_EQ(blink.Tick(), PauseBlink::kBlue);
    EXPECT_EQ(blink.Tick(), PauseBlink::kGrey);
    EXPECT_EQ(PauseBarHeight(600, 500), 76);
    EXPECT_EQ(PauseBarHeight(500, 500), kPauseBarDesignHeight);
}

}  // namespace
}  // namespace ovanta
