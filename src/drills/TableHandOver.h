#pragma once

#include <functional>

#include "base/Money.h"
#include "round/HandSlots.h"
#include "round/TableView.h"

namespace ovanta {

// What decides which of the table's accuracy panels come back after the drills.
struct ResumePanelInputs {
    bool Option113 = false;
    bool Option119 = false;
    int ErrorTableSet = 0;
    int TableWindowMode = 0;  // as the strategy-table window last left it
    int DealerSide = 0;
    bool UltraReal = false;  // option 184
    bool HeadOn = false;     // option 150
};

struct ResumePanels {
    bool ErrorPanel = false;        // pnlerr
    bool QuestionPanel = false;     // cmdq
    bool SecondErrorPanel = false;  // PnlErrB
};

// The panels the table shows again when the drills hand the screen back.
ResumePanels PanelsAfterDrills(const ResumePanelInputs& in);

// The table's own steps of the hand-over; an unset step is skipped.
struct TableHandOverSteps {
    // Releases the table's felt and sprites; the rebuild after the drills makes them again.
    std::function<void()> ReleaseGraphics;
    // The round's hand-money drawing (bet stacks and the seat's money text) for one hand.
    std::function<void(int hand, int mode)> DrawHandMoney;
    // Forgets the bankroll stacks as last drawn, so that the next drawing repaints every stack.
    std::function<void()> ForgetDrawnStacks;
    std::function<void()> ReloadStrategy;
    std::function<void()> MaximizeSmallScreen;
};

// The table hands the screen to the drills: the limit sign, "?" and both accuracy panels go, and
// the felt and sprites are released unless option 159 keeps them. The drills work on copies, so
// the table's layout, card positions and count stay as they are; a drill's Decks bar sets the
// player's decks and strategy only until the drills close.
void SuspendTable(TableView& view, bool keepGraphics, const TableHandOverSteps& steps);

struct ResumeInputs {
    ResumePanelInputs Panels;
    UserSeats UserSpots;
    Money Bankroll;
};

// The drills hand the screen back: the limit sign and the panels of PanelsAfterDrills come back,
// the hand money of the user's seats and every bankroll stack are drawn afresh, the strategy is
// reloaded and a small screen is maximised again.
void ResumeTable(TableView& view, const ResumeInputs& in, const TableHandOverSteps& steps);

}  // namespace ovanta
