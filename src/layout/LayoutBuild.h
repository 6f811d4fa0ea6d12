#pragma once

#include <string>

#include "layout/ControlLayout.h"
#include "layout/LayoutInputs.h"
#include "layout/TableLayout.h"

namespace ovanta {

// Computes the whole table geometry for the inputs' table format and size class, in place:
// card and bet places a format does not use keep the values of an earlier build. Works on
// MakeConsistent(inputs) and changes nothing else: no money, no saved record. Returns an error
// text (and leaves the layout untouched) when the inputs cannot be laid out.
std::string BuildTableLayout(const LayoutInputs& inputs, TableLayout& layout,
                             const ControlDesign& design = {});

}  // namespace ovanta
