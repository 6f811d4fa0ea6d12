#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shuffle/ShuffleRecord.h"

namespace ovanta {

// A shuffle written as readable lines, one step each, for the starter shuffles and for tests:
//   name Six-deck riffle and restack
//   start decks=6 penetration=75 pm=13
//   top from=1 to=2
//   riffle-restack from=2 to=4 pairs=3 split=4 grabpm=3 drops=80/17/3/0
//   grab from=4 to=5 percent=50 pm=4      (cards=26 for a number of cards; "keep" holds it in hand)
//   riffle from=5 to=4 drops=80/17/3/0
//   strip from=4 top=13 pm=3              (bottom=13 as well strips top and bottom)
//   plug from=3 to=4 percent=50 pm=6      (or cards=...)
//   bottom from=3 to=4 ; stepladder as riffle-restack with pairs=-3 for "Top First"
// Blank lines and lines starting with '#' are skipped. The first line naming no known step, a
// key the step does not take, a number out of 16 bits or more than 76 steps is an error.
struct ShuffleScriptResult {
    std::optional<ShuffleRecord> Shuffle;
    std::string Error;  // "line N: ..." when Shuffle is empty
};
ShuffleScriptResult ParseShuffleScript(std::string_view text);

}  // namespace ovanta
