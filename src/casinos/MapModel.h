#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "casinos/CasinoTexts.h"
#include "engine/CasinoRecord.h"

namespace ovanta {

// The map windows' choices: "Select Tables", "Show:" and "Number of:".
enum class MapPick { Best, Average, Worst };
enum class MapShow { Rules, Penetration };
enum class MapNumber { RuleSets, Tables };

// -0.15 for G, -0.32 for U and V, -0.55 for B, 1 and M, -0.38 otherwise (letter upper-cased).
float PenetrationScore(char penetrationClass);
// The edge a map ranks by: an unmodelled rule set counts as -0.35.
float MapEdge(const CasinoRecord& casino);
// The four colour classes of a measure (never Unknown).
EdgeBand MapColourClass(float measure);

// One casino on a map: a run of consecutive records of one name.
struct MapCasino {
    std::string Name;  // padded to 30 as stored
    bool HasPosition = false;
    int X = 0;  // circle centre in pixels of the map picture
    int Y = 0;
    int RuleSets = 0;
    int Tables = 0;
    float EdgeSum = 0.0F;
    float EdgeHigh = -1000.0F;
    float EdgeLow = 1000.0F;
    float PenSum = 0.0F;
    float PenHigh = -1000.0F;
    float PenLow = 1000.0F;
    EdgeBand Colour = EdgeBand::Green;
};

float SlotMeasure(const MapCasino& slot, MapPick pick, MapShow show);
int SlotNumber(const MapCasino& slot, MapNumber number);

// Where a taken record's circle goes, in pixels; nullopt for a record without position.
using MapPlacer = std::function<std::optional<std::pair<int, int>>(const CasinoRecord&)>;

// The slots of a map: records that `takes` accepts, grouped by runs of one trimmed name, in file
// order. A record without position adds to its slot's counts but places no circle.
std::vector<MapCasino> LoadMapSlots(const std::vector<CasinoRecord>& records,
                                    const std::function<bool(const CasinoRecord&)>& takes,
                                    const MapPlacer& place);

// City maps: s = client width / 632; a point (u, v) at (2 + u s, v s); radius whole(11 s).
int CityRadius(double s);
std::pair<int, int> CityPoint(double u, double v, double s);
bool CityMapTakes(const CasinoRecord& casino, int region);
std::optional<std::pair<int, int>> CityCircleCentre(const CasinoRecord& casino, double s);
// The region code each city map shows: 0 Downtown, 1 Strip, 2 Atlantic City.
int CityMapRegion(int mapType);

// State maps: t = map picture height / 962; centre (whole(2 u t), whole(2 v t)); radius
// whole(12 * 1280 / 632 * t).
int StateRadius(double t);
bool StateMapTakes(const CasinoRecord& casino, const std::string& stateName);
std::optional<std::pair<int, int>> StateCircleCentre(const CasinoRecord& casino, double t);

// The slot a click takes: the last one (the circle on top) whose square holds the point strictly.
std::optional<int> ClickedSlot(const std::vector<MapCasino>& slots, int x, int y, int r);
// The slots whose squares hold the point strictly, in slot order.
std::vector<int> SlotsUnder(const std::vector<MapCasino>& slots, int x, int y, int r);

// The hover text: a city map names the first slot under the point; a state map names it only
// when it is alone there, else gives the overlap hint.
std::string CityHoverText(const std::vector<MapCasino>& slots, int x, int y, int r);
std::string StateHoverText(const std::vector<MapCasino>& slots, int x, int y, int r);
inline constexpr const char* kMapOverlapHint =
    "More than one casino is under the mouse. To bring a casino's circle to the top, click on the "
    "name of the casino in the list at the right of the screen.";

// Top left corner of a circle's number text of the given size.
std::pair<int, int> CircleNumberPlace(int x, int y, int r, int textWidth, int textHeight);

// The map font's point size by the window's client width: 9, 10 above 700, 12 above 850, 15 above 1050.
int MapFontPoints(int clientWidth);

}  // namespace ovanta
