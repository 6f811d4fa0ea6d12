#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include <utility>
#include <vector>

#include "ExitDriver.h"
#include "Journey.h"
#include "MenuPath.h"
#include "drills/DrillWindow.h"
#include "drills/frmdrills.h"
#include "helper/Helper.h"
#include "helper/HelperBalloon.h"
#include "helper/HelperFigure.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "support/Screenshot.h"
#include "support/SystemInput.h"
#include "support/WindowFitCheck.h"

namespace ovanta {
namespace {

using test::ExitDriver;
using test::Journey;

// The screen as a person sees it: the table, the window in front, her and her words.
void SaveScreen(Journey& j, const Helper& helper, const QString& name) {
    QImage shot(QGuiApplication::primaryScreen()->geometry().size(), QImage::Format_RGB32);
    shot.fill(Qt::darkGray);
    QPainter p(&shot);
    for (QWidget* w : {static_cast<QWidget*>(&j.Window()), QApplication::activeModalWidget()})
        if (w != nullptr && w->isVisible()) p.drawPixmap(w->geometry().topLeft(), w->grab());
    HelperFigure& figure = *helper.Figure();
    if (figure.isVisible()) p.drawPixmap(figure.pos(), figure.grab());
    if (figure.BalloonShown()) p.drawPixmap(figure.Balloon().pos(), figure.Balloon().grab());
    p.end();
    test::SaveImage(shot, QStringLiteral("helper/") + name + QStringLiteral("-") + test::ScreenName());
}

// The table's menu, opened from the bar's Menu button, and its tool clicked, as a person does.
void OpenFromMenu(Journey& j, const QString& band, const QString& tool) {
    test::ClickMenuPath(j.Window(), j.Window().Tools().MenuPopup(), {band, tool});
    QToolButton* menu = j.BarButton(QStringLiteral("Menu"));
    ASSERT_NE(menu, nullptr);
    test::SystemInput::Click(*menu, menu->rect().center());
}

// A pause among the driver's steps.
std::function<bool()> Pause(int ms) {
    auto clock = std::make_shared<QElapsedTimer>();
    return [clock, ms] {
        if (!clock->isValid()) clock->start();
        return clock->elapsed() >= ms;
    };
}

// What takes a person's clicks or keys in `window`: its shown, enabled buttons, bars, spin and combo
// boxes, text boxes, lists and tabs, with their places on the screen.
std::vector<std::pair<QString, QRect>> InputsOf(const QWidget& window) {
    std::vector<std::pair<QString, QRect>> inputs;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled()) continue;
        if (qobject_cast<const QAbstractButton*>(w) == nullptr &&
            qobject_cast<const QAbstractSlider*>(w) == nullptr &&
            qobject_cast<const QAbstractSpinBox*>(w) == nullptr &&
            qobject_cast<const QComboBox*>(w) == nullptr && qobject_cast<const QLineEdit*>(w) == nullptr &&
            qobject_cast<const QAbstractItemView*>(w) == nullptr &&
            qobject_cast<const QTabBar*>(w) == nullptr)
            continue;
        inputs.push_back({w->objectName(), QRect(w->mapToGlobal(QPoint(0, 0)), w->size())});
    }
    return inputs;
}

// She and her words as a person sees them while a window is up, looked at between events: over none
// of what takes the person's clicks or keys there.
struct ClearOfInputs {
    QStringList Faults;

    void Look(const HelperFigure& figure, const QWidget& window) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Her window's see-through margin lets clicks pass: what she covers is her outline.
        const QRect outline = figure.mask().boundingRect().translated(figure.pos());
        const bool standing = figure.isVisible() && screen.contains(figure.frameGeometry());
        const QRect words = figure.Balloon().frameGeometry();
        for (const auto& [name, box] : InputsOf(window)) {
            if (standing && outline.intersects(box)) Faults << QStringLiteral("she covers ") + name;
            if (figure.BalloonShown() && words.intersects(box))
                Faults << QStringLiteral("\"%1\" at %2,%3 (%4x%5) covers %6")
                              .arg(figure.BalloonText().left(30))
                              .arg(words.x())
                              .arg(words.y())
                              .arg(words.width())
                              .arg(words.height())
                              .arg(name);
        }
    }
};

