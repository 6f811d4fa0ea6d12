#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TableDeals.h"
#include "base/ImmediateWaits.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "play/TablePlay.h"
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
#include "table_input/TableDialogTools.h"
#include "table_input/TableInput.h"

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

// A lost round played by keys: the cards click, the lost stake goes to the rack with its sound, and
// the bottom bar deals and rebets between rounds. Then the Ultra-Real shuffle riffles twice, each
// riffle heard to its end.
TEST_F(TableHooksTest, ARoundAndTheUltraRealShuffleAreHeard) {
    HookedRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    PlayerRecord& player = run.game.Player();
    SetOption(player, Opt::SoundOn, true);
    SetOption(player, Opt::SoundDevice, true);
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
    EXPECT_EQ(run.Caption("cmdhit"), QStringLiteral("&Deal"));
    EXPECT_EQ(run.Caption("cmdstand"), QStringLiteral("&Rebet"));
    ASSERT_GT(t.TrayCards, 0);

    auto& output = dynamic_cast<test::RecordingSoundOutput&>(*run.services.Sound);
    output.played.clear();
    SetOption(player, Opt::UltraReal, true);
    emit run.table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("shuffle"));
    ASSERT_EQ(output.played.size(), 2u);
    for (const auto& played : output.played) {
        EXPECT_EQ(played.File, "shuf.wav");
        EXPECT_TRUE(played.Wait);
    }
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
    ASSERT_TRUE(run.play->Round().Flow().PendingError.Pending());
    EXPECT_EQ(run.Caption("Foul"), QStringLiteral("&Foul"));
    EXPECT_TRUE(run.Tool("PopB", "Foul")->isEnabled());
    EXPECT_TRUE(frmtableProbe::Controls(run.table).cmderror->isEnabled());
    EXPECT_EQ(t.Bets(3, user), Money());

    run.Key('F');
    EXPECT_TRUE(run.Told(QStringLiteral("You caught a dealer error: Winning hand not paid")));
    EXPECT_EQ(t.Bets(3, user), t.Bets(2, user));
    EXPECT_FALSE(run.play->Round().Flow().PendingError.Pending());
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
    ASSERT_TRUE(run.play->Round().Flow().PendingError.Pending());

    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<frmNewTrip*>(QApplication::activeModalWidget()))
            dialog->StartSession();
    });
    emit run.table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("new session"));
    EXPECT_FALSE(run.play->Round().Flow().PendingError.Pending());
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

// Under "Dealer doesn't wait for bet" the betting phase arms the step timer and its tick deals; a
// tick inside the hand keeps the timer going and deals nothing.
TEST_F(TableHooksTest, TheStepTimerDealsAfterTheBettingWindow) {
    HookedRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    SetOption(run.game.Player(), Opt::DealerDoesntWaitForBet, true);
    run.game.Start.Run.BetInsureTime = 0.05f;
    TableModel& t = run.game.Table;
    run.NewRound({10, 10, 7, 21});
    test::StakeUser(t, t.UserSpots.First, t.TableMinimum);
    ASSERT_FALSE(t.UserToPlay);
    QTimer& timer = run.table.StepTimer();
    EXPECT_TRUE(timer.isActive());
    EXPECT_TRUE(QTest::qWaitFor([&t] { return t.UserToPlay; }, 2000));
    EXPECT_FALSE(timer.isActive());

    const int dealt = t.ShoeState.CardsDealt;
    run.round->Betting().ArmStepTimer();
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

// Seats are chosen only at a dealer-top table without Multiple Action or Head-On.
TEST_F(TableHooksTest, SeatSelectionRefusesOtherTables) {
    HookedRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    PlayerRecord& player = run.game.Player();
    const PlayerRecord started = player;
    const QString center = QStringLiteral("Only allowed with table formats with the dealer in the center.");
    struct Case {
        std::int16_t format;
        int option;  // switched on, 0 none
        QString refusal;
    };
    const Case cases[] = {{1, 0, center},
                          {4, 0, center},
                          {3, Opt::MultipleAction, center},
                          {3, Opt::HeadOn, QStringLiteral("Only one seat with Heads-Up mode.")}};
    for (const Case& c : cases) {
        player = started;
        player.TableFormat = c.format;
        if (c.option != 0) SetOption(player, c.option, true);
        const std::size_t before = run.services.Messages.ShownBoxes().size();
        emit run.table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("seat selection"));
        ASSERT_EQ(run.services.Messages.ShownBoxes().size(), before + 1) << c.format;
        EXPECT_EQ(run.services.Messages.ShownBoxes().back().text, c.refusal);
    }
}

}  // namespace
}  // namespace ovanta
