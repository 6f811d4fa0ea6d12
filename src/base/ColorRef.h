#pragma once

#include <cstdint>

namespace ovanta {

// The stored colour form of the record files: red + 256 x green + 65536 x blue.
constexpr std::uint32_t ColorRef(int r, int g, int b) {
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
           (static_cast<std::uint32_t>(b) << 16);
}

}  // namespace ovanta
