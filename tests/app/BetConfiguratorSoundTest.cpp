/*
 * Drives the betting configurator from the menu to its tree page and compares how often fl4.wav
 * was played before and after the page turn. The dialogs are modal, so an ExitDriver carries out
 * the steps while they are open, and the counts are taken inside those steps. The driver and the
 * menu path are set up before the click on Menu that sets them going.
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

namespace ovanta {
namespace {

using test::ExitDriver;
using test::ModalControl;

class BetConfiguratorSound : public test::ProgramTest {};

// With Sound On (and a sound device), each page the betting configurator turns to plays the page sound.
TEST_F(BetConfiguratorSound, APageTurnPlaysThePageSound) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::SoundOn, true);
        SetOption(p, Opt::SoundDevice, true);
    }));
    ASSERT_TRUE(j.UntilBet());
    // Counts over everything played since the program started, so only the difference between two
    // calls says what a step added.
    const auto pageSounds = [&j] {
        const auto& played = j.Run().Sound().played;
        return std::count_if(played.begin(), played.end(), [](const auto& p) { return p.File == "fl4.wav"; });
    };
    // No count can be -1: if neither counting step ran, the last check would compare -1 with 0 and
    // fail.
    long before = -1;
    long afterTurn = -1;
    ExitDriver d;
    d.Await("Betting Strategies", test::Modal<frmBetNew>())
        .Click("Define/Edit Strategies", ModalControl("cmddefinebet"))
        .Await("the configurator", test::Modal<FRMSIMBET>())
        .Then("count", [&] { before = pageSounds(); })
        .Click("New", ModalControl("new"))
        .Until("the tree page",
               [] {
                   // With no modal window, or another dialog in front, the cast gives null and the
                   // wait goes on.
                   auto* window = qobject_cast<FRMSIMBET*>(QApplication::activeModalWidget());
                   return window && window->CurrentPage() == FRMSIMBET::TreePage;
               })
        .Then("count again", [&] { afterTurn = pageSounds(); })
        .CloseBox()
        .Await("Betting Strategies again", test::Modal<frmBetNew>())
        .Click("Exit", ModalControl("cmdInit"));
    d.Start();
    test::ClickMenuPath(j.Window(), j.Window().Tools().MenuPopup(),
                        {QStringLiteral("Strategies"), QStringLiteral("Betting Strategies (Complex)")});
    ASSERT_TRUE(j.ClickBar(QStringLiteral("Menu")));
    // A fault ends the wait too, so a failed step shows in the next check instead of running out
    // the 60 seconds.
    ASSERT_TRUE(j.Until([&] { return d.Done() || !d.Fault().empty(); }, 60000, "the steps"));
    EXPECT_EQ(d.Fault(), "");
    EXPECT_EQ(afterTurn, before + 1);
    EXPECT_EQ(j.TakesABetAndDeals(), "");
}

}  // namespace
}  // namespace ovanta
