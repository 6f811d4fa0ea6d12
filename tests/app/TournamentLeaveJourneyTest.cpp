#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "Journey.h"
#include "QuarterHand.h"
#include "TableDeals.h"
#include "base/FileLookup.h"
#include "base/Format.h"
#include "engine/LogEncoding.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/TournamentOwnOptions.h"
#include "round/HandMoney.h"
#include "stats/frmNewTrip.h"
#include "support/SystemInput.h"
#include "table_input/TableCommands.h"
#include "table_input/TableDialogs.h"

namespace ovanta {
namespace {

namespace SI = test::SystemInput;

class TournamentLeaveJourney : public test::ProgramTest {
  protected:
    // The Stop button clicked as a person clicks, "Exit Tournament Mode" answered, and the new
    // session the table then asks about started; true once ordinary play takes bets.
    static bool ExitTournamentMode(frmtable& window, const PlayerRecord& p, const TableModel& t) {
        QPushButton* stop = window.StopButton();
        if (stop == nullptr ||
            !QTest::qWaitFor([stop] { return stop->isVisible() && stop->isEnabled(); }, 30000))
            return false;
        QTimer answer;
        bool stopped = false;
        QObject::connect(&answer, &QTimer::timeout, [&stopped] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<frmstop*>(modal); dialog != nullptr && dialog->isVisible()) {
                SI::Click(*dialog->Answer(0), dialog->Answer(0)->rect().center());
                stopped = true;
            } else if (auto* trip = qobject_cast<frmNewTrip*>(modal); trip != nullptr && trip->isVisible()) {
                if (auto* session = trip->findChild<QPushButton*>(QStringLiteral("cmdNew1")))
                    SI::Click(*session, session->rect().center());
            }
        });
        answer.start(50);
        SI::Click(*stop, stop->rect().center());
        return QTest::qWaitFor(
            [&] {
                return stopped && p.TournamentMode == 2 && t.Phase == RoundPhase::Betting &&
                       !t.HandInProgress && !t.ComputerBetWait &&
                       QApplication::activeModalWidget() == nullptr;
            },
            30000);
    }

    // A fixed-hands tournament as its settings set it up, started by its Go button; true once its
    // first round takes bets.
    static bool EnterTournament(test::Journey& j) {
        PlayerRecord& p = j.Player();
        p.TournamentMode = 1;
        p.TournamentSettings.BuyIn = 600;
        p.RoundLength = 10;
        j.Run().program.Commands().SeatTournament();
        j.Run().program.Commands().SetupTournament();
        QPushButton* go = j.Window().GoButton();
        if (!j.Until([go] { return go->isVisible() && go->isEnabled(); }, 10000, "the Go button"))
            return false;
        SI::Click(*go, go->rect().center());
        return j.UntilBet();
    }
};

// Two humans share a tournament's screen (Ann at seat 3, the user at seat 4); the Stop button and
// "Exit Tournament Mode" bring ordinary play back, where the user alone plays a round against the
// dealer's ace: the question is the user's, the money the user's own, and the win is paid to it.
TEST_F(TournamentLeaveJourney, AnOrdinaryRoundAfterATwoHumanTournament) {
    test::Journey j(m_data, m_lock, test::TableFamily::Tournament);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        for (std::size_t k = 0; k < 6; ++k) {
            p.SeatEnabled[k] = k == 2 || k == 3 ? 1 : 0;
            p.SeatPlayers.Who[k] = k == 2 || k == 3 ? 2 : 1;
        }
        p.SeatPlayers.Name[2].Assign("Ann");
        SetOption(p, Opt::HandOverSign, false);
        SetOption(p, Opt::Insurance, true);
        SetOption(p, Opt::DealerDoesntWaitForBet, false);
    }));
    TableModel& t = j.Table();
    ASSERT_TRUE(j.Until([&] { return t.TurnTaking && t.HumanPlayers == 2; }, 30000, "two humans seated"));
    QPushButton* stop = j.Window().StopButton();
    ASSERT_NE(stop, nullptr);
    ASSERT_TRUE(j.Until([stop] { return stop->isVisible() && stop->isEnabled(); }, 30000, "the Stop button"));

    // The Stop dialog's first answer, then a new session, each clicked as a person clicks.
    QTimer answer;
    bool stopped = false;
    QObject::connect(&answer, &QTimer::timeout, [&stopped] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<frmstop*>(modal); dialog != nullptr && dialog->isVisible()) {
            SI::Click(*dialog->Answer(0), dialog->Answer(0)->rect().center());
            stopped = true;
        } else if (auto* trip = qobject_cast<frmNewTrip*>(modal); trip != nullptr && trip->isVisible()) {
            trip->StartSession();
        }
    });
    answer.start(50);
    SI::Click(*stop, stop->rect().center());
    ASSERT_TRUE(j.Until([&] { return stopped && j.Player().TournamentMode == 2; }, 30000, "ordinary play"));
    ASSERT_TRUE(j.UntilBet()) << j.State();
    answer.stop();
    // The journey deals by its own key: the tournament's dealer, who deals once the betting time is
    // up, stays in ordinary play, and on a busy machine he dealt the next round before the journey
    // saw this one end.
    j.Run().DealerWaitsForBets();
    EXPECT_EQ(t.HumanPlayers, 0);
    EXPECT_FALSE(t.TurnTaking);
    EXPECT_EQ(t.Bankroll, j.Player().StartingMoney);
    // Betting is open: the bar deals and rebets.
    for (const auto& [tool, caption] : {std::pair{"cmdhit", "&Deal"}, std::pair{"cmdstand", "&Rebet"}}) {
        QToolButton* button = j.BarButton(QString::fromLatin1(tool));
        ASSERT_NE(button, nullptr) << tool;
        EXPECT_TRUE(button->isEnabled()) << tool;
        EXPECT_EQ(button->defaultAction()->text(), QString::fromLatin1(caption));
    }

    ASSERT_TRUE(j.BetByMouse()) << j.State();
    const Money bet = t.Bets(2, t.UserSpots.First);
    const Money before = j.MoneyOfUser();
    ASSERT_TRUE(j.StackDeal({10, 10}, 1, 7));
    j.Watch();
    j.AnswerInsurance(test::TableAction::Pass, test::InputWay::Key, 500);
    j.Tap('g');
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    EXPECT_EQ(j.InsuranceAnswer(), 1) << "the user was never asked: " << j.State();
    EXPECT_EQ(j.TableShowsModel(), "");
    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    // Twenty beats the dealer's eighteen.
    EXPECT_EQ(j.MoneyOfUser(), before + bet) << j.State();
    EXPECT_EQ(j.TableShowsModel(), "");
    j.Picture(QStringLiteral("tournament-left"));
}

