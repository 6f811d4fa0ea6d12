#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>

#include "Journey.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "helper/Helper.h"
#include "helper/HelperBalloon.h"
#include "helper/HelperFigure.h"
#include "shell/TableRound.h"
#include "shell/frmtest.h"
#include "support/SystemInput.h"

namespace ovanta {
namespace {

namespace in = test::SystemInput;

class CardPickerRun : public test::ProgramTest {};

// Stack the Deck: a click on a card the shoe no longer holds (its button greyed) picks nothing, and
// the picker says so at once; the next click picks for the same card place.
TEST_F(CardPickerRun, SaysWhyAGreyedCardPicksNothing) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::Insurance, false);
        SetOption(p, Opt::BurnCardBeforeEachRound, false);
        p.Players = 0;
    }));
    ASSERT_TRUE(j.UntilBet());
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    // Stack the Deck from this deal on: the table's opening shuffle burnt its cards unasked.
    SetOption(j.Player(), Opt::StackTheDeck, true);
    j.Run().program.Round().RefreshSettings();
    TableModel& t = j.Table();
    // Every ace of spades taken out of the shoe as the deal starts, after any shuffle it makes.
    j.AtTheDeal([&t] {
        for (std::size_t p = static_cast<std::size_t>(std::max<int>(t.ShoeState.CardsDealt, 0));
             p < t.ShoeState.ShoeCards.size(); ++p)
            if (t.ShoeState.ShoeCards[p] == 1) t.ShoeState.ShoeCards[p] = 0;
    });

    // The person's clicks: spades, the greyed ace; then a ten for every card asked.
    bool triedAce = false;
    bool told = false;
    bool stillAsking = false;
    // The cards dealt when the last click was sent: the picker asks again for the next card only.
    int clickedAt = -1;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* picker = qobject_cast<frmtest*>(QApplication::activeModalWidget());
        if (picker == nullptr || !picker->isVisible() || clickedAt == t.ShoeState.CardsDealt) return;
        if (!triedAce) {
            triedAce = true;
            in::Click(*picker->SuitButton(0), picker->SuitButton(0)->rect().center());
            QPushButton* ace = picker->RankButton(0);
            EXPECT_FALSE(ace->isEnabled());
            in::Click(*ace, ace->rect().center());
            in::Settle(200);
            told = QToolTip::isVisible() && !QToolTip::text().isEmpty();
            stillAsking = QApplication::activeModalWidget() == picker && picker->isVisible();
            return;
        }
        // One ten a card: a person answers until the hand waits.
        clickedAt = t.ShoeState.CardsDealt;
        QPushButton* ten = picker->RankButton(9);
        in::Click(*ten, ten->rect().center());
    });
    look.start(5);
    j.Tap('g');
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    look.stop();
    ASSERT_TRUE(triedAce);
    EXPECT_TRUE(stillAsking) << "the greyed card closed the picker";
    EXPECT_TRUE(told) << "the greyed card's click went without a word";
    EXPECT_EQ(j.UserCards(), 2);
    EXPECT_EQ(t.HandCardValues[10 * t.UserSpots.First], 10);
}

// The keys go back to the table once the picker closes, with the helper standing by: she and her
// balloon never take the keyboard, so S stands at once without a click on the felt first.
TEST_F(CardPickerRun, GivesTheKeysBackToTheTable) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::Insurance, false);
        SetOption(p, Opt::BurnCardBeforeEachRound, false);
        SetOption(p, Opt::HelperHidden, false);
        p.Players = 0;
    }));
    const Helper* helper = j.Run().program.TheHelper();
    ASSERT_TRUE(helper != nullptr && helper->Figure() != nullptr);
    for (const QWidget* w : {static_cast<const QWidget*>(helper->Figure()),
                             static_cast<const QWidget*>(&helper->Figure()->Balloon())})
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
            << w->windowTitle().toStdString();
    ASSERT_TRUE(j.UntilBet());
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    SetOption(j.Player(), Opt::StackTheDeck, true);
    j.Run().program.Round().RefreshSettings();
    TableModel& t = j.Table();
    int clickedAt = -1;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* picker = qobject_cast<frmtest*>(QApplication::activeModalWidget());
        if (picker == nullptr || !picker->isVisible() || clickedAt == t.ShoeState.CardsDealt) return;
        clickedAt = t.ShoeState.CardsDealt;
        QPushButton* ten = picker->RankButton(9);  // 20 v 10: a stand asks nothing
        in::Click(*ten, ten->rect().center());
    });
    look.start(5);
    j.Tap('g');
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    look.stop();
    in::Settle(300);
    ASSERT_TRUE(helper->OnScreen());
    const QWindow* focus = QGuiApplication::focusWindow();
    EXPECT_EQ(focus, j.Window().windowHandle())
        << "the keys went to " << (focus ? focus->title().toStdString() : std::string("no window"));
    // The person's S, straight to the focused window, as the window system sends it.
    in::Tap('s');
    EXPECT_TRUE(j.UntilRoundOver(10000)) << "S did not stand: " << j.State();
}

// The burn card before each round goes face down into the tray: no one sees it, so the picker
// does not ask for it. The person's first pick is the first card of the hand, and every later pick
// lands where it was meant.
TEST_F(CardPickerRun, AsksNothingForABurnCardNoOneSees) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::Insurance, false);
        SetOption(p, Opt::BurnCardBeforeEachRound, true);
        SetOption(p, Opt::DealerShowsBurnCards, false);
        p.Players = 0;
    }));
    // A round first: the burn card comes before a round the shoe's own burn cards did not open.
    ASSERT_TRUE(j.UntilBet());
    ASSERT_TRUE(j.DealToDecision({10, 10}, 10, 8)) << j.State();
    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    ASSERT_TRUE(j.UntilBet());
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    SetOption(j.Player(), Opt::StackTheDeck, true);
    j.Run().program.Round().RefreshSettings();
    TableModel& t = j.Table();
    ASSERT_FALSE(t.ShoeState.ShuffleDue());
    // The person's picks in turn: a 9, an 8, a 7, a 6, then 5s.
    int picks = 0;
    int clickedAt = -1;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* picker = qobject_cast<frmtest*>(QApplication::activeModalWidget());
        if (picker == nullptr || !picker->isVisible() || clickedAt == t.ShoeState.CardsDealt) return;
        clickedAt = t.ShoeState.CardsDealt;
        QPushButton* rank = picker->RankButton(std::max(8 - picks, 4));
        ++picks;
        in::Click(*rank, rank->rect().center());
    });
    look.start(5);
    j.Tap('g');
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    look.stop();
    const auto value = [&t](int slot) { return t.HandCardValues[static_cast<std::size_t>(slot)]; };
    const int user = 10 * t.UserSpots.First;
    // Dealt in turn: the user's first card, the dealer's up card, the user's second, the hole card.
    EXPECT_EQ(picks, 4) << j.State();
    EXPECT_EQ(value(user), 9) << j.State();
    EXPECT_EQ(value(0), 8) << j.State();
    EXPECT_EQ(value(user + 1), 7) << j.State();
}

}  // namespace
}  // namespace ovanta
