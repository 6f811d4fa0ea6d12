#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <optional>
#include <string>

#include "ExitDriver.h"
#include "Journey.h"
#include "MenuPath.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "helper/Helper.h"
#include "helper/HelperFigure.h"
#include "shell/ToolBands.h"
#include "support/Screenshot.h"
#include "support/SystemInput.h"
#include "table_input/frmpause.h"

namespace ovanta {
namespace {

using test::ExitDriver;
using test::Journey;
using test::TableFamily;

// A bet by mouse, 18 against the dealer's 9 dealt by the bar's Deal, a stand, and the next betting.
void StandOnEighteen(Journey& j) {
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    ASSERT_TRUE(j.StackDeal({10, 8}, 9, 10));
    ASSERT_TRUE(j.Do(test::TableAction::Deal, test::InputWay::TableButton)) << j.State();
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    ASSERT_TRUE(j.UntilBet()) << j.State();
}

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
// File > Last Hand from the bar's Menu, with `shown` working the pause bar; empty when all its steps
// ran, else what went wrong.
std::string RunLastHand(Journey& j, ExitDriver& shown) {
    shown.Start();
    test::ClickMenuPath(j.Window(), j.Window().Tools().MenuPopup(),
                        {QStringLiteral("File"), QStringLiteral("Last Hand")});
    if (!j.ClickBar(QStringLiteral("Menu"))) return "the bar's Menu did not open";
    if (!j.Until([&] { return shown.Done() || !shown.Fault().empty(); }, 60000, "the last hand"))
        return "the last hand did not end";
    return shown.Fault();
}

// The last hand shown and its Continue clicked at once.
std::string LastHandContinued(Journey& j) {
    ExitDriver shown;
    shown.Await("the last hand's pause bar", test::Modal<frmpause>())
        .Click("Continue", test::ModalControl("Command3D1"));
    return RunLastHand(j, shown);
}

TEST_F(LastHandJourney, OfferedOnceARoundHasEnded) {
    Journey j(m_data, m_lock, TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.UntilBet()) << j.State();
    EXPECT_EQ(LastHandOffered(j), std::optional<bool>(false)) << "a last hand offered before any round";

    ASSERT_TRUE(j.DealToDecision({10, 8}, 9, 10)) << j.State();
    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    EXPECT_EQ(LastHandOffered(j), std::optional<bool>(true)) << "no last hand after a round";

    ASSERT_EQ(LastHandContinued(j), "");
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
    const auto playRound = [&j] { StandOnEighteen(j); };
    ASSERT_TRUE(j.UntilBet()) << j.State();
    playRound();
    playRound();
    for (int look = 1; look <= 4; ++look) {
        SCOPED_TRACE(look);
        ASSERT_EQ(LastHandContinued(j), "");
        ASSERT_TRUE(j.StackDeal({10, 8}, 9, 10));
        ASSERT_EQ(j.TakesABetAndDeals(), "") << "after Last Hand";
        j.Tap('s');
        ASSERT_TRUE(j.UntilRoundOver()) << j.State();
        ASSERT_TRUE(j.UntilBet()) << j.State();
    }
}

INSTANTIATE_TEST_SUITE_P(Dealer, LastHandDealing, ::testing::Bool());

// On the Ultra-Real table a new player's helper stands above the table. While the last hand shows
// she covers none of its cards, looked at for a while as the table's timer moves her.
TEST_F(LastHandJourney, TheHelperCoversNoCardOfTheLastHand) {
    Journey j(m_data, m_lock, TableFamily::UltraReal);
    ASSERT_TRUE(j.Start());
    Helper* helper = j.Run().program.TheHelper();
    ASSERT_NE(helper, nullptr);
    ASSERT_NE(helper->Figure(), nullptr);
    helper->Figure()->SetVoice(false);
    ASSERT_TRUE(j.UntilBet()) << j.State();
    StandOnEighteen(j);

    // The card places of the last hand on the screen.
    std::vector<std::pair<int, QRect>> cards;
    const TableLayout& layout = j.TheGame().Layout;
    const QPoint canvas = j.Canvas().mapToGlobal(QPoint(0, 0));
    for (int slot = 0; slot < kCardSlots; ++slot) {
        if (j.Table().HandCardCopy.at(static_cast<std::size_t>(slot)) == 0) continue;
        const auto& at = layout.CardPos(slot);
        cards.emplace_back(
            slot, QRect(canvas + QPoint(at.X, at.Y), QSize(layout.CardSize.Width, layout.CardSize.Height)));
    }
    ASSERT_FALSE(cards.empty());
    QStringList covered;
    int looks = 0;
    QElapsedTimer shownFor;
    const auto look = [&] {
        ++looks;
        const HelperFigure* figure = helper->Figure();
        if (figure == nullptr || !figure->isVisible()) return;
        const QRect frame = figure->frameGeometry();
        for (const auto& [slot, place] : cards)
            if (frame.intersects(place))
                covered << QStringLiteral("card slot %1 at %2,%3 under her frame at %4,%5 (%6x%7)")
                               .arg(slot)
                               .arg(place.x())
                               .arg(place.y())
                               .arg(frame.x())
                               .arg(frame.y())
                               .arg(frame.width())
                               .arg(frame.height());
    };
    ExitDriver shown;
    shown.Await("the last hand's pause bar", test::Modal<frmpause>())
        .Then("start looking", [&] { shownFor.start(); })
        .Until("the table's timer has moved her",
               [&] {
                   look();
                   return shownFor.elapsed() > 2500;
               })
        .Then("a picture",
              [&] {
                  // The table with her where she stands over it.
                  QImage shot = j.Window().grab().toImage();
                  QPainter paint(&shot);
                  paint.drawImage(helper->Figure()->pos() - j.Window().mapToGlobal(QPoint(0, 0)),
                                  helper->Figure()->grab().toImage());
                  paint.end();
                  test::SaveImage(shot, QStringLiteral("journeys/last-hand-helper"));
              })
        .Click("Continue", test::ModalControl("Command3D1"));
    ASSERT_EQ(RunLastHand(j, shown), "");
    EXPECT_GT(looks, 0);
    covered.removeDuplicates();
    EXPECT_TRUE(covered.isEmpty()) << covered.join(QStringLiteral("; ")).toStdString();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    EXPECT_TRUE(helper->OnScreen()) << "she is not back above the table";
    ASSERT_EQ(j.TakesABetAndDeals(), "");
}

}  // namespace
}  // namespace ovanta
