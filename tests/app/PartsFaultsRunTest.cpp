#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <sstream>
#include <vector>

#include "ProgramRun.h"
#include "TableDeals.h"
#include "base/Format.h"
#include "engine/CardCounting.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/TableSettings.h"
#include "layout/TableLayout.h"
#include "play/TablePlay.h"
#include "round/DealOrder.h"
#include "shell/SwitchTableFormat.h"
#include "shell/TableCanvas.h"
#include "shell/ToolBands.h"
#include "shell/frmtableView.h"
#include "shuffle/ShuffleTableWiring.h"
#include "shuffle/TableShuffleTracker.h"
#include "support/Screenshot.h"
#include "support/SystemInput.h"
#include "support/frmtableProbe.h"
#include "table_input/TableCommands.h"
#include "table_input/TableDialogPlan.h"
#include "table_input/TableInput.h"

namespace ovanta {
namespace {

namespace person = test::SystemInput;
using PartsFaultsRunTest = test::ProgramTest;

// A new player's program at the table with the real waits; keys and the mouse arrive through the
// window system's queue, as a person's do.
class PersonAtTable {
  public:
    PersonAtTable(const std::filesystem::path& data, const std::filesystem::path& lock, const QString& name)
        : m_run(data, lock, [name](frmwho& who) { test::WalkNewUser(who, name); }) {}

    // User Setup walked; `adjust` changes the player's options before the table opens for play.
    bool Start(const std::function<void(Game&)>& adjust) {
        if (!m_run.Start()) return false;
        PlayerRecord& player = m_run.game.Player();
        // No modal windows of their own in the way: the checkers' warnings, the insurance offer and
        // the dealer's question on standing below 12 (answered No here, it would hold the hand).
        SetOption(player, Opt::DealerPointsOutStupidPlays, false);
        SetOption(player, Opt::WarningOnStrategyError, false);
        SetOption(player, Opt::WarningOnBettingError, false);
        SetOption(player, Opt::Insurance, false);
        if (adjust) adjust(m_run.game);
        ApplyTableSettings(player, m_run.game.Start.Run);
        m_run.Activate();
        m_run.table.activateWindow();
        return QTest::qWaitForWindowActive(&m_run.table) && Table().GameStarted;
    }

    TableModel& Table() { return m_run.game.Table; }
    test::WholeProgram& Run() { return m_run; }
    QWidget& Canvas() { return m_run.table.frmtableX(); }

    // Nothing runs: no wait, no chips in the air.
    bool Still() {
        return m_run.services.TableWaits->Depth() == 0 &&
               !m_run.table.ViewAdapter().FlyingStack().ChipsMoving;
    }
    // The user's hand waits for a decision and nothing else runs.
    bool Deciding() { return Table().HandInProgress && Table().UserToPlay && Still(); }

