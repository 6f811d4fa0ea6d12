#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "ExitDriver.h"
#include "Journey.h"
#include "MenuPath.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "helper/Helper.h"
#include "helper/HelperFigure.h"
#include "settings/frmenvopt.h"
#include "shell/ToolBands.h"
#include "shell/frmtableView.h"
#include "support/SystemInput.h"
#include "support/frmtableProbe.h"
#include "table_input/frmchips.h"

namespace ovanta {
namespace {

class PauseTable : public test::ProgramTest {
  protected:
    QString Status(test::Journey& j) {
        const QLabel& box = *frmtableProbe::Controls(j.Window()).statbox;
        return box.isVisible() ? box.text() : QString();
    }
    // The sign a paused table shows, on every table: the helper of the realistic table may say it
    // too, but a person who looks up later must still see why the dealer waits.
    bool SignShown(test::Journey& j) { return Status(j) == QStringLiteral(" Game Paused "); }
    int BettingTimeMs(test::Journey& j) {
        return static_cast<int>(1000 * j.TheGame().Start.Run.BetInsureTime);
    }
    // Taps `keys` once, at the first look (every millisecond, also inside the program's own waits)
    // that finds `when` true; `tapped` tells whether they came.
    void TapWhen(QString keys, std::function<bool()> when) {
        tapped = false;
        m_look = std::make_unique<QTimer>();
        m_look->setInterval(1);
        QObject::connect(m_look.get(), &QTimer::timeout, [this, keys, when = std::move(when)] {
            if (tapped || !when()) return;
            tapped = true;
            for (const QChar key : keys)
                test::SystemInput::Tap(key);
        });
        m_look->start();
    }
    bool tapped = false;
    std::unique_ptr<QTimer> m_look;
};

class PauseJourney : public PauseTable, public ::testing::WithParamInterface<test::TableFamily> {};
using PauseJourneyAtSevenSeats = PauseTable;

// The seven-seat table whose dealer deals without waiting for bets: the pause key between rounds
// keeps the dealer waiting however long the person thinks; the person's own deal deals, and the
// sign goes with it.
TEST_P(PauseJourney, BetweenRoundsNothingIsDealtUntilThePersonDeals) {
    test::Journey j(m_data, m_lock, GetParam());
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::DealerDoesntWaitForBet, true); }));
    TableModel& t = j.Table();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    const auto signShown = [&] { return SignShown(j); };
    j.Tap('z');
    ASSERT_TRUE(j.Until(signShown, 5000, "the sign"));
    const std::uint32_t epoch = t.RoundEpoch;
    // Four times the dealer's time to take bets.
    j.Settle(static_cast<int>(4000 * j.TheGame().Start.Run.BetInsureTime));
    EXPECT_EQ(t.RoundEpoch, epoch) << "the paused table dealt by itself: " << j.State();
    EXPECT_TRUE(signShown());

    ASSERT_TRUE(j.StackDeal({10, 8}, 9, 10));
    j.Tap('g');
    ASSERT_TRUE(j.Until([&] { return t.RoundEpoch != epoch; }, 10000, "the person's deal")) << j.State();
    EXPECT_NE(Status(j), QStringLiteral(" Game Paused "));
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    ASSERT_EQ(j.TakesABetAndDeals(), "");
}

// The pause key during a hand under option 110: the person plays the hand on, and the round's end
// does not end the pause: the dealer waits, also after a chip is carried to the circle, until the
// person's own deal.
TEST_P(PauseJourney, APauseDuringAHandOutlastsItsRound) {
    test::Journey j(m_data, m_lock, GetParam());
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::DealerDoesntWaitForBet, true); }));
    TableModel& t = j.Table();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    ASSERT_TRUE(j.DealToDecision({10, 8}, 9, 10)) << j.State();
    const auto signShown = [&] { return SignShown(j); };
    j.Tap('z');
    ASSERT_TRUE(j.Until(signShown, 5000, "the sign"));
    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    EXPECT_FALSE(t.HandInProgress);
    const std::uint32_t epoch = t.RoundEpoch;
    const int window = static_cast<int>(1000 * j.TheGame().Start.Run.BetInsureTime);
    // Twice the dealer's time to take bets, a chip moved, and twice again.
    j.Settle(2 * window);
    ASSERT_EQ(t.RoundEpoch, epoch) << "the paused table dealt by itself: " << j.State();
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    j.Settle(2 * window);
    EXPECT_EQ(t.RoundEpoch, epoch) << "a chip carried to the circle ended the pause: " << j.State();
    EXPECT_TRUE(signShown()) << "the waiting table tells why";
    ASSERT_EQ(j.TakesABetAndDeals(), "");
}

