// The casino tree and search over a large generated data base, and a city map drawn at 1280
// pixels wide with its casinos.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/RecordCodec.h"
#include "casinos/CasinoChain.h"
#include "casinos/CasinoFileScan.h"
#include "casinos/CasinoGridTable.h"
#include "casinos/CasinoSearch.h"
#include "casinos/CasinoTree.h"
#include "casinos/CityMapDrawing.h"
#include "casinos/MapModel.h"
#include "casinos/frmmaps.h"
#include "engine/CasinoApplyFollowUp.h"
#include "engine/PlayerFile.h"
#include "game/PlayerStartState.h"
#include "platform/MessageBox.h"
#include "platform/Notices.h"

namespace {

using namespace ovanta;

// 5,000 rule sets of about 3,000 casinos over every region, place and map.
std::vector<CasinoRecord> Generated() {
    // Entry n here belongs with entry n of kRegions, so both arrays must keep the same order and
    // length, and the 9 in the place calculation below must match them.
    static const char* kPlaces[] = {"Las Vegas, Nevada",
                                    "Reno, Nevada",
                                    "Elko, Nevada",
                                    "Tunica, Mississippi",
                                    "Joliet, Illinois",
                                    "Black Hawk, Colorado",
                                    "Windsor, Ontario, Canada",
                                    "Atlantic City, New Jersey",
                                    "Online, Internet"};
    static const int kRegions[] = {1, 5, 6, 3, 3, 2, 7, 4, 8};
    std::vector<CasinoRecord> records(5000);
    for (int i = 0; i < 5000; ++i) {
        CasinoRecord& c = records[static_cast<std::size_t>(i)];
        // Every third record from record 3 on repeats the casino number before it, which gives
        // some casinos two rule sets: records 2 and 3 are both casino 2, records 5 and 6 both
        // casino 4. The last record, 4999, is casino 3333.
        const int casino = i - i / 3;
        const int place = casino % 9;
        c.CasinoTitle.Assign("Casino " + std::to_string(casino));
        c.CasinoCity.Assign(kPlaces[place]);
        c.PenetrationClass.Assign(std::string(1, "gbumvx1"[i % 7]));
        // The region number goes into the thousands and 1 to 600 below it. Casino 10 has place 1
        // and so region 5, which gives 5011. The largest possible value, 8600, fits the 16-bit
        // field.
        c.MapX = static_cast<std::int16_t>(kRegions[place] * 1000 + 1 + casino % 600);
        c.MapY = static_cast<std::int16_t>(casino % 300);
        c.CasinoRuleFlags.bytes.fill('N');
        // The fill with 'N' has to come first. When i % 60 hits one of the four fixed flags, the
        // record has four 'Y' flags instead of five.
        for (const int r : {1, 3, 22, 24, i % 60})
            c.CasinoRuleFlags.Set(static_cast<std::size_t>(r), 'Y');
        c.CasinoDecks = static_cast<std::int16_t>(1 + i % 8);
        c.CasinoTables = 4;
    }
    return records;
}

void BM_CasinoTree(benchmark::State& state) {
    // Made before the loop, so that generating the records is not timed.
    const auto records = Generated();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildCasinoTree(records, CasinoTreeWords::CasinosDialog));
}
BENCHMARK(BM_CasinoTree)->Unit(benchmark::kMillisecond);

// The data base view's model filled and sorted from 5,000 rule sets (budget: 200 ms), then
// re-sorted after a header drag and its merged runs found.
void BM_CasinoGridView(benchmark::State& state) {
    const auto records = Generated();
    for (auto _ : state) {
        // A new table for each iteration, so that MoveColumn starts from the same column order
        // every time.
        CasinoGridTable table;
        table.Fill(records);
        table.MoveColumn(2, 0);
        int runs = 0;
        for (int c = 0; c < table.columnCount(); ++c)
            runs += static_cast<int>(table.MergedRuns(c).size());
        benchmark::DoNotOptimize(runs);
    }
}
BENCHMARK(BM_CasinoGridView)->Unit(benchmark::kMillisecond);

