#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <memory>

#include "ProgramRun.h"
#include "SetupWalk.h"
#include "TableDeals.h"
#include "base/FileLookup.h"
#include "base/ImmediateWaits.h"
#include "base/Random.h"
#include "engine/LogStore.h"
#include "engine/OptionNumbers.h"
#include "engine/PlayerCompanionFiles.h"
#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "graphics/CardFace.h"
#include "graphics/DrawCard.h"
#include "graphics/SpriteBuilder.h"
#include "helper/Helper.h"
#include "helper/HelperFigure.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/SingleInstance.h"
#include "play/HandPlay.h"
#include "play/HandPlayButtons.h"
#include "play/TablePlay.h"
#include "round/DealStep.h"
#include "shell/Services.h"
#include "shell/Startup.h"
#include "shell/SwitchTableFormat.h"
#include "shell/TableControls.h"
#include "shell/TableRound.h"
#include "shell/frmBlack.h"
#include "shell/frmtable.h"
#include "shell/frmtableView.h"
#include "support/ReadOnlyPath.h"
#include "support/RecordingSoundOutput.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"
#include "support/WidgetClicks.h"
#include "support/frmtableProbe.h"
#include "table_input/TableRoundHost.h"

namespace ovanta {
namespace {

using test::Child;
using test::Click;

// The program as main() composes it, on the plain top table with the helper on the screen; one
// hand of the user's dealt against the dealer's seven and queen and played by clicks on the
// control bar's buttons.
class HandPlayWindowTest : public test::ProgramTest {
  protected:
    HandPlayWindowTest()
        : run(m_data, m_lock, QStringLiteral("Hannah")),
          game(run.game),
          services(run.services),
          table(run.table) {}

    void StartTable() {
        ASSERT_TRUE(run.StartTable());
        ASSERT_TRUE(test::PlainTopTable(game, services, table));
        PlayerRecord& p = game.Player();
        SetOption(p, Opt::WarningOnStrategyError, true);
        SetOption(p, Opt::DoubleOnAnyHard, true);
        SetOption(p, Opt::Insurance, false);
        hand = game.Table.UserSpots.First;
        ASSERT_GT(hand, 0);
        // The checker's advice goes to the helper's balloon while it stands on the screen.
        helper = run.whole.program.TheHelper();
        ASSERT_NE(helper, nullptr);
        ASSERT_NE(helper->Figure(), nullptr);
        helper->Figure()->SetVoice(false);
        helper->Figure()->show();
        helper->Figure()->move(0, 0);
        ASSERT_TRUE(helper->OnScreen());
    }

    // The user's cards against the dealer's seven and hole queen, then the shoe's next cards.
    void Deal(const std::vector<int>& userCards, const std::vector<int>& shoe) {
        TableModel& t = game.Table;
        t.ShoeState.CardsDealt = Shoe::kForceShuffle;
        run.round->OpenPlay();
        test::StakeUser(t, hand, Money::FromWhole(10));
        std::vector<int> cards{userCards[0], 7, userCards[1], 12};
        cards.insert(cards.end(), shoe.begin(), shoe.end());
        test::StackNext(t, cards);
        run.round->DealRequested();
        QApplication::processEvents();
        ASSERT_TRUE(t.UserToPlay);
        ASSERT_EQ(t.CurrentHand, hand);
    }
    // What the helper was asked to say.
    QStringList Remarks() const {
        QStringList said;
        for (const QString& request : helper->Figure()->RequestLog())
            if (request.startsWith(QStringLiteral("Speak "))) said << request.mid(6);
        return said;
    }

