#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include "ProgramRun.h"
#include "TableDeals.h"
#include "betting/frmBetNew.h"
#include "betting/frmBetSimp.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "settings/frmenvopt.h"
#include "shell/SwitchTableFormat.h"
#include "shell/TableControls.h"
#include "shell/TableTools.h"
#include "support/Screenshot.h"
#include "support/WidgetClicks.h"
#include "support/frmtableProbe.h"

namespace ovanta {
namespace {

// A new player at a starter casino's game, through User Setup as a person walks it.
struct StarterRun : test::ComposedRun {
    StarterRun(const std::filesystem::path& data, const std::filesystem::path& lock, const QString& casino)
        : ComposedRun(data, lock,
                      [casino](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Ann"), 9, casino); }) {}
    void Open(const char* tool) {
        services.Tools.Open(QString::fromLatin1(tool), TableToolContext{table, game, services});
    }
    // The seven-seat table with the dealer at the top, the user alone, the rules as the casino set them.
    bool AloneAtTheTable() {
        PlayerRecord& player = game.Player();
        SetOption(player, Opt::AnimateCards, false);
        SetOption(player, Opt::WarningOnStrategyError, false);
        player.Players = 0;
        std::int16_t format = 3;
        return SwitchTableFormat(format, game, services, table).empty();
    }
    // A fresh shoe whose next cards are `cards`, and `bet` alone on the user's circle.
    void NewRound(Money bet, const std::vector<int>& cards) {
        TableModel& t = game.Table;
        t.ShoeState.CardsDealt = Shoe::kForceShuffle;
        round->OpenPlay();
        test::StakeUser(t, t.UserSpots.First, bet);
        test::StackNext(t, cards);
    }
    QImage Felt() {
        QApplication::processEvents();
        return table.grab().toImage();
    }
};

std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

using StarterTableRunTest = test::ProgramTest;

// The rows of the table's picture that changed between two pictures of one size: [first, last],
// first -1 when none did.
std::pair<int, int> ChangedRows(const QImage& before, const QImage& after) {
    int first = -1, last = -1;
    for (int y = 0; y < before.height(); ++y)
        if (std::memcmp(before.constScanLine(y), after.constScanLine(y),
                        static_cast<std::size_t>(before.bytesPerLine())) != 0) {
            if (first < 0) first = y;
            last = y;
        }
    return {first, last};
}

// At a starter game whose dealer hits soft 17 the felt's rule line says so, and the felt's rule
// lines change with the rules when the Settings change them; the rest of the felt stays as it was.
TEST_F(StarterTableRunTest, TheFeltsRuleLinesFollowTheRulesInForce) {
    StarterRun run(m_data, m_lock, QStringLiteral("Copper Bell Saloon"));
    ASSERT_TRUE(run.StartTable());
    ASSERT_TRUE(GetOption(run.game.Player(), Opt::DealerHitsSoft17)) << "the casino's rules are in force";
    test::SaveScreenshot(run.table, QStringLiteral("app/felt-hits-soft-17"));
    // Ticks or clears the rule box `option` in Settings and OKs; the rows of the felt that changed.
    const auto flip = [&](int option) {
        const QImage before = run.Felt();
        bool seen = false;
        test::WhenShown<frmenvopt>(
            [option](frmenvopt& settings) {
                settings.OptionBox(option)->click();
                test::Click(settings, "cmdOptOK");
            },
            &seen);
        run.Open("settings");
        EXPECT_TRUE(seen);
        const QImage after = run.Felt();
        EXPECT_EQ(after.size(), before.size());
        return after.size() == before.size() ? ChangedRows(before, after) : std::pair<int, int>{-1, -1};
    };
    const int h = run.table.height();
    const auto [ruleFirst, ruleLast] = flip(Opt::DealerHitsSoft17);
    ASSERT_FALSE(GetOption(run.game.Player(), Opt::DealerHitsSoft17));
    test::SaveScreenshot(run.table, QStringLiteral("app/felt-stands-on-17s"));
    ASSERT_GE(ruleFirst, 0) << "the rule line did not change";
    // Only the line under "BLACKJACK PAYS 3 TO 2" differs, a few text rows high.
    EXPECT_GT(ruleFirst, h / 3);
    EXPECT_LT(ruleLast, h * 2 / 3);
    EXPECT_LT(ruleLast - ruleFirst, h / 10);

    const auto [payFirst, payLast] = flip(Opt::BlackjackPays6To5);
    ASSERT_TRUE(GetOption(run.game.Player(), Opt::BlackjackPays6To5));
    test::SaveScreenshot(run.table, QStringLiteral("app/felt-pays-6-to-5"));
    ASSERT_GE(payFirst, 0) << "the payout line did not change";
    EXPECT_GT(payFirst, h / 3);
    EXPECT_LT(payFirst, ruleFirst) << "the payout line stands above the dealer's rule";
    EXPECT_LT(payLast - payFirst, h / 10);
}

// The starter games offer insurance as their rooms do: an ace up makes the offer.
TEST_F(StarterTableRunTest, AnAceUpAtAStarterGameOffersInsurance) {
    StarterRun run(m_data, m_lock, QString());
    ASSERT_TRUE(run.StartTable());
    ASSERT_TRUE(GetOption(run.game.Player(), Opt::Insurance));
    ASSERT_TRUE(run.AloneAtTheTable());
    TableModel& t = run.game.Table;
    bool offered = false;
    run.Waits().SetDuringWait(
        [&](const ImmediateWaits::Call&) { offered = offered || t.InsuranceOfferOpen; });
    run.NewRound(t.TableMinimum, {10, 1, 8, 6, 13});
    run.round->DealRequested();
    run.Waits().SetDuringWait(nullptr);
    EXPECT_TRUE(offered);
}

// A wrong bet at a $5 table is advised as the units wanted times the unit in force, never below the
// table's minimum: "$5", not "$1", for a new player's unit of 1; "$10" once the unit is $10.
TEST_F(StarterTableRunTest, AWrongBetIsAdvisedInMoneyAtLeastTheMinimum) {
    StarterRun run(m_data, m_lock, QString());
    ASSERT_TRUE(run.StartTable());
    ASSERT_TRUE(run.AloneAtTheTable());
    PlayerRecord& player = run.game.Player();
    SetOption(player, Opt::WarningOnBettingError, true);
    SetOption(player, Opt::AllowBetCorrection, false);
    TableModel& t = run.game.Table;
    ASSERT_EQ(t.TableMinimum, Money::FromWhole(5));
    const TableControls& controls = frmtableProbe::Controls(run.table);
    QString advice;
    run.Waits().SetDuringWait([&](const ImmediateWaits::Call&) {
        for (const QLabel* panel : {controls.pnlerr, controls.PnlErrB})
            if (advice.isEmpty() && panel->text().startsWith(QLatin1Char('$'))) advice = panel->text();
    });
    run.NewRound(Money::FromWhole(50), {10, 6, 9, 12, 2});
    run.round->DealRequested();
    EXPECT_EQ(advice, QStringLiteral("$5"));
    if (t.UserToPlay) QTest::mouseClick(frmtableProbe::Controls(run.table).cmdstand, Qt::LeftButton);
    ASSERT_FALSE(t.HandInProgress);

    // A unit of $10 set between rounds counts at the next deal.
    bool seen = false;
    test::WhenShown<frmBetNew>(
        [](frmBetNew& betting) {
            betting.findChild<QSpinBox*>(QStringLiteral("sp(5)"))->setValue(10);
            test::Click(betting, "cmdInit");
        },
        &seen);
    run.Open("betting strategies (complex)");
    ASSERT_TRUE(seen);
    ASSERT_EQ(player.BetUnit, 10);
    advice.clear();
    run.NewRound(Money::FromWhole(50), {10, 6, 9, 12, 2});
    run.round->DealRequested();
    run.Waits().SetDuringWait(nullptr);
    EXPECT_EQ(advice, QStringLiteral("$10"));
}

// Neither Settings nor Simple Betting has a Cancel button; Escape closes each as its close button
// does, so a keyboard leaves them on a screen without window frames: Settings keeps the rules as
// they were, Simple Betting keeps its file (and, as its close does, the unit shown: a new player's
// unit of 1 at a $5 table stays 1).
TEST_F(StarterTableRunTest, EscapeClosesSettingsAndSimpleBettingWithoutTheirOk) {
    StarterRun run(m_data, m_lock, QString());
    ASSERT_TRUE(run.StartTable());
    const bool surrender = GetOption(run.game.Player(), Opt::LateSurrender);
    bool seen = false;
    test::WhenShown<frmenvopt>(
        [](frmenvopt& settings) {
            settings.OptionBox(Opt::LateSurrender)->click();
            QTest::keyClick(&settings, Qt::Key_Escape);
        },
        &seen);
    run.Open("settings");
    ASSERT_TRUE(seen);
    EXPECT_EQ(GetOption(run.game.Player(), Opt::LateSurrender), surrender);

    const std::filesystem::path simple = m_data / "dazazu0.ov";
    const std::string before = FileBytes(simple);
    seen = false;
    test::WhenShown<frmBetSimp>(
        [](frmBetSimp& betting) {
            EXPECT_EQ(betting.findChild<QSpinBox*>(QStringLiteral("sp(5)"))->value(), 1);
            auto* end = betting.findChild<QSpinBox*>(QStringLiteral("sp(3)"));
            end->setValue(end->value() + 3);
            QTest::keyClick(&betting, Qt::Key_Escape);
        },
        &seen);
    run.Open("betting strategy");
    ASSERT_TRUE(seen);
    EXPECT_EQ(FileBytes(simple), before);
    // Its close keeps the unit and options, as the title bar's close does.
    EXPECT_EQ(run.game.Player().BetUnit, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace ovanta
