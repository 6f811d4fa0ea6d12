// Opening the Settings dialog: building its ten folders and loading a player into them.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "engine/Options.h"
#include "platform/MessageBox.h"
#include "settings/frmenvopt.h"

namespace ovanta {
namespace {

void BM_OpenSettings(benchmark::State& state) {
    PlayerRecord player;
    player.Expertise = 2;
    player.Decks = 6;
    player.DealPercent = 75;
    // The options are set once before the loop, because the dialog only receives a pointer to this
    // one player record.
    for (int n : {2, 6, 17, 18, 20, 22, 24, 96, 100, 106, 108})
        SetOption(player, n, true);
    MessageBox messages;
    messages.InstallTestAnswers();
    for (auto _ : state) {
        // The request is moved into the dialog, so each pass has to build a new one.
        SettingsRequest request;
        request.Player = &player;
        request.Messages = &messages;
        request.SeatCount = 7;
        // The dialog is local to the loop body, so its destruction is timed along with its
        // construction.
        frmenvopt dialog(std::move(request));
        benchmark::DoNotOptimize(dialog.Folders());
    }
}
BENCHMARK(BM_OpenSettings)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ovanta

int main(int argc, char** argv) {
    // Qt chooses its platform plugin while the application object is constructed, so this has to
    // come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
