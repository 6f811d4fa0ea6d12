#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

#include "ProgramRun.h"
#include "TableDeals.h"
#include "base/ImmediateWaits.h"
#include "drills/frmdrills.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "play/TablePlay.h"
#include "shell/LimitSign.h"
#include "shell/SwitchTableFormat.h"
#include "shell/TableControls.h"
#include "shell/TableRound.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "shell/frmtableView.h"
#include "stats/StatsTools.h"
#include "stats/frmNewTrip.h"
#include "support/Screenshot.h"
#include "support/WidgetClicks.h"
#include "support/frmtableProbe.h"
#include "table_input/TableCommands.h"
#include "table_input/TableDialogTools.h"
#include "table_input/TableDialogs.h"
#include "table_input/TableInput.h"
#include "table_input/TableKeyInput.h"
#include "table_input/frmpause.h"

namespace ovanta {
namespace {

// The program as main() composes it, answering at once instead of waiting.
struct WiredRun : test::ComposedRun {
    WiredRun(const std::filesystem::path& data, const std::filesystem::path& lock)
        : ComposedRun(data, lock, QStringLiteral("Wire Test")) {}
    bool Start() { return StartTable() && test::PlainTopTable(game, services, table); }
    // A new betting phase with nothing on the user's circle and the next cards chosen.
    void NewRound(const std::vector<int>& cards) {
        TableModel& t = game.Table;
        t.ShoeState.CardsDealt = Shoe::kForceShuffle;
        round->OpenPlay();
        const int user = t.UserSpots.First;
        test::ReturnUserStakes(t, user);
        test::StackNext(t, cards);
        QApplication::processEvents();
    }
    // The user's money: the bankroll and every stake on the user's hands.
    Money UserMoney() const {
        const TableModel& t = game.Table;
        Money total = t.Bankroll;
        for (int kind = 0; kind < BetsTable::kKinds; ++kind)
            for (int h = t.UserSpots.First; h < t.UserSpots.First + 5; ++h)
                total += t.Bets(kind, h);
        return total;
    }
    void Trigger(const QString& tool) { emit table.Tools().ToolTriggered(QStringLiteral("Controls"), tool); }
    TableControls& Controls() { return frmtableProbe::Controls(table); }
    PlayerRecord Stored() {
        PlayerRecord stored;
        EXPECT_TRUE(services.Players.ReadPlayer(game.PlayerNumber(), stored).Ok);
        return stored;
    }
};

// Acts on the next modal dialog of this kind once it is up; a dialog that never comes fails.
template <class Dialog>
void WhenShown(std::function<void(Dialog&)> act, bool* seen = nullptr) {
    QTimer::singleShot(0, [act, seen] {
        Dialog* dialog = nullptr;
        const bool up = QTest::qWaitFor([&] {
            dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            return dialog != nullptr && dialog->isVisible();
        });
        ASSERT_TRUE(up);
        if (seen != nullptr) *seen = true;
        act(*dialog);
    });
}

void ClickSign(QWidget* sign) {
    ASSERT_TRUE(sign->isVisible());
    QTest::mouseClick(sign, Qt::LeftButton, {}, sign->rect().center());
}

using TableWiringTest = test::ProgramTest;

// The keyboard tool gives Hit the key J (typed in lower case); J then hits at the table and the
// old Hit key no longer does.
TEST_F(TableWiringTest, TheKeyboardToolRebindsHitAndTheTableFollows) {
    WiredRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    TableModel& t = run.game.Table;
    bool seen = false;
    WhenShown<frmKeys>(
        [](frmKeys& keys) {
            keys.Box(1)->setEditText(QStringLiteral("j"));
            keys.reject();
        },
        &seen);
    run.Trigger(QStringLiteral("keyboard"));
    ASSERT_TRUE(seen);
    EXPECT_EQ(run.game.Player().KeyMap.At(1), 'J');

    // User 10 and 2 against the dealer's 6; the next cards are a 5 and a ten.
    run.NewRound({10, 6, 2, 23, 5, 13});
    const int user = t.UserSpots.First;
    QTest::keyClick(&run.table, Qt::Key_B);
    QTest::keyClick(&run.table, Qt::Key_Return);
    ASSERT_TRUE(t.UserToPlay);
    const auto third = static_cast<std::size_t>(10 * user + 2);
    QTest::keyClick(&run.table, Qt::Key_H);
    EXPECT_EQ(t.HandCardValues[third], 0) << "H is no longer Hit";
    QTest::keyClick(&run.table, Qt::Key_J);
    EXPECT_EQ(t.HandCardValues[third], 5);
}

// A click on the limit sign opens the limits dialog; a preset picked there changes the sign, the
// table's limits and names.dat, and the betting goes on. During a hand the click is refused.
TEST_F(TableWiringTest, ALimitSignClickPicksAPresetAndBettingGoesOn) {
    WiredRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    TableModel& t = run.game.Table;
    PlayerRecord& player = run.game.Player();
    QLabel* sign = run.Controls().cmdlimit;
    const QString before = sign->text();
    int picked = -1;
    WhenShown<frmlimits>([&picked](frmlimits& limits) {
        for (int i = 0; i < 5 && picked < 0; ++i)
            if (i != limits.Chosen() && !limits.Preset(i)->text().isEmpty()) picked = i;
        ASSERT_GE(picked, 0);
        limits.ClickPreset(picked);
    });
    ClickSign(sign);
    ASSERT_GE(picked, 0);
    EXPECT_EQ(player.LimitChoice, picked);
    const LimitSignLook look = MakeLimitSign(player, picked, run.game.Layout.DealerSide);
    EXPECT_EQ(t.TableMinimum, look.TableMinimum);
    EXPECT_EQ(t.TableMaximum, look.TableMaximum);
    EXPECT_NE(sign->text(), before);
    EXPECT_EQ(sign->text(), QString::fromStdString(LimitSignText(look.Caption)));
    EXPECT_EQ(
        sign->palette().color(QPalette::Window).rgb() & 0xFFFFFF,
        qRgb(look.BackColor & 0xFF, (look.BackColor >> 8) & 0xFF, (look.BackColor >> 16) & 0xFF) & 0xFFFFFF);
    EXPECT_EQ(t.Phase, RoundPhase::Betting) << "the betting goes on";
    EXPECT_EQ(run.Stored().LimitChoice, picked);

    // During a hand: an error box, no dialog.
    t.HandInProgress = true;
    const std::size_t boxes = run.services.Messages.ShownBoxes().size();
    ClickSign(sign);
    t.HandInProgress = false;
    ASSERT_EQ(run.services.Messages.ShownBoxes().size(), boxes + 1);
    EXPECT_EQ(run.services.Messages.ShownBoxes().back().title, QStringLiteral("Error"));
    EXPECT_EQ(player.LimitChoice, picked);
}

// The marker sign borrows a marker and pays it back; the money is all there afterwards.
TEST_F(TableWiringTest, TheMarkerSignBorrowsAndRepays) {
    WiredRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    TableModel& t = run.game.Table;
    const Money marker = run.game.Player().StartingMoney;
    ASSERT_GT(marker, Money());
    t.Bankroll = Money::FromWhole(1);
    run.table.View().ShowControl(TableControl::Marker, true);
    WhenShown<frmmarkers>([](frmmarkers& markers) {
        markers.BorrowButton()->click();
        ASSERT_TRUE(markers.PayOffButton()->isEnabled());
        markers.ExitButton()->click();
    });
    ClickSign(run.Controls().cmdmarker);
    EXPECT_EQ(t.MarkersOutstanding, marker);
    EXPECT_EQ(t.Bankroll, Money::FromWhole(1) + marker);
    EXPECT_FALSE(run.Controls().cmdmarker->isVisible()) << "the minimum is covered again";

    WhenShown<frmmarkers>([](frmmarkers& markers) {
        markers.PayOffButton()->click();
        markers.ExitButton()->click();
    });
    run.Trigger(QStringLiteral("markers"));
    EXPECT_EQ(t.MarkersOutstanding, Money());
    EXPECT_EQ(t.Bankroll, Money::FromWhole(1));
}

// "new session" asks the New Trip/Session question; a new session moves the session counter once
// and writes one checkpoint row; Exit changes nothing.
TEST_F(TableWiringTest, ANewSessionCountsOnce) {
    WiredRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    PlayerRecord& player = run.game.Player();
    ASSERT_TRUE(GetOption(player, Opt::LogAllHands));
    EXPECT_TRUE(run.services.Tools.Has(QStringLiteral("new session")));
    EXPECT_TRUE(run.services.Tools.Has(QStringLiteral("reset stats")));
    int rows = 0;
    run.services.Database.AddAppendListener([&rows] { ++rows; });
    const std::int32_t counter = player.SessionCounter;

    WhenShown<frmNewTrip>([](frmNewTrip& dialog) { dialog.reject(); });
    run.Trigger(QStringLiteral("new session"));
    EXPECT_EQ(player.SessionCounter, counter);
    EXPECT_EQ(rows, 0);

    bool seen = false;
    WhenShown<frmNewTrip>(
        [](frmNewTrip& dialog) {
            test::SaveScreenshot(dialog, QStringLiteral("app/new-session"));
            dialog.StartSession();
        },
        &seen);
    run.Trigger(QStringLiteral("new session"));
    ASSERT_TRUE(seen);
    EXPECT_EQ(player.SessionCounter, counter + 1);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(run.Stored().SessionCounter, counter + 1);
}

// The camouflage button deals like the deal control, and its round counts as a camouflage bet;
// a click that cannot deal leaves no flag behind.
TEST_F(TableWiringTest, TheCamouflageButtonDeals) {
    WiredRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    TableModel& t = run.game.Table;
    SetOption(run.game.Player(), Opt::CamouflageButton, true);
    run.table.View().ShowControl(TableControl::Camouflage, true);
    run.NewRound({10, 6, 9, 23, 13});
    t.HandInProgress = true;
    ClickSign(run.Controls().cmdCam);
    EXPECT_FALSE(t.BetCheck.CamouflageBet) << "no deal, no flag";
    t.HandInProgress = false;

    t.BetCheck.AdvicePause = true;
    QTest::keyClick(&run.table, Qt::Key_B);
    EXPECT_EQ(t.Bets(2, t.UserSpots.First), Money()) << "keys wait while an advice is shown";
    t.BetCheck.AdvicePause = false;

    QTest::keyClick(&run.table, Qt::Key_B);
    const int dealsBefore = run.game.WorkingTallies.SessionTallies[14][1];
    ClickSign(run.Controls().cmdCam);
    EXPECT_TRUE(t.HandInProgress);
    EXPECT_FALSE(t.BetCheck.CamouflageBet) << "the deal took the flag";
    EXPECT_EQ(run.game.WorkingTallies.SessionTallies[14][1], dealsBefore + 1);
}

// "+" with Double open takes a partial double in the bet box: the hand doubles for the typed
// amount only, and wins that much more.
TEST_F(TableWiringTest, TheBetBoxDoublesForLess) {
    WiredRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    TableModel& t = run.game.Table;
    SetOption(run.game.Player(), Opt::AllowPartialDoubleDown, true);
    // User 6 and 5 against the dealer's 6 and ten; the double draws a ten, the dealer busts.
    run.NewRound({6, 6, 5, 23, 10, 13});
    const Money before = run.UserMoney();
    QTest::keyClick(&run.table, Qt::Key_B);
    const Money bet = t.Bets(2, t.UserSpots.First);
    ASSERT_GT(bet, Money::FromWhole(1));
    QTest::keyClick(&run.table, Qt::Key_Return);
    ASSERT_TRUE(t.UserToPlay);
    ASSERT_TRUE(run.table.ActionEnabled(ActionButton::Double));
    QTest::keyClick(&run.table, Qt::Key_Plus);
    ASSERT_TRUE(run.input->BetBox()->isVisible());
    QTest::keyClick(&run.table, Qt::Key_1);
    QTest::keyClick(&run.table, Qt::Key_Return);
    EXPECT_FALSE(run.input->BetBox()->isVisible());
    EXPECT_FALSE(t.HandInProgress);
    EXPECT_EQ(run.UserMoney() - before, bet + Money::FromWhole(1));
}

// A timed tournament round counts its minutes on the minute timer and shows them on the board.
TEST_F(TableWiringTest, TheMinuteTimerCountsATimedRound) {
    WiredRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    PlayerRecord& player = run.game.Player();
    player.TournamentMode = 0;
    player.MinutesPlayed = 0;
    QTimer& minutes = frmtableProbe::Timer2(run.table);
    const auto tick = [&minutes] { QMetaObject::invokeMethod(&minutes, "timeout"); };
    tick();
    tick();
    EXPECT_EQ(player.MinutesPlayed, 2);
    EXPECT_EQ(frmtableProbe::Controls(run.table).pnltour[7]->text(), QStringLiteral("2"));
    EXPECT_EQ(run.commands->State().TournamentElapsedMs, 120000);
    player.TournamentMode = 1;  // fixed hands: the play-out counts, the timer does not
    tick();
    EXPECT_EQ(player.MinutesPlayed, 2);
}

// The drills take the table over through the table-dialog comparison and a betting phase follows;
// under Seven and 1/2 a warning comes instead.
TEST_F(TableWiringTest, TheDrillsTakeTheTableOverAndBettingFollows) {
    WiredRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    TableModel& t = run.game.Table;
    t.Phase = RoundPhase::Idle;
    int drillsShown = 0;
    const auto leaveDrills = [&] {
        QTimer::singleShot(0, [&] {
            frmdrills* screen = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                screen = qobject_cast<frmdrills*>(QApplication::activeModalWidget());
                return screen != nullptr;
            }));
            ++drillsShown;
            EXPECT_TRUE(t.TableAway);
            screen->Exit->click();
        });
    };
    leaveDrills();
    run.Trigger(QStringLiteral("drills"));
    EXPECT_EQ(drillsShown, 1);
    EXPECT_FALSE(t.TableAway);
    EXPECT_EQ(t.Phase, RoundPhase::Betting);

    SetOption(run.game.Player(), Opt::SevenAndAHalf, true);
    run.Trigger(QStringLiteral("drills"));
    QApplication::processEvents();
    EXPECT_EQ(drillsShown, 1);
    ASSERT_FALSE(run.services.Messages.ShownBoxes().empty());
    EXPECT_EQ(run.services.Messages.ShownBoxes().back().title, QStringLiteral("Warning"));
    EXPECT_EQ(run.services.Messages.ShownBoxes().back().text,
              QStringLiteral("Drills are not supported when playing Seven and 1/2."));
}

