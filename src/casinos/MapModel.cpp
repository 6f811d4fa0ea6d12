/*
 * Turns casino records into the circles of the city and state maps and answers which of them lie
 * under a point. LoadMapSlots folds the records into slots, asking one callback which records to
 * keep and another where a circle goes; the city and state functions here supply the logic for
 * both. SlotMeasure and SlotNumber then read a slot's totals, and MapColourClass turns a measure
 * into a colour. Slots hold pixel centres, so the radius given to the hit tests must come from the
 * same scale as those centres.
 */
#include "casinos/MapModel.h"

#include <cctype>

#include "base/Rounding.h"
#include "engine/CasinoRules.h"

namespace ovanta {

// Each score falls in its own band of MapColourClass: G is green, U and V are cyan, the default is
// yellow, and B, 1 and M are red.
float PenetrationScore(char penetrationClass) {
    // toupper is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast.
    switch (std::toupper(static_cast<unsigned char>(penetrationClass))) {
        case 'G':
            return -0.15F;
        case 'U':
        case 'V':
            return -0.32F;
        case 'B':
        case '1':
        case 'M':
            return -0.55F;
        default:
            return -0.38F;
    }
}

float MapEdge(const CasinoRecord& casino) {
    const float edge = GetCasinoEdge(casino);
    // The comparison is exact, so it works only while the marker value comes back unchanged. The
    // substitute -0.35 is the lowest measure that still counts as cyan.
    return edge == kUnknownCasinoEdge ? -0.35F : edge;
}

EdgeBand MapColourClass(float measure) {
    if (measure >= -0.2F) return EdgeBand::Green;
    if (measure >= -0.35F) return EdgeBand::Cyan;
    if (measure >= -0.5F) return EdgeBand::Yellow;
    return EdgeBand::Red;
}

float SlotMeasure(const MapCasino& slot, MapPick pick, MapShow show) {
    const bool rules = show == MapShow::Rules;
    switch (pick) {
        case MapPick::Best:
            return rules ? slot.EdgeHigh : slot.PenHigh;
        case MapPick::Worst:
            return rules ? slot.EdgeLow : slot.PenLow;
        case MapPick::Average:
            break;
    }
    // An empty slot has no average and the division would give NaN. Best and Worst do not pass
    // here; for an empty slot they return its starting values, -1000 and 1000.
    if (slot.RuleSets == 0) return 0.0F;
    return (rules ? slot.EdgeSum : slot.PenSum) / static_cast<float>(slot.RuleSets);
}

int SlotNumber(const MapCasino& slot, MapNumber number) {
    return number == MapNumber::Tables ? slot.Tables : slot.RuleSets;
}

std::vector<MapCasino> LoadMapSlots(const std::vector<CasinoRecord>& records,
                                    const std::function<bool(const CasinoRecord&)>& takes,
                                    const MapPlacer& place) {
    std::vector<MapCasino> slots;
    std::string previous;
    for (const CasinoRecord& c : records) {
        const std::string name = c.CasinoTitle.Trimmed();
        // A skipped record leaves `previous` alone and so does not end a run: accepted A, rejected
        // B, accepted A make one slot, while A, B, A all accepted make three.
        if (name.empty() || !takes(c)) continue;
        if (slots.empty() || name != previous) {
            slots.emplace_back();
            slots.back().Name = c.CasinoTitle.Raw();
            previous = name;
        }
        MapCasino& slot = slots.back();
        ++slot.RuleSets;
        slot.Tables += c.CasinoTables;
        const float edge = MapEdge(c);
        slot.EdgeSum += edge;
        // Two separate tests, because the first record of a slot must replace both starting
        // values.
        if (edge > slot.EdgeHigh) slot.EdgeHigh = edge;
        if (edge < slot.EdgeLow) slot.EdgeLow = edge;
        const float pen = PenetrationScore(c.PenetrationClass.At(0));
        slot.PenSum += pen;
        if (pen > slot.PenHigh) slot.PenHigh = pen;
        if (pen < slot.PenLow) slot.PenLow = pen;
        // The last record of the run that has a position decides the centre; one without a
        // position leaves an earlier centre in place.
        if (const auto centre = place(c)) {
            slot.HasPosition = true;
            slot.X = centre->first;
            slot.Y = centre->second;
        }
    }
    return slots;
}

int CityRadius(double s) {
    return static_cast<int>(RoundHalfEven(11.0 * s));
}

std::pair<int, int> CityPoint(double u, double v, double s) {
    return {static_cast<int>(RoundHalfEven(2.0 + u * s)), static_cast<int>(RoundHalfEven(v * s))};
}

int CityMapRegion(int mapType) {
    // Atlantic City is map type 2 but region 4 in the records, so a map type can't be passed to
    // CityMapTakes directly.
    return mapType == 2 ? 4 : mapType == 1 ? 1 : 0;
}

bool CityMapTakes(const CasinoRecord& casino, int region) {
    return CasinoRegion(casino.MapX) == region && MapPosition(casino.MapX) > 0;
}

std::optional<std::pair<int, int>> CityCircleCentre(const CasinoRecord& casino, double s) {
    if (MapPosition(casino.MapX) <= 0) return std::nullopt;
    return CityPoint(MapPosition(casino.MapX), casino.MapY, s);
}

int StateRadius(double t) {
    // At t = 0.5 this is 12.15, which gives a radius of 12.
    return static_cast<int>(RoundHalfEven(12.0 * 1280.0 / 632.0 * t));
}

bool StateMapTakes(const CasinoRecord& casino, const std::string& stateName) {
    // Without the test for an empty name, the search below would look for ", " alone and accept
    // nearly any city text with a comma.
    if (CasinoRegion(casino.MapX) != 3 || stateName.empty()) return false;
    // The comma and space are part of the search, so "Virginia" is not found in a city text ending
    // in ", West Virginia".
    return casino.CasinoCity.Raw().find(", " + stateName) != std::string::npos;
}

std::optional<std::pair<int, int>> StateCircleCentre(const CasinoRecord& casino, double t) {
    if (MapPosition(casino.MapX) <= 0) return std::nullopt;
    return std::pair<int, int>{static_cast<int>(RoundHalfEven(2.0 * MapPosition(casino.MapX) * t)),
                               static_cast<int>(RoundHalfEven(2.0 * casino.MapY * t))};
}

std::vector<int> SlotsUnder(const std::vector<MapCasino>& slots, int x, int y, int r) {
    std::vector<int> under;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const MapCasino& s = slots[i];
        if (!s.HasPosition || s.RuleSets == 0) continue;
        // With a centre at x = 100 and r = 11, x from 91 - 1 = 90 to 110 hits, while 89 and 111
        // miss. The corners of the square count although they lie outside the circle.
        if (x > s.X - r && x < s.X + r && y > s.Y - r && y < s.Y + r) under.push_back(static_cast<int>(i));
    }
    return under;
}

