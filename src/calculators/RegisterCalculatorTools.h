#pragma once

namespace ovanta {

class TableTools;

// The calculators' table tools: "dealer probabilities", "advantage calculator".
void RegisterCalculatorTools(TableTools& tools);

}  // namespace ovanta