// "expertise" shows User Setup at its expertise page only; the choice is stored.
TEST_F(TableWiringTest, TheExpertiseToolChangesTheExpertise) {
    WiredRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    ASSERT_NE(run.game.Player().Expertise, 1);
    bool seen = false;
    WhenShown<frmwho>([](frmwho& who) { test::Click(who, "Command3D1_1"); }, &seen);
    run.Trigger(QStringLiteral("expertise"));
    ASSERT_TRUE(seen);
    EXPECT_EQ(run.game.Player().Expertise, 1);
    EXPECT_EQ(run.Stored().Expertise, 1);
}

// The turn hand-over's sign shows the seat's caption on top of the table without waiting; a
// hand-over without the sign, or the tournament's Pause, hides it.
TEST_F(TableWiringTest, TheTurnSignShowsOnTop) {
    WiredRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    HandOverResult handOver{true, "Anna Bet", true};
    run.commands->ShowTurnSign(handOver);
    frmpause* sign = run.commands->TurnSign();
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->isVisible());
    EXPECT_FALSE(sign->isModal());
    EXPECT_TRUE(sign->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(sign->Panel3D1()->text(), QStringLiteral("Anna Bet"));
    EXPECT_TRUE(sign->Panel3D1()->isVisible());
    test::SaveScreenshot(*sign, QStringLiteral("app/turn-sign"));
    handOver.ShowSign = false;
    run.commands->ShowTurnSign(handOver);
    EXPECT_FALSE(sign->isVisible());
}

