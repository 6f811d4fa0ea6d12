// The discard tray, the dealer's cards and the deal from the shoe as a person sees them: the whole
// program with a new player's defaults, input through the window system's queue, a stacked shoe.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QImage>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "Journey.h"
#include "TableDeals.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "graphics/CardSetMetrics.h"
#include "graphics/DrawCard.h"
#include "graphics/TrayMath.h"
#include "layout/PhotoPlaces.h"
#include "round/HandSlots.h"
#include "shell/PeekPanelModel.h"
#include "shell/ToolBands.h"
#include "shell/frmtest.h"
#include "support/Screenshot.h"
#include "support/SystemInput.h"
#include "support/frmtableProbe.h"
#include "table_input/TableCommands.h"
#include "table_input/TableDialogPlan.h"

namespace ovanta {
namespace {

using test::InputWay;
using test::Journey;
using test::TableAction;
using test::TableFamily;

// The user's first seat bets by mouse (a bet left from a push stays) and the deal control deals the
// stacked cards up to the user's decision.
void DealToDecision(Journey& j, std::vector<int> userCards, int dealerUp, int dealerHole) {
    TableModel& t = j.Table();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    if (t.Bets(2, t.UserSpots.First) == Money()) {
        ASSERT_TRUE(j.BetByMouse()) << j.State();
    }
    ASSERT_TRUE(j.StackDeal(std::move(userCards), dealerUp, dealerHole));
    const std::uint32_t epoch = t.RoundEpoch;
    ASSERT_TRUE(j.Do(TableAction::Deal, InputWay::TableButton)) << j.State();
    ASSERT_TRUE(j.Until([&] { return t.RoundEpoch != epoch && t.HandInProgress; }, 30000, "the deal"));
    ASSERT_TRUE(j.UntilDecision()) << j.State();
}

// The user stands on the stacked 17 against the dealer's ten up and seven in the hole: a push, so
// the bet stays within the table's limits round after round.
void PlayStandingRound(Journey& j, const std::function<void()>& atDecision = {}) {
    DealToDecision(j, {10, 7}, 10, 7);
    if (::testing::Test::HasFatalFailure()) return;
    if (atDecision) atDecision();
    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
}

QImage TrayArea(Journey& j) {
    const PhotoPlace p = TrayPhotoPlace(j.TheGame().Layout.SizeClass);
    return j.Canvas().grab().toImage().copy(p.X, p.Y, p.W, p.H).convertToFormat(QImage::Format_RGB32);
}

// Pixels of `area` (every second row and column) where the window shows what the back buffer does
// not: a frame of a card's flight is drawn on the window only.
// Counts the paint events a widget receives.
class TrayJourneyPaints : public QObject {
  public:
    TrayJourneyPaints(QWidget& widget, std::function<void()> painted) : m_painted(std::move(painted)) {
        widget.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) m_painted();
        return false;
    }

  private:
    std::function<void()> m_painted;
};

int InFlight(TableSurfaces& surfaces, QRect area) {
    if (surfaces.frmtableX.size() != surfaces.theback.size()) return 0;
    const QImage shown = surfaces.frmtableX.convertToFormat(QImage::Format_RGB32);
    const QImage back = surfaces.theback.convertToFormat(QImage::Format_RGB32);
    area &= shown.rect();
    int differ = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(back.constScanLine(y));
        for (int x = area.left(); x <= area.right(); x += 2)
            differ += a[x] != b[x] ? 1 : 0;
    }
    return differ;
}

class TrayJourneyTest : public test::ProgramTest {};

