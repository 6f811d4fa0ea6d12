#include "base/Random.h"

#include <utility>

namespace ovanta {

double RandomEngine::Rnd() {
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

int RandomEngine::Uniform(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // Reject the low values that would make some results one draw more likely than others.
    const std::uint64_t threshold = (0 - span) % span;
    std::uint64_t draw = m_engine();
    while (draw < threshold)
        draw = m_engine();
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(draw % span));
}

}  // namespace ovanta