// Deck edits that would leave under half of the shoe stay out of it, with a notice once for the
// same edits; new edits are told again.
TEST_F(TableWiringTest, AShoeWithoutItsDeckEditsIsToldOnce) {
    WiredRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    auto& edits = run.game.Player().DeckEdits;
    const int cards = run.game.Table.DecksInPlay * 52;
    for (int p = 0; p < cards * 3 / 4; ++p)
        edits[static_cast<std::size_t>(p)] = -1;
    const auto notices = [&run] {
        const auto& boxes = run.services.Messages.ShownBoxes();
        return std::count_if(boxes.begin(), boxes.end(), [](const auto& box) {
            return box.text.contains(QStringLiteral("deck editor"));
        });
    };
    run.NewRound({});
    EXPECT_EQ(notices(), 1);
    run.NewRound({});
    EXPECT_EQ(notices(), 1);
    edits[static_cast<std::size_t>(cards - 1)] = -1;
    run.NewRound({});
    EXPECT_EQ(notices(), 2);
}

// A seven-seat table in play with computer players, then the play checker's advice after a hit on
// hard 20: the pictures a reader of the README sees.
TEST_F(TableWiringTest, ATableInPlayWithComputerPlayersAndTheAdvice) {
    WiredRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    PlayerRecord& player = run.game.Player();
    player.Players = 4;
    SetOption(player, Opt::WarningOnStrategyError, true);
    std::int16_t format = 3;
    ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
    TableModel& t = run.game.Table;
    run.NewRound({});
    QTest::keyClick(&run.table, Qt::Key_B);
    const int user = t.UserSpots.First;
    ASSERT_GT(t.Bets(2, user), Money());
    // A bet by key goes through the round's money drawing: the seat keeps the bet it shows.
    const int seat = SeatOfHand(user);
    ASSERT_TRUE(seat >= 3 && seat <= 5);
    EXPECT_EQ(t.HumanSeatBets[static_cast<std::size_t>(seat - 3)], t.Bets(2, user));
    // Hands are dealt in seat order, then the dealer's card; twice round, the hole card last.
    std::vector<int> hands;
    for (int h = 1; h < BetsTable::kHands; ++h)
        if (t.Bets(2, h) > Money()) hands.push_back(h);
    ASSERT_GE(hands.size(), 2U) << "computer players bet";
    const std::vector<int> others[2] = {{9, 24, 1, 15, 7, 33}, {20, 44, 8, 5, 12, 29}};
    std::vector<int> cards;
    for (int turn = 0; turn < 2; ++turn) {
        std::size_t other = 0;
        for (int h : hands) {
            const auto& mine = others[turn];
            cards.push_back(h == user ? (turn == 0 ? 10 : 13) : mine[other++ % mine.size()]);
        }
        cards.push_back(turn == 0 ? 6 : 35);
    }
    test::StackNext(t, cards);
    QTest::keyClick(&run.table, Qt::Key_Return);
    ASSERT_TRUE(t.UserToPlay);
    QApplication::processEvents();
    test::SaveScreenshot(run.table, QStringLiteral("app/table-in-play"));

    bool advised = false;
    auto* waits = dynamic_cast<ImmediateWaits*>(run.services.TableWaits.get());
    ASSERT_NE(waits, nullptr);
    waits->SetDuringWait([&](const ImmediateWaits::Call&) {
        if (advised || run.Controls().pnlerr->text() != QStringLiteral("Stand")) return;
        advised = true;
        QApplication::processEvents();
        test::SaveScreenshot(run.table, QStringLiteral("app/table-advice"));
    });
    QTest::keyClick(&run.table, Qt::Key_H);
    waits->SetDuringWait(nullptr);
    EXPECT_TRUE(advised) << "a hit on hard 20 is advised against";
}

