/*
 * Applies the possible answers to a stopped tournament and checks both outcomes, the StopTable
 * changed in place and the StopEffects returned to the caller. An answer either carries on, ends
 * or restarts the tournament, or leaves the program, and that decides what happens to timers,
 * stakes and bankroll. Hooks take the place of the settings screen and the relaunch, so a test can
 * choose what they do or leave them empty. Tables are built afresh between cases because
 * ApplyStopAnswer overwrites its input.
 */
#include <gtest/gtest.h>

#include "table_input/TournamentStop.h"

namespace ovanta {
namespace {

Money WTournamentStop(std::int64_t whole) {
    return Money::FromWhole(whole);
}

// A timed tournament in its third round: stakes on the user's and a computer seat, a secret bet.
StopTable TimedTournament() {
    StopTable t;
    t.TournamentMode = 0;
    t.TournamentRound = 3;
    t.GoCaption = "Pause";
    t.Bankroll = WTournamentStop(740);
    t.TableFormat = 9;
    t.StepTimer = true;
    t.MinuteTimer = true;
    t.SecretBetShown = true;
    t.StartingMoney = Money::FromCents(250050);  // 2500.50
    // Bets are indexed by row, then spot. Rows 2 and 8 are emptied when the tournament ends or
    // restarts, while row 12 has to survive each answer.
    t.Bets(2, 6) = WTournamentStop(25);
    t.Bets(8, 47) = WTournamentStop(5);
    t.Bets(12, 18) = WTournamentStop(10);  // a Multiple Action bet stays
    return t;
}

TEST(TournamentStop, OneRowPerAnswer) {
    // Both timers and the secret bet start out on, so a false in a row means the answer switched
    // them off. The bankroll is in cents because the starting money, 2500.50, is not a whole
    // amount.
    struct Case {
        std::optional<int> choice;
        int mode;
        int round;
        const char* go;
        std::int64_t bankrollCents;
        int format;
        bool stepTimer;
        bool minuteTimer;
        bool secretBet;
        bool stakesCleared;
    } cases[] = {
        {0, 2, 0, "Pause", 250050, 3, false, false, false, true},
        {1, 0, 3, "Pause", 74000, 9, false, false, false, false},
        {2, 0, 0, "Start", 0, 9, false, false, false, true},
        {3, 1, 0, "Start", 0, 9, false, false, false, true},  // Settings kept the tournament
        {4, 0, 3, "Pause", 74000, 9, false, false, false, false},
        {5, 0, 3, "Pause", 74000, 9, true, true, true, false},
        {std::nullopt, 0, 3, "Pause", 74000, 9, true, true, true, false},  // Esc
        {7, 0, 3, "Pause", 74000, 9, true, true, true, false},             // stale slot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice ? *c.choice : -1);
        StopTable t = TimedTournament();
        // The settings hook moves the mode from 0 to 1, which is still a tournament, so answer 3
        // restarts at round 0. Unlike answer 2, it doesn't ask for a click on the Go button.
        StopHooks hooks{.OpenSettings = [](StopTable& s) { s.TournamentMode = 1; },
                        .Relaunch = [] { return true; }};
        const StopEffects e = ApplyStopAnswer(t, StopAnswerFrom(c.choice), hooks);
        EXPECT_EQ(t.TournamentMode, c.mode);
        EXPECT_EQ(t.TournamentRound, c.round);
        EXPECT_EQ(t.GoCaption, c.go);
        EXPECT_EQ(t.Bankroll, Money::FromCents(c.bankrollCents));
        EXPECT_EQ(t.TableFormat, c.format);
        EXPECT_EQ(t.StepTimer, c.stepTimer);
        EXPECT_EQ(t.MinuteTimer, c.minuteTimer);
        EXPECT_EQ(t.SecretBetShown, c.secretBet);
        EXPECT_EQ(t.Bets(2, 6) == Money(), c.stakesCleared);
        EXPECT_EQ(t.Bets(8, 47) == Money(), c.stakesCleared);
        // The redraw flag is per spot: spot 6 lost its stake, while spot 18 kept its bet and is
        // left alone.
        EXPECT_EQ(e.HandMoneyRedrawn[6], c.stakesCleared);
        EXPECT_EQ(t.Bets(12, 18), WTournamentStop(10));
        EXPECT_FALSE(e.HandMoneyRedrawn[18]);
        // An empty optional equals no number, so the Esc row expects false in these four checks.
        EXPECT_EQ(e.QuitProgram, c.choice == 1);
        EXPECT_EQ(e.Relaunched, c.choice == 4);
        EXPECT_EQ(e.ClickGo, c.choice == 2);
        EXPECT_EQ(e.LeftTournament, c.choice == 0);
    }
}

TEST(TournamentStop, LeavingRecordsWholeStartingMoney) {
    StopTable t = TimedTournament();
    ApplyStopAnswer(t, StopAnswer::ExitTournamentMode, {});
    // The tie goes to the even neighbour: 2500.50 becomes 2500, whereas 3.50 below becomes 4.
    // Amounts beyond 32 bits stop at the limits instead of wrapping round.
    EXPECT_EQ(t.StartingMoneyWhole, 2500);  // 2500.50 rounds half to even
    EXPECT_TRUE(t.TableReady);
    EXPECT_EQ(WholeStartingMoney(Money::FromCents(350)), 4);
    EXPECT_EQ(WholeStartingMoney(WTournamentStop(9'000'000'000)), 2147483647);
    EXPECT_EQ(WholeStartingMoney(WTournamentStop(-9'000'000'000)), -2147483648LL);
}

TEST(TournamentStop, ChangeOptionsLeavingKeepsARebuiltTable) {
    // Leaving through the settings normally switches the table format from 9 to 3. If the settings
    // have already rebuilt the table, their format 5 must stand and no switch is reported. The
    // bankroll returns to the starting money either way.
    for (bool rebuilt : {false, true}) {
        StopTable t = TimedTournament();
        StopHooks hooks{.OpenSettings =
                            [rebuilt](StopTable& s) {
                                s.TournamentMode = 2;
                                if (rebuilt) {
                                    s.TableRebuilt = true;
                                    s.TableFormat = 5;
                                }
                            },
                        .Relaunch = {}};
        const StopEffects e = ApplyStopAnswer(t, StopAnswer::ChangeOptions, hooks);
        EXPECT_EQ(t.TournamentMode, 2);
        EXPECT_EQ(t.TableFormat, rebuilt ? 5 : 3);
        EXPECT_EQ(e.FormatSwitched, !rebuilt);
        EXPECT_EQ(t.Bankroll, t.StartingMoney);
        EXPECT_EQ(t.GoCaption, "Start");
    }
}

// Both timers are on beforehand, so the false for MinuteTimer shows that it is stopped and, in
// mode 1, not started again.
TEST(TournamentStop, FixedHandsReturnOnlyRearmsTheStepTimer) {
    StopTable t = TimedTournament();
    t.TournamentMode = 1;
    ApplyStopAnswer(t, StopAnswer::ReturnToTournament, {});
    EXPECT_TRUE(t.StepTimer);
    EXPECT_FALSE(t.MinuteTimer);
}

TEST(TournamentStop, FailedRelaunchOrMissingSettingsCarriesOn) {
    StopTable t = TimedTournament();
    // Two ways of failing in one set of hooks: the relaunch reports false, and there is no
    // settings hook. Either way the tournament must go on with its timers running.
    StopHooks failing{.OpenSettings = {}, .Relaunch = [] { return false; }};
    StopEffects e = ApplyStopAnswer(t, StopAnswer::PlayerScreen, failing);
    EXPECT_TRUE(e.RelaunchFailed);
    EXPECT_FALSE(e.Relaunched);
    EXPECT_TRUE(t.SecretBetShown);
    EXPECT_TRUE(t.MinuteTimer);
    EXPECT_EQ(t.TournamentRound, 3);

    t = TimedTournament();
    e = ApplyStopAnswer(t, StopAnswer::ChangeOptions, failing);
    EXPECT_EQ(t.GoCaption, "Pause");
    EXPECT_TRUE(t.StepTimer);
}

}  // namespace
}  // namespace ovanta
