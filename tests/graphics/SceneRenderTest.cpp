/*
 * Draws one sample table for each size class and saves it as a PNG. Sheets written to a temporary
 * folder are cut into sprites by RebuildCards, then cards and chips are drawn on the table's
 * surfaces with the measures it returned. ShowRect comes before the save and the pixel checks,
 * since both read frmtableX.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <cstdlib>
#include <filesystem>

#include "graphics/CardPut.h"
#include "graphics/ChipDrawing.h"
#include "graphics/SpriteBuilder.h"
#include "graphics/SurfaceOps.h"
#include "graphics/SyntheticSheets.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

// One size class: the table in pixels, the factor from the 640 x 440 table to this one (1.25 x 440
// = 550), and the card size.
struct ClassCase {
    int SizeClass;
    int Width;
    int Height;
    double Scale;
    PixelSize Card;
};

// Renders a sample table at each size class for a person to look at: cards upright and sideways,
// face up and down, chip stacks and the bankroll, drawn through the same operations as the table.
TEST(SceneRenderTest, RendersEachSizeClassToPng) {
    const char* out = std::getenv("OVANTA_TEST_OUTPUT");
    const std::filesystem::path folder = std::filesystem::path(out != nullptr ? out : ".") / "graphics";
    std::filesystem::create_directories(folder);
    const ClassCase cases[] = {{0, 640, 440, 1.0, {67, 92}},
                               {1, 800, 550, 1.25, {84, 115}},
                               {2, 1024, 704, 1.6, {107, 147}},
                               {3, 1280, 880, 2.0, {107, 147}}};
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.SizeClass);
        testing::TempFolder sheets;
        const CardSetInputs in{c.SizeClass, c.Width, false, false, false, c.Card};
        // The sheets are written for the same inputs that RebuildCards gets below, so the pieces
        // it cuts agree with them in size.
        testing::WriteSyntheticSheets(sheets.Path(), in);
        PictureLoader pictures(sheets.Path(), nullptr);

        TableSurfaces t;
        t.TableWidth = c.Width;
        t.TableHeight = c.Height;
        t.FeltSplit = c.Height / 2;
        QImage felt(c.Width, c.Height, QImage::Format_RGB32);
        felt.fill(QColor(16, 96, 40));
        {
            QPainter p(&felt);
            p.setPen(QPen(QColor(200, 180, 60), 3));
            p.drawArc(QRect(-c.Width / 4, -c.Height, c.Width * 3 / 2, c.Height * 3 / 2), 200 * 16, 140 * 16);
        }
        // The felt is held twice: as an upper and a lower part that meet at FeltSplit, and whole
        // in theback and frmtableX.
        t.Slots[FeltDC] = felt.copy(0, 0, c.Width, t.FeltSplit);
        t.thetable = felt.copy(0, t.FeltSplit, c.Width, c.Height - t.FeltSplit);
        t.theback = felt;
        t.frmtableX = felt;

        const CardSetMetrics m = RebuildCards(t, pictures, in);
        const int w = m.CardSize.Width;
        const int h = m.CardSize.Height;
        // Scales a position of the smallest table and drops the fraction: 415 x 1.25 = 518.75
        // gives 518.
        const auto at = [&c](int v) { return static_cast<int>(v * c.Scale); };

        BeginBatchDraw(t);
        // PutComposedCard is not told which card to put, so each card must be put before the next
        // one is composed.
        ComposeBack(t, w, h, false);
        PutComposedCard(t, at(280), at(20), w, h, false);
        ComposeBlankFace(t, w, h, false);
        // The blank face starts a third of a card to the right, so the point checked below, at a
        // quarter of the width, still shows the back.
        PutComposedCard(t, at(280) + w / 3, at(20) + 4, w, h, false);
        ComposeBlankFace(t, w, h, true);
        PutComposedCard(t, at(60), at(200), w, h, true);
        ComposeBack(t, w, h, true);
        // A sideways card is only w high, so w + 6 leaves a gap of 6 pixels below the one before.
        PutComposedCard(t, at(60), at(200) + w + 6, w, h, true);
        EndBatchDraw(t);

        ChipTable chips;
        SetChipMetrics(chips, m, c.SizeClass, c.Scale);
        for (int k = 0; k < 7; ++k) {
            chips.BankPos[static_cast<std::size_t>(k)] = {at(380) + k * (m.ChipSize.Width + 2), at(400)};
        }
        chips.BankPos[0].Y = at(400) + 1;
        chips.BankPos[3].Y = at(400) + 1 + at(60);
        chips.BankTextPos = {at(430), at(415)};
        DrawBankroll(t, chips, Money::FromCents(163150), Money::FromWhole(5), -1, 0);
        // A bet of three stacks in a circle.
        for (int layer = 5; layer >= 0; --layer) {
            // The lowest chip is drawn first so that each one covers the chip below it. Layer 5
            // lies at the base, and layer 0 ends up five chip steps higher.
            DrawChip(t, chips, at(300), at(260) - (5 - layer) * m.ChipStep, 3, layer);
        }
        for (int layer = 2; layer >= 0; --layer) {
            DrawChip(t, chips, at(340), at(260) - (2 - layer) * m.ChipStep, 4, layer);
        }
        ShowRect(t, 0, 0, c.Width, c.Height);

        const QString file = QString::fromStdString(
            (folder / ("scene-class" + std::to_string(c.SizeClass) + ".png")).string());
        ASSERT_TRUE(t.frmtableX.save(file));
        // The picture holds what was drawn: a card back and a chip differ from the felt.
        EXPECT_NE(t.frmtableX.pixel(at(280) + w / 4, at(20) + h / 2),
                  felt.pixel(at(280) + w / 4, at(20) + h / 2));
        EXPECT_EQ(t.frmtableX.pixel(at(280), at(20)), felt.pixel(at(280), at(20)));  // rounded corner
    }
}

}  // namespace
}  // namespace ovanta