void BM_CasinoSearch(benchmark::State& state) {
    const auto records = Generated();
    for (auto _ : state)
        benchmark::DoNotOptimize(RunCasinoSearch(records, kSearchAll, {0, 15}));
}
BENCHMARK(BM_CasinoSearch)->Unit(benchmark::kMillisecond);

void BM_DrawCityMap(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawCityMap(1, 1280.0 / 632.0, 15));
}
BENCHMARK(BM_DrawCityMap)->Unit(benchmark::kMillisecond);

void BM_CityMapSlots(benchmark::State& state) {
    const auto records = Generated();
    // Map 1 at the same scale as in BM_DrawCityMap. The first function picks the casinos that
    // belong on the map, the second gives the centre of each one's circle.
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadMapSlots(
            records, [](const CasinoRecord& c) { return CityMapTakes(c, 1); },
            [](const CasinoRecord& c) { return CityCircleCentre(c, 1280.0 / 632.0); }));
}
BENCHMARK(BM_CityMapSlots)->Unit(benchmark::kMillisecond);

// Stands in where the chain needs a follow-up to call. It does nothing, so no table or strategy
// work enters the load times.
class NoFollowUp final : public CasinoApplyFollowUp {
    void ApplyTableSettings() override {}
    void ReloadStrategy() override {}
};

// A data folder holding the first `count` generated rule sets as its casino file.
class CasinoFolder {
  public:
    // The count is part of the folder name, so folders of different sizes do not collide. Two
    // objects with the same count would share one folder, and the first one destroyed would remove
    // it for both.
    explicit CasinoFolder(std::size_t count)
        : m_path(std::filesystem::temp_directory_path() / ("ovanta-bench-casinos-" + std::to_string(count))) {
        std::filesystem::create_directories(m_path);
        std::ofstream out(m_path / "back3b.rle", std::ios::binary | std::ios::trunc);
        const auto records = Generated();
        // Records are written back to back with nothing between them. A count above 5,000 writes
        // 5,000. The stream closes when the constructor ends, so the file is complete before a
        // benchmark reads it.
        for (std::size_t i = 0; i < count && i < records.size(); ++i) {
            const auto bytes = EncodeRecord(records[i]);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
        }
    }
    ~CasinoFolder() { std::filesystem::remove_all(m_path); }
    const std::filesystem::path& Path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

void BM_ScanCasinoFile(benchmark::State& state) {
    // The file is written once, before the timing starts, and each scan begins from a default
    // CasinoState.
    const CasinoFolder folder(5000);
    for (auto _ : state)
        benchmark::DoNotOptimize(ScanCasinoFile(folder.Path(), CasinoState{}));
}
BENCHMARK(BM_ScanCasinoFile)->Unit(benchmark::kMillisecond);

// The whole LoadCityMap of the Strip at 1280 pixels: the file read, the streets drawn, the
// casinos gathered, listed and painted. Arg: rule sets in the file (60 about the starter data's
// size; 5,000 put some 370 casinos on the map).
void BM_LoadCityMap(benchmark::State& state) {
    const CasinoFolder folder(static_cast<std::size_t>(state.range(0)));
    MessageBox boxes;
    boxes.InstallTestAnswers();
    Notices notices(boxes);
    PlayerFile players;
    PlayerStartState player;
    player.DataFolder = folder.Path();
    NoFollowUp followUp;
    CasinoChain chain(player, players, notices, followUp, folder.Path());
    // The chain is built from the objects above it and the window from the chain. Declared in this
    // order, each is destroyed before what it was built from, and the folder is removed last.
    frmmaps maps(chain);
    // Sized before the first load, so that every load is timed at the large size. The same window
    // is then loaded again in each iteration.
    maps.resize(1288, 900);
    for (auto _ : state)
        maps.LoadCityMap();
}
BENCHMARK(BM_LoadCityMap)->Arg(60)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

// The benchmarks need their own main because a QApplication has to exist before the first widget
// is made and must last until the runs are over.
int main(int argc, char** argv) {
    // Has to happen before the QApplication is constructed, which is when Qt chooses its platform.
    // A platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize takes the options it knows out of argv, so whatever is left is a mistyped one and
    // ends the program before anything is timed.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