// The whole program as main() composes it, a new player at the four-seat Ultra-Real table.
class ComposedTableTest : public test::ProgramTest {
  protected:
    bool Start(int picture = 9, const test::TestMachine& machine = {}) {
        m_run = std::make_unique<test::WholeProgram>(
            m_data, m_lock,
            [picture](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Wire Test"), picture); }, nullptr,
            test::WholeProgram::Choose{}, machine);
        if (!m_run->Start()) return false;
        m_run->Activate();
        return m_run->game.Table.GameStarted;
    }
    // The tools the table's menus offer, each checked once its menu is about to show.
    std::vector<QAction*> MenuTools() {
        for (QMenu* menu : m_run->table.findChildren<QMenu*>())
            emit menu->aboutToShow();
        return m_run->table.Tools().MenuTools();
    }
    std::unique_ptr<test::WholeProgram> m_run;
};

// Every table key that names a command reaches a registered tool, pressed at the table.
TEST_F(ComposedTableTest, EveryCommandKeyReachesARegisteredTool) {
    ASSERT_TRUE(Start());
    frmtable& table = m_run->table;
    // The Foul tools are open once the program offers a claim.
    QAction* foul = table.Tools().Tool(QStringLiteral("Controls"), QStringLiteral("Foul"));
    ASSERT_NE(foul, nullptr);
    foul->setEnabled(true);
    foul->setText(QStringLiteral("&Foul"));
    const std::array<char, 17> keys = TableKeysOf(m_run->game.Player().KeyMap);
    const struct {
        TableKey Key;
        const char* Tool;
    } commands[] = {{TableKey::ErrorInfo, "ErrorInfo"},
                    {TableKey::Pause, "Pause"},
                    {TableKey::ChangeLimits, "limits"},
                    {TableKey::Foul, "Foul"}};
    for (const auto& command : commands) {
        const QString name = QString::fromLatin1(command.Tool);
        SCOPED_TRACE(command.Tool);
        ASSERT_TRUE(m_run->services.Tools.Has(name)) << "no tool registered";
        int opened = 0;
        m_run->services.Tools.Register(name, [&opened](const TableToolContext&) { ++opened; });
        QTest::keyClick(&table, keys[static_cast<std::size_t>(command.Key)]);
        EXPECT_EQ(opened, 1) << "the key " << keys[static_cast<std::size_t>(command.Key)];
    }
}

// Every enabled tool of the menus opens a window (closed again at once); a tool without an opener
// is disabled. The commands that act on the table itself are left to the tests of the table.
TEST_F(ComposedTableTest, EveryMenuToolOpensItsWindowOrIsDisabled) {
    ASSERT_TRUE(Start());
    const std::set<QString> commands = {
        QStringLiteral("pause"),        QStringLiteral("shuffle"),       QStringLiteral("last hand"),
        QStringLiteral("reset stats"),  QStringLiteral("exit"),          QStringLiteral("suggestion play"),
        QStringLiteral("show numbers"), QStringLiteral("ov what's new"), QStringLiteral("ov latest update"),
        QStringLiteral("ov statistics")};
    std::vector<QString> silent;
    for (QAction* tool : MenuTools()) {
        const QString name = ToolBands::NameOf(*tool);
        if (!tool->isEnabled()) {
            // Disabled means it has no opener, or its opener cannot act yet (no last hand).
            EXPECT_FALSE(m_run->services.Tools.Has(name) && m_run->services.Tools.CanAct(name))
                << name.toStdString() << " has an opener that can act but is disabled";
            continue;
        }
        if (tool->menu() != nullptr || commands.count(name.toLower()) > 0) continue;
        QSet<QWidget*> before;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) before.insert(w);
        bool shown = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible() || before.contains(w)) continue;
                shown = true;
                w->close();
            }
        });
        closer.start(20);
        tool->trigger();
        QTest::qWait(40);
        closer.stop();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !before.contains(w)) {
                shown = true;
                w->close();
            }
        if (!shown) silent.push_back(name);
    }
    EXPECT_TRUE(silent.empty()) << "no window from: "
                                << QStringList(silent.begin(), silent.end()).join(", ").toStdString();
}

