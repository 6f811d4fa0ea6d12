#pragma once

#include <string>
#include <vector>

namespace ovanta {

// The street maps in design units of a 632 x 314 field.
struct MapUnitPoint {
    int U = 0;
    int V = 0;
};

struct StreetLabel {
    std::string Text;
    MapUnitPoint At;  // the text's top left corner
};

// A polyline; the main street is drawn purple, the others navy.
struct StreetPath {
    std::vector<MapUnitPoint> Points;
    bool Main = false;
};

struct CityMapDrawing {
    std::string Title;
    std::vector<MapUnitPoint> Ocean;  // closed polygon drawn first; empty for none
    std::vector<StreetLabel> Labels;
    std::vector<StreetPath> Streets;
};

// 0 Las Vegas Downtown, 1 Las Vegas Strip, 2 Atlantic City; any other index the Strip.
const CityMapDrawing& CityStreets(int mapType);

// The shortest distance in design units from a point to the map's streets.
double DistanceToStreet(const CityMapDrawing& map, double u, double v);

}  // namespace ovanta
