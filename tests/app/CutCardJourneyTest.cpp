/*
 * Watches the red cut card cross the table during a deal, by sampling both its reported frame and
 * the pixels of the table's picture. A timer collects the distinct frames while the journey waits
 * for the user's decision; the test then checks their path, the card's resting place and that the
 * round can be finished.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QTimer>
#include <vector>

#include "Journey.h"
#include "graphics/TableSurfaces.h"
#include "shell/frmtable.h"
#include "shell/frmtableView.h"

namespace ovanta {
namespace {

using test::Journey;
using test::TableFamily;

using CutCardJourney = test::ProgramTest;

// The bounds test must come first, as pixel() is not valid outside the image. Only pure red
// counts.
bool RedAt(const QImage& table, QPoint at) {
    return table.rect().contains(at) && table.pixel(at) == qRgb(255, 0, 0);
}

// A new player's table, the shoe's penetration reached at the next deal: the red cut card slides in
// from the right, frame after frame, and then lies at its place beside the dealer.
TEST_F(CutCardJourney, TheCutCardSlidesInFromTheRight) {
    Journey j(m_data, m_lock, TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start());
    TableModel& t = j.Table();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    ASSERT_TRUE(t.CutCardPending);
    t.ShoePenetration = 1;
    const QImage& visible = j.Run().services.Surfaces.frmtableX;
    std::vector<QRect> frames;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        const QRect frame = j.Window().ViewAdapter().CutCardFrame();
        // Skips looks with no slide under way and repeats of the last frame, so the list holds
        // movements and not timer ticks.
        if (frame.isEmpty() || (!frames.empty() && frames.back() == frame)) return;
        if (RedAt(visible, frame.center())) frames.push_back(frame);
    });
    look.start(1);
    // The user's 18 against the dealer's 19 has no blackjack on either side, so the round stops at
    // a decision.
    ASSERT_TRUE(j.DealToDecision({10, 8}, 9, 10)) << j.State();
    look.stop();
    ASSERT_TRUE(t.CutCardOut);
    ASSERT_GE(frames.size(), 5u) << "the cut card did not slide in";
    for (std::size_t i = 1; i < frames.size(); ++i) {
        EXPECT_LT(frames[i].x(), frames[i - 1].x()) << "frame " << i;
        EXPECT_EQ(frames[i].y(), frames[0].y()) << "frame " << i;
    }
    const DrawRect place = j.Run().services.Surfaces.SeatBoxes.Box(8);
    ASSERT_GT(place.W, 0);
    EXPECT_LT(place.X, frames.back().x()) << "the last frame lay short of its place";
    EXPECT_TRUE(RedAt(visible, QPoint(place.X + place.W / 2, place.Y + place.H / 2)));
    EXPECT_TRUE(j.Window().ViewAdapter().CutCardFrame().isEmpty());
    j.Tap('s');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    ASSERT_EQ(j.TakesABetAndDeals(), "");
}

}  // namespace
}  // namespace ovanta