// The pause key is a command, not a play: pressed while the winnings fly to the circle it holds the
// dealer, who would otherwise deal the next round with the winnings riding.
TEST_P(PauseJourney, APauseWhileTheWinningsFlyHoldsTheDealer) {
    test::Journey j(m_data, m_lock, GetParam());
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::DealerDoesntWaitForBet, true); }));
    TableModel& t = j.Table();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    // The user's 20 beats the dealer's 17.
    ASSERT_TRUE(j.StackDeal({10, 10}, 10, 7));
    j.Tap('g');
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    TapWhen(QStringLiteral("z"),
            [&] { return t.HandInProgress && j.Window().ViewAdapter().FlyingStack().ChipsMoving; });
    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    ASSERT_TRUE(tapped) << "no chips flew";
    const int rounds = t.ShoeState.ShoeRound;
    j.Settle(4 * BettingTimeMs(j));
    EXPECT_EQ(t.ShoeState.ShoeRound, rounds) << "the dealer dealt with the winnings riding: " << j.State();
    EXPECT_TRUE(SignShown(j)) << Status(j).toStdString();
    ASSERT_EQ(j.TakesABetAndDeals(), "");
}

// A deal asked for while the computer players still bet is the person's own deal: it deals when
// they are done, and the pause ends with it, so the next round's dealer deals by himself again.
TEST_F(PauseJourneyAtSevenSeats, ADealWhileTheComputersBetEndsThePause) {
    test::Journey j(m_data, m_lock, test::TableFamily::DealerAtTop);
    // A new player's pace: the computer players take their time to bet.
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::DealerDoesntWaitForBet, true);
        p.DealerSpeeds = {60, 60, 50, 60};
        p.PlayerSpeed = 10;
    }));
    TableModel& t = j.Table();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    ASSERT_TRUE(j.DealToDecision({10, 10}, 10, 7)) << j.State();
    j.Tap('z');
    ASSERT_TRUE(j.Until([&] { return SignShown(j); }, 5000, "the sign"));
    const int rounds = t.ShoeState.ShoeRound;
    ASSERT_TRUE(j.StackDeal({10, 10}, 10, 7));
    TapWhen(QStringLiteral("g"), [&] { return t.Phase == RoundPhase::Betting && t.ComputerBetWait; });
    j.Tap('s');
    ASSERT_TRUE(j.Until([&] { return t.ShoeState.ShoeRound != rounds; }, 30000, "the person's deal"))
        << j.State();
    ASSERT_TRUE(tapped) << "no computer player bet";
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    EXPECT_EQ(t.ShoeState.ShoeRound, rounds + 1) << j.State();
    EXPECT_FALSE(SignShown(j));
    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    // The winnings ride: the dealer deals them once the betting time is up.
    ASSERT_TRUE(j.Until([&] { return t.ShoeState.ShoeRound == rounds + 2; }, 4 * BettingTimeMs(j),
                        "the dealer's own deal"))
        << "the table stayed paused";
}

