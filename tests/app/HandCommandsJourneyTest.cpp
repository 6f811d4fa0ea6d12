#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ExitDriver.h"
#include "Journey.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "helper/Helper.h"
#include "helper/HelperFigure.h"
#include "platform/LogDatabase.h"
#include "round/RoundEngine.h"
#include "settings/frmenvopt.h"
#include "shell/Services.h"
#include "shell/TableRound.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "strategies/frmsystems.h"
#include "support/SystemInput.h"
#include "table_input/TableCommands.h"

namespace ovanta {
namespace {

namespace Input = test::SystemInput;
constexpr int kNeatChips = 185;
constexpr int kChipsFolder = 5;
constexpr int kSpeedsFolder = 4;

// What the hand on the table is: its cards, the user's stake and bankroll, the round's phase and
// how often it moved on, and how many deals ran.
struct HandFacts {
    std::array<std::int16_t, kCardSlots> Cards{};
    Money Stake;
    Money Bankroll;
    RoundPhase Phase = RoundPhase::Idle;
    std::uint32_t Epoch = 0;
    int Deals = 0;
    bool operator==(const HandFacts&) const = default;
};

std::string Describe(const HandFacts& f) {
    std::string cards;
    for (std::size_t i = 0; i < f.Cards.size(); ++i)
        if (f.Cards[i] != 0) cards += std::to_string(i) + ":" + std::to_string(f.Cards[i]) + " ";
    return "cards " + cards + "stake " + std::to_string(f.Stake.TruncatedWhole()) + " bankroll " +
           std::to_string(f.Bankroll.TruncatedWhole()) + " phase " +
           std::to_string(static_cast<int>(f.Phase)) + " epoch " + std::to_string(f.Epoch) + " deals " +
           std::to_string(f.Deals);
}

class HandCommandsJourneyTest : public test::ProgramTest {
  protected:
    HandFacts Facts(test::Journey& j) {
        const TableModel& t = j.Table();
        HandFacts f;
        f.Cards = t.HandCardValues;
        f.Stake = t.Bets(2, t.UserSpots.First);
        f.Bankroll = t.Bankroll;
        f.Phase = t.Phase;
        f.Epoch = t.RoundEpoch;
        f.Deals = j.Run().program.Round().Engine().DealsRun();
        return f;
    }
    // Looks at the table every millisecond, inside the program's own waits too: a betting phase
    // opened while a hand is in progress is noted.
    void WatchForBettingInAHand(test::Journey& j) {
        m_watch = std::make_unique<QTimer>();
        m_watch->setInterval(1);
        QObject::connect(m_watch.get(), &QTimer::timeout, [this, &j] {
            const TableModel& t = j.Table();
            if (t.HandInProgress && t.Phase == RoundPhase::Betting) bettingInHand = true;
        });
        m_watch->start();
    }
    // A user's hand of 19 against the dealer's 10 and 7, waiting for the user's decision.
    bool DealToDecision(test::Journey& j) {
        if (!j.UntilBet() || !j.BetByMouse() || !j.StackDeal({10, 9}, 10, 7)) return false;
        j.Tap('g');
        return j.UntilDecision();
    }

