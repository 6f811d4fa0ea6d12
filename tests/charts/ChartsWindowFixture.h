/*
 * Each test gets its own folder, game and services, filled by the constructor before any window
 * exists. Open then shows a frmgraphs over them, with a reader that bumps the shared counter
 * before it passes each log read on to ReadLogChartColumns. Other helpers print through the modal
 * preview, add drill runs, and read the player file's bytes directly to see what was really
 * stored.
 */
#pragma once

// The Charts window over a temporary data folder: a player record, a log of two sessions and the
// services, with the log reads counted and printing going to a PDF file.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCandlestickSeries>
#include <QChart>
#include <QMenuBar>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <fstream>
#include "ChartFixtureLog.h"
#include "ChartRows.h"
#include "base/ImmediateWaits.h"
#include "charts/ChartPicture.h"
#include "charts/ChartView.h"
#include "charts/ChartsTools.h"
#include "charts/LogErrorCharts.h"
#include "charts/LogSummaryCharts.h"
#include "charts/frmgraphs.h"
#include "drills/DrillStats.h"
#include "drills/TestScriptRecord.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "journal/JournalTools.h"
#include "journal/frmJournal.h"
#include "platform/JournalDatabase.h"
#include "platform/ProgramFolder.h"
#include "shell/Services.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "support/RecordingSoundOutput.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"

namespace ovanta::test {

constexpr int kPlayer = 2;

// Money and bet are given in dollars and stored doubled, so 1000 becomes 2000. Tips are not
// doubled: pass them as they are stored.
inline LogRow Row(char bj, int bankroll, int bet, std::int32_t session = 1, std::int64_t tips = 0) {
    LogRow r;
    r.loguser = kPlayer;
    r.trip = 1;
    r.logsession = session;
    r.logbj = bj;
    r.currentmoney = 2 * bankroll;
    r.logbet = 2 * bet;
    r.tips = tips;
    return r;
}

inline ChartsRequest From(ChartsRequest::Origin origin) {
    ChartsRequest r;
    r.From = origin;
    return r;
}

// A window from Open refers to the game and services held here, and its reader captures this
// fixture, so it must be destroyed before the fixture is.
class ChartsWindow : public ::testing::Test {
  protected:
    ChartsWindow()
        : services(game,
                   {data.Path(), ProgramFolder::Locate(), std::make_unique<test::RecordingSoundOutput>(),
                    std::make_unique<ImmediateWaits>()}) {
        services.Messages.InstallTestAnswers();
        EXPECT_TRUE(services.Players.Open(data.Path() / "names.dat").Ok);
        // The player is set up in memory first and written to names.dat below, so the file and the
        // running game start out equal.
        game.Start.PlayerNumber = kPlayer;
        PlayerRecord& p = game.Player();
        p.TripNumber = 1;
        p.SessionCounter = 1;
        SetOption(p, Opt::LogAllHands, true);
        EXPECT_TRUE(services.Players.WriteHeader(PlayerFile::NewHeader()).Ok);
        EXPECT_TRUE(services.Players.WritePlayer(kPlayer, p).Ok);
        EXPECT_TRUE(services.Database.Open(data.Path() / "logo.mdb")) << services.Database.LastError();
        // A session of 80 hands that wins steadily with a few tips, then a second session.
        std::vector<LogRow> rows{Row('C', 1000, 0), Row('N', 1000, 0)};
        // Money climbs 3 a hand with a dip every five hands: hand 4 stands at 1000 + 12 - 32 =
        // 980, hand 5 at 1015 and hand 79 at 1205. Every seventh hand carries '3' in place of 'N',
        // and nine hands have a tip.
        for (int i = 0; i < 80; ++i)
            rows.push_back(
                Row(i % 7 == 3 ? '3' : 'N', 1000 + 3 * i - (i % 5) * 8, 10, 1, i % 9 == 0 ? 2 : 0));
        // The second session has no 'C' row of its own; its five hands follow straight on from the
        // first.
        for (int i = 0; i < 5; ++i)
            rows.push_back(Row('N', 1200 + i, 10, 2, 4));
        EXPECT_TRUE(services.Database.AppendRows(rows));
    }