// Rounds on the Ultra-Real table: after each the tray shows the photo of the cards swept into it,
// the window's tray with it; the shuffle that "Rounds per Shoe" asks for after the seventh round
// (as it ends, or before the next round's first card) empties it again.
TEST_F(TrayJourneyTest, TheTrayGrowsRoundByRoundAndEmptiesAtTheShuffle) {
    Journey j(m_data, m_lock, TableFamily::UltraRealFiveSeats);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { p.RoundsPerShoe = 7; }));
    TableModel& t = j.Table();
    const ShoeTray& shoe = j.Run().services.Shoe;
    const int decks = j.Player().Decks;
    ASSERT_TRUE(j.UntilBet());
    // A new shoe's tray: empty, or holding the burn card.
    const QImage fresh = TrayArea(j);
    const int freshPhoto = TrayPhotoNumber(t.TrayCards, decks);
    ASSERT_LE(t.TrayCards, 3);
    ASSERT_EQ(shoe.TrayPicShown, freshPhoto);
    int before = t.TrayCards;
    for (int round = 1; round <= 7; ++round) {
        PlayStandingRound(j);
        if (HasFatalFailure()) return;
        if (round >= 6 && t.TrayCards < before) break;  // shuffled as the round ended
        ASSERT_GT(t.TrayCards, before) << "round " << round;
        before = t.TrayCards;
        const int photo = TrayPhotoNumber(t.TrayCards, decks);
        EXPECT_EQ(shoe.TrayPicShown, photo)
            << "round " << round << ": " << t.TrayCards << " cards in the tray";
        if (photo != freshPhoto) {
            EXPECT_TRUE(TrayArea(j) != fresh) << "round " << round << ": the window's tray is still empty";
        }
        if (round == 5) test::SaveScreenshot(j.Window(), QStringLiteral("round/tray-after-five-rounds"));
    }
    if (t.TrayCards >= before) {
        // The shoe is shuffled before the next round's first card.
        ASSERT_TRUE(j.UntilBet()) << j.State();
        if (t.Bets(2, t.UserSpots.First) == Money()) {
            ASSERT_TRUE(j.BetByMouse()) << j.State();
        }
        ASSERT_TRUE(j.Do(TableAction::Deal, InputWay::TableButton)) << j.State();
        ASSERT_TRUE(j.Until(
            [&] {
                return t.TrayCards < before && j.Quiet() &&
                       (t.UserToPlay || t.InsuranceOfferOpen || !t.HandInProgress);
            },
            60000, "the shuffle"));
    }
    EXPECT_EQ(shoe.TrayPicShown, TrayPhotoNumber(t.TrayCards, decks)) << t.TrayCards << " cards in the tray";
    EXPECT_LE(t.TrayCards, 3) << "the tray keeps the old shoe's cards";
    if (TrayPhotoNumber(t.TrayCards, decks) == freshPhoto) {
        EXPECT_TRUE(TrayArea(j) == fresh) << "the window's tray is not empty after the shuffle";
    }
}

// After the turn on the Ultra-Real table the dealer's hole card lies beside the up card, both read
// whole; the menus rest while the hand is played and come back at the round's end.
TEST_F(TrayJourneyTest, TheTurnedHoleCardLiesBesideTheUpCard) {
    Journey j(m_data, m_lock, TableFamily::UltraRealFiveSeats);
    ASSERT_TRUE(j.Start());
    TableModel& t = j.Table();
    const TableLayout& layout = j.TheGame().Layout;
    QImage settling;
    Point16 up, hole;
    std::string shown = "not looked at";
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!settling.isNull() || t.Phase != RoundPhase::Settling || t.CardFaceUp[1] == 0) return;
        settling = j.Canvas().grab().toImage();
        up = layout.CardPos(0);
        hole = layout.CardPos(1);
        shown = j.TableShowsModel();
    });
    look.start(1);
    QAction* menu = j.Window().Tools().Tool(QStringLiteral("Controls"), QStringLiteral("Menu"));
    ASSERT_NE(menu, nullptr);
    PlayStandingRound(j, [&] {
        EXPECT_FALSE(menu->isEnabled()) << "the menus open in the middle of a hand";
        EXPECT_EQ(menu->text().toStdString(), " ");
    });
    look.stop();
    ASSERT_FALSE(settling.isNull()) << "the dealer's turn was not seen";
    test::SaveImage(settling, QStringLiteral("round/hole-card-beside-up-card"));
    const int width = UltraRealCardSize(layout.SizeClass, true).Width;
    EXPECT_GE(std::abs(up.X - hole.X), width) << "up card at " << up.X << ", hole card at " << hole.X;
    EXPECT_EQ(shown, "");
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(menu->text().toStdString(), "&Menu");
}

