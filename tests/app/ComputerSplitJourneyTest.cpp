#include <gtest/gtest.h>

#include <QTimer>
#include <string>

#include "Journey.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "support/SystemInput.h"

namespace ovanta {
namespace {

using test::Journey;
using test::TableFamily;

class ComputerSplitJourneyTest : public test::ProgramTest {};

// The first computer player splits its eights against the dealer's 10 and 7; the hand that stays
// draws a 3 (11, which the split lets double) and then a 10, the split hand a 10. While it plays
// its hands neither Double nor Split is lit for the user, and the user's D and P pressed then leave
// its hands alone.
TEST_F(ComputerSplitJourneyTest, LightsNoButtonAndTakesNoPressOfTheUser) {
    Journey j(m_data, m_lock, TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::DoubleOnAnyHard, true);
        SetOption(p, Opt::DoubleDownAfterSplit, true);
        SetOption(p, Opt::DealerMakesObviousPlays, false);
    }));
    TableModel& t = j.Table();
    for (auto& may : j.TheGame().Layout.SeatMaySplit)
        may = -1;
    ASSERT_TRUE(j.UntilBet());
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    ASSERT_TRUE(j.StackDeal({10, 8}, 10, 7));
    j.StackComputer({8, 8}, {3, 10, 10});

    bool lit = false;
    int taps = 0;
    bool doubled = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        const int computer = j.ComputerHand();
        if (computer == 0 || !t.HandInProgress) return;
        const int seat = SeatOfHand(computer);
        for (int hand = computer; hand < computer + 5; ++hand)
            doubled = doubled || t.Bets(0, hand) > Money();
        if (t.Phase != RoundPhase::Players || SeatOfHand(t.CurrentHand) != seat ||
            t.SeatSplitCount[static_cast<std::size_t>(seat)] == 0)
            return;
        const bool on =
            j.Window().ActionEnabled(ActionButton::Double) || j.Window().ActionEnabled(ActionButton::Split);
        lit = lit || on;
        // A person who sees a lit button presses it.
        if (on && taps < 2) {
            test::SystemInput::Tap(taps == 0 ? QChar('d') : QChar('p'));
            ++taps;
        }
    });
    look.start(1);
    j.Tap('g');
    ASSERT_TRUE(
        j.Until([&] { return j.ComputerHand() > 0 && t.SeatSplitCount[SeatOfHand(j.ComputerHand())] > 0; },
                20000, "the computer player's split"));
    // The user stands on 18 when the hand waits; the round ends.
    bool stood = false;
    ASSERT_TRUE(j.Until(
        [&] {
            if (!stood && t.UserToPlay && t.HandInProgress && j.Quiet()) {
                j.Tap('s');
                stood = true;
            }
            return t.Phase == RoundPhase::Betting && !t.HandInProgress && j.Quiet();
        },
        60000, "the round's end"));
    look.stop();
    EXPECT_FALSE(lit) << "Double or Split was lit for the computer player's hand";
    EXPECT_FALSE(doubled) << "the user's press doubled the computer player's hand";
    EXPECT_EQ(j.TableShowsModel(), "");
}

}  // namespace
}  // namespace ovanta