    bool bettingInHand = false;
    std::unique_ptr<QTimer> m_watch;
};

frmenvopt* SettingsDialog() {
    return qobject_cast<frmenvopt*>(QApplication::activeModalWidget());
}

// The Settings' decks box.
QSpinBox* DecksBox() {
    return SettingsDialog()->findChild<QSpinBox*>(QStringLiteral("optdecks"));
}

// The Speeds/Parms folder turned to and the decks box clicked, as a person reaches it; the box then
// has the keys: Down from 6 to `wanted` decks, then OK.
void DecksChosenThenOK(test::ExitDriver& settings, int wanted) {
    settings.Await("Settings", test::Modal<frmenvopt>())
        .Then("the Speeds/Parms folder",
              [] {
                  QTabBar* tabs = SettingsDialog()->Folders()->tabBar();
                  Input::Click(*tabs, tabs->tabRect(kSpeedsFolder).center());
              })
        .Until("the folder shown",
               [] { return SettingsDialog()->Folders()->currentIndex() == kSpeedsFolder; })
        .Then(
            "into the decks box",
            [] {
                if (auto* scroller = qobject_cast<QScrollArea*>(SettingsDialog()->Folders()->currentWidget()))
                    scroller->ensureWidgetVisible(DecksBox());
                Input::Click(*DecksBox(), DecksBox()->rect().center());
            })
        .Until("the box has the keys", [] { return DecksBox()->hasFocus(); });
    for (int k = wanted; k < 6; ++k)
        settings.Key("down", Qt::Key_Down);
    settings.Until("the decks chosen", [wanted] { return DecksBox()->value() == wanted; })
        .Click("OK", test::ModalControl("cmdOptOK"));
}

// A person's right click on the helper character, then "Options" from her menu.
void PickHelperOptions(test::Journey& j) {
    Helper* helper = j.Run().program.TheHelper();
    ASSERT_NE(helper, nullptr);
    ASSERT_TRUE(j.Until([helper] { return helper->OnScreen(); }, 10000, "the helper on the screen"));
    auto* look = new QTimer(&j.Window());
    look->setInterval(10);
    QObject::connect(look, &QTimer::timeout, look, [look] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !menu->isVisible()) return;
        for (QAction* action : menu->actions())
            if (action->text() == QStringLiteral("Options")) {
                look->stop();
                look->deleteLater();
                Input::Click(*menu, menu->actionGeometry(action).center());
                return;
            }
    });
    look->start();
    HelperFigure& figure = *helper->Figure();
    Input::Click(figure, figure.rect().center(), Qt::RightButton);
}

// The Settings dialog opened from the helper while the user's hand waits for a decision: a chip
// look changed there is drawn at once, the hand keeps its cards, stake and phase, no betting phase
// opens, and the hand then plays out and settles once, with one Log row.
TEST_F(HandCommandsJourneyTest, SettingsDuringAHandApplyAndTheHandPlaysOn) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start());
    TableModel& t = j.Table();
    Services& services = j.Run().services;
    int logRows = 0;
    const int listener = services.Database.AddAppendListener([&logRows] { ++logRows; });
    ASSERT_FALSE(services.Chips.Options.NeatChips);
    ASSERT_TRUE(DealToDecision(j)) << j.State();
    WatchForBettingInAHand(j);
    const HandFacts dealt = Facts(j);
    const std::size_t messages = j.MessagesShown();
    const int rowsAtDeal = logRows;
    const Money moneyAtDeal = j.MoneyOfUser();

    test::ExitDriver settings;
    settings.Await("Settings", test::Modal<frmenvopt>())
        .Then("the Chips folder",
              [] {
                  QTabBar* tabs = SettingsDialog()->Folders()->tabBar();
                  Input::Click(*tabs, tabs->tabRect(kChipsFolder).center());
              })
        .Until("the Chips folder shown",
               [] { return SettingsDialog()->Folders()->currentIndex() == kChipsFolder; })
        .Then(
            "tick Neat chips",
            [] {
                QAbstractButton* box = SettingsDialog()->OptionBox(kNeatChips);
                if (auto* scroller = qobject_cast<QScrollArea*>(SettingsDialog()->Folders()->currentWidget()))
                    scroller->ensureWidgetVisible(box);
                Input::Click(*box, QPoint(8, box->height() / 2));
            })
        .Until("ticked", [] { return SettingsDialog()->OptionBox(kNeatChips)->isChecked(); })
        .Click("OK", test::ModalControl("cmdOptOK"));
    settings.Start();
    PickHelperOptions(j);
    ASSERT_TRUE(j.Until([&] { return settings.Done() || !settings.Fault().empty(); }, 60000, "Settings"));
    ASSERT_EQ(settings.Fault(), "") << "refused: " << j.LastMessage();
    j.Settle(300);

    EXPECT_EQ(j.MessagesShown(), messages) << j.LastMessage();
    EXPECT_TRUE(services.Chips.Options.NeatChips) << "the chip look waits for the hand's end";
    EXPECT_TRUE(t.HandInProgress && t.UserToPlay) << j.State();
    EXPECT_EQ(Facts(j), dealt) << Describe(Facts(j)) << " was " << Describe(dealt);
    EXPECT_EQ(j.TableShowsModel(), "");
    EXPECT_EQ(logRows, rowsAtDeal);

    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    EXPECT_FALSE(bettingInHand) << "a betting phase opened inside the hand";
    EXPECT_EQ(logRows, rowsAtDeal + 1) << "one Log row for the hand";
    EXPECT_EQ(j.MoneyOfUser(), moneyAtDeal + dealt.Stake) << "the 19 won once: " << j.State();
    EXPECT_EQ(j.Run().program.Round().Engine().DealsRun(), dealt.Deals);
    EXPECT_EQ(j.TakesABetAndDeals(), "");
    services.Database.RemoveAppendListener(listener);
}

