/*
 * Runs the two kinds of waits against the same interface: EventLoopWaits, which lets Qt events
 * run, and ImmediateWaits, which records its calls. The event-loop tests arm a single-shot timer
 * and then wait; whether its handler has run on return tells what the wait did. Depth counts the
 * waits in progress and must be 0 again once the outermost one returns.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "base/ImmediateWaits.h"
#include "platform/EventLoopWaits.h"

namespace ovanta {
namespace {

using WaitKind = Waits::WaitKind;

// Real event-loop waits, kept short: the tests check what runs inside and after a wait, never
// how long it took.
class EventLoopWaitsTest : public ::testing::Test {
  protected:
    Speeds speeds;
    // Built from speeds, so speeds must be declared first; a factor changed later must still reach
    // the waits.
    EventLoopWaits waits{speeds};
};

TEST_F(EventLoopWaitsTest, ZeroWaitRunsNoHandlersButDelayRunsPendingEventsOnce) {
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    waits.PausableWait(0);
    waits.AnimationDelay(0);
    EXPECT_FALSE(fired);
    waits.Delay(0);
    EXPECT_TRUE(fired);
}

TEST_F(EventLoopWaitsTest, PausableWaitLetsHandlersRunAndReenter) {
    int depthInside = -1;
    QTimer::singleShot(0, [&] {
        depthInside = waits.Depth();
        waits.PausableWait(0.005);  // a handler may start a wait of its own
    });
    waits.PausableWait(0.05);
    EXPECT_EQ(depthInside, 1);
    EXPECT_EQ(waits.Depth(), 0);
}

TEST_F(EventLoopWaitsTest, HeldChipsStretchAnimationAndPausableWaitsButNotDelay) {
    for (const WaitKind kind : {WaitKind::Animation, WaitKind::Pausable, WaitKind::Delay}) {
        SCOPED_TRACE(static_cast<int>(kind));
        bool held = true;
        bool released = false;
        waits.SetChipsHeld([&] { return held; });
        // The hold lasts 60 ms and the wait asks for 1 ms, so released is true on return only if
        // the held chips stretched the wait.
        QTimer::singleShot(60, [&] {
            held = false;
            released = true;
        });
        if (kind == WaitKind::Animation) waits.AnimationDelay(0.001);
        if (kind == WaitKind::Pausable) waits.PausableWait(0.001);
        if (kind == WaitKind::Delay) waits.Delay(0.001);
        EXPECT_EQ(released, kind != WaitKind::Delay);
        // Let the release timer of the Delay case fire before the next case.
        waits.SetChipsHeld({});
        // The timer's handler writes to locals of this pass by reference, so it has to fire before
        // they go out of scope.
        waits.PausableWait(0.08);
    }
}

TEST_F(EventLoopWaitsTest, SpeedFactorZeroEndsALongWaitAtOnce) {
    speeds.Factor = 0.0;
    waits.PausableWait(3600);
    waits.Delay(3600);
    EXPECT_EQ(waits.Depth(), 0);
}

TEST_F(EventLoopWaitsTest, BadTimesAreNoWait) {
    // NaN compares false with everything, so a plain check for seconds <= 0 would not catch it.
    for (const double seconds :
         {-5.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        waits.PausableWait(seconds);
    }
    EXPECT_EQ(waits.Depth(), 0);
}

TEST(ImmediateWaitsTest, RecordsEveryWaitWithDepthAndHeldChips) {
    ImmediateWaits waits;
    bool held = false;
    int afterDelay = 0;
    waits.SetChipsHeld([&] { return held; });
    waits.SetAfterDelay([&] { ++afterDelay; });
    // The check of the kind ends the nesting, as the inner wait is an Animation. A call is
    // recorded before this runs, so the inner one comes after its Pausable wait.
    waits.SetDuringWait([&](const ImmediateWaits::Call& call) {
        if (call.Kind == WaitKind::Pausable) waits.AnimationDelay(0.25);
    });
    waits.Delay(1.5);
    held = true;
    waits.PausableWait(2);

    ASSERT_EQ(waits.Calls().size(), 3u);
    EXPECT_EQ(waits.Calls()[0].Kind, WaitKind::Delay);
    EXPECT_DOUBLE_EQ(waits.Calls()[0].Seconds, 1.5);
    EXPECT_FALSE(waits.Calls()[0].ChipsHeld);
    EXPECT_EQ(waits.Calls()[1].Kind, WaitKind::Pausable);
    EXPECT_TRUE(waits.Calls()[1].ChipsHeld);
    EXPECT_EQ(waits.Calls()[2].Kind, WaitKind::Animation);
    EXPECT_EQ(waits.Calls()[2].Depth, 2);
    EXPECT_EQ(afterDelay, 1);  // only Delay redraws the players' pace
    EXPECT_EQ(waits.Depth(), 0);
}

}  // namespace
}  // namespace ovanta
