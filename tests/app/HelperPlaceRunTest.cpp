#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "ProgramRun.h"
#include "helper/Helper.h"
#include "helper/HelperBalloon.h"
#include "helper/HelperFigure.h"
#include "helper/frmquick.h"
#include "settings/frmenvopt.h"
#include "shell/frmtable.h"
#include "shell/frmwho.h"
#include "support/SystemInput.h"
#include "support/WindowFitCheck.h"

namespace ovanta {
namespace {

// The stacking of the program's windows as a screen without a window manager keeps it: a window
// shown or raised goes on top of the others.
class Stacking : public QObject {
  public:
    Stacking() { qApp->installEventFilter(this); }
    ~Stacking() override { qApp->removeEventFilter(this); }
    bool Above(const QWidget* upper, const QWidget* lower) const {
        return m_order.indexOf(upper) > m_order.indexOf(lower);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::ZOrderChange) && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            m_order.removeAll(static_cast<QWidget*>(watched));
            m_order.append(static_cast<QWidget*>(watched));
        }
        return false;
    }

  private:
    QList<const QWidget*> m_order;
};

// Where the helper stands as a person sees her: wholly on the screen, over the table window, and
// over none of the table's buttons or its deal control.
void ExpectStandsWell(const Helper& helper, const frmtable& table, const Stacking& stacking,
                      const char* when) {
    SCOPED_TRACE(when);
    const HelperFigure* figure = helper.Figure();
    ASSERT_NE(figure, nullptr);
    const QRect at = figure->frameGeometry();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(figure->isVisible());
    EXPECT_TRUE(screen.contains(at)) << "she stands at " << at.x() << "," << at.y() << " (" << at.width()
                                     << "x" << at.height() << ") on a screen of " << screen.width() << "x"
                                     << screen.height();
    EXPECT_TRUE(stacking.Above(figure, &table)) << "she stands under the table window";
    // Her window's see-through margin lets clicks pass: what she covers is her outline.
    const QRect outline = figure->mask().boundingRect().translated(figure->pos());
    QStringList covered;
    std::vector<const QWidget*> controls;
    for (const QAbstractButton* button : table.findChildren<QAbstractButton*>())
        controls.push_back(button);
    controls.push_back(table.DealControl());
    for (const QWidget* control : controls)
        if (control != nullptr && control->isVisible() && control->isEnabled() &&
            outline.intersects(QRect(control->mapToGlobal(QPoint(0, 0)), control->size())))
            covered << control->objectName();
    EXPECT_TRUE(covered.isEmpty()) << "she covers " << covered.join(", ").toStdString();
}

// Runs `act` on the modal of type Dialog once it is up, looked for between events: the wizard's
// first step waits inside its opening, and a wait for it from within that wait would never end.
template <class Dialog>
std::unique_ptr<QTimer> WhenUp(std::function<void(Dialog&)> act, bool* seen) {
    auto poll = std::make_unique<QTimer>();
    poll->setInterval(10);
    QTimer* timer = poll.get();
    QObject::connect(timer, &QTimer::timeout, [timer, act, seen] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        timer->stop();
        *seen = true;
        act(*dialog);
    });
    timer->start();
    return poll;
}

using HelperPlaceChild = test::ProgramTest;

