#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/Money.h"

namespace ovanta {

// Reads a number the way a user types it into a box: blanks around it, one sign ("+" or "-",
// before or after a leading "$"), digits with "," between them as thousands separators in the
// whole part, and at most one "." with digits after it. Any other text, an empty or blank one
// included, is not a number. Never throws; a value beyond the target type gives nullopt.
// Integers and Money round the extra decimals half to even, as the original's conversions did.
template <typename T>
std::optional<T> ParseNumber(std::string_view text);

template <>
std::optional<std::int16_t> ParseNumber<std::int16_t>(std::string_view text);
template <>
std::optional<std::int32_t> ParseNumber<std::int32_t>(std::string_view text);
template <>
std::optional<std::int64_t> ParseNumber<std::int64_t>(std::string_view text);
// Four decimals.
template <>
std::optional<Money> ParseNumber<Money>(std::string_view text);
// For values that are not money and may carry more decimals (ratios, drill answers).
template <>
std::optional<double> ParseNumber<double>(std::string_view text);

// True when the text reads as a number at all, whatever its size.
bool IsNumeric(std::string_view text);

}  // namespace ovanta
