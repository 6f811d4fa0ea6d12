#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <vector>

#include "ExitDriver.h"
#include "Journey.h"
#include "SettingsDecks.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "play/TablePlay.h"
#include "round/RoundEngine.h"
#include "settings/frmenvopt.h"
#include "settings/frmtabf3.h"
#include "shell/TableRound.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "support/SystemInput.h"

namespace ovanta {
namespace {

class BetweenRoundsJourney : public test::ProgramTest {};

struct SelfEndingRound {
    const char* name;
    std::vector<int> user;
    int dealerUp;
    int dealerHole;
};

// Rounds that end without a decision of the user's end inside the deal's own step; Settings OK
// during each holds a change for the round's end. At rest after every one of them no step is
// counted as running, so the nested-deal limit stays where it was.
TEST_F(BetweenRoundsJourney, SettingsDuringRoundsEndingByThemselvesLeaveNoStepCounted) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start());
    TableModel& t = j.Table();
    const SelfEndingRound rounds[] = {
        {"the user's blackjack", {1, 10}, 9, 7},
        {"the dealer's blackjack at the peek", {10, 8}, 10, 1},
        {"the user's blackjack again", {10, 1}, 8, 9},
    };
    for (const SelfEndingRound& r : rounds) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(j.UntilBet()) << j.State();
        ASSERT_TRUE(j.BetByMouse()) << j.State();
        ASSERT_TRUE(j.StackDeal(r.user, r.dealerUp, r.dealerHole));
        // Settings, opened once the hand is on the table (inside the round's own waits), and OK.
        test::ExitDriver settings;
        settings.Await("Settings", test::Modal<frmenvopt>()).Click("OK", test::ModalControl("cmdOptOK"));
        bool opened = false;
        QTimer look;
        look.setInterval(1);
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (opened || !t.HandInProgress) return;
            opened = true;
            settings.Start();
            Services& services = j.Run().services;
            services.Tools.Open(QStringLiteral("settings"), {j.Run().table, j.Run().game, services});
        });
        look.start();
        ASSERT_TRUE(j.Do(test::TableAction::Deal, test::InputWay::TableButton));
        ASSERT_TRUE(j.Until([&] { return opened && settings.Done(); }, 30000, "Settings OK in the hand"))
            << settings.Fault() << " " << j.State();
        look.stop();
        ASSERT_TRUE(j.UntilRoundOver()) << j.State();
        ASSERT_TRUE(j.UntilBet()) << j.State();
        EXPECT_EQ(t.StepDepth, 0) << j.State();
    }
    EXPECT_EQ(j.TakesABetAndDeals(), "");
}

// The new shoes the dealer shuffles between rounds, in the order a journey meets them.
enum class NewShoe { Opening, MenuShuffle, SettingsDecks, TableFormat };

struct NewShoeRow {
    const char* name;
    NewShoe shoe;
    int decks;  // of the new shoe
};

// Counts the ticks of a timer as they come, before its handlers run.
class TickCounter : public QObject {
  public:
    int Ticks = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer) ++Ticks;
        return QObject::eventFilter(watched, event);
    }
};

// Option 110 (the dealer doesn't wait for bets) on or off.
class DealAskedInTheShuffle : public test::ProgramTest, public ::testing::WithParamInterface<bool> {};

// The Ultra-Real table's picture in Table Format clicked, as a person chooses it again.
void ChooseTheSameFormat(test::ExitDriver& format) {
    constexpr int kUltraRealPicture = 9;
    const auto dialog = [] { return qobject_cast<frmtabf3*>(QApplication::activeModalWidget()); };
    format.Await("Table Format", dialog)
        .Until("the picture clicked",
               [dialog] {
                   QToolButton* picture = dialog()->Picture(kUltraRealPicture);
                   for (QWidget* page = picture; page != nullptr; page = page->parentWidget())
                       if (dialog()->Tabs()->indexOf(page) >= 0) dialog()->Tabs()->setCurrentWidget(page);
                   if (!picture->isVisible() || !picture->isEnabled()) return false;
                   test::SystemInput::Click(*picture, picture->rect().center());
                   return true;
               })
        .Until("Table Format closed", [dialog] { return dialog() == nullptr; });
}

