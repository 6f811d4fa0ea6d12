#pragma once

#include <array>
#include <cstdint>

namespace ovanta {

// The play checker's tallies of the session.
struct PlayCheckTallies {
    // [category 0..15][0 decisions, 1 errors].
    std::array<std::array<std::int16_t, 2>, 16> SessionTallies{};
    // Playing decisions, playing errors, betting decisions, betting errors.
    std::array<std::int32_t, 4> SessionTotals{};
};

}  // namespace ovanta
