#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <ostream>
#include <string>
#include <utility>

#include "ExitDriver.h"
#include "ProgramRun.h"
#include "TableDeals.h"
#include "base/FileLookup.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/PlayerCompanionFiles.h"
#include "round/HandMoney.h"
#include "settings/frmenvopt.h"
#include "settings/frmtabf3.h"
#include "shell/TableCanvas.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "stats/frmNewTrip.h"
#include "support/SystemInput.h"
#include "table_input/TableCommands.h"
#include "table_input/TableDialogTools.h"
#include "table_input/TableDialogs.h"

namespace ovanta {
namespace {

namespace Input = test::SystemInput;
using test::ExitDriver;

const QString kPlayer = QStringLiteral("Ann");
const QString kPalmGrove = QStringLiteral("Palm Grove Resort");
constexpr int kMultipleActionPicture = 6;
constexpr int kSevenSeatsPicture = 3;
constexpr int kTournamentPicture = 7;
constexpr int kHeadOnPicture = 8;

// The Stop dialog's answers used here.
constexpr int kExitTournamentMode = 0;
constexpr int kExitProgram = 1;
constexpr int kPlayerScreen = 4;

// Table Format's picture `number`, its tab turned to first, clicked as a person does.
bool ClickFormatPicture(int number) {
    auto* dialog = qobject_cast<frmtabf3*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return false;
    QToolButton* picture = dialog->Picture(number);
    for (QWidget* page = picture; page != nullptr; page = page->parentWidget())
        if (dialog->Tabs()->indexOf(page) >= 0) dialog->Tabs()->setCurrentWidget(page);
    if (!picture->isVisible()) return false;
    Input::Click(*picture, picture->rect().center());
    return true;
}

// A new player's table `picture`, the first game of `casino`.
test::WholeProgram::Answer NewPlayerAt(int picture, const QString& casino) {
    return [picture, casino](frmwho& who) { test::WalkNewUser(who, kPlayer, picture, casino); };
}

// The program as main() composes it, on the 1024x768 screen the classic tables are offered on.
// The Player Screen's new instance is a stand-in that counts its starts.
struct FromTableRun : test::ComposedRun {
    FromTableRun(const std::filesystem::path& data, const std::filesystem::path& lock,
                 test::WholeProgram::Answer answer)
        : ComposedRun(data, lock, std::move(answer), [](ProgramChoices& choices) {
              choices.Start.Setup.ScreenWidth = 1024;
              choices.Start.Setup.ScreenHeight = 768;
          }) {
        whole.program.DialogHooks().Relaunch = [this] {
            ++relaunches;
            return true;
        };
    }

    // Table Format's tournament picture, then the Settings it opens on the tournament's folder:
    // seat 3 made a human's on the Multi-Player folder when asked, and OK. The table then waits for
    // Start.
    void ChooseTournament(bool seat3Human) {
        const auto settings = [] { return qobject_cast<frmenvopt*>(QApplication::activeModalWidget()); };
        ExitDriver driver;
        driver
            .Await("Table Format", [] { return qobject_cast<frmtabf3*>(QApplication::activeModalWidget()); })
            .Until("the tournament picture clicked", [] { return ClickFormatPicture(kTournamentPicture); });
        driver.Await("Settings", settings);
        if (seat3Human) {
            driver
                .Until("the Multi-Player folder",
                       [settings] {
                           frmenvopt* dialog = settings();
                           if (dialog == nullptr) return false;
                           QTabBar* folders = dialog->Folders()->tabBar();
                           Input::Click(*folders, folders->tabRect(9).center());
                           return true;
                       })
                .Click("Human Player", [settings] {
                    frmenvopt* dialog = settings();
                    return dialog != nullptr ? dialog->findChild<QRadioButton*>(QStringLiteral("optdna(1)"))
                                             : nullptr;
                });
        }
        driver
            .Click("OK",
                   [settings] {
                       frmenvopt* dialog = settings();
                       return dialog != nullptr ? dialog->findChild<QPushButton*>(QStringLiteral("cmdOptOK"))
                                                : nullptr;
                   })
            .Until("the table back", [] { return QApplication::activeModalWidget() == nullptr; });
        driver.Start();
        emit table.Tools().ToolTriggered(QStringLiteral("Options"), QStringLiteral("table format"));
        EXPECT_EQ(driver.Fault(), "");
        EXPECT_TRUE(driver.Done());
    }