// With the dealer at the top and the cards animated, the dealer's first card is dealt face down
// beside its place and turned into it.
TEST_F(TrayJourneyTest, TheDealersFirstCardIsDealtBesideItsPlace) {
    Journey j(m_data, m_lock, TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start());
    TableModel& t = j.Table();
    const TableLayout& layout = j.TheGame().Layout;
    TableSurfaces& surfaces = j.Run().services.Surfaces;
    const QImage felt = test::CleanFelt(surfaces).convertToFormat(QImage::Format_RGB32);
    const int width = j.Run().services.CardFace.CardSize.Width;
    const int height = j.Run().services.CardFace.CardSize.Height;
    int dealtAt = 0;
    int strayInk = -1;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (t.Phase != RoundPhase::Dealing || t.HandCardValues[0] == 0 || t.CardFaceUp[0] != 0) return;
        if (dealtAt == 0) dealtAt = layout.CardPos(0).X;
        if (t.HandCardValues[1] == 0 || strayInk >= 0) return;
        // With the hole card down, the first card's own place shows felt where the hole card does
        // not reach: its right-hand strip.
        const int home = dealtAt - width;
        const QImage shown = surfaces.frmtableX.convertToFormat(QImage::Format_RGB32);
        const Point16 hole = layout.CardPos(1);
        strayInk = 0;
        for (int y = hole.Y + 4; y < hole.Y + height - 4; ++y)
            for (int x = std::max(home, hole.X + width) + 4; x < home + width - 4; ++x)
                strayInk += shown.pixel(x, y) != felt.pixel(x, y) ? 1 : 0;
    });
    look.start(1);
    PlayStandingRound(j, [&] {
        const int home = layout.CardPos(0).X;
        EXPECT_EQ(dealtAt - home, width) << "dealt at " << dealtAt << ", turned at " << home;
        EXPECT_EQ(strayInk, 0) << "a card shows at the first card's place before its turn";
    });
}

// On the Ultra-Real table at a new player's speed every card comes out of the shoe in the dealer's
// hand; what the Settings change (the speed bar, Animate Cards) paces the very next deal.
TEST_F(TrayJourneyTest, EveryCardIsDealtFromTheShoe) {
    Journey j(m_data, m_lock, TableFamily::UltraRealFiveSeats);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { p.PlayerSpeed = 10; }));
    TableModel& t = j.Table();
    TableSurfaces& surfaces = j.Run().services.Surfaces;
    QImage flight;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!flight.isNull() || t.Phase != RoundPhase::Dealing) return;
        // Away from the shoe, where only a card carried to its place differs.
        const PhotoPlace shoePlace = ShoePhotoPlace(j.TheGame().Layout.SizeClass);
        const int top = shoePlace.Y + shoePlace.H;
        if (InFlight(surfaces, QRect(0, top, shoePlace.X - 50, surfaces.theback.height() - top)) > 200)
            flight = j.Canvas().grab().toImage();
    });
    look.start(1);
    PlayStandingRound(j);
    if (HasFatalFailure()) return;
    ASSERT_FALSE(flight.isNull()) << "no card was seen in flight from the shoe";
    test::SaveImage(flight, QStringLiteral("round/deal-from-shoe"));
    const DrawCardContext* cards = j.Run().services.CardDrawing.get();
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->Options.PlayerSpeed, 10);
    EXPECT_EQ(cards->Options.TournamentMode, j.Player().TournamentMode);

    ASSERT_TRUE(j.UntilBet());
    j.Run().program.Commands().ApplyTableDialog(TableDialogCode::Settings, [&j] {
        j.Player().PlayerSpeed = 4;
        SetOption(j.Player(), Opt::AnimateCards, false);
    });
    flight = QImage();
    PlayStandingRound(j);
    look.stop();
    EXPECT_EQ(cards->Options.PlayerSpeed, 4) << "the speed bar does not reach the card motion";
    EXPECT_TRUE(flight.isNull()) << "Animate Cards switched off still deals from the shoe";
}

