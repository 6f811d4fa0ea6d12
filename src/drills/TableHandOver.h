#pragma once

#include "base/Money.h"
#include "round/TableView.h"

namespace ovanta {

// What decides which of the table's accuracy panels come back after the drills.
struct ResumePanelInputs {
    bool Option113 = false;
    bool Option119 = false;
    int ErrorTableSet = 0;
    int TableWindowMode = 0;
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

// The table hands the screen to the drills: the limit sign, "?" and both accuracy panels go. The
// drills work on copies, so the table's graphics, layout, decks and strategy stay as they are.
void SuspendTable(TableView& view);
// The drills hand the screen back: the limit sign and the panels of PanelsAfterDrills come back,
// and the bankroll is drawn again.
void ResumeTable(TableView& view, const ResumePanelInputs& panels, Money bankroll);

}  // namespace ovanta
