// Drill timings (shared machine, noisy): a whole 8-deck counting run with a question after every
// card answered right at once, the answer pad's labels and placement, the drill screen's layout at
// size class 3, the drawn tray's composition, a full table dealt and laid out, a discard tray
// question with its tray, one flash card situation (drawn, composed and judged) and its picture at
// size class 3, and one chip question.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
// size class 3, the drawn tray's composition, a full table dealt and laid out, and the test-script
// tree over 2,000 script files.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>
#include <fstream>

#include "base/ImmediateWaits.h"
#include "drills/ChipQuestion.h"
#include "drills/CountingDrill.h"
#include "drills/DiscardTrayDrill.h"
#include "drills/DrillCardImages.h"
#include "drills/DrillLayout.h"
#include "drills/DrillTrayPicture.h"
#include "drills/FlashChipPictures.h"
#include "drills/FlashLayout.h"
#include "drills/FlashRound.h"
#include "drills/FullTableDrill.h"
#include "drills/StackDrillPicture.h"
#include "drills/TestScriptModel.h"

namespace ovanta {
namespace {

class QuietView : public DrillFrameView {};

StrategyState HiLo() {
    StrategyState s;
    for (int v = 1; v <= 10; ++v)
        s.CountTags[static_cast<std::size_t>(v)] = (v >= 2 && v <= 6) ? 10 : (v == 1 || v == 10 ? -10 : 0);
    s.CountConversion = 1;
    return s;
}

void BM_EightDeckRunAnsweredAtOnce(benchmark::State& state) {
    for (auto _ : state) {
        CountingDrillSetup setup;
        setup.Options.Drill = static_cast<int>(CountDrill::RunningCount);
        setup.Options.Decks = 8;
        setup.General.InputMode = 3;
        setup.General.Countdown = 0;
        setup.Strategy = HiLo();
        RandomEngine random(5);
        ImmediateWaits waits;
        ImmediateDrillWaiter waiter(waits.TestClock());
        QuietView view;
        CountingDrill drill(setup, random, waits, waiter, view);
        waiter.SetDuringWait([&] {
            if (drill.Frame().QuestionOpen && !drill.Frame().AnswerGiven)
                drill.TypedAnswer(drill.ShownAnswer());
        });
        drill.StartOrStop();
        benchmark::DoNotOptimize(drill.Frame().DrillRounds);
    }
}
BENCHMARK(BM_EightDeckRunAnsweredAtOnce)->Unit(benchmark::kMillisecond);

void BM_MousePadLabelsAndPlacement(benchmark::State& state) {
    AnswerPad pad{8, 4, 0};
    double value = -40;
    for (auto _ : state) {
        const PlacedAnswer a = PlaceAnswer(pad, value, 2, false);
        for (int r = 0; r < pad.Rows; ++r)
            for (int c = 0; c < pad.Columns; ++c)
                benchmark::DoNotOptimize(AnswerPadLabel(pad, r, c, true));
        benchmark::DoNotOptimize(a.Index);
        value = value > 40 ? -40 : value + 1;
    }
}
BENCHMARK(BM_MousePadLabelsAndPlacement)->Unit(benchmark::kMicrosecond);

void BM_LayoutAtClassThreeMixed(benchmark::State& state) {
    CountDrillOptions o;
    o.Orientation = 2;
    o.CardsMode = 4;
    o.Placement = 3;
    for (auto _ : state) {
        const DrillSizeClass size = ChooseDrillSizeClass(1200, 800);
        for (int placement = 0; placement < 3; ++placement)
            benchmark::DoNotOptimize(DoPos(o, size, placement));
        benchmark::DoNotOptimize(SizeDrillPicture(o, size));
    }
}
BENCHMARK(BM_LayoutAtClassThreeMixed)->Unit(benchmark::kMicrosecond);

// The tray form for 8 decks, "Three-Sided" with a solid top, composed in full (target: under 2 ms).
void BM_DrawnTrayComposition(benchmark::State& state) {
    DrillTrayPicture picture(OVANTA_ASSET_DIR, OVANTA_ASSET_DIR, {});
    DrillTrayInputs in;
    in.CountDecks = 8;
    in.TrayStyle = kDrawnTrayStyle;
    in.LookBits = (1 << 7) | (1 << 5);
    const DrillTrayLayout layout = SetDrillTrayLayout(in);
    double p = 10;
    picture.DrawDrawn(layout, p, 100, false);  // the pieces load on first use
    for (auto _ : state) {
        picture.DrawDrawn(layout, p, 100, false);
        benchmark::DoNotOptimize(picture.backpic.constBits());
        p = p > 90 ? 10 : p + 1;
    }
}
BENCHMARK(BM_DrawnTrayComposition)->Unit(benchmark::kMillisecond);

// One "Full Hands" table dealt, counted and laid out at size class 3 (target: under 2 ms).
void BM_FullHandsTableAtClassThree(benchmark::State& state) {
    FullTableDrillSetup setup;
    setup.Options.Drill = kFullRunningCount;
    setup.Options.Decks = 8;
    setup.Options.TimerMode = 2;
    setup.General.InputMode = 3;
    setup.General.Countdown = 0;
    setup.Strategy = HiLo();
    RandomEngine random(5);
    ImmediateWaits waits;
    ImmediateDrillWaiter waiter(waits.TestClock());
    QuietView view;
    FullTableDrill drill(setup, random, waits, waiter, view);
    drill.SetPicture(2000, 560);
    drill.StartOrStop();
    for (auto _ : state) {
        if (!drill.Frame().Running || drill.CardsLeft() < 40) {
            drill.Frame().EndDrill();
            drill.StartOrStop();
        }
        // The right answer deals the next table by itself outside Auto.
        drill.TypedAnswer(drill.ShownAnswer());
        drill.SetPicture(2000, 560);
        benchmark::DoNotOptimize(drill.Positions());
    }
}
BENCHMARK(BM_FullHandsTableAtClassThree)->Unit(benchmark::kMillisecond);

// One discard tray question with its drawn tray: a right click puts the next question up and the
// tray is composed for it (target: under 5 ms).
class TrayQuestionView : public DiscardTrayView {
  public:
    TrayQuestionView() : Picture(OVANTA_ASSET_DIR, OVANTA_ASSET_DIR, {}) {
        DrillTrayInputs in;
        in.CountDecks = 6;
        in.TrayStyle = kDrawnTrayStyle;
        in.LookBits = (1 << 9) | (1 << 7) | (1 << 4);  // translucent, three sides and top
        Layout = SetDrillTrayLayout(in);
    }
    void ShowQuestion(const DepthQuestion& q) override {
        Picture.DrawDrawn(Layout, q.EmptyPercent, 0, false);
    }
    DrillTrayPicture Picture;
    DrillTrayLayout Layout;
};

void BM_DepthQuestionWithTray(benchmark::State& state) {
    DiscardTrayDrillSetup setup;
    setup.Options.Decks = 6;
    setup.Options.Resolution = 2;
    setup.Options.TimerMode = 2;
    setup.Countdown = 0;
    RandomEngine random(5);
    ImmediateWaits waits;
    ImmediateDrillWaiter waiter(waits.TestClock());
    TrayQuestionView view;
    DiscardTrayDrill drill(setup, random, waits, waiter, view);
    drill.Start();
    for (auto _ : state) {
        const DepthQuestion& q = *drill.Question();
        drill.PadClick(q.Cells.X[0] + 1, q.Cells.Y[0] + 1);
        benchmark::DoNotOptimize(view.Picture.backpic.constBits());
    }
}
BENCHMARK(BM_DepthQuestionWithTray)->Unit(benchmark::kMillisecond);
// Hard hands hit and soft hands stand, with an index for 16 against a ten.
FlashEngine BenchFlashEngine() {
    FlashEngine e;
    for (IndexTable& t : e.Strategy.IndexTables)
        t.fill(kNeverAct);
    e.Strategy.IndexTables[kSoftStandKind].fill(kAlwaysAct);
    e.Strategy.IndexTables[kHardStandKind][IndexCell(1, 8)] = 0;
    e.Table.DecksInPlay = 6;
    return e;
}

void BM_FlashSituation(benchmark::State& state) {
    FlashEngine engine = BenchFlashEngine();
    FlashDrillOptions options;
    options.Count = kCountRandom;
    options.Cards = 3;
    const std::vector<FlashSituation> list = DefaultFlashHands();
    RandomEngine random(3);
    std::size_t i = 0;
    for (auto _ : state) {
        std::optional<FlashHand> hand = ComposeSituation(list[i++ % list.size()], options, random);
        if (!hand) continue;
        const FlashAllowed allowed = AllowedActions(options);
        const std::optional<FlashIndex> index = AskFlashIndex(*hand, options, allowed, 0, engine);
        benchmark::DoNotOptimize(
            FlashCorrectPlay(*hand, 0, allowed, index ? index->Index : 0, false, engine));
    }
}
BENCHMARK(BM_FlashSituation)->Unit(benchmark::kMicrosecond);

void BM_FlashDrawingAtClassThree(benchmark::State& state) {
    const FlashSizeClass size = ChooseFlashSizeClass(900, 800);
    const FlashPicture place = PlaceFlashPicture(size, 900, 800, 44, 60);
    QImage image(place.FrameWidth - 8, place.FrameHeight - 8, QImage::Format_RGB32);
    const auto at = FlashCardSlots(size, image.width(), 44, 5);
    const std::array<int, 7> numbers = {0, 23, 2, 16, 3, 29, 5};
    // The window's own drawing: the card pictures through DrawCard on the drill's own table.
    DrillCardImages images(OVANTA_ASSET_DIR);
    images.SetSizeClass(size.Class);
    if (!images.Usable()) {
        state.SkipWithError("the card pictures are missing");
        return;
    }
    std::vector<DrillTableCard> cards;
    for (std::size_t k = 0; k < at.size(); ++k)
        cards.push_back({9 + static_cast<int>(k), numbers[k] > 0 ? numbers[k] : 1, at[k].X, at[k].Y, false,
                         numbers[k] > 0});
    for (auto _ : state) {
        image.fill(QColor(0, 96, 48));
        images.DrawCards(image, "frmflash", cards);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FlashDrawingAtClassThree)->Unit(benchmark::kMicrosecond);

void BM_ChipQuestion(benchmark::State& state) {
    ChipDrillOptions options;
    options.Sizes = {false, true, true, true, true, true, true};
    options.Mixed = true;
    const ChipPicture picture{1000, 700, 66, 50, 6};
    QImage image(picture.Width, picture.Height, QImage::Format_RGB32);
    RandomEngine random(4);
    for (auto _ : state) {
        const ChipQuestion q = DrawChipQuestion(options, picture, random);
        image.fill(QColor(0, 96, 48));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        for (const ChipPlacement& c : q.Chips)
            PaintDrillChip(p, QRect(c.X, c.Y, picture.ChipWidth, picture.ChipHeight), c.Face, c.Layer);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ChipQuestion)->Unit(benchmark::kMillisecond);
// The manager's tree over 2,000 whole script files, names only (target: under 200 ms).
void BM_ScriptTreeOverTwoThousandFiles(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "ovanta-bench-scripts";
    fs::remove_all(folder);
    fs::create_directories(folder);
    TestScriptRecord script;
    for (int n = 1; n <= 2000; ++n) {
        script.ScriptName.Assign("Script " + std::to_string(n));
        const auto bytes = EncodeRecord(script);
        std::ofstream(folder / ("UST" + std::to_string(n < 1000 ? n : n + 1) + ".dat"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    for (auto _ : state) {
        const ScriptTree tree = BuildScriptTree(ListScripts(folder));
        benchmark::DoNotOptimize(tree.User.size());
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_ScriptTreeOverTwoThousandFiles)->Unit(benchmark::kMillisecond);

// One frame of the other player's cut at 8 decks, standing: both parts of the stack and the marks.
void BM_OtherPlayerCutFrameEightDecks(benchmark::State& state) {
    const int cards = 416;
    const int gap = 24;
    const int width = StackWidth(11);
    QImage picture(243, cards + gap + 84, QImage::Format_RGB32);
    for (auto _ : state) {
        PaintCutFrame(picture, StackLayout::Standing, cards, 200, gap, width, StackMargin(width), 0, true);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_OtherPlayerCutFrameEightDecks)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ovanta

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
