#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <optional>

#include "ExitDriver.h"
#include "Journey.h"
#include "MenuPath.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "support/SystemInput.h"
#include "shell/ToolBands.h"
#include "table_input/frmpause.h"

namespace ovanta {
namespace {

using test::ExitDriver;
using test::Journey;
using test::TableFamily;

class LastHandJourney : public test::ProgramTest {
  protected:
    // Opens the table's File menu as a person does (the Menu tool, then File) and reads whether
    // "Last Hand" can be chosen there; the menus are closed again with Esc.
    std::optional<bool> LastHandOffered(Journey& j) {
        std::optional<bool> offered;
        QMenu* popup = j.Window().Tools().MenuPopup();
        QTimer look;
        look.setInterval(10);
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (offered) return;
            for (QAction* entry : popup->actions()) {
                QMenu* file = entry->menu();
                if (entry->text().remove(QLatin1Char('&')) != QStringLiteral("File") || file == nullptr ||
                    !file->isVisible())
                    continue;
                for (QAction* tool : file->actions())
                    if (tool->text().remove(QLatin1Char('&')) == QStringLiteral("Last Hand"))
                        offered = tool->isEnabled();
            }
        });
        look.start();
        test::ClickMenuPath(j.Window(), popup, {QStringLiteral("File")});
        if (!j.ClickBar(QStringLiteral("Menu"))) return std::nullopt;
        j.Until([&] { return offered.has_value(); }, 10000, "the File menu");
        look.stop();
        for (int tries = 0; tries < 10 && QApplication::activePopupWidget() != nullptr; ++tries) {
            test::SystemInput::TapKey(Qt::Key_Escape);
            j.Settle(50);
        }
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Esc left a menu open";
        return offered;
    }
};

// Right after the start there is no last hand: File > Last Hand cannot be chosen. Once a round has
// ended it can, and choosing it shows that round again in the pause bar.
TEST_F(LastHandJourney, OfferedOnceARoundHasEnded) {
    Journey j(m_data, m_lock, TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.UntilBet()) << j.State();
    EXPECT_EQ(LastHandOffered(j), std::optional<bool>(false)) << "a last hand offered before any round";

    ASSERT_TRUE(j.BetByMouse()) << j.State();
    ASSERT_TRUE(j.StackDeal({10, 8}, 9, 10));
    j.Tap('g');
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    EXPECT_EQ(LastHandOffered(j), std::optional<bool>(true)) << "no last hand after a round";

    ExitDriver shown;
    shown.Await("the last hand's pause bar", test::Modal<frmpause>())
        .Click("Continue", test::ModalControl("Command3D1"));
    shown.Start();
    test::ClickMenuPath(j.Window(), j.Window().Tools().MenuPopup(),
                        {QStringLiteral("File"), QStringLiteral("Last Hand")});
    ASSERT_TRUE(j.ClickBar(QStringLiteral("Menu")));
    ASSERT_TRUE(j.Until([&] { return shown.Done() || !shown.Fault().empty(); }, 60000, "the last hand"));
    ASSERT_EQ(shown.Fault(), "");
    ASSERT_TRUE(j.UntilBet()) << j.State();
    ASSERT_EQ(j.TakesABetAndDeals(), "");
}

// The 800x600 table: two rounds played, then File > Last Hand and its Continue, several times over.
// Each time the table goes back to the betting it was in and deals the next round: with the dealer
// waiting for the deal, and with a new player's dealer who deals by himself when the betting time
// is up.
class LastHandDealing : public LastHandJourney, public ::testing::WithParamInterface<bool> {};

TEST_P(LastHandDealing, TheTableDealsAfterEveryLastHand) {
    const bool dealerDealsByHimself = GetParam();
    Journey j(m_data, m_lock, TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([dealerDealsByHimself](PlayerRecord& p) {
        if (!dealerDealsByHimself) return;
        SetOption(p, Opt::DealerDoesntWaitForBet, true);
        // A new player's pace for the computer players and the betting time.
        p.DealerSpeeds[1] = 60;
        p.DealerSpeeds[2] = 50;
    }));
    const auto playRound = [&j] {
        ASSERT_TRUE(j.BetByMouse()) << j.State();
        ASSERT_TRUE(j.StackDeal({10, 8}, 9, 10));
        ASSERT_TRUE(j.Do(test::TableAction::Deal, test::InputWay::TableButton)) << j.State();
        ASSERT_TRUE(j.UntilDecision()) << j.State();
        j.Tap('s');
        ASSERT_TRUE(j.UntilRoundOver()) << j.State();
        ASSERT_TRUE(j.UntilBet()) << j.State();
    };
    ASSERT_TRUE(j.UntilBet()) << j.State();
    playRound();
    playRound();
    for (int look = 1; look <= 4; ++look) {
        SCOPED_TRACE(look);
        ExitDriver shown;
        shown.Await("the last hand's pause bar", test::Modal<frmpause>())
            .Click("Continue", test::ModalControl("Command3D1"));
        shown.Start();
        test::ClickMenuPath(j.Window(), j.Window().Tools().MenuPopup(),
                            {QStringLiteral("File"), QStringLiteral("Last Hand")});
        ASSERT_TRUE(j.ClickBar(QStringLiteral("Menu")));
        ASSERT_TRUE(j.Until([&] { return shown.Done() || !shown.Fault().empty(); }, 60000, "the last hand"));
        ASSERT_EQ(shown.Fault(), "");
        ASSERT_TRUE(j.StackDeal({10, 8}, 9, 10));
        ASSERT_EQ(j.TakesABetAndDeals(), "") << "after Last Hand";
        j.Tap('s');
        ASSERT_TRUE(j.UntilRoundOver()) << j.State();
        ASSERT_TRUE(j.UntilBet()) << j.State();
    }
}

INSTANTIATE_TEST_SUITE_P(Dealer, LastHandDealing, ::testing::Bool());

}  // namespace
}  // namespace ovanta
