#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>

#include "Journey.h"
#include "TableDeals.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {
namespace {

class BetChipsJourney : public test::ProgramTest {};

// Pixels of the user's main bet stack that are drawn over the felt in the near-black of the $100
// chip; the red $5, green $25 and white $1 chips have none.
int HundredChipPixels(test::Journey& j, const QImage& felt) {
    const TableLayout& l = j.TheGame().Layout;
    const Point16 circle = l.BetPos(j.Table().UserSpots.First);
    const int w = l.ChipSize.Width;
    const int h = l.ChipSize.Height;
    // The stake lies one chip right of the circle's place, a few chips high.
    const QRect stack(circle.X + w, circle.Y - 4 * l.ChipStep, w, h + 4 * l.ChipStep);
    const QImage& visible = j.Run().services.Surfaces.frmtableX;
    int dark = 0;
    for (int y = stack.top(); y <= stack.bottom(); ++y)
        for (int x = stack.left(); x <= stack.right(); ++x) {
            if (!visible.valid(x, y) || visible.pixel(x, y) == felt.pixel(x, y)) continue;
            const QColor c = visible.pixelColor(x, y);
            dark += std::max({c.red(), c.green(), c.blue()}) < 60;
        }
    return dark;
}

// A person bets $110 on the Ultra-Real table at 1024x768 with a $100 chip and two $5 chips from the
// rack: the stack on the circle lies on the $100 chip under the two $5 chips, also once dealt.
TEST_F(BetChipsJourney, A110BetShowsItsHundredChipOnTheUltraRealTable) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal, {}, QSize(1024, 768));
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::DealerDoesntWaitForBet, false); }));
    ASSERT_TRUE(j.UntilBet());
    TableModel& t = j.Table();
    const int first = t.UserSpots.First;
    const QImage felt = test::CleanFelt(j.Run().services.Surfaces);
    const auto stackOf = [&j](int whole) {
        for (int k = 0; k < 7; ++k)
            if (j.ChipOfStack(k) == Money::FromWhole(whole)) return k;
        return -1;
    };
    for (const int whole : {100, 5, 5}) {
        const Money before = t.Bets(2, first);
        const int k = stackOf(whole);
        ASSERT_GE(k, 0) << "no $" << whole << " stack in the rack";
        j.Drag(j.RackTop(k), j.Circle());
        ASSERT_TRUE(j.Until([&] { return t.Bets(2, first) == before + Money::FromWhole(whole) && j.Quiet(); },
                            5000, "the chip on the circle"));
    }
    ASSERT_EQ(t.Bets(2, first), Money::FromWhole(110));
    j.Picture(QStringLiteral("bet-110-ultra-real-1024x768"));
    const int chipWidth = j.TheGame().Layout.ChipSize.Width;
    EXPECT_GE(HundredChipPixels(j, felt), chipWidth) << "the $110 stack shows no $100 chip";

    j.StackDeal({10, 8}, 6, 10);
    ASSERT_TRUE(j.Do(test::TableAction::Deal, test::InputWay::Key));
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    j.Picture(QStringLiteral("bet-110-ultra-real-1024x768-dealt"));
    EXPECT_GE(HundredChipPixels(j, felt), chipWidth) << "the dealt $110 stack shows no $100 chip";
}

}  // namespace
}  // namespace ovanta