    // Once the last round has ended, a minimum bet by its key when the first circle is empty; true
    // once the circle holds a bet.
    ::testing::AssertionResult Bet() {
        const int user = Table().UserSpots.First;
        if (!QTest::qWaitFor([this] { return !Table().HandInProgress && Still(); }, 20000))
            return ::testing::AssertionFailure() << "the last round did not end: " << Describe();
        if (Table().Bets(2, user) == Money()) {
            person::Tap(QLatin1Char('b'));
            if (!QTest::qWaitFor([&] { return Table().Bets(2, user) > Money(); }, 5000))
                return ::testing::AssertionFailure() << "B placed no bet: " << Describe();
        }
        return ::testing::AssertionSuccess();
    }
    // A bet as above, then the deal key; true once the round has been taken (its bets accepted).
    ::testing::AssertionResult Deal() {
        if (::testing::AssertionResult bet = Bet(); !bet) return bet;
        // A round without a decision of the user's (a blackjack) is dealt and settled inside the
        // program's own waits: a timer sees it taken.
        bool taken = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] { taken = taken || Table().HandInProgress; });
        watch.start(1);
        person::Tap(QLatin1Char('g'));
        if (QTest::qWaitFor([&] { return taken || Table().HandInProgress; }, 20000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "G dealt no round: " << Describe();
    }
    // Stands on every decision until the round has ended.
    ::testing::AssertionResult StandToTheEnd() {
        if (QTest::qWaitFor(
                [this] {
                    if (Deciding()) person::Tap(QLatin1Char('s'));
                    return !Table().HandInProgress && Still();
                },
                120000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "round still running: " << Describe();
    }

    // What the table holds, for a failure's message.
    std::string Describe() {
        const TableModel& t = Table();
        const auto name = [](const QObject* o) {
            return o == nullptr
                       ? std::string("none")
                       : std::string(o->metaObject()->className()) + " " + o->objectName().toStdString();
        };
        std::ostringstream out;
        out << "phase " << static_cast<int>(t.Phase) << ", hand in progress " << t.HandInProgress
            << ", user to play " << t.UserToPlay << ", insurance open " << t.InsuranceOfferOpen << ", waits "
            << m_run.services.TableWaits->Depth() << ", chips moving "
            << m_run.table.ViewAdapter().FlyingStack().ChipsMoving << ", stand open "
            << m_run.table.ActionEnabled(ActionButton::Stand) << ", commands paused "
            << m_run.program.Commands().InputPaused() << ", checker pause "
            << m_run.program.Play().CheckState().CheckerPause << ", action busy "
            << m_run.program.Play().Round().Play().State().ActionBusy << ", modal "
            << name(QApplication::activeModalWidget()) << ", popup "
            << name(QApplication::activePopupWidget()) << ", focus " << name(QApplication::focusWidget())
            << ", focus window " << name(QGuiApplication::focusWindow());
        return out.str();
    }

    // A point of the table where the card of `slot` is the top one under the pointer.
    QPoint OnCard(int slot) {
        const TableLayout& l = m_run.game.Layout;
        const auto covers = [&](int k, QPoint p) {
            const Point16 at = l.CardPos(k);
            return Table().HandCardValues[static_cast<std::size_t>(k)] > 0 && at.X < p.x() &&
                   p.x() < at.X + l.CardSize.Width && at.Y < p.y() && p.y() < at.Y + l.CardSize.Height;
        };
        const Point16 at = l.CardPos(slot);
        for (int dy = 3; dy < l.CardSize.Height; dy += 3)
            for (int dx = 3; dx < l.CardSize.Width; dx += 3) {
                const QPoint p(at.X + dx, at.Y + dy);
                bool top = true;
                for (int k = slot + 1; k < kCardSlots && top; ++k)
                    top = !covers(k, p);
                if (top) return p;
            }
        return {};
    }
    // The menu a right click at `p` opens, once it is up.
    QMenu* RightClick(QPoint p) {
        person::Click(Canvas(), p, Qt::RightButton);
        QMenu* menu = nullptr;
        const bool up = QTest::qWaitFor(
            [&] {
                menu = m_run.program.Input().Popup();
                return menu != nullptr && menu->isVisible();
            },
            3000);
        return up ? menu : nullptr;
    }
    static QAction* Entry(QMenu& menu, const QString& name) {
        for (QAction* a : menu.actions())
            if (a->objectName() == menu.objectName() + QLatin1Char('.') + name) return a;
        return nullptr;
    }

  private:
    test::WholeProgram m_run;
};

// With simulated dealer errors on, the Foul claim is open between rounds; the next deal closes it:
// its tool on both bands, its button and the F key do nothing in the next round.
TEST_F(PartsFaultsRunTest, TheNextDealClosesTheFoulClaim) {
    PersonAtTable at(m_data, m_lock, QStringLiteral("Foul Claim"));
    ASSERT_TRUE(at.Start([](Game& g) { SetOption(g.Player(), Opt::InsurancePayoffErrors, true); }));
    ToolBands& tools = at.Run().table.Tools();
    QAction* foul = tools.Tool(QStringLiteral("Controls"), QStringLiteral("Foul"));
    QAction* popFoul = tools.Tool(QStringLiteral("PopB"), QStringLiteral("Foul"));
    QPushButton* button = frmtableProbe::Controls(at.Run().table).cmderror;
    ASSERT_NE(foul, nullptr);
    ASSERT_NE(popFoul, nullptr);

    ASSERT_TRUE(at.Deal());
    ASSERT_TRUE(at.StandToTheEnd());
    // The round's end opens the claim.
    EXPECT_TRUE(foul->isEnabled());
    EXPECT_TRUE(popFoul->isEnabled());

    // Twos to nines only: no blackjack ends the next round before the user decides, so the checks
    // below look at it while it runs.
    std::vector<int> small;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 2; rank <= 9; ++rank)
            small.push_back(13 * suit + rank);
    test::StackNext(at.Table(), small);
    ASSERT_TRUE(at.Deal());
    EXPECT_FALSE(foul->isEnabled());
    EXPECT_EQ(foul->text(), QStringLiteral(" "));
    EXPECT_FALSE(popFoul->isEnabled());
    EXPECT_FALSE(button->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return at.Deciding(); }, 20000)) << at.Describe();
    person::Tap(QLatin1Char('f'));
    // A claim would say so in the status box for a second and more.
    person::Settle(400);
    const QLabel* status = frmtableProbe::Controls(at.Run().table).statbox;
    EXPECT_FALSE(status->isVisible() && status->text().contains(QStringLiteral("No dealer errors")));
    ASSERT_TRUE(at.StandToTheEnd());
    EXPECT_TRUE(foul->isEnabled());  // open again for this round's errors
}

// Shuffle tracking: a card the user marked goes to the tray with the cards discarded before it; the
// tracked shuffle puts them into the new shoe as a marked card and key cards. Dealt again, a right
// click on each names it.
TEST_F(PartsFaultsRunTest, ARightClickNamesAMarkedCardAndAKeyCard) {
    PersonAtTable at(m_data, m_lock, QStringLiteral("Card Marks"));
    ASSERT_TRUE(at.Start([](Game& g) {
        PlayerRecord& p = g.Player();
        ASSERT_TRUE(g.CurrentShuffle.has_value());
        p.Decks = static_cast<std::int16_t>(ShuffleRecord::At(g.CurrentShuffle->Amount, 1));
        p.TrackingOn = -1;
        p.TrackingDisplayFlags[6] = -1;  // show the marked cards
        p.TrackingDisplayFlags[7] = -1;  // "Mark the Cards": M and K on the dealt cards
        p.KeyCardSpan = 3;
        p.AnimationMode = 2;  // no shuffle animation
        p.Players = 0;
        SetOption(p, Opt::BurnCardBeforeEachRound, false);
        p.BurnCards = 0;
        g.Table.ShoeState.CardsDealt = Shoe::kForceShuffle;
    }));
    // The cards stacked below are dealt by the user's own deal, never by the dealer's when the
    // betting time is up.
    at.Run().DealerWaitsForBets();
    TableModel& t = at.Table();
    // The real cut of a tracked shoe is left uncut: the shoe is dealt as shuffled.
    QTimer cut;
    QObject::connect(&cut, &QTimer::timeout, [] {
        if (auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget())) window->reject();
    });
    cut.start(20);
    const int user = t.UserSpots.First;
    ASSERT_GT(user, 0);
    // Twos to nines in every round the user marks or looks at: no blackjack ends it before he
    // decides.
    const auto small = [](std::int16_t card) {
        const int value = GetCardValue(card);
        return value >= 2 && value <= 9;
    };