// Run at the small screens by HelperPlace below, as a new player on the table the setup offers
// first: she stands on the screen over the table while the Quick Start Wizard says "Just below
// me", and again once the Settings dialog has been closed with OK.
TEST_F(HelperPlaceChild, OnTheScreenOverTheTable) {
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside HelperPlace.AtTheSmallScreens";
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    test::WholeProgram whole(
        m_data, m_lock, [](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Place Test"), 9); }, nullptr,
        {}, test::TestMachine{screen});
    Helper* helper = whole.program.TheHelper();
    ASSERT_NE(helper, nullptr);
    ASSERT_FALSE(helper->Missing());
    helper->Figure()->SetVoice(false);
    Stacking stacking;
    // Started as main() starts it: the first activation opens the wizard.
    ASSERT_TRUE(whole.program.Start().Continue);
    frmtable& table = whole.table;

    bool wizardSeen = false;
    const std::unique_ptr<QTimer> wizardWatch = WhenUp<frmquick>(
        [&](frmquick& wizard) {
            test::SystemInput::Settle(300);
            EXPECT_TRUE(wizard.PanelText().startsWith("Just below me"));
            ExpectStandsWell(*helper, table, stacking, "the wizard's first step");
            EXPECT_LE(helper->Figure()->frameGeometry().bottom(), wizard.frameGeometry().top())
                << "she stands below the wizard she says is below her";
            auto* exit = wizard.findChild<QAbstractButton*>(QStringLiteral("cmdcmd2"));
            ASSERT_NE(exit, nullptr);
            test::SystemInput::Click(*exit, exit->rect().center());
        },
        &wizardSeen);
    table.show();
    whole.Activate();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return wizardSeen && QApplication::activeModalWidget() == nullptr; }, 20000));
    test::SystemInput::Settle(300);
    ExpectStandsWell(*helper, table, stacking, "the wizard closed");

    // Settings, about as wide as the small screen, leaves her no room beside it: she stands wholly
    // on the screen over none of its buttons, or wholly off it.
    bool settingsSeen = false;
    test::WhenShown<frmenvopt>(
        [&](frmenvopt& settings) {
            test::SystemInput::Settle(300);
            const QRect at = helper->Figure()->frameGeometry();
            const QRect screenBox = QGuiApplication::primaryScreen()->geometry();
            const bool offScreen = !at.intersects(screenBox);
            EXPECT_TRUE(offScreen || screenBox.contains(at))
                << "beside Settings she stands at " << at.x() << "," << at.y() << " (" << at.width() << "x"
                << at.height() << ")";
            QStringList covered;
            for (const QAbstractButton* button : settings.findChildren<QAbstractButton*>())
                if (!offScreen && button->isVisible() && button->isEnabled() &&
                    at.intersects(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
                    covered << button->objectName();
            EXPECT_TRUE(covered.isEmpty())
                << "beside Settings she covers " << covered.join(", ").toStdString();
            auto* ok = settings.findChild<QWidget*>(QStringLiteral("cmdOptOK"));
            ASSERT_NE(ok, nullptr);
            test::SystemInput::Click(*ok, ok->rect().center());
        },
        &settingsSeen);
    whole.services.Tools.Open(QStringLiteral("settings"), {table, whole.game, whole.services});
    ASSERT_TRUE(settingsSeen);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 20000));
    test::SystemInput::Settle(300);
    ExpectStandsWell(*helper, table, stacking, "Settings closed");
}

// Beside an ordinary table she stays off the screen during play, but the wizard's "Just below me"
// brings her over it.
TEST_F(HelperPlaceChild, OverTheWizardOfAnOrdinaryTable) {
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside HelperPlace.AtTheSmallScreens";
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    test::WholeProgram whole(
        m_data, m_lock, [](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Place Test"), 0); }, nullptr,
        {}, test::TestMachine{screen});
    Helper* helper = whole.program.TheHelper();
    ASSERT_NE(helper, nullptr);
    ASSERT_FALSE(helper->Missing());
    helper->Figure()->SetVoice(false);
    Stacking stacking;
    ASSERT_TRUE(whole.program.Start().Continue);
    frmtable& table = whole.table;
    bool wizardSeen = false;
    const std::unique_ptr<QTimer> wizardWatch = WhenUp<frmquick>(
        [&](frmquick& wizard) {
            test::SystemInput::Settle(300);
            ExpectStandsWell(*helper, table, stacking, "the wizard's first step");
            EXPECT_FALSE(helper->Figure()->frameGeometry().intersects(wizard.frameGeometry()));
            wizard.close();
        },
        &wizardSeen);
    table.show();
    whole.Activate();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return wizardSeen && QApplication::activeModalWidget() == nullptr; }, 20000));
    test::SystemInput::Settle(100);
    EXPECT_FALSE(helper->OnScreen());  // back off the screen for play
}

