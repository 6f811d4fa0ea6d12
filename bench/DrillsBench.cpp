// Drill timings (shared machine, noisy): a whole 8-deck counting run with a question after every
// card answered right at once, the answer pad's labels and placement, the drill screen's layout at
// size class 3, the drawn tray's composition, a full table dealt and laid out, and a discard
// tray question with its tray.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "base/ImmediateWaits.h"
#include "drills/CountingDrill.h"
#include "drills/DiscardTrayDrill.h"
#include "drills/DrillLayout.h"
#include "drills/DrillTrayPicture.h"
#include "drills/FullTableDrill.h"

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
