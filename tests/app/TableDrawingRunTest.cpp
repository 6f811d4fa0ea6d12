#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TableDeals.h"
#include "base/ImmediateWaits.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "graphics/FeltCanvas.h"
#include "platform/MessageBox.h"
#include "play/TablePlay.h"
#include "round/BetAmounts.h"
#include "round/HandMoney.h"
#include "round/ResultSettlement.h"
#include "round/SettleResult.h"
#include "round/ShoeRules.h"
#include "shell/TableRound.h"
#include "shell/frmtableView.h"
#include "support/Screenshot.h"
#include "support/frmtableProbe.h"

namespace ovanta {
namespace {

using test::StackNext;

// The program as main() composes it, on the plain top table (no computer players), result signs on.
struct DrawingRun : test::ComposedRun {
    DrawingRun(const std::filesystem::path& data, const std::filesystem::path& lock)
        : ComposedRun(data, lock, QStringLiteral("Drawing Test")) {}
    bool Start() {
        if (!StartTable()) return false;
        SetOption(game.Player(), Opt::SuppressResultSigns, false);
        if (!test::PlainTopTable(game, services, table)) return false;
        waits = &Waits();
        return game.Table.UserSpots.First > 0;
    }
    int User() const { return game.Table.UserSpots.First; }
    TableControls& Controls() { return frmtableProbe::Controls(table); }
    // A fresh shoe with these cards next (user, dealer up, user, hole, then the draws) and $10 on
    // the user's circle; the deal runs and the user is to play.
    bool Deal(const std::vector<int>& cards) {
        TableModel& t = game.Table;
        t.ShoeState.CardsDealt = Shoe::kForceShuffle;
        round->OpenPlay();
        test::StakeUser(t, User(), Money::FromWhole(10));
        StackNext(t, cards);
        table.View().DrawBankroll(t.Bankroll, -1, DrawMode::Show);
        round->DealRequested();
        QApplication::processEvents();
        return round->Engine().LastOutcome() == DealOutcome::Dealt && t.UserToPlay;
    }
    // Clicks the buttons in turn, then Stand until the round is over.
    void Play(const std::vector<QPushButton*>& clicks) {
        for (QPushButton* button : clicks)
            if (game.Table.UserToPlay) QTest::mouseClick(button, Qt::LeftButton);
        for (int i = 0; i < 6 && game.Table.UserToPlay; ++i)
            QTest::mouseClick(Controls().cmdstand, Qt::LeftButton);
    }
    ImmediateWaits* waits = nullptr;
};

using test::CardRect;

// Share of the area's pixels in the colour (0xBBGGRR).
double ShareOf(const QImage& image, const QRect& area, std::uint32_t color) {
    const QImage part = image.copy(area).convertToFormat(QImage::Format_RGB32);
    const QRgb want = qRgb(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                           static_cast<int>((color >> 16) & 0xFF));
    int n = 0;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            n += (part.pixel(x, y) & 0xFFFFFFu) == (want & 0xFFFFFFu) ? 1 : 0;
    return part.isNull() ? 0.0 : double(n) / (part.width() * part.height());
}

using TableDrawingRunTest = test::ProgramTest;

// A won hand stays on the table until the round's end. Its settlement redraws it inside a draw
// batch; the batch is closed again, so the next round's cards reach the visible table, and the
// hand's " Win " label lies over its redrawn cards until the clean-up takes both.
TEST_F(TableDrawingRunTest, AKeptHandsRedrawShowsItsLabelAndLeavesTheNextRoundSeen) {
    DrawingRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    TableModel& t = run.game.Table;
    const TableSurfaces& surfaces = run.services.Surfaces;
    const frmtableView& view = run.table.ViewAdapter();
    const int user = run.User();

    // 19 against the dealer's 6, 10 and a drawn 2: a win, kept on the table.
    ASSERT_TRUE(run.Deal({10, 6, 9, 12, 2}));
    bool labelSeen = false;
    bool labelCovered = false;
    run.waits->SetDuringWait([&](const ImmediateWaits::Call&) {
        if (t.Phase != RoundPhase::Settling || CardsOnTable(t) == 0 || view.FlyingStack().ChipsMoving) return;
        for (const auto& label : view.ResultLabels()) {
            if (label.Hand != user) continue;
            // The plate's green fills most of the label where the table is shown.
            const bool seen = ShareOf(surfaces.frmtableX, label.Area, ResultColor(" Win ")) > 0.3;
            labelSeen = labelSeen || seen;
            labelCovered = labelCovered || !seen;
        }
        if (labelSeen && !labelCovered) {
            QApplication::processEvents();
            test::SaveScreenshot(run.table, QStringLiteral("round/kept-hand-label"));
        }
    });
    run.Play({});
    run.waits->SetDuringWait(nullptr);
    ASSERT_FALSE(t.HandInProgress);
    EXPECT_TRUE(labelSeen);
    EXPECT_FALSE(labelCovered);
    EXPECT_EQ(surfaces.BatchDepth, 0);
    EXPECT_TRUE(view.ResultLabels().empty());

    // The next round: every dealt card is on the visible table, not only on the back buffer.
    const QImage felt = surfaces.frmtableX.copy();
    ASSERT_TRUE(run.Deal({10, 6, 7, 12, 2}));
    for (int slot : {0, 10 * user, 10 * user + 1}) {
        const QRect r = CardRect(run.game, slot);
        EXPECT_NE(surfaces.frmtableX.copy(r), felt.copy(r)) << "slot " << slot;
        EXPECT_EQ(surfaces.frmtableX.copy(r), surfaces.theback.copy(r)) << "slot " << slot;
    }
    run.Play({});
}

// The bounding box of the pixels where the two pictures differ (empty: none).
QRect Difference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    QRect box;
    const int w = std::min(x.width(), y.width());
    for (int row = 0; row < std::min(x.height(), y.height()); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        if (std::equal(p, p + w, q)) continue;
        int first = 0;
        while (p[first] == q[first])
            ++first;
        int last = w - 1;
        while (p[last] == q[last])
            --last;
        box |= QRect(first, row, last - first + 1, 1);
    }
    return box;
}

// A table window taller than its table (maximised on a small screen) shows the table's back colour
// from the table's bottom edge down to the bar at the window's bottom: no empty strip between them.
// It is the felt's on the plain table and the dark green of the Ultra-Real one.
TEST_F(TableDrawingRunTest, ATallerWindowShowsFeltDownToTheBar) {
    DrawingRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    frmtable& window = run.table;
    QWidget* area = window.centralWidget();
    ASSERT_NE(area, nullptr);
    const auto* bar = window.findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    struct Look {
        std::int16_t Format;
        bool UltraReal;
        QRgb Back;
    };
    for (const Look& look : {Look{0, true, qRgb(0, 32, 0)}, Look{3, false, qRgb(0, 128, 0)}}) {
        SCOPED_TRACE(look.Format);
        SetOption(run.game.Player(), Opt::UltraReal, look.UltraReal);
        std::int16_t format = look.Format;
        ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
        QApplication::processEvents();
        const QSize table = run.table.frmtableX().size();
        window.resize(window.width(), window.height() + 60);
        QApplication::processEvents();
        EXPECT_EQ(run.table.frmtableX().size(), table);
        EXPECT_EQ(area->height(), table.height() + 60);
        EXPECT_EQ(bar->geometry().top(), area->geometry().bottom() + 1);
        const QImage shot = window.grab(area->geometry()).toImage();
        for (int y : {table.height(), table.height() + 30, table.height() + 59})
            for (int x : {0, table.width() / 2, table.width() - 1})
                EXPECT_EQ(shot.pixel(x, y), look.Back) << x << "," << y;
        if (look.UltraReal) test::SaveScreenshot(window, "app/table-taller-window");
        window.adjustSize();
        QApplication::processEvents();
        EXPECT_EQ(area->size(), table);
    }
}

// Without card animation the turned hole card lies over the up card, as the animated turn leaves
// it: the dealer's third card then covers only its left part, and its right part with its index
// stays in sight. A red hole card between two black cards shows red there.
TEST_F(TableDrawingRunTest, TheTurnedHoleCardStaysInSightBesideTheDealersThirdCard) {
    DrawingRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    ASSERT_FALSE(GetOption(run.game.Player(), Opt::AnimateCards));
    TableModel& t = run.game.Table;
    QImage shown;
    run.waits->SetDuringWait([&](const ImmediateWaits::Call&) {
        if (shown.isNull() && t.HandCardValues[2] != 0) shown = run.services.Surfaces.frmtableX.copy();
    });
    // 10 and 9 against the dealer's 10 of spades over the 6 of hearts; the dealer draws the 2 of
    // clubs.
    ASSERT_TRUE(run.Deal({23, 10, 22, 32, 15}));
    run.Play({});
    run.waits->SetDuringWait(nullptr);
    ASSERT_FALSE(shown.isNull());
    const QRect hole = CardRect(run.game, 1);
    const QRect third = CardRect(run.game, 2);
    ASSERT_LT(third.right(), hole.right());
    const QRect strip(third.right() + 1, hole.top(), hole.right() - third.right(), hole.height());
    int red = 0;
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90) ++red;
        }
    EXPECT_GT(red, 20) << "no red of the hole card right of the third card";
    test::SaveImage(shown.copy(third.united(CardRect(run.game, 0))), "round/dealer-hole-in-sight");
}