    QPushButton& Button(ActionButton b) {
        TableControls& c = frmtableProbe::Controls(table);
        switch (b) {
            case ActionButton::Hit:
                return *c.cmdhit;
            case ActionButton::Stand:
                return *c.cmdstand;
            case ActionButton::Double:
                return *c.cmddouble;
            case ActionButton::Split:
                return *c.cmdSplit;
            case ActionButton::Surrender:
                return *c.cmdsurrender;
        }
        return *c.cmdhit;
    }
    void Press(ActionButton b) { QTest::mouseClick(&Button(b), Qt::LeftButton); }
    int ErrorsOnRecord() {
        ErrorTablesRecord stored;
        EXPECT_TRUE(CompanionFiles::ReadErrorTables(m_data, game.PlayerNumber(), stored).Ok);
        int sum = 0;
        for (const std::int16_t cell : stored.Tables)
            sum += cell;
        return sum;
    }
    void Shot(const QString& name) {
        if (const QString out = qEnvironmentVariable("OVANTA_TEST_OUTPUT"); !out.isEmpty())
            QDir().mkpath(out + QStringLiteral("/round"));
        table.TableChanged(QRect(0, 0, services.Surfaces.TableWidth, services.Surfaces.TableHeight));
        QApplication::processEvents();
        test::SaveScreenshot(table, QStringLiteral("round/") + name);
    }

