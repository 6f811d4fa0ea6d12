#include <gtest/gtest.h>

#include <QAbstractAxis>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <array>

#include "base/ImmediateWaits.h"
#include "base/NumberParse.h"
#include "calculators/RegisterCalculatorTools.h"
#include "calculators/frmDS16.h"
#include "game/Game.h"
#include "platform/ProgramFolder.h"
#include "shell/Services.h"
#include "shell/WindowFit.h"
#include "support/RecordingSoundOutput.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"
#include "support/WidgetClicks.h"
#include "support/WindowFitCheck.h"

namespace ovanta {
namespace {

struct RiskBench {
    testing::TempFolder Data;
    Game Run;
    Services Svc;
    RiskBench()
        : Svc(Run, {Data.Path(), ProgramFolder::Locate(), std::make_unique<test::RecordingSoundOutput>(),
                    std::make_unique<ImmediateWaits>()}) {
        Svc.Messages.InstallTestAnswers();
    }
    QString LastMessage() const {
        const auto& shown = Svc.Messages.ShownBoxes();
        return shown.empty() ? QString() : shown.back().text;
    }
};

QString Text(frmDS16& w, int box) {
    return w.Box(box).text();
}

double Number(const QString& text) {
    std::string s = text.toStdString();
    if (!s.empty() && s.back() == '%') s.pop_back();
    return ParseNumber<double>(s).value_or(-1e300);
}

// Everything a user does in the window, from the moment it opens.
void Walk(frmDS16& w, RiskBench& b) {
    // Open: the cover is in front, the Percent box empty, the start texts kept.
    EXPECT_TRUE(w.Cover().isVisible());
    EXPECT_EQ(Text(w, kBoxPercent), "");
    EXPECT_EQ(w.SavedInputs()[kBoxPercent], "95%");
    EXPECT_EQ(w.CurrentToolName(), "Risk");
    EXPECT_FALSE(w.Tool("Charts")->isEnabled());
    EXPECT_EQ(w.focusWidget(), &w.Box(kBoxGoal));
    test::SaveScreenshot(w, "calculators/frmDS16-cover");

    // Bankroll: the Percent box gets "95%" back, the Bankroll box is the empty grey answer row.
    w.Tool("Bankroll")->trigger();
    EXPECT_FALSE(w.Cover().isVisible());
    EXPECT_TRUE(w.Tool("Charts")->isEnabled());
    EXPECT_TRUE(w.Tool("Bankroll")->isChecked());
    EXPECT_EQ(w.SolveKind(), kSolveBankroll);
    EXPECT_EQ(Text(w, kBoxPercent), "95%");
    EXPECT_EQ(Text(w, kBoxBankroll), "");
    EXPECT_EQ(w.Box(kBoxBankroll).y(), 3735 / 15);
    EXPECT_EQ(w.Caption(kBoxBankroll).y(), 3735 / 15);
    EXPECT_EQ(w.Box(kBoxPercent).y(), 3060 / 15);
    EXPECT_NE(w.Box(kBoxBankroll).palette().color(QPalette::Base), QColor(Qt::white));
    test::Click(w, "cmdinit");
    EXPECT_TRUE(w.CalcSucceeded());
    EXPECT_EQ(Text(w, kBoxPercent), "95");
    EXPECT_GT(Number(Text(w, kBoxBankroll)), 0);
    test::SaveScreenshot(w, "calculators/frmDS16-bankroll");
    // A hundred million hands show whole, not as their last eight digits.
    w.Box(kBoxHands).setText("100000000");
    const QLineEdit& hands = w.Box(kBoxHands);
    EXPECT_LE(hands.fontMetrics().horizontalAdvance(hands.text()), hands.width() - 8);
    test::SaveScreenshot(w, "calculators/frmDS16-long-hands");
    w.Box(kBoxHands).setText("50000");

    // Every calculator answers in its own row; the answer then stays for the next.
    for (const char* tool : {"Risk", "Hands", "Goal", "Win Rate", "Std Dev", "Bankroll", "Risk"}) {
        w.Tool(tool)->trigger();
        int checked = 0;
        for (const CalculatorArrangement& a : CalculatorArrangements())
            checked += w.Tool(QString::fromLatin1(a.Tool))->isChecked() ? 1 : 0;
        EXPECT_EQ(checked, 1) << tool;
        EXPECT_TRUE(w.Tool(tool)->isChecked()) << tool;
        const int answer = FindCalculator(tool)->AnswerRow;
        EXPECT_EQ(Text(w, answer), "") << tool;
        test::Click(w, "cmdinit");
        EXPECT_TRUE(w.CalcSucceeded()) << tool << " " << b.LastMessage().toStdString();
        EXPECT_NE(Text(w, answer), "") << tool;
    }

    // Every chart, from its band; the progress bar ends at 95, 100 or 99.5.
    struct Chart {
        const char* tool;
        int progress;
        int lines;
    };
    for (const Chart& c :
         {Chart{"Goal/Risk", 950, 1}, Chart{"Win Rate/Risk", 950, 1}, Chart{"Bankroll/Risk", 950, 1},
          Chart{"Hands/Risk", 950, 1}, Chart{"Goal/Hands", 950, 1}, Chart{"Bankroll/Hands", 1000, 1},
          Chart{"Goal/Bankroll/Risk", 995, 10}}) {
        w.Tool("Risk")->trigger();
        // The last point of the chart before stays in the boxes: start again from the defaults.
        for (int i = 0; i < 5; ++i)
            w.Box(i).setText(QString::fromLatin1(std::array{"1400", "1000", "2.15", "27.79", "50000"}[i]));
        w.Box(kBoxPercent).setText("95");
        w.Tool(c.tool)->trigger();
        EXPECT_TRUE(w.LastSweep().Completed) << c.tool << " " << w.LastSweep().Message;
        EXPECT_TRUE(w.Progress().isVisible()) << c.tool;
        EXPECT_EQ(w.Progress().value(), c.progress) << c.tool;
        EXPECT_EQ(w.ChartView().chart()->series().size(), c.lines) << c.tool;
        EXPECT_EQ(w.ChartView().chart()->title(), c.tool);
    }
    QApplication::processEvents();  // the chart lays out its title, axes and legend on the way
    test::SaveScreenshot(w, "calculators/frmDS16-goal-bankroll-risk");
    // Choosing a calculator hides the bar again.
    w.Tool("Goal")->trigger();
    EXPECT_FALSE(w.Progress().isVisible());

    // A sweep whose range fails shows the message once and steps no point.
    w.Tool("Risk")->trigger();
    const std::size_t before = b.Svc.Messages.ShownBoxes().size();
    w.Box(kBoxStdDev).setText("abc");
    w.Tool("Hands/Risk")->trigger();
    EXPECT_EQ(b.Svc.Messages.ShownBoxes().size(), before + 1);
    EXPECT_EQ(b.LastMessage(), "Non-numeric character in Std. Dev.");
    EXPECT_EQ(w.focusWidget(), &w.Box(kBoxStdDev));
    EXPECT_EQ(w.Progress().value(), 0);
    EXPECT_TRUE(w.ChartView().chart()->series().empty());

    // Bad input through Calculate: a message or a value, the answer left alone.
    struct Bad {
        int box;
        const char* text;
        const char* message;
    };
    w.Box(kBoxStdDev).setText("27.79");
    test::Click(w, "cmdinit");
    const QString shown = Text(w, kBoxPercent);
    for (const Bad& bad : {Bad{kBoxGoal, "abc", "Non-numeric character in Goal"},
                           Bad{kBoxWinRate, "1e400", "Non-numeric character in Win Rate"},
                           Bad{kBoxHands, "", "Non-numeric character in Hands"},
                           Bad{kBoxStdDev, "0", "Numbers out of range."}}) {
        const QString old = Text(w, bad.box);
        w.Box(bad.box).setText(bad.text);
        test::Click(w, "cmdinit");
        EXPECT_EQ(b.LastMessage(), bad.message) << bad.text;
        EXPECT_EQ(Text(w, kBoxPercent), shown) << bad.text;
        w.Box(bad.box).setText(old);
    }

    // Enter adds no line and presses nothing.
    const QString goal = Text(w, kBoxGoal);
    QTest::keyClick(&w.Box(kBoxGoal), Qt::Key_Return);
    EXPECT_EQ(Text(w, kBoxGoal), goal);
    EXPECT_TRUE(w.isVisible());

    // "Player 3" only zeroes the win rate, which the model then takes as its limit.
    w.Tool("Player 3")->trigger();
    EXPECT_EQ(Text(w, kBoxWinRate), "0");
    EXPECT_EQ(w.CurrentToolName(), "Risk");
    test::Click(w, "cmdinit");
    EXPECT_TRUE(w.CalcSucceeded());

    w.Tool("Help")->trigger();
    EXPECT_NE(b.Svc.Help.Window(), nullptr);
    w.Tool("Exit")->trigger();
}

TEST(RiskWindow, RunsEveryCalculatorAndChartFromTheTablesCommand) {
    RiskBench b;
    std::vector<int> introduced;
    RegisterCalculatorTools(b.Svc.Tools, [&introduced](QWidget* window, int screen) {
        EXPECT_NE(qobject_cast<frmDS16*>(window), nullptr);
        introduced.push_back(screen);
    });
    QWidget table;
    bool walked = false;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<frmDS16*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), "Calculators");
        Walk(*w, b);
        walked = true;
        if (w->isVisible()) w->close();
    });
    EXPECT_TRUE(b.Svc.Tools.Open(QStringLiteral("Risk of Ruin Calculator"), {table, b.Run, b.Svc}));
    EXPECT_TRUE(walked);
    EXPECT_EQ(introduced, std::vector<int>{122});
}

