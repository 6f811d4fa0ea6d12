#pragma once

#include <string>
#include <string_view>

#include "base/Money.h"

namespace ovanta {

// Shows a number in one of the program's display patterns:
//   "0" a required digit, "#" an optional digit, "," (between digits) thousands grouping,
//   "." the decimal point, "%" multiplies by 100 and shows a percent sign, "e-"/"e+" scientific
//   notation (one digit before the point; the exponent's sign always with "e+", only when
//   negative with "e-"); any other character, such as "$", stands as it is.
//   Up to three sections split by ";" serve positive, negative and zero values; a negative section
//   shows the magnitude with its own signs, "[...]" colour marks are left to the caller and "_x"
//   gives a blank. "Currency" is "$#,##0.00" and "percent" is "0.00%".
// Values round to the last digit shown, half to even (the program's one rounding rule), so
// 2.5 in "0" shows as 2 and 0.125 in "0.00" as 0.12. A negative value gets a leading minus sign
// ("-$1,234") unless it rounds to zero. A pattern of optional digits shows zero as nothing.
// Doubles are read to 15 significant digits first, so 0.1 + 0.2 counts as 0.3; NaN and
// infinities give an empty text.
std::string FormatNumber(Money value, std::string_view pattern);
std::string FormatNumber(double value, std::string_view pattern);

}  // namespace ovanta
