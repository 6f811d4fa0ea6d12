// The classic table at 1280x1024 as a person sees it.
#include <gtest/gtest.h>

#include <QApplication>
#include <optional>

#include "ProgramRun.h"
#include "shell/SwitchTableFormat.h"

namespace ovanta {
namespace {

using ClassicLargestRun = test::ProgramTest;

// The deal control at 1280 shows its mark left of the gauge as the 1024 one does: the glyph, and
// the cut card when the dealing reaches it.
TEST_F(ClassicLargestRun, TheDealControlShowsItsMarkLeftOfTheGauge) {
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Large"));
    ASSERT_TRUE(run.StartTable());
    PlayerRecord& p = run.game.Player();
    SetOption(p, Opt::UltraReal, false);
    const QRgb cut = qRgb(p.CutLineColor & 0xFF, (p.CutLineColor >> 8) & 0xFF, (p.CutLineColor >> 16) & 0xFF);
    // The middle of the mark at 1024 and at 1280, dealer at the top.
    const struct {
        std::int16_t SizeClass;
        QPoint Mark;
    } sizes[] = {{2, {3 + 7, 12 + 10}}, {3, {4 + 9, 15 + 13}}};
    std::optional<QRgb> glyph;
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.SizeClass);
        p.SizeClass = size.SizeClass;
        std::int16_t format = 0;
        ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
        ASSERT_EQ(run.game.Layout.SizeClass, size.SizeClass);
        const QImage& bar = run.services.Surfaces.cmdcont;
        if (!glyph) glyph = bar.pixel(size.Mark);
        EXPECT_EQ(bar.pixel(size.Mark), *glyph);
        EXPECT_NE(bar.pixel(size.Mark), bar.pixel(size.Mark.x(), 2)) << "no mark on the bar";
        TableModel& t = run.game.Table;
        t.ShoePenetration = 75;
        t.CutCardPending = true;
        t.ShoeState.CardsDealt = t.ShoeState.CardsPerDeck * run.game.Start.Run.DecksInPlay * 3 / 4;
        run.table.View().DrawShoeAndTray(t.ShoeState.CardsDealt, DrawMode::Show);
        EXPECT_EQ(bar.pixel(size.Mark), cut) << "the cut card is due";
        t.ShoeState.CardsDealt = 0;
    }
}

// The mark is a red box in a dark frame: no pixel of it, its corners neither, shows the sheet's
// white.
TEST_F(ClassicLargestRun, TheDealControlsMarkHasNoWhiteCorners) {
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Corners"));
    ASSERT_TRUE(run.StartTable());
    PlayerRecord& p = run.game.Player();
    SetOption(p, Opt::UltraReal, false);
    // The mark's box at 1024 and at 1280, dealer at the top.
    const struct {
        std::int16_t SizeClass;
        QRect Mark;
    } sizes[] = {{2, {3, 12, 14, 21}}, {3, {4, 15, 18, 26}}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.SizeClass);
        p.SizeClass = size.SizeClass;
        std::int16_t format = 0;
        ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
        const QImage& bar = run.services.Surfaces.cmdcont;
        const QRect& m = size.Mark;
        for (const QPoint corner : {m.topLeft(), m.topRight(), m.bottomLeft(), m.bottomRight()})
            EXPECT_LT(qGray(bar.pixel(corner)), 128) << "corner " << corner.x() << "," << corner.y();
    }
}

}  // namespace
}  // namespace ovanta