// Fewer decks chosen in the Settings during a hand call for a new shoe on a rebuilt table: the hand
// is played out from its own shoe on its own table, and the rebuild and the new shoe of two decks
// come at its end, before the next betting.
TEST_F(HandCommandsJourneyTest, ADeckChangeDuringAHandWaitsForTheHandsEnd) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start());
    TableModel& t = j.Table();
    Services& services = j.Run().services;
    TableRound& round = j.Run().program.Round();
    int logRows = 0;
    const int listener = services.Database.AddAppendListener([&logRows] { ++logRows; });
    ASSERT_TRUE(DealToDecision(j)) << j.State();
    ASSERT_EQ(t.DecksInPlay, 6);
    WatchForBettingInAHand(j);
    const HandFacts dealt = Facts(j);
    const Shoe shoe = t.ShoeState;
    const int rowsAtDeal = logRows;

    test::ExitDriver settings;
    DecksChosenThenOK(settings, 2);
    settings.Start();
    PickHelperOptions(j);
    ASSERT_TRUE(j.Until([&] { return settings.Done() || !settings.Fault().empty(); }, 60000, "Settings"));
    ASSERT_EQ(settings.Fault(), "") << "refused: " << j.LastMessage();
    j.Settle(300);

    EXPECT_EQ(j.Player().Decks, 2);
    EXPECT_TRUE(t.HandInProgress && t.UserToPlay) << j.State();
    EXPECT_EQ(Facts(j), dealt) << Describe(Facts(j)) << " was " << Describe(dealt);
    EXPECT_EQ(t.ShoeState.CardsDealt, shoe.CardsDealt) << "the hand's shoe is due for a shuffle";
    EXPECT_EQ(t.ShoeState.ShoeCards, shoe.ShoeCards);
    EXPECT_EQ(round.Context().Shoe.Decks, 6) << "the hand in play deals from its own shoe";
    EXPECT_EQ(j.TableShowsModel(), "");

    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    EXPECT_FALSE(bettingInHand) << "a betting phase opened inside the hand";
    EXPECT_EQ(logRows, rowsAtDeal + 1) << "one Log row for the hand";
    EXPECT_EQ(t.DecksInPlay, 2) << "the new shoe after the hand";
    EXPECT_EQ(round.Context().Shoe.Decks, 2);
    EXPECT_EQ(j.TakesABetAndDeals(), "");
    services.Database.RemoveAppendListener(listener);
}

