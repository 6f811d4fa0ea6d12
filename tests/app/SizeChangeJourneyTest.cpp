// The table size changed in mid-shoe, then rounds played by "Play for me", by keys and by the bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <string>

#include "ExitDriver.h"
#include "Journey.h"
#include "ProgramRun.h"
#include "TableSizeChange.h"
#include "play/FullRound.h"
#include "play/HandPlay.h"
#include "play/TablePlay.h"
#include "settings/frmtabf3.h"
#include "shell/ToolBands.h"
#include "support/SystemInput.h"

namespace ovanta {
namespace {

using test::ChangeSize;
using test::InputWay;
using test::Journey;
using test::TableAction;
using test::TableFamily;

struct SizeRow {
    TableFamily Family;
    const char* Size;  // the "size" tool chosen in mid-shoe
};

class SizeChangeJourney : public test::ProgramTest, public ::testing::WithParamInterface<SizeRow> {};

// "Play for me" from the right-click menu as fast as a person clicks it again, also while the last
// one still plays; false when the menu had no such entry.
bool PlayForMeAtOnce(Journey& j) {
    test::SystemInput::Click(j.Canvas(), j.OpenFelt(), Qt::RightButton);
    QMenu* menu = nullptr;
    for (int k = 0; k < 20 && menu == nullptr; ++k) {
        j.Settle(10);
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    if (menu == nullptr) return false;
    for (QAction* action : menu->actions())
        if (action->objectName().endsWith(QStringLiteral(".Play for me")) && action->isVisible() &&
            action->isEnabled()) {
            test::SystemInput::Click(*menu, menu->actionGeometry(action).center());
            return true;
        }
    menu->close();
    return false;
}

// The bets cleared (0), the minimum bet (B) and the deal by key or by the bar, as a person bets
// after a round: empty when the round was dealt.
std::string BetAndDeal(Journey& j, int way) {
    TableModel& t = j.Table();
    if (!j.UntilBet()) return "no betting phase: " + j.State();
    j.Do(TableAction::ClearBets, InputWay::Key);
    j.Settle(100);
    j.Tap(QLatin1Char('b'));
    if (!j.Until([&] { return j.Quiet(); }, 10000, "the bet down")) return "the bet did not settle";
    const std::uint32_t epoch = t.RoundEpoch;
    bool dealt = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] { dealt = dealt || t.HandInProgress; });
    look.start(1);
    if (!j.Do(TableAction::Deal, way % 2 == 0 ? InputWay::Key : InputWay::BarButton))
        return "no deal control: " + j.State();
    if (!j.Until([&] { return t.RoundEpoch != epoch && (dealt || t.HandInProgress); }, 20000, "deal"))
        return "no deal: " + j.State();
    return {};
}

// The user's hand played out by one way until the round is over.
std::string PlaySizeRound(Journey& j, int way) {
    TableModel& t = j.Table();
    for (int step = 0; step < 30 && t.HandInProgress; ++step) {
        if (!j.Until([&] { return !t.HandInProgress || (t.UserToPlay && j.Quiet()) || t.InsuranceOfferOpen; },
                     60000, "the user's turn"))
            return "no turn: " + j.State();
        if (!t.HandInProgress) break;
        if (t.InsuranceOfferOpen) {
            j.Do(TableAction::Pass, InputWay::Key);
            j.Settle(300);
            continue;
        }
        bool done = false;
        if (way % 4 == 3) {
            // Clicked again and again without waiting for the table to settle.
            for (int k = 0; k < 6 && t.HandInProgress; ++k) {
                PlayForMeAtOnce(j);
                j.Settle(40);
            }
            continue;
        }
        if (way % 4 == 0) {
            done = j.ChooseFromMenu(QStringLiteral("Play for me"));
        } else {
            // The play the checker suggests, by key or by the bar.
            const TableAction suggested[] = {TableAction::Hit, TableAction::Stand, TableAction::Double,
                                             TableAction::Split, TableAction::Surrender};
            const int action = j.Run().program.Play().Round().Play().SuggestedAction();
            if (action >= 0 && action < 5)
                done = j.Do(suggested[action], way % 4 == 1 ? InputWay::Key : InputWay::BarButton);
        }
        if (!done) j.Do(TableAction::Stand, InputWay::Key);
        j.Settle(200);
    }
    if (!j.UntilRoundOver()) return "the round did not end: " + j.State();
    return j.TableShowsModel();
}

TEST_P(SizeChangeJourney, PlaysOnAfterTheSizeChange) {
    const SizeRow row = GetParam();
    Journey j(m_data, m_lock, row.Family);
    ASSERT_TRUE(j.Start());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(BetAndDeal(j, round), "");
        ASSERT_EQ(PlaySizeRound(j, round), "");
    }
    // The size changed with cards out of the shoe.
    ChangeSize(j, row.Family, row.Size);
    j.Front();
    j.NewFelt();
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round + 2);
        const std::string dealt = BetAndDeal(j, round);
        if (!dealt.empty()) j.Picture(QStringLiteral("size-fault"));
        ASSERT_EQ(dealt, "");
        const std::string played = PlaySizeRound(j, round);
        if (!played.empty()) j.Picture(QStringLiteral("size-fault-end"));
        ASSERT_EQ(played, "");
    }
}

// The stake's amount written at the old size marked its place on the old table; the round after the
// change must not clear that place on the new one, where the bankroll rack lies at 1024x768.
struct RackRow {
    TableFamily Family;
    const char* First;  // the size chosen before the won round; null: the family's own
};

class SizeChangeRack : public test::ProgramTest, public ::testing::WithParamInterface<RackRow> {};

TEST_P(SizeChangeRack, TheRackStaysWholeAfterAStakeLeftAtTheOldSize) {
    const RackRow row = GetParam();
    Journey j(m_data, m_lock, row.Family);
    ASSERT_TRUE(j.Start());
    if (row.First != nullptr) {
        ChangeSize(j, row.Family, row.First);
        j.Front();
    }
    // A won round leaves the stake on the circle and its amount written under it.
    ASSERT_TRUE(j.UntilBet());
    ASSERT_TRUE(j.StackDeal({10, 10}, 10, 7));
    ASSERT_EQ(BetAndDeal(j, 0), "");
    ASSERT_EQ(PlaySizeRound(j, 1), "");
    ASSERT_GT(j.Table().Bets(2, j.Table().UserSpots.First), Money());
    ChangeSize(j, row.Family, "1024x768");
    j.Front();
    j.NewFelt();
    ASSERT_EQ(BetAndDeal(j, 1), "");
    const std::string played = PlaySizeRound(j, 1);
    if (!played.empty()) j.Picture(QStringLiteral("size-rack"));
    EXPECT_EQ(played, "");
}

INSTANTIATE_TEST_SUITE_P(Rows, SizeChangeRack,
                         ::testing::Values(RackRow{TableFamily::UltraReal, nullptr},
                                           RackRow{TableFamily::DealerAtTop, "1280x1024"}));

INSTANTIATE_TEST_SUITE_P(Rows, SizeChangeJourney,
                         ::testing::Values(SizeRow{TableFamily::DealerAtTop, "1280x1024"},
                                           SizeRow{TableFamily::DealerAtSide, "800x600"},
                                           SizeRow{TableFamily::UltraReal, "1024x768"}));

}  // namespace
}  // namespace ovanta
