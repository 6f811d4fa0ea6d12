/*
 * Holds the fixed list of included strategies and the folders they are shown under, and answers
 * lookups by number. Both tables are built from the same folder constants, so an entry's Folder
 * matches a name in kFolders exactly. The spans and pointers handed out refer to constants that
 * live as long as the program, so callers own and free nothing.
 */
#include "engine/StrategyCatalogue.h"

#include <array>

namespace ovanta {
namespace {

constexpr std::string_view kBasic = "Basic Strategies";
constexpr std::string_view kHighLow = "High-Low Counts";
constexpr std::string_view kExpert = "Expert Counts";
constexpr std::string_view kSilverFox = "Silver Fox Counts";
constexpr std::string_view kUnbalancedZen = "Unbalanced Zen Counts";
constexpr std::string_view kOmega = "Omega II Counts";
constexpr std::string_view kZelk = "ZELK";
constexpr std::string_view kVariants = "Game Variants";
constexpr std::string_view kRedSevenZen = "Red Seven and Zen Counts";
constexpr std::string_view kHiOpt = "Hi-Opt Counts";
constexpr std::string_view kKiss = "KISS Counts";

// Keeps the order in which the folders first appear in kCatalogue; a new folder needs its place in
// both.
constexpr std::array<std::string_view, 11> kFolders = {
    kBasic, kHighLow,  kExpert,      kSilverFox, kUnbalancedZen, kOmega,
    kZelk,  kVariants, kRedSevenZen, kHiOpt,     kKiss,
};

// The size must grow with each entry added. Too large a size would compile and leave a blank entry
// with number 0 at the end.
constexpr std::array<CatalogueStrategy, 29> kCatalogue = {{
    {0, "Composite Basic Strategy", kBasic},
    {5, "Complete Basic Strategy", kBasic},
    {30112, "Mimic Dealer Strategy", kBasic},
    {30113, "Never Bust Strategy", kBasic},
    {30114, "Average Player", kBasic},
    {30, "Basic High-Low", kHighLow},
    {31, "Complete High-Low", kHighLow},
    {32, "Complete Halves", kHighLow},
    {35, "94 Basic High-Low", kHighLow},
    {40, "Expert Count", kExpert},
    {70, "Silver Fox Single Deck", kSilverFox},
    {71, "Silver Fox Multiple Deck", kSilverFox},
    {60, "UBZ11 Composite", kUnbalancedZen},
    {61, "UBZ11 Single Deck", kUnbalancedZen},
    {6, "Basic Omega II", kOmega},
    {7, "Advanced Omega II", kOmega},
    {67, "OK", kZelk},
    {90, "Spanish 21", kVariants},
    {91, "Super Fun 21", kVariants},
    {80, "Adv. Red7, 1&2 Deck", kRedSevenZen},
    {81, "Adv. Red7, Shoe", kRedSevenZen},
    {2, "Basic Zen Count", kRedSevenZen},
    {3, "Complete Zen Count", kRedSevenZen},
    {82, "Hi-Lo Lite", kRedSevenZen},
    {83, "'98 Zen Count", kRedSevenZen},
    {20, "Hi-Opt I Count", kHiOpt},
    {22, "Hi-Opt II Count", kHiOpt},
    {51, "KISS Stage II", kKiss},
    {52, "KISS Stage III", kKiss},
}};

}  // namespace

std::span<const CatalogueStrategy> StrategyCatalogue() {
    return kCatalogue;
}

std::span<const std::string_view> CatalogueFolders() {
    return kFolders;
}

// Searches from the front because the numbers follow the trees and are not sorted. The argument is
// an int, so a number too large for the stored 16 bits simply finds nothing.
const CatalogueStrategy* FindCatalogueStrategy(int number) {
    for (const CatalogueStrategy& s : kCatalogue)
        if (s.Number == number) return &s;
    return nullptr;
}

}  // namespace ovanta
