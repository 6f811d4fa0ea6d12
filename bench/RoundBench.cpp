/*
 * Times blackjack rounds of seven computer seats, and the writing of one Log row to a database
 * file. The view, waits and Log classes below do next to nothing, so the two round benchmarks
 * measure the round's logic. One prepares the shoe, the bets and the deal itself and calls
 * PlayOutRound; the other sets only seats and bets and lets RoundEngine::DealRound do the rest. In
 * both, a RoundContext ties together the local table, count, player and helpers, which are
 * therefore declared before it.
 */
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "base/Random.h"
#include "base/Waits.h"
#include "engine/ErrorTablesRecord.h"
#include "engine/OptionNumbers.h"
#include "layout/TableLayout.h"
#include "platform/LogDatabase.h"
#include "play/FullRound.h"
#include "play/PlayOut.h"
#include "round/BetAmounts.h"
#include "round/DealOrder.h"
#include "round/DealStep.h"
#include "round/ShoeRules.h"
#include "round/TableView.h"
#include "support/TestRoundHost.h"
#include "support/TestRoundSteps.h"

namespace {

using namespace ovanta;

// A table that draws nothing: the round's own cost alone.
class NullTableView final : public TableView {
  public:
    void ShowControl(TableControl, bool, int) override {}
    void EnableControl(TableControl, bool, int) override {}
    void SetCaption(TableControl, const std::string&, int) override {}
    void FocusDealControl() override {}
    void SetActionButton(ActionButton, bool) override {}
    void ShowActionButton(ActionButton, bool) override {}
    void SetInsureTool(bool) override {}
    void SetDealTools(bool) override {}
    void SetMenuTool(bool) override {}
    void SetFoulTools(bool) override {}
    void ShowStatus(const std::string&, std::uint32_t) override {}
    void ShowLimitSign(const std::string&, std::uint32_t, std::uint32_t) override {}
    void DrawCard(int, int, bool, CardAnimation) override {}
    void ClearHandCards(int) override {}
    void RestoreDirtyAreas() override {}
    // Beginning and ending a batch do nothing here, so no batch is ever open.
    int OpenBatches() const override { return 0; }
    void BeginBatchDraw() override {}
    void EndBatchDraw() override {}
    void DrawBankroll(Money, int, DrawMode) override {}
    void DrawHandMoney(const BetsTable&, int, int) override {}
    void ShowSeatMoney(int, Money) override {}
    void ShowTurnMarker(int) override {}
    void DrawShoeAndTray(int, DrawMode) override {}
    void ShowCountPeek() override {}
    void ShowCountPanel() override {}
    void ShowPeekPanel(int) override {}
    void HidePeekPanels() override {}
    void HideCountPeek() override {}
    void ShowResult(int, const std::string&, std::uint32_t) override {}
    void ClearResults() override {}
    void ShowSideBetResult(int, int, const std::string&) override {}
    void PlaySound(const std::string&) override {}
    void ArmStepTimer(int) override {}
    void StopStepTimer() override {}
    void SetTournamentClock(bool) override {}
};

// Waits that return at once and keep nothing.
class InstantWaits final : public Waits {
  protected:
    void Pause(WaitKind, double) override {}
    void RunPendingEvents() override {}
};

// Holds no rows, only the last id given out. Deleting reports success and leaves that number
// alone, so ids keep rising through a run.
class MemoryLog final : public LogStore {
  public:
    std::int64_t rows = 0;
    bool DeleteUserRows(std::int16_t) override { return true; }
    bool AppendRow(const LogRow&, std::int64_t* idnl) override {
        // The number moves only when the caller asks for an id, so it counts ids and not appended
        // rows.
        if (idnl) *idnl = ++rows;
        return true;
    }
    std::string LastError() const override { return {}; }
};

// The play-out, dealer and settlement alone, on a hand-made deal.
void BM_PlayOutRound(benchmark::State& state) {
    TableModel table;
    StrategyState strategy;
    PlayerRecord player;
    player.Decks = 6;
    CountState count;
    CountInputs inputs;
    TableLayout layout;
    // Seats count from 1, and the flag uses -1 for set.
    for (int s = 1; s <= 7; ++s)
        layout.SeatMayDouble[static_cast<std::size_t>(s)] = -1;
    NullTableView view;
    InstantWaits waits;
    RandomEngine random{5};
    MemoryLog log;
    OptionFlags options;
    options.Set(Opt::LogAllHands);
    RoundFlow flow;
    flow.Delays = {0, 0, 0};
    flow.Settle.PayoffDelay = 0;
    TestRoundHost host;  // computer seats only: nothing is asked
    TestRoundSteps steps;
    RoundContext c{table, {count, inputs, strategy, player}, layout, view, waits, random, log, options, host,
                   &steps};
    // Fills and shuffles a six-deck shoe. CardsDealt must go back to 0 with it, or the check at
    // the top of the loop would shuffle before each round.
    auto shuffle = [&] {
        FilledShoe filled = FillShoeCards(6, false);
        ShuffleCards(filled.ShoeCards, random);
        table.ShoeState.ShoeCards = filled.ShoeCards;
        table.ShoeState.CardsDealt = 0;
        table.TrayCards = 0;
    };
    // The loop looks only at CardsDealt, which says nothing about a shoe that was never filled, so
    // the first one is made here.
    shuffle();
    for (auto _ : state) {
        // 6 * 52 - 80 = 232, so a round starts with at least 80 cards left. The first two cards of
        // seven seats and the dealer take 16 of them, which leaves 64 or more for the play.
        if (table.ShoeState.CardsDealt > 6 * 52 - 80) shuffle();
        // No engine runs in this benchmark, so what the last round left in the table is cleared by
        // hand here and in the next lines.
        table.Bets = BetsTable{};
        table.DealerHasBlackjack = table.DealerBlackjackCopy = false;
        table.DoubleCardSideways = {};
        table.LastHandToPlay = kLastSeatHand;
        for (int s = 1; s <= 7; ++s) {
            // Seat s is addressed as s * 6, so the seven seats use 6, 12 and on to 42. Index 0 is
            // the dealer's hand, as the TotalHand call below shows.
            table.SeatKinds[static_cast<std::size_t>(s * 6)] = SeatKind::Computer;
            SetBet(table.Bets, 2, s * 6, Money::FromWhole(10));
        }
        table.HandInProgress = true;
        // The plan is made from the table, so the seats and bets have to be in place first.
        const DealPlan plan = PlanInitialDeal(table, options, DealPlanInputs{}, PeekFlips{}, random);
        // Dealing goes through the counting context too, so counting the first cards is part of
        // the measured time.
        for (const DealStep& step : plan.Steps)
            DealCardToSlot(table, c.Counting, step.Slot, step.Face);
        // One before the first hand to act, so that a step forward by one arrives at it.
        table.SetCurrentHand(plan.FirstToAct - 1);
        // Worked out after the whole deal and before the play-out. The dealer has only the first
        // cards at this point, so a total of 21 is a blackjack.
        table.DealerHasBlackjack = TotalHand(table, 0, TotalFor::Dealer, options).Best == 21;
        benchmark::DoNotOptimize(PlayOutRound(c, flow));
    }
}
BENCHMARK(BM_PlayOutRound);

// One whole round through the table's own composition: the deal step with its checks, the peek,
// the computer seats' play, the dealer, the settlement with its Log rows and the sweep. Seven
// computer seats, instant waits, an in-memory Log; the engine shuffles when the shoe is due.
void BM_FullRound(benchmark::State& state) {
    TableModel table;
    StrategyState strategy;
    PlayerRecord player;
    player.Decks = 6;
    CountState count;
    CountInputs inputs;
    TableLayout layout;
    for (int s = 1; s <= 7; ++s)
        layout.SeatMayDouble[static_cast<std::size_t>(s)] = -1;
    NullTableView view;
    InstantWaits waits;
    RandomEngine random{5};
    MemoryLog log;
    OptionFlags options;
    options.Set(Opt::LogAllHands);
    TestRoundHost host;
    RoundContext c{table, {count, inputs, strategy, player}, layout, view, waits, random, log, options, host};
    // Asks for drawing to be skipped, on top of a view whose calls are empty.
    c.SkipDrawing = true;
    // Must agree with the player's six decks set above.
    c.Shoe.Decks = 6;
    RoundEngine engine(c, RoundSettings{});
    PlayCheckTallies tallies;
    ErrorTablesRecord errorTables;
    PlayCheckState checkState;
    // Nothing in the loop calls this object directly, but it has to exist before the table is
    // opened, because the steps that DealRound sets off run through it.
    FullRound round(c, engine, PlayCheckRecords{tallies, errorTables, checkState});
    // The round's own steps go to the full round, as at the table.
    host.AnswerWhenEmpty = true;
    round.Flow().Delays = {0, 0, 0};
    round.Flow().Settle.PayoffDelay = 0;
    table.GameStarted = true;
    // Opened once, outside the timing; the loop then deals round after round at the same open
    // table.
    engine.OpenTable();
    long rounds = 0;
    for (auto _ : state) {
        // Bets are placed anew for each round, since the last settlement has already used them.
        table.Bets = BetsTable{};
        for (int s = 1; s <= 7; ++s) {
            table.SeatKinds[static_cast<std::size_t>(s * 6)] = SeatKind::Computer;
            SetBet(table.Bets, 2, s * 6, Money::FromWhole(10));
        }
        // One call must carry the round from the deal to its end, so a hand still in progress
        // counts as a failure just like a refused deal. The break keeps that round out of the
        // rate.
        if (engine.DealRound() != DealOutcome::Dealt || table.HandInProgress) {
            state.SkipWithError("the round did not run to its end");
            break;
        }
        ++rounds;
    }
    // kIsRate divides the number of finished rounds by the measured time.
    state.counters["rounds/s"] = benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullRound);

void BM_WriteHandRow(benchmark::State& state) {
    // Declared before the database so that it is destroyed after it: the file is closed before its
    // folder is removed.
    QTemporaryDir dir;
    LogDatabase db;
    if (!db.Open(std::filesystem::path(dir.path().toStdString()) / std::string(LogDatabase::kFileName))) {
        state.SkipWithError(db.LastError().c_str());
        return;
    }
    HandLogRecord record;
    record.currentmoney = 2000;
    record.logbet = 20;
    RowIdentity who;
    who.PlayerNumber = 1;
    who.Now = {2026, 12, 13, 18, 0, 0};
    // The row is built once, so the loop times the append alone. The same row goes in each time
    // under a new id, and the file grows as the benchmark runs.
    const LogRow row = HandRow(record, record.logbet, "T8vT", who, 1, 6);
    for (auto _ : state) {
        std::int64_t id = 0;
        if (!db.AppendRow(row, &id)) state.SkipWithError(db.LastError().c_str());
        benchmark::DoNotOptimize(id);
    }
}
BENCHMARK(BM_WriteHandRow);

}  // namespace

int main(int argc, char** argv) {
    // No window or picture is made in these benchmarks, so the core application is enough and no
    // display platform has to be chosen.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
