#include "shell/StartupState.h"

namespace ovanta {

std::array<Money, 7> StartupState::ChipValuesOf(bool twoFiftyChips) {
    return {Money::FromWhole(1000),
            Money::FromWhole(500),
            Money::FromWhole(100),
            Money::FromWhole(25),
            Money::FromWhole(5),
            Money::FromWhole(1),
            Money::FromCents(twoFiftyChips ? 250 : 50)};
}

void LoadWorkingTallies(const PlayerRecord& record, StartupState& state) {
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 2; ++column) {
            state.WorkingTallies[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                record.DecisionTallies.Categories[PlayerRecord::TallyIndex(row, column)];
        }
    }
    state.AccuracyCounts = record.DecisionTallies.Totals;
}

}  // namespace ovanta
