#pragma once

#include <array>
#include <string_view>

#include "engine/PlayerRecord.h"

namespace ovanta {

// The table-size tools of the "size" band, by size class 0..3.
constexpr std::array<std::string_view, 4> kSizeTools = {"640x480", "800x600", "1024x768", "1280x1024"};

struct SizeMenuState {
    std::array<bool, 4> Visible{};
    std::array<bool, 4> Checked{};
};

// A size larger than the screen allows is hidden; the current size is checked even then.
SizeMenuState SizeMenuFor(int sizeClass, int maxSizeClass);

// Screens narrower than this have the player start switch option 162 on.
inline constexpr int kNarrowScreenWidth = 1200;
// Screens narrower than this get the table window maximised under option 162.
inline constexpr int kSmallScreenWidth = 1025;

// The player start on a narrow screen switches option 162 on, unless Option162Locked is "Y".
void SwitchOnSmallScreenOption(PlayerRecord& player, int screenWidth);
// Whether the table window is maximised: option 162 on, the largest size the screen allows, and a
// screen under 1025 pixels wide.
bool MaximisesOnSmallScreen(const PlayerRecord& player, int maxSizeClass, int screenWidth);

}  // namespace ovanta
