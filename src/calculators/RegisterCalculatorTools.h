#pragma once

#include <functional>

class QWidget;

namespace ovanta {

class TableTools;

// The calculators' table tools: "risk of ruin calculator", "dealer probabilities", "advantage
// calculator". `introduce` is the helper's introduction of a window's screen, `hideHelper` moves
// the helper out of the way (either empty: none).
void RegisterCalculatorTools(TableTools& tools, std::function<void(QWidget*, int)> introduce = {},
                             std::function<void()> hideHelper = {});

}  // namespace ovanta
