#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>

#include "engine/ShuffleFiles.h"
#include "shuffle/StackCanvas.h"
#include "shuffle/StackReplay.h"

namespace ovanta {
namespace {

// Draws nothing: the quiet replay's cost alone.
class NoView : public StackView {
  public:
    void Redraw(const StackTable&, bool) override {}
    void Move(const StackMove&, bool) override {}
    void SaveBeside(int, int, int, int) override {}
    void PlayShuffleSound() override {}
    void Pause(double) override {}
    void RunPendingEvents() override {}
    void HideLabel() override {}
    void ListMoved() override {}
};

// The path of every "<", list click and Erase: a quiet rebuild from START to the last step of the
// 8-deck starter shuffle.
void BM_QuietReplayToLastStep(benchmark::State& state) {
    const auto loaded = LoadShuffleFile(std::filesystem::path(OVANTA_STARTER_DATA_DIR) / "USH8.dat");
    if (!loaded) {
        state.SkipWithError("no starter shuffle");
        return;
    }
    ShuffleRecord shuffle = *loaded;
    StackEditorState editor;
    for (int s = 1; s <= ShuffleRecord::kSlots; ++s)
        if (!DescribeStep(shuffle, s).empty()) ++editor.StepCount;
    editor.Quiet = true;
    NoView view;
    StackReplay replay(editor, shuffle, view, StackGeometry{});
    for (auto _ : state) {
        replay.ReplaySteps(0, 1);
        replay.ReplaySteps(1, editor.StepCount);
        benchmark::DoNotOptimize(editor.Stacks);
    }
}
BENCHMARK(BM_QuietReplayToLastStep)->Unit(benchmark::kMicrosecond);

// One frame of a 416-card stack moving across the editor's picture: restore, save-under, draw,
// copy to the window.
void BM_MoveFrame416(benchmark::State& state) {
    StackEditorState editor;
    StackCanvas canvas(editor);
    canvas.ResizeBack(752, 508);
    StackMove move;
    move.Cards = 416;
    move.FromX = 12;
    move.ToX = 537;
    const auto frames = PlanStackMove(12, 0, 416, 537, 0, false).Frames.size();
    for (auto _ : state)
        canvas.Move(move, false);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * frames));
    state.counters["per_frame_us"] =
        benchmark::Counter(static_cast<double>(state.iterations() * frames),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MoveFrame416)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ovanta

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
