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

}  // namespace ovanta
