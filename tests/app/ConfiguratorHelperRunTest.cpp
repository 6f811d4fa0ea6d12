/*
 * Opens the two strategy configurators from the menu and checks that the helper's balloon holds
 * her whole introduction, on the screen and clear of the dialog's controls. The child test does
 * the work and runs only inside a screen of a given size; AtTwoScreens starts it once for each
 * size. For each configurator an ExitDriver walks from the strategies window into the
 * configurator, reads the introduction twice and leaves again, while the journey clicks the menu
 * and waits for the steps. At the end the table must still take a bet and deal.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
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
#include "shell/ToolBands.h"
#include "strategies/frmPlayAll.h"
#include "strategies/frmdefine.h"
#include "support/Screenshot.h"
#include "support/WindowFitCheck.h"

namespace ovanta {
namespace {

using test::ExitDriver;
using test::ModalControl;

using ConfiguratorHelperChild = test::ProgramTest;

// The leaf widgets of the modal dialog that lie under a box on the screen: what it would take the
// clicks of.
QStringList ControlsUnder(const QRect& box) {
    // Only widgets without child widgets count: a panel that fills the dialog would otherwise be
    // reported wherever the box lies over it. Hidden and disabled controls are passed over, as
    // they take no clicks. Positions are turned into screen coordinates because the box is given
    // in those. Without a modal dialog the list is empty.
    QStringList covered;
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return covered;
    for (const QWidget* control : modal->findChildren<QWidget*>())
        if (control->isVisible() && control->isEnabled() &&
            box.intersects(QRect(control->mapToGlobal(QPoint(0, 0)), control->size())) &&
            control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            covered << control->objectName() + "/" + control->metaObject()->className();
    return covered;
}

// Run at 1280x1024, where she stands beside the configurators, and at 1024x768, where they leave
// her no room beside them and she stands over them clear of their controls, by ConfiguratorHelper
// below: each introduces itself when it opens and again at "Ask the helper", and her balloon shows
// the whole text.
TEST_F(ConfiguratorHelperChild, HerBalloonShowsTheWholeIntroduction) {
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside ConfiguratorHelper.AtTwoScreens";
    // The size comes from the screen the child runs in, so the same test body serves both sizes.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal, {}, screen);
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.UntilBet());
    Helper* helper = j.Run().program.TheHelper();
    ASSERT_NE(helper, nullptr);
    ASSERT_NE(helper->Figure(), nullptr);
    HelperFigure& figure = *helper->Figure();
    figure.SetVoice(false);

    // One configurator: its menu entry, the button that opens it, the number its introduction is
    // filed under, and the button that closes the strategies window, which is named differently in
    // the two windows.
    struct Case {
        const char* Menu;
        const char* Define;
        int Screen;
        const char* Exit;
    };
    for (const Case c : {Case{"Playing Strategies (Complex)", "cmddefine", 53, "cmdExit"},
                         Case{"Betting Strategies (Complex)", "cmddefinebet", 41, "cmdInit"}}) {
        SCOPED_TRACE(c.Menu);
        // The first introduction text; the balloon must show exactly this, so any other words of
        // hers do not pass for the introduction.
        const QString said = QString::fromStdString(IntroductionTexts(c.Screen).at(0));
        // Counts the readings, so that the check after the steps shows that both really took
        // place.
        int heard = 0;
        const auto saying = [&] { return figure.BalloonShown() && figure.BalloonText() == said; };
        const auto whole = [&] {
            ++heard;
            const QRect balloon = figure.Balloon().frameGeometry();
            EXPECT_TRUE(figure.Balloon().HoldsItsText()) << balloon.width() << "x" << balloon.height();
            EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(balloon)) << balloon.x() << "," << balloon.y();
            EXPECT_TRUE(helper->OnScreen());
            // The names are joined and compared with an empty string, so a failure lists the
            // controls she covers.
            EXPECT_EQ(ControlsUnder(figure.frameGeometry()).join(", ").toStdString(), "");
            EXPECT_EQ(ControlsUnder(balloon).join(", ").toStdString(), "");
            // The dialog with her and her words where they stand over it.
            QWidget& modal = *QApplication::activeModalWidget();
            // Grabbing the dialog draws only the dialog, so the figure and the balloon are painted
            // in afterwards. Their screen positions less the dialog's origin give the place in the
            // picture: a figure at 900,600 over a dialog at 100,50 is drawn at 800,550.
            QImage shot = modal.grab().toImage();
            QPainter paint(&shot);
            const QPoint origin = modal.mapToGlobal(QPoint(0, 0));
            paint.drawImage(figure.pos() - origin, figure.grab().toImage());
            paint.drawImage(balloon.topLeft() - origin, figure.Balloon().grab().toImage());
            // The painter has to finish before the picture is saved.
            paint.end();
            test::SaveImage(shot,
                            QStringLiteral("helper/configurator-%1-%2").arg(screen.width()).arg(c.Screen));
            test::SaveImage(figure.Balloon().grab().toImage(),
                            QStringLiteral("helper/configurator-balloon-%1").arg(c.Screen));
        };
        // True while either configurator is in front; its negation later tells that the
        // configurator has closed.
        const auto isDefine = [] {
            QWidget* modal = QApplication::activeModalWidget();
            return qobject_cast<frmdefine*>(modal) != nullptr || qobject_cast<FRMSIMBET*>(modal) != nullptr;
        };
        // The wait for the balloon to vanish between the two readings is needed: both wait for the
        // same text, so the second would otherwise be met by the first balloon and prove nothing
        // about "Ask the helper". The steps refer to locals of this pass of the loop, so they must
        // be over before it ends.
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
        // The path through the menu is handed over before the click on Menu, which comes next.
        test::ClickMenuPath(j.Window(), j.Window().Tools().MenuPopup(),
                            {QStringLiteral("Strategies"), QString::fromLatin1(c.Menu)});
        ASSERT_TRUE(j.ClickBar(QStringLiteral("Menu")));
        // A fault ends the wait too, so a failed step is named by the next check instead of
        // running out the full time.
        ASSERT_TRUE(j.Until([&] { return d.Done() || !d.Fault().empty(); }, 180000, "the steps"));
        EXPECT_EQ(d.Fault(), "");
        EXPECT_EQ(heard, 2);
        j.Front();
    }
    // Checked once after both configurators: having been through them must not leave the table
    // stuck.
    EXPECT_EQ(j.TakesABetAndDeals(), "");
}

// Skipped inside a screen child, so that a child never starts children of its own.
TEST(ConfiguratorHelper, AtTwoScreens) {
    if (test::InScreenChild()) GTEST_SKIP();
    test::RunAtScreens(QStringLiteral("ConfiguratorHelperChild.*"), {QSize(1280, 1024), QSize(1024, 768)});
}

}  // namespace
}  // namespace ovanta
