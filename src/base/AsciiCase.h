#pragma once

#include <algorithm>
#include <string_view>

namespace ovanta {

// Case folding of ASCII letters only, the way file names and format names are compared; bytes of
// other characters compare as they are.
constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool EqualsNoCaseAscii(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace ovanta
