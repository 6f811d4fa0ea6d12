/*
 * Passes button and Insure tool changes on to the view, testing whose turn it is only when a
 * button is switched on.
 */
#include "round/ActionButtons.h"

#include "round/RoundContext.h"

namespace ovanta {

bool SetActionButton(RoundContext& ctx, ActionButton button, bool enable) {
    const TableModel& table = ctx.Table;
    if (enable) {
        const int first = FirstHandOfSeat(table.CurrentSeat);
        // The range is tested first, so a seat without a valid hand slot is refused before the
        // lookup.
        if (first < 0 || first >= kHandSlots ||
            table.SeatKinds.at(static_cast<std::size_t>(first)) != SeatKind::Human)
            return false;
    }
    ctx.View.SetActionButton(button, enable);
    return true;
}

void SetInsureTool(RoundContext& ctx) {
    ctx.View.SetInsureTool(ctx.Table.InsuranceOfferOpen);
}

}  // namespace ovanta
