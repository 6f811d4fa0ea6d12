#pragma once

#include <filesystem>

namespace ovanta {

// The folder of the sibling strategy generator's strategies, named in the data folder's ovanta.ini
// as [StrategyGenerator] Folder= (a relative path from the data folder); empty when it is not set
// (then no generator strategies exist).
std::filesystem::path ReadGeneratorFolder(const std::filesystem::path& dataFolder);

}  // namespace ovanta