    // The Go button clicked as a person clicks it; true once the round runs.
    bool Start() {
        QPushButton* go = table.GoButton();
        if (go == nullptr || !QTest::qWaitFor([go] { return go->isVisible() && go->isEnabled(); }, 10000))
            return false;
        Input::Click(*go, go->rect().center());
        return QTest::qWaitFor([go] { return go->text() == QStringLiteral("Pause"); }, 10000);
    }

    // The Stop button and the dialog's `answer`, each clicked as a person clicks; back in ordinary
    // play the new session is a session. True once the answer has been acted on.
    bool Stop(int answer) {
        QPushButton* stop = table.StopButton();
        if (stop == nullptr ||
            !QTest::qWaitFor([stop] { return stop->isVisible() && stop->isEnabled(); }, 30000))
            return false;
        QTimer person;
        bool answered = false;
        QObject::connect(&person, &QTimer::timeout, [&answered, answer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<frmstop*>(modal); dialog != nullptr && dialog->isVisible()) {
                Input::Click(*dialog->Answer(answer), dialog->Answer(answer)->rect().center());
                answered = true;
            } else if (auto* trip = qobject_cast<frmNewTrip*>(modal); trip != nullptr && trip->isVisible()) {
                if (auto* session = trip->findChild<QPushButton*>(QStringLiteral("cmdNew1")))
                    Input::Click(*session, session->rect().center());
            }
        });
        person.start(50);
        Input::Click(*stop, stop->rect().center());
        return QTest::qWaitFor([&] { return answered && QApplication::activeModalWidget() == nullptr; },
                               30000);
    }

    // The table in front, so that the keyboard's keys reach it.
    bool TableInFront() {
        table.activateWindow();
        return QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == table.windowHandle(); },
                               5000);
    }

    // Chips of the smallest rack stack that covers the minimum carried to the circle of `hand`.
    void DropOnCircle(int hand) {
        const TableLayout& l = game.Layout;
        const ChipTable& chips = services.Chips;
        int stack = 0;
        for (int k = 0; k < 7; ++k)
            if (chips.BankChipCounts[static_cast<std::size_t>(k)] > 0 &&
                chips.ChipValue[static_cast<std::size_t>(6 - k)] >= game.Table.TableMinimum) {
                stack = k;
                break;
            }
        const int count = std::max(1, chips.BankChipCounts[static_cast<std::size_t>(stack)]);
        const Point16 rack = l.BankPos[static_cast<std::size_t>(stack)];
        const Point16 circle = l.BetPos(hand);
        Input::Drag(table.frmtableX(),
                    QPoint(rack.X + l.ChipSize.Width / 2, rack.Y - (count - 1) * l.ChipStep + 2),
                    QPoint(circle.X + l.ChipSize.Width * 3 / 2, circle.Y + l.ChipSize.Height / 2));
    }

    // Whether tourown.dat still holds this player's options.
    bool OwnOptionsHeld(const std::filesystem::path& data) {
        TournamentOwnOptionsRecord kept;
        const PlayerFileStatus read =
            CompanionFiles::ReadTournamentOwnOptions(data, game.PlayerNumber(), kept);
        EXPECT_TRUE(read.Ok) << read.Message;
        return static_cast<bool>(kept.Held);
    }

    // What names.dat holds of the player.
    PlayerRecord Saved() {
        PlayerRecord saved;
        EXPECT_TRUE(services.Players.ReadPlayer(game.PlayerNumber(), saved).Ok);
        return saved;
    }

    int relaunches = 0;
};