// Run by ChartReadsWholeOnSmallScreens on each screen: the ten-line chart, drawn from the Charts
// band, shows its axis titles whole and every legend entry, scrolled to where the screen is short.
TEST(RiskWindowChild, ChartReadsWholeOnThisScreen) {
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside RiskWindow.ChartReadsWholeOnSmallScreens";
    RiskBench b;
    frmDS16 w(b.Run, b.Svc);
    WindowFit fit;
    qApp->installEventFilter(&fit);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.Tool("Risk")->trigger();
    w.Tool("Goal/Bankroll/Risk")->trigger();
    ASSERT_TRUE(w.LastSweep().Completed) << w.LastSweep().Message;
    QApplication::processEvents();

    const QRect screen = w.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(w.frameGeometry())) << "the window lies off the screen";
    // Where the window scrolls, the chart at its foot is scrolled to; it must then show whole.
    QChartView& view = w.ChartView();
    QWidget* shown = &w;
    for (QWidget* p = view.parentWidget(); p != nullptr && p != &w; p = p->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(p)) {
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            shown = scroll->viewport();
            break;
        }
    }
    QApplication::processEvents();
    const QRect visible = shown->rect();
    EXPECT_TRUE(visible.contains(QRect(view.mapTo(shown, QPoint()), view.size())))
        << "the chart cannot be brought whole into view";

    QChart& chart = *view.chart();
    // A vertical axis title shorter than the plot's height shows whole, not as "...".
    const QAbstractAxis* y = chart.axes(Qt::Vertical).value(0);
    ASSERT_NE(y, nullptr);
    const int yTitle = QFontMetrics(y->titleFont()).horizontalAdvance(y->titleText());
    EXPECT_GE(chart.plotArea().height(), yTitle)
        << "the plot is too low for \"" << y->titleText().toStdString() << "\"";
    // Every entry of the legend lies inside it: an entry the legend has no room for is clipped
    // away, and the legend offers no scroll bar.
    const QLegend& legend = *chart.legend();
    const QRectF inLegend = legend.mapRectToScene(legend.rect()).adjusted(-1, -1, 1, 1);
    QStringList entries;
    const QList<QGraphicsItem*> top = legend.childItems();
    std::vector<const QGraphicsItem*> items(top.begin(), top.end());
    while (!items.empty()) {
        const QGraphicsItem* item = items.back();
        items.pop_back();
        for (const QGraphicsItem* child : item->childItems())
            items.push_back(child);
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text != nullptr && text->isVisible() && inLegend.contains(text->sceneBoundingRect()))
            entries << text->toPlainText();
    }
    EXPECT_EQ(entries.size(), 10) << "legend entries shown whole: " << entries.join(", ").toStdString();
    test::SaveScreenshot(w, QStringLiteral("calculators/frmDS16-chart-%1").arg(test::ScreenName()));
    w.close();
}

// The chart on the smallest screen the program sizes itself for, and on the next.
TEST(RiskWindow, ChartReadsWholeOnSmallScreens) {
    if (test::InScreenChild()) GTEST_SKIP();
    test::RunAtScreens(QStringLiteral("RiskWindowChild.*"), {QSize(800, 600), QSize(1024, 768)});
}

}  // namespace
}  // namespace ovanta
