/*
 * Turns a deal click or a pointer move into a plan built only from the arguments; the caller must
 * carry it out.
 */
#include "table_input/DealControl.h"

namespace ovanta {

DealClickPlan DecideDealClick(int button, const DealClickState& s) {
    DealClickPlan plan;
    if (button != 1 || s.InputPaused) return plan;
    // Set before the later checks, so a left click that ends up doing nothing else still clears
    // the status.
    plan.ClearStatus = true;
    if (s.Tournament && !s.GoReadsPause) return plan;
    if (!s.GameStarted) {
        plan.SetContinueRequested = true;
        return plan;
    }
    if (s.HandInProgress) return plan;
    if (!s.TableReady) {
        plan.SetTableReady = true;
        return plan;
    }
    if (s.StepAllowed) {
        plan.SetContinueRequested = s.TurnTaking;
        plan.RunStep = true;
        return plan;
    }
    // A betting phase runs: it deals when it ends.
    plan.SetContinueRequested = true;
    return plan;
}

MenuBandMove MoveOverDealControl(int y, bool ultraReal, bool handInProgress, bool bandShown) {
    MenuBandMove move;
    move.Shown = bandShown;
    if (ultraReal || handInProgress) return move;
    move.Moved = true;
    // ShowBand and HideBand mark changes only: at y 27 a hidden band gives ShowBand, while a shown
    // one just gets TableTop -23 again.
    if (y < 28) {
        move.ShowBand = !bandShown;
        move.TableTop = -kMenuBandHeight;
        move.Shown = true;
    } else {
        move.HideBand = bandShown;
        move.TableTop = 0;
        move.Shown = false;
    }
    return move;
}

}  // namespace ovanta
