#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "ProgramRun.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "helper/Helper.h"
#include "helper/HelperBalloon.h"
#include "helper/HelperFigure.h"
#include "shell/frmtable.h"
#include "support/SystemInput.h"
#include "support/WindowFitCheck.h"

namespace ovanta {
namespace {

using HelperSeenChild = test::ProgramTest;

// What a person would see of her beside one dialog, looked at between events while it is up.
struct SeenBeside {
    bool SaidInSight = false;  // her balloon shown with her wholly on the screen
    QStringList Faults;

    void Look(const HelperFigure& figure, const QDialog& dialog) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect at = figure.frameGeometry();
        const bool whole = figure.isVisible() && screen.contains(at);
        if (figure.BalloonShown()) {
            if (!whole)
                Faults << QStringLiteral("her words show while she stands at %1,%2").arg(at.x()).arg(at.y());
            else
                SaidInSight = true;
        }
        // What takes a person's clicks: the dialog's buttons and tabs.
        std::vector<std::pair<QString, QRect>> controls;
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            if (button->isVisible())
                controls.push_back(
                    {button->objectName(), QRect(button->mapToGlobal(QPoint()), button->size())});
        for (const QTabBar* tabs : dialog.findChildren<QTabBar*>())
            if (tabs->isVisible())
                for (int i = 0; i < tabs->count(); ++i)
                    controls.push_back(
                        {tabs->tabText(i), tabs->tabRect(i).translated(tabs->mapToGlobal(QPoint()))});
        const QRect outline = figure.mask().boundingRect().translated(figure.pos());
        for (const auto& [name, box] : controls) {
            if (whole && outline.intersects(box)) Faults << QStringLiteral("she covers ") + name;
            if (figure.BalloonShown() && figure.Balloon().frameGeometry().intersects(box))
                Faults << QStringLiteral("her words cover ") + name;
        }
    }
};

// Run at three screens by HelperSeen below, as a new player at an ordinary table where the screen
// offers one (she stands off the screen during play there): the windows that introduce themselves bring her
// beside them; her words show only while she stands wholly on the screen, over none of their buttons and
// tabs, and an introduction counts as heard only once she said it there.
TEST_F(HelperSeenChild, SpeaksOnlyWhereSeen) {
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside HelperSeen.AtThreeScreens";
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The largest screen offers only the realistic tables, where she stands above the table.
    const bool ordinary = screen.width() <= 1024;
    test::WholeProgram whole(
        m_data, m_lock,
        [ordinary](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Seen Test"), ordinary ? 0 : 9); },
        nullptr, {}, test::TestMachine{screen});
    Helper* helper = whole.program.TheHelper();
    ASSERT_NE(helper, nullptr);
    ASSERT_FALSE(helper->Missing());
    helper->Figure()->SetVoice(false);
    ASSERT_TRUE(whole.Start());
    whole.table.show();
    whole.Activate();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 20000));
    test::SystemInput::Settle(200);
    ASSERT_NE(helper->OnScreen(), ordinary) << "off the screen during play at an ordinary table only";

    const struct {
        const char* Tool;
        int Screen;
    } windows[] = {{"city maps", 177}, {"settings", 183}, {"statistics tables", 181}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.Tool);
        SeenBeside seen;
        bool up = false;
        test::WhenShown<QDialog>(
            [&](QDialog& dialog) {
                QTimer look;
                look.setInterval(15);
                QObject::connect(&look, &QTimer::timeout, [&] { seen.Look(*helper->Figure(), dialog); });
                look.start();
                test::SystemInput::Settle(1500);
                look.stop();
                dialog.reject();
            },
            &up);
        whole.services.Tools.Open(QString::fromLatin1(w.Tool), {whole.table, whole.game, whole.services});
        ASSERT_TRUE(up);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 20000));
        seen.Faults.removeDuplicates();
        EXPECT_TRUE(seen.Faults.isEmpty()) << seen.Faults.join(QStringLiteral("; ")).toStdString();
        if (whole.game.Player().IntroShown[static_cast<std::size_t>(w.Screen)] == -1) {
            EXPECT_TRUE(seen.SaidInSight) << "marked as heard, never seen";
        }
        test::SystemInput::Settle(100);
        EXPECT_NE(helper->OnScreen(), ordinary) << "back in her place at the table";
    }
}

TEST(HelperSeen, AtThreeScreens) {
    if (test::InScreenChild()) GTEST_SKIP();
    test::RunAtScreens(QStringLiteral("HelperSeenChild.*"),
                       {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)}, true);
}

}  // namespace
}  // namespace ovanta
