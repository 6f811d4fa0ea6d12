#pragma once

#include <initializer_list>

#include "layout/LayoutBuild.h"
#include "layout/SeatModel.h"

namespace ovanta {

// Inputs seated as the table model would seat them.
LayoutInputs MakeInputs(int tableFormat, int sizeClass, std::initializer_list<int> options = {});
// The inputs with the seats AssignSeats gives them (after options were changed).
LayoutInputs Seated(LayoutInputs inputs);
// A fresh layout built from the inputs, seated anew; the test fails when the build refuses them.
TableLayout BuildFresh(const LayoutInputs& inputs, const ControlDesign& design = {});
TableLayout BuildFresh(int tableFormat, int sizeClass, std::initializer_list<int> options = {});

}  // namespace ovanta