// Under "allow bet change after shuffle" the deal's shuffle hands the bets back before any card.
// One deck chosen in the Settings inside that shuffle waits no longer than the hand: once it is
// given back the table is rebuilt on the new shoe, and the next deal deals from one deck.
TEST_F(HandCommandsJourneyTest, ADeckChangeInsideTheDealsShuffleTakesEffectWhenTheBetsComeBack) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::AllowBetChangeAfterShuffle, true); }));
    TableModel& t = j.Table();
    Services& services = j.Run().services;
    TableRound& round = j.Run().program.Round();
    ASSERT_EQ(t.DecksInPlay, 6);
    ASSERT_TRUE(j.UntilBet()) << j.State();
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    // The shoe is due: the deal shuffles first.
    t.ShuffleRequested = true;
    test::ExitDriver settings;
    DecksChosenThenOK(settings, 1);
    // Opened inside the deal's shuffle, where the program waits with the hand in progress.
    bool opened = false;
    QTimer look;
    look.setInterval(1);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (opened || !t.HandInProgress || t.ShuffleDepth == 0) return;
        opened = true;
        settings.Start();
        services.Tools.Open(QStringLiteral("settings"), {j.Run().table, j.Run().game, services});
    });
    look.start();
    ASSERT_TRUE(j.Do(test::TableAction::Deal, test::InputWay::TableButton));
    ASSERT_TRUE(j.Until([&] { return opened && (settings.Done() || !settings.Fault().empty()); }, 60000,
                        "Settings inside the shuffle"))
        << j.State();
    look.stop();
    ASSERT_EQ(settings.Fault(), "") << "refused: " << j.LastMessage();
    ASSERT_TRUE(j.Until([&] { return !t.HandInProgress && j.Quiet(); }, 30000, "the bets handed back"))
        << j.State();
    EXPECT_EQ(j.Player().Decks, 1);
    EXPECT_EQ(t.DecksInPlay, 1) << "the change still held after the bets came back";
    EXPECT_EQ(round.Context().Shoe.Decks, 1);

    // The next deal deals from the one-deck shoe (made now, when it hands the bets back once more).
    ASSERT_TRUE(j.UntilBet()) << j.State();
    if (t.Bets(2, t.UserSpots.First) == Money()) {
        ASSERT_TRUE(j.BetByMouse()) << j.State();
    }
    // A round that ends at once (a dealer blackjack) is dealt too: count the Log rows.
    int logRows = 0;
    const int listener = services.Database.AddAppendListener([&logRows] { ++logRows; });
    const std::uint32_t epoch = t.RoundEpoch;
    ASSERT_TRUE(j.Do(test::TableAction::Deal, test::InputWay::TableButton));
    ASSERT_TRUE(
        j.Until([&] { return j.Quiet() && t.RoundEpoch != epoch && (t.UserToPlay || !t.HandInProgress); },
                30000, "the deal"))
        << j.State();
    if (!t.HandInProgress && logRows == 0) {
        // The new shoe's shuffle handed the bets back once more.
        ASSERT_TRUE(j.Do(test::TableAction::Deal, test::InputWay::TableButton));
        ASSERT_TRUE(
            j.Until([&] { return j.Quiet() && (t.UserToPlay || t.InsuranceOfferOpen || logRows > 0); }, 90000,
                    "the second deal"))
            << j.State();
    }
    EXPECT_TRUE(t.UserToPlay || t.InsuranceOfferOpen || logRows > 0) << j.State();
    EXPECT_EQ(t.ShoeState.ShoeCards.size(), 52u) << "dealt from the old shoe";
    services.Database.RemoveAppendListener(listener);
}

// One deck chosen in the Settings while the user's hand waits (through the helper's Options, the
// decks box by keys, OK), then the hand stood: at the hand's end the table is rebuilt and the dealer
// shuffles the one-deck shoe. `during` runs once, inside the shuffle's waits, when `inside` holds.
void DecksToOneThenStand(test::Journey& j, const std::function<bool()>& inside,
                         const std::function<void()>& during) {
    TableModel& t = j.Table();
    test::ExitDriver settings;
    DecksChosenThenOK(settings, 1);
    settings.Start();
    PickHelperOptions(j);
    ASSERT_TRUE(j.Until([&] { return settings.Done() || !settings.Fault().empty(); }, 60000, "Settings"));
    ASSERT_EQ(settings.Fault(), "") << "refused: " << j.LastMessage();
    j.Settle(300);
    ASSERT_TRUE(t.HandInProgress && t.UserToPlay) << j.State();
    ASSERT_EQ(t.DecksInPlay, 6);

    bool ran = false;
    auto* look = new QTimer(&j.Window());
    look->setInterval(1);
    QObject::connect(look, &QTimer::timeout, look, [&, look] {
        if (ran || t.HandInProgress || t.ShuffleDepth == 0 || j.Run().services.TableWaits->Depth() == 0 ||
            !inside())
            return;
        ran = true;
        look->stop();
        look->deleteLater();
        during();
    });
    look->start();
    j.Tap('s');
    ASSERT_TRUE(j.Until([&] { return ran && t.HandInProgress && t.UserToPlay && j.Quiet(); }, 30000,
                        "a round dealt after the hand"))
        << j.State();
}

