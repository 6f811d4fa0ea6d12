/*
 * Checks the fixed table of chart tools and the lookups built on it. Tools are grouped in bands
 * and found by name or by ID; the name then selects a command, and the ID selects a scope or a
 * drill's data. Names and IDs can both repeat in the table, so it matters which lookup a caller
 * uses.
 */
#include <gtest/gtest.h>

#include "charts/ChartCatalogue.h"

namespace ovanta {
namespace {

TEST(ChartCatalogue, BandsHoldTheirToolsInMenuOrder) {
    struct Case {
        const char* band;
        std::vector<std::string_view> names;
    };
    // The vectors are compared item by item, so a change of order fails too. Percent has no tools,
    // and its lookup gives an empty list.
    const Case cases[] = {
        {"Menu", {"File", "Charts", "Options", "Select", "Help"}},
        {"subsel", {"Current Session", "Current Trip", "Current User", "All Logs", "Custom"}},
        {"Summaries",
         {"Win Rate & Won/Lost", "Tips & Bankroll", "Side Bets", "Sessions", "Counts vs. Bankroll"}},
        {"DrFlash",
         {"Hard Hit/Stand", "Soft Hit/Stand", "Hard Double Down", "Soft Double Down", "Splits", "Surrender",
          "Combination"}},
        {"Percent", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string_view> names;
        for (const ChartTool& t : ChartBand(c.band))
            names.push_back(t.Name);
        EXPECT_EQ(names, c.names) << c.band;
    }
    EXPECT_EQ(ChartBand("DrCount").size(), 12u);
    EXPECT_EQ(ChartBand("GBar").size(), 16u);
}

TEST(ChartCatalogue, CaptionsTooltipsDividersAndIds) {
    const auto win = *FindChartTool("Win Rate & Won/Lost");
    // The ampersand is doubled because Qt takes a single one in a menu text as the mark of a
    // shortcut letter. The tooltip keeps it single.
    EXPECT_EQ(win.Caption, "Win Rate && Won/Lost");
    EXPECT_EQ(win.Tooltip, "Win Rate & Won/Lost");
    const auto gbar = ChartBand("GBar");
    EXPECT_EQ(gbar[5].Name, "Drills");
    EXPECT_TRUE(gbar[5].Tooltip.empty());
    EXPECT_EQ(gbar[8].Tooltip, "Select Logs");
    EXPECT_TRUE(gbar[8].Divider);
    EXPECT_EQ(gbar[13].Caption, "Print Setup...");
    EXPECT_EQ(ChartBand("Charts")[5].Caption, "OVDrills");
    EXPECT_EQ(FindChartTool("All Logs")->Tooltip, "");
    EXPECT_EQ(FindChartTool("Chip Drills")->Id, 180);
    // Names repeat across drills: the ID alone selects the data.
    EXPECT_EQ(FindDrillTool(161)->Name, "Aces Left");
    EXPECT_EQ(FindDrillTool(161)->Band, "DrFull");
    EXPECT_EQ(FindDrillTool(101)->Band, "DrCount");
    // 112 would pass the remainder rule below with exactly 12, but no drill tool has that ID.
    EXPECT_FALSE(FindDrillTool(112));
    EXPECT_EQ(FindDrillTool(100)->Name, "Quick Count") << "not the scope tool Custom (ID 100)";
    // Every drill tool's ID fits the record rule.
    // Drill IDs are unique and their sub-drill fits the record.
    for (const ChartTool& t : ChartTools())
        if (t.Id >= 100 && t.Band != "subsel") {
            // Drill IDs come in blocks of 20 from 100 on: 161 is 61 past the start, so block 3
            // with remainder 1.
            EXPECT_LE((t.Id - 100) % 20, 12) << t.Name;
            // If two drill bands shared an ID, the lookup could return only one of them, and the
            // other's tool would fail here.
            EXPECT_EQ(FindDrillTool(t.Id)->Band, t.Band) << t.Name;
        }
}

TEST(ChartCatalogue, DispatcherByName) {
    struct Case {
        const char* name;
        ChartCommand command;
    };
    // A name without a command of its own falls through to Chart, so a misspelt command name would
    // ask for a chart instead of reporting an error.
    const Case cases[] = {
        {"Drills", ChartCommand::Group},
        {"ST Drills", ChartCommand::Group},
        {"File", ChartCommand::Group},
        {"Current Trip", ChartCommand::Scope},
        {"All Logs", ChartCommand::Scope},
        {"Custom", ChartCommand::Custom},
        {"Show Tool Bar", ChartCommand::ShowToolBar},
        {"Print", ChartCommand::Print},
        {"Exit", ChartCommand::Exit},
        {"printsetup", ChartCommand::PrintSetup},
        {"Three-D", ChartCommand::ThreeD},
        {"Smoothing", ChartCommand::Smoothing},
        {"Drill Timings", ChartCommand::DrillTimings},
        {"Backdrop", ChartCommand::Backdrop},
        {"Help", ChartCommand::Help},
        {"True Count", ChartCommand::Chart},
        {"print", ChartCommand::Chart},  // exact and case-sensitive
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandFor(c.name), c.command) << c.name;
}

TEST(ChartCatalogue, ScopeToolsAndFirstCharts) {
    struct Case {
        const char* tool;
        std::int16_t scope;
    };
    for (const Case& c : {Case{"Current Session", 0}, Case{"Current Trip", 1}, Case{"Current User", 2},
                          Case{"All Logs", 4}, Case{"Custom", 99}}) {
        EXPECT_EQ(ScopeOfTool(FindChartTool(c.tool)->Id), c.scope) << c.tool;
        // Custom is left out of the way back: its scope is 99, while the name lookup below is
        // tried with 100, the tool's own ID.
        if (c.scope != 99) {
            EXPECT_EQ(ChartScopeToolName(c.scope), c.tool);
        }
    }
    EXPECT_EQ(ChartScopeToolName(100), "Custom");
    // Scope 3 is a gap between Current User at 2 and All Logs at 4.
    EXPECT_EQ(ChartScopeToolName(3), "");
    EXPECT_EQ(ChartScopeToolName(-1), "");

    EXPECT_EQ(FirstChartFor(ChartOrigin::Drills).Name, "True Count");
    EXPECT_EQ(FirstChartFor(ChartOrigin::Drills).ChartId, 104);
    EXPECT_EQ(FirstChartFor(ChartOrigin::Journal).Name, "Cumulative Win");
    EXPECT_EQ(FirstChartFor(ChartOrigin::TestManager).Name, "OVTest Ratings");
    EXPECT_EQ(FirstChartFor(ChartOrigin::Table).Name, "Win Rate & Won/Lost");
    EXPECT_EQ(FirstChartFor(ChartOrigin::LogWindow).Band, "Summaries");
}

TEST(ChartCatalogue, SwitchesFlipWhatTheCheckMarkShows) {
    struct Case {
        std::int16_t stored, threeD, timings;
    };
    // Three-D is on only at -1, so 1, -2 and 7 all flip to -1. Drill timings are on at any value
    // but 0, so the same three flip to 0. Sharing one flip function would break one of the
    // switches for such stored values.
    for (const Case& c : {Case{0, -1, -1}, Case{-1, 0, 0}, Case{1, -1, 0}, Case{-2, -1, 0}, Case{7, -1, 0}}) {
        EXPECT_EQ(FlipThreeD(c.stored), c.threeD) << c.stored;
        EXPECT_NE(ThreeDChecked(FlipThreeD(c.stored)), ThreeDChecked(c.stored)) << c.stored;
        EXPECT_EQ(FlipDrillTimings(c.stored), c.timings) << c.stored;
        EXPECT_NE(FlipDrillTimings(c.stored) != 0, c.stored != 0) << c.stored;
    }
}

TEST(ChartCatalogue, PenWidthAndExportNames) {
    EXPECT_EQ(SeriesPenWidthFor(900), 4);
    EXPECT_EQ(SeriesPenWidthFor(901), 6);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < ChartBand("DrCount").size(); ++i)
        names.push_back(ExportFileName(static_cast<int>(i)));
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names[0], "zz00.jpg");
    EXPECT_EQ(names[9], "zz09.jpg");
    // The 0 is a fixed part of the name and not padding, so index 10 gives zz010 rather than zz10.
    EXPECT_EQ(names[10], "zz010.jpg");
    EXPECT_EQ(names[11], "zz011.jpg");
}

}  // namespace
}  // namespace ovanta
