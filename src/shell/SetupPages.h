#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/PlayerRecord.h"

namespace ovanta {

// What the three set-up pages of the User Setup window decide: the table format, the expertise
// and the casino whose rules the table uses.
namespace SetupPages {

inline constexpr std::array<const char*, 5> kFormatTabs = {"Ultra-Real", "Dealer at Top", "Dealer at Left",
                                                           "Dealer at Rgt", "Special Games"};

// One picture of the table format page.
struct FormatPicture {
    int Picture;  // tab1pic index
    int Tab;      // index into kFormatTabs
    std::int16_t TableFormat;
    const char* Caption;
};

// In the order they show on their tabs.
const std::vector<FormatPicture>& FormatPictures();
const FormatPicture* FindFormatPicture(int picture);

inline constexpr int kHeadOnPicture = 8;
bool IsUltraReal(int picture);

struct FormatChoice {
    bool Accepted = false;
    std::string Message;      // why not; shown with ShowMessage unless InErrorBox
    bool InErrorBox = false;  // the system box titled "Error" with the warning icon
};

// Whether the table size (its picture width) and the display allow picture `picture`; the one
// check of both table format choosers. fullColor: the screen shows at least 16 bits per pixel.
FormatChoice CheckTableFormat(int picture, int tableWidth, bool fullColor);

// Applies picture `picture` to the record when CheckTableFormat allows it; the page then moves on.
// A refusal changes nothing. The format's own seating replaces a seat selection.
FormatChoice ChooseTableFormat(PlayerRecord& player, int picture, int tableWidth, bool fullColor);

// 1 Novice, 2 Experienced, 3 Maven: the expertise and the option it brings.
void ChooseExpertise(PlayerRecord& player, int expertise);

// A casino game of the casino tree, or a folder holding games.
struct CasinoNode {
    std::string Key;  // a game's record number as text; folders have keys that are no number
    std::string Text;
    std::vector<CasinoNode> Children;
};

// The games of the casino data base in folders by city, in file order within a folder.
std::vector<CasinoNode> LoadCasinoTree(const std::filesystem::path& dataFolder, const std::string& fileName);

// The record number of the selected node, or the message for no selection or a folder.
struct CasinoPick {
    std::optional<std::int16_t> RecordNumber;
    std::string Message;
};
CasinoPick CheckCasinoSelection(const std::optional<std::string>& selectedKey);

}  // namespace SetupPages

}  // namespace ovanta
