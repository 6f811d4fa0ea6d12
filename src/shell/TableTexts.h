#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ovanta {

// "Casino Ovanta BJ, Casino: ..., Playing Strategy: ..., Betting Strategy: ..."; the betting
// strategy's name comes from a fixed-width field and loses its blanks.
std::string TableCaption(std::string_view casinoName, std::string_view playStrategyName,
                         std::string_view betStrategyName);

// Column 0 of the statistics grid g (0..3), from row 0; row 0 is the heading row and stays empty.
std::vector<std::string_view> StatGridLabels(int grid);

// The name of statistics grid g (0..3): the control bar's tool that shows it.
std::string_view StatGridHeading(int grid);

}  // namespace ovanta
