/*
 * Times the work over stored play strategies: building two kinds of strategy tree over a folder of
 * a thousand files, and the reload and refill that follow a click on a mask cell. Each benchmark
 * makes a scratch folder and fills it with generated strategy files before its loop starts, so
 * writing them is not timed. The folder is deleted when the benchmark function returns.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "base/RecordCodec.h"
#include "engine/PlayStrategyRecord.h"
#include "engine/StrategyLoader.h"
#include "strategies/CellEditing.h"
#include "strategies/DefineTree.h"
#include "strategies/StrategyGrid.h"
#include "strategies/StrategyTree.h"

namespace ovanta {
namespace {

namespace fs = std::filesystem;

// A scratch folder removed at the end of the benchmark.
struct Scratch {
    fs::path path;
    explicit Scratch(const std::string& name) {
        // The random suffix keeps runs that overlap in time from sharing a folder.
        path = fs::temp_directory_path() / (name + "-" + std::to_string(std::random_device()()));
        fs::create_directories(path);
    }
    ~Scratch() {
        // The overload with an error code reports failure without throwing a filesystem error,
        // which must not escape a destructor. A folder that cannot be removed simply stays behind.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

void Write(const fs::path& file, const PlayStrategyRecord& record) {
    const auto bytes = EncodeRecord(record);
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be read straight away.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

PlayStrategyRecord Strategy(const char* name) {
    PlayStrategyRecord r;
    r.StrategyName.Assign(name);
    r.RecordVersion = 3;
    r.ConversionUnit = 1;
    r.InsuranceRule = kNeverInsure;
    r.DepthStartCards.fill(kDepthUnused);
    // Variants 0 to 3 hold row minus column, from -10 to 10, so row 2, column 7 holds -5. Variants
    // from 4 up hold kNoEntry. SetVariantCell takes the column before the row.
    for (int v = 0; v < PlayStrategyRecord::kVariants; ++v)
        for (int k = 0; k < PlayStrategyRecord::kStoredKinds; ++k)
            for (int row = 0; row < 11; ++row)
                for (int column = 0; column < 11; ++column)
                    r.SetVariantCell(v, k, column, row,
                                     v >= 4 ? kNoEntry : static_cast<std::int16_t>(row - column));
    return r;
}

// The attach dialog's tree over a data folder of 1000 user strategies.
void BM_TreeOverThousandUserFiles(benchmark::State& state) {
    Scratch data("ovanta-bench-tree");
    // Every file gets this same record, so the files differ only in the number in their names.
    const PlayStrategyRecord record = Strategy("User strategy");
    for (int n = 100; n < 1100; ++n)
        Write(data.path / ("usp" + std::to_string(n) + ".dat"), record);
    for (auto _ : state) {
        StrategyTree tree = BuildStrategyTree({{AttachMode::Ordinary, 0}, data.path, {}});
        benchmark::DoNotOptimize(tree.Nodes.data());
    }
}
BENCHMARK(BM_TreeOverThousandUserFiles)->Unit(benchmark::kMillisecond);

// The definition wizard's full listing over a data folder of 1000 user strategies (target 250 ms).
void BM_DefineTreeOverThousandUserFiles(benchmark::State& state) {
    Scratch data("ovanta-bench-define-tree");
    const PlayStrategyRecord record = Strategy("User strategy");
    for (int n = 1000; n < 2000; ++n)
        Write(data.path / ("usp" + std::to_string(n) + ".dat"), record);
    DefineTreeInputs inputs;
    inputs.Mode = TreePageMode::New;
    inputs.DataFolder = data.path;
    for (auto _ : state) {
        StrategyTree tree = BuildDefineTree(inputs);
        benchmark::DoNotOptimize(tree.Nodes.data());
    }
}
BENCHMARK(BM_DefineTreeOverThousandUserFiles)->Unit(benchmark::kMillisecond);

// One mask click in the strategy-table window: switch the cell, reload the strategy, refill.
void BM_MaskClick(benchmark::State& state) {
    Scratch data("ovanta-bench-mask");
    Write(data.path / "USP5.dat", Strategy("Base"));
    Write(data.path / "USP35.dat", Strategy("Counting"));
    PlayerRecord player;
    // Matches the number in USP35.dat, written above.
    player.PlayStrategyNumber = 35;
    player.Decks = 6;
    player.IndexSet = -1;
    // The bounds are wide enough for every index that Strategy writes, which lie between -10 and
    // 10.
    player.IndexFloor = -99;
    player.IndexCeiling = 99;
    StrategyState strategy;
    StrategyMaskRecord mask;
    ErrorTablesRecord errors;
    const StrategyFolders folders{data.path, {}};
    int cell = 0;
    for (auto _ : state) {
        // Walks through 8 x 10 cells: pass 0 toggles (1, 1), pass 7 (8, 1), pass 8 (1, 2) and pass
        // 79 (8, 10). Pass 80 is back at (1, 1). The mask is kept between passes, so each later
        // round toggles the same cells again.
        ToggleMaskCell(mask, kHardStandKind, 1 + cell % 8, 1 + (cell / 8) % 10);
        ++cell;
        const StrategyLoadResult loaded = ReloadStrategy(strategy, player, mask.Blocks, folders);
        // Filled after the reload, because it copies the strategy name and points at the tables
        // that the reload works on.
        GridInputs in;
        in.Kind = kHardStandKind;
        in.MaskEditing = true;
        in.Tables = &strategy.IndexTables;
        in.Errors = &errors;
        in.IndexMask = &mask;
        in.DrillCellMask = &mask;
        in.PlayStrategyName = strategy.PlayStrategyName;
        GridView view = FillTableGrid(in);
        benchmark::DoNotOptimize(loaded.Ok);
        benchmark::DoNotOptimize(view.Cells.data());
    }
}
BENCHMARK(BM_MaskClick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ovanta
