#include "drills/TableHandOver.h"

namespace ovanta {

ResumePanels PanelsAfterDrills(const ResumePanelInputs& in) {
    ResumePanels p;
    p.ErrorPanel = !in.Option113 && in.ErrorTableSet != 1 && in.TableWindowMode != 0;
    if (in.Option113 || in.Option119) {
        p.ErrorPanel = true;
        p.QuestionPanel = true;
        p.SecondErrorPanel = in.DealerSide == 0 && in.UltraReal && !in.HeadOn;
    }
    return p;
}

void SuspendTable(TableView& view) {
    for (TableControl control : {TableControl::LimitSign, TableControl::Question, TableControl::ErrorPanel,
                                 TableControl::ErrorPanelB})
        view.ShowControl(control, false);
}

void ResumeTable(TableView& view, const ResumePanelInputs& panels, Money bankroll) {
    view.ShowControl(TableControl::LimitSign, true);
    const ResumePanels shown = PanelsAfterDrills(panels);
    view.ShowControl(TableControl::ErrorPanel, shown.ErrorPanel);
    view.ShowControl(TableControl::Question, shown.QuestionPanel);
    view.ShowControl(TableControl::ErrorPanelB, shown.SecondErrorPanel);
    view.DrawBankroll(bankroll, -1, DrawMode::Show);
}

}  // namespace ovanta