    // A new shoe before the first deal, so that its cards can be stacked. The user marks his first
    // card; his second goes to the tray just before it.
    emit at.Run().table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("shuffle"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return at.Still(); }, 20000)) << at.Describe();
    ASSERT_LT(t.ShoeState.CardsDealt, static_cast<int>(t.ShoeState.ShoeCards.size()));
    std::stable_partition(t.ShoeState.ShoeCards.begin() + t.ShoeState.CardsDealt, t.ShoeState.ShoeCards.end(),
                          small);
    ASSERT_TRUE(at.Deal());
    ASSERT_TRUE(QTest::qWaitFor([&] { return at.Deciding(); }, 60000)) << at.Describe();
    QMenu* pop = at.RightClick(at.OnCard(10 * user));
    ASSERT_NE(pop, nullptr);
    QAction* mark = PersonAtTable::Entry(*pop, QStringLiteral("mark"));
    ASSERT_NE(mark, nullptr);
    person::Click(*pop, pop->actionGeometry(mark).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.SlotMarks[static_cast<std::size_t>(10 * user)] == 1; }, 3000));
    ASSERT_TRUE(at.StandToTheEnd());
    // A tracked shuffle wants ten cards played at least.
    TableShuffleTracker& tracker = at.Run().program.ShuffleTracking().Tracker();
    for (int round = 0; round < 6 && tracker.Discards().Count() < 10; ++round) {
        ASSERT_TRUE(at.Deal());
        ASSERT_TRUE(at.StandToTheEnd());
    }

    emit at.Run().table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("shuffle"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return at.Still(); }, 20000));
    ASSERT_TRUE(tracker.IsTrackedShoe());
    const std::vector<std::int16_t>& marks = tracker.ShoeMarks();
    // Each case deals from the shoe as the shuffle left it: a place an earlier case's round dealt
    // would be spent, and a spent place reshuffles the shoe.
    const std::vector<std::int16_t> shuffled = t.ShoeState.ShoeCards;
    // The cut dialog the timer closed may leave no window active here: the table is made active
    // again, as a person's click on it would.
    at.Run().table.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&at.Run().table));

    struct Case {
        std::int16_t mark;
        const char* entry;
        const char* caption;
    };
    for (const Case& c :
         {Case{1, "marked", "This is a Marked Card"}, Case{2, "keycard", "This is a Key Card"}}) {
        const auto found = std::find(marks.begin(), marks.end(), c.mark);
        ASSERT_NE(found, marks.end()) << c.entry;
        const int position = static_cast<int>(found - marks.begin());
        t.ShoeState.ShoeCards = shuffled;
        t.CutCardOut = false;
        // With the bet down, the deal's order is known: the deal starts where the marked place
        // reaches the user's first card (his second when the place lies too near the top of the
        // shoe for that), and every other card of the deal is a small one from outside the deal.
        ASSERT_TRUE(at.Bet()) << c.entry;
        const std::vector<DealStep> steps = test::NextDealPlan(at.Run().game).Steps;
        const int count = static_cast<int>(steps.size());
        int slot = -1;
        int start = 0;
        for (int k = 0; k < count && slot < 0; ++k) {
            if (steps[static_cast<std::size_t>(k)].Slot / 10 == user && k <= position) {
                slot = steps[static_cast<std::size_t>(k)].Slot;
                start = position - k;
            }
        }
        ASSERT_GE(slot, 0) << c.entry;
        std::vector<std::int16_t>& shoe = t.ShoeState.ShoeCards;
        const int size = static_cast<int>(shoe.size());
        ASSERT_LE(start + count, size) << c.entry;
        std::vector<int> spares;
        for (int place = 0; place < size; ++place)
            if ((place < start || place >= start + count) && small(shoe[static_cast<std::size_t>(place)]))
                spares.push_back(place);
        for (int place = start; place < start + count; ++place) {
            std::int16_t& card = shoe[static_cast<std::size_t>(place)];
            if (place == position || small(card)) continue;
            ASSERT_FALSE(spares.empty()) << c.entry;
            std::swap(card, shoe[static_cast<std::size_t>(spares.back())]);
            spares.pop_back();
        }
        t.ShoeState.CardsDealt = static_cast<std::int16_t>(start);
        ASSERT_TRUE(at.Deal()) << c.entry;
        ASSERT_TRUE(QTest::qWaitFor([&] { return at.Deciding(); }, 60000))
            << c.entry << ": " << at.Describe();
        ASSERT_EQ(t.HandCardShoePos[static_cast<std::size_t>(slot)], position) << c.entry;
        // The dealt card wears its letter, M in green and K in blue, at its left edge below the
        // index (the face is scaled onto the table, so the letter's colour is blended at its edges).
        const QRect card = test::CardRect(at.Run().game, slot);
        const QRect strip(card.x(), card.y() + card.height() * 35 / 100, 16, card.height() / 5 + 4);
        const QImage shown = at.Run().services.Surfaces.frmtableX.copy(strip);
        int letterPixels = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor p = shown.pixelColor(x, y);
                const bool green = p.green() >= 100 && p.red() <= 60 && p.blue() <= 60;
                const bool blue = p.blue() >= 200 && p.red() <= 80 && p.green() <= 80;
                letterPixels += (c.mark == 1 ? green : blue) ? 1 : 0;
            }
        EXPECT_GT(letterPixels, 3) << c.entry;
        QMenu* menu = at.RightClick(at.OnCard(slot));
        ASSERT_NE(menu, nullptr) << c.entry;
        QAction* info = PersonAtTable::Entry(*menu, QString::fromLatin1(c.entry));
        ASSERT_NE(info, nullptr) << c.entry;
        EXPECT_EQ(info->text(), QString::fromLatin1(c.caption));
        if (c.mark == 1) test::SaveScreenshot(*menu, QStringLiteral("table_input/popup-marked-card"));
        // Esc closes the menu and gives the keys back to the table.
        person::TapKey(Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 3000));
        at.Run().table.activateWindow();
        ASSERT_TRUE(at.StandToTheEnd()) << c.entry;
    }
}

