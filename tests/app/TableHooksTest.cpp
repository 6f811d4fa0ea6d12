#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TableDeals.h"
#include "base/ImmediateWaits.h"
#include "casinos/CasinoTools.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "helper/Helper.h"
#include "helper/HelperFigure.h"
#include "helper/HelperTools.h"
#include "play/TablePlay.h"
#include "play/TurnHandOver.h"
#include "settings/SettingsTools.h"
#include "settings/frmenvopt.h"
#include "shell/SwitchTableFormat.h"
#include "shell/TableRound.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "stats/StatsTools.h"
#include "stats/frmNewTrip.h"
#include "strategies/StrategyTools.h"
#include "strategies/TableWarning.h"
#include "support/RecordingSoundOutput.h"
#include "support/frmtableProbe.h"
#include "table_input/TableCommands.h"
#include "table_input/TableDialogPlan.h"
#include "table_input/TableDialogTools.h"
#include "table_input/TableInput.h"
#include "table_input/frmpause.h"

namespace ovanta {
namespace {

// The program as main() composes it, answering at once instead of waiting.
struct HookedRun : test::ComposedRun {
    HookedRun(const std::filesystem::path& data, const std::filesystem::path& lock)
        : ComposedRun(data, lock, QStringLiteral("Hook Test")) {}
    bool Start() { return StartTable() && test::PlainTopTable(game, services, table); }
    // A new betting phase with nothing on the user's circle and the next cards chosen.
    void NewRound(const std::vector<int>& cards) {
        TableModel& t = game.Table;
        t.ShoeState.CardsDealt = Shoe::kForceShuffle;
        round->OpenPlay();
        test::ReturnUserStakes(t, t.UserSpots.First);
        test::StackNext(t, cards);
        QApplication::processEvents();
    }
    void Key(char key) { QTest::keyClick(&table, key); }
    void Deal() { QTest::keyClick(&table, Qt::Key_Return); }
    QAction* Tool(const char* band, const char* name) {
        return table.Tools().Tool(QString::fromLatin1(band), QString::fromLatin1(name));
    }
    QString Caption(const char* name) {
        QAction* tool = Tool("Controls", name);
        return tool != nullptr && tool->isEnabled() ? tool->text() : QString();
    }
    std::vector<std::string> Sounds() const {
        std::vector<std::string> files;
        for (const auto& played : dynamic_cast<test::RecordingSoundOutput&>(*services.Sound).played)
            files.push_back(played.File);
        return files;
    }
    bool Told(const QString& text) const {
        const auto& boxes = services.Messages.ShownBoxes();
        return std::any_of(boxes.begin(), boxes.end(), [&text](const auto& box) { return box.text == text; });
    }
};

bool Has(const std::vector<std::string>& files, const std::string& file) {
    return std::find(files.begin(), files.end(), file) != files.end();
}

using TableHooksTest = test::ProgramTest;

// A lost round played by keys: the cards click, the lost stake goes to the rack with its sound, the
// dealer says the total, and the bottom bar deals and rebets between rounds. Then the Ultra-Real shuffle
// riffles twice, each riffle heard to its end.
TEST_F(TableHooksTest, ARoundAndTheUltraRealShuffleAreHeard) {
    HookedRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    PlayerRecord& player = run.game.Player();
    SetOption(player, Opt::SoundOn, true);
    SetOption(player, Opt::SoundDevice, true);
    SetOption(player, Opt::VoiceHandTotals, true);
    EXPECT_EQ(run.Caption("cmdhit"), QStringLiteral("&Deal"));
    EXPECT_EQ(run.Caption("cmdstand"), QStringLiteral("&Rebet"));

    // The user's 12 against the dealer's 20.
    run.NewRound({10, 10, 2, 23});
    run.Key('B');
    run.Deal();
    TableModel& t = run.game.Table;
    ASSERT_TRUE(t.UserToPlay);
    EXPECT_EQ(run.Caption("cmdhit"), QStringLiteral("&Hit"));
    EXPECT_EQ(run.Caption("cmdstand"), QStringLiteral("&Stand"));
    EXPECT_TRUE(Has(run.Sounds(), "cl1.wav"));
    run.Key('S');
    ASSERT_FALSE(t.HandInProgress);
    EXPECT_TRUE(Has(run.Sounds(), "chipin2.wav"));
    // The dealer says the 20, in either recording, to its end.
    const auto& said = dynamic_cast<test::RecordingSoundOutput&>(*run.services.Sound).played;
    EXPECT_TRUE(std::any_of(said.begin(), said.end(), [](const auto& played) {
        return (played.File == "20.wav" || played.File == "20b.wav") && played.Wait;
    }));
    EXPECT_EQ(run.Caption("cmdhit"), QStringLiteral("&Deal"));
    EXPECT_EQ(run.Caption("cmdstand"), QStringLiteral("&Rebet"));
    ASSERT_GT(t.TrayCards, 0);

    auto& output = dynamic_cast<test::RecordingSoundOutput&>(*run.services.Sound);
    output.played.clear();
    SetOption(player, Opt::UltraReal, true);
    emit run.table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("shuffle"));
    std::vector<test::RecordingSoundOutput::Played> riffles;
    for (const auto& played : output.played)
        if (played.File == "shuf.wav") riffles.push_back(played);
    ASSERT_EQ(riffles.size(), 2u);
    for (const auto& played : riffles)
        EXPECT_TRUE(played.Wait);
}

// File > Shuffle asked for while a hand is on the table is refused: the hand's cards and the shoe
// stay and no riffle is heard until a shuffle is made. Between hands it riffles at once.
TEST_F(TableHooksTest, AShuffleAskedForDuringAHandIsRefusedAndRiffledAfterIt) {
    HookedRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    PlayerRecord& player = run.game.Player();
    SetOption(player, Opt::SoundOn, true);
    SetOption(player, Opt::SoundDevice, true);
    SetOption(player, Opt::UltraReal, true);
    SetOption(player, Opt::DealerPointsOutStupidPlays, false);
    std::int16_t format = 0;
    ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
    TableModel& t = run.game.Table;
    const auto riffles = [&run] {
        const std::vector<std::string> files = run.Sounds();
        return std::count(files.begin(), files.end(), std::string("shuf.wav"));
    };
    // Two rounds, so the tray holds cards: the user's 20 against the dealer's 17, each time.
    for (int round = 0; round < 2; ++round) {
        if (round == 0) run.NewRound({10, 10, 10, 7, 10, 10, 10, 7});
        run.Key('0');
        run.Key('B');
        run.Deal();
        ASSERT_TRUE(t.UserToPlay) << round;
        if (round == 1) break;
        run.Key('S');
        ASSERT_FALSE(t.HandInProgress);
    }
    ASSERT_GT(t.TrayCards, 0);
    const auto before = riffles();
    const int dealt = t.ShoeState.CardsDealt;
    const int firstCard = t.HandCardValues[static_cast<std::size_t>(t.UserSpots.First) * 10];
    emit run.table.Tools().ToolTriggered(QStringLiteral("File"), QStringLiteral("Shuffle"));
    EXPECT_TRUE(run.Told(QStringLiteral("You cannot shuffle while a hand is in progress.")));
    EXPECT_EQ(riffles(), before);
    EXPECT_EQ(t.ShoeState.CardsDealt, dealt);
    EXPECT_EQ(t.HandCardValues[static_cast<std::size_t>(t.UserSpots.First) * 10], firstCard);
    ASSERT_TRUE(t.UserToPlay);
    run.Key('S');
    ASSERT_FALSE(t.HandInProgress);
    emit run.table.Tools().ToolTriggered(QStringLiteral("File"), QStringLiteral("Shuffle"));
    EXPECT_EQ(riffles(), before + 2);
}

// A win by one point over the dealer's 18 left unpaid: the round end offers the Foul claim, the F
// key pays the winnings and switches the claim off until the next round ends.
TEST_F(TableHooksTest, TheFoulKeyClaimsAnUnpaidWin) {
    HookedRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    PlayerRecord& player = run.game.Player();
    SetOption(player, Opt::NoPayoffOnWin, true);
    player.DealerErrorSetting = 100;
    TableModel& t = run.game.Table;
    const int user = t.UserSpots.First;
    // 10 and 5, a 4 drawn: 19 against 10 and 8.
    run.NewRound({10, 10, 5, 21, 4});
    run.Key('B');
    run.Deal();
    ASSERT_TRUE(t.UserToPlay);
    run.Key('H');
    run.Key('S');
    ASSERT_FALSE(t.HandInProgress);
    ASSERT_TRUE(run.play->Round().Flow().Settle.PendingError.Pending());
    EXPECT_EQ(run.Caption("Foul"), QStringLiteral("&Foul"));
    EXPECT_TRUE(run.Tool("PopB", "Foul")->isEnabled());
    EXPECT_TRUE(frmtableProbe::Controls(run.table).cmderror->isEnabled());
    EXPECT_EQ(t.Bets(3, user), Money());

    run.Key('F');
    EXPECT_TRUE(run.Told(QStringLiteral("You caught a dealer error: Winning hand not paid")));
    EXPECT_EQ(t.Bets(3, user), t.Bets(2, user));
    EXPECT_FALSE(run.play->Round().Flow().Settle.PendingError.Pending());
    EXPECT_EQ(run.Caption("Foul"), QString());
    EXPECT_FALSE(run.Tool("PopB", "Foul")->isEnabled());
    EXPECT_FALSE(frmtableProbe::Controls(run.table).cmderror->isEnabled());

    // The key does nothing more until the next round ends.
    const std::size_t told = run.services.Messages.ShownBoxes().size();
    run.Key('F');
    EXPECT_EQ(run.services.Messages.ShownBoxes().size(), told);
}

// A new logged session drops the error still waiting for the claim: the next deal reports nothing.
TEST_F(TableHooksTest, ANewSessionDropsThePendingDealerError) {
    HookedRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    PlayerRecord& player = run.game.Player();
    ASSERT_TRUE(GetOption(player, Opt::LogAllHands));
    SetOption(player, Opt::NoPayoffOnWin, true);
    player.DealerErrorSetting = 100;
    TableModel& t = run.game.Table;
    run.NewRound({10, 10, 5, 21, 4});
    run.Key('B');
    run.Deal();
    run.Key('H');
    run.Key('S');
    ASSERT_TRUE(run.play->Round().Flow().Settle.PendingError.Pending());

    QTimer::singleShot(0, &run.table, [] {
        if (auto* dialog = qobject_cast<frmNewTrip*>(QApplication::activeModalWidget()))
            dialog->StartSession();
    });
    emit run.table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("new session"));
    EXPECT_FALSE(run.play->Round().Flow().Settle.PendingError.Pending());
    test::StackNext(t, {10, 10, 7, 21});
    run.Key('B');
    run.Deal();
    const auto& boxes = run.services.Messages.ShownBoxes();
    EXPECT_FALSE(std::any_of(boxes.begin(), boxes.end(), [](const auto& box) {
        return box.text.startsWith(QStringLiteral("You missed"));
    }));
}

