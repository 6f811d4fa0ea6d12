#pragma once

#include <array>
#include <string_view>

namespace ovanta {

// The table-size tools of the "size" band, by size class 0..3.
constexpr std::array<std::string_view, 4> kSizeTools = {"640x480", "800x600", "1024x768", "1280x1024"};

struct SizeMenuState {
    std::array<bool, 4> Visible{};
    std::array<bool, 4> Checked{};
};

// A size larger than the screen allows is hidden; the current size is checked even then.
SizeMenuState SizeMenuFor(int sizeClass, int maxSizeClass);

}  // namespace ovanta
