/*
 * Supplies the drawn state maps: outlines, towns, the sign that points to a city map, and the
 * scale. Shapes are kept in a unit box with their true proportions noted beside them, and Fit is
 * the one place where they are stretched, centred and given a margin. StateOutline and StateTowns
 * both go through Fit, so towns stay in place on their outline. The scale from StateScale is
 * applied afterwards, and StateSeePanel takes it as its argument.
 */
#include "casinos/StateMaps.h"

#include <algorithm>

#include "base/Rounding.h"

namespace ovanta {
namespace {

// One state's drawing. Its points run from 0 to 1 in both directions whatever the state's real
// proportions, so they mean little until Fit applies Aspect.
struct Shape {
    const char* Code;
    double Aspect;  // bounding box width / height
    // A list of polygons, because a state may consist of separate pieces: "mi" has two.
    std::vector<std::vector<StatePoint>> Polygons;
    std::vector<std::pair<const char*, StatePoint>> Towns;  // unit-box places
};

// Rough outlines in a unit box (x right, y down); our own schematic drawings.
const std::vector<Shape>& Shapes() {
    // Built once, on the first call, and const from then on, so pointers to its elements stay
    // valid. When adding a state, keep the coordinates between 0 and 1; larger ones would land
    // outside the margins that Fit leaves.
    static const std::vector<Shape> kShapes = {
        {"nv",
         0.68,
         {{{0, 0}, {1, 0}, {1, 0.72}, {0.97, 0.78}, {0.95, 0.86}, {0.9, 1}, {0, 0.38}}},
         {{"Jackpot", {0.72, 0.05}}, {"Laughlin", {0.93, 0.93}}, {"Wendover", {0.97, 0.3}}}},
        {"ca",
         0.78,
         {{{0, 0},
           {0.4, 0},
           {0.4, 0.38},
           {0.95, 0.74},
           {0.98, 0.85},
           {0.92, 0.92},
           {0.9, 1},
           {0.62, 0.97},
           {0.55, 0.86},
           {0.35, 0.74},
           {0.25, 0.6},
           {0.15, 0.45},
           {0.05, 0.3},
           {0.02, 0.15}}},
         {{"Gardena", {0.6, 0.85}}, {"San Jose", {0.25, 0.5}}}},
        {"co",
         1.4,
         {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
         {{"Black Hawk", {0.51, 0.3}}, {"Cripple Creek", {0.55, 0.56}}}},
        {"nm",
         0.92,
         {{{0, 0}, {1, 0}, {0.97, 0.86}, {0.44, 0.86}, {0.44, 0.9}, {0.12, 0.9}, {0.12, 1}, {0, 1}}},
         {{"Albuquerque", {0.45, 0.38}}, {"Ruidoso", {0.62, 0.7}}}},
        {"mo",
         1.1,
         {{{0.05, 0},
           {0.7, 0},
           {0.8, 0.15},
           {0.78, 0.3},
           {0.95, 0.55},
           {1, 0.8},
           {0.9, 0.92},
           {0.88, 1},
           {0.78, 1},
           {0.78, 0.9},
           {0.1, 0.9},
           {0.1, 0.35},
           {0, 0.2}}},
         {{"St. Charles", {0.78, 0.4}}, {"Kansas City", {0.1, 0.32}}}},
        {"il",
         0.55,
         {{{0.1, 0},
           {0.85, 0},
           {0.9, 0.1},
           {0.95, 0.65},
           {0.85, 0.8},
           {0.75, 0.9},
           {0.65, 1},
           {0.5, 0.95},
           {0.4, 0.8},
           {0.1, 0.55},
           {0.05, 0.4},
           {0, 0.25}}},
         {{"Joliet", {0.78, 0.18}}, {"Metropolis", {0.7, 0.95}}}},
        {"fl",
         1.0,
         {{{0, 0},
           {0.5, 0},
           {0.52, 0.07},
           {0.72, 0.05},
           {0.78, 0.2},
           {0.9, 0.45},
           {1, 0.7},
           {0.98, 0.9},
           {0.9, 1},
           {0.82, 0.95},
           {0.7, 0.75},
           {0.62, 0.55},
           {0.55, 0.3},
           {0.45, 0.18},
           {0.3, 0.15},
           {0, 0.1}}},
         {{"Hollywood", {0.95, 0.82}}, {"Tampa", {0.62, 0.5}}}},
        {"cn",
         1.4,
         {{{0, 0.02}, {0.95, 0}, {1, 0.68}, {0.6, 0.82}, {0.2, 0.95}, {0.05, 1}, {0.02, 0.75}}},
         {{"Ledyard", {0.85, 0.65}}, {"Uncasville", {0.78, 0.55}}}},
        {"wi",
         0.9,
         {{{0.05, 0.05},
           {0.3, 0},
           {0.55, 0.12},
           {0.85, 0.2},
           {0.85, 0.4},
           {1, 0.3},
           {0.95, 0.6},
           {0.93, 1},
           {0.3, 1},
           {0.2, 0.8},
           {0.15, 0.5},
           {0, 0.3}}},
         {{"Baraboo", {0.55, 0.75}}, {"Green Bay", {0.82, 0.5}}}},
        {"wa",
         1.5,
         {{{0.05, 0}, {0.25, 0.1}, {0.3, 0}, {1, 0}, {1, 1}, {0.35, 1}, {0.2, 0.95}, {0.05, 0.9}, {0, 0.5}}},
         {{"Auburn", {0.3, 0.4}}, {"Spokane", {0.92, 0.35}}}},
        {"ny",
         1.2,
         {{{0, 0.6},
           {0.1, 0.5},
           {0.4, 0.45},
           {0.45, 0.3},
           {0.6, 0.1},
           {0.75, 0},
           {0.8, 0.45},
           {0.85, 0.8},
           {1, 0.85},
           {0.85, 1},
           {0.75, 0.88},
           {0.7, 0.65},
           {0.05, 0.72}}},
         {{"Verona", {0.55, 0.5}}, {"Salamanca", {0.12, 0.62}}}},
        {"nj",
         0.55,
         {{{0.2, 0},
           {0.75, 0.1},
           {0.7, 0.25},
           {0.9, 0.35},
           {1, 0.55},
           {0.8, 0.85},
           {0.55, 1},
           {0.3, 0.8},
           {0.05, 0.6},
           {0.3, 0.4},
           {0.05, 0.2}}},
         {{"Newark", {0.6, 0.22}}}},
        {"ms",
         0.6,
         {{{0.05, 0},
           {1, 0},
           {0.95, 0.95},
           {0.6, 0.92},
           {0.55, 1},
           {0.35, 1},
           {0.3, 0.8},
           {0, 0.8},
           {0.1, 0.5},
           {0, 0.2}}},
         {{"Tunica", {0.25, 0.05}}, {"Biloxi", {0.75, 0.9}}, {"Vicksburg", {0.12, 0.6}}}},
        {"mn",
         0.85,
         {{{0, 0},
           {0.5, 0},
           {0.6, 0.05},
           {1, 0.2},
           {0.65, 0.4},
           {0.62, 0.6},
           {0.72, 0.72},
           {0.75, 1},
           {0.05, 1},
           {0.05, 0.6},
           {0.02, 0.3}}},
         {{"Prior Lake", {0.55, 0.8}}, {"Hinckley", {0.62, 0.55}}}},
        {"mi",
         1.0,
         {{{0, 0.15}, {0.2, 0.05}, {0.45, 0.2}, {0.7, 0.25}, {0.65, 0.35}, {0.35, 0.35}, {0.1, 0.3}},
          {{0.55, 0.42},
           {0.65, 0.38},
           {0.8, 0.55},
           {0.85, 0.65},
           {1, 0.7},
           {0.95, 0.85},
           {0.85, 1},
           {0.45, 1},
           {0.4, 0.7},
           {0.5, 0.55}}},
         {{"Detroit", {0.9, 0.88}}, {"Mount Pleasant", {0.65, 0.7}}}},
        {"ia",
         1.5,
         {{{0, 0},
           {0.85, 0},
           {0.9, 0.15},
           {1, 0.35},
           {0.9, 0.65},
           {0.85, 1},
           {0.1, 1},
           {0.05, 0.7},
           {0, 0.3}}},
         {{"Council Bluffs", {0.08, 0.75}}, {"Dubuque", {0.92, 0.3}}}},
        {"la",
         1.0,
         {{{0, 0},
           {0.6, 0},
           {0.55, 0.35},
           {0.55, 0.55},
           {0.8, 0.55},
           {0.85, 0.7},
           {1, 0.9},
           {0.7, 1},
           {0.4, 0.9},
           {0.2, 0.95},
           {0.02, 0.88},
           {0.05, 0.5}}},
         {{"Shreveport", {0.08, 0.12}}, {"Lake Charles", {0.1, 0.8}}, {"New Orleans", {0.78, 0.75}}}},
    };
    return kShapes;
}

// Compares exactly, and the codes in the table are lower case, so "NV" finds nothing. The pointer
// refers to the static table and must not be deleted; null means that no shape is drawn for the
// code.
const Shape* FindShape(std::string_view code) {
    for (const Shape& s : Shapes())
        if (code == s.Code) return &s;
    return nullptr;
}

// Free space on each of the four sides, in the units of kStateMapWidth and kStateMapHeight.
constexpr double kMargin = 60.0;

// Maps a unit-box point to the full-size map, with the box as large as the margins allow and
// centred.
StatePoint Fit(const Shape& s, StatePoint p) {
    const double availableW = kStateMapWidth - 2 * kMargin;
    const double availableH = kStateMapHeight - 2 * kMargin;
    // The smaller of two widths wins: the whole free width, or the width at which the box fills
    // the free height. In a free area of 1000 by 800, an aspect of 1.4 would need 1120, so the box
    // becomes 1000 wide and about 714 high; an aspect of 0.68 gives 544 by 800.
    const double boxW = std::min(availableW, availableH * s.Aspect);
    const double boxH = boxW / s.Aspect;
    // Only one direction can have room to spare beyond the margin; halving the remainder on both
    // axes centres the box without a case distinction.
    const double left = (kStateMapWidth - boxW) / 2.0;
    const double top = (kStateMapHeight - boxH) / 2.0;
    return {left + p.X * boxW, top + p.Y * boxH};
}

}  // namespace

// The name must match exactly, case included. The entry is returned as a copy, and nullopt stands
// for a name that is not in the list.
std::optional<MapStateEntry> FindMapState(std::string_view name) {
    for (const MapStateEntry& s : kMapStates)
        if (name == s.Name) return s;
    return std::nullopt;
}

std::string StateMapFileName(const MapStateEntry& state) {
    // The code goes in with its case unchanged: "nv" gives "MAPnv.bmp". The std::string around the
    // first literal is needed, as two character pointers can't be added.
    return std::string("MAP") + state.Code + ".bmp";
}

double StateScale(int mapHeight) {
    // A picture 962 high has scale 1, one 481 high 0.5. The divisor is a double, so the fraction
    // survives. The same value belongs in StateRadius and StateCircleCentre, or circles and
    // picture drift apart.
    return mapHeight / 962.0;
}

std::optional<SeePanel> StateSeePanel(std::string_view stateName, double t) {
    // The positions below are in units of a 632-wide field, so they are first brought to 1280 and
    // then to the picture, by the same factor that StateRadius uses. At t = 1 it is about 2.025,
    // which puts the Nevada sign at (652, 719).
    const double k = t * 1280.0 / 632.0;
    // Matched by the state's full name, not by the code that the outlines use; states other than
    // these two get no sign.
    if (stateName == "Nevada")
        return SeePanel{"See LV Map", static_cast<int>(RoundHalfEven(322 * k)),
                        static_cast<int>(RoundHalfEven(355 * k))};
    if (stateName == "New Jersey")
        return SeePanel{"See AC Map", static_cast<int>(RoundHalfEven(212 * k)),
                        static_cast<int>(RoundHalfEven(360 * k))};
    return std::nullopt;
}

// Gives the polygons at full size, not yet scaled to the picture, with the order of polygons and
// points kept. An unknown code gives an empty list, so a caller can draw the result without a
// check.
std::vector<std::vector<StatePoint>> StateOutline(std::string_view code) {
    std::vector<std::vector<StatePoint>> outline;
    if (const Shape* s = FindShape(code))
        for (const auto& polygon : s->Polygons) {
            outline.emplace_back();
            for (const StatePoint& p : polygon)
                outline.back().push_back(Fit(*s, p));
        }
    return outline;
}

// Gives the towns in table order, or none for an unknown code.
std::vector<StateTown> StateTowns(std::string_view code) {
    std::vector<StateTown> towns;
    if (const Shape* s = FindShape(code))
        for (const auto& [name, place] : s->Towns) {
            const StatePoint p = Fit(*s, place);
            // Places are halved because state positions are held in half units, which
            // StateCircleCentre doubles again for the records. Rounding before that doubling can
            // shift a town by up to one full-size unit: 403.4 is stored as 202 and comes back as
            // 404.
            towns.push_back({name, static_cast<int>(RoundHalfEven(p.X / 2.0)),
                             static_cast<int>(RoundHalfEven(p.Y / 2.0))});
        }
    return towns;
}

}  // namespace ovanta