// Every help topic a window of the program asks for has its page.
TEST_F(ComposedTableTest, EveryHelpTopicAskedForHasAPage) {
    ASSERT_TRUE(Start());
    const QRegularExpression asked(
        QStringLiteral(R"((?:ShowHelp\(|[hH]elp(?:Context|Topic)\s*=\s*)(\d+)\b)"));
    std::set<int> topics;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(OVANTA_SOURCE_DIR "/src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        auto match = asked.globalMatch(QString::fromStdString(text.str()));
        while (match.hasNext())
            if (const int topic = match.next().captured(1).toInt(); topic > 0)
                topics.insert(topic);  // 0: none
    }
    ASSERT_GT(topics.size(), 20U);
    std::vector<int> missing;
    for (int topic : topics)
        if (m_run->services.Help.PageFor(topic).empty()) missing.push_back(topic);
    EXPECT_TRUE(missing.empty()) << "no page for " << ::testing::PrintToString(missing);
}

// On a computer with a sound device, a new player's table plays its sounds through the program's
// sound output: a dealt card's click, a card's turn, a settlement and the Ultra-Real shuffle ask for
// their files. The rounds run with the real waits at a new player's speeds; the deadline only guards
// against a hang.
TEST_F(ComposedTableTest, TheTableIsHeardThroughTheSoundOutput) {
    ASSERT_TRUE(Start(9, {test::kTestScreen, true}));
    TableModel& t = m_run->game.Table;
    frmtable& table = m_run->table;
    const Waits& waits = *m_run->services.TableWaits;
    constexpr int kDeadline = 5 * 60 * 1000;
    const auto heard = [this](const char* file) {
        const auto& played = m_run->Sound().played;
        return std::any_of(played.begin(), played.end(), [file](const auto& p) {
            return QString::fromStdString(p.File).compare(QLatin1String(file), Qt::CaseInsensitive) == 0;
        });
    };
    const auto settled = [&] { return heard("chips2.wav") || heard("chipin2.wav") || heard("push2.wav"); };
    const auto betting = [&] {
        return waits.Depth() == 0 && t.Phase == RoundPhase::Betting && !t.HandInProgress &&
               !t.ComputerBetWait;
    };
    // Played by keys wherever the table waits for the user; a bet left on the circle may be dealt
    // by the table itself.
    // Won chips ride on the circle: the bet goes back to the minimum first, or a run of wins passes
    // the table's maximum and the deal is refused. A G that dealt nothing is pressed again.
    std::uint32_t dealtAt = ~0U;
    QElapsedTimer sinceDeal;
    const auto play = [&] {
        if (waits.Depth() == 0 && t.InsuranceOfferOpen) {
            QTest::keyClick(&table, Qt::Key_N);
        } else if (waits.Depth() == 0 && t.UserToPlay && t.HandInProgress) {
            // A stand below 12 is questioned, and the answered boxes say No: hit those.
            const bool low = m_run->program.Play().Round().Play().State().PlayerTotal < 12;
            QTest::keyClick(&table, low ? Qt::Key_H : Qt::Key_S);
        } else if (betting() && (t.RoundEpoch != dealtAt || sinceDeal.elapsed() > 3000)) {
            dealtAt = t.RoundEpoch;
            sinceDeal.start();
            if (t.Bets(2, t.UserSpots.First) != t.TableMinimum) {
                QTest::keyClick(&table, Qt::Key_0);
                QTest::keyClick(&table, Qt::Key_B);
            }
            QTest::keyClick(&table, Qt::Key_G);
        }
    };
    const auto state = [&] {
        std::ostringstream out;
        QWidget* modal = QApplication::activeModalWidget();
        out << " phase " << static_cast<int>(t.Phase) << " hand " << t.HandInProgress << " user "
            << t.UserToPlay << " offer " << t.InsuranceOfferOpen << " depth " << waits.Depth() << " bettor "
            << t.ComputerBetWait << " step " << t.StepAllowed << " bet " << t.Bets(2, t.UserSpots.First).Raw()
            << " epoch " << t.RoundEpoch << " modal " << (modal ? modal->windowTitle().toStdString() : "none")
            << " status " << frmtableProbe::Controls(m_run->table).statbox->text().toStdString();
        HandPlayState& hand = m_run->program.Play().Round().Play().State();
        QWidget* focus = QApplication::focusWidget();
        out << " busy " << hand.ActionBusy << " standOn " << hand.Buttons.Stand << " shuffling "
            << hand.ShufflingInDeal << " flying " << m_run->table.ViewAdapter().FlyingStack().ChipsMoving
            << " paused " << m_run->program.Commands().InputPaused() << " focus "
            << (focus ? focus->metaObject()->className() : "none") << " standEnabled "
            << m_run->table.ActionEnabled(ActionButton::Stand);
        return out.str();
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            play();
            return heard("cl1.wav") && heard("fl4.wav") && settled();
        },
        kDeadline))
        << "a dealt card " << heard("cl1.wav") << ", a card's turn " << heard("fl4.wav") << ", a settlement "
        << settled() << state();
    // Asked for between hands (during a hand it is refused), the Ultra-Real shuffle riffles at once.
    // The hand on the table is played out first.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (betting() && t.TrayCards > 0) return true;
            play();
            return false;
        },
        kDeadline))
        << state();
    emit table.Tools().ToolTriggered(QStringLiteral("File"), QStringLiteral("Shuffle"));
    EXPECT_TRUE(heard("shuf.wav")) << state();
}

}  // namespace
}  // namespace ovanta
