#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ovanta {

// One strategy that comes with the program: USP<Number>.dat of the data folder, shown under
// Folder in the strategy trees. These files are data of the program; nothing writes them.
struct CatalogueStrategy {
    std::int16_t Number;
    std::string_view Caption;
    std::string_view Folder;
};

// The included strategies in the order of the trees, folder by folder.
std::span<const CatalogueStrategy> StrategyCatalogue();

// The folders under "Primary Counting Strategies", in order. No caption reads as a whole number
// or begins with "X", so a folder's key never passes for a strategy's.
std::span<const std::string_view> CatalogueFolders();

// The catalogue entry of a number, or nullptr.
const CatalogueStrategy* FindCatalogueStrategy(int number);

}  // namespace ovanta
