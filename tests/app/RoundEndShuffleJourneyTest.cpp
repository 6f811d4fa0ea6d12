// The shuffle at a round's end as a person meets it: the whole program with a new player's
// defaults, input through the window system's queue, the dealer's own pauses.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstdint>
#include <string>

#include "Journey.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "platform/LogDatabase.h"
#include "shell/frmtableView.h"
#include "support/SystemInput.h"
#include "support/frmtableProbe.h"

namespace ovanta {
namespace {

using test::InputWay;
using test::Journey;
using test::TableAction;
using test::TableFamily;

class RoundEndShuffleJourneyTest : public test::ProgramTest {};

// A person closes the table while the dealer shuffles after the round: the round given up starts
// no betting phase and offers no foul claim behind the closed window.
TEST_F(RoundEndShuffleJourneyTest, ATableClosedInTheShuffleStartsNoNextRound) {
    Journey j(m_data, m_lock, TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        p.RoundsPerShoe = 1;     // every round ends with a shuffle
        p.DealerSpeeds[0] = 40;  // the dealer's pause, the shuffle's among them, lasts half a second
        SetOption(p, Opt::InsurancePayoffErrors, true);  // the round's end offers the foul claim
    }));
    TableModel& t = j.Table();
    auto* foul = j.Window().findChild<QPushButton*>(QStringLiteral("cmderror"));
    ASSERT_NE(foul, nullptr);
    ASSERT_TRUE(j.UntilBet()) << j.State();
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    ASSERT_TRUE(j.StackDeal({10, 10}, 10, 8));  // 20 against 18: one decision, then the dealer
    const std::uint32_t dealt = t.RoundEpoch;
    ASSERT_TRUE(j.Do(TableAction::Deal, InputWay::Key)) << j.State();
    ASSERT_TRUE(j.Until([&] { return t.RoundEpoch != dealt && t.HandInProgress; }, 30000, "the deal"));
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    ASSERT_FALSE(foul->isEnabled()) << "the deal closes the last round's claim";

    // The close comes as a person's click on the window's close button, queued by the window
    // system as soon as the dealer's shuffle waits.
    bool closed = false;
    std::uint32_t closedAt = 0;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (closed || t.ShuffleDepth == 0 || j.Run().services.TableWaits->Depth() == 0) return;
        closed = true;
        closedAt = t.RoundEpoch;
        test::SystemInput::CloseRequest(j.Window());
    });
    watch.start();
    j.Tap('s');
    ASSERT_TRUE(j.Until([&] { return closed && !j.Window().isVisible(); }, 30000, "the close in the shuffle"))
        << j.State();
    watch.stop();
    j.Settle(1000);
    EXPECT_EQ(t.RoundEpoch, closedAt + 1) << "the round moved on after the close: " << j.State();
    EXPECT_NE(t.Phase, RoundPhase::Betting) << j.State();
    EXPECT_FALSE(foul->isEnabled()) << "the closed table offers the foul claim";
}

// A person closes the table while an animation of the round runs (a payout's chips in flight, the
// hole card turning): no later step of the round goes on behind the closed window. Nothing is
// logged, no betting phase opens and no foul claim is offered.
class ClosedDuringAnAnimation : public test::ProgramTest {
  protected:
    void CloseWhen(bool (*during)(Journey&)) {
        Journey j(m_data, m_lock, TableFamily::DealerAtTop);
        ASSERT_TRUE(j.Start([](PlayerRecord& p) {
            SetOption(p, Opt::LogAllHands, true);
            SetOption(p, Opt::InsurancePayoffErrors, true);  // the round's end would offer the foul claim
        }));
        TableModel& t = j.Table();
        auto* foul = j.Window().findChild<QPushButton*>(QStringLiteral("cmderror"));
        ASSERT_NE(foul, nullptr);
        int rowsAfterClose = 0;
        bool closed = false;
        LogDatabase& log = j.Run().services.Database;
        const int listener = log.AddAppendListener([&] { rowsAfterClose += closed ? 1 : 0; });
        ASSERT_TRUE(j.UntilBet()) << j.State();
        ASSERT_TRUE(j.BetByMouse()) << j.State();
        ASSERT_TRUE(j.StackDeal({10, 10}, 10, 7));  // 20 against 17: a win paid from the rack
        ASSERT_TRUE(j.Do(TableAction::Deal, InputWay::Key)) << j.State();
        ASSERT_TRUE(j.UntilDecision()) << j.State();
        QTimer watch;
        watch.setInterval(1);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (closed || !during(j)) return;
            closed = true;
            test::SystemInput::CloseRequest(j.Window());
        });
        watch.start();
        j.Tap('s');
        ASSERT_TRUE(j.Until([&] { return closed && !j.Window().isVisible(); }, 30000, "the close"))
            << j.State();
        watch.stop();
        j.Settle(2000);
        log.RemoveAppendListener(listener);
        EXPECT_EQ(rowsAfterClose, 0) << "a hand of the given-up round was logged: " << j.State();
        EXPECT_NE(t.Phase, RoundPhase::Betting) << j.State();
        EXPECT_FALSE(foul->isEnabled()) << "the closed table offers the foul claim";
    }
};

TEST_F(ClosedDuringAnAnimation, APayoutsChipFlight) {
    CloseWhen([](Journey& j) {
        return j.Table().Phase == RoundPhase::Settling && j.Window().ViewAdapter().FlyingStack().ChipsMoving;
    });
}

TEST_F(ClosedDuringAnAnimation, TheHoleCardsTurn) {
    CloseWhen([](Journey& j) {
        return j.Table().Phase == RoundPhase::Dealer && j.Run().services.TableWaits->Depth() > 0;
    });
}

// Team play looks for a good table before its first round only: the rounds after the search are
// dealt as ever, so the shuffle at a round's end is called out and burns the new shoe's cards.
TEST_F(RoundEndShuffleJourneyTest, AfterTeamPlaysSearchTheShuffleBurnsItsCards) {
    Journey j(m_data, m_lock, TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::TeamPlay, true);
        p.RoundsPerShoe = 1;  // every round ends with a shuffle
        p.BurnCards = 2;
    }));
    TableModel& t = j.Table();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    ASSERT_FALSE(t.TeamPlayActive) << "the search is over";
    const QLabel& status = *frmtableProbe::Controls(j.Window()).statbox;
    bool called = false;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout,
                     [&] { called = called || (status.isVisible() && status.text() == " Shuffling "); });
    watch.start();
    ASSERT_TRUE(j.DealToDecision({10, 10}, 10, 8)) << j.State();
    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    watch.stop();
    EXPECT_TRUE(called) << "the shuffle was not called out";
    EXPECT_EQ(t.ShoeState.CardsDealt, 2) << "the new shoe's burn cards: " << j.State();
    EXPECT_EQ(j.TakesABetAndDeals(), "");
}

}  // namespace
}  // namespace ovanta