struct BetTable {
    const char* name;
    int picture;
    const char* casino;
};
void PrintTo(const BetTable& table, std::ostream* out) {
    *out << table.name;
}

class TournamentFromTable : public test::ProgramTest, public ::testing::WithParamInterface<BetTable> {};

// A tournament chosen in Table Format from the player's table, seat 3 a second human's: Ann's
// chips carried to seat 3's circle stay there, her deal hands the bet to seat 4, whose B key bets
// the minimum, and the next deal deals both humans.
TEST_P(TournamentFromTable, BothHumansBetAndAreDealt) {
    const BetTable& from = GetParam();
    FromTableRun run(m_data, m_lock, NewPlayerAt(from.picture, QString::fromLatin1(from.casino)));
    ASSERT_TRUE(run.StartTable());
    run.ChooseTournament(true);
    ASSERT_TRUE(run.Start());
    TableModel& t = run.game.Table;
    ASSERT_EQ(t.HumanPlayers, 2);
    ASSERT_TRUE(run.TableInFront());
    // Small cards: no blackjack settles a hand before both humans are seen holding theirs.
    test::StackNext(t, {2, 15, 28, 41, 3, 16, 29, 42, 4, 17, 30, 43, 5, 18, 31, 44});

    run.DropOnCircle(18);
    ASSERT_TRUE(QTest::qWaitFor([&t] { return t.Bets(2, 18) > Money(); }, 5000))
        << "the drop came back to the rack: turn seat " << run.commands->TurnSeat() << ", turns taken "
        << t.TurnTaking << ", bankroll " << t.Bankroll.TruncatedWhole();
    const Money seat3Bet = t.Bets(2, 18);
    Input::Tap('g');
    ASSERT_TRUE(QTest::qWaitFor([&run] { return run.commands->TurnSeat() == 4; }, 5000));
    Input::Tap('b');
    ASSERT_TRUE(QTest::qWaitFor([&t] { return t.Bets(2, 24) == t.TableMinimum; }, 5000))
        << "B did nothing: " << t.Bets(2, 24).TruncatedWhole();
    Input::Tap('g');
    EXPECT_TRUE(QTest::qWaitFor([&t] { return t.HandHasCards(18) && t.HandHasCards(24); }, 10000))
        << "dealt: seat 3 " << t.HandHasCards(18) << ", seat 4 " << t.HandHasCards(24);
    EXPECT_EQ(t.Bets(2, 18), seat3Bet);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TournamentFromTable,
    ::testing::Values(BetTable{"MultipleAction", kMultipleActionPicture, "Palm Grove Resort"},
                      BetTable{"SevenSeats", kSevenSeatsPicture, ""}),
    [](const ::testing::TestParamInfo<BetTable>& param_info) { return std::string(param_info.param.name); });

using TournamentFromTableLeave = test::ProgramTest;

