/*
 * Runs a betting phase against a real table window and checks what the player would see. The
 * layout is worked out first, then the felt, card metrics and chip metrics are built from it, and
 * the window is given the finished surfaces before it is shown. The phase reaches the window only
 * through its TableView, while its bets go into the shared TableModel. The checks then compare the
 * table picture with a copy taken before any bet, read the bets from the model, and look at the
 * status label.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "base/ImmediateWaits.h"
#include "base/Random.h"
#include "engine/LogStore.h"
#include "engine/StrategyTestSupport.h"
#include "graphics/CardSetMetrics.h"
#include "graphics/ChipDrawing.h"
#include "graphics/ControlBar.h"
#include "graphics/FeltBuild.h"
#include "graphics/RasterOp.h"
#include "graphics/SpriteBuilder.h"
#include "layout/LayoutTestSupport.h"
#include "platform/ProgramFolder.h"
#include "round/BettingPhase.h"
#include "round/HandMoney.h"
#include "round/RoundContext.h"
#include "shell/TableCanvas.h"
#include "shell/TableControls.h"
#include "shell/frmtable.h"
#include "shell/frmtableView.h"
#include "support/TestRoundHost.h"
#include "support/TestRoundSteps.h"
#include "support/frmtableProbe.h"

namespace ovanta {
namespace {

class NoLog : public LogStore {
  public:
    // Each write reports success and stores nothing, so the phase never takes a path for a failed
    // log. AppendRow leaves its output argument untouched.
    bool DeleteUserRows(std::int16_t) override { return true; }
    bool AppendRow(const LogRow&, std::int64_t*) override { return true; }
    std::string LastError() const override { return {}; }
};

// The table window with its felt and chips, a betting phase run on it through its TableView.
TEST(BetsPlaced, ABettingPhaseDrawsTheBetsOnTheirCirclesAndThePlaceYourBetsBox) {
    const int sizeClass = 1;
    const LayoutInputs in = MakeInputs(0, sizeClass);
    TableLayout layout;
    TableSurfaces surfaces;
    // The program's own pictures, as the build made them.
    PictureLoader loader(ProgramFolder::Locate(), [](const std::string&) {});
    // An empty string means the felt was built. All later steps draw on these surfaces, so the
    // test stops here when the build reports an error.
    ASSERT_EQ(BuildTableWithFelt(in, layout, loader, surfaces, frmtable::TableDesign()), "");
    const CardSetMetrics m = RebuildCards(surfaces, loader,
                                          {sizeClass,
                                           layout.TableSize.Width,
                                           false,
                                           false,
                                           false,
                                           {layout.CardSize.Width, layout.CardSize.Height}});
    ChipTable chips;
    SetChipMetrics(chips, m, sizeClass, layout.LayoutScale(1.0));

    frmtable table;
    table.ApplyLayout(layout, in);
    const QRect bar = ScreenRect(layout.Controls.cmdcont);
    // The bar picture takes its size from the laid-out control, so it has to be made after the
    // layout is known and before DrawControlBar paints on it.
    surfaces.cmdcont = NewBitmap(bar.width(), bar.height(), QColor(0, 0, 128));
    ControlBarInputs barInputs;
    barInputs.SizeClass = sizeClass;
    barInputs.SpriteY = m.GaugeTextureTop;
    DrawControlBar(surfaces, barInputs);
    table.SetControlBarPicture(&surfaces.cmdcont);
    // The working picture is a separate copy of the background, so chips drawn on it leave theback
    // as it was.
    surfaces.frmtableX = surfaces.theback.copy();
    table.ShowSurfaces(surfaces);
    // The window is handed pointers here. Both surfaces and chips are declared before the table,
    // so they outlive it.
    table.ViewAdapter().SetChipDrawing(&surfaces, &chips);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    // This deep copy is the reference for the pixel comparison. It must be taken before the
    // betting phase, or the chips would be in both pictures and no change would be found.
    const QImage feltOnly = surfaces.frmtableX.copy();

    TableModel model;
    table.SetTableModel(&model);
    model.TableMinimum = Money::FromWhole(10);
    model.TableMaximum = Money::FromWhole(500);
    model.Bankroll = Money::FromWhole(1000);
    model.GameStarted = true;
    const int user = in.Seats.UserSpots.First;
    // The hand number is used as an index after a cast to an unsigned type, so a value of zero or
    // less must stop the test first.
    ASSERT_GT(user, 0);
    model.UserSpots = in.Seats.UserSpots;
    model.SeatKinds[static_cast<std::size_t>(user)] = SeatKind::Human;
    // The user's hand may be the first hand of one of these seats. It is skipped so that it stays
    // Human.
    for (int seat : {1, 2, 6})
        if (FirstHandOfSeat(seat) != user)
            model.SeatKinds[static_cast<std::size_t>(FirstHandOfSeat(seat))] = SeatKind::Computer;
    model.Bets(2, user) = Money::FromCents(3750);
    model.Bets(5, user) = Money::FromWhole(5);

    CountState count;
    CountInputs inputs;
    StrategyState strategy;
    PlayerRecord player = testing::TestPlayer();
    ImmediateWaits waits;
    RandomEngine random(3);
    NoLog log;
    OptionFlags options;
    TestRoundHost host;
    TestRoundSteps steps;
    RoundContext ctx{
        model, {count, inputs, strategy, player}, layout, table.View(), waits, random, log, options, host,
        &steps};
    table.View().ShowStatus(" Place your bets ", 0xFFFFFF);
    BettingSettings settings;
    settings.Players = 3;
    ASSERT_EQ(RunBettingPhase(ctx, settings), BettingOutcome::Done);
    DrawHandMoney(ctx, user, 0);
    // Lets Qt deliver pending events before the pictures and the label are examined.
    QApplication::processEvents();

    // Chips lie at every betting circle that holds a bet, and nowhere else.
    const auto chipsAt = [&](int hand) {
        const Point16 at = layout.BetPos(hand);
        // The rectangle is one chip in size and starts one chip width to the right of the betting
        // position.
        const QRect stack(at.X + chips.ChipSize.Width, at.Y, chips.ChipSize.Width, chips.ChipSize.Height);
        int changed = 0;
        // QRect::bottom() and right() are the last row and column inside the rectangle, so the
        // loops include them.
        for (int y = stack.top(); y <= stack.bottom(); ++y)
            for (int x = stack.left(); x <= stack.right(); ++x)
                changed +=
                    surfaces.frmtableX.valid(x, y) && surfaces.frmtableX.pixel(x, y) != feltOnly.pixel(x, y);
        // More than a third of the pixels must differ, so a few stray changes do not count as
        // chips. A 30 by 30 stack, for example, would need over 300 changed pixels.
        return changed > stack.width() * stack.height() / 3;
    };
    for (int seat : {1, 2, 6}) {
        const int hand = FirstHandOfSeat(seat);
        if (hand == user) continue;
        EXPECT_EQ(model.Bets(2, hand), Money::FromWhole(15)) << seat;
        EXPECT_TRUE(chipsAt(hand)) << seat << " at " << layout.BetPos(hand).X << "," << layout.BetPos(hand).Y
                                   << " chip " << chips.ChipSize.Width << "x" << chips.ChipSize.Height;
    }
    EXPECT_TRUE(chipsAt(user));
    // The counter-check uses a seat that was given no player: seat 3, or seat 5 if the user sits
    // at 3.
    EXPECT_FALSE(chipsAt(FirstHandOfSeat(3) == user ? FirstHandOfSeat(5) : FirstHandOfSeat(3)));

    const QLabel& status = *frmtableProbe::Controls(table).statbox;
    EXPECT_TRUE(status.isVisible());
    EXPECT_EQ(status.text(), QStringLiteral(" Place your bets "));
    // Both halves are integer divisions, so the centres may differ slightly even when the box is
    // centred. Two pixels are allowed.
    const int middle = status.x() + status.width() / 2;
    EXPECT_LE(std::abs(middle - table.frmtableX().width() / 2), 2);

    // The picture is saved only when the variable names a folder. Without it the test ends here,
    // after all its checks.
    const QString folder = qEnvironmentVariable("OVANTA_TEST_OUTPUT");
    if (folder.isEmpty()) return;
    QDir().mkpath(QDir(folder).filePath(QStringLiteral("round")));
    EXPECT_TRUE(table.grab().save(QDir(folder).filePath(QStringLiteral("round/bets-placed.png")), "PNG"));
}

}  // namespace
}  // namespace ovanta
