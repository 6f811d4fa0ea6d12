/*
 * Checks the arithmetic behind the casino maps without opening a window: casino records become
 * slots, slots give a measure, and the measure gives a colour class. Neighbouring records of one
 * name share a slot, which keeps sums and extremes so that average, best and worst can be told
 * later. Further tests cover the hit test for clicks and hovering, the scaling of circles, numbers
 * and fonts, and the fixed tables of states and streets. The expected numbers are worked for the
 * scale each test passes in.
 */
#include <gtest/gtest.h>

#include "casinos/CasinoFixtures.h"
#include "casinos/CityStreets.h"
#include "casinos/MapModel.h"
#include "casinos/StateMaps.h"

namespace ovanta {
namespace {

using test::Casino;

// Fills slots as a city map does: the first callback decides whether a record belongs to the
// region, the second places its circle at scale s.
std::vector<MapCasino> CitySlots(const std::vector<CasinoRecord>& records, int region, double s) {
    return LoadMapSlots(
        records, [region](const CasinoRecord& c) { return CityMapTakes(c, region); },
        [s](const CasinoRecord& c) { return CityCircleCentre(c, s); });
}

TEST(MapModel, PenetrationScoresFallInTheirOwnClasses) {
    const struct {
        char Letter;
        float Score;
        EdgeBand Band;
    } cases[] = {
        {'g', -0.15F, EdgeBand::Green},  {'u', -0.32F, EdgeBand::Cyan},   {'v', -0.32F, EdgeBand::Cyan},
        {'b', -0.55F, EdgeBand::Red},    {'1', -0.55F, EdgeBand::Red},    {'m', -0.55F, EdgeBand::Red},
        {'x', -0.38F, EdgeBand::Yellow}, {' ', -0.38F, EdgeBand::Yellow},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PenetrationScore(c.Letter), c.Score) << c.Letter;
        EXPECT_EQ(MapColourClass(c.Score), c.Band) << c.Letter;
    }
    // A limit belongs to the better class: -0.2 is still green, -0.35 still cyan and -0.5 still
    // yellow, with red starting below that. A 'u' at -0.32 lies between -0.2 and -0.35 and is
    // cyan.
    EXPECT_EQ(MapColourClass(-0.2F), EdgeBand::Green);
    EXPECT_EQ(MapColourClass(-0.35F), EdgeBand::Cyan);
    EXPECT_EQ(MapColourClass(-0.5F), EdgeBand::Yellow);
    EXPECT_EQ(MapColourClass(-0.51F), EdgeBand::Red);
}

TEST(MapModel, SlotsGroupRunsOfOneNameOnTheirMapOnly) {
    const std::vector<CasinoRecord> records = {
        Casino("Triple", "Las Vegas, Nevada", 'g', 1150, 100, 6, {1, 3, 22, 24}, 2),
        Casino("Triple", "Las Vegas, Nevada", 'b', 1150, 100, 6, {1, 3, 22, 24}, 3),
        Casino("Triple", "Las Vegas, Nevada", 'u', 1150, 100, 6, {1, 3, 22, 24}, 4),
        Casino("No Place", "Las Vegas, Nevada", 'g', 1000, 100),
        Casino("Downtown", "Las Vegas, Nevada", 'g', 200, 100),
        Casino("Elsewhere", "Las Vegas, Nevada", 'g', 1300, 50),
        Casino("Triple", "Las Vegas, Nevada", 'g', 1400, 60),
    };
    // The last Triple does not join the first three, because records of other names stand between
    // them: a slot is a run of neighbours, not all records of a name.
    const auto slotList = CitySlots(records, 1, 2.0);
    ASSERT_EQ(slotList.size(), 3u);
    EXPECT_EQ(slotList[0].RuleSets, 3);
    // The three records have 2, 3 and 4 tables, and the slot's number is their sum, 9.
    EXPECT_EQ(SlotNumber(slotList[0], MapNumber::Tables), 9);
    EXPECT_EQ(slotList[0].X, 302);
    EXPECT_EQ(slotList[0].Y, 200);
    // Names keep their padding to 30 characters, so the next check compares the first six alone.
    EXPECT_EQ(slotList[0].Name.size(), 30u);
    EXPECT_EQ(slotList[2].Name.substr(0, 6), "Triple");
    EXPECT_EQ(CityRadius(2.0), 22);
    EXPECT_EQ(CityMapRegion(0), 0);
    // A map's index is not its region: index 2 stands for region 4.
    EXPECT_EQ(CityMapRegion(2), 4);
}

TEST(MapModel, MeasuresByPickAndShow) {
    // Edges -0.1 and -0.4 are made by hand: the slot's sums are what the measure reads.
    MapCasino slot;
    slot.RuleSets = 2;
    slot.EdgeSum = -0.5F;
    slot.EdgeHigh = -0.1F;
    slot.EdgeLow = -0.4F;
    slot.PenSum = -0.15F - 0.38F;
    slot.PenHigh = -0.15F;
    slot.PenLow = -0.38F;
    // The average divides the sum by RuleSets: -0.5 / 2 = -0.25, cyan. Best takes the high value,
    // -0.1, green, and worst the low one, -0.4, yellow. Penetration goes the same way, with -0.53
    // / 2 = -0.265 for its average.
    EXPECT_EQ(MapColourClass(SlotMeasure(slot, MapPick::Average, MapShow::Rules)), EdgeBand::Cyan);
    EXPECT_EQ(MapColourClass(SlotMeasure(slot, MapPick::Best, MapShow::Rules)), EdgeBand::Green);
    EXPECT_EQ(MapColourClass(SlotMeasure(slot, MapPick::Worst, MapShow::Rules)), EdgeBand::Yellow);
    EXPECT_EQ(MapColourClass(SlotMeasure(slot, MapPick::Best, MapShow::Penetration)), EdgeBand::Green);
    EXPECT_EQ(MapColourClass(SlotMeasure(slot, MapPick::Average, MapShow::Penetration)), EdgeBand::Cyan);
    EXPECT_EQ(MapColourClass(SlotMeasure(slot, MapPick::Worst, MapShow::Penetration)), EdgeBand::Yellow);
}

TEST(MapModel, UnmodelledRuleSetCountsAsMinus035) {
    const std::vector<CasinoRecord> records = {Casino("Odd", "Las Vegas, Nevada", 'g', 1100, 50, 6, {14})};
    const auto slotList = CitySlots(records, 1, 1.0);
    ASSERT_EQ(slotList.size(), 1u);
    // The rule set counts as -0.35 instead of being left out, so the slot has a colour. That value
    // is exactly the cyan limit; anything lower would turn yellow.
    EXPECT_EQ(slotList[0].EdgeSum, -0.35F);
    EXPECT_EQ(MapColourClass(SlotMeasure(slotList[0], MapPick::Average, MapShow::Rules)), EdgeBand::Cyan);
}

TEST(MapModel, OverlappingCirclesForClickAndHover) {
    std::vector<MapCasino> slotList(3);
    for (auto& s : slotList) {
        s.HasPosition = true;
        s.RuleSets = 1;
    }
    slotList[0] = {"First", true, 100, 100, 1};
    slotList[1] = {"Second", true, 110, 100, 1};
    slotList[2] = {"Far", true, 300, 300, 1};
    // The point is 5 from both centres, inside both squares of half-width 11. A click takes the
    // later slot and the city hover the first, while the state hover gives a hint that circles
    // overlap.
    EXPECT_EQ(ClickedSlot(slotList, 105, 100, 11), 1);
    EXPECT_EQ(CityHoverText(slotList, 105, 100, 11), "First");
    EXPECT_EQ(StateHoverText(slotList, 105, 100, 11), kMapOverlapHint);
    EXPECT_EQ(StateHoverText(slotList, 300, 300, 11), "Far");
    // The square is open: its edge is outside.
    EXPECT_EQ(ClickedSlot(slotList, 311, 300, 11), std::nullopt);
    EXPECT_EQ(CityHoverText(slotList, 0, 0, 11), "");
    // A slot without a position cannot be hit, even where its coordinates still match.
    slotList[2].HasPosition = false;
    EXPECT_EQ(ClickedSlot(slotList, 300, 300, 11), std::nullopt);
}

TEST(MapModel, CircleNumberIsCentred) {
    // Across, 100 - 8 / 2 = 96. Down, 95 is one pixel below the plain half, 100 - 12 / 2 = 94.
    EXPECT_EQ(CircleNumberPlace(100, 100, 11, 8, 12), (std::pair<int, int>{96, 95}));
    EXPECT_EQ(MapFontPoints(700), 9);
    EXPECT_EQ(MapFontPoints(701), 10);
    EXPECT_EQ(MapFontPoints(1051), 15);
}

TEST(StateMaps, StateCasinosAndPlacesAtTOne) {
    const std::vector<CasinoRecord> records = {
        Casino("Desert Ace", "Jackpot, Nevada", 'g', 3200, 150),
        Casino("Reno Ace", "Reno, Nevada", 'g', 5200, 150),
        Casino("Hidden", "Ely, Nevada", 'g', 3000, 0),
    };
    const std::string nevada = "Nevada";
    // The height 962 gives scale 1, so the places below are unscaled: 3200 and 150 become 400 and
    // 300, twice the 200 above 3000 and twice 150.
    const double t = StateScale(962);
    EXPECT_EQ(t, 1.0);
    const auto slotList = LoadMapSlots(
        records, [&](const CasinoRecord& c) { return StateMapTakes(c, nevada); },
        [t](const CasinoRecord& c) { return StateCircleCentre(c, t); });
    ASSERT_EQ(slotList.size(), 2u);
    EXPECT_EQ(slotList[0].X, 400);
    EXPECT_EQ(slotList[0].Y, 300);
    // The second slot has no position but still counts its rule set, so its casino can be listed
    // by name.
    EXPECT_FALSE(slotList[1].HasPosition);
    EXPECT_EQ(slotList[1].RuleSets, 1);
    EXPECT_EQ(StateRadius(t), 24);
}

TEST(StateMaps, SeePanelOnNevadaAndNewJerseyOnly) {
    const auto nevada = StateSeePanel("Nevada", 1.0);
    ASSERT_TRUE(nevada);
    EXPECT_EQ(nevada->Caption, "See LV Map");
    EXPECT_EQ(nevada->X, 652);
    EXPECT_EQ(nevada->Y, 719);
    EXPECT_EQ(StateSeePanel("New Jersey", 1.0)->Caption, "See AC Map");
    EXPECT_FALSE(StateSeePanel("Iowa", 1.0));
}

TEST(StateMaps, StateListAndFiles) {
    EXPECT_EQ(kMapStates.size(), 17u);
    EXPECT_EQ(StateMapFileName(*FindMapState("Connecticut")), "MAPcn.bmp");
    EXPECT_FALSE(FindMapState("Select State"));
    // Walks the table itself, so a state added without an outline or towns fails here and names
    // its code.
    for (const MapStateEntry& s : kMapStates) {
        EXPECT_FALSE(StateOutline(s.Code).empty()) << s.Code;
        EXPECT_FALSE(StateTowns(s.Code).empty()) << s.Code;
    }
}

TEST(CityStreets, TablesOfTheThreeMaps) {
    EXPECT_EQ(CityStreets(0).Streets.size(), 8u);
    EXPECT_TRUE(CityStreets(0).Streets[6].Main);
    EXPECT_EQ(CityStreets(1).Streets[4].Points.size(), 7u);
    EXPECT_EQ(CityStreets(2).Ocean.size(), 10u);
    EXPECT_EQ(CityStreets(2).Labels[7].Text, "Atlantic City Expwy");
    EXPECT_NEAR(DistanceToStreet(CityStreets(0), 60, 100), 0.0, 1e-9);
    // The street runs through (60, 100), so a point 10 to the right is 10 away. The tolerance
    // allows for rounding in the square root.
    EXPECT_NEAR(DistanceToStreet(CityStreets(0), 70, 100), 10.0, 1e-9);
}

}  // namespace
}  // namespace ovanta
