/*
 * Holds the menus and tool bar of the chart window as one table and answers questions about it.
 * Each row belongs to a band and may open another band, which is how menus nest: "Charts" opens a
 * band whose "Drills" opens the drill bands. The table is turned into ChartTool objects once, and
 * the lookups by band, name or drill ID all search that list. CommandFor then sorts a tool name
 * into the kind of action it stands for. The remaining functions are small rules for scopes, first
 * charts, opener messages and display settings, and they keep no state.
 */
#include "charts/ChartCatalogue.h"

#include <array>

namespace ovanta {

namespace {

// Tooltip of a tool whose tooltip is its name.
constexpr std::string_view kSame = "\x01";

// Compile-time form of a tool. The rows fill it by position, so the field order can't change
// without changing every row. Band is the band the tool sits in; Opens is the band it opens, empty
// for a tool that opens none.
struct Row {
    std::string_view Band, Name, Caption;
    int Id;
    std::string_view Tooltip;
    bool Divider;
    std::string_view Opens;
};

// clang-format off
constexpr Row kRows[] = {
    {"Menu", "File", "&File", 0, kSame, false, "File"},
    {"Menu", "Charts", "&Charts", 0, kSame, false, "Charts"},
    {"Menu", "Options", "&Options", 0, kSame, false, "Options"},
    {"Menu", "Select", "&Select", 0, kSame, false, "subsel"},
    {"Menu", "Help", "&Help", 0, kSame, false, ""},

    {"GBar", "Summaries", "Summaries", 0, kSame, false, "Summaries"},
    {"GBar", "Errors", "Errors", 0, kSame, false, "Errors"},
    {"GBar", "Counts", "Counts", 0, kSame, false, "by Count"},
    {"GBar", "Deck Depth", "Deck Depth", 0, kSame, false, "by Depth"},
    {"GBar", "Tournaments", "Tournaments", 0, kSame, false, "Tournament"},
    {"GBar", "Drills", "Drills", 0, "", false, "Drills"},
    {"GBar", "OVJournal", "OVJournal", 0, kSame, false, "DrJournal"},
    {"GBar", "OVTest", "OVTest", 0, kSame, false, "DrTest"},
    {"GBar", "Select", "Select", 0, "Select Logs", true, "subsel"},
    {"GBar", "Backdrop", "&Backdrop", 0, kSame, true, ""},
    {"GBar", "Three-D", "&Three-D", 0, kSame, false, ""},
    {"GBar", "Smoothing", "Smoothing", 0, kSame, false, ""},
    {"GBar", "Drill Timings", "Drill Timings", 0, "", false, ""},
    {"GBar", "printsetup", "Print Setup...", 0, "Print Setup", true, ""},
    {"GBar", "Print", "&Print", 0, kSame, false, ""},
    {"GBar", "Help", "&Help", 0, kSame, true, ""},

    {"File", "printsetup", "Print Setup...", 0, "Print Setup", false, ""},
    {"File", "Print", "&Print", 0, kSame, false, ""},
    {"File", "Export", "&Export Picture...", 0, "Save the chart as a picture", false, ""},
    {"File", "Exit", "Exit", 0, kSame, true, ""},

    {"Charts", "Summaries", "Summaries", 0, kSame, false, "Summaries"},
    {"Charts", "Errors", "Errors", 0, kSame, false, "Errors"},
    {"Charts", "Counts", "Counts", 0, kSame, false, "by Count"},
    {"Charts", "Deck Depth", "Deck Depth", 0, kSame, false, "by Depth"},
    {"Charts", "Tournaments", "Tournaments", 0, kSame, false, "Tournament"},
    {"Charts", "Drills", "OVDrills", 0, "", false, "Drills"},
    {"Charts", "OVJournal", "OVJournal", 0, kSame, false, "DrJournal"},
    {"Charts", "OVTest", "OVTest", 0, kSame, false, "DrTest"},

    {"Options", "Backdrop", "&Backdrop", 0, kSame, false, ""},
    {"Options", "Three-D", "&Three-D", 0, kSame, false, ""},
    {"Options", "Smoothing", "Smoothing", 0, kSame, false, ""},
    {"Options", "Show Tool Bar", "Show Tool Bar", 0, kSame, false, ""},
    {"Options", "Drill Timings", "Drill Timings", 0, "", false, ""},

    {"subsel", "Current Session", "Current Session", 1, kSame, false, ""},
    {"subsel", "Current Trip", "Current Trip", 2, kSame, false, ""},
    {"subsel", "Current User", "Current User", 3, kSame, false, ""},
    {"subsel", "All Logs", "All Logs", 5, "", false, ""},
    {"subsel", "Custom", "Custom", 100, kSame, false, ""},

    {"Summaries", "Win Rate & Won/Lost", "Win Rate && Won/Lost", 0, kSame, false, ""},
    {"Summaries", "Tips & Bankroll", "Tips && Bankroll", 0, kSame, false, ""},
    {"Summaries", "Side Bets", "Side Bets", 0, kSame, false, ""},
    {"Summaries", "Sessions", "Sessions", 0, kSame, false, ""},
    {"Summaries", "Counts vs. Bankroll", "Counts vs. Bankroll", 0, kSame, false, ""},

    {"Errors", "Error Rate", "Error Rate", 0, kSame, false, ""},
    {"Errors", "Error Summary", "Error Summary", 0, kSame, false, ""},
    {"Errors", "Playing Errors", "Playing Errors", 0, kSame, false, ""},
    {"Errors", "Betting Errors", "Betting Errors", 0, kSame, false, ""},
    {"Errors", "Over/Under Errors", "Over/Under Errors", 0, kSame, false, ""},

    {"by Count", "True Count Hands Played", "True Count Hands Played", 0, kSame, false, ""},
    {"by Count", "True Count Dollars Bet (Initial)", "True Count Dollars Bet (Initial)", 0, kSame, false, ""},
    {"by Count", "True Count Dollars Won", "True Count Dollars Won", 0, kSame, false, ""},
    {"by Count", "True Count Advantage (IBA)", "True Count Advantage (IBA)", 0, kSame, false, ""},
    {"by Count", "Running Count Hands Played", "Running Count Hands Played", 0, kSame, false, ""},
    {"by Count", "Running Count Dollars Bet (Initial)", "Running Count Dollars Bet (Initial)", 0, kSame, false, ""},
    {"by Count", "Running Count Dollars Won", "Running Count Dollars Won", 0, kSame, false, ""},
    {"by Count", "Running Count Advantage (IBA)", "Running Count Advantage (IBA)", 0, kSame, false, ""},

    {"by Depth", "Deck Depth Hands Played", "Deck Depth Hands Played", 0, kSame, false, ""},
    {"by Depth", "Deck Depth Dollars Bet (Initial)", "Deck Depth Dollars Bet (Initial)", 0, kSame, false, ""},
    {"by Depth", "Deck Depth Dollars Won", "Deck Depth Dollars Won", 0, kSame, false, ""},
    {"by Depth", "Deck Depth Advantage (IBA)", "Deck Depth Advantage (IBA)", 0, kSame, false, ""},

    {"Tournament", "Tournament", "Tournament", 0, kSame, false, ""},
    {"Tournament", "Tournament Summary", "Tournament Summary", 0, kSame, false, ""},

    {"Drills", "Counting Drills", "Counting Drills", 0, "", false, "DrCount"},
    {"Drills", "Discard Tray Drills", "Discard Tray Drills", 0, "", false, "DrDepth"},
    {"Drills", "Flash Card Drills", "Flash Card Drills", 0, "", false, "DrFlash"},
    {"Drills", "Full Table Drills", "Full Table Drills", 0, "", false, "DrFull"},
    {"Drills", "Chip Drills", "Chip Drills", 180, kSame, false, ""},
    {"Drills", "ST Drills", "ST Drills", 0, "", false, "DrST"},
    {"Drills", "Drill Timings", "Drill Timings", 0, "", true, ""},

    {"DrCount", "Quick Count", "Quick Count", 100, kSame, false, ""},
    {"DrCount", "Running Count", "Running Count", 103, kSame, false, ""},
    {"DrCount", "True Count", "True Count", 104, "", false, ""},
    {"DrCount", "Aces Left", "Aces Left", 101, "", false, ""},
    {"DrCount", "Aces Dealt", "Aces Dealt", 102, "", false, ""},
    {"DrCount", "Ace Bet Count", "Ace Bet Count", 105, "", false, ""},
    {"DrCount", "Ace Play Count", "Ace Play Count", 106, "", false, ""},
    {"DrCount", "Ace Insure Delta", "Ace Insure Delta", 107, "", false, ""},
    {"DrCount", "Ten Side Count", "Ten Side Count", 108, "", false, ""},
    {"DrCount", "Over/Under Count", "Over/Under Count", 110, "", false, ""},
    {"DrCount", "Other SC Dealt", "Other SC Dealt", 109, "", false, ""},
    {"DrCount", "Other SC Delta", "Other SC Delta", 111, "", false, ""},

    {"DrDepth", "Decks Left", "Decks Left", 140, "", false, ""},
    {"DrDepth", "Half Decks Left", "Half Decks Left", 141, "", false, ""},
    {"DrDepth", "Quarter Decks Left", "Quarter Decks Left", 148, "", false, ""},
    {"DrDepth", "Aces Left Norm", "Aces Left Norm", 142, "", false, ""},
    {"DrDepth", "Aces Dealt Norm", "Aces Dealt Norm", 143, "", false, ""},
    {"DrDepth", "Ace Play Delta", "Ace Play Delta", 144, "", false, ""},
    {"DrDepth", "Ace Bet Delta", "Ace Bet Delta", 145, "", false, ""},
    {"DrDepth", "Ace Insure Delta", "Ace Insure Delta", 146, "", false, ""},

    {"DrFull", "Aces Left", "Aces Left", 161, "", false, ""},
    {"DrFull", "Aces Dealt", "Aces Dealt", 162, "", false, ""},
    {"DrFull", "Running Count", "Running Count", 163, "", false, ""},
    {"DrFull", "Ace Insure Delta", "Ace Insure Delta", 167, "", false, ""},
    {"DrFull", "Ten Side Count", "Ten Side Count", 168, "", false, ""},
    {"DrFull", "Over/Under Count", "Over/Under Count", 170, "", false, ""},
    {"DrFull", "Other SC Dealt", "Other SC Dealt", 169, "", false, ""},
    {"DrFull", "Two Tables", "Two Tables", 171, "", false, ""},

    {"DrFlash", "Hard Hit/Stand", "Hard Hit/Stand", 123, "", false, ""},
    {"DrFlash", "Soft Hit/Stand", "Soft Hit/Stand", 125, "", false, ""},
    {"DrFlash", "Hard Double Down", "Hard Double Down", 120, "", false, ""},
    {"DrFlash", "Soft Double Down", "Soft Double Down", 121, "", false, ""},
    {"DrFlash", "Splits", "Splits", 122, "", false, ""},
    {"DrFlash", "Surrender", "Surrender", 124, "", false, ""},
    {"DrFlash", "Combination", "Combination", 126, "", false, ""},

    {"DrJournal", "Cumulative Win", "Cumulative Win", 0, kSame, false, ""},
    {"DrJournal", "Cumulative EV", "Cumulative EV", 0, kSame, false, ""},

    {"DrTest", "OVTest Ratings", "OVTest Ratings", 0, kSame, false, ""},
    {"DrTest", "OVTest Accuracy", "OVTest Accuracy", 0, kSame, false, ""},
    {"DrTest", "OVTest Speed", "OVTest Speed", 0, kSame, false, ""},

    {"DrST", "Cut Practice", "Cut Practice", 200, "", false, ""},
    {"DrST", "Other Player Cut", "Other Player Cut", 201, kSame, false, ""},
    {"DrST", "Nicknames", "Nicknames", 202, kSame, false, ""},
};
// clang-format on

std::vector<ChartTool> MakeTools() {
    // Copies the rows in table order, which the lookups rely on. The kSame marker is replaced by
    // the tool's name, while an empty tooltip stays empty: "File" gets the tooltip "File",
    // "printsetup" keeps "Print Setup", and "Quick Count" gets its own name, but "True Count" has
    // none.
    std::vector<ChartTool> tools;
    for (const Row& r : kRows)
        tools.push_back(
            {r.Band, r.Name, r.Caption, r.Id, r.Tooltip == kSame ? r.Name : r.Tooltip, r.Divider, r.Opens});
    return tools;
}

// Names of the tools whose Opens is set. These are tool names, not band names: "Deck Depth" is
// listed, though the band it opens is "by Depth". A new row that opens a band must be added here
// as well, or CommandFor would take it for a chart. The size must follow the list, since a spare
// slot would be an empty name and match an empty argument.
constexpr std::array<std::string_view, 17> kGroupTools = {"Summaries",
                                                          "Errors",
                                                          "Counts",
                                                          "Deck Depth",
                                                          "Tournaments",
                                                          "Drills",
                                                          "OVJournal",
                                                          "OVTest",
                                                          "Select",
                                                          "File",
                                                          "Charts",
                                                          "Options",
                                                          "Counting Drills",
                                                          "Discard Tray Drills",
                                                          "Flash Card Drills",
                                                          "Full Table Drills",
                                                          "ST Drills"};

}  // namespace

// Built on the first call and shared afterwards, so the returned reference stays valid until the
// program ends.
const std::vector<ChartTool>& ChartTools() {
    static const std::vector<ChartTool> tools = MakeTools();
    return tools;
}

// Returns copies in table order, which is the order within the band. The comparison is exact and
// case-sensitive; an unknown band, or the empty Opens of a tool without one, gives an empty list.
std::vector<ChartTool> ChartBand(std::string_view band) {
    std::vector<ChartTool> out;
    for (const ChartTool& t : ChartTools())
        if (t.Band == band) out.push_back(t);
    return out;
}

// Returns the first row with that name, and names repeat between bands. "Select" finds the Menu
// row, not the GBar row with the tooltip "Select Logs", and "Running Count" finds ID 103 of
// DrCount, not 163 of DrFull. To reach one particular drill, use its ID with FindDrillTool; moving
// rows can change what this returns.
std::optional<ChartTool> FindChartTool(std::string_view name) {
    for (const ChartTool& t : ChartTools())
        if (t.Name == name) return t;
    return std::nullopt;
}

std::optional<ChartTool> FindDrillTool(int chartId) {
    // Lower IDs don't identify a drill: 0 is shared by many tools, and 1, 2, 3 and 5 belong to the
    // scope tools.
    if (chartId < 100) return std::nullopt;
    // "Custom" of the scope band carries ID 100 too; only the drill bands hold drill charts.
    for (const ChartTool& t : ChartTools())
        if (t.Id == chartId && t.Band != "subsel") return t;
    // Reached for numbers without a row, such as 112, which lies just past the last DrCount ID.
    return std::nullopt;
}

// Decides by name alone, so a tool that appears in several bands does the same thing in each, as
// "Print" does in GBar and File. The match is exact: "Tournaments" opens a band and gives Group,
// while "Tournament" is a chart.
ChartCommand CommandFor(std::string_view name) {
    for (std::string_view g : kGroupTools)
        if (name == g) return ChartCommand::Group;
    if (name == "Current Session" || name == "Current Trip" || name == "Current User" || name == "All Logs")
        return ChartCommand::Scope;
    // Kept apart from the scope tools above because its ID does not follow their rule: ScopeOfTool
    // would turn 100 into 99, which ChartScopeToolName doesn't know.
    if (name == "Custom") return ChartCommand::Custom;
    if (name == "Show Tool Bar") return ChartCommand::ShowToolBar;
    if (name == "Print") return ChartCommand::Print;
    if (name == "Export") return ChartCommand::Export;
    if (name == "Exit") return ChartCommand::Exit;
    if (name == "printsetup") return ChartCommand::PrintSetup;
    if (name == "Three-D") return ChartCommand::ThreeD;
    if (name == "Smoothing") return ChartCommand::Smoothing;
    if (name == "Drill Timings") return ChartCommand::DrillTimings;
    if (name == "Backdrop") return ChartCommand::Backdrop;
    if (name == "Help") return ChartCommand::Help;
    // Everything not named above counts as a chart, including unknown or misspelled names, so a
    // new tool that is not a chart needs its own line here.
    return ChartCommand::Chart;
}

// Scopes run one below the tool IDs: 1, 2, 3 and 5 become 0, 1, 2 and 4. Meant for the tools
// CommandFor reports as Scope, not for "Custom".
std::int16_t ScopeOfTool(int toolId) {
    return static_cast<std::int16_t>(toolId - 1);
}

// The way back from a scope to its tool: 4 gives "All Logs", the tool with ID 5. Custom is the
// exception, with 100 as both scope and ID.
std::string_view ChartScopeToolName(std::int16_t scope) {
    switch (scope) {
        case 0:
            return "Current Session";
        case 1:
            return "Current Trip";
        case 2:
            return "Current User";
        case 4:
            return "All Logs";
        case 100:
            return "Custom";
        default:
            // Scopes without a tool, such as 3, give an empty name, so callers must be ready for
            // one.
            return {};
    }
}

// Each result repeats a row of the table as name, band and ID, so a renamed or renumbered row must
// be changed here too. The band matters because "True Count" is found in DrCount with ID 104. The
// Journal and TestManager charts are ones OpenerMessageFor allows for that same origin.
FirstChart FirstChartFor(ChartOrigin origin) {
    switch (origin) {
        case ChartOrigin::Journal:
            return {"Cumulative Win", "DrJournal", 0};
        case ChartOrigin::Drills:
            return {"True Count", "DrCount", 104};
        case ChartOrigin::TestManager:
            return {"OVTest Ratings", "DrTest", 0};
        case ChartOrigin::Table:
        case ChartOrigin::LogWindow:
            break;
    }
    // Also covers any origin the switch doesn't list. The text is the tool's name with a single
    // ampersand; the doubled one belongs to the caption, where Qt would take a single one as a
    // shortcut mark.
    return {"Win Rate & Won/Lost", "Summaries", 0};
}

// An empty result means the chart may be shown. Only the two journal charts and the three test
// charts are tied to an origin; drill charts and the rest pass from anywhere. The names must match
// the table exactly, as a renamed chart would no longer be held back.
std::string_view OpenerMessageFor(std::string_view chartName, ChartOrigin origin) {
    if ((chartName == "Cumulative Win" || chartName == "Cumulative EV") && origin != ChartOrigin::Journal)
        return "OVJournal charts may only be selected if you are running OVJournal. Click on the Charts "
               "button on OVJournal.";
    if ((chartName == "OVTest Ratings" || chartName == "OVTest Accuracy" || chartName == "OVTest Speed") &&
        origin != ChartOrigin::TestManager)
        return "OVTest charts may only be selected if you are running OVTest. Click on the Charts button on "
               "OVTest.";
    return {};
}

// Only -1 turns into 0; any other value becomes -1. FlipDrillTimings treats odd values the other
// way: 1 gives -1 here but 0 there.
std::int16_t FlipThreeD(std::int16_t chartsFlat) {
    return chartsFlat == -1 ? 0 : -1;
}

// Any value other than 0 counts as on and becomes 0, and 0 becomes -1, so after one call the
// setting is always 0 or -1.
std::int16_t FlipDrillTimings(std::int16_t drillTimings) {
    return drillTimings != 0 ? 0 : -1;
}

// The limit itself still gets the thin pen: 900 pixels give 4, 901 give 6.
int SeriesPenWidthFor(int windowWidthPixels) {
    return windowWidthPixels > 900 ? 6 : 4;
}

// The 0 is a fixed part of the name, not padding: position 3 gives zz03.jpg and 12 gives
// zz012.jpg. The same position always gives the same name.
std::string ExportFileName(int position) {
    return "zz0" + std::to_string(position) + ".jpg";
}

}  // namespace ovanta