// A Multiple Action player whose dealer waits for bets enters a tournament; the program ends in
// it and starts again. "Exit Tournament Mode" gives back the player's own game and dealer, in
// names.dat too.
TEST_F(TournamentLeaveJourney, ThePlayersOwnTableComesBackAfterARestart) {
    {
        test::Journey j(m_data, m_lock, test::TableFamily::MultipleAction);
        ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::DealerDoesntWaitForBet, false); }));
        ASSERT_TRUE(j.UntilBet()) << j.State();
        PlayerRecord& p = j.Player();
        ASSERT_TRUE(GetOption(p, Opt::MultipleAction));
        // The tournament as its settings set it up.
        p.TournamentMode = 1;
        p.TournamentSettings.BuyIn = 600;
        p.RoundLength = 10;
        j.Run().program.Commands().SeatTournament();
        j.Run().program.Commands().SetupTournament();
        ASSERT_TRUE(GetOption(p, Opt::DealerDoesntWaitForBet));
        ASSERT_FALSE(GetOption(p, Opt::MultipleAction));
    }
    test::WholeProgram again(
        m_data, m_lock, [](frmwho& who) { test::Click(who, "cmdPlay"); }, nullptr, {},
        test::TestMachine{QSize(1024, 768)});
    ASSERT_TRUE(again.Start());
    again.Activate();
    PlayerRecord& p = again.game.Player();
    ASSERT_EQ(p.TournamentMode, 1);
    ASSERT_TRUE(ExitTournamentMode(again.table, p, again.game.Table));
    EXPECT_FALSE(GetOption(p, Opt::DealerDoesntWaitForBet)) << "the dealer's wait is not the player's own";
    EXPECT_TRUE(GetOption(p, Opt::MultipleAction)) << "the Multiple Action game did not come back";
    PlayerRecord saved;
    ASSERT_TRUE(again.services.Players.ReadPlayer(again.game.PlayerNumber(), saved).Ok);
    EXPECT_FALSE(GetOption(saved, Opt::DealerDoesntWaitForBet));
    EXPECT_TRUE(GetOption(saved, Opt::MultipleAction));
}

