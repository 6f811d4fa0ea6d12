#pragma once

#include <QImage>

namespace ovanta {

// The street map of a city (0 Downtown, 1 Strip, 2 Atlantic City) at scale s = width / 632: dark
// green ground, the ocean, white labels and navy streets with the main street purple.
QImage DrawCityMap(int mapType, double s, int fontPoints);

// The colour key: red, yellow, cyan and green bands, "Worst" at the left and "Best" at the right.
QImage DrawColourKey(int width, int height);

}  // namespace ovanta