// From the Multiple Action table at the Palm Grove Resort into a tournament and out by "Exit
// Tournament Mode": the Multiple Action game comes back, in names.dat too, with its box ticked in
// the Settings, and tourown.dat holds nothing any more.
TEST_F(TournamentFromTableLeave, ExitTournamentModeGivesTheMultipleActionGameBack) {
    FromTableRun run(m_data, m_lock, NewPlayerAt(kMultipleActionPicture, kPalmGrove));
    ASSERT_TRUE(run.StartTable());
    PlayerRecord& p = run.game.Player();
    ASSERT_TRUE(GetOption(p, Opt::MultipleAction));
    run.ChooseTournament(false);
    ASSERT_TRUE(run.Start());
    ASSERT_FALSE(GetOption(p, Opt::MultipleAction));

    ASSERT_TRUE(run.Stop(kExitTournamentMode));
    ASSERT_EQ(p.TournamentMode, 2);
    EXPECT_TRUE(GetOption(p, Opt::MultipleAction));
    EXPECT_TRUE(GetOption(run.Saved(), Opt::MultipleAction));
    EXPECT_EQ(run.game.Table.UserSpots.Second, 0)
        << "the seven seats' two user seats, not Multiple Action's one";
    EXPECT_FALSE(run.OwnOptionsHeld(m_data));

    bool looked = false;
    test::WhenShown<frmenvopt>(
        [&looked](frmenvopt& settings) {
            QCheckBox* game = settings.OptionBox(Opt::MultipleAction);
            QCheckBox* bets = settings.OptionBox(Opt::MultipleAction1To3Bets);
            EXPECT_TRUE(game != nullptr && game->isChecked());
            EXPECT_TRUE(bets != nullptr && bets->isEnabled()) << "\"Multiple Action 1, 2 or 3 bets\" greyed";
            looked = true;
            settings.close();
        },
        &looked);
    emit run.table.Tools().ToolTriggered(QStringLiteral("Options"), QStringLiteral("Settings"));
    EXPECT_TRUE(looked);
}

// The Head-On table chosen in Table Format plays no tournament: the player's dealer who waits for
// bets comes back, in names.dat too, and tourown.dat holds nothing any more.
TEST_F(TournamentFromTableLeave, TheHeadOnTableEndsTheTournament) {
    FromTableRun run(m_data, m_lock, NewPlayerAt(kMultipleActionPicture, kPalmGrove));
    ASSERT_TRUE(run.StartTable());
    PlayerRecord& p = run.game.Player();
    SetOption(p, Opt::DealerDoesntWaitForBet, false);
    run.ChooseTournament(false);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(GetOption(p, Opt::DealerDoesntWaitForBet));
    {
        ExitDriver driver;
        driver
            .Await("Table Format", [] { return qobject_cast<frmtabf3*>(QApplication::activeModalWidget()); })
            .Until("the Head-On picture clicked", [] { return ClickFormatPicture(kHeadOnPicture); })
            .Until("the table back", [] { return QApplication::activeModalWidget() == nullptr; });
        driver.Start();
        emit run.table.Tools().ToolTriggered(QStringLiteral("Options"), QStringLiteral("table format"));
        EXPECT_EQ(driver.Fault(), "");
        EXPECT_TRUE(driver.Done());
    }
    ASSERT_TRUE(GetOption(p, Opt::HeadOn));
    ASSERT_EQ(p.TournamentMode, 2);
    const PlayerRecord saved = run.Saved();
    EXPECT_FALSE(GetOption(p, Opt::DealerDoesntWaitForBet));
    EXPECT_FALSE(GetOption(saved, Opt::DealerDoesntWaitForBet));
    EXPECT_FALSE(run.OwnOptionsHeld(m_data));
}

// The ways a tournament is left for User Setup, where the player is then reset.
struct LeaveWay {
    const char* name;
    int answer;  // of the Stop dialog; -1: the program is killed in the tournament
};
void PrintTo(const LeaveWay& way, std::ostream* out) {
    *out << way.name;
}

class TournamentLeftForSetup : public test::ProgramTest, public ::testing::WithParamInterface<LeaveWay> {};