// A pending surrender lays the marker chip on top of the user's stake, and the marker goes with the
// surrender; a tournament player's secret bet shows the marker in place of its chips.
TEST_F(PartsFaultsRunTest, MarkerChipsOnAPendingSurrenderAndOverASecretBet) {
    PersonAtTable at(m_data, m_lock, QStringLiteral("Marker Chips"));
    ASSERT_TRUE(at.Start({}));
    TableModel& t = at.Table();
    TableView& view = at.Run().table.View();
    const TableSurfaces& surfaces = at.Run().services.Surfaces;
    const TableLayout& l = at.Run().game.Layout;
    const QImage felt = test::CleanFelt(surfaces);
    const int hand = t.UserSpots.First;
    const int seat = SeatOfHand(hand);
    ASSERT_GE(hand, 12);  // the secret bet's seats: 2 to 6
    ASSERT_LE(hand, 41);
    const int w = l.ChipSize.Width;
    const Point16 bet = l.BetPos(hand);
    // Three $25 chips: the stake is three chips tall, the marker lies one step above its top.
    t.Bets(2, hand) = Money::FromWhole(75);
    view.DrawHandMoney(t.Bets, hand, 0);
    const QRect onTop(bet.X + w, bet.Y - 3 * l.ChipStep, w, l.ChipStep);
    const QRect upperChips(bet.X + w, bet.Y - 2 * l.ChipStep, w, 2 * l.ChipStep);
    const QImage open = surfaces.frmtableX.copy();
    EXPECT_GT(test::ShareOffFelt(open, felt, upperChips), 0.3);

    // A surrender waits for the dealer's hand only while its round runs.
    t.HandInProgress = true;
    t.SurrenderPending[1][static_cast<std::size_t>(seat - 1)] = true;
    view.DrawHandMoney(t.Bets, hand, 0);
    EXPECT_NE(surfaces.frmtableX.copy(onTop), open.copy(onTop));
    QApplication::processEvents();
    test::SaveScreenshot(at.Run().table, QStringLiteral("round/surrender-marker"));
    t.SurrenderPending[1][static_cast<std::size_t>(seat - 1)] = false;
    t.HandInProgress = false;
    view.DrawHandMoney(t.Bets, hand, 0);
    EXPECT_EQ(surfaces.frmtableX.copy(onTop), open.copy(onTop));

    t.SecretBetThisRound[static_cast<std::size_t>(seat - 1)] = true;
    view.DrawHandMoney(t.Bets, hand, 0);
    EXPECT_LT(test::ShareOffFelt(surfaces.frmtableX, felt, upperChips), 0.02);
    EXPECT_GT(test::ShareOffFelt(surfaces.frmtableX, felt, QRect(bet.X + w, bet.Y, w, l.ChipSize.Height)),
              0.3);
    QApplication::processEvents();
    test::SaveScreenshot(at.Run().table, QStringLiteral("round/secret-bet-cover"));
}

