/*
 * Opens both strategy configurators from the table's menu in a running program and checks that
 * turning to the tree page adds one page sound. The work inside the modal windows is a chain of
 * steps on an ExitDriver, queued and started before the menu click that brings the first window
 * up. The steps write their sound counts into locals of the loop pass, which the test compares
 * once the chain is done or has faulted. One journey serves both passes, so the second
 * configurator opens at a table that has already been through the first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>

#include "ExitDriver.h"
#include "Journey.h"
#include "MenuPath.h"
#include "betting/FRMSIMBET.h"
#include "betting/frmBetNew.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "shell/ToolBands.h"
#include "strategies/frmPlayAll.h"
#include "strategies/frmdefine.h"

namespace ovanta {
namespace {

using test::ExitDriver;
using test::ModalControl;

class ConfiguratorSound : public test::ProgramTest {};

// With Sound On (and a sound device), each page a configurator turns to plays the page sound.
TEST_F(ConfiguratorSound, APageTurnPlaysThePageSound) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::SoundOn, true);
        SetOption(p, Opt::SoundDevice, true);
    }));
    ASSERT_TRUE(j.UntilBet());
    const auto pageSounds = [&j] {
        const auto& played = j.Run().Sound().played;
        return std::count_if(played.begin(), played.end(), [](const auto& p) { return p.File == "fl4.wav"; });
    };
    // Each window reports its page through a different member. With neither of them modal the
    // answer is false, so a wait on this goes on.
    const auto onTreePage = [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* betting = qobject_cast<FRMSIMBET*>(modal))
            return betting->CurrentPage() == FRMSIMBET::TreePage;
        if (auto* playing = qobject_cast<frmdefine*>(modal))
            return playing->TargetPage() == frmdefine::TreePage;
        return false;
    };
    struct Case {
        const char* Menu;
        const char* Define;
        const char* Exit;
    };
    for (const Case c : {Case{"Betting Strategies (Complex)", "cmddefinebet", "cmdInit"},
                         Case{"Playing Strategies (Complex)", "cmddefine", "cmdExit"}}) {
        SCOPED_TRACE(c.Menu);
        // Both start at -1 so that a chain that never counts fails: afterTurn would be -1 against
        // an expected 0.
        long before = -1;
        long afterTurn = -1;
        const auto isConfigurator = [] {
            QWidget* modal = QApplication::activeModalWidget();
            return qobject_cast<FRMSIMBET*>(modal) != nullptr || qobject_cast<frmdefine*>(modal) != nullptr;
        };
        ExitDriver d;
        d.Await("the strategies window",
                [] {
                    QWidget* modal = QApplication::activeModalWidget();
                    return qobject_cast<frmBetNew*>(modal) != nullptr ||
                                   qobject_cast<frmPlayAll*>(modal) != nullptr
                               ? modal
                               : nullptr;
                })
            .Click("Define/Edit Strategies", ModalControl(c.Define))
            .Until("the configurator", isConfigurator)
            .Then("count", [&] { before = pageSounds(); })
            .Click("New", ModalControl("new"))
            .Until("the tree page", onTreePage)
            .Then("count again", [&] { afterTurn = pageSounds(); })
            .CloseBox()
            .Until("the strategies window again", [&] { return !isConfigurator(); })
            .Click("Exit", ModalControl(c.Exit));
        d.Start();
        test::ClickMenuPath(j.Window(), j.Window().Tools().MenuPopup(),
                            {QStringLiteral("Strategies"), QString::fromLatin1(c.Menu)});
        ASSERT_TRUE(j.ClickBar(QStringLiteral("Menu")));
        // A fault ends the wait too, so a step that fails is reported by its own text below and
        // not as a timeout after a minute.
        ASSERT_TRUE(j.Until([&] { return d.Done() || !d.Fault().empty(); }, 60000, "the steps"));
        EXPECT_EQ(d.Fault(), "");
        // Exactly one more: with 2 sounds counted before the click on New, 3 are expected, so a
        // silent turn and a doubled sound both fail.
        EXPECT_EQ(afterTurn, before + 1);
        j.Front();
    }
    EXPECT_EQ(j.TakesABetAndDeals(), "");
}

}  // namespace
}  // namespace ovanta