// Not the opening deal alone: a hit, a double, the split cards and the dealer's draws come out of the
// shoe in the dealer's hand too, each seen in flight while it is the card on its way.
TEST_F(TrayJourneyTest, CardsDrawnInPlayComeFromTheShoe) {
    Journey j(m_data, m_lock, TableFamily::UltraRealFiveSeats);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { p.PlayerSpeed = 10; }));
    TableModel& t = j.Table();
    TableSurfaces& surfaces = j.Run().services.Surfaces;
    const PhotoPlace shoePlace = ShoePhotoPlace(j.TheGame().Layout.SizeClass);
    const int width = surfaces.theback.width();
    const int height = surfaces.theback.height();
    const int user = t.UserSpots.First;
    ASSERT_GT(user, 0);
    // A player's card is looked for on its way, past the dealer's hand under the shoe and short of
    // the user's cards (the place of a third card may lie under the shoe's edge); the dealer's card
    // lands beside the shoe, to its left.
    const int shoeBottom = shoePlace.Y + shoePlace.H;
    const int handTop = j.TheGame().Layout.CardPos(FirstCardSlotOf(user)).Y;
    ASSERT_GT(handTop, shoeBottom);
    const int wayTop = shoeBottom + (handTop - shoeBottom) / 3;
    const QRect onItsWay(0, wayTop, width, handTop - wayTop);
    const QRect besideShoe(0, 0, shoePlace.X - 50, height);
    // The cards the user's hands held when the key went: a card more, and it is the key's card.
    int userCardsBefore = -1;
    QImage userFlight;
    bool dealerFlight = false;
    // The window shows the flight, not only the picture behind it: the canvas is painted while the
    // user's card is on its way.
    bool userCardOnItsWay = false;
    int flightPaints = 0;
    TrayJourneyPaints paints(j.Canvas(), [&] { flightPaints += userCardOnItsWay ? 1 : 0; });
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        userCardOnItsWay = t.Phase == RoundPhase::Players && userCardsBefore >= 0 && t.CurrentHand >= user &&
                           t.CurrentHand < user + 6 && j.UserCards() > userCardsBefore &&
                           InFlight(surfaces, onItsWay) > 200;
        if (userCardOnItsWay && userFlight.isNull()) userFlight = j.Canvas().grab().toImage();
        if (t.Phase == RoundPhase::Dealer && !dealerFlight && t.HandCardValues[2] != 0 &&
            InFlight(surfaces, besideShoe) > 200)
            dealerFlight = true;
    });
    look.start(1);
    struct Case {
        const char* What;
        std::vector<int> Cards;
        char Key;
        const char* Picture;
    };
    // The dealer holds 16 each time and draws. The key's cards are tens: a stand on 11 or less
    // would be asked about ("Are you sure that you want to Stand?") and the journey would stop there.
    const Case cases[] = {
        {"double", {5, 6}, 'd', nullptr},
        {"hit", {2, 3}, 'h', "round/hit-from-shoe"},
        {"split", {8, 8}, 'p', nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        DealToDecision(j, c.Cards, 10, 6);
        if (HasFatalFailure()) return;
        j.StackNext({10, 10});
        userFlight = QImage();
        dealerFlight = false;
        flightPaints = 0;
        userCardsBefore = j.UserCards();
        j.Tap(QChar::fromLatin1(c.Key));
        // Once the key's card came, stand on each hand the user holds until the dealer has played.
        const auto roundOver = [&] {
            return t.Phase == RoundPhase::Betting && !t.HandInProgress && j.Quiet();
        };
        for (int hands = 0;; ++hands) {
            ASSERT_TRUE(j.Until(
                [&] {
                    return roundOver() || (t.UserToPlay && t.HandInProgress && !t.InsuranceOfferOpen &&
                                           j.Quiet() && j.UserCards() > userCardsBefore);
                },
                60000, "the user's next hand or the round's end"))
                << j.State();
            if (roundOver()) break;
            ASSERT_LT(hands, 4) << j.State();
            const int hand = t.CurrentHand;
            j.Tap('s');
            ASSERT_TRUE(j.Until([&] { return roundOver() || !t.UserToPlay || t.CurrentHand != hand; }, 30000,
                                "the stand"))
                << j.State() << " stand " << j.Window().ActionEnabled(ActionButton::Stand) << " hit "
                << j.Window().ActionEnabled(ActionButton::Hit) << " active "
                << (QApplication::activeWindow() == &j.Window()) << " last message " << j.LastMessage();
        }
        EXPECT_FALSE(userFlight.isNull())
            << "the " << c.What << "'s card was not seen in flight from the shoe";
        EXPECT_GT(flightPaints, 0) << "the " << c.What << "'s flight never reached the window";
        EXPECT_TRUE(dealerFlight) << "the dealer's draw was not seen in flight from the shoe";
        if (c.Picture != nullptr && !userFlight.isNull())
            test::SaveImage(userFlight, QString::fromLatin1(c.Picture));
    }
    look.stop();
}

