#pragma once

#include <functional>

class QWidget;

namespace ovanta {

class TableTools;

// The calculators' table tools: "risk of ruin calculator", "dealer probabilities", "advantage
// calculator". `introduce` is the helper's introduction of a window's screen (empty: none).
void RegisterCalculatorTools(TableTools& tools, std::function<void(QWidget*, int)> introduce = {});

}  // namespace ovanta
