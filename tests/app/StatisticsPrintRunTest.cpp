/*
 * Opens the statistics window from a running table, switches it through four scopes and checks
 * that the page header of each print preview matches the scope. It all happens inside one nested
 * wait: a zero timer is armed, the tool signal opens the modal window, and the timer's handler
 * then drives it, prints and closes it so that the signal can return.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <string>

#include "ExitDriver.h"
#include "ProgramRun.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "reports/ppv.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "stats/frmstats.h"

namespace ovanta {
namespace {

using StatisticsPrintRun = test::ProgramTest;

// The statistics tables printed from each scope: the printed page says which logs it covers.
TEST_F(StatisticsPrintRun, ThePrintedTitleNamesTheScope) {
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Statistics Printer"));
    ASSERT_TRUE(run.StartTable());
    SetOption(run.game.Player(), Opt::LogAllHands, true);
    const struct {
        const char* Tool;
        const char* Header;
    } cases[] = {
        {"Current Session", "|Session Statistics"},
        {"Current Trip", "|Statistics - Current Trip"},
        {"Current User", "|Statistics - Current User"},
        {"All Logs", "|Statistics - ALL Logs"},
    };
    bool shown = false;
    // The table waits while the statistics are up: the prints are made from inside that wait.
    QTimer inside;
    inside.setSingleShot(true);
    QObject::connect(&inside, &QTimer::timeout, [&] {
        auto* stats = qobject_cast<frmstats*>(QApplication::activeModalWidget());
        // Leaving here keeps the flag false, so the last check fails instead of the test passing
        // with no print looked at.
        if (stats == nullptr) return;
        shown = true;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Tool);
            stats->ClickTool(QString::fromLatin1(c.Tool));
            std::string header;
            test::ExitDriver driver;
            driver.Await("the preview", [] { return qobject_cast<ppv*>(QApplication::activeModalWidget()); })
                .Then("its page header",
                      [&header] {
                          header =
                              qobject_cast<ppv*>(QApplication::activeModalWidget())->Document().PageHeader();
                      })
                .CloseBox();
            // The driver has to be running before Print is clicked, because the preview is modal:
            // the steps read its header and close it during the click, and the checks after it see
            // the result.
            driver.Start();
            stats->ClickTool(QStringLiteral("Print"));
            EXPECT_EQ(driver.Fault(), "");
            EXPECT_EQ(header, c.Header);
        }
        stats->close();
    });
    inside.start(0);
    emit run.table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("statistics tables"));
    inside.stop();
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace ovanta
