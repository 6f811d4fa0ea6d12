/*
 * Times the journal in three widening stages: the grid from rows in memory, a database query with
 * the grid, and the window's DoRead. The rows come from Session, which derives them from the index
 * alone, so the data is the same in each run. The two stages that read a file share one database,
 * made on the first call of Shared and before their timed loops start.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "journal/JournalClause.h"
#include "journal/JournalGrid.h"
#include "journal/frmJournal.h"
#include "platform/JournalDatabase.h"
#include "platform/MessageBox.h"
#include "platform/Notices.h"

namespace ovanta {
namespace {

// Sizes both the rows in memory and the file, so that the stages work on the same sessions.
constexpr int kSessions = 10000;

JournalRow Session(int i) {
    JournalRow row;
    char date[32];
    // The day stays within 1 to 28, so the date is valid in every month. Session 40 gives
    // 2000-05-13.
    std::snprintf(date, sizeof date, "%04d-%02d-%02d 20:30:00", 2000 + i % 20, 1 + i % 12, 1 + i % 28);
    row.Date = date;
    row.Internet = i % 3 == 0;
    row.player = "Ann";
    row.casino = i % 2 ? "Main St" : "Harbor";
    row.software = " ";
    row.decks = 6;
    row.Rules = "H17 DAS";
    row.minutes = 60 + i % 90;
    row.hands = 100 + i % 50;
    row.minbet = Money::FromWhole(5 + i % 3);
    row.maxbet = Money::FromWhole(100 + i % 7);
    row.totalbet = Money::FromWhole(2000 + i % 500);
    // Spreads wins and losses from -200.00 to 199.99: session 1 gets 7919 - 20000 = -12081 cents,
    // session 3 gets 3757. The largest product, 9999 * 7919, still fits an int.
    row.won = Money::FromCents(((i * 7919) % 40000) - 20000);
    row.bonus = Money::FromWhole(i % 5);
    row.Withdrawn = i % 4 == 0;
    row.paid = i % 5 == 0;
    row.expenses = Money::FromWhole(i % 20);
    // Neighbouring fields hold consecutive numbers as text, wrapping after 36: session 36 starts
    // with "36", then "0".
    for (std::size_t j = 0; j < row.user.size(); ++j)
        row.user[j] = std::to_string((i + static_cast<int>(j)) % 37);
    row.Notes = "Session notes\r\nsecond line";
    return row;
}

// Flags whose index is not in the display order stay false.
std::array<bool, kJournalFlagCount> EveryColumn() {
    std::array<bool, kJournalFlagCount> display{};
    for (int index : JournalDisplayOrder())
        display[static_cast<std::size_t>(index)] = true;
    return display;
}

JournalVersionRow Version() {
    JournalVersionRow version;
    for (std::size_t j = 0; j < version.Names.size(); ++j) {
        version.Names[j] = "Field " + std::to_string(j + 1);
        // The types cycle through 0 to 5, so the seventh field has type 0 again.
        version.Types[j] = static_cast<std::int16_t>(j % 6);
    }
    return version;
}

// The journal file every benchmark reads, made once.
struct Fixture {
    Fixture() {
        file = std::filesystem::path(folder.path().toStdString()) / "jrn.mdb";
        // The database object is local to the constructor, so it is gone before a benchmark opens
        // the file for itself.
        JournalDatabase db;
        db.Open(file, true);
        db.WriteVersion(Version());
        for (int i = 0; i < kSessions; ++i)
            db.Insert(Session(i));
    }
    // The temporary folder is deleted with this member, so the file lasts only as long as the
    // fixture.
    QTemporaryDir folder;
    std::filesystem::path file;
};

// The static is built on the first call, so a run of the grid benchmark alone does not pay for the
// file. It lives until the program ends.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_GridBuilder(benchmark::State& state) {
    std::vector<JournalRow> rows;
    for (int i = 0; i < kSessions; ++i)
        rows.push_back(Session(i));
    JournalGridInput input;
    // The input holds a pointer, so rows must outlive it and stay unchanged during the loop.
    input.Rows = &rows;
    input.Display = EveryColumn();
    input.Version = Version();
    for (auto _ : state) {
        JournalGrid grid = BuildJournalGrid(input);
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(BM_GridBuilder)->Unit(benchmark::kMillisecond);

// The data half of a read: the query under a clause, the Version row and the grid.
void BM_ReadAndBuild(benchmark::State& state) {
    JournalDatabase db;
    db.Open(Shared().file, false);
    // Parsed once, outside the timing. Session never loses more than 200.00, so with won read as a
    // money amount the first half already accepts every row.
    const ParsedClause clause = ParseJournalClause("won > -1000 or casino like 'M*'");
    for (auto _ : state) {
        // A new vector in each pass makes the cost of growing it part of the measured read.
        std::vector<JournalRow> rows;
        db.Select(clause.Condition, rows);
        JournalGridInput input;
        input.Rows = &rows;
        input.Display = EveryColumn();
        db.ReadVersion(input.Version);
        JournalGrid grid = BuildJournalGrid(input);
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(BM_ReadAndBuild)->Unit(benchmark::kMillisecond);

// The window's whole DoRead, grid view included, every column shown.
void BM_DoRead(benchmark::State& state) {
    MessageBox boxes;
    boxes.InstallTestAnswers();
    Notices notices(boxes);
    PlayerRecord player;
    // The player record marks a shown column with -1, where the grid input above uses a bool.
    for (int index : JournalDisplayOrder())
        player.JournalFieldFlags.Display[static_cast<std::size_t>(index)] = -1;
    // Only the folder is handed over, so the name given to the file in Fixture must be the one the
    // window looks for.
    JournalHost host(player, notices, Shared().file.parent_path());
    frmJournal window(host);
    window.OpenJournal();
    for (auto _ : state)
        window.DoRead();
    // Reports the size of the last read; a 0 here would mean that the timing covered an empty
    // grid.
    state.counters["rows"] = static_cast<double>(window.Grid().Rows.size());
}
BENCHMARK(BM_DoRead)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ovanta

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets need a QApplication, and it must exist before the window benchmark runs.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
