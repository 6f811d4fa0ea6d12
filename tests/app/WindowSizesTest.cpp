#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <memory>

#include "ProgramRun.h"
#include "betting/RegisterBettingTools.h"
#include "calculators/RegisterCalculatorTools.h"
#include "calculators/TrueCountTool.h"
#include "casinos/CasinoTools.h"
#include "charts/ChartsTools.h"
#include "drills/DrillsTools.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "journal/JournalTools.h"
#include "play/TablePlay.h"
#include "play/frmBonus.h"
#include "reports/ReportTools.h"
#include "settings/SettingsTools.h"
#include "shell/TableRound.h"
#include "shell/TableTools.h"
#include "shell/WindowFit.h"
#include "shuffle/ShuffleTableWiring.h"
#include "shuffle/frmstrip.h"
#include "stats/StatsTools.h"
#include "strategies/StrategyTools.h"
#include "support/Screenshot.h"
#include "support/WindowFitCheck.h"
#include "table_input/TableCommands.h"
#include "table_input/TableDialogTools.h"

namespace ovanta {
namespace {

// The program as main() composes it, with logging on for the charts and the logs' windows.
struct WindowsRun : test::ComposedRun {
    WindowsRun(const std::filesystem::path& data, const std::filesystem::path& lock)
        : ComposedRun(data, lock, QStringLiteral("Window Sizes")) {}
    bool Start() {
        if (!StartTable()) return false;
        SetOption(game.Player(), Opt::LogAllHands, true);
        return true;
    }
    void Open(const QString& tool) { services.Tools.Open(tool, TableToolContext{table, game, services}); }
};

using WindowSizesChild = test::ProgramTest;

// Run by WindowSizes below on each screen: every window of the menus opens on the screen at a size
// that shows its content and keeps it.
TEST_F(WindowSizesChild, EveryMenuWindowFitsAndStaysPut) {
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside WindowSizes.AtBothScreens";
    WindowsRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    const bool large = test::ScreenName() == QStringLiteral("1280x1024");
    // Pictures at 1280x1024 take plain names; on a smaller screen its size is added to them.
    const auto picture = [large](const char* name) {
        if (name == nullptr) return QString();
        return large ? QString::fromLatin1(name)
                     : QString::fromLatin1(name) + QLatin1Char('-') + test::ScreenName();
    };
    const struct {
        const char* Tool;
        const char* Window;
        const char* Picture;
        bool Maximised = false;  // the window opens maximised
    } windows[] = {
        {"settings", "frmenvopt", nullptr},
        {"table format", "frmtabf3", nullptr},
        {"keyboard", "frmKeys", nullptr},
        {"deck edit", "frmdeck", nullptr},
        {"markers", "frmmarkers", nullptr},
        {"normal bonuses", "frmBonus", nullptr},
        {"select casino", "frmcasinos", nullptr},
        {"city maps", "frmmaps", nullptr, true},
        {"state maps", "frmmapst", nullptr, true},
        {"tabscout load rules", "frmTabscout", nullptr},
        {"view casino data base", "frmflex1", nullptr, true},
        {"edit casino", "frmupd", nullptr},
        {"search casino data base", "frmsearch", nullptr},
        {"playing strategy", "frmsystems", nullptr},
        {"playing strategies (complex)", "frmPlayAll", nullptr},
        {"betting strategy", "frmBetSimp", nullptr},
        {"betting strategies (complex)", "frmBetNew", nullptr},
        {"over/under strategy", "frmover", nullptr},
        {"error tables", "frmtabhn", nullptr},
        {"graphs", "frmgraphs", "charts/graphs-default-size", true},
        {"do it yourself stats", "frmsummary", nullptr, true},
        {"display playing logs", "frmss", nullptr, true},
        {"statistics tables", "frmstats", nullptr},
        {"maintain logs", "frmlogs", nullptr},
        {"customize popup stats", "frmCustStat", nullptr},
        {"drills", "frmdrills", nullptr},
        {"ovjournal", "frmJournal", nullptr, true},
        {"ovselect", "frmOVSelect", nullptr},
        {"risk of ruin calculator", "frmDS16", nullptr},
        {"dealer probabilities", "frmprob", nullptr},
        {"true count calculator", "frmtccalc", nullptr},
        {"advantage calculator", "frmadv", nullptr},
        {"miHAbout", "frmabout", nullptr},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.Tool);
        const QString opened = test::CheckNextModal(
            [&] { run.Open(QString::fromLatin1(w.Tool)); },
            [&](QDialog& dialog) { EXPECT_EQ(dialog.isMaximized(), w.Maximised); }, picture(w.Picture));
        EXPECT_EQ(opened, QString::fromLatin1(w.Window));
    }
    // Casino DB > Select Casino > Display City Maps: the map over the Casinos dialog.
    const QString casinos = test::CheckNextModal(
        [&] { run.Open(QStringLiteral("select casino")); },
        [&](QDialog& dialog) {
            auto* button = dialog.findChild<QPushButton*>(QStringLiteral("cmdMap(1)"));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(
                test::CheckNextModal([button] { button->click(); }, {}, picture("casinos/city-map-steady")),
                QStringLiteral("frmmaps"));
        });
    EXPECT_EQ(casinos, QStringLiteral("frmcasinos"));
    // OVShuffle, its Map and the Map's 4000-run analysis.
    const QString shuffle = test::CheckNextModal(
        [&] { run.Open(QStringLiteral("ovshuffle")); },
        [&](QDialog& strip) {
            const QString map = test::CheckNextModal(
                [&] { static_cast<frmstrip&>(strip).RunTool(QStringLiteral("shuffle anal")); },
                [](QDialog& analysis) {
                    auto* analyze = analysis.findChild<QPushButton*>(QStringLiteral("DoAn"));
                    ASSERT_NE(analyze, nullptr);
                    EXPECT_EQ(test::CheckNextModal([analyze] { analyze->click(); }),
                              QStringLiteral("frmSTAnal"));
                },
                picture("shuffle/map-default-size"));
            EXPECT_EQ(map, QStringLiteral("frmstan"));
            // The rest of OVShuffle's windows.
            const std::pair<const char*, const char*> tools[] = {{"open", "frmSTSel"},
                                                                 {"defaults", "frmstd"},
                                                                 {"editor", "frmstdef"},
                                                                 {"nicknames", "frmSTNick"},
                                                                 {"cut analysis", "frmstcut"}};
            for (const auto& [tool, window] : tools) {
                SCOPED_TRACE(tool);
                EXPECT_EQ(test::CheckNextModal(
                              [&] { static_cast<frmstrip&>(strip).RunTool(QString::fromLatin1(tool)); },
                              [&](QDialog& dialog) {
                                  // The balloon button shows from the start whether balloons are on.
                                  auto* balloons = dialog.findChild<QPushButton*>(QStringLiteral("cmdball"));
                                  if (balloons == nullptr) return;
                                  const bool on = !GetOption(run.game.Player(), Opt::BalloonsOff);
                                  EXPECT_EQ(balloons->palette().color(QPalette::Button),
                                            on ? QColor(0, 0, 255) : QColor(192, 192, 192))
                                      << window;
                              }),
                          QString::fromLatin1(window));
            }
        });
    EXPECT_EQ(shuffle, QStringLiteral("frmstrip"));
}

// Whether `inner` shows whole inside `outer`'s visible area, in `outer`'s coordinates.
bool ShowsWhole(const QWidget& inner, const QWidget& outer) {
    return outer.rect().contains(QRect(inner.mapTo(&outer, QPoint()), inner.size()));
}

// OVShuffle, its Map, the Cut Analysis and OVSelect open at the size their content needs where the
// screen allows, and scroll where it does not: no panel covers another, no column is squeezed.
TEST_F(WindowSizesChild, ShuffleAndSelectionWindowsShowTheirContent) {
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside WindowSizes.ShuffleAndSelectionWindows";
    WindowsRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    const auto child = [](QWidget& parent, const char* name) {
        auto* found = parent.findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    };
    test::CheckNextModal(
        [&] { run.Open(QStringLiteral("ovshuffle")); },
        [&](QDialog& strip) {
            // The version strip lies below the steps list, not over it.
            QWidget* list = child(strip, "List1");
            QWidget* version = child(strip, "Label1");
            ASSERT_TRUE(list != nullptr && version != nullptr);
            const QRect listArea(list->mapTo(&strip, QPoint()), list->size());
            const QRect versionArea(version->mapTo(&strip, QPoint()), version->size());
            EXPECT_FALSE(listArea.intersects(versionArea))
                << "the version strip " << versionArea.top() << ".." << versionArea.bottom()
                << " covers the steps list " << listArea.top() << ".." << listArea.bottom();
            EXPECT_TRUE(ShowsWhole(*version, strip)) << "the version strip is cut";
            // The Map: its Precision panel between the side panels, each control of it on view or
            // scrolled to.
            test::CheckNextModal(
                [&] { static_cast<frmstrip&>(strip).RunTool(QStringLiteral("shuffle anal")); },
                [&](QDialog& map) {
                    QWidget* centre = child(map, "Panel3d1(4)");
                    auto* scroll = map.findChild<QScrollArea*>(QStringLiteral("canvasScroll"));
                    ASSERT_TRUE(centre != nullptr && scroll != nullptr);
                    for (const char* side : {"Panel3d1(1)", "Panel3d1(0)"})
                        EXPECT_FALSE(centre->geometry().intersects(child(map, side)->geometry()))
                            << side << " covers the Precision panel";
                    for (const char* name : {"optP(2)", "optP(0)", "optP(1)", "Command3D1", "DoAn"}) {
                        QWidget* control = child(map, name);
                        scroll->ensureWidgetVisible(control, 0, 0);
                        EXPECT_TRUE(ShowsWhole(*control, *scroll->viewport())) << name;
                    }
                },
                QStringLiteral("shuffle/map-%1").arg(test::ScreenName()));
            // The Cut Analysis: the option frames keep their width; they scroll down only.
            test::CheckNextModal(
                [&] { static_cast<frmstrip&>(strip).RunTool(QStringLiteral("cut analysis")); },
                [&](QDialog& cut) {
                    // The deck's picture and the options whole, as far as the screen has room.
                    const QSize whole =
                        cut.sizeHint().boundedTo(ScreenRoom(cut)).expandedTo(cut.minimumSizeHint());
                    EXPECT_EQ(cut.size(), whole) << "opens at " << cut.width() << "x" << cut.height()
                                                 << ", not " << whole.width() << "x" << whole.height();
                    for (const char* frame : {"SSPanel1(0)", "SSPanel1(1)", "SSPanel1(3)"}) {
                        QWidget* box = child(cut, frame);
                        ASSERT_NE(box, nullptr);
                        EXPECT_GE(box->width(), box->sizeHint().width()) << frame << " squeezed";
                        auto* area =
                            qobject_cast<QScrollArea*>(box->parentWidget()->parentWidget()->parentWidget());
                        ASSERT_NE(area, nullptr);
                        EXPECT_LE(box->mapTo(area->viewport(), QPoint(box->width(), 0)).x(),
                                  area->viewport()->width())
                            << frame << " cut at the right";
                    }
                },
                QStringLiteral("shuffle/cut-analysis-%1").arg(test::ScreenName()));
        },
        QStringLiteral("shuffle/strip-%1").arg(test::ScreenName()));
    // OVSelect: the system names beside their whole bars where the screen has room for them.
    test::CheckNextModal(
        [&] { run.Open(QStringLiteral("ovselect")); },
        [&](QDialog& select) {
            const QSize room = ScreenRoom(select);
            EXPECT_EQ(select.size(), select.sizeHint().boundedTo(room).expandedTo(select.minimumSizeHint()));
            QWidget* rows = child(select, "pnlrows");
            ASSERT_NE(rows, nullptr);
            // Both screens have room for the names and their whole bars beside the inputs.
            auto* area = qobject_cast<QScrollArea*>(rows->parentWidget()->parentWidget());
            ASSERT_NE(area, nullptr);
            EXPECT_TRUE(ShowsWhole(*rows, *area->viewport()))
                << "the rows scroll in " << select.width() << "x" << select.height()
                << " on a screen with room " << room.width() << "x" << room.height();
            EXPECT_FALSE(area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible());
        },
        QStringLiteral("strategies/ovselect-%1").arg(test::ScreenName()));
}

// The shuffle and selection windows on the smallest screen and on the middle one.
TEST(WindowSizes, ShuffleAndSelectionWindows) {
    if (test::InScreenChild()) GTEST_SKIP();
    test::RunAtScreens(QStringLiteral("WindowSizesChild.ShuffleAndSelectionWindowsShowTheirContent"),
                       {QSize(800, 600), QSize(1024, 768)});
}

// Settings on any screen: it lies on the screen, OK and Locator where a mouse reaches them, and
// every folder's tab shown or reached by the bar's arrows.
TEST_F(WindowSizesChild, SettingsShowsEveryTabAndButton) {
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside WindowSizes.SettingsOnTheSmallestScreen";
    WindowsRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    WindowFit fit;
    qApp->installEventFilter(&fit);
    bool seen = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        poll.stop();
        seen = dialog->objectName() == QStringLiteral("frmenvopt");
        QApplication::processEvents();
        test::SaveScreenshot(*dialog, QStringLiteral("settings/settings-%1").arg(test::ScreenName()));
        const QRect screen = dialog->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(dialog->frameGeometry())) << "the dialog lies off the screen";
        EXPECT_LE(dialog->width(), ScreenRoom(*dialog).width()) << "no room for a window frame";
        for (const char* name : {"cmdOptOK", "Command2"}) {
            auto* button = dialog->findChild<QPushButton*>(QString::fromLatin1(name));
            ASSERT_NE(button, nullptr) << name;
            EXPECT_TRUE(screen.contains(QRect(button->mapToGlobal(QPoint()), button->size())))
                << name << " lies off the screen";
        }
        auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("vtab1"));
        ASSERT_NE(tabs, nullptr);
        const QTabBar* bar = tabs->tabBar();
        EXPECT_TRUE(bar->usesScrollButtons() || bar->tabRect(bar->count() - 1).right() <= bar->width())
            << "the last folders' tabs can be neither seen nor scrolled to";
        dialog->reject();
    });
    poll.start();
    run.Open(QStringLiteral("settings"));
    poll.stop();
    EXPECT_TRUE(seen);
}

// Settings on the smallest screen the program sizes itself for.
TEST(WindowSizes, SettingsOnTheSmallestScreen) {
    if (test::InScreenChild()) GTEST_SKIP();
    test::RunAtScreens(QStringLiteral("WindowSizesChild.SettingsShowsEveryTabAndButton"), {QSize(800, 600)});
}

// Every window of the menus on the smallest screen the program sizes itself for.
TEST(WindowSizes, AtTheSmallestScreen) {
    if (test::InScreenChild()) GTEST_SKIP();
    test::RunAtScreens(QStringLiteral("WindowSizesChild.EveryMenuWindowFitsAndStaysPut"), {QSize(800, 600)});
}

// Every window of the menus at 1024x768 and at 1280x1024, on the offscreen platform without a
// window manager.
TEST(WindowSizes, AtBothScreens) {
    if (test::InScreenChild()) GTEST_SKIP();
    test::RunAtScreens(QStringLiteral("WindowSizesChild.*"), {QSize(1024, 768), QSize(1280, 1024)});
}

}  // namespace
}  // namespace ovanta