// The table a journey started with her on it, her voice off: her balloons are what is looked at.
Helper* HelperOf(Journey& j) {
    Helper* helper = j.Run().program.TheHelper();
    if (helper == nullptr || helper->Missing()) return nullptr;
    helper->Figure()->SetVoice(false);
    return helper;
}

// The drills screen's "Exit back to Game".
QWidget* DrillsScreenExit() {
    auto* drills = qobject_cast<frmdrills*>(QApplication::activeModalWidget());
    return drills != nullptr ? drills->Exit : nullptr;
}

using HelperClearChild = test::ProgramTest;

// Run at the two screens the realistic table is offered on by HelperClear below: the drills screen's
// introduction, still spoken when a person leaves by "Exit back to Game", goes with the screen; it
// is not read out over the table.
TEST_F(HelperClearChild, HerWordsLeaveWithTheDrillsScreen) {
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside HelperClear.AtTheRealisticTablesScreens";
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    Journey j(m_data, m_lock, test::TableFamily::UltraReal, {}, screen);
    ASSERT_TRUE(j.Start());
    Helper* helper = HelperOf(j);
    ASSERT_NE(helper, nullptr);
    HelperFigure& figure = *helper->Figure();
    const auto drillsWords = [&figure] {
        return figure.BalloonShown() && figure.BalloonText().startsWith("Welcome to the Blackjack testing");
    };
    // Looked at between events from the drills screen's close on.
    bool back = false;
    QStringList atTheTable;
    QTimer look;
    look.setInterval(15);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (back && drillsWords()) atTheTable << figure.BalloonText().left(40);
    });
    look.start();
    ExitDriver d;
    d.Then("the menu's Tools > OVDrills",
           [&] { OpenFromMenu(j, QStringLiteral("Tools"), QStringLiteral("OVDrills")); })
        .Await("the drills screen", test::Modal<frmdrills>())
        .Until("its introduction shown", drillsWords)
        .Then("a picture", [&] { SaveScreen(j, *helper, QStringLiteral("drills-introduced")); })
        .Click("Exit back to Game", DrillsScreenExit)
        .Until("the table back",
               [&] {
                   back = QApplication::activeModalWidget() == nullptr;
                   return back;
               })
        .Until("a moment at the table", Pause(800))
        .Then("a picture", [&] { SaveScreen(j, *helper, QStringLiteral("drills-left")); });
    d.Start();
    ASSERT_TRUE(j.Until([&] { return d.Done() || !d.Fault().empty(); }, 120000, "the drills left"));
    ASSERT_EQ(d.Fault(), "");
    look.stop();
    atTheTable.removeDuplicates();
    EXPECT_TRUE(atTheTable.isEmpty())
        << "at the table her balloon read: " << atTheTable.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(helper->OnScreen()) << "back over the realistic table";
}

