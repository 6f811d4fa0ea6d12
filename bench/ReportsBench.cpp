// The log spread sheet report of a full page (500 hands): built, laid out and its first page
// painted into a 100-dpi picture, and each further page painted the same way.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <memory>

#include "reports/ReportBuilders.h"
#include "reports/ReportPages.h"

namespace ovanta {
namespace {

LogSheetSnapshot FullPage() {
    LogSheetSnapshot s;
    s.Cells.push_back({"Trip", "Session", "Hand", "", "Bankroll", "Tip", "Markers", "Bet", "RC", "TC",
                       "Correct%", "Hand", "Split/DD", "W/L", "Error"});
    for (int h = 1; h <= 500; ++h)
        s.Cells.push_back({"Trip1", "3", std::to_string(h), "", "$" + std::to_string(1000 + h), "0", "0",
                           "10", std::to_string(h % 9 - 4), std::to_string(h % 5 - 2), "100", "A,7", "",
                           "Win", ""});
    return s;
}

ReportContext Landscape() {
    ReportContext c;
    c.PlayerName = "Ann";
    c.DateLine = "Monday, December 14, 2026, 1:05 AM";
    c.PageWidth = 15840;
    c.PageHeight = 12240;
    c.LogoWidthPixels = 150;
    c.LogoHeightPixels = 56;
    return c;
}

void BM_SpreadSheetFirstPage(benchmark::State& state) {
    const LogSheetSnapshot sheet = FullPage();
    const QImage logo = DrawReportLogo();
    for (auto _ : state) {
        const ReportDocument doc = BuildReport(ReportType::ReportLogSpreadSheet, sheet, Landscape());
        const ReportPages pages(doc, logo);
        benchmark::DoNotOptimize(pages.PageImage(0, 100));
    }
}
BENCHMARK(BM_SpreadSheetFirstPage)->Unit(benchmark::kMillisecond);

// A further page costs its own layout (pages are laid out as they are first asked for) and its
// painting: the second page, made and painted after the first.
void BM_SpreadSheetFurtherPage(benchmark::State& state) {
    const ReportDocument doc = BuildReport(ReportType::ReportLogSpreadSheet, FullPage(), Landscape());
    const QImage logo = DrawReportLogo();
    for (auto _ : state) {
        state.PauseTiming();
        auto pages = std::make_unique<ReportPages>(doc, logo);
        pages->PageImage(0, 100);
        state.ResumeTiming();
        benchmark::DoNotOptimize(pages->PageImage(1, 100));
        state.PauseTiming();
        pages.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SpreadSheetFurtherPage)->Unit(benchmark::kMillisecond);

// A page painted again (the preview repaints pages it has already made).
void BM_SpreadSheetPageRepainted(benchmark::State& state) {
    const ReportDocument doc = BuildReport(ReportType::ReportLogSpreadSheet, FullPage(), Landscape());
    const ReportPages pages(doc, DrawReportLogo());
    int page = 1;
    const int count = pages.PageCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pages.PageImage(page, 100));
        page = page + 1 < count ? page + 1 : 1;
    }
    state.counters["pages"] = count;
}
BENCHMARK(BM_SpreadSheetPageRepainted)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ovanta

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