// A hand lost in ordinary play, a tournament, and "Exit Tournament Mode" into a new session that
// keeps the bankroll: the session's first Log row holds the money the table holds, and the table
// takes a bet and deals.
TEST_F(TournamentLeaveJourney, TheKeptMoneyOpensTheNewSessionInTheLog) {
    test::Journey j(m_data, m_lock, test::TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::DealerDoesntWaitForBet, false);
        p.KeepBankrollFlags.Session = -1;
    }));
    TableModel& t = j.Table();
    PlayerRecord& p = j.Player();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    // Sixteen stands against the dealer's nineteen.
    ASSERT_TRUE(j.StackDeal({10, 6}, 10, 9));
    j.Tap('g');
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    const Money kept = j.MoneyOfUser();
    ASSERT_LT(kept, p.StartingMoney);
    ASSERT_TRUE(EnterTournament(j)) << j.State();

    ASSERT_TRUE(ExitTournamentMode(j.Window(), p, t)) << j.State();
    EXPECT_EQ(j.MoneyOfUser(), kept);
    std::optional<LogRow> opening;
    ASSERT_TRUE(j.Run().services.Log.LastRowOfUser(static_cast<std::int16_t>(j.TheGame().PlayerNumber()),
                                                   LogStore::RowKind::CheckpointOrTournament, opening));
    ASSERT_TRUE(opening.has_value());
    EXPECT_EQ(opening->logbj.value_or(' '), 'C');
    EXPECT_EQ(FromDoubledMoney(opening->currentmoney), kept) << "the session's first row";
    ASSERT_EQ(j.TakesABetAndDeals(), "");
}

struct QuarterLeave {
    const char* name;
    bool restart;  // the program closed inside the tournament and started again before the leave
};

class TournamentLeaveQuarter : public TournamentLeaveJourney,
                               public ::testing::WithParamInterface<QuarterLeave> {
  protected:
    // The player's own record in tourown.dat cut in half, as a crash or a full disk leaves it.
    void CutHolding(int playerNumber) {
        const std::filesystem::path file = ResolveFileNoCase(m_data, TournamentOwnOptionsRecord::kFileName);
        ASSERT_TRUE(std::filesystem::exists(file));
        std::filesystem::resize_file(
            file, static_cast<std::uintmax_t>(playerNumber) * TournamentOwnOptionsRecord::kSize -
                      TournamentOwnOptionsRecord::kSize / 2);
    }
};

// A surrender leaves a quarter in the player's money, which the Log's half dollars cannot hold. A
// tournament is entered, tourown.dat cut, and "Exit Tournament Mode" opens a new session that keeps
// the bankroll: the money comes back exact, quarter and all, and the table takes a bet and deals.
TEST_P(TournamentLeaveQuarter, TheOwnMoneyComesBackWithItsQuarter) {
    const QuarterLeave& c = GetParam();
    Money own;
    int playerNumber = 0;
    {
        test::Journey j(m_data, m_lock, test::TableFamily::DealerAtTop);
        ASSERT_TRUE(j.Start([](PlayerRecord& p) {
            SetOption(p, Opt::LateSurrender, true);
            SetOption(p, Opt::DealerPeeksOn10, true);
            SetOption(p, Opt::DealerDoesntWaitForBet, false);
            p.KeepBankrollFlags.Session = -1;
        }));
        ASSERT_TRUE(GetOption(j.Player(), Opt::LogAllHands));
        test::SurrenderSevenFifty(j);
        if (HasFatalFailure()) return;
        own = j.MoneyOfUser();
        ASSERT_NE(own.Raw() % (Money::kScale / 2), 0) << "no quarter to keep";
        ASSERT_TRUE(EnterTournament(j)) << j.State();
        ASSERT_NE(j.MoneyOfUser(), own) << "the tournament plays with its own chips";
        playerNumber = j.TheGame().PlayerNumber();
        if (!c.restart) {
            CutHolding(playerNumber);
            ASSERT_TRUE(ExitTournamentMode(j.Window(), j.Player(), j.Table())) << j.State();
            EXPECT_EQ(FormatNumber(j.MoneyOfUser(), "0.00"), FormatNumber(own, "0.00"));
            EXPECT_EQ(j.TableShowsModel(), "");
            ASSERT_EQ(j.TakesABetAndDeals(), "");
            return;
        }
        SI::CloseRequest(j.Window());
        ASSERT_TRUE(j.Until([&] { return j.Table().TableClosed && !j.Window().isVisible(); }, 5000,
                            "the table closed"));
    }
    CutHolding(playerNumber);
    test::WholeProgram again(
        m_data, m_lock, [](frmwho& who) { test::Click(who, "cmdPlay"); }, nullptr, {},
        test::TestMachine{QSize(1024, 768)});
    ASSERT_TRUE(again.Start());
    again.Activate();
    PlayerRecord& p = again.game.Player();
    ASSERT_EQ(p.TournamentMode, 1);
    ASSERT_TRUE(ExitTournamentMode(again.table, p, again.game.Table));
    EXPECT_EQ(FormatNumber(UserMoney(again.game.Table), "0.00"), FormatNumber(own, "0.00"));
    EXPECT_EQ(test::TableShowsModel(again.game, again.services, test::CleanFelt(again.services.Surfaces)),
              "");
}

INSTANTIATE_TEST_SUITE_P(Leaves, TournamentLeaveQuarter,
                         ::testing::Values(QuarterLeave{"InTheSameRun", false},
                                           QuarterLeave{"AfterARestartInside", true}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ovanta
