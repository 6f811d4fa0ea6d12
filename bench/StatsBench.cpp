// The statistics over a large log: reading and accumulating a million rows, one session, the
// tables of each view, and the window's first paint while the read goes on. The log is generated
// once (seeded) and kept in the build folder.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>

#include "base/ImmediateWaits.h"
#include "game/Game.h"
#include "platform/LogDatabase.h"
#include "platform/ProgramFolder.h"
#include "platform/SoundOutput.h"
#include "shell/Services.h"
#include "stats/DiyTable.h"
#include "stats/LogSheet.h"
#include "stats/StatsRead.h"
#include "stats/StatsTables.h"
#include "stats/frmstats.h"

namespace ovanta {
namespace {

// Counts hands only: checkpoint and tournament rows come on top. At 300 hands a session this gives
// 3334 sessions, the last one cut to 100 hands.
constexpr int kRows = 1'000'000;
// With kPlayers the player numbers run from 2 to 5.
constexpr std::int16_t kFirstPlayer = 2;
constexpr std::int16_t kPlayers = 4;

std::filesystem::path BenchFolder() {
    return std::filesystem::path(OVANTA_BENCH_DATA);
}

// Fills what every kind of row has in common. The counts are stored around a middle of 100, which
// MakeLog later spreads to either side.
LogRow BaseRow(std::int16_t user, std::int32_t trip, std::int32_t session) {
    LogRow r;
    r.loguser = user;
    r.trip = trip;
    r.logsession = session;
    r.logsidebet = r.logdd = r.logsplit = r.logins = 'N';
    r.logstat = 'W';
    r.logcounttrue_before = r.logcountwhole = r.LogCountTrue = 100;
    return r;
}

// Several players, each with trips of sessions; checkpoints, a tournament now and then, hands of
// every kind.
void MakeLog(const std::filesystem::path& file) {
    LogDatabase db;
    if (!db.Open(file)) throw std::runtime_error(db.LastError());
    // A fixed seed makes a regenerated log hold the same rows as the one it replaces.
    std::mt19937 random(20261213);
    std::vector<LogRow> batch;
    std::array<std::int64_t, kPlayers> bankroll{};
    bankroll.fill(2000);
    // Thirteen card values with four tens, so a draw is a ten with a chance of 4 in 13. The
    // modulus of 13 also keeps the terminating zero out.
    const char cards[] = "A23456789TTTT";
    int written = 0;
    std::int32_t trip = 0;
    while (written < kRows) {
        // The player is chosen once per trip, from the hands written so far. A full trip has 5 x
        // 300 = 1500 hands, so trips 1 to 5 start at hands 0 to 6000 and go to player 2, and trip
        // 6 starts at 7500 and goes to player 3.
        const auto p = static_cast<std::int16_t>(written / 7000 % kPlayers);
        const std::int16_t user = kFirstPlayer + p;
        // Trip numbers run on across the players and do not restart for each one.
        ++trip;
        for (std::int32_t session = 1; session <= 5 && written < kRows; ++session) {
            // Every session opens with a checkpoint row, ahead of its tournament row, if it has
            // one, and its hands.
            LogRow c = BaseRow(user, trip, session);
            c.logbj = 'C';
            c.currentmoney = 2000;
            batch.push_back(c);
            const bool tournament = random() % 20 == 0;
            if (tournament) {
                LogRow x = BaseRow(user, trip, session);
                x.logbj = 'X';
                batch.push_back(x);
            }
            for (int hand = 0; hand < 300 && written < kRows; ++hand, ++written) {
                LogRow r = BaseRow(user, trip, session);
                // Bets run from 5 to 40 in steps of 5.
                const int bet = 5 * static_cast<int>(1 + random() % 8);
                const int kind = static_cast<int>(random() % 100);
                // One number decides both the outcome and the type of hand: a remainder of 0
                // loses, 1 wins and 2 pushes. With kind 7 and a bet of 10, the hand wins 10, then
                // falls in the range 5 to 11 and is doubled to 20, marked 'H' because 7 is odd.
                int result = (kind % 3 == 0) ? -bet : (kind % 3 == 1 ? bet : 0);
                r.logbj = 'N';
                if (kind < 5) {
                    r.logbj = '3';
                    // Replaces the outcome drawn above. Integer division cuts the fraction, so a
                    // bet of 5 wins 7.
                    result = bet * 3 / 2;
                } else if (kind < 12) {
                    r.logdd = kind % 2 ? 'H' : 'S';
                    result *= 2;
                } else if (kind < 15) {
                    r.logstat = 'S';
                    // Half the bet is lost whatever was drawn above. The division rounds toward
                    // zero, so a bet of 5 loses 2.
                    result = -bet / 2;
                } else if (kind < 20) {
                    r.logins = kind % 2 ? 'W' : 'L';
                } else if (kind < 25) {
                    r.logsidebet = '8';
                    r.logoverunder = kind % 2 ? 10 : -10;
                } else if (kind < 30) {
                    r.logsplit = 'Y';
                }
                // Results and bets go into the log doubled, while logoverunder is added as it is.
                // A bet of 10 that wins 20 raises the bankroll by 40 and is logged as a bet of 20.
                bankroll[static_cast<std::size_t>(p)] += 2 * result + r.logoverunder;
                r.currentmoney = bankroll[static_cast<std::size_t>(p)];
                r.logbet = 2 * bet;
                r.tips = tournament ? 3 + static_cast<int>(random() % 2) : 0;
                // Spreads the count from 90 to 110. The next field is spread from 80 to 120.
                r.logcounttrue_before = static_cast<std::int16_t>(100 + static_cast<int>(random() % 21) - 10);
                r.logcountwhole = static_cast<std::int16_t>(100 + static_cast<int>(random() % 41) - 20);
                // Hands are numbered 1 to 12 and then start again, and the depth climbs with them
                // from 0 to 66 in steps of 6.
                r.loghand = static_cast<std::int16_t>(1 + hand % 12);
                r.logdepth = static_cast<std::int16_t>(6 * (hand % 12));
                r.logdecks = 6;
                // Braces evaluate their elements from left to right, so the three draws come in a
                // fixed order under any compiler. Parentheses would not promise that.
                r.Hands = std::string{cards[random() % 13], cards[random() % 13], 'v', cards[random() % 13]};
                batch.push_back(r);
            }
            // Checked only between sessions, so a batch can pass 50,000 by up to one session of
            // 302 rows.
            if (batch.size() > 50000) {
                if (!db.AppendRows(batch)) throw std::runtime_error(db.LastError());
                batch.clear();
            }
        }
    }
    // Writes the rows gathered since the last full batch.
    if (!db.AppendRows(batch)) throw std::runtime_error(db.LastError());
}

const std::filesystem::path& LargeLog() {
    // The static initializer runs once per process, and an existing file is taken as it is. After
    // a change to MakeLog the old file has to be deleted before the new rows appear.
    static const std::filesystem::path file = [] {
        std::filesystem::create_directories(BenchFolder());
        const auto path = BenchFolder() / "stats-log-1m.mdb";
        if (!std::filesystem::exists(path)) MakeLog(path);
        return path;
    }();
    return file;
}

void ReadAndAccumulate(benchmark::State& state, std::vector<LogRowCondition> conditions) {
    // Never set, so nothing cuts the read short.
    const std::atomic<bool> cancelled{false};
    // LargeLog is called here, ahead of the loop, so generating a missing log is not timed.
    StatsReadRequest request{LargeLog(), std::move(conditions), {}, 3};
    for (auto _ : state) {
        StatsReadResult result = ReadStatsLog(request, cancelled);
        if (!result.Error.empty()) state.SkipWithError(result.Error.c_str());
        benchmark::DoNotOptimize(result.Totals.HandsDealt);
    }
}

void BM_AllLogs(benchmark::State& state) {
    ReadAndAccumulate(state, ScopeConditions(4, kFirstPlayer, 1, 1, {}));
}
BENCHMARK(BM_AllLogs)->Unit(benchmark::kMillisecond);

// The two halves of All Logs: stepping the rows, and the two passes over them.
void BM_AllLogsReadOnly(benchmark::State& state) {
    const std::atomic<bool> cancelled{false};
    for (auto _ : state) {
        std::vector<StatsQueryRows> rows;
        std::string error;
        ReadStatsRows(LargeLog(), ScopeConditions(4, kFirstPlayer, 1, 1, {}), cancelled, rows, error);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_AllLogsReadOnly)->Unit(benchmark::kMillisecond);

void BM_AllLogsAccumulateOnly(benchmark::State& state) {
    const std::atomic<bool> cancelled{false};
    std::vector<StatsQueryRows> rows;
    std::string error;
    // The rows are read once before the loop and reused by every pass, which leaves only the
    // accumulation in the timing.
    ReadStatsRows(LargeLog(), ScopeConditions(4, kFirstPlayer, 1, 1, {}), cancelled, rows, error);
    for (auto _ : state) {
        StatsAccumulators totals = RunStatsQuery(rows, {}, 3);
        benchmark::DoNotOptimize(totals.HandsDealt);
    }
}
BENCHMARK(BM_AllLogsAccumulateOnly)->Unit(benchmark::kMillisecond);

void BM_CurrentSession(benchmark::State& state) {
    ReadAndAccumulate(state, ScopeConditions(0, kFirstPlayer + 1, 2, 3, {}));
}
BENCHMARK(BM_CurrentSession)->Unit(benchmark::kMillisecond);

void BM_BuildTables(benchmark::State& state) {
    const std::atomic<bool> cancelled{false};
    // The library may call this function several times for each argument. The static totals are
    // shared by all those calls, so the million rows are read only once.
    static const StatsAccumulators totals =
        ReadStatsLog({LargeLog(), ScopeConditions(4, kFirstPlayer, 1, 1, {}), {}, 3}, cancelled).Totals;
    const auto view = static_cast<std::int16_t>(state.range(0));
    StatsViewState viewState = OpeningView(view);
    // Views from 200 up replace the opening state with one built from the measure and its tool. Of
    // the arguments below, this applies to 200, 306, 308 and 326.
    if (view >= 200) viewState = StatsViewState{1000, view, std::string(ToolOfMeasure(view))};
    for (auto _ : state) {
        StatsTables tables = BuildStatsTables(totals, viewState, {});
        benchmark::DoNotOptimize(tables.G1.Cells.data());
    }
}
BENCHMARK(BM_BuildTables)
    ->Arg(0)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Arg(7)
    ->Arg(306)
    ->Arg(308)
    ->Arg(326)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond);

class SilentSound : public SoundOutput {
  public:
    // Reports success without playing anything, so the services need no audio device.
    bool Play(const std::filesystem::path&, bool) override { return true; }
    void SetVolume(double) override {}
};

// From the window's construction to its first paint, with All Logs being read behind it.
void BM_WindowFirstPaint(benchmark::State& state) {
    const auto folder = BenchFolder() / "window";
    std::filesystem::create_directories(folder);
    Game game;
    Services services(game, {folder, ProgramFolder::Locate(), std::make_unique<SilentSound>(),
                             std::make_unique<ImmediateWaits>()});
    // An error reported before the loop makes the loop run no passes.
    if (!services.Database.Open(LargeLog())) state.SkipWithError("log");
    game.Start.PlayerNumber = kFirstPlayer;
    game.Player().CurrentLogScope = 4;
    for (auto _ : state) {
        auto window = std::make_unique<frmstats>(game, services, nullptr);
        window->show();
        // Handles the pending show events first; repaint then paints at once instead of queuing a
        // paint event.
        QApplication::processEvents();
        window->repaint();
        // Taking the window down is kept out of the timing.
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
// A fixed count keeps the library from repeating the benchmark with growing counts until its
// minimum time is filled.
BENCHMARK(BM_WindowFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

// The log maintenance tree: one grouped query over the whole log.
void BM_LogTree(benchmark::State& state) {
    LogDatabase db;
    if (!db.Open(LargeLog())) state.SkipWithError("log");
    for (auto _ : state) {
        std::vector<LogDatabase::SessionGroup> groups;
        if (!db.ReadSessionGroups(groups)) state.SkipWithError("tree");
        benchmark::DoNotOptimize(groups.data());
    }
}
BENCHMARK(BM_LogTree)->Unit(benchmark::kMillisecond)->Iterations(3);

// A copy of the large log for the benchmarks that change it, written to the disk before the timing
// starts: a copy still in the page cache makes the first file sync write all of its 170 MB.
std::filesystem::path FreshCopy() {
    const auto copy = BenchFolder() / "stats-log-copy.mdb";
    // These are SQLite's side files. Left over from an earlier copy, they would not match the new
    // file, and SQLite could try to recover from them on opening. The path is copied first because
    // concat changes it in place.
    std::filesystem::remove(std::filesystem::path(copy).concat("-wal"));
    std::filesystem::remove(std::filesystem::path(copy).concat("-shm"));
    std::filesystem::copy_file(LargeLog(), copy, std::filesystem::copy_options::overwrite_existing);
    // A read-only descriptor is enough, since fsync flushes the file's dirty pages whichever
    // descriptor wrote them.
    const int fd = ::open(copy.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return copy;
}

// The deletion itself: one transaction in the write-ahead log. Closing the data base afterwards
// (which checkpoints the log into the file) is not part of it; the window keeps the log open.
void BM_DeleteOneSession(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that reset can close it while the clock is stopped. A plain local
        // would close at the end of the body, after timing has resumed.
        auto db = std::make_unique<LogDatabase>();
        if (!db->Open(FreshCopy())) state.SkipWithError("log");
        state.ResumeTiming();
        // Trip 1 belongs to the first player, so this session exists: a checkpoint, perhaps a
        // tournament row, and 300 hands.
        if (!db->DeleteRows({{LogRowCondition::Kind::UserTripSession, kFirstPlayer, 1, 3}}))
            state.SkipWithError("delete");
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteOneSession)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Compaction(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        LogDatabase db;
        // Deleting one player removes about a quarter of the log, so the compaction has space to
        // reclaim.
        if (!db.Open(FreshCopy()) || !db.DeleteRows({{LogRowCondition::Kind::User, kFirstPlayer, 0, 0}}))
            state.SkipWithError("log");
        state.ResumeTiming();
        if (!db.Compact(BenchFolder() / "logo.bak2")) state.SkipWithError(db.LastError().c_str());
    }
}
BENCHMARK(BM_Compaction)->Unit(benchmark::kMillisecond)->Iterations(2);

// The log spread sheet's last page of a scope of more than 100,000 hands: the count, then the page.
void BM_SheetLastPage(benchmark::State& state) {
    LogDatabase db;
    if (!db.Open(LargeLog())) state.SkipWithError("log");
    const LogRowCondition user{LogRowCondition::Kind::User, kFirstPlayer, 0, 0};
    for (auto _ : state) {
        std::int64_t hands = 0;
        db.CountHands(user, hands);
        // Rounds down to the start of the last page. Subtracting one first matters when the count
        // is an exact multiple: with pages of 100, 300 hands start at 200 and not at an empty page
        // at 300, while 301 hands start at 300.
        const std::int64_t start = (hands - 1) / kSheetPageSize * kSheetPageSize;
        const SheetPagePlan plan = PlanSheetPage({hands}, start);
        std::vector<LogRow> rows;
        for (const SheetRead& read : plan.Reads)
            db.ReadHands(user, read.Offset, read.Limit, rows);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_SheetLastPage)->Unit(benchmark::kMillisecond);

void BM_BuildDiyTable(benchmark::State& state) {
    std::mt19937 random(7);
    std::vector<DiyLogRow> rows;
    std::int64_t bankroll = 2000;
    for (int i = 0; i < 100'000; ++i) {
        DiyLogRow r;
        // A checkpoint every 300 rows and a new casino number every 3000 give ten checkpoints per
        // casino, and numbers from 1 to 34.
        r.logbj = i % 300 == 0 ? 'C' : 'N';
        r.logcasnam = static_cast<std::int16_t>(1 + i / 3000);
        const int bet = 5 * static_cast<int>(1 + random() % 8);
        // A third of the rows leave the bankroll alone. The others win or lose the doubled bet
        // with even chances.
        bankroll += static_cast<int>(random() % 3) - 1 == 0 ? 0 : (random() % 2 ? 2 * bet : -2 * bet);
        r.currentmoney = bankroll;
        r.logbet = r.logbj == 'C' ? 0 : 2 * bet;
        r.logdd = random() % 10 == 0 ? 'H' : 'N';
        r.logins = 'N';
        r.logsidebet = 'N';
        r.logstat = 'W';
        rows.push_back(r);
    }
    for (auto _ : state) {
        // Both callbacks return fixed names, so no name lookup enters the timing.
        DiyTable table = BuildDiyTable(
            rows, [](std::int16_t) { return std::string("Casino"); },
            [](int) { return std::string("Seat"); });
        benchmark::DoNotOptimize(table.Rows.data());
    }
}
BENCHMARK(BM_BuildDiyTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ovanta

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets may only be created once the application object exists, so it precedes the
    // benchmarks. Qt takes its own arguments out of argv first, and Initialize then reads what is
    // left.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
