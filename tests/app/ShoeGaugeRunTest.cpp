// The classic table's shoe gauge and tray as the round, the format switch and the drills leave
// them: the whole program with a new player, waits that end at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <vector>

#include "ProgramRun.h"
#include "drills/frmdrills.h"
#include "graphics/PixelRound.h"
#include "round/ShoeRules.h"
#include "round/ShoeShuffle.h"
#include "shell/SwitchTableFormat.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"

namespace ovanta {
namespace {

using ShoeGaugeRun = test::ProgramTest;

QRgb CutColour(const PlayerRecord& p) {
    return qRgb(p.CutLineColor & 0xFF, (p.CutLineColor >> 8) & 0xFF, (p.CutLineColor >> 16) & 0xFF);
}

// The classic six-seat table with the dealer at the top, at 800x600.
void ClassicTable(test::ComposedRun& run) {
    PlayerRecord& p = run.game.Player();
    SetOption(p, Opt::UltraReal, false);
    p.SizeClass = 1;
    std::int16_t format = 0;
    ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
    ASSERT_EQ(run.game.Layout.SizeClass, 1);
    ASSERT_EQ(run.game.Layout.DealerSide, 0);
}

int CardsInShoe(test::ComposedRun& run) {
    return run.game.Table.ShoeState.CardsPerDeck * run.game.Start.Run.DecksInPlay;
}

// The control bar's pixels in the cut line's colour, along the gauge's rows.
int CutPixels(test::ComposedRun& run) {
    const QImage& bar = run.services.Surfaces.cmdcont;
    const ShoeGaugeBox& g = run.services.Shoe.Gauge;
    const QRgb cut = CutColour(run.game.Player());
    int n = 0;
    for (int y = g.Border; y <= g.Border + g.Height && y < bar.height(); ++y)
        for (int x = 0; x < bar.width(); ++x)
            n += bar.pixel(x, y) == cut ? 1 : 0;
    return n;
}

// The cut line's place for `penetration`, as a fresh drawing of the dealer-at-top gauge puts it.
int CutLineX(test::ComposedRun& run, int penetration) {
    const ShoeGaugeBox& g = run.services.Shoe.Gauge;
    const int dealt = run.game.Table.ShoeState.ShuffleDue() ? 0 : run.game.Table.ShoeState.CardsDealt;
    const double a = CardsInShoe(run) * penetration / 100.0;
    return 2 * RoundPixel(g.Length * (a - dealt) / 832) + g.Margin - 1;
}

// Once the cut card is out the gauge shows no cut line; until then it does.
TEST_F(ShoeGaugeRun, TheCutLineGoesWithTheCutCard) {
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Gauge"));
    ASSERT_TRUE(run.StartTable());
    ClassicTable(run);
    TableModel& t = run.game.Table;
    t.ShoePenetration = 75;
    const int cut = CardsInShoe(run) * 3 / 4;
    t.ShoeState.CardsDealt = cut - 20;
    t.CutCardPending = true;
    DrawTableTray(run.round->Context(), DrawMode::Show);
    EXPECT_GT(CutPixels(run), 0) << "the cut card still in the shoe";
    t.ShoeState.CardsDealt = cut + 2;
    t.CutCardPending = false;
    t.CutCardOut = true;
    DrawTableTray(run.round->Context(), DrawMode::Show);
    EXPECT_EQ(CutPixels(run), 0) << "the cut card is out";
}

// The burn cards of a new shoe lie on the table until they are swept: the tray stays as the new
// shoe left it meanwhile, and takes them afterwards.
TEST_F(ShoeGaugeRun, BurnCardsOnTheTableAreNotInTheTrayYet) {
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Burn"));
    ASSERT_TRUE(run.StartTable());
    ClassicTable(run);
    run.game.Player().BurnCards = 3;
    run.round->RefreshSettings();
    TableModel& t = run.game.Table;
    const TrayBox& box = run.services.Shoe.Box;
    TableSurfaces& surfaces = run.services.Surfaces;
    const auto tray = [&] { return surfaces.frmtableX.copy(box.Left, box.Top, box.Width, box.Fill); };
    QImage empty;
    std::vector<QImage> whileBurning;
    run.Waits().SetDuringWait([&](const ImmediateWaits::Call&) {
        if (t.HandCardValues[kFirstBurnSlot] == 0) return;
        // The first card's own waits come before any tray drawing after the shuffle.
        if (t.HandCardValues[kFirstBurnSlot + 1] == 0) {
            if (empty.isNull()) empty = tray();
        } else {
            whileBurning.push_back(tray());
        }
    });
    t.ShoeState.CardsDealt = 150;
    ASSERT_TRUE(ShuffleShoe(run.round->Context(), run.round->Context().Shoe));
    run.Waits().SetDuringWait({});
    ASSERT_FALSE(empty.isNull());
    ASSERT_FALSE(whileBurning.empty());
    for (std::size_t i = 0; i < whileBurning.size(); ++i)
        EXPECT_TRUE(whileBurning[i] == empty) << "wait " << i << ": the tray shows a burn card on the table";
    EXPECT_EQ(t.ShoeState.CardsDealt, 3);
    EXPECT_FALSE(tray() == empty) << "the swept burn cards are in the tray";
}

// A new table mid-shoe, or due for its shuffle, draws the cut line at the shoe's own penetration.
TEST_F(ShoeGaugeRun, ANewTableDrawsTheCutLineAtTheShoesPenetration) {
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Format"));
    ASSERT_TRUE(run.StartTable());
    ClassicTable(run);
    TableModel& t = run.game.Table;
    const QRgb cut = CutColour(run.game.Player());
    const int middle = run.services.Shoe.Gauge.Border + run.services.Shoe.Gauge.Height / 2;
    for (const int dealt : {100, int{Shoe::kForceShuffle}}) {
        SCOPED_TRACE(dealt);
        t.ShoeState.CardsDealt = dealt;
        t.CutCardPending = true;
        t.ShoePenetration = 60;
        std::int16_t format = 0;
        ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
        const QImage& bar = run.services.Surfaces.cmdcont;
        EXPECT_EQ(bar.pixel(CutLineX(run, 60), middle), cut);
        EXPECT_NE(bar.pixel(CutLineX(run, 75), middle), cut);
    }
}

// Back from the drills mid-shoe, the gauge shows the cards left as a fresh drawing does.
TEST_F(ShoeGaugeRun, TheGaugeIsWholeAfterTheDrills) {
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Drills"));
    ASSERT_TRUE(run.StartTable());
    ClassicTable(run);
    run.table.show();
    TableModel& t = run.game.Table;
    PlayerRecord& p = run.game.Player();
    p.DealPercent = 75;
    // A randomised penetration a little deeper than the player's own.
    t.ShoePenetration = 79;
    t.CutCardPending = true;
    t.ShoeState.CardsDealt = 100;
    DrawTableTray(run.round->Context(), DrawMode::Show);
    bool seen = false;
    test::WhenShown<frmdrills>([](frmdrills& screen) { screen.Exit->click(); }, &seen);
    emit run.table.Tools().ToolTriggered(QStringLiteral("Tools"), QStringLiteral("Drills"));
    ASSERT_TRUE(seen);
    QApplication::processEvents();
    ASSERT_EQ(t.ShoeState.CardsDealt, 100);
    const ShoeGaugeBox& g = run.services.Shoe.Gauge;
    const int cards = CardsInShoe(run);
    const int end = 2 * std::max(1, RoundPixel(g.Length * static_cast<double>(cards - 100) / 832));
    EXPECT_EQ(run.services.Shoe.ShoeGaugeEnd, end);
    EXPECT_EQ(run.services.Shoe.ShoeGaugeLast, CutLineX(run, t.ShoePenetration) - g.Margin + 1);
}

}  // namespace
}  // namespace ovanta
