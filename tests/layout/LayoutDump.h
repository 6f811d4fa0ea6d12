#pragma once

#include <string>

#include "layout/TableLayout.h"

namespace ovanta {

// The layout as text, one value group a line, for the golden files.
std::string DumpTableLayout(const TableLayout& layout, const SeatAssignment& seats);

}  // namespace ovanta