// The Error Info key runs the error panel's click: without play correction it gives the tip.
TEST_F(TableHooksTest, TheErrorInfoKeyReachesTheErrorPanel) {
    HookedRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    ASSERT_FALSE(GetOption(run.game.Player(), Opt::AllowPlayCorrection));
    run.Key('?');
    EXPECT_TRUE(run.Told(QString::fromLatin1(kPlayCorrectionTip)));
    SetOption(run.game.Player(), Opt::AllowPlayCorrection, true);
    run.Key('?');
    EXPECT_TRUE(run.Told(QStringLiteral("There was no Error")));
}

// Under "Dealer doesn't wait for bet" the betting phase arms the step timer for the betting time
// and its tick deals; a tick inside the hand keeps the timer going and deals nothing.
TEST_F(TableHooksTest, TheStepTimerDealsAfterTheBettingWindow) {
    HookedRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    // The timer is armed only once the table's first activation has started the game, which a
    // loaded machine delivers late.
    ASSERT_TRUE(QTest::qWaitFor([&run] { return run.game.Table.GameStarted; }, 30000));
    SetOption(run.game.Player(), Opt::DealerDoesntWaitForBet, true);
    // A betting time no machine outlasts while the test sets the round up: the window stays open
    // until the stake is down.
    run.game.Start.Run.BetInsureTime = 600;
    TableModel& t = run.game.Table;
    run.NewRound({10, 10, 7, 21});
    QTimer& timer = run.table.StepTimer();
    EXPECT_TRUE(timer.isActive()) << "the betting phase arms the timer";
    EXPECT_EQ(timer.interval(), 600000);
    test::StakeUser(t, t.UserSpots.First, t.TableMinimum);
    ASSERT_FALSE(t.UserToPlay);
    // A short window from here: its end deals the hand.
    run.game.Start.Run.BetInsureTime = 0.05f;
    run.round->RefreshSettings();
    run.round->ArmBettingTimer();
    EXPECT_TRUE(QTest::qWaitFor([&t] { return t.UserToPlay; }, 30000));
    EXPECT_FALSE(timer.isActive());

    const int dealt = t.ShoeState.CardsDealt;
    run.round->ArmBettingTimer();
    QTest::qWait(200);
    EXPECT_TRUE(timer.isActive()) << "the tick waits for the hand";
    EXPECT_EQ(t.ShoeState.CardsDealt, dealt);
    timer.stop();
}