// With a computer seat beside the user and chips flying, the visible table is the back buffer at
// every pause outside a draw batch, round after round: no card is missing, left over, cut to the
// column a chip stack crossed, or shown as it lay in the round before.
TEST_F(TableDrawingRunTest, TheVisibleTableIsTheBackBufferAtEveryPause) {
    DrawingRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(GetOption(run.game.Player(), Opt::AnimateChips));
    TableModel& t = run.game.Table;
    const TableSurfaces& surfaces = run.services.Surfaces;
    const int user = run.User();
    int pauses = 0;
    int batchedPauses = 0;
    std::vector<std::string> faults;
    run.waits->SetDuringWait([&](const ImmediateWaits::Call& call) {
        // A card's animation shows its frames on the visible table alone; the round's pauses come
        // between whole steps.
        if (call.Kind == Waits::WaitKind::Animation || call.Seconds <= 0.1) return;
        // No step of these rounds (no split) waits inside a draw batch.
        if (surfaces.BatchDepth != 0) {
            ++batchedPauses;
            return;
        }
        ++pauses;
        const QRect diff = Difference(surfaces.frmtableX, surfaces.theback);
        if (!diff.isEmpty() && faults.size() < 3)
            faults.push_back("phase " + std::to_string(static_cast<int>(t.Phase)) + " at " +
                             std::to_string(diff.x()) + "," + std::to_string(diff.y()) + " " +
                             std::to_string(diff.width()) + "x" + std::to_string(diff.height()));
    });
    // Three rounds: the user's 19 and the computer's 17 against the dealer's 6, 10 and a drawn 2
    // (a win and a loss kept on the table), then again, then a double.
    const std::vector<int> rounds[] = {
        {10, 11, 6, 9, 7, 12, 2}, {10, 11, 6, 9, 7, 12, 2}, {6, 11, 6, 5, 7, 23, 9, 2}};
    for (const auto& cards : rounds) {
        const int computer = test::SeatComputerBesideUser(*run.round, t, user);
        std::vector<int> order = cards;
        if (computer < user) {
            std::swap(order[0], order[1]);
            std::swap(order[3], order[4]);
        }
        StackNext(t, order);
        run.table.View().DrawBankroll(t.Bankroll, -1, DrawMode::Show);
        run.round->DealRequested();
        ASSERT_TRUE(t.UserToPlay);
        run.Play({&cards == &rounds[2] ? run.Controls().cmddouble : run.Controls().cmdstand});
        ASSERT_FALSE(t.HandInProgress);
        t.SeatKinds[static_cast<std::size_t>(computer)] = SeatKind::Empty;
        t.Bets.ClearSeatHands();
    }
    run.waits->SetDuringWait(nullptr);
    EXPECT_GT(pauses, 20);
    EXPECT_EQ(batchedPauses, 0);
    EXPECT_TRUE(faults.empty()) << faults.front();
}