// A person who bets as before and deals (Rebet) while the dealer shuffles the new shoe gets one
// round, dealt from that shoe once it is made: not a round on the spent shoe inside the shuffle,
// which dealt no card, took the shuffle's place and left the bet on the circle.
void RebetWhileTheNewShoeIsShuffled(test::Journey& j, test::InputWay way, const bool& bettingInHand) {
    TableModel& t = j.Table();
    Services& services = j.Run().services;
    int logRows = 0;
    const int listener = services.Database.AddAppendListener([&logRows] { ++logRows; });
    int dealsBefore = -1;
    int rowsAtRebet = -1;
    DecksToOneThenStand(
        j, [] { return true; },
        [&] {
            dealsBefore = j.Run().program.Round().Engine().DealsRun();
            rowsAtRebet = logRows;
            EXPECT_TRUE(j.Do(test::TableAction::Rebet, way));
        });
    if (::testing::Test::HasFatalFailure()) return;
    j.Settle(500);
    EXPECT_FALSE(bettingInHand) << "a betting phase opened over the dealt round";
    EXPECT_TRUE(t.HandInProgress && t.UserToPlay) << j.State();
    EXPECT_EQ(j.Run().program.Round().Engine().DealsRun(), dealsBefore + 1);
    EXPECT_EQ(logRows, rowsAtRebet) << "no Log row before the round is played";
    EXPECT_EQ(t.DecksInPlay, 1);
    EXPECT_EQ(t.ShoeState.ShoeCards.size(), 52u) << "dealt from the old shoe";
    EXPECT_EQ(t.Bets(2, t.UserSpots.First), Money::FromWhole(5)) << j.State();
    EXPECT_EQ(j.TableShowsModel(), "");
    services.Database.RemoveAppendListener(listener);
}

TEST_F(HandCommandsJourneyTest, AnF4WhileTheNewShoeIsShuffledDealsFromIt) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(DealToDecision(j)) << j.State();
    WatchForBettingInAHand(j);
    RebetWhileTheNewShoeIsShuffled(j, test::InputWay::Key, bettingInHand);
}

TEST_F(HandCommandsJourneyTest, TheBarsRebetWhileTheNewShoeIsShuffledDealsFromIt) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(DealToDecision(j)) << j.State();
    WatchForBettingInAHand(j);
    RebetWhileTheNewShoeIsShuffled(j, test::InputWay::BarButton, bettingInHand);
}

// A round dealt while the new shoe's burn card is laid out (the shoe is made, the shuffle not yet
// over) keeps the table: the change's shuffle that was cut short opens no betting phase over the
// round, which then plays out and settles once.
TEST_F(HandCommandsJourneyTest, ARoundDealtInsideTheNewShoesBurnGetsNoBettingOverIt) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { p.BurnCards = 1; }));
    TableModel& t = j.Table();
    Services& services = j.Run().services;
    int logRows = 0;
    const int listener = services.Database.AddAppendListener([&logRows] { ++logRows; });
    ASSERT_TRUE(DealToDecision(j)) << j.State();
    WatchForBettingInAHand(j);
    int rowsAtDeal = -1;
    DecksToOneThenStand(
        j, [&] { return t.BurnShowing && t.ShoeState.ShoeCards.size() == 52u; },
        [&] {
            rowsAtDeal = logRows;
            // The bet goes down; the deal step itself runs at once, where the burn card waits.
            EXPECT_TRUE(j.Do(test::TableAction::Rebet, test::InputWay::Key));
            ASSERT_TRUE(
                j.Until([&] { return t.Bets(2, t.UserSpots.First) > Money(); }, 10000, "the bet down"));
            ASSERT_TRUE(j.StackDeal({10, 9}, 10, 7));
            EXPECT_EQ(j.Run().program.Round().Engine().DealRound(), DealOutcome::Dealt) << j.State();
        });
    if (HasFatalFailure()) return;
    j.Settle(500);
    EXPECT_FALSE(bettingInHand) << "a betting phase opened over the dealt round";
    EXPECT_TRUE(t.HandInProgress && t.UserToPlay) << j.State();
    EXPECT_NE(t.Phase, RoundPhase::Betting) << j.State();

    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    EXPECT_FALSE(bettingInHand) << "a betting phase opened inside the hand";
    EXPECT_EQ(logRows, rowsAtDeal + 1) << "one Log row for the round dealt";
    EXPECT_EQ(j.TakesABetAndDeals(), "");
    services.Database.RemoveAppendListener(listener);
}