// The dealer's hard 16 under Bust Out: the Insure tool answers the question while it is open.
TEST_F(TableHooksTest, BustOutSwitchesTheInsureToolOn) {
    HookedRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    SetOption(run.game.Player(), Opt::BustOut, true);
    auto* waits = dynamic_cast<ImmediateWaits*>(run.services.TableWaits.get());
    ASSERT_NE(waits, nullptr);
    bool insureOpen = false;
    TableModel& t = run.game.Table;
    QAction* insure = run.Tool("Controls", "cmdinsure");
    ASSERT_NE(insure, nullptr);
    waits->SetDuringWait([&](const ImmediateWaits::Call&) {
        if (t.BustOutOffered && t.InsuranceOfferOpen)
            insureOpen = insure->isEnabled() && insure->text() == QStringLiteral("&Insure");
    });
    run.NewRound({10, 10, 8, 19, 10});
    run.Key('B');
    run.Deal();
    run.Key('S');
    waits->SetDuringWait({});
    EXPECT_TRUE(insureOpen);
    EXPECT_FALSE(insure->isEnabled());
}

// Seats are chosen only at a dealer-top table without Multiple Action or Head-On; the refusal comes
// instead of the dialog.
TEST_F(TableHooksTest, SeatSelectionRefusesOtherTables) {
    HookedRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    PlayerRecord& player = run.game.Player();
    const PlayerRecord started = player;
    const QString center = QStringLiteral("Only allowed with table formats with the dealer in the center.");
    const QString headsUp = QStringLiteral("Only one seat with Heads-Up mode.");
    struct Case {
        std::int16_t format;
        int option;  // switched on, 0 none
        QString refusal;
    };
    // Alternating texts: the notices drop an immediate repeat.
    const Case cases[] = {{1, 0, center},
                          {3, Opt::HeadOn, headsUp},
                          {3, Opt::MultipleAction, center},
                          {0, Opt::HeadOn, headsUp},
                          {4, 0, center}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        player = started;
        player.TableFormat = c.format;
        if (c.option != 0) SetOption(player, c.option, true);
        const std::size_t before = run.services.Messages.ShownBoxes().size();
        bool dialog = false;
        QTimer::singleShot(0, &run.table, [&dialog] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                dialog = true;
                modal->close();
            }
        });
        emit run.table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("seat selection"));
        QApplication::processEvents();
        EXPECT_FALSE(dialog);
        ASSERT_EQ(run.services.Messages.ShownBoxes().size(), before + 1);
        EXPECT_EQ(run.services.Messages.ShownBoxes().back().text, c.refusal);
    }
}

