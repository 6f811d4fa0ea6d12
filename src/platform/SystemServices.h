#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace ovanta {

// True exactly when path names a file that can be opened for reading: a missing file, an empty
// path or a folder give false. Never throws.
bool FileExists(const std::filesystem::path& path);

// The decimal text of n, with a leading "-" for negative numbers and no blank.
std::string IntToText(std::int16_t n);

// Fixed places that callers reach at start-up, at dialog closing and at the deal; they do nothing.
// No progress text is shown anywhere.
inline void ShowWaitText(std::string_view /*text*/) {}
inline void DialogClosed() {}
inline void DealHook(std::int16_t /*step*/) {}

}  // namespace ovanta
