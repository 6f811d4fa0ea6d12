#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "ProgramRun.h"
#include "SetupWalk.h"
#include "drills/frmChipsD.h"
#include "drills/frmdrills.h"
#include "drills/frmflash.h"
#include "drills/frmfull.h"
#include "drills/frmstdrills.h"
#include "support/WindowFitCheck.h"

namespace ovanta {
namespace {

// A drill window as the program shows it (maximised on the drill screen, real waits), brought to
// one moment of its run.
struct DrillMoment {
    const char* Picture;
    int Button;  // the drills screen's button
    std::function<void(QDialog&)> Bring;
};

bool Until(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, 20000);
}

const DrillMoment kMoments[] = {
    {"chip-results", 4,
     [](QDialog& d) {
         auto& w = dynamic_cast<frmChipsD&>(d);
         w.TestCountBox->setText(QStringLiteral("1"));
         w.TimerMode[2]->click();
         w.Launch->click();
         ASSERT_TRUE(Until([&] { return w.Drill().Frame().QuestionOpen; }));
         w.AnswerBox->setText(QString::number(w.Drill().Question().Total));
         QTest::keyClick(w.AnswerBox, Qt::Key_Return);
         ASSERT_TRUE(Until([&] { return !w.Drill().Frame().Running && w.Results->isVisible(); }));
     }},
    {"full-table-stopped", 3,
     [](QDialog& d) {
         auto& w = dynamic_cast<frmfull&>(d);
         w.Launch->click();
         ASSERT_TRUE(Until([&] { return w.Drill().Frame().DrillActive; }));
         w.Start->click();  // "Stop" during the run
         ASSERT_TRUE(Until([&] { return !w.Drill().Frame().Running; }));
     }},
    {"shuffle-tracking-run", 6,
     [](QDialog& d) {
         auto& w = dynamic_cast<frmstdrills&>(d);
         w.Launch->click();
         ASSERT_TRUE(Until([&] { return w.Drill().Frame().QuestionOpen; }));
     }},
    {"flash-auto-run", 0,
     [](QDialog& d) {
         auto& w = dynamic_cast<frmflash&>(d);
         w.TimerMode[0]->click();
         w.Launch->click();
         ASSERT_TRUE(Until([&] { return w.Drill().Frame().QuestionOpen; }));
     }},
};

class DrillScreensFit : public test::ProgramTest, public ::testing::WithParamInterface<DrillMoment> {};

// Every control of the drill screen lies inside the window, and the window on the screen.
TEST_P(DrillScreensFit, AtTheirMoment) {
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside DrillScreensFitAtScreens";
    const DrillMoment& moment = GetParam();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // User Setup offers the classic tables up to 1024 wide, the Ultra-Real ones above.
    const int picture = screen.width() <= 1024 ? 0 : 9;
    test::WholeProgram run(
        m_data, m_lock,
        [picture](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Fit Walker"), picture); }, nullptr,
        {}, {screen});
    ASSERT_TRUE(run.Start());
    run.Activate();
    bool seen = false;
    QTimer::singleShot(0, [&] {
        frmdrills* screen = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            screen = qobject_cast<frmdrills*>(QApplication::activeModalWidget());
            return screen != nullptr && screen->isVisible();
        }));
        screen->DialogShown = [&](QDialog& dialog) {
            seen = true;
            moment.Bring(dialog);
            test::ExpectOpensSteady(dialog,
                                    QStringLiteral("drills-fit/%1-%2")
                                        .arg(QString::fromLatin1(moment.Picture), test::ScreenName()));
            dialog.done(0);
        };
        screen->DrillButtons[static_cast<std::size_t>(moment.Button)]->click();
        screen->Exit->click();
    });
    emit run.table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("drills"));
    EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Drills, DrillScreensFit, ::testing::ValuesIn(kMoments),
                         [](const ::testing::TestParamInfo<DrillMoment>& info) {
                             std::string name = info.param.Picture;
                             std::erase(name, '-');
                             return name;
                         });

TEST(DrillScreensFitAtScreens, SmallAndLarge) {
    test::RunAtScreens(QStringLiteral("Drills/DrillScreensFit.*"), {QSize(1024, 768), QSize(1280, 1024)});
}

}  // namespace
}  // namespace ovanta
