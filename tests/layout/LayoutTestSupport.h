#pragma once

#include <initializer_list>

#include "layout/LayoutBuild.h"

namespace ovanta {

LayoutInputs MakeInputs(int tableFormat, int sizeClass, std::initializer_list<int> options = {});
// A fresh layout built from the inputs; the test fails when the build refuses them.
TableLayout BuildFresh(const LayoutInputs& inputs, const ControlDesign& design = {});
TableLayout BuildFresh(int tableFormat, int sizeClass, std::initializer_list<int> options = {});

}  // namespace ovanta