// The money text under the user's circle equals the money the table model holds there at every
// pause of the user's play, after a double and after a split, and after the settlement; it goes
// when the circle is emptied.
TEST_F(TableDrawingRunTest, TheCirclesMoneyTextFollowsTheMoneyThroughDoubleAndSplit) {
    DrawingRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    TableModel& t = run.game.Table;
    const frmtableView& view = run.table.ViewAdapter();
    const int seat = SeatOfHand(run.User());
    TableControls& controls = run.Controls();
    struct Look {
        const char* Name;
        std::vector<int> Cards;
        QPushButton* Click;
        Money Peak;  // the most the circle held while the user played
    };
    const Look looks[] = {
        // 11 against a 6 doubles to $20 and draws a 9; the dealer's 16 draws a 2.
        {"double", {6, 6, 5, 23, 9, 2}, controls.cmddouble, Money::FromWhole(20)},
        // 8, 8 against a 6 splits into two $10 hands; each draws a ten; the dealer's 16 draws a 2.
        {"split", {8, 6, 21, 23, 10, 10, 2}, controls.cmdSplit, Money::FromWhole(20)},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.Name);
        ASSERT_TRUE(run.Deal(look.Cards));
        ASSERT_EQ(view.SeatMoneyLabel(seat), std::optional<Money>(Money::FromWhole(10)));
        int mismatches = 0;
        Money peak;
        run.waits->SetDuringWait([&](const ImmediateWaits::Call&) {
            // While chips fly the money has moved and its stacks are drawn after the landing; a
            // payout is shown with the chips that bring it, after its label's pause.
            if (view.FlyingStack().ChipsMoving || t.Phase == RoundPhase::Settling) return;
            const Money held = SeatMoneyOnTable(t, seat);
            if (t.Phase == RoundPhase::Players) peak = std::max(peak, held);
            const Money shown = view.SeatMoneyLabel(seat).value_or(Money());
            if (shown != held) ++mismatches;
        });
        run.Play({look.Click});
        run.waits->SetDuringWait(nullptr);
        EXPECT_FALSE(t.HandInProgress);
        EXPECT_EQ(peak, look.Peak);
        EXPECT_EQ(mismatches, 0);
        EXPECT_EQ(view.SeatMoneyLabel(seat).value_or(Money()), SeatMoneyOnTable(t, seat));
    }
    // Everything taken off the circle: no text stays under it.
    for (int hand = FirstHandOfSeat(seat); hand < FirstHandOfSeat(seat) + 6; ++hand)
        test::ReturnUserStakes(t, hand);
    run.table.View().DrawHandMoney(t.Bets, run.User(), 0);
    EXPECT_EQ(view.SeatMoneyLabel(seat), std::nullopt);
}

