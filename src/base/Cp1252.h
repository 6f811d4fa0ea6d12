#pragma once

#include <string>
#include <string_view>

namespace ovanta {

// The record files keep text in Windows-1252; the program works in UTF-8.
std::string Cp1252ToUtf8(std::string_view bytes);
// Characters with no Windows-1252 form become '?'; invalid UTF-8 bytes count as one character each.
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace ovanta