// A person presses G once while the dealer shuffles a new shoe between rounds (the user sits out:
// the computer players' round is dealt). Exactly one round is dealt from the new shoe, as the
// betting phase after the shuffle closes the bets, not by the dealer's timer when his betting time
// runs out; nothing is dealt later unasked.
TEST_P(DealAskedInTheShuffle, OneRoundIsDealtFromTheNewShoeAsTheBetsClose) {
    const NewShoeRow rows[] = {
        {"the opening shoe", NewShoe::Opening, 6},
        {"File > Shuffle", NewShoe::MenuShuffle, 6},
        {"four decks chosen in the Settings", NewShoe::SettingsDecks, 4},
        {"Table Format", NewShoe::TableFormat, 4},
    };
    const bool dealerDoesntWait = GetParam();
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    TableModel& t = j.Table();
    const RoundEngine& engine = j.Run().program.Round().Engine();
    const BetweenRounds& between = j.Run().program.Play().Between();
    // Once armed, the look presses G while the dealer shuffles, and notes where the deal asked for
    // went: kept while he still shuffled, then the round it dealt.
    bool armed = false;
    bool pressed = false;
    bool keptInTheShuffle = false;
    bool dealt = false;
    TickCounter dealersTimer;  // counted since the G
    int ticksAtDeal = -1;
    int dealsAtG = 0;
    QTimer look;
    look.setInterval(1);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (pressed && t.ShuffleDepth > 0 && between.DealKept()) keptInTheShuffle = true;
        if (pressed && !dealt && t.HandInProgress) {
            dealt = true;
            ticksAtDeal = dealersTimer.Ticks;
        }
        if (!armed || t.ShuffleDepth == 0 || t.HandInProgress || j.Run().services.TableWaits->Depth() == 0 ||
            QApplication::activeModalWidget() != nullptr)
            return;
        armed = false;
        pressed = true;
        dealersTimer.Ticks = 0;
        dealsAtG = engine.DealsRun();
        j.Tap('g');
    });
    j.Window().StepTimer().installEventFilter(&dealersTimer);
    look.start();

    for (const NewShoeRow& row : rows) {
        SCOPED_TRACE(row.name);
        armed = true;
        pressed = keptInTheShuffle = dealt = false;
        switch (row.shoe) {
            case NewShoe::Opening:
                ASSERT_TRUE(j.Start([dealerDoesntWait](PlayerRecord& p) {
                    SetOption(p, Opt::DealerDoesntWaitForBet, dealerDoesntWait);
                    // The dealer takes his time to shuffle; his pause takes no keys, the burn cards'
                    // flight after it does. His betting time is long.
                    p.DealerSpeeds[0] = 80;
                    p.BurnCards = 2;
                    p.DealerSpeeds[2] = 20;
                }));
                break;
            case NewShoe::MenuShuffle:
                emit j.Window().Tools().ToolTriggered(QStringLiteral("File"), QStringLiteral("Shuffle"));
                break;
            case NewShoe::SettingsDecks: {
                test::ExitDriver settings;
                test::DecksChosenThenOK(settings, row.decks);
                settings.Start();
                emit j.Window().Tools().ToolTriggered(QStringLiteral("Options"), QStringLiteral("Settings"));
                ASSERT_TRUE(
                    j.Until([&] { return settings.Done() || !settings.Fault().empty(); }, 60000, "Settings"));
                ASSERT_EQ(settings.Fault(), "") << j.LastMessage();
                break;
            }
            case NewShoe::TableFormat: {
                test::ExitDriver format;
                ChooseTheSameFormat(format);
                format.Start();
                emit j.Window().Tools().ToolTriggered(QStringLiteral("Options"),
                                                      QStringLiteral("Table Format"));
                ASSERT_TRUE(
                    j.Until([&] { return format.Done() || !format.Fault().empty(); }, 60000, "Table Format"));
                ASSERT_EQ(format.Fault(), "") << j.LastMessage();
                j.NewFelt();
                break;
            }
        }
        ASSERT_TRUE(j.Until([&] { return pressed; }, 30000, "the G inside the shuffle"));
        ASSERT_TRUE(j.Until([&] { return dealt; }, 30000, "the round asked for")) << j.State();
        EXPECT_TRUE(keptInTheShuffle) << "the G came after the shuffle";
        EXPECT_EQ(ticksAtDeal, 0) << "dealt when the dealer's betting time ran out";
        ASSERT_TRUE(j.UntilRoundOver()) << j.State();
        EXPECT_EQ(engine.DealsRun(), dealsAtG + 1);
        // The first round of its shoe (the deal after a change of decks makes the shoe once more).
        EXPECT_LE(t.ShoeState.ShoeRound, 1) << "dealt from an older shoe";
        EXPECT_EQ(t.ShoeState.ShoeCards.size(), 52u * static_cast<unsigned>(row.decks));
        ASSERT_TRUE(j.UntilBet()) << j.State();
        j.Settle(300);
        EXPECT_EQ(engine.DealsRun(), dealsAtG + 1) << "a round dealt unasked: " << j.State();
    }
    EXPECT_EQ(j.TakesABetAndDeals(), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, DealAskedInTheShuffle, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& row) {
                             return std::string(row.param ? "DealerDoesntWaitForBet" : "DealerWaitsForBet");
                         });

}  // namespace
}  // namespace ovanta