// A wrong hit on hard 19 turns the accuracy panel red for the error; afterwards the panel takes
// back the colours of the table in force (never a white box, never the other table's colour),
// and both panels show them from the table's layout on.
TEST_F(TableDrawingRunTest, AfterAPlayingErrorTheAccuracyPanelKeepsItsColours) {
    DrawingRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    struct Table {
        std::int16_t Format;
        bool UltraReal;
        std::uint32_t Back;
    };
    // Ultra-Real first: the classic table after it must lose the dark red.
    for (const Table& look : {Table{0, true, 0x000080}, Table{3, false, 0x000000}}) {
        SCOPED_TRACE(look.Format);
        SetOption(run.game.Player(), Opt::UltraReal, look.UltraReal);
        std::int16_t format = look.Format;
        ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
        SetOption(run.game.Player(), Opt::WarningOnStrategyError, true);  // as a new player has it
        const QString own =
            QStringLiteral("background: %1; color: #ffffff;").arg(FromColorRef(look.Back).name());
        QLabel* panel = run.Controls().pnlerr;
        EXPECT_EQ(panel->styleSheet(), own);
        EXPECT_EQ(run.Controls().PnlErrB->styleSheet(), own);
        bool red = false;
        run.waits->SetDuringWait([&](const ImmediateWaits::Call&) {
            red = red || panel->styleSheet().contains(FromColorRef(0x0000FF).name());
        });
        // 19 against the dealer's 6; the hit draws a 2.
        ASSERT_TRUE(run.Deal({10, 6, 9, 12, 2, 3}));
        run.Play({run.Controls().cmdhit});
        run.waits->SetDuringWait(nullptr);
        EXPECT_FALSE(run.game.Table.HandInProgress);
        EXPECT_TRUE(red);
        EXPECT_EQ(panel->styleSheet(), own);
    }
}