// On Ultra-Real the shoe's picture is drawn over the places beside it: a card lying there is drawn
// again over the new picture.
TEST_F(TableHooksTest, UltraRealCardsBesideTheShoeAreDrawnAgain) {
    HookedRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    PlayerRecord& player = run.game.Player();
    SetOption(player, Opt::UltraReal, true);
    std::int16_t format = 0;
    ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
    TableModel& t = run.game.Table;
    const TableLayout& layout = run.game.Layout;
    constexpr int kSlot = 125;
    const Point16 place = layout.CardPos(kSlot);
    const QRect area(place.X, place.Y, layout.CardSize.Width, layout.CardSize.Height);
    const auto redrawShoe = [&] {
        run.services.Shoe.ShoePicShown = 0;  // the picture is composed anew
        run.table.View().DrawShoeAndTray(t.ShoeState.CardsDealt, DrawMode::Show);
        return run.services.Surfaces.theback.copy(area);
    };
    const QImage without = redrawShoe();
    const auto at = static_cast<std::size_t>(kSlot);
    t.HandCardCodes[at] = 5;
    t.HandCardValues[at] = 5;
    t.CardFaceUp[at] = 1;
    EXPECT_NE(redrawShoe(), without);
}

// The keep-alive timer's tick puts a table that left the bottom of the screen back in its middle
// and, while humans take turns, turns the hand-over prompt from yellow to green.
TEST_F(TableHooksTest, TheKeepAliveTickRecentresTheTableAndBlinksTheTurnPrompt) {
    HookedRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.commands->ShowTurnSign({true, "Anna Bet", true});
    frmpause* sign = run.commands->TurnSign();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->PromptColor(), kPromptYellow);
    run.game.Table.TurnTaking = true;
    const int screenHeight = run.table.screen()->geometry().height();
    run.table.move(run.table.x(), screenHeight);
    QTimer& keepAlive = run.table.KeepAliveTimer();
    keepAlive.start(1);  // the turn marker starts it at four seconds
    ASSERT_TRUE(QTest::qWaitFor([&keepAlive] { return keepAlive.interval() == 1000; }));
    keepAlive.stop();
    EXPECT_EQ(sign->PromptColor(), kPromptGreen);
    EXPECT_LT(run.table.frameGeometry().top(), screenHeight);
}

