#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "ExitDriver.h"
#include "Journey.h"
#include "MenuPath.h"
#include "betting/FRMSIMBET.h"
#include "betting/frmBetNew.h"
#include "helper/Helper.h"
#include "helper/HelperBalloon.h"
#include "helper/HelperFigure.h"
#include "helper/HelperIntroductions.h"
#include "strategies/frmPlayAll.h"
#include "strategies/frmdefine.h"
#include "support/Screenshot.h"
#include "support/WindowFitCheck.h"

namespace ovanta {
namespace {

using test::ExitDriver;
using test::ModalControl;

using ConfiguratorHelperChild = test::ProgramTest;

// Run at 1280x1024 by ConfiguratorHelper below, where she stands beside the configurators: each
// introduces itself when it opens and again at "Ask the helper", and her balloon shows the whole text.
TEST_F(ConfiguratorHelperChild, HerBalloonShowsTheWholeIntroduction) {
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside ConfiguratorHelper.AtTheLargeScreen";
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal, {}, screen);
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.UntilBet());
    Helper* helper = j.Run().program.TheHelper();
    ASSERT_NE(helper, nullptr);
    ASSERT_NE(helper->Figure(), nullptr);
    HelperFigure& figure = *helper->Figure();
    figure.SetVoice(false);

    struct Case {
        const char* Menu;
        const char* Define;
        int Screen;
        const char* Exit;
    };
    for (const Case c : {Case{"Playing Strategies (Complex)", "cmddefine", 53, "cmdExit"},
                         Case{"Betting Strategies (Complex)", "cmddefinebet", 41, "cmdInit"}}) {
        SCOPED_TRACE(c.Menu);
        const QString said = QString::fromStdString(IntroductionTexts(c.Screen).at(0));
        int heard = 0;
        const auto saying = [&] { return figure.BalloonShown() && figure.BalloonText() == said; };
        const auto whole = [&] {
            ++heard;
            const QRect balloon = figure.Balloon().frameGeometry();
            EXPECT_TRUE(figure.Balloon().HoldsItsText()) << balloon.width() << "x" << balloon.height();
            EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(balloon)) << balloon.x() << "," << balloon.y();
            test::SaveImage(figure.Balloon().grab().toImage(),
                            QStringLiteral("helper/configurator-balloon-%1").arg(c.Screen));
        };
        const auto isDefine = [] {
            QWidget* modal = QApplication::activeModalWidget();
            return qobject_cast<frmdefine*>(modal) != nullptr || qobject_cast<FRMSIMBET*>(modal) != nullptr;
        };
        ExitDriver d;
        d.Await("the strategies window",
                [] {
                    QWidget* modal = QApplication::activeModalWidget();
                    return qobject_cast<frmPlayAll*>(modal) != nullptr ||
                                   qobject_cast<frmBetNew*>(modal) != nullptr
                               ? modal
                               : nullptr;
                })
            .Click("Define/Edit Strategies", ModalControl(c.Define))
            .Until("the configurator", isDefine)
            .Until("her introduction", saying, 30000)
            .Then("read it", whole)
            .Until(
                "her introduction ends", [&] { return !figure.BalloonShown(); }, 60000)
            .Click("Ask the helper", ModalControl("cmdDo(3)"))
            .Until("her introduction again", saying, 30000)
            .Then("read it again", whole)
            .Click("Exit", ModalControl("Exit"))
            .Until("the strategies window again", [&] { return !isDefine(); })
            .Click("Exit", ModalControl(c.Exit));
        d.Start();
        test::ClickMenuPath(j.Window(), j.Window().Tools().MenuPopup(),
                            {QStringLiteral("Strategies"), QString::fromLatin1(c.Menu)});
        ASSERT_TRUE(j.ClickBar(QStringLiteral("Menu")));
        ASSERT_TRUE(j.Until([&] { return d.Done() || !d.Fault().empty(); }, 180000, "the steps"));
        EXPECT_EQ(d.Fault(), "");
        EXPECT_EQ(heard, 2);
        j.Front();
    }
    EXPECT_EQ(j.TakesABetAndDeals(), "");
}

TEST(ConfiguratorHelper, AtTheLargeScreen) {
    if (test::InScreenChild()) GTEST_SKIP();
    test::RunAtScreens(QStringLiteral("ConfiguratorHelperChild.*"), {QSize(1280, 1024)});
}

}  // namespace
}  // namespace ovanta