// The side-bet rings settle at the deal with their result written beside each ring on the visible
// table only (the back buffer keeps the felt, so the next show takes the word away), in the
// table's text colour; the won ring's money reaches the bankroll.
TEST_F(TableDrawingRunTest, SideBetResultsAreWrittenBesideTheirRings) {
    DrawingRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    TableModel& t = run.game.Table;
    SetOption(run.game.Player(), Opt::OverUnder13, true);
    const SideBetRing ring = run.game.Layout.SideBetPos[0];
    ASSERT_EQ(ring.SeatHand, run.User());
    const int ringY = ring.RingY * run.game.Layout.FeltFactor;
    const TableSurfaces& surfaces = run.services.Surfaces;
    // Where each ring's word lies: below the ring's centre, within a chip's width either side.
    const int chipW = run.game.Layout.ChipSize.Width;
    const auto under = [&](int x) { return QRect(x - chipW, ringY, 2 * chipW, 2 * chipW); };
    QImage win, lose;
    // Only the words differ from the back buffer: nothing else lies outside the two ring areas.
    bool elsewhere = false;
    run.waits->SetDuringWait([&](const ImmediateWaits::Call&) {
        const QRect diff = Difference(surfaces.frmtableX, surfaces.theback);
        if (diff.isEmpty()) return;
        if (!under(ring.FirstX).united(under(ring.SecondX)).contains(diff)) elsewhere = true;
        for (auto [x, image] : {std::pair{ring.SecondX, &win}, std::pair{ring.FirstX, &lose}}) {
            const QRect area = under(x);
            if (image->isNull() &&
                !Difference(surfaces.frmtableX.copy(area), surfaces.theback.copy(area)).isEmpty())
                *image = surfaces.frmtableX.copy(area);
        }
    });
    // $5 on each ring beside the $10 main bet. The user's 19 is over 13: the Over ring wins even
    // money, the Under ring loses.
    t.ShoeState.CardsDealt = Shoe::kForceShuffle;
    run.round->OpenPlay();
    test::StakeUser(t, run.User(), Money::FromWhole(10));
    t.Bankroll -= SetBet(t.Bets, 8, run.User(), Money::FromWhole(5));
    t.Bankroll -= SetBet(t.Bets, 9, run.User(), Money::FromWhole(5));
    const Money staked = t.Bankroll;
    StackNext(t, {10, 6, 9, 12, 2, 3});
    run.table.View().DrawBankroll(t.Bankroll, -1, DrawMode::Show);
    run.round->DealRequested();
    QApplication::processEvents();
    run.waits->SetDuringWait(nullptr);
    ASSERT_TRUE(t.UserToPlay);
    EXPECT_EQ(t.Bets(8, run.User()), Money());
    EXPECT_EQ(t.Bets(9, run.User()), Money());
    EXPECT_EQ(t.Bankroll, staked + Money::FromWhole(10));
    EXPECT_FALSE(elsewhere);
    ASSERT_FALSE(win.isNull()) << "no word beside the Over ring";
    ASSERT_FALSE(lose.isNull()) << "no word beside the Under ring";
    const QRgb text = run.services.Chips.MoneyTextColor;
    const auto hasText = [&](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFFu) == (text & 0xFFFFFFu)) return true;
        return false;
    };
    EXPECT_TRUE(hasText(win));
    EXPECT_TRUE(hasText(lose));
    test::SaveImage(win, "round/side-bet-win");
    test::SaveImage(lose, "round/side-bet-lose");
}

// A surrender waiting for the dealer's hand carries a marker chip; the next bet, placed between
// rounds, is drawn as plain chips.
TEST_F(TableDrawingRunTest, TheSurrenderMarkerGoesWithItsRound) {
    DrawingRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    TableModel& t = run.game.Table;
    const int user = run.User();
    SetOption(run.game.Player(), Opt::LateSurrender, true);
    SetOption(run.game.Player(), Opt::DealerPeeksOn10, false);
    // 16 against the dealer's 10 over a 7: the surrender waits for the dealer's hand.
    ASSERT_TRUE(run.Deal({10, 23, 6, 7, 2}));
    bool marked = false;
    run.waits->SetDuringWait([&](const ImmediateWaits::Call&) {
        marked = marked || t.SeatSurrendered[static_cast<std::size_t>(SeatOfHand(user) - 1)];
    });
    run.Play({run.Controls().cmdsurrender});
    run.waits->SetDuringWait(nullptr);
    ASSERT_FALSE(t.HandInProgress);
    ASSERT_TRUE(marked) << "the surrender did not wait for the dealer's hand";
    run.round->OpenPlay();
    test::StakeUser(t, user, Money::FromWhole(10));
    run.table.View().DrawHandMoney(t.Bets, user, 0);
    TableSurfaces plain = run.services.Surfaces;
    HandMoneyState state;
    DrawHandMoney(plain, run.services.Chips, run.game.Layout, state, t.Bets, HandMoneyMarks{}, user, 0);
    EXPECT_TRUE(Difference(run.services.Surfaces.frmtableX, plain.frmtableX).isEmpty());
}

