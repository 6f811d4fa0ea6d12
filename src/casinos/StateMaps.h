#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ovanta {

// The 17 states of the state maps and their two-letter codes; the map picture of a state is
// "MAP" + code + ".bmp".
struct MapStateEntry {
    const char* Name;
    const char* Code;
};
inline constexpr std::array<MapStateEntry, 17> kMapStates = {{
    {"Missouri", "mo"},
    {"Illinois", "il"},
    {"Florida", "fl"},
    {"Connecticut", "cn"},
    {"Colorado", "co"},
    {"California", "ca"},
    {"Wisconsin", "wi"},
    {"Washington", "wa"},
    {"New York", "ny"},
    {"New Mexico", "nm"},
    {"New Jersey", "nj"},
    {"Nevada", "nv"},
    {"Mississippi", "ms"},
    {"Minnesota", "mn"},
    {"Michigan", "mi"},
    {"Iowa", "ia"},
    {"Louisiana", "la"},
}};

// The entry of a state's name as the list shows it; nullopt for any other text.
std::optional<MapStateEntry> FindMapState(std::string_view name);
std::string StateMapFileName(const MapStateEntry& state);

// StateScale: the map picture's height in pixels / 962.
double StateScale(int mapHeight);

// The "See LV Map" / "See AC Map" panel of a state, placed in the map picture; none elsewhere.
struct SeePanel {
    std::string Caption;
    int X = 0;
    int Y = 0;
};
std::optional<SeePanel> StateSeePanel(std::string_view stateName, double t);

// Our drawn state maps: the picture's map area at t = 1 (the bitmap adds 1 pixel left and
// right and 10 top and bottom, which the window cuts).
inline constexpr int kStateMapWidth = 1100;
inline constexpr int kStateMapHeight = 962;

// A point of a state's outline or town in pixels of the map area at t = 1.
struct StatePoint {
    double X = 0.0;
    double Y = 0.0;
};

// The schematic outline of a state (one or more polygons) fitted to the map area.
std::vector<std::vector<StatePoint>> StateOutline(std::string_view code);

// A town named on a state map: its name and its place as stored in MapX mod 1000 and MapY. The
// map draws no mark there: only a casino's circle marks a place that selects something.
struct StateTown {
    std::string Name;
    int U = 0;
    int V = 0;
};
std::vector<StateTown> StateTowns(std::string_view code);

}  // namespace ovanta