std::optional<int> ClickedSlot(const std::vector<MapCasino>& slots, int x, int y, int r) {
    const std::vector<int> under = SlotsUnder(slots, x, y, r);
    if (under.empty()) return std::nullopt;
    return under.back();
}

std::string CityHoverText(const std::vector<MapCasino>& slots, int x, int y, int r) {
    const std::vector<int> under = SlotsUnder(slots, x, y, r);
    return under.empty() ? std::string() : slots[static_cast<std::size_t>(under.front())].Name;
}

std::string StateHoverText(const std::vector<MapCasino>& slots, int x, int y, int r) {
    const std::vector<int> under = SlotsUnder(slots, x, y, r);
    if (under.empty()) return {};
    if (under.size() > 1) return kMapOverlapHint;
    return slots[static_cast<std::size_t>(under.front())].Name;
}

std::pair<int, int> CircleNumberPlace(int x, int y, int r, int textWidth, int textHeight) {
    // Centres the text in the circle, one pixel lower than the exact middle. For x = y = 100, r =
    // 12 and a text of 10 by 14 the corner is (95, 94). Writing 2.0 keeps the halves that integer
    // division would drop.
    return {static_cast<int>(RoundHalfEven(x - r + (2.0 * r - textWidth) / 2.0)),
            static_cast<int>(RoundHalfEven(y - r + (2.0 * r - textHeight) / 2.0 + 1.0))};
}

int MapFontPoints(int clientWidth) {
    if (clientWidth > 1050) return 15;
    if (clientWidth > 850) return 12;
    if (clientWidth > 700) return 10;
    return 9;
}

}  // namespace ovanta
