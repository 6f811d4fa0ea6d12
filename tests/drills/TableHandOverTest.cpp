#include "drills/TableHandOver.h"

#include <gtest/gtest.h>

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

// The table's signs go while the drills are up and come back as the options say; the bankroll
// is drawn again.
TEST(TableHandOver, SuspendHidesTheSignsAndResumeShowsThemBack) {
    RecordingTableView view;
    SuspendTable(view);
    EXPECT_EQ(view.CallsOf("ShowControl"),
              (std::vector<std::string>{"ShowControl cmdlimit 0 off", "ShowControl cmdq 0 off",
                                        "ShowControl pnlerr 0 off", "ShowControl PnlErrB 0 off"}));
    RecordingTableView back;
    ResumePanelInputs in;
    in.Option113 = true;
    ResumeTable(back, in, Money::FromWhole(250));
    EXPECT_EQ(back.Calls(), (std::vector<std::string>{"ShowControl cmdlimit 0 on", "ShowControl pnlerr 0 on",
                                                      "ShowControl cmdq 0 on", "ShowControl PnlErrB 0 off",
                                                      "DrawBankroll 250.00 -1 0"}));
}

}  // namespace
}  // namespace ovanta
