#pragma once

#include <filesystem>

namespace ovanta {

// The folder of the sibling strategy generator's strategies: the settings value
// "StrategyGenerator/Folder", empty when it is not set (then no generator strategies exist).
std::filesystem::path ReadGeneratorFolder();

}  // namespace ovanta