// Over/Under: a chip carried onto the ring the felt marks "O" (right of the circle) bets Over, one
// carried onto "U" (left) then bets Under and sends the Over bet home; the right ring shows only
// felt again and the money is conserved.
TEST_F(PartsFaultsRunTest, SideRingsTakeTheBetTheFeltMarksAndLeaveNoChipsBehind) {
    PersonAtTable at(m_data, m_lock, QStringLiteral("Side Rings"));
    ASSERT_TRUE(at.Start([](Game& game) {
        SetOption(game.Player(), Opt::OverUnder13, true);
        SetOption(game.Player(), Opt::DealerDoesntWaitForBet, false);
    }));
    TableModel& t = at.Table();
    const TableLayout& l = at.Run().game.Layout;
    const ChipTable& chips = at.Run().services.Chips;
    const TableSurfaces& surfaces = at.Run().services.Surfaces;
    const QImage felt = test::CleanFelt(surfaces);
    const int user = t.UserSpots.First;
    const SideBetRing ring = l.SideBetPos[0];
    ASSERT_EQ(ring.SeatHand, user);
    const int ringY = ring.RingY * l.FeltFactor;
    const Money everything = t.Bankroll + t.Bets.Total();
    // The top chip of the rack's smallest stack that holds chips.
    const auto rackTop = [&] {
        for (std::size_t k = 0; k < 7; ++k)
            if (chips.BankChipCounts[k] > 0)
                return QPoint(l.BankPos[k].X + l.ChipSize.Width / 2,
                              l.BankPos[k].Y - (chips.BankChipCounts[k] - 1) * l.ChipStep + 2);
        return QPoint();
    };
    const auto money = [&] {
        return "bankroll " + FormatNumber(t.Bankroll, "0.00") + ", over " +
               FormatNumber(t.Bets(8, user), "0.00") + ", under " + FormatNumber(t.Bets(9, user), "0.00");
    };
    // The drop arrives through the queue: wait for the ring's bet, then for the table to be still.
    const auto carryTo = [&](int x, int kind) {
        person::Drag(at.Canvas(), rackTop(), QPoint(x, ringY));
        return QTest::qWaitFor([&] { return t.Bets(kind, user) > Money(); }, 3000) &&
               QTest::qWaitFor([&] { return at.Still(); }, 5000);
    };
    EXPECT_TRUE(carryTo(ring.SecondX, 8)) << "the ring marked O took no Over bet: " << money();
    EXPECT_EQ(t.Bets(9, user), Money());
    EXPECT_TRUE(carryTo(ring.FirstX, 9)) << "the ring marked U took no Under bet: " << money();
    EXPECT_EQ(t.Bets(8, user), Money()) << "the Over bet stayed beside the Under bet";
    EXPECT_EQ(t.Bankroll + t.Bets.Total(), everything);
    QApplication::processEvents();
    const int w = l.ChipSize.Width;
    const QRect overRing(ring.SecondX - w / 2, ringY - 3 * w / 2, w, 2 * w);
    EXPECT_LT(test::ShareOffFelt(surfaces.frmtableX, felt, overRing), 0.05) << "chips left on the Over ring";
    EXPECT_GT(
        test::ShareOffFelt(surfaces.frmtableX, felt, overRing.translated(ring.FirstX - ring.SecondX, 0)), 0.2)
        << "no chips on the Under ring";
}