// A new player's first User Setup, as main() starts it: she greets standing wholly on the screen
// beside it, her words shown, and covers none of its controls; none of her words on its pages
// covers what the player clicks or types in.
TEST_F(HelperPlaceChild, GreetsTheNewPlayerOnTheScreen) {
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside HelperPlace.AtTheSmallScreens";
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Each page is looked at too as the walk reaches it: a page introduced as it turns.
    std::function<void()> lookNow;
    test::WholeProgram whole(
        m_data, m_lock,
        [&lookNow](frmwho& who) {
            test::WalkNewUser(who, QStringLiteral("Greet Test"), 0, {}, [&lookNow](frmwho&) {
                test::SystemInput::Settle(50);
                if (lookNow) lookNow();
            });
        },
        nullptr, {}, test::TestMachine{screen.size()});
    Helper* helper = whole.program.TheHelper();
    ASSERT_NE(helper, nullptr);
    ASSERT_FALSE(helper->Missing());
    helper->Figure()->SetVoice(false);
    // Looked at between events while the welcome is on: where she stands and whether it is seen.
    int looks = 0;
    bool welcomeShown = false;
    QStringList faults;
    QTimer look;
    look.setInterval(20);
    lookNow = [&] {
        const HelperFigure* figure = helper->Figure();
        auto* who = qobject_cast<frmwho*>(QApplication::activeModalWidget());
        if (figure == nullptr || who == nullptr) return;
        // Every balloon while User Setup is up, on any page: on the screen and over none of what
        // the player clicks or types in.
        if (figure->BalloonShown()) {
            const QRect words = figure->Balloon().frameGeometry();
            const QString said = figure->BalloonText().left(30);
            if (!screen.contains(words)) faults << QStringLiteral("\"%1\" is off the screen").arg(said);
            for (const QWidget* control : who->findChildren<QWidget*>()) {
                if (!control->isVisible() || (qobject_cast<const QAbstractButton*>(control) == nullptr &&
                                              qobject_cast<const QLineEdit*>(control) == nullptr &&
                                              qobject_cast<const QAbstractItemView*>(control) == nullptr))
                    continue;
                const QRect box(control->mapToGlobal(QPoint()), control->size());
                if (words.intersects(box))
                    faults << QStringLiteral("\"%1\" at %2,%3 (%4x%5) covers %6")
                                  .arg(said)
                                  .arg(words.x())
                                  .arg(words.y())
                                  .arg(words.width())
                                  .arg(words.height())
                                  .arg(control->objectName());
            }
        }
        if (who->CurrentPage() > 1 || !figure->BalloonText().startsWith("Welcome to the world")) return;
        ++looks;
        const QRect at = figure->frameGeometry();
        if (!screen.contains(at))
            faults << QStringLiteral("she stands at %1,%2 (%3x%4)")
                          .arg(at.x())
                          .arg(at.y())
                          .arg(at.width())
                          .arg(at.height());
        // Her balloon goes when she has said it, before her next words.
        if (figure->BalloonShown()) {
            welcomeShown = true;
            if (!screen.contains(figure->Balloon().frameGeometry()))
                faults << QStringLiteral("her words are off the screen");
        }
        const QRect outline = figure->mask().boundingRect().translated(figure->pos());
        for (const QAbstractButton* button : who->findChildren<QAbstractButton*>())
            if (button->isVisible() &&
                outline.intersects(QRect(button->mapToGlobal(QPoint()), button->size())))
                faults << QStringLiteral("she covers ") + button->objectName();
    };
    QObject::connect(&look, &QTimer::timeout, lookNow);
    look.start();
    ASSERT_TRUE(whole.program.Start().Continue);
    look.stop();
    EXPECT_GT(looks, 0) << "the welcome was never spoken";
    EXPECT_TRUE(welcomeShown) << "her welcome was never shown";
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("; ")).toStdString();
}

TEST(HelperPlace, AtTheSmallScreens) {
    if (test::InScreenChild()) GTEST_SKIP();
    test::RunAtScreens(QStringLiteral("HelperPlaceChild.*"), {QSize(800, 600), QSize(1024, 768)});
}

}  // namespace
}  // namespace ovanta
