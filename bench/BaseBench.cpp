/*
 * Times turning numbers into text with FormatNumber and text into numbers with ParseNumber, on one
 * fixed format or text per benchmark.
 */
#include <benchmark/benchmark.h>

#include "base/Format.h"
#include "base/NumberParse.h"

namespace ovanta {
namespace {

void BM_FormatMoney(benchmark::State& state) {
    const Money amount = Money::FromRaw(123456789012);
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatNumber(amount, "$##,##0.00"));
}
BENCHMARK(BM_FormatMoney);

void BM_FormatDouble(benchmark::State& state) {
    double value = 0.4567;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatNumber(value, "##0.00%"));
        // The step is so small that the two-decimal percentage changes only about once in 100
        // iterations.
        value += 1e-6;
    }
}
BENCHMARK(BM_FormatDouble);

void BM_FormatScientific(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatNumber(1234567890.0, "0.0000e-0"));
}
BENCHMARK(BM_FormatScientific);

void BM_ParseMoney(benchmark::State& state) {
    // One text with outer blanks, a sign, a currency mark, group commas and four decimals.
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseNumber<Money>(" -$1,234,567.8925 "));
}
BENCHMARK(BM_ParseMoney);

void BM_ParseInt16(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseNumber<std::int16_t>("2500"));
}
BENCHMARK(BM_ParseInt16);

}  // namespace
}  // namespace ovanta