// Multiple Action switched on at the largest Ultra-Real table: the table goes back to 1024x768
// without asking for a table format, and Ultra-Real is off.
TEST_F(TableHooksTest, MultipleActionTakesTheLargestTableDownASize) {
    HookedRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    PlayerRecord& player = run.game.Player();
    SetOption(player, Opt::UltraReal, true);
    player.SizeClass = 3;
    std::int16_t format = 0;
    ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
    ASSERT_EQ(run.game.Layout.SizeClass, 3);
    bool formatDialog = false;
    QTimer::singleShot(0, &run.table, [&formatDialog] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            formatDialog = true;
            modal->close();
        }
    });
    run.commands->ApplyTableDialog(TableDialogCode::Settings,
                                   [&player] { SetOption(player, Opt::MultipleAction, true); });
    QApplication::processEvents();
    EXPECT_FALSE(formatDialog);
    EXPECT_FALSE(GetOption(player, Opt::UltraReal));
    EXPECT_EQ(player.SizeClass, 2);
    QAction* size = run.Tool("size", "1024x768");
    ASSERT_NE(size, nullptr);
    EXPECT_TRUE(size->isChecked());
}

// User Setup's Rules button shows the chosen game's rules in the Settings window, read-only and
// under the casino's own name.
TEST_F(TableHooksTest, UserSetupsRulesButtonShowsTheCasinosRules) {
    test::WholeProgram run(m_data, m_lock, {}, std::make_unique<ImmediateWaits>());
    // The program's Settings window, looked for while User Setup is walked.
    int shown = 0;
    std::string shownName;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* settings = qobject_cast<frmenvopt*>(QApplication::activeModalWidget());
        if (settings == nullptr || !settings->isVisible()) return;
        const CasinoState& casino = run.game.Start.Casino;
        if (casino.ShowCasinoRules != 0) ++shown;
        shownName = casino.CasinoName;
        settings->close();
    });
    watch.start();
    const bool started = run.Start([](frmwho& who) {
                                // Walked as a new user; the Rules button is pressed on the game before it is
                                // chosen.
                                auto* tree = test::Child<QTreeWidget>(who, "SST4");
                                auto* rules = who.findChild<QPushButton*>(QStringLiteral("cmdRules"));
                                ASSERT_NE(rules, nullptr);
                                QObject::connect(tree, &QTreeWidget::currentItemChanged, rules,
                                                 [rules](QTreeWidgetItem* item) {
                                                     if (item != nullptr && item->childCount() == 0)
                                                         rules->click();
                                                 });
                                test::WalkNewUser(who, QStringLiteral("Rules Test"));
                            })
                             .Continue;
    watch.stop();
    ASSERT_TRUE(started);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(shownName.empty());
    EXPECT_EQ(run.game.Start.Casino.ShowCasinoRules, 0);
}

