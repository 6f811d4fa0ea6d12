/*
 * Tests whether a file can be read by really opening it, and writes 16-bit numbers as text.
 */
#include "platform/SystemServices.h"

#include <fstream>
#include <system_error>

namespace ovanta {

bool FileExists(const std::filesystem::path& path) {
    if (path.empty()) return false;
    std::error_code ec;
    // On some systems a folder opens as a stream too, so the type is tested first.
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    const std::ifstream in(path, std::ios::binary);
    return in.is_open();
}

std::string IntToText(std::int16_t n) {
    return std::to_string(n);
}

}  // namespace ovanta
