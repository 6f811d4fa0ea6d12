#include "round/RoundGuards.h"

namespace ovanta {

void MoveRoundTo(TableModel& model, RoundPhase phase) {
    model.Phase = phase;
    ++model.RoundEpoch;
}

void BatchDrawGuard::CloseLeftOpen(TableView& view) {
    for (int open = view.OpenBatches(); open > 0; --open)
        view.EndBatchDraw();
}

}  // namespace ovanta
