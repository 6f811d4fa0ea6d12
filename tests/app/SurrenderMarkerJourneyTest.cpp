#include <gtest/gtest.h>

#include <QRect>
#include <QTimer>
#include <algorithm>
#include <string>

#include "Journey.h"
#include "TableDeals.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "graphics/HandStack.h"
#include "play/HandActions.h"

namespace ovanta {
namespace {

using test::Journey;
using test::TableFamily;

class SurrenderMarkerJourneyTest : public test::ProgramTest, public ::testing::WithParamInterface<bool> {};

// The share of the strip just above the user's stake that is not felt: the marker chip lies there,
// one chip step above the stake's top chip; plain chips leave it bare.
double MarkerShare(Journey& j, const QImage& felt) {
    const TableModel& t = j.Table();
    const TableLayout& l = j.TheGame().Layout;
    const ChipTable& chips = j.Run().services.Chips;
    const int hand = t.UserSpots.First;
    const Money stake = t.Bets(2, hand);
    if (stake <= Money()) return 0.0;
    const int high =
        static_cast<int>(HandStackChips(stake, chips.ChipValue, chips.Options.TwoFiftyChips).size());
    const Point16 bet = l.BetPos(hand);
    const int w = l.ChipSize.Width;
    return test::ShareOffFelt(j.Run().services.Surfaces.frmtableX, felt,
                              QRect(bet.X + w, bet.Y - high * l.ChipStep, w, l.ChipStep));
}

// Sixteen surrendered against the dealer's 10 and 7: the half stake left on the circle is plain
// chips once the surrender is settled, in the betting phase after the round and when the user adds
// a chip to it for the next deal. A surrender that waits for the dealer's hand (no peek under a
// ten) wears the marker while it waits.
TEST_P(SurrenderMarkerJourneyTest, TheHalfStakeLeftIsPlainChips) {
    const bool waits = GetParam();
    Journey j(m_data, m_lock, TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([waits](PlayerRecord& p) {
        SetOption(p, Opt::LateSurrender, true);
        SetOption(p, Opt::DealerPeeksOn10, !waits);
    }));
    TableModel& t = j.Table();
    const QImage felt = test::CleanFelt(j.Run().services.Surfaces);
    ASSERT_TRUE(j.UntilBet());
    ASSERT_TRUE(j.DealToDecision({10, 6}, 10, 7)) << j.State();
    const Money stake = t.Bets(2, t.UserSpots.First);
    double whileWaiting = 0.0;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (t.HandInProgress &&
            t.SeatSurrendered[static_cast<std::size_t>(SeatOfHand(t.UserSpots.First) - 1)] &&
            t.Bets(2, t.UserSpots.First) == stake)
            whileWaiting = std::max(whileWaiting, MarkerShare(j, felt));
    });
    look.start(1);
    j.Tap('r');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    look.stop();
    ASSERT_TRUE(j.UntilBet());
    ASSERT_EQ(t.Bets(2, t.UserSpots.First), SurrenderHalf(stake));
    if (waits) {
        EXPECT_GT(whileWaiting, 0.3) << "no marker on the waiting surrender";
    }
    j.Picture(waits ? QStringLiteral("surrender-waited-half-stake") : QStringLiteral("surrender-half-stake"));
    EXPECT_LT(MarkerShare(j, felt), 0.1) << "the half stake wears the marker after its round";
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    ASSERT_TRUE(j.UntilBet());
    EXPECT_GT(t.Bets(2, t.UserSpots.First), SurrenderHalf(stake));
    EXPECT_LT(MarkerShare(j, felt), 0.1) << "the marker rides on the next bet";
    EXPECT_EQ(j.TableShowsModel(), "");
}

std::string SurrenderName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "WaitingForTheDealer" : "SettledAtOnce";
}
INSTANTIATE_TEST_SUITE_P(Surrenders, SurrenderMarkerJourneyTest, ::testing::Values(false, true),
                         SurrenderName);

}  // namespace
}  // namespace ovanta
