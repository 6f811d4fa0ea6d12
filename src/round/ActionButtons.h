#pragma once

#include "round/TableView.h"

namespace ovanta {

struct RoundContext;

// Switches one of the five action buttons with its tool. A button is switched on only at a human
// seat's turn (the current seat's first hand is the user's); off always. Returns whether the view
// was asked to change.
bool SetActionButton(RoundContext& ctx, ActionButton button, bool enable);

// The Insure tool follows the open insurance or Bust Out decision (InsuranceOfferOpen).
void SetInsureTool(RoundContext& ctx);

}  // namespace ovanta