// A playing strategy for one deck attached while the user's hand waits: no shuffle comes inside the
// hand, which plays out from its own shoe; the table is rebuilt with a one-deck shoe after it.
TEST_F(HandCommandsJourneyTest, AStrategyAttachedDuringAHandTakesEffectAfterIt) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start());
    TableModel& t = j.Table();
    ASSERT_TRUE(DealToDecision(j)) << j.State();
    WatchForBettingInAHand(j);
    const HandFacts dealt = Facts(j);
    const Shoe shoe = t.ShoeState;
    const std::size_t messages = j.MessagesShown();
    const auto dialog = [] { return qobject_cast<frmsystems*>(QApplication::activeModalWidget()); };

    test::ExitDriver attach;
    attach.Await("Playing Strategy", test::Modal<frmsystems>())
        .Then("multiple decks off",
              [dialog] {
                  auto* box = dialog()->findChild<QAbstractButton*>(QStringLiteral("optx(200)"));
                  if (box->isChecked()) Input::Click(*box, QPoint(8, box->height() / 2));
              })
        .Until("a single deck",
               [dialog] {
                   return !dialog()->findChild<QAbstractButton*>(QStringLiteral("optx(200)"))->isChecked();
               })
        .Click("Attach", test::ModalControl("SSCommand1"));
    attach.Start();
    emit j.Window().Tools().ToolTriggered(QStringLiteral("Strategies"), QStringLiteral("Playing Strategy"));
    ASSERT_TRUE(j.Until([&] { return attach.Done() || !attach.Fault().empty(); }, 60000, "the attach"));
    ASSERT_EQ(attach.Fault(), "") << j.LastMessage();
    j.Settle(300);

    EXPECT_EQ(j.Player().Decks, 1);
    EXPECT_EQ(j.MessagesShown(), messages) << j.LastMessage();
    EXPECT_EQ(Facts(j), dealt) << Describe(Facts(j)) << " was " << Describe(dealt);
    EXPECT_EQ(t.ShoeState.CardsDealt, shoe.CardsDealt) << "a shuffle is due inside the hand";
    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    EXPECT_FALSE(bettingInHand) << "a betting phase opened inside the hand";
    EXPECT_EQ(t.DecksInPlay, 1) << "the one-deck shoe after the hand";
    EXPECT_NE(t.ShoeState.ShoeCards, shoe.ShoeCards);
    EXPECT_EQ(j.TakesABetAndDeals(), "");
}

// Log rows deleted in the log maintenance during a hand start the money and statistics afresh
// (NewLog2, what the maintenance calls): the hand in play keeps its stake and is settled and logged
// first; the money is reset when it is over, and the betting follows.
TEST_F(HandCommandsJourneyTest, ANewLogDuringAHandWaitsForTheHandsEnd) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start());
    TableModel& t = j.Table();
    Services& services = j.Run().services;
    int logRows = 0;
    const int listener = services.Database.AddAppendListener([&logRows] { ++logRows; });
    ASSERT_TRUE(DealToDecision(j)) << j.State();
    WatchForBettingInAHand(j);
    const HandFacts dealt = Facts(j);
    const int rowsAtDeal = logRows;

    j.Run().program.Commands().NewLog2();
    j.Settle(300);
    EXPECT_TRUE(t.HandInProgress && t.UserToPlay) << j.State();
    EXPECT_EQ(Facts(j), dealt) << Describe(Facts(j)) << " was " << Describe(dealt);

    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    EXPECT_FALSE(bettingInHand) << "a betting phase opened inside the hand";
    EXPECT_EQ(logRows, rowsAtDeal + 1) << "the hand's Log row, no other";
    EXPECT_EQ(j.MoneyOfUser(), j.Player().StartingMoney) << j.State();
    EXPECT_EQ(j.TakesABetAndDeals(), "");
    services.Database.RemoveAppendListener(listener);
}