// Run at 800x600 by HelperClear below: on the option pages of the Counting and Full Table drills her
// words cover none of the controls, the Speed and Decks bars among them.
TEST_F(HelperClearChild, HerWordsCoverNoneOfTheDrillOptions) {
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside HelperClear.AtTheSmallScreen";
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    Journey j(m_data, m_lock, test::TableFamily::DealerAtTop, {}, screen);
    ASSERT_TRUE(j.Start());
    Helper* helper = HelperOf(j);
    ASSERT_NE(helper, nullptr);
    const auto drill = [] { return dynamic_cast<DrillWindow*>(QApplication::activeModalWidget()); };
    const auto screenButton = [](int index) {
        return [index]() -> QWidget* {
            auto* drills = qobject_cast<frmdrills*>(QApplication::activeModalWidget());
            return drills != nullptr ? drills->DrillButtons[static_cast<std::size_t>(index)] : nullptr;
        };
    };
    struct Page {
        const char* Name;
        int Index;
        ClearOfInputs Seen;
    };
    Page pages[] = {{"counting", 2, {}}, {"full-table", 3, {}}};
    Page* looking = nullptr;
    QTimer look;
    look.setInterval(15);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (looking != nullptr && drill() != nullptr) looking->Seen.Look(*helper->Figure(), *drill());
    });
    look.start();
    ExitDriver d;
    d.Then("the menu's Tools > OVDrills",
           [&] { OpenFromMenu(j, QStringLiteral("Tools"), QStringLiteral("OVDrills")); });
    for (Page& page : pages) {
        d.Await("the drills screen", test::Modal<frmdrills>())
            .Click(page.Name, screenButton(page.Index))
            .Await("the drill's options", drill)
            .Then("looking", [&looking, &page] { looking = &page; })
            .Until("its introduction", Pause(2500))
            .Then("a picture",
                  [&j, helper, &looking, &page] {
                      looking = nullptr;
                      SaveScreen(j, *helper,
                                 QStringLiteral("drill-options-%1").arg(QString::fromLatin1(page.Name)));
                  })
            .Click("Exit",
                   [drill]() -> QWidget* { return drill() != nullptr ? drill()->ExitOptions : nullptr; });
    }
    d.Await("the drills screen", test::Modal<frmdrills>())
        .Click("Exit back to Game", DrillsScreenExit)
        .Until("the table back", [] { return QApplication::activeModalWidget() == nullptr; });
    d.Start();
    ASSERT_TRUE(j.Until([&] { return d.Done() || !d.Fault().empty(); }, 120000, "the drills left"));
    ASSERT_EQ(d.Fault(), "");
    look.stop();
    for (Page& page : pages) {
        SCOPED_TRACE(page.Name);
        page.Seen.Faults.removeDuplicates();
        EXPECT_TRUE(page.Seen.Faults.isEmpty()) << page.Seen.Faults.join(QStringLiteral("; ")).toStdString();
    }
}

// Run under a window manager by HelperClear below, on the realistic table: with File > Markers open
// she is put away, not stood over the table's limit sign or any other of its controls, and she comes
// back over the table once Markers is left.
TEST_F(HelperClearChild, PutAwayBesideMarkersUnderAWindowManager) {
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside HelperClear.UnderAWindowManager";
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    Journey j(m_data, m_lock, test::TableFamily::UltraReal, {}, screen);
    ASSERT_TRUE(j.Start());
    Helper* helper = HelperOf(j);
    ASSERT_NE(helper, nullptr);
    frmtable& table = j.Window();
    ASSERT_TRUE(j.Until([&] { return table.frameGeometry() != table.geometry(); }, 10000, "a managed table"))
        << "no window manager framed the table";
    ASSERT_TRUE(j.Until([&] { return helper->OnScreen(); }, 10000, "her over the table"));
    // What takes clicks on the table: its buttons, the deal control and its signs.
    std::vector<const QWidget*> controls = {table.DealControl()};
    for (const QAbstractButton* button : table.findChildren<QAbstractButton*>())
        controls.push_back(button);
    for (const char* sign : {"cmdlimit", "cmdmarker", "cmdCam", "cmdTray"})
        controls.push_back(table.findChild<QWidget*>(QString::fromLatin1(sign)));
    HelperFigure& figure = *helper->Figure();
    QStringList covered;
    bool markersUp = false;
    QTimer look;
    look.setInterval(15);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!markersUp || !figure.isVisible()) return;
        const QRect outline = figure.mask().boundingRect().translated(figure.frameGeometry().topLeft());
        for (const QWidget* control : controls)
            if (control != nullptr && control->isVisible() &&
                outline.intersects(QRect(control->mapToGlobal(QPoint(0, 0)), control->size())))
                covered << control->objectName();
        if (auto* markers = QApplication::activeModalWidget())
            for (const auto& [name, box] : InputsOf(*markers))
                if (outline.intersects(box)) covered << name;
    });
    look.start();
    ExitDriver d;
    d.Then("the menu's File > Markers",
           [&] { OpenFromMenu(j, QStringLiteral("File"), QStringLiteral("Markers")); })
        .Await("Markers",
               [] {
                   QWidget* modal = QApplication::activeModalWidget();
                   return modal != nullptr && modal->objectName() == "frmmarkers" ? modal : nullptr;
               })
        .Then("looking", [&] { markersUp = true; })
        .Until("a while with Markers open", Pause(1500))
        .Then("a picture",
              [&] {
                  test::SaveImage(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                                  QStringLiteral("helper/markers-managed-") + test::ScreenName());
                  markersUp = false;
              })
        .Click("Exit", test::ModalControl("cmdcancel"))
        .Until("the table back", [] { return QApplication::activeModalWidget() == nullptr; });
    d.Start();
    ASSERT_TRUE(j.Until([&] { return d.Done() || !d.Fault().empty(); }, 60000, "Markers left"));
    ASSERT_EQ(d.Fault(), "");
    look.stop();
    covered.removeDuplicates();
    EXPECT_TRUE(covered.isEmpty()) << "with Markers open she stood over " << covered.join(", ").toStdString();
    EXPECT_TRUE(j.Until([&] { return helper->OnScreen(); }, 5000, "her back over the table"));
    // The table raised and activated through the window manager: the screen still shows her over it.
    table.raise();
    table.activateWindow();
    j.Settle(800);
    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    test::SaveImage(shown, QStringLiteral("helper/markers-left-managed-") + test::ScreenName());
    const QImage own = figure.grab().toImage();
    const QRegion outline = figure.mask();
    int inside = 0;
    int same = 0;
    for (int y = 0; y < own.height(); y += 3)
        for (int x = 0; x < own.width(); x += 3) {
            if (!outline.contains(QPoint(x, y))) continue;
            ++inside;
            const QPoint at = figure.frameGeometry().topLeft() + QPoint(x, y);
            if (qAbs(qGray(shown.pixel(at)) - qGray(own.pixel(x, y))) < 24) ++same;
        }
    EXPECT_GT(inside, 0);
    EXPECT_GE(same * 20, inside * 19)
        << "of her outline's pixels, the screen shows " << same << " of " << inside;
}

