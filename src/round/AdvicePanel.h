#pragma once

namespace ovanta {

// The play-accuracy panel's look after a check.
enum class AdvicePanel { Unchanged, Normal, Error, CloseCall };

}  // namespace ovanta