// A deal asked for while the computer players bet, then the pause key before they are done: the
// pause wins, and OK in Settings, which opens the betting anew, deals nothing either.
TEST_F(PauseJourneyAtSevenSeats, APauseAfterAQueuedDealOutlastsOkInSettings) {
    test::Journey j(m_data, m_lock, test::TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::DealerDoesntWaitForBet, true);
        p.DealerSpeeds = {60, 60, 50, 60};
        p.PlayerSpeed = 10;
    }));
    TableModel& t = j.Table();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    ASSERT_TRUE(j.DealToDecision({10, 10}, 10, 7)) << j.State();
    const int rounds = t.ShoeState.ShoeRound;
    TapWhen(QStringLiteral("gz"), [&] { return t.Phase == RoundPhase::Betting && t.ComputerBetWait; });
    j.Tap('s');
    ASSERT_TRUE(j.Until([&] { return tapped && j.Quiet() && t.StepAllowed; }, 30000, "the betting's end"))
        << j.State();
    EXPECT_EQ(t.ShoeState.ShoeRound, rounds) << "the queued deal dealt on the paused table: " << j.State();
    ASSERT_TRUE(j.Until([&] { return SignShown(j); }, 5000, "the sign"));

    test::ExitDriver settings;
    settings.Await("Settings", test::Modal<frmenvopt>()).Click("OK", test::ModalControl("cmdOptOK"));
    settings.Start();
    test::ClickMenuPath(j.Window(), j.Window().Tools().MenuPopup(),
                        {QStringLiteral("Options"), QStringLiteral("Settings")});
    ASSERT_TRUE(j.ClickBar(QStringLiteral("Menu")));
    ASSERT_TRUE(j.Until([&] { return settings.Done() || !settings.Fault().empty(); }, 30000, "Settings"));
    ASSERT_EQ(settings.Fault(), "");
    ASSERT_TRUE(j.UntilBet()) << j.State();
    j.Settle(2 * BettingTimeMs(j));
    EXPECT_EQ(t.ShoeState.ShoeRound, rounds) << "the paused table dealt: " << j.State();
    EXPECT_TRUE(SignShown(j)) << Status(j).toStdString();
    ASSERT_EQ(j.TakesABetAndDeals(), "");
}

using PauseTournament = PauseTable;

// "Click for all" shows the seats' chips with the tournament paused and gives the tournament back
// as it found it: a running one runs again, its dealer dealing by himself; a paused one stays
// paused, its minutes uncounted.
TEST_F(PauseTournament, ClickForAllGivesTheTournamentBackAsItFoundIt) {
    test::Journey j(m_data, m_lock, test::TableFamily::Tournament);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::SuppressChipCount, true); }));
    TableModel& t = j.Table();
    frmtable& w = j.Window();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    QPushButton* go = w.GoButton();
    QPushButton* all = w.ChipStandingsButton();
    ASSERT_TRUE(all != nullptr && all->isVisible());
    const auto lookAtAllChips = [&] {
        test::ExitDriver d;
        d.Await("Show Bankrolls", test::Modal<frmchips>()).Click("Show Table", [] {
            auto* window = dynamic_cast<frmchips*>(QApplication::activeModalWidget());
            return window != nullptr ? static_cast<QWidget*>(window->cmdTable()) : nullptr;
        });
        d.Start();
        test::SystemInput::Click(*all, all->rect().center());
        EXPECT_TRUE(j.Until([&] { return d.Done() || !d.Fault().empty(); }, 10000, "Show Bankrolls"));
        EXPECT_EQ(d.Fault(), "");
    };

    test::SystemInput::Click(*go, go->rect().center());
    ASSERT_TRUE(j.Until([&] { return go->text() == QStringLiteral("Continue"); }, 5000, "the pause"));
    const int rounds = t.ShoeState.ShoeRound;
    lookAtAllChips();
    EXPECT_EQ(go->text(), QStringLiteral("Continue"));
    EXPECT_FALSE(frmtableProbe::Timer2(w).isActive()) << "the minutes count on a paused tournament";
    j.Settle(2 * BettingTimeMs(j));
    EXPECT_EQ(t.ShoeState.ShoeRound, rounds) << "the paused tournament dealt: " << j.State();

    test::SystemInput::Click(*go, go->rect().center());
    ASSERT_TRUE(j.Until([&] { return go->text() == QStringLiteral("Pause"); }, 5000, "the tournament again"));
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    lookAtAllChips();
    EXPECT_EQ(go->text(), QStringLiteral("Pause"));
    ASSERT_TRUE(j.Until([&] { return t.ShoeState.ShoeRound != rounds; }, 4 * BettingTimeMs(j),
                        "the dealer's own deal"))
        << "the dealer stopped dealing by himself";
}

INSTANTIATE_TEST_SUITE_P(Families, PauseJourney,
                         ::testing::Values(test::TableFamily::DealerAtTop, test::TableFamily::UltraReal),
                         [](const ::testing::TestParamInfo<test::TableFamily>& row) {
                             return std::string(row.param == test::TableFamily::UltraReal ? "UltraReal"
                                                                                          : "SevenSeats");
                         });

}  // namespace
}  // namespace ovanta
