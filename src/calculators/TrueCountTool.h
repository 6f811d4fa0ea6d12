#pragma once

#include <functional>

namespace ovanta {

class TableTools;
struct PlayCheckState;

// The table tool "true count calculator". check: the table's play checker state (null where no
// round is played: the window then has no error to explain); hideHelper may be empty.
void RegisterTrueCountTool(TableTools& tools, const PlayCheckState* check, std::function<void()> hideHelper);

}  // namespace ovanta