    frmgraphs::Options CountingReader() {
        frmgraphs::Options o;
        // Counts every attempt, failed reads included, since the counter goes up before the read.
        o.Reader = [this](const LogChartRead& read, LogChartColumns& rows, std::string& error) {
            ++reads;
            return ReadLogChartColumns(read, rows, error);
        };
        o.PrintTarget = data.Path() / "chart.pdf";
        return o;
    }

    std::unique_ptr<frmgraphs> Open(ChartsRequest request = {}) { return Open(request, CountingReader()); }
    std::unique_ptr<frmgraphs> Open(ChartsRequest request, frmgraphs::Options options) {
        auto w = std::make_unique<frmgraphs>(game, services, request, nullptr, std::move(options));
        // showNormal comes before the resize so that the fixed size holds even for a window that
        // starts maximised. The events are processed at the end so that layout and painting are
        // done before the test looks.
        w->showNormal();
        w->resize(1024, 768);
        w->show();
        QApplication::processEvents();
        return w;
    }

    // "Print" as a person uses it: the preview opens with the page drawn, its Print button prints to
    // the window's printer (the PDF here), and the preview closes. The pages the preview showed.
    int PrintThroughPreview(frmgraphs& w) {
        int pages = -1;
        // Must be queued before the click: ClickTool does not come back while the modal preview is
        // open, so this code runs inside the preview's own event loop. That is also why it can
        // write to the local page count by reference.
        QTimer::singleShot(0, [&pages] {
            QPrintPreviewDialog* preview = nullptr;
            // The timer may fire before the dialog is on screen, so this polls while events keep
            // running. If it gives up, the ASSERT leaves only the lambda and the page count stays
            // -1.
            ASSERT_TRUE(QTest::qWaitFor([&] {
                preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
                return preview != nullptr && preview->isVisible();
            }));
            auto* page = preview->findChild<QPrintPreviewWidget*>();
            ASSERT_NE(page, nullptr);
            QApplication::processEvents();
            pages = page->pageCount();
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the hourglass went with the drawing
            test::SaveScreenshot(*preview, QStringLiteral("charts/print-preview"));
            page->print();
            // Printing through the widget does not close the dialog; without this, ClickTool would
            // never return.
            preview->reject();
        });
        w.ClickTool("Print");
        return pages;
    }

    // Reads a 16-bit value from the player's record on disk, low byte first, past the services and
    // anything they hold in memory. Records are 8780 bytes and players count from 1, so player 2
    // starts at byte 8780. Bytes FF FF give -1; a failed read gives 0.
    std::int16_t StoredWord(int offset) {
        std::ifstream file(data.Path() / "names.dat", std::ios::binary);
        file.seekg((kPlayer - 1) * 8780 + offset);
        unsigned char b[2] = {};
        file.read(reinterpret_cast<char*>(b), 2);
        return static_cast<std::int16_t>(b[0] | (b[1] << 8));
    }

    // Appends runs whose values vary in short cycles, so the curves are not straight: the ratings
    // begin 4000, 3850, 3700, 4450. A failed ASSERT ends only this helper, not the test that
    // called it.
    void WriteDrillRuns(int runs) {
        for (int i = 0; i < runs; ++i) {
            DrillRun run;
            run.Kind = DrillKind::Counting;
            run.SubDrill = 4;
            run.Speed = 8.0 + (i % 6);
            run.Rounds = 20;
            run.Errors = i % 4;
            run.ElapsedSeconds = 60 + 5 * (i % 3);
            run.Rating = 4000 + 150 * i - 300 * (i % 3);
            ASSERT_TRUE(AppendDrillRunToFile(data.Path(), kPlayer, run).Ok);
        }
    }

    std::vector<QString> Texts() {
        std::vector<QString> t;
        for (const auto& box : services.Messages.ShownBoxes())
            t.push_back(box.text);
        return t;
    }

    // The order of these members matters: services is built from the folder's path and the game,
    // so both must be declared before it. They are destroyed in reverse, services first.
    testing::TempFolder data;
    Game game;
    Services services;
    int reads = 0;
};

}  // namespace ovanta::test