// Standing on 10 is wrong and odd: the checker's pause for the error lets input run, and a second
// Stand pressed meanwhile is dropped, so the odd-play question is asked once.
TEST_F(TableDrawingRunTest, ASecondPressDuringAnActionsPauseAsksNoSecondQuestion) {
    DrawingRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    SetOption(run.game.Player(), Opt::WarningOnStrategyError, true);
    SetOption(run.game.Player(), Opt::DealerPointsOutStupidPlays, true);
    MessageBox& boxes = run.services.Messages;
    // 6 and 4 against the dealer's 6.
    ASSERT_TRUE(run.Deal({6, 6, 4, 23, 2}));
    boxes.SetNextAnswer(MessageBox::Answer::Yes);
    boxes.SetNextAnswer(MessageBox::Answer::Yes);
    bool pressedAgain = false;
    run.waits->SetDuringWait([&](const ImmediateWaits::Call&) {
        if (pressedAgain || !run.game.Table.UserToPlay) return;
        pressedAgain = true;
        QTest::mouseClick(run.Controls().cmdstand, Qt::LeftButton);
    });
    QTest::mouseClick(run.Controls().cmdstand, Qt::LeftButton);
    run.waits->SetDuringWait(nullptr);
    EXPECT_TRUE(pressedAgain);
    EXPECT_FALSE(run.game.Table.HandInProgress);
    const auto& shown = boxes.ShownBoxes();
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [](const auto& box) { return box.title == QStringLiteral("Odd Play?!"); }),
              1);
}

// The dealer's bust label lies over the dealer's first card when the dealer's cards run left to
// right; otherwise it sits one card to the left of it, over the cards that run the other way.
TEST_F(TableDrawingRunTest, TheDealersLabelFollowsTheWayTheDealersCardsRun) {
    DrawingRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    TableModel& t = run.game.Table;
    const int cw = run.game.Layout.CardSize.Width;
    for (const bool leftToRight : {false, true}) {
        SCOPED_TRACE(leftToRight);
        SetOption(run.game.Player(), Opt::DealerCardsLeftToRight, leftToRight);
        // 19 against the dealer's 6 and Queen; the dealer draws a Jack and busts.
        ASSERT_TRUE(run.Deal({10, 6, 9, 12, 11}));
        std::optional<QRect> label;
        run.waits->SetDuringWait([&](const ImmediateWaits::Call&) {
            for (const auto& shown : run.table.ViewAdapter().ResultLabels())
                if (shown.Hand == 0) label = shown.Area;
        });
        run.Play({});
        run.waits->SetDuringWait(nullptr);
        ASSERT_FALSE(t.HandInProgress);
        ASSERT_TRUE(label.has_value());
        const int cardMiddle = run.game.Layout.CardPos(0).X + cw / 2;
        EXPECT_NEAR(label->center().x(), leftToRight ? cardMiddle : cardMiddle - cw, 2);
    }
}

// With "Randomize Player Speed" the computer players' pace is drawn anew after every pause, and
// each of their pauses lasts what was drawn last, not what the round began with.
TEST_F(TableDrawingRunTest, ARandomPlayerPaceChangesFromOnePauseToTheNext) {
    DrawingRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    TableModel& t = run.game.Table;
    const TableRunState& pace = run.game.Start.Run;
    ASSERT_GT(pace.DealerDelay, 0.0F);
    SetOption(run.game.Player(), Opt::RandomizePlayerSpeed, true);
    const int user = run.User();
    const int computer = test::SeatComputerBesideUser(*run.round, t, user);
    // The user's 19 stands; the computer's 5 draws 2, 3 and 9 against the dealer's 6.
    std::vector<int> order = {10, 2, 6, 9, 3, 12, 2, 3, 9};
    if (computer < user) {
        std::swap(order[0], order[1]);
        std::swap(order[3], order[4]);
    }
    StackNext(t, order);
    int paced = 0;
    std::vector<double> seen;
    run.waits->SetDuringWait([&](const ImmediateWaits::Call& call) {
        if (call.Kind != Waits::WaitKind::Delay || call.Seconds <= 0) return;
        seen.push_back(call.Seconds);
        if (call.Seconds == static_cast<double>(pace.PlayerDelay)) ++paced;
    });
    run.round->DealRequested();
    ASSERT_TRUE(t.UserToPlay);
    run.Play({});
    run.waits->SetDuringWait(nullptr);
    ASSERT_FALSE(t.HandInProgress);
    std::ostringstream said;
    for (double d : seen)
        said << d << ' ';
    EXPECT_GE(paced, 3) << "pauses seen: " << said.str() << " dealer " << pace.DealerDelay << " player "
                        << pace.PlayerDelay;
    t.SeatKinds[static_cast<std::size_t>(computer)] = SeatKind::Empty;
}

}  // namespace
}  // namespace ovanta