    test::ComposedRun run;
    Game& game;
    Services& services;
    frmtable& table;
    Helper* helper = nullptr;
    int hand = 0;
};

TEST_F(HandPlayWindowTest, AWrongPlayShowsTheAdviceAndCountsInTheErrorTablesARightOneDoesNot) {
    StartTable();
    Deal({10, 2}, {2});  // hard 12 against a seven: hit, and hit again on 14
    bool shot = false;
    services.TableWaits->SetAfterDelay([&] {
        // The two-second error display: the advice is up now.
        if (!shot && frmtableProbe::Controls(table).pnlerr->text() == QStringLiteral("Hit")) {
            shot = true;
            // The play buttons stand over the accuracy panel; the ordinary table has none (its
            // toolbar plays), so the picture shows the panel as a player sees it.
            for (const ActionButton b : {ActionButton::Hit, ActionButton::Stand, ActionButton::Double,
                                         ActionButton::Split, ActionButton::Surrender})
                table.View().ShowActionButton(b, false);
            Shot(QStringLiteral("play-advice"));
        }
    });
    const int before = ErrorsOnRecord();
    const long rounds = run.play->Round().RoundsEnded();
    const PlayCheckTallies& tallies = run.play->Round().Play().Records().Tallies;
    const auto totals = tallies.SessionTotals;
    const qsizetype remarks = Remarks().size();
    Press(ActionButton::Hit);
    EXPECT_EQ(game.Table.HandCardValues[static_cast<std::size_t>(hand * 10 + 2)], 2);
    EXPECT_EQ(Remarks().size(), remarks);
    EXPECT_FALSE(shot);
    EXPECT_EQ(ErrorsOnRecord(), before);

    Press(ActionButton::Stand);  // 14 against a seven: wrong
    EXPECT_TRUE(shot);
    ASSERT_GT(Remarks().size(), remarks);
    EXPECT_TRUE(Remarks().back().contains(QStringLiteral("Hit"))) << Remarks().back().toStdString();
    EXPECT_EQ(ErrorsOnRecord(), before + 1);
    EXPECT_EQ(run.whole.program.TheRoundHost().LastWriteError(), "");
    EXPECT_EQ(run.play->Round().RoundsEnded(), rounds + 1);
    EXPECT_EQ(tallies.SessionTotals[0], totals[0] + 2);
    EXPECT_EQ(tallies.SessionTotals[1], totals[1] + 1);
}

// errs.dat that cannot be written: the first failed write of a counted error is told in a box, and
// the next wrong plays do not tell it again.
TEST_F(HandPlayWindowTest, AnErrorTablesWriteThatFailsIsToldOnce) {
    StartTable();
    const test::ReadOnlyPath locked(ResolveFileNoCase(m_data, CompanionFiles::kErrorTables));
    const auto told = [this] {
        const auto& shown = services.Messages.ShownBoxes();
        return std::count_if(shown.begin(), shown.end(), [](const MessageBox::Shown& box) {
            return box.text.contains(QString::fromLatin1(CompanionFiles::kErrorTables));
        });
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Deal({10, 4}, {});
        Press(ActionButton::Stand);  // 14 against a seven: wrong
        EXPECT_NE(run.whole.program.TheRoundHost().LastWriteError(), "");
        EXPECT_EQ(told(), 1);
    }
}

TEST_F(HandPlayWindowTest, SplitAndDoubleByTheButtons) {
    StartTable();
    SetOption(game.Player(), Opt::DoubleDownAfterSplit, true);
    Deal({8, 21}, {3, 10});  // eights: split; the first hand draws a three
    ASSERT_TRUE(Button(ActionButton::Split).isEnabled());
    Press(ActionButton::Split);
    EXPECT_EQ(game.Table.HandCardValues[static_cast<std::size_t>(hand * 10 + 10)], 8);
    EXPECT_EQ(game.Table.Bets(2, hand + 1), Money::FromWhole(10));
    Shot(QStringLiteral("play-split"));
    EXPECT_TRUE(Button(ActionButton::Double).isEnabled());  // 8, 3 doubles after the split
    EXPECT_FALSE(Button(ActionButton::Split).isEnabled());
}

TEST_F(HandPlayWindowTest, DoubleByTheButton) {
    StartTable();
    Deal({5, 6}, {10});
    ASSERT_TRUE(Button(ActionButton::Double).isEnabled());
    // The doubled hand as it lies before the dealer's turn: the round plays out within the click.
    const long rounds = run.play->Round().RoundsEnded();
    Money doubled;
    std::int16_t sideways = 0;
    run.Waits().SetDuringWait([&](const ImmediateWaits::Call&) {
        const TableModel& t = game.Table;
        if (sideways != 0 || t.DoubleCardSideways[static_cast<std::size_t>(hand)] == 0) return;
        sideways = t.DoubleCardSideways[static_cast<std::size_t>(hand)];
        doubled = t.Bets(0, hand);
        Shot(QStringLiteral("play-double"));
    });
    Press(ActionButton::Double);
    run.Waits().SetDuringWait(nullptr);
    EXPECT_EQ(doubled, Money::FromWhole(10));
    EXPECT_EQ(sideways, 1);
    EXPECT_EQ(run.play->Round().RoundsEnded(), rounds + 1);
    EXPECT_FALSE(Button(ActionButton::Hit).isEnabled());
}

// On the realistic table the helper standing over it says the status texts; the box stays hidden.
// Without the helper on the screen the box shows them.
TEST_F(HandPlayWindowTest, TheHelperSaysTheStatusTextsOnTheRealisticTable) {
    StartTable();
    SetOption(game.Player(), Opt::UltraReal, true);
    SetOption(game.Player(), Opt::Insurance, true);
    std::int16_t format = game.Player().TableFormat;
    ASSERT_TRUE(SwitchTableFormat(format, game, services, table).empty());
    const QLabel& box = *frmtableProbe::Controls(table).statbox;
    TableModel& t = game.Table;
    for (const bool helperShown : {true, false}) {
        SCOPED_TRACE(helperShown);
        helper->Figure()->show();
        helper->Figure()->move(helperShown ? 0 : -helper->Figure()->width() - 10, 0);
        ASSERT_EQ(helper->OnScreen(), helperShown);
        bool boxShown = false;
        run.Waits().SetDuringWait([&](const ImmediateWaits::Call&) {
            boxShown = boxShown || (box.isVisible() && box.text() == QStringLiteral(" Insurance? "));
        });
        const qsizetype remarks = Remarks().size();
        // 19 against the dealer's ace: insurance is offered.
        t.ShoeState.CardsDealt = Shoe::kForceShuffle;
        run.round->OpenPlay();
        test::StakeUser(t, hand, Money::FromWhole(10));
        test::StackNext(t, {10, 1, 9, 7});
        run.round->DealRequested();
        QApplication::processEvents();
        run.Waits().SetDuringWait(nullptr);
        EXPECT_EQ(Remarks().mid(remarks).contains(QStringLiteral("Insurance?")), helperShown);
        EXPECT_EQ(boxShown, !helperShown);
        for (int i = 0; i < 3 && t.UserToPlay; ++i)
            Press(ActionButton::Stand);
    }
}

}  // namespace
}  // namespace ovanta
