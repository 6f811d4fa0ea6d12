/*
 * Times card drawing, sprite rebuilding and bankroll drawing on surfaces held in memory, with no
 * window. Each benchmark takes its surfaces from Table and calls RebuildCards before its timed
 * loop; the drawing ones use the returned metrics for the sizes they pass on. The card loops erase
 * what they drew, so each pass starts from the same felt.
 */
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <filesystem>

#include "base/ImmediateWaits.h"
#include "graphics/CardPut.h"
#include "graphics/ChipDrawing.h"
#include "graphics/DrawCard.h"
#include "graphics/SpriteBuilder.h"
#include "graphics/SurfaceOps.h"

namespace ovanta {
namespace {

const CardSetInputs kClass3{3, 1280, false, false, false, {107, 147}};

// The felt is cut at FeltSplit: rows 0 to 439 go to the FeltDC slot and rows 440 to 879 to
// thetable. The back buffer and the shown picture hold the whole 880 rows, so a change of height
// has to keep the two parts adding up to it.
TableSurfaces Table() {
    TableSurfaces t;
    t.TableWidth = 1280;
    t.TableHeight = 880;
    t.FeltSplit = 440;
    QImage felt(1280, 880, QImage::Format_RGB32);
    felt.fill(QColor(16, 96, 40));
    t.Slots[FeltDC] = felt.copy(0, 0, 1280, 440);
    t.thetable = felt.copy(0, 440, 1280, 440);
    t.theback = felt;
    t.frmtableX = felt;
    return t;
}

// A card composed, put on the back buffer with its corner masks and shown, then erased and shown.
void BM_DrawCardWithRestore(benchmark::State& state) {
    TableSurfaces t = Table();
    // Nothing here creates this folder, so the cards are built from placeholders and the result
    // does not depend on picture files.
    PictureLoader pictures(std::filesystem::temp_directory_path() / "ovanta-bench-none", nullptr);
    const CardSetMetrics m = RebuildCards(t, pictures, kClass3);
    const int w = m.CardSize.Width;
    const int h = m.CardSize.Height;
    for (auto _ : state) {
        // The put below is given a place and a size but no picture, so the face has to be composed
        // in t first.
        ComposeBlankFace(t, w, h, false);
        PutComposedCard(t, 500, 300, w, h, false);
        EraseShow(t, 500, 300, w, h);
        // constBits reads the pixels without detaching the image; bits could add a deep copy to
        // the timing.
        benchmark::DoNotOptimize(t.frmtableX.constBits());
    }
}
BENCHMARK(BM_DrawCardWithRestore)->Unit(benchmark::kMicrosecond);

// The generated pictures of the build; a missing folder gives placeholders.
std::filesystem::path Assets() {
    return OVANTA_ASSET_DIR;
}

// DrawCard of a face-up player card at size class 3 (face painted, masked onto the back buffer,
// shown), then erased back to the clean felt and shown.
void BM_DrawCardFaceUpWithRestore(benchmark::State& state) {
    TableSurfaces t = Table();
    PictureLoader pictures(Assets(), nullptr);
    const CardSetMetrics m = RebuildCards(t, pictures, kClass3);
    CardFaceLayout face = FaceLayoutFrom(m, 3, false);
    TableLayout layout;
    layout.SizeClass = 3;
    TableModel table;
    ImmediateWaits waits;
    NoCardFrames frames;
    DrawCardContext c{t, face, layout, table, waits, {}, 0, {}, {}, {}, frames};
    // The position, the card code, the card value and the DrawCard call must all use this one
    // slot.
    const int slot = 70;
    layout.CardPos(slot) = {500, 300};
    const int w = m.CardSize.Width;
    const int h = m.CardSize.Height;
    int card = 0;
    for (auto _ : state) {
        card = card % 52 + 1;
        table.HandCardCodes[slot] = static_cast<std::int16_t>(card);
        // The rank is the code's place within 13, capped at 10: card 26 is rank 13 and counts 10,
        // card 27 is rank 1 and counts 1.
        table.HandCardValues[slot] = static_cast<std::int16_t>(std::min((card - 1) % 13 + 1, 10));
        DrawCard(c, slot, card, 1);
        EraseShow(t, 500, 300, w, h);
        benchmark::DoNotOptimize(t.frmtableX.constBits());
    }
}
BENCHMARK(BM_DrawCardFaceUpWithRestore)->Unit(benchmark::kMicrosecond);

// A whole sprite rebuild of one size class with the decoded pictures cached.
void BM_RebuildCards(benchmark::State& state) {
    TableSurfaces t = Table();
    PictureLoader pictures(Assets(), nullptr);
    // This first rebuild loads the pictures, so that decoding them stays out of the timed loop.
    RebuildCards(t, pictures, kClass3);
    for (auto _ : state) {
        // The inputs are the same in each pass, so this flag is what asks for the sprites to be
        // made again.
        t.CardsDirty = true;
        const CardSetMetrics m = RebuildCards(t, pictures, kClass3);
        benchmark::DoNotOptimize(m.CardSize.Width);
    }
}
BENCHMARK(BM_RebuildCards)->Unit(benchmark::kMillisecond);

void BM_DrawBankroll(benchmark::State& state) {
    TableSurfaces t = Table();
    PictureLoader pictures(std::filesystem::temp_directory_path() / "ovanta-bench-none", nullptr);
    const CardSetMetrics m = RebuildCards(t, pictures, kClass3);
    ChipTable chips;
    SetChipMetrics(chips, m, 3, 2.0);
    // Seven places 70 pixels apart, from x = 700 to 1120; the first is then moved up to y = 740.
    for (int k = 0; k < 7; ++k)
        chips.BankPos[static_cast<std::size_t>(k)] = {700 + 70 * k, 800};
    chips.BankPos[0].Y = 740;
    chips.BankTextPos = {900, 850};
    for (auto _ : state) {
        // Forgets which chips are on show, so that drawing the same amount again is not taken as
        // already done.
        chips.BankChipsShown.fill(-1);
        DrawBankroll(t, chips, Money::FromCents(163150), Money(), -1, 0);
    }
}
BENCHMARK(BM_DrawBankroll)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ovanta

int main(int argc, char** argv) {
    // The platform is picked when the application object is constructed, so the default must be
    // set before it. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