// The Settings' backdrop switch takes effect when the Settings close; the photo alignment read at
// start reaches the shoe and tray drawing of the table built.
TEST_F(PartsFaultsRunTest, BackdropFollowsTheSettingsAndThePhotoAlignmentReachesTheDrawing) {
    PersonAtTable at(m_data, m_lock, QStringLiteral("Backdrop"));
    ASSERT_TRUE(at.Start({}));
    QWidget* backdrop = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmBlack")) backdrop = w;
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(backdrop->isVisible());
    PlayerRecord& p = at.Run().game.Player();
    TableCommands& commands = at.Run().program.Commands();
    commands.ApplyTableDialog(TableDialogCode::Settings,
                              [&p] { SetOption(p, Opt::DontBlackoutWindows, true); });
    EXPECT_FALSE(backdrop->isVisible());
    commands.ApplyTableDialog(TableDialogCode::Settings,
                              [&p] { SetOption(p, Opt::DontBlackoutWindows, false); });
    EXPECT_TRUE(backdrop->isVisible());

    at.Run().game.Files.TrayAdjustTable.fill(5);
    std::int16_t format = 0;
    ASSERT_EQ(SwitchTableFormat(format, at.Run().game, at.Run().services, at.Run().table), "");
    const TrayAdjustTable& adjust = at.Run().services.Shoe.Adjust;
    EXPECT_EQ(adjust.Horizontal(PhotoSet::St, PhotoObject::Tray, 484), 5);
    EXPECT_EQ(adjust.Vertical(PhotoSet::Xt, PhotoObject::Shoe, 484), 5);
}

}  // namespace
}  // namespace ovanta
