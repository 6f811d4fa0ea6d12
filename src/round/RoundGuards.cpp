#include "round/RoundGuards.h"

namespace ovanta {

void MoveRoundTo(TableModel& model, RoundPhase phase) {
    model.Phase = phase;
    ++model.RoundEpoch;
}

}  // namespace ovanta
