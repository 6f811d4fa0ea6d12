// The log spread sheet report of a full page (500 hands): built, laid out and its first page
// painted into a 100-dpi picture, and each further page painted the same way.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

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

void BM_SpreadSheetFurtherPage(benchmark::State& state) {
    const ReportDocument doc = BuildReport(ReportType::ReportLogSpreadSheet, FullPage(), Landscape());
    const ReportPages pages(doc, DrawReportLogo());
    pages.PageImage(0, 100);
    int page = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pages.PageImage(page, 100));
        page = page + 1 < pages.PageCount() ? page + 1 : 1;
    }
}
BENCHMARK(BM_SpreadSheetFurtherPage)->Unit(benchmark::kMillisecond);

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
