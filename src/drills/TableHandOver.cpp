/*
 * Clears the table's signs and panels away before the drills and brings them back afterwards.
 * SuspendTable hides four controls and may release the graphics; ResumeTable shows the controls
 * that the options call for, then redraws the money and runs the optional steps in a fixed order.
 */
#include "drills/TableHandOver.h"

namespace ovanta {

ResumePanels PanelsAfterDrills(const ResumePanelInputs& in) {
    ResumePanels p;
    p.ErrorPanel = !in.Option113 && in.ErrorTableSet != 1 && in.TableWindowMode != 0;
    // Either option overrides the result above, so the error panel shows even where the first rule
    // hid it.
    if (in.Option113 || in.Option119) {
        p.ErrorPanel = true;
        p.QuestionPanel = true;
        p.SecondErrorPanel = in.DealerSide == 0 && in.UltraReal && !in.HeadOn;
    }
    return p;
}

void SuspendTable(TableView& view, bool keepGraphics, const TableHandOverSteps& steps) {
    for (TableControl control : {TableControl::LimitSign, TableControl::Question, TableControl::ErrorPanel,
                                 TableControl::ErrorPanelB})
        view.ShowControl(control, false);
    if (!keepGraphics && steps.ReleaseGraphics) steps.ReleaseGraphics();
}

void ResumeTable(TableView& view, const ResumeInputs& in, const TableHandOverSteps& steps) {
    view.ShowControl(TableControl::LimitSign, true);
    const ResumePanels shown = PanelsAfterDrills(in.Panels);
    view.ShowControl(TableControl::ErrorPanel, shown.ErrorPanel);
    view.ShowControl(TableControl::Question, shown.QuestionPanel);
    view.ShowControl(TableControl::ErrorPanelB, shown.SecondErrorPanel);
    if (steps.DrawHandMoney) {
        // Every seat the user plays, the third one too: its money lies on the table as well.
        for (const std::int16_t first : {in.UserSpots.First, in.UserSpots.Second, in.UserSpots.Third}) {
            // A seat of 0 or less is not in use; otherwise five consecutive hands are drawn, so 6
            // covers 6 to 10.
            if (first <= 0) continue;
            for (int hand = first; hand <= first + 4; ++hand)
                steps.DrawHandMoney(hand, 0);
        }
    }
    if (steps.ForgetDrawnStacks) steps.ForgetDrawnStacks();
    view.DrawBankroll(in.Bankroll, -1, DrawMode::Show);
    if (steps.ReloadStrategy) steps.ReloadStrategy();
    if (steps.MaximizeSmallScreen) steps.MaximizeSmallScreen();
}

}  // namespace ovanta