// The first start with no player yet: the helper stands left of User Setup and gives its four
// introductory speeches while the intro picture stays up.
TEST_F(TableHooksTest, TheHelperGreetsTheFirstUserBesideUserSetup) {
    // The greeting comes before the intro picture ends.
    test::WholeProgram run(m_data, m_lock, {}, std::make_unique<ImmediateWaits>(),
                           [](ProgramChoices& choices) { choices.Start.Setup.Timing.Factor = 0.01; });
    Helper* helper = run.program.TheHelper();
    ASSERT_NE(helper, nullptr);
    if (helper->Figure() != nullptr) helper->Figure()->SetVoice(false);
    QString said;
    int left = 0;
    int expectedLeft = 0;
    bool whole = false;
    const bool started = run.Start([&](frmwho& who) {
                                if (helper->Figure() != nullptr) {
                                    said = helper->Figure()->BalloonText();
                                    left = helper->Figure()->x();
                                    expectedLeft =
                                        (who.frameGeometry().left() - helper->Figure()->width()) / 2;
                                    if (expectedLeft < 0) expectedLeft += 18;
                                    const QRect screen = who.screen()->availableGeometry();
                                    whole = screen.contains(helper->Figure()->frameGeometry());
                                }
                                test::WalkNewUser(who, QStringLiteral("Greeted"));
                            })
                             .Continue;
    ASSERT_TRUE(started);
    ASSERT_NE(helper->Figure(), nullptr);
    // The first of the speeches shows while the others wait their turn.
    EXPECT_EQ(
        said.toStdString(),
        "Welcome to the world of OV Blackjack. My name is Mira, and I will guide you through the use of OV.");
    // Beside User Setup where that place is on the screen; elsewhere whole on the screen.
    if (expectedLeft >= 0) {
        EXPECT_EQ(left, expectedLeft);
    }
    EXPECT_TRUE(whole) << "she stands at x " << left;
}

}  // namespace
}  // namespace ovanta
