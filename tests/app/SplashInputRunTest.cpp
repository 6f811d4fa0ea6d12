#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "ProgramRun.h"
#include "helper/Helper.h"
#include "helper/HelperFigure.h"
#include "shell/NewPlayer.h"
#include "shell/frmwho.h"
#include "support/SystemInput.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

using SplashInputTest = test::ProgramTest;

// A new user's first start with the intro picture's real times: while it shows and she greets, the
// person presses Alt+U (New User's letter) and a letter, then clicks on the picture. The click
// brings the player list at once, and none of the keys becomes text in its name box: the name is
// the one typed there.
TEST_F(SplashInputTest, KeysOnTheIntroPictureAreNoTextAndAClickMovesOn) {
    QElapsedTimer sinceClick;
    qint64 listAfterMs = -1;
    QString boxAtFirst;
    QString named;
    test::WholeProgram* running = nullptr;
    test::WholeProgram run(
        m_data, m_lock,
        [&](frmwho& who) {
            listAfterMs = sinceClick.isValid() ? sinceClick.elapsed() : -1;
            auto* names = test::Child<QLineEdit>(who, "optNames");
            boxAtFirst = names->text();
            test::SystemInput::Click(*names, names->rect().center());
            test::SystemInput::Type(QStringLiteral("Una"));
            test::SystemInput::Settle(50);
            named = names->text();
            test::Click(who, "cmdCancel");
        },
        nullptr,
        [&running, &sinceClick](ProgramChoices& choices) {
            // The intro picture for as long as a person sees it.
            choices.Start.Setup.Timing.Factor = 1;
            choices.StartHooks = [hooks = choices.StartHooks, &running, &sinceClick](StartupHooks& h,
                                                                                     frmtable& table) {
                hooks(h, table);
                h.SetupShown = [shown = h.SetupShown, &running, &sinceClick](frmwho& who) {
                    shown(who);
                    // Looked at between events: once she speaks over the picture, the person's input.
                    auto* look = new QTimer(&who);
                    look->setInterval(10);
                    QObject::connect(look, &QTimer::timeout, &who, [look, &who, &running, &sinceClick] {
                        const Helper* helper = running != nullptr ? running->program.TheHelper() : nullptr;
                        if (helper == nullptr || helper->Figure() == nullptr || who.CurrentPage() != 0 ||
                            QGuiApplication::focusWindow() != who.windowHandle() ||
                            !helper->Figure()->BalloonText().startsWith("Welcome to the world"))
                            return;
                        look->stop();
                        test::SystemInput::TapKey(Qt::Key_U, Qt::AltModifier, QStringLiteral("u"));
                        test::SystemInput::Type(QStringLiteral("x"));
                        test::SystemInput::Settle(100);
                        auto* picture = test::Child<QLabel>(who, "SSPanel7");
                        sinceClick.start();
                        test::SystemInput::Click(*picture, picture->rect().center());
                    });
                    look->start();
                };
            };
        });
    running = &run;
    ASSERT_NE(run.program.TheHelper(), nullptr);
    run.program.TheHelper()->Figure()->SetVoice(false);
    EXPECT_FALSE(run.Start());
    ASSERT_TRUE(sinceClick.isValid()) << "she never spoke over the intro picture";
    EXPECT_EQ(boxAtFirst.toStdString(), kTypeNameHere);
    EXPECT_EQ(named.toStdString(), "Una");
    // Her greeting holds the click back for its pauses (two and three seconds), not for the picture's
    // eighteen seconds.
    EXPECT_GE(listAfterMs, 0);
    EXPECT_LT(listAfterMs, 8000) << "the player list came " << listAfterMs << " ms after the click";
}

}  // namespace
}  // namespace ovanta