// The other commands of the menus while a hand waits for a decision: the dialogs open (and
// the hand stays as it was), the commands that would take the hand's cards, stakes or shoe away
// refuse with a box that says what cannot be done. Afterwards the hand plays out and settles once.
TEST_F(HandCommandsJourneyTest, OtherCommandsDuringAHandOpenOrSayWhyNot) {
    struct Case {
        const char* Band;
        const char* Tool;
        const char* Window;   // the dialog's class, when it opens
        const char* Refusal;  // the box's text, when it refuses
    };
    const std::vector<Case> cases = {
        {"Options", "Settings", "ovanta::frmenvopt", nullptr},
        {"Options", "Seat Selection", "ovanta::frmSeats", nullptr},
        {"Casino", "Select Casino", "ovanta::frmcasinos", nullptr},
        {"Casino", "Search Casino Data Base", "ovanta::frmsearch", nullptr},
        {"Casino", "Edit Casino", "ovanta::frmupd", nullptr},
        {"WebM", "Tabscout load rules", "ovanta::frmTabscout", nullptr},
        {"Strategies", "Playing Strategy", "ovanta::frmsystems", nullptr},
        {"Strategies", "Playing Strategies (Complex)", "ovanta::frmPlayAll", nullptr},
        {"File", "Shuffle", nullptr, "You cannot shuffle while a hand is in progress."},
        {"File", "Last Hand", nullptr, "You cannot show the last hand while a hand is in progress."},
        {"File", "New Session", nullptr, "You cannot start a new session while a hand is in progress."},
        {"File", "Reset Stats", nullptr, "You cannot start a new session while a hand is in progress."},
        {"Options", "Table Format", nullptr,
         "You cannot change the table format while a hand is in progress."},
        {"size", "1024x768", nullptr, "You cannot change the table size while a hand is in progress."},
        {"Tools", "Drills", nullptr, "You cannot start the drills while a hand is in progress."},
    };
    test::Journey j(m_data, m_lock, test::TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start());
    TableModel& t = j.Table();
    Services& services = j.Run().services;
    int logRows = 0;
    const int listener = services.Database.AddAppendListener([&logRows] { ++logRows; });
    ASSERT_TRUE(DealToDecision(j)) << j.State();
    WatchForBettingInAHand(j);
    const HandFacts dealt = Facts(j);
    const int rowsAtDeal = logRows;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tool);
        const std::size_t messages = j.MessagesShown();
        std::string opened;
        test::ExitDriver leave;
        leave.Await("a dialog", [] { return QApplication::activeModalWidget(); })
            .Then("look",
                  [&opened] { opened = QApplication::activeModalWidget()->metaObject()->className(); })
            .CloseBox();
        if (c.Window != nullptr) leave.Start();
        // What the menu's click hands to the table's dispatcher.
        emit j.Window().Tools().ToolTriggered(QString::fromLatin1(c.Band), QString::fromLatin1(c.Tool));
        if (c.Window != nullptr) {
            ASSERT_TRUE(j.Until([&] { return leave.Done() || !leave.Fault().empty(); }, 60000, c.Tool));
            EXPECT_EQ(opened, c.Window) << j.LastMessage();
            EXPECT_EQ(j.MessagesShown(), messages) << j.LastMessage();
        } else {
            EXPECT_EQ(j.MessagesShown(), messages + 1);
            EXPECT_EQ(j.LastMessage(), c.Refusal);
        }
        j.Settle(100);
        EXPECT_TRUE(t.HandInProgress && t.UserToPlay) << j.State();
        EXPECT_EQ(Facts(j), dealt) << Describe(Facts(j)) << " was " << Describe(dealt);
    }
    EXPECT_EQ(j.TableShowsModel(), "");
    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    EXPECT_FALSE(bettingInHand) << "a betting phase opened inside the hand";
    EXPECT_EQ(logRows, rowsAtDeal + 1) << "one Log row for the hand";
    EXPECT_EQ(j.TakesABetAndDeals(), "");
    services.Database.RemoveAppendListener(listener);
}

}  // namespace
}  // namespace ovanta
