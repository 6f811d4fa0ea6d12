#pragma once

#include "layout/LayoutInputs.h"
#include "layout/TableLayout.h"

namespace ovanta {

// Places, sizes, fonts and tool bands of the table window's controls for the table in force.
// Starts from the design every time, so two runs give the same layout.
void LayoutControls(const LayoutInputs& inputs, const ControlDesign& design, TableLayout& layout);

// The peek panels and their hover zones, after the bankroll text is placed.
void PlacePeekPanels(const LayoutInputs& inputs, const ControlDesign& design, TableLayout& layout);

}  // namespace ovanta
