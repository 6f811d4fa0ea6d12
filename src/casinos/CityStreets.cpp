/*
 * Holds the street maps of three cities as fixed tables and measures how far a point lies from the
 * nearest street. CityStreets hands out shared, read-only maps, and DistanceToStreet runs
 * SegmentDistance over each pair of neighbouring points in a map. Points are in the unscaled units
 * that the map drawing multiplies by its scale, with v growing downwards.
 */
#include "casinos/CityStreets.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ovanta {
namespace {

// A street is its list of points and a flag for the main street, here the line at v = 133. A
// label's point is where its text begins, at the top left.
CityMapDrawing Downtown() {
    CityMapDrawing m;
    m.Title = "Las Vegas Downtown";
    m.Labels = {{"Stewart Av", {181, 20}}, {"Fremont St", {223, 117}}, {"Bridger Av", {180, 215}},
                {"Main St", {35, 294}},    {"Casino Ct", {122, 294}},  {"Las Vegas Blvd", {262, 294}},
                {"8th Av", {424, 294}},    {"11th Av", {565, 294}}};
    m.Streets = {{{{60, 1}, {60, 294}}, false},   {{{160, 1}, {160, 294}}, false},
                 {{{306, 1}, {306, 294}}, false}, {{{447, 1}, {447, 294}}, false},
                 {{{591, 1}, {591, 294}}, false}, {{{60, 36}, {591, 36}}, false},
                 {{{60, 133}, {591, 133}}, true}, {{{60, 232}, {591, 232}}, false}};
    return m;
}

// Streets are painted in list order, so the main street, being last, covers the others where they
// cross.
CityMapDrawing Strip() {
    CityMapDrawing m;
    m.Title = "Las Vegas Strip";
    m.Labels = {{"Paradise Rd", {390, 213}},   {"Las Vegas Blvd", {112, 66}}, {"Koval Ln", {134, 140}},
                {"Tropicana Av", {64, 294}},   {"Flamingo Av", {214, 294}},   {"Twain Av", {308, 294}},
                {"Desert Inn Rd", {395, 294}}, {"Sahara Av", {565, 294}}};
    m.Streets = {
        {{{1, 6}, {461, 6}, {628, 114}}, false},
        {{{19, 295}, {296, 228}, {595, 229}}, false},
        {{{90, 1}, {100, 296}}, false},
        {{{253, 1}, {255, 296}}, false},
        {{{411, 1}, {378, 54}, {384, 108}, {344, 153}, {344, 193}, {338, 213}, {338, 296}}, false},
        {{{96, 157}, {344, 153}}, false},
        {{{598, 1}, {598, 296}}, false},
        {{{443, 141}, {443, 149}, {430, 157}, {434, 296}}, false},
        {{{1, 85}, {316, 81}, {629, 226}}, true},
    };
    return m;
}

// The one map with an ocean. Its outline follows the shore from right to left and returns along
// the top edge; the polygon closes itself. The main street comes first here, so crossing streets
// are painted over it.
CityMapDrawing Atlantic() {
    CityMapDrawing m;
    m.Title = "Atlantic City";
    m.Ocean = {{628, 34}, {480, 34}, {391, 17}, {320, 18}, {203, 4},
               {162, 5},  {71, 11},  {0, 37},   {0, 0},    {628, 0}};
    m.Labels = {{"Boardwalk", {466, 30}},     {"Boardwalk", {128, 4}},
                {"Pacific Av", {86, 53}},     {"Atlantic Av", {86, 76}},
                {"Absecon Blvd", {312, 294}}, {"Virginia Av", {154, 118}},
                {"Huron Av", {154, 257}},     {"Atlantic City Expwy", {504, 294}}};
    m.Streets = {
        {{{20, 186}, {5, 186}, {14, 57}, {67, 22}, {219, 18}, {440, 44}, {628, 49}}, true},
        {{{34, 68}, {628, 68}}, false},
        {{{34, 92}, {628, 92}}, false},
        {{{353, 295}, {186, 166}, {166, 68}}, false},
        {{{324, 274}, {97, 274}}, false},
        {{{618, 296}, {410, 154}, {406, 68}}, false},
    };
    return m;
}

// Projects the point onto the line from a to b, with k as the fraction of the way, and clamps k so
// that the nearest spot stays on the segment. From (0, 0) to (10, 0) the point (13, 4) has k =
// 1.3, clamped to 1, and a distance of 5.
double SegmentDistance(double u, double v, MapUnitPoint a, MapUnitPoint b) {
    const double dx = b.U - a.U;
    const double dy = b.V - a.V;
    const double length2 = dx * dx + dy * dy;
    // Two equal end points would divide by zero; k = 0 then measures to that point.
    double k = length2 == 0.0 ? 0.0 : ((u - a.U) * dx + (v - a.V) * dy) / length2;
    k = std::clamp(k, 0.0, 1.0);
    return std::hypot(u - (a.U + k * dx), v - (a.V + k * dy));
}

}  // namespace

// All three maps are built on the first call and last until the program ends, so callers may keep
// the reference. Any type other than 0 and 2 gives the Strip.
const CityMapDrawing& CityStreets(int mapType) {
    static const CityMapDrawing kDowntown = Downtown();
    static const CityMapDrawing kStrip = Strip();
    static const CityMapDrawing kAtlantic = Atlantic();
    return mapType == 0 ? kDowntown : mapType == 2 ? kAtlantic : kStrip;
}

// On the Downtown map the point (200, 140) is 40 from the street at u = 160 and 7 from the one at
// v = 133, so the result is 7. A map without streets gives infinity, and a path of a single point
// adds nothing.
double DistanceToStreet(const CityMapDrawing& map, double u, double v) {
    double best = std::numeric_limits<double>::infinity();
    for (const StreetPath& path : map.Streets)
        for (std::size_t i = 1; i < path.Points.size(); ++i)
            best = std::min(best, SegmentDistance(u, v, path.Points[i - 1], path.Points[i]));
    return best;
}

}  // namespace ovanta