// A player whose computer players come and go and whose dealer waits for bets enters a tournament
// from the Multiple Action table and leaves it for User Setup, where she is reset to the defaults:
// tourown.dat holds her old options no longer, and the next tournament, left by "Exit Tournament
// Mode", gives back the options she has now, not the ones from before the reset.
TEST_P(TournamentLeftForSetup, AResetEndsTheTournamentsHolding) {
    const LeaveWay& way = GetParam();
    {
        FromTableRun run(m_data, m_lock, NewPlayerAt(kMultipleActionPicture, kPalmGrove));
        ASSERT_TRUE(run.StartTable());
        PlayerRecord& p = run.game.Player();
        SetOption(p, Opt::PlayersComeAndGo, true);
        SetOption(p, Opt::DealerDoesntWaitForBet, false);
        run.ChooseTournament(false);
        ASSERT_TRUE(run.Start());
        ASSERT_TRUE(run.OwnOptionsHeld(m_data));
        if (way.answer >= 0) {
            ASSERT_TRUE(run.Stop(way.answer));
            ASSERT_FALSE(run.table.isVisible()) << "the table stayed";
        }
        EXPECT_EQ(run.relaunches, way.answer == kPlayerScreen ? 1 : 0);
    }
    FromTableRun again(m_data, m_lock, [](frmwho& who) {
        auto* names = test::Child<QLineEdit>(who, "optNames");
        names->selectAll();
        QTest::keyClicks(names, kPlayer);
        test::Click(who, "cmdReset");
        if (!QTest::qWaitFor([&who] { return who.CurrentPage() == 2; }, 5000)) {
            ADD_FAILURE() << "Reset did not lead to the table format page";
            who.reject();
            return;
        }
        test::WalkSetupPages(
            who, kMultipleActionPicture, kPalmGrove, [] {}, 3);
    });
    ASSERT_TRUE(again.StartTable());
    PlayerRecord& p = again.game.Player();
    ASSERT_EQ(p.TournamentMode, 2);
    EXPECT_FALSE(again.OwnOptionsHeld(m_data)) << "the reset player's tournament still holds her old options";
    ASSERT_FALSE(GetOption(p, Opt::PlayersComeAndGo));
    ASSERT_TRUE(GetOption(p, Opt::DealerDoesntWaitForBet));

    again.ChooseTournament(false);
    ASSERT_TRUE(again.Start());
    ASSERT_TRUE(again.Stop(kExitTournamentMode));
    ASSERT_EQ(p.TournamentMode, 2);
    EXPECT_FALSE(GetOption(p, Opt::PlayersComeAndGo)) << "a habit from before the reset came back";
    EXPECT_TRUE(GetOption(p, Opt::DealerDoesntWaitForBet)) << "a habit from before the reset came back";
    EXPECT_TRUE(GetOption(p, Opt::MultipleAction));
}

INSTANTIATE_TEST_SUITE_P(Ways, TournamentLeftForSetup,
                         ::testing::Values(LeaveWay{"PlayerScreen", kPlayerScreen},
                                           LeaveWay{"ExitProgram", kExitProgram}, LeaveWay{"Killed", -1}),
                         [](const ::testing::TestParamInfo<LeaveWay>& param_info) {
                             return std::string(param_info.param.name);
                         });

// The same player killed in the tournament starts again, plays on, and leaves by "Exit Tournament
// Mode": her Multiple Action game, her computer players who come and go and her dealer who waits
// come back, in names.dat too, and tourown.dat holds nothing any more.
TEST_F(TournamentFromTableLeave, ARestartAfterAKillGivesTheOwnOptionsBack) {
    {
        FromTableRun run(m_data, m_lock, NewPlayerAt(kMultipleActionPicture, kPalmGrove));
        ASSERT_TRUE(run.StartTable());
        PlayerRecord& p = run.game.Player();
        SetOption(p, Opt::PlayersComeAndGo, true);
        SetOption(p, Opt::DealerDoesntWaitForBet, false);
        run.ChooseTournament(false);
        ASSERT_TRUE(run.Start());
    }
    FromTableRun again(m_data, m_lock, [](frmwho& who) { test::Click(who, "cmdPlay"); });
    ASSERT_TRUE(again.whole.Start());
    again.whole.Activate();
    PlayerRecord& p = again.game.Player();
    ASSERT_NE(p.TournamentMode, 2);
    // Killed in the middle of its first round: the round goes on where it was.
    ASSERT_NE(again.table.GoButton(), nullptr);
    EXPECT_EQ(again.table.GoButton()->text().toStdString(), "Restart");
    EXPECT_EQ(again.table.StatusBox()->property("text").toString().toStdString(),
              " Press RESTART to continue round ");
    EXPECT_EQ(p.TournamentRound, 1);
    ASSERT_TRUE(again.Start()) << "Restart did not go on with the round";
    EXPECT_EQ(p.TournamentRound, 1);
    ASSERT_TRUE(again.Stop(kExitTournamentMode));
    ASSERT_EQ(p.TournamentMode, 2);
    const PlayerRecord saved = again.Saved();
    for (const PlayerRecord* record : {static_cast<const PlayerRecord*>(&p), &saved}) {
        EXPECT_TRUE(GetOption(*record, Opt::MultipleAction));
        EXPECT_TRUE(GetOption(*record, Opt::PlayersComeAndGo));
        EXPECT_FALSE(GetOption(*record, Opt::DealerDoesntWaitForBet));
    }
    EXPECT_FALSE(again.OwnOptionsHeld(m_data));
}

