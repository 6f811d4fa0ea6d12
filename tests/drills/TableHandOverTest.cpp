#include "drills/TableHandOver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RecordingTableView.h"

namespace ovanta {
namespace {

TEST(PanelsAfterDrills, OptionsAndTheStrategyTableWindowDecide) {
    struct Case {
        ResumePanelInputs In;
        bool Error, Question, Second;
    };
    const Case cases[] = {
        {{false, false, 0, 1, 0, false, false}, true, false, false},
        {{false, false, 1, 1, 0, false, false}, false, false, false},  // error set 1
        {{false, false, 0, 0, 0, false, false}, false, false, false},  // window mode 0
        {{true, false, 1, 0, 0, false, false}, true, true, false},
        {{false, true, 1, 0, 0, true, false}, true, true, true},  // dealer at the top, Ultra-Real
        {{false, true, 1, 0, 0, true, true}, true, true, false},  // Head-On hides the second panel
        {{false, true, 1, 0, 1, true, false}, true, true, false},
    };
    for (const Case& c : cases) {
        const ResumePanels p = PanelsAfterDrills(c.In);
        EXPECT_EQ(p.ErrorPanel, c.Error);
        EXPECT_EQ(p.QuestionPanel, c.Question);
        EXPECT_EQ(p.SecondErrorPanel, c.Second);
    }
}

// The table's signs go while the drills are up; the felt and sprites go too unless kept.
TEST(TableHandOver, SuspendHidesTheSignsAndReleasesTheGraphicsUnlessKept) {
    for (bool keep : {false, true}) {
        RecordingTableView view;
        int released = 0;
        TableHandOverSteps steps;
        steps.ReleaseGraphics = [&] { ++released; };
        SuspendTable(view, keep, steps);
        EXPECT_EQ(view.Calls(),
                  (std::vector<std::string>{"ShowControl cmdlimit 0 off", "ShowControl cmdq 0 off",
                                            "ShowControl pnlerr 0 off", "ShowControl PnlErrB 0 off"}));
        EXPECT_EQ(released, keep ? 0 : 1);
    }
}

// Coming back: the signs as the options say, the hand money of every user seat (five hands each,
// through the round's drawing), every bankroll stack afresh, then the strategy and the window.
TEST(TableHandOver, ResumeRedrawsTheMoneyThenReloadsTheStrategy) {
    RecordingTableView view;
    std::vector<std::string> steps;
    TableHandOverSteps s;
    s.DrawHandMoney = [&](int hand, int mode) {
        steps.push_back("hand " + std::to_string(hand) + " " + std::to_string(mode));
    };
    std::size_t drawnBeforeForget = 0;
    s.ForgetDrawnStacks = [&] {
        steps.push_back("forget");
        drawnBeforeForget = view.Calls().size();
    };
    s.ReloadStrategy = [&] { steps.push_back("reload"); };
    s.MaximizeSmallScreen = [&] { steps.push_back("maximise"); };
    ResumeInputs in;
    in.Panels.Option113 = true;
    in.UserSpots = {18, 0, 30};
    in.Bankroll = Money::FromWhole(250);
    ResumeTable(view, in, s);
    EXPECT_EQ(view.CallsOf("ShowControl"),
              (std::vector<std::string>{"ShowControl cmdlimit 0 on", "ShowControl pnlerr 0 on",
                                        "ShowControl cmdq 0 on", "ShowControl PnlErrB 0 off"}));
    // The stacks are forgotten first, so the bankroll drawing repaints every one of them.
    ASSERT_EQ(view.Calls().size(), drawnBeforeForget + 1);
    EXPECT_EQ(view.Calls().back(), "DrawBankroll 250.00 -1 0");
    EXPECT_EQ(steps, (std::vector<std::string>{"hand 18 0", "hand 19 0", "hand 20 0", "hand 21 0",
                                               "hand 22 0", "hand 30 0", "hand 31 0", "hand 32 0",
                                               "hand 33 0", "hand 34 0", "forget", "reload", "maximise"}));
}

}  // namespace
}  // namespace ovanta
