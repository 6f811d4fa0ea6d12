#pragma once

#include <cstdint>

namespace ovanta {

// A boolean field of the record files: 16 bits, -1 for true and 0 for false. The stored value is
// kept as read, so that any other non-zero value also counts as true and is written back unchanged.
struct Bool16 {
    std::int16_t raw = 0;

    constexpr Bool16() = default;
    constexpr Bool16(bool value) : raw(value ? std::int16_t{-1} : std::int16_t{0}) {}  // NOLINT: implicit

    constexpr bool Get() const { return raw != 0; }
    constexpr explicit operator bool() const { return raw != 0; }

    friend bool operator==(const Bool16&, const Bool16&) = default;
};

}  // namespace ovanta
