#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <string>
#include <vector>

#include "ExitDriver.h"
#include "Journey.h"
#include "MenuPath.h"
#include "settings/frmenvopt.h"
#include "settings/frmtabf3.h"
#include "shell/SetupPages.h"
#include "shell/ToolBands.h"
#include "support/Screenshot.h"
#include "support/SystemInput.h"
#include "support/WindowFitCheck.h"

namespace ovanta {
namespace {

using test::ExitDriver;

// Table Format's pictures.
constexpr int kUltraRealFourSeats = 9;
constexpr int kUltraRealFiveSeats = 10;
constexpr int kDealerAtTopSevenSeats = 3;
constexpr int kTournament = 7;

frmtabf3* FormatDialog() {
    return qobject_cast<frmtabf3*>(QApplication::activeModalWidget());
}

// A person turns to the picture's tab with a click on the tab, then clicks the picture.
bool ClickFormatPicture(int number) {
    frmtabf3* dialog = FormatDialog();
    if (dialog == nullptr) return false;
    QToolButton* picture = dialog->Picture(number);
    QTabWidget* tabs = dialog->Tabs();
    if (!picture->isVisible()) {
        for (QWidget* page = picture; page != nullptr; page = page->parentWidget()) {
            const int tab = tabs->indexOf(page);
            if (tab < 0) continue;
            QTabBar* bar = tabs->tabBar();
            test::SystemInput::Click(*bar, bar->tabRect(tab).center());
            return false;  // the picture is clicked once its tab shows
        }
        return false;
    }
    test::SystemInput::Click(*picture, picture->rect().center());
    return true;
}

// Empty when the screen shows the table window with one bar, the live tool bar, along its bottom
// edge, and every pixel of the window's area on the screen painted by the window; else what it
// shows instead.
std::string OneLiveBarAtTheBottom(frmtable& table) {
    const QRect shown = table.windowHandle()->geometry();  // as the window system holds it
    QToolBar* live = table.Tools().ControlsBar();
    std::vector<std::string> faults;
    int bars = 0;
    for (QToolBar* bar : table.findChildren<QToolBar*>())
        if (bar->isVisible()) ++bars;
    if (!live->isVisible() || bars != 1)
        faults.push_back(std::to_string(bars) + " tool bars shown, the live one " +
                         (live->isVisible() ? "among them" : "hidden"));
    const QRect barPlace(live->mapTo(&table, QPoint()), live->size());
    const QImage screen =
        table.screen()->grabWindow(table.winId(), 0, 0, shown.width(), shown.height()).toImage();
    if (screen.size() != shown.size()) {
        faults.push_back("the window paints " + std::to_string(screen.width()) + "x" +
                         std::to_string(screen.height()) + " of the " + std::to_string(shown.width()) + "x" +
                         std::to_string(shown.height()) + " the screen shows of it");
    }
    // From the live bar's top to the window's bottom the screen shows the live bar and nothing else.
    const QImage below = screen.copy(0, barPlace.top(), shown.width(), shown.height() - barPlace.top());
    const QImage bar = live->grab().toImage().convertToFormat(below.format());
    if (below.size() != QSize(bar.width(), bar.height())) {
        faults.push_back("below the live bar's top the screen shows " + std::to_string(below.height()) +
                         " rows for its " + std::to_string(bar.height()));
    } else {
        int differing = 0;
        for (int y = 0; y < bar.height(); ++y)
            for (int x = 0; x < bar.width(); ++x)
                if (below.pixel(x, y) != bar.pixel(x, y)) ++differing;
        if (differing * 50 > bar.width() * bar.height())
            faults.push_back(std::to_string(differing) +
                             " pixels of the bar's place differ from the live bar");
    }
    if (table.size() != shown.size())
        faults.push_back("the window lays out " + std::to_string(table.width()) + "x" +
                         std::to_string(table.height()) + " where the window system gives it " +
                         std::to_string(shown.width()) + "x" + std::to_string(shown.height()));
    std::string text;
    for (const std::string& fault : faults)
        text += (text.empty() ? "" : "; ") + fault;
    return text;
}

// OneLiveBarAtTheBottom once the window's paints have reached the screen, or its last fault.
std::string ScreenShowsOneLiveBar(frmtable& table) {
    std::string fault;
    if (QTest::qWaitFor([&] { return (fault = OneLiveBarAtTheBottom(table)).empty(); }, 5000)) return {};
    return fault;
}

// One switch as a person makes it: Menu > Options > Table Format, the picture, and for a
// tournament the Settings' OK.
struct Switch {
    const char* What;
    int Picture;
};

void SwitchTable(test::Journey& j, const Switch& to) {
    ASSERT_TRUE(j.UntilBet());
    ExitDriver d;
    d.Await("Table Format", [] { return FormatDialog(); }).Until("the picture clicked", [&to] {
        return ClickFormatPicture(to.Picture);
    });
    if (to.Picture == kTournament)
        d.Await("the tournament's Settings", test::Modal<frmenvopt>())
            .Click("OK", test::ModalControl("cmdOptOK"));
    d.Until("no dialog open", [] { return QApplication::activeModalWidget() == nullptr; });
    d.Start();
    test::ClickMenuPath(j.Window(), j.Window().Tools().MenuPopup(),
                        {QStringLiteral("Options"), QStringLiteral("Table Format")});
    ASSERT_TRUE(j.ClickBar(QStringLiteral("Menu")));
    ASSERT_TRUE(j.Until([&] { return d.Done() || !d.Fault().empty(); }, 120000, "the switch"));
    ASSERT_EQ(d.Fault(), "");
    const SetupPages::FormatPicture* format = SetupPages::FindFormatPicture(to.Picture);
    ASSERT_NE(format, nullptr);
    // The tournament is set up on the seven-seat table with the dealer at the top.
    const bool tournament = to.Picture == kTournament;
    const int stored = tournament ? 3 : format->TableFormat;
    ASSERT_TRUE(j.Until(
        [&] {
            return j.Player().TableFormat == stored && (j.Player().TournamentMode != 2) == tournament &&
                   j.TheGame().Layout.UltraReal == SetupPages::IsUltraReal(to.Picture) && j.Quiet();
        },
        30000, "the new table"));
}

using TableSwitchBarChild = test::ProgramTest;

// Run at both screens by TableSwitchBar below. A new player's Ultra-Real table switched by Table
// Format to other tables and back: after each switch the window shows one bar, the live tool bar,
// along the bottom of the area the window system gives the window (maximised on the small screen),
// and nothing of the table before it.
TEST_F(TableSwitchBarChild, EachSwitchLeavesOneLiveBarAtTheWindowsBottom) {
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside TableSwitchBar.AtBothScreens";
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const bool small = screen.width() <= 1024;
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal, {}, screen);
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.UntilBet());
    EXPECT_EQ(ScreenShowsOneLiveBar(j.Window()), "") << "before any switch";
    // The classic tables are taken only on the small screen; the large one switches between the
    // Ultra-Real tables.
    std::vector<Switch> switches;
    if (small)
        switches = {{"to the seven-seat dealer-at-top table", kDealerAtTopSevenSeats},
                    {"back to the Ultra-Real table", kUltraRealFourSeats},
                    {"to the tournament table", kTournament}};
    else
        switches = {{"to the five-seat Ultra-Real table", kUltraRealFiveSeats},
                    {"back to the four-seat Ultra-Real table", kUltraRealFourSeats}};
    int step = 0;
    for (const Switch& to : switches) {
        SCOPED_TRACE(to.What);
        SwitchTable(j, to);
        if (HasFatalFailure()) return;
        EXPECT_EQ(j.Window().isMaximized(), small);
        EXPECT_EQ(ScreenShowsOneLiveBar(j.Window()), "");
        test::SaveScreenshot(
            j.Window(),
            QStringLiteral("table-switch-bar/%1-after-switch-%2").arg(test::ScreenName()).arg(++step));
    }
}

TEST(TableSwitchBar, AtBothScreens) {
    if (test::InScreenChild()) GTEST_SKIP();
    test::RunSideBySide({{QStringLiteral("TableSwitchBarChild.*"), QSize(1024, 768)},
                         {QStringLiteral("TableSwitchBarChild.*"), QSize(1280, 1024)}});
}

}  // namespace
}  // namespace ovanta