TEST(HelperClear, AtTheRealisticTablesScreens) {
    if (test::InScreenChild()) GTEST_SKIP();
    test::RunAtScreens(QStringLiteral("HelperClearChild.HerWordsLeaveWithTheDrillsScreen"),
                       {QSize(1024, 768), QSize(1280, 1024)});
}

TEST(HelperClear, AtTheSmallScreen) {
    if (test::InScreenChild()) GTEST_SKIP();
    test::RunAtScreens(QStringLiteral("HelperClearChild.HerWordsCoverNoneOfTheDrillOptions"),
                       {QSize(800, 600)});
}

// Her window placed and stacked as a person's desktop does it: an X server of its own with a window
// manager. Skipped where the machine has neither.
TEST(HelperClear, UnderAWindowManager) {
    if (test::InScreenChild()) GTEST_SKIP();
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString manager = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (server.isEmpty() || manager.isEmpty()) GTEST_SKIP() << "no Xvfb or openbox here";
    QProcess x;
    x.start(server, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                     QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                     QStringLiteral("tcp")});
    ASSERT_TRUE(x.waitForStarted());
    QByteArray number;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            number += x.readAllStandardOutput();
            return number.contains('\n');
        },
        20000))
        << "Xvfb gave no display";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"),
                       QStringLiteral(":") + QString::fromLatin1(number.trimmed()));
    QProcess wm;
    wm.setProcessEnvironment(environment);
    wm.setProcessChannelMode(QProcess::MergedChannels);
    wm.start(manager, {QStringLiteral("--sm-disable")});
    ASSERT_TRUE(wm.waitForStarted());
    QTest::qWait(1500);  // the manager takes the screen before the first window maps
    QProcess child;
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("OVANTA_SCREEN_CHILD"), QStringLiteral("1"));
    for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        environment.remove(QString::fromLatin1(name));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=HelperClearChild.PutAwayBesideMarkersUnderAWindowManager")});
    ASSERT_TRUE(child.waitForStarted());
    EXPECT_TRUE(child.waitForFinished(10 * 60 * 1000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    wm.terminate();
    wm.waitForFinished(5000);
    x.terminate();
    x.waitForFinished(5000);
}

}  // namespace
}  // namespace ovanta