// Stack the Deck answered from the keyboard, as a person does whose pointer rests on a tool of the
// bar: Tab to a ten's rank, Enter. A ten for every card keeps the rounds to a push without questions.
class KeyboardCardPicker {
  public:
    KeyboardCardPicker() {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { Look(); });
        m_timer.start(5);
    }
    int Picks() const { return m_picks; }

  private:
    void Look() {
        auto* picker = qobject_cast<frmtest*>(QApplication::activeModalWidget());
        if (picker == nullptr || !picker->isVisible()) {
            m_answered = false;
            m_tabbedFrom = nullptr;
            return;
        }
        // Keys reach the picker once it is the window in front.
        if (m_answered || !picker->isActiveWindow()) return;
        QWidget* focus = picker->focusWidget();
        for (int rank = 9; rank < 13; ++rank) {
            if (focus == picker->RankButton(rank) && focus->isEnabled()) {
                m_answered = true;
                ++m_picks;
                test::SystemInput::Tap(QChar('\r'));
                return;
            }
        }
        // One Tab at a time: the next once the focus has moved on.
        if (focus == m_tabbedFrom) return;
        m_tabbedFrom = focus;
        test::SystemInput::TapKey(Qt::Key_Tab);
    }

    QTimer m_timer;
    bool m_answered = false;
    QWidget* m_tabbedFrom = nullptr;
    int m_picks = 0;
};

// What the tray's panel shows against what it would show if it opened now; empty when they agree.
std::string TrayPanelAgainstModel(frmtable& table) {
    const QTableWidget* grid = frmtableProbe::Peeks(table).GN[3];
    const PeekPanelData* data = frmtableProbe::FreshPeekData(table);
    if (data == nullptr) return "no peek data";
    const std::vector<PeekGridRow> rows = PeekGridRows(3, *data);
    if (grid->rowCount() != static_cast<int>(rows.size()))
        return "rows " + std::to_string(grid->rowCount()) + ", now " + std::to_string(rows.size());
    for (int r = 0; r < grid->rowCount(); ++r) {
        const QTableWidgetItem* value = grid->item(r, 1);
        const std::string shown = value != nullptr ? value->text().toStdString() : std::string();
        if (shown != rows[static_cast<std::size_t>(r)].Value)
            return rows[static_cast<std::size_t>(r)].Label + " shows \"" + shown + "\", now \"" +
                   rows[static_cast<std::size_t>(r)].Value + "\"";
    }
    return "";
}

// The pointer rests on the bar's Tray tool through two rounds of Stack the Deck, the cards picked
// from the keyboard: the tray's panel that opened on the pointer's arrival goes with the deal, and
// whenever it is up it shows the counts of the cards as they lie, never those of an earlier card.
TEST_F(TrayJourneyTest, TheTrayPanelUnderARestingPointerNeverShowsOldCounts) {
    Journey j(m_data, m_lock, TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::DealerDoesntWaitForBet, false); }));
    TableModel& t = j.Table();
    QFrame* panel = frmtableProbe::Peeks(j.Window()).pnlPeekN[3];
    ASSERT_TRUE(j.UntilBet());
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    SetOption(j.Player(), Opt::StackTheDeck, true);
    KeyboardCardPicker picker;

    QToolButton* tray = j.BarButton(QStringLiteral("Tray"));
    ASSERT_NE(tray, nullptr);
    // The window system's pointer itself, which Qt asks again when a modal window closes.
    QCursor::setPos(tray->mapToGlobal(tray->rect().center()));
    ASSERT_TRUE(j.Until([&] { return panel->isVisible(); }, 5000, "the tray's panel"));
    ASSERT_EQ(TrayPanelAgainstModel(j.Window()), "");

    std::string stale;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!stale.empty() || !panel->isVisible()) return;
        stale = TrayPanelAgainstModel(j.Window());
        if (!stale.empty()) {
            stale += " (phase " + std::to_string(static_cast<int>(t.Phase)) + ", " +
                     std::to_string(t.TrayCards) + " cards in the tray)";
            test::SaveScreenshot(j.Window(), QStringLiteral("peek/tray-panel-old-counts"));
        }
    });
    look.start(1);
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(j.UntilBet()) << "round " << round << ": " << j.State();
        const std::uint32_t epoch = t.RoundEpoch;
        j.Tap('g');
        ASSERT_TRUE(j.Until([&] { return t.RoundEpoch != epoch; }, 20000, "the deal"));
        ASSERT_TRUE(j.UntilDecision()) << "round " << round << ": " << j.State();
        j.Tap('s');
        ASSERT_TRUE(j.UntilRoundOver()) << "round " << round << ": " << j.State();
    }
    look.stop();
    EXPECT_GT(picker.Picks(), 8);
    EXPECT_EQ(stale, "");
    EXPECT_EQ(j.TableShowsModel(), "");
}

}  // namespace
}  // namespace ovanta
