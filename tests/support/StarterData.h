#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace ovanta::test {

// The built starter data, found through the assets folder the test's run names. A folder compiled
// in would be an absolute path, different in every clone, and every file using it would miss the
// compiler cache.
inline std::filesystem::path StarterDataFolder() {
    const char* assets = std::getenv("OVANTA_ASSETS");
    if (assets == nullptr || *assets == 0) throw std::runtime_error("OVANTA_ASSETS names no assets folder");
    return std::filesystem::path(assets) / "data";
}

}  // namespace ovanta::test