struct HoldingCut {
    const char* name;
    std::uintmax_t kept;  // bytes of the player's record left
    bool ownComeAndGo;    // the player's own choice survives; lost, it comes back off
};
void PrintTo(const HoldingCut& cut, std::ostream* out) {
    *out << cut.name;
}

class TournamentHoldingCut : public test::ProgramTest, public ::testing::WithParamInterface<HoldingCut> {};

// tourown.dat cut short while the program was down in a tournament: the start says so and keeps
// the file as it was; the tournament plays on, and "Exit Tournament Mode" gives back what the file
// still held and turns off what it lost: no extra game, and the dealer waits for bets again, never
// as the tournament set it.
TEST_P(TournamentHoldingCut, IsToldAtTheStartAndTheTournamentsOptionsGo) {
    const HoldingCut& c = GetParam();
    int number = 0;
    {
        FromTableRun run(m_data, m_lock, NewPlayerAt(kMultipleActionPicture, kPalmGrove));
        ASSERT_TRUE(run.StartTable());
        PlayerRecord& p = run.game.Player();
        SetOption(p, Opt::PlayersComeAndGo, true);
        SetOption(p, Opt::DealerDoesntWaitForBet, false);
        run.ChooseTournament(false);
        ASSERT_TRUE(run.Start());
        number = run.game.PlayerNumber();
    }
    const std::filesystem::path file = ResolveFileNoCase(m_data, TournamentOwnOptionsRecord::kFileName);
    const auto cutTo = static_cast<std::uintmax_t>(number - 1) * TournamentOwnOptionsRecord::kSize + c.kept;
    std::filesystem::resize_file(file, cutTo);
    FromTableRun again(m_data, m_lock, [](frmwho& who) { test::Click(who, "cmdPlay"); });
    ASSERT_TRUE(again.whole.Start());
    again.whole.Activate();
    PlayerRecord& p = again.game.Player();
    ASSERT_NE(p.TournamentMode, 2);
    std::filesystem::path copy;
    for (const auto& entry : std::filesystem::directory_iterator(m_data))
        if (entry.path().filename().string().starts_with("tourown.dat.damaged-")) copy = entry.path();
    EXPECT_FALSE(copy.empty()) << "the cut file was not kept";
    if (!copy.empty()) {
        EXPECT_EQ(std::filesystem::file_size(copy), cutTo);
    }
    // The messages that name the file.
    const auto told = [&again] {
        const auto& shown = again.services.Messages.ShownBoxes();
        return std::count_if(shown.begin(), shown.end(), [](const MessageBox::Shown& box) {
            return box.text.contains(QStringLiteral("tourown.dat"));
        });
    };
    EXPECT_EQ(told(), 1) << "the start did not tell the cut";
    ASSERT_TRUE(again.Start());
    ASSERT_TRUE(again.Stop(kExitTournamentMode));
    ASSERT_EQ(p.TournamentMode, 2);
    EXPECT_EQ(told(), 1) << "told again at the leave";
    const PlayerRecord saved = again.Saved();
    for (const PlayerRecord* record : {static_cast<const PlayerRecord*>(&p), &saved}) {
        EXPECT_FALSE(GetOption(*record, Opt::DealerDoesntWaitForBet)) << "the tournament's dealer stayed";
        EXPECT_EQ(GetOption(*record, Opt::PlayersComeAndGo), c.ownComeAndGo);
        EXPECT_FALSE(GetOption(*record, Opt::MultipleAction)) << "lost: it comes back off";
    }
    EXPECT_FALSE(again.OwnOptionsHeld(m_data));
}

INSTANTIATE_TEST_SUITE_P(Cuts, TournamentHoldingCut,
                         ::testing::Values(HoldingCut{"TheRecordCutOff", 0, false},
                                           HoldingCut{"CutAfterFourOptions", 2 + 4, true}),
                         [](const ::testing::TestParamInfo<HoldingCut>& param_info) {
                             return std::string(param_info.param.name);
                         });

// Table Format's tournament picture, then its Settings closed by their close box without OK: no
// tournament was chosen, so the Multiple Action table stays as it was, with the player's money.
TEST_F(TournamentFromTableLeave, SettingsClosedWithoutOkLeaveTheTableAsItWas) {
    FromTableRun run(m_data, m_lock, NewPlayerAt(kMultipleActionPicture, kPalmGrove));
    ASSERT_TRUE(run.StartTable());
    PlayerRecord& p = run.game.Player();
    ASSERT_TRUE(GetOption(p, Opt::MultipleAction));
    const std::int16_t format = p.TableFormat;
    const Money bankroll = run.game.Table.Bankroll;
    ExitDriver driver;
    driver.Await("Table Format", [] { return qobject_cast<frmtabf3*>(QApplication::activeModalWidget()); })
        .Until("the tournament picture clicked", [] { return ClickFormatPicture(kTournamentPicture); })
        .Await("Settings", [] { return qobject_cast<frmenvopt*>(QApplication::activeModalWidget()); })
        .CloseBox()
        .Until("the table back", [] { return QApplication::activeModalWidget() == nullptr; });
    driver.Start();
    emit run.table.Tools().ToolTriggered(QStringLiteral("Options"), QStringLiteral("table format"));
    ASSERT_TRUE(QTest::qWaitFor([&driver] { return driver.Done() || !driver.Fault().empty(); }, 10000));
    EXPECT_EQ(driver.Fault(), "");
    EXPECT_EQ(p.TournamentMode, 2);
    EXPECT_EQ(p.TableFormat, format);
    EXPECT_TRUE(GetOption(p, Opt::MultipleAction));
    EXPECT_FALSE(run.table.GoButton()->isVisible());
    EXPECT_EQ(run.game.Table.Bankroll, bankroll);
    EXPECT_FALSE(run.OwnOptionsHeld(m_data));
    EXPECT_EQ(run.Saved().TableFormat, format);
}

// A new player who picks the Tournament picture in User Setup gets the tournament table waiting for
// its Start; the buy-in is the tournament's chips, and she leaves the tournament with her own money.
TEST_F(TournamentFromTableLeave, UserSetupsTournamentPictureStartsATournament) {
    FromTableRun run(m_data, m_lock, NewPlayerAt(kTournamentPicture, ""));
    ASSERT_TRUE(run.StartTable());
    PlayerRecord& p = run.game.Player();
    ASSERT_NE(p.TournamentMode, 2) << "the tournament table in ordinary play";
    EXPECT_EQ(p.TableFormat, 3);
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(run.game.Table.Bankroll, Money::FromWhole(p.TournamentSettings.BuyIn));
    ASSERT_TRUE(run.Stop(kExitTournamentMode));
    ASSERT_EQ(p.TournamentMode, 2);
    EXPECT_EQ(UserMoney(run.game.Table), p.StartingMoney);
}

}  // namespace
}  // namespace ovanta
