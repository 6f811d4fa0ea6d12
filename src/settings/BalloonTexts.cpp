/*
 * Pairs control names with help texts, one list per window, and works out which text a control
 * should show at a given moment. A builder function fills each list, BuildTable gathers them in an
 * array indexed by window, and TheTable keeps that array for the rest of the run. A request enters
 * at BalloonText, which gets the entry from FindBalloonEntry and returns its stored text or one
 * taken from the caller's facts. Two builders read another window's finished list, so the build
 * order matters. Once built, the table is only read, so pointers and spans into it stay valid.
 */
#include "settings/BalloonTexts.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/AsciiCase.h"

namespace ovanta {
namespace {

// Shared because the wording is the same wherever these two buttons appear, while the keys differ:
// cmdhelp in the common pair, but cmdhelp(0) and cmdhelp(2) in User Setup.
constexpr std::string_view kHelpText = "Click for additional help.";
constexpr std::string_view kBalloonText = "Click to turn Help Balloons off.";

// The keys are moved in and the text is copied into a std::string, so the entry owns its
// characters and does not depend on what the view pointed to.
BalloonEntry Fixed(std::vector<std::string> keys, std::string_view text) {
    return {std::move(keys), std::string(text), BalloonKind::Fixed};
}

// Lists whose window names these buttons differently, or that want only one of them, add their own
// entries instead, as UserSetupList and SelectionList do. The pair goes in at the current end, so
// an earlier entry with the same key would win over it.
void AddHelpAndBalloon(std::vector<BalloonEntry>& list) {
    list.push_back(Fixed({"cmdhelp"}, kHelpText));
    list.push_back(Fixed({"cmdball"}, kBalloonText));
}

// Entries of another list under the same keys, e.g. the calculator's rule boxes.
void CopyKeys(std::vector<BalloonEntry>& to, const std::vector<BalloonEntry>& from,
              std::span<const std::string_view> keys) {
    // The outer loop runs over the wanted keys, so the copies follow their order and not that of
    // the source list. A key that no source entry has adds nothing and raises no error; its
    // control is then simply left without a balloon.
    for (const std::string_view key : keys) {
        for (const BalloonEntry& entry : from) {
            bool found = false;
            // An entry can carry several keys, so each one is compared, with letter case counting.
            for (const std::string& k : entry.Keys)
                found = found || k == key;
            if (found) {
                // The copy gets the wanted key alone, not the other keys of the source entry, and
                // its kind becomes Fixed whatever it was before. Entries with a computed text are
                // therefore unsuited to copying: they would arrive with an empty text and no sign
                // of where the real one comes from.
                to.push_back(Fixed({std::string(key)}, entry.Text));
                // Stopping at the first match gives at most one copy per key, taken from the same
                // entry that a lookup on the source list would find.
                break;
            }
        }
    }
}

std::vector<BalloonEntry> SettingsList() {
    std::vector<BalloonEntry> list = SettingsBalloonEntries();
    AddHelpAndBalloon(list);
    return list;
}

// The argument must be the finished Settings list. With an empty one the 14 copied rule texts
// would be missing and nothing would report it.
std::vector<BalloonEntry> CalculatorList(const std::vector<BalloonEntry>& settings) {
    std::vector<BalloonEntry> list;
    // These boxes have the same names here as in the Settings dialog, so a text changed there
    // changes here too. Naming more keys than the array size does not compile; naming fewer leaves
    // empty views that match no Settings key.
    static constexpr std::array<std::string_view, 13> kRules{
        "optx(0)",  "optx(1)",  "optx(2)",  "optx(3)",  "optx(4)",  "optx(6)", "optx(15)",
        "optx(16)", "optx(22)", "optx(23)", "optx(24)", "optx(27)", "optx(30)"};
    CopyKeys(list, settings, kRules);
    static constexpr std::array<std::string_view, 1> kNoAces{"optx(69)"};
    CopyKeys(list, settings, kNoAces);
    // The lookup knows no ranges, so each member of the control array is spelled out. Boxaa(9) has
    // a different meaning and gets its own entry.
    list.push_back(Fixed({"Boxaa(3)", "Boxaa(4)", "Boxaa(5)", "Boxaa(6)", "Boxaa(7)", "Boxaa(8)"},
                         "Your advantage over the casino is shown here. Positive indicates your advantage, "
                         "negative the casino's advantage."));
    list.push_back(Fixed({"Boxaa(9)"}, "This box shows the advantage for an infinite number of decks."));
    list.push_back(Fixed({"cmdExit"}, "Leave the calculator."));
    AddHelpAndBalloon(list);
    return list;
}

// Used by the Maps and the Casinos lists under different keys: cmdRules and cmdOK there, cmdrules
// and command1 here in the lower-case list.
constexpr std::string_view kCasinoRules = "Display the rules for the casino selected at the left.";
constexpr std::string_view kCasinoLoad = "Load the rules for the casino selected at the left.";

// Control names have meaning only within their window: Command1 leaves the screen here, while
// command1 in the Casinos list loads the rules. Keys are matched in exact letter case in this
// window.
std::vector<BalloonEntry> MapList() {
    std::vector<BalloonEntry> list;
    list.push_back(
        Fixed({"optbest(0)", "optbest(1)", "optbest(2)"},
              "Color the circles from green to red based upon the casino advantage or penetration as "
              "selected below for each casino. Green indicates more favorable to the player. Most "
              "casinos have more than one set of rules. You can color the circles according to each "
              "casinos bets, average or worst table."));
    list.push_back(Fixed({"optshow(0)"},
                         "The colors will be based on the player advantage of the rules at each "
                         "casino."));
    list.push_back(Fixed({"pnlsee"}, "These casinos can be displayed on the city maps."));
    list.push_back(Fixed({"optshow(1)"},
                         "The colors will be set to indicate the penetration. Green indicates that "
                         "most of the cards are dealt. Red indicates that the cards are shuffled "
                         "early."));
    list.push_back(Fixed({"optnum(0)", "optnum(1)"},
                         "Each circle will contain a number. The number is the different rule sets that each "
                         "casino supports or the number of open BJ tables depending on this option."));
    // The index in the key decides, not the position in the list: 0 is Downtown, 1 the Strip and 2
    // Atlantic City.
    list.push_back(Fixed({"cmdmap(1)"}, "Display a map of the Las Vegas Strip."));
    list.push_back(Fixed({"cmdmap(0)"}, "Display a map of Downtown Las Vegas."));
    list.push_back(Fixed({"cmdmap(2)"}, "Display a map of Atlantic City."));
    list.push_back(Fixed({"Command1"}, "Leave the screen."));
    list.push_back(Fixed({"cmdRules"}, kCasinoRules));
    list.push_back(Fixed({"cmdOK"}, kCasinoLoad));
    AddHelpAndBalloon(list);
    // The stored text is empty because BalloonText answers with the caller's hover text for this
    // kind. The entry must still be present, since a key without an entry gives no balloon at all.
    list.push_back({{"picmap"}, "", BalloonKind::MapHover});
    return list;
}

// Keys in lower case: this window matches without regard to letter case.
std::vector<BalloonEntry> CasinosList() {
    std::vector<BalloonEntry> list;
    // Only the key being asked for is lowered, not the stored ones. A request for cmdRules becomes
    // cmdrules and is found, but an entry stored as cmdRules could never match.
    list.push_back(Fixed({"cmdmap(1)"},
                         "Display maps of Las Vegas and Atlantic City. Casinos can be located and "
                         "rules displayed or loaded."));
    list.push_back(Fixed({"cmdmap(3)"},
                         "Displays U.S. State maps. The casinos in a state can be listed, the city "
                         "identified, and the rules displayed or loaded."));
    // UserSetupList copies this entry and five others of this list by key, so a key renamed here
    // must be renamed there as well.
    list.push_back(Fixed({"cmdts(0)"}, "Locate and load the rules into OV directly from the Internet"));
    list.push_back(Fixed({"cmdhelp"}, kHelpText));
    list.push_back(Fixed({"sst4"},
                         "Open up folders until you find the game you want. Then click on the game and "
                         "click Rules or Select"));
    list.push_back(Fixed({"cmdcancel"}, "Leave the screen."));
    list.push_back(Fixed({"cmdrules"}, kCasinoRules));
    list.push_back(Fixed({"command1"}, kCasinoLoad));
    list.push_back(Fixed({"cmdball"}, kBalloonText));
    return list;
}

// The help and balloon pair is not added, so cmdhelp and cmdball find nothing in this window.
std::vector<BalloonEntry> TableList() {
    std::vector<BalloonEntry> list;
    list.push_back(Fixed({"cmdChips"}, "Show the other players bankrolls"));
    list.push_back(
        Fixed({"PnlErr"}, "Shows the percentage of correct plays and/or bets. Also, indicates errors."));
    list.push_back(Fixed({"PnlErrB"}, "Shows the percentage of correct bets. Also, indicates errors."));
    list.push_back(Fixed({"cmdq"}, "Click here to display details after you have made a strategy error."));
    list.push_back(Fixed({"cmdmarker"}, "Click here to borrow money."));
    list.push_back(Fixed({"cmdCam"}, "Click here to indicate that your bet is a camouflage bet."));
    // Members 0 to 5 are the bankroll panels; 6 and 7 show the round and the hand or time and have
    // their own entries below.
    list.push_back(Fixed({"pnltour(0)", "pnltour(1)", "pnltour(2)", "pnltour(3)", "pnltour(4)", "pnltour(5)"},
                         "Displays each player's bankroll."));
    // The text is left empty because it follows the button's caption, which
    // TournamentButtonBalloon turns into words when the balloon is asked for.
    list.push_back({{"cmdGo"}, "", BalloonKind::TournamentButton});
    list.push_back(Fixed({"cmdStop"}, "Interrupt the tournament and display possible actions."));
    list.push_back(
        Fixed({"cmdlimit", "cmdlimitback"},
              "The current minimum and maximum bets are displayed here. Click to change the limits."));
    list.push_back(
        Fixed({"cmdcont"}, "This is the shoe containing undealt cards. Click here to deal the cards."));
    list.push_back(Fixed({"pnltour(6)"}, "The round number of the tournamnent."));
    list.push_back(Fixed({"pnltour(7)"}, "The hand number or time of the tournament."));
    return list;
}

std::vector<BalloonEntry> StatsList() {
    std::vector<BalloonEntry> list;
    list.push_back(Fixed({"cmdcancel"}, "Exit the Statistics screen."));
    list.push_back(Fixed({"cmdPrint"}, "Click to print the statistics."));
    AddHelpAndBalloon(list);
    return list;
}

// Letter case counts here: this window's button is cmdexit, the calculator's is cmdExit, and
// neither spelling would be found in the other list.
std::vector<BalloonEntry> StrategyTablesList() {
    std::vector<BalloonEntry> list;
    list.push_back(Fixed({"opta(0)"}, "Reset the tables whenever you invoke Casino Ovanta."));
    list.push_back(Fixed({"opta(1)"}, "Reset the tables whenever you begin a new session."));
    list.push_back(Fixed({"opta(2)"}, "Reset the tables only when you click on the RESET button below."));
    list.push_back(Fixed({"optb(0)"}, "Display the error tables for game play only."));
    list.push_back(Fixed({"optb(1)"}, "Display the error tables for drills only."));
    list.push_back(Fixed({"optb(2)"}, "Display the sum of the error tables for both game play and drills."));
    list.push_back(Fixed({"cmdReset"}, "Reset the error tables now."));
    list.push_back(Fixed({"cmdexit"}, "Exit the Tables screen."));
    list.push_back(Fixed({"cmdShow"}, "Switch between the Error Tables and the Index Tables."));
    list.push_back(Fixed({"vtab2"}, "Click on the tabs to display different tables."));
    list.push_back(Fixed({"cmdPrint"}, "Click to print the current table."));
    AddHelpAndBalloon(list);
    return list;
}

// The format pictures; the six-seat table with the dealer at the left seats the player at five
// and six, as its caption says.
constexpr std::array<std::string_view, 11> kFormatTexts{
    "Click here for a six seat table with the dealer at the top. You sit at seats three and four.",
    "Click here for a seven seat table with the dealer at the left. You sit at seats six and seven.",
    "Click here for a six seat table with the dealer at the left. You sit at seats five and six.",
    "Click here for a seven seat table with the dealer at the top. You sit at seats three and four.",
    "Click here for a six seat table with the dealer at the right. You sit at seats one and two.",
    "Click here for a seven seat table with the dealer at the right. You sit at seats one and two.",
    "Click here to play Multi-Action Blackjack. You can play up to three hands.",
    "Click here to play in a Tournament. Tournament play is quite different.",
    "Click here for one on one play against the dealer. This format is only supported on high-resolution "
    "screens.",
    "Click here for a four seat realistic looking table. You sit at seats two and three. This is a good "
    "place to "
    "start.",
    "Click here for a five seat realistic looking table. You sit at seats two and three."};

// The position in kFormatTexts becomes the control index, so reordering the array moves texts to
// other pictures: i = 0 gives tab1pic(0), the six seat table with the dealer at the top, and i =
// 10 gives tab1pic(10), the five seat one. The key prefix must stay in lower case, because User
// Setup uses these entries too and lowers the key it looks for.
void AddFormatPictures(std::vector<BalloonEntry>& list) {
    for (std::size_t i = 0; i < kFormatTexts.size(); ++i)
        list.push_back(Fixed({"tab1pic(" + std::to_string(i) + ")"}, kFormatTexts[i]));
}

std::vector<BalloonEntry> TableFormatList() {
    std::vector<BalloonEntry> list;
    AddFormatPictures(list);
    AddHelpAndBalloon(list);
    return list;
}

// Only the help text is added, so cmdball has no balloon in this window.
std::vector<BalloonEntry> SelectionList() {
    std::vector<BalloonEntry> list;
    list.push_back(Fixed({"cmdhelp"}, kHelpText));
    // The loop keeps the returned vector alive until it ends, so its entries can be moved out
    // instead of copied; the emptied vector is then dropped.
    for (BalloonEntry& entry : SelectionToolBalloonEntries())
        list.push_back(std::move(entry));
    return list;
}

// Shared by the betting window (pnlbbbased) and the playing window (pnlbased).
constexpr std::string_view kBetAttached =
    "When you select a strategy, the name of the strategy is placed in this "
    "field.";
// This text and the next three serve both betting windows under equal keys, sp(5), optx(0),
// optx(1) and optx(7), so the same control reads the same in each.
constexpr std::string_view kUnitSize = "This is the size of your small bet in dollars.";
constexpr std::string_view kWarnBox =
    "A box will appear on the table with the suggested bet whenever you make a "
    "bet that violates your strategy";
constexpr std::string_view kCamButton =
    "Place a C button on the table to push if you wish to avoid a warning";
constexpr std::string_view kCorrectBet =
    "You will be allowed to correct an incorrect bet after receiving a "
    "warning";
constexpr std::string_view kRemoveLeft = "Remove the strategy to the left";

// The optx keys have nothing to do with the rule boxes of the same name: optx(0) is the bet
// warning here and doubling after a split in the Settings dialog. Separate lists per window keep
// them apart.
std::vector<BalloonEntry> BettingList() {
    std::vector<BalloonEntry> list;
    list.push_back(Fixed({"pnlbbbased"}, kBetAttached));
    list.push_back(Fixed({"SSAttBet"}, "Attach a strategy to this player from the library"));
    list.push_back(Fixed({"cmdClear(2)"}, kRemoveLeft));
    list.push_back(Fixed({"cmdMultB"},
                         "You can create a strategy that combines other strategies and switches "
                         "strategies at defined deck depths. Once a Multi-Strategy has been created, "
                         "use the Display Current or Modify Current button to modify it."));
    list.push_back(Fixed({"Command3D3(0)"}, "Modify the currently selected strategy"));
    list.push_back(
        Fixed({"Command3D3(1)"}, "This button is used to display the currently selected strategy."));
    list.push_back(Fixed({"cmddefinebet"},
                         "When you click on this button, you will be taken to the Define Betting "
                         "Strategies screen with the current strategy open for modification. You "
                         "cannot modify included strategies."));
    list.push_back(Fixed({"cmdSCB"},
                         "If you use different count values for playing decisions and betting, click "
                         "this button."));
    list.push_back(Fixed({"sp(5)"}, kUnitSize));
    list.push_back(Fixed({"optx(0)"}, kWarnBox));
    list.push_back(Fixed({"optx(1)"}, kCamButton));
    list.push_back(Fixed({"optx(6)"},
                         "When this option is set and you make a raise in violation of your strategy, "
                         "then the dealer will shuffle the cards"));
    list.push_back(Fixed({"optx(7)"}, kCorrectBet));
    AddHelpAndBalloon(list);
    return list;
}

std::vector<BalloonEntry> SimpleBettingList() {
    std::vector<BalloonEntry> list;
    list.push_back(Fixed({"sp(3)", "sp(4)"},
                         "Set the range of counts where you make changes in your bet levels. "
                         "Normally this would start at zero, but may start at a negative number "
                         "when using unbalanced counts"));
    list.push_back(Fixed({"sp(5)"}, kUnitSize));
    list.push_back(Fixed({"optx(0)"}, kWarnBox));
    list.push_back(Fixed({"optx(1)"}, kCamButton));
    list.push_back(Fixed({"optx(7)"}, kCorrectBet));
    list.push_back(Fixed({"optrun"}, "Set Use Running Count if your bet table uses the RC"));
    AddHelpAndBalloon(list);
    return list;
}

// Keys in lower case: this window matches without regard to letter case.
std::vector<BalloonEntry> UserSetupList(const std::vector<BalloonEntry>& casinos) {
    // The argument must be the finished Casinos list, since six entries are copied from it.
    std::vector<BalloonEntry> list;
    list.push_back(Fixed({"cmdplay"}, "Load the options for the selected user and enter the game."));
    list.push_back(Fixed({"cmdnew"}, "Create a new player with the entered name."));
    list.push_back(Fixed({"cmdreset"}, "Reset all of the options to the defaults for the selected player."));
    list.push_back(Fixed({"cmdcancel"}, "Exit Casino Ovanta."));
    list.push_back(Fixed({"optnames"},
                         "This box contains a list of the player names. Click on a name to select "
                         "it."));
    list.push_back(Fixed({"cmdremove"}, "Delete the selected player"));
    AddFormatPictures(list);
    static constexpr std::array<std::string_view, 6> kCasinoKeys{"cmdmap(1)", "cmdmap(3)", "cmdts(0)",
                                                                 "sst4",      "cmdrules",  "command1"};
    // The cancel button is not among the copied keys, because here it exits the program and there
    // it only leaves the screen.
    CopyKeys(list, casinos, kCasinoKeys);
    // The buttons are members of control arrays in this window, so the plain key cmdhelp that
    // AddHelpAndBalloon would add matches none of them.
    list.push_back(Fixed({"cmdhelp(0)", "cmdhelp(2)"}, kHelpText));
    list.push_back(Fixed({"cmdball(0)", "cmdball(2)"}, kBalloonText));
    return list;
}

std::vector<BalloonEntry> PlayingList() {
    std::vector<BalloonEntry> list;
    list.push_back(Fixed({"pnlbased"}, kBetAttached));
    list.push_back(Fixed({"cmdsys"},
                         "This button is used to enter the strategy selection screen. Any OV "
                         "pre-defined or user strategy can be selected."));
    list.push_back(Fixed({"cmdSC"},
                         "You can also attach a side count strategy. Such strategies side count cards "
                         "and use Multi-Parameter tables to adjust the True Count for a higher playing "
                         "efficiency."));
    list.push_back(Fixed({"cmdInf"},
                         "You can also attach a Counting by Inference Strategy. Such strategies allow "
                         "the estimation of unseen cards in Face Down games."));
    list.push_back(Fixed({"cmdClear(0)", "cmdClear(1)"}, kRemoveLeft));
    list.push_back(Fixed({"cmddefine"}, "If you wish, you can define your own strategies."));
    list.push_back(Fixed({"cmddt"},
                         "The index tables for the current strategy are displayed according to the "
                         "current rules or the originally selected rules if the Use Specified Tables "
                         "option is set."));
    list.push_back(Fixed({"cmdMultP"},
                         "You can create a strategy that combines other strategies and switches "
                         "strategies at defined deck depths. Once a Multi-Strategy has been created, "
                         "use the Display Tables button to modify it."));
    list.push_back(Fixed({"OptAces"},
                         "Set this option to side count Aces to improve either playing or betting "
                         "counts."));
    list.push_back(Fixed({"OptTens"},
                         "Set this option to side count Tens versus non-Tens for a perfect Insurance "
                         "Count."));
    AddHelpAndBalloon(list);
    return list;
}

struct Table {
    // Indexed by the numeric value of BalloonWindow, so the enum must keep running from 0 to
    // kBalloonWindowCount - 1 without gaps.
    std::array<std::vector<BalloonEntry>, kBalloonWindowCount> Lists;
};

// Fills each slot once. The lists that others copy from have to come first: Settings before the
// calculator, Casinos before User Setup.
Table BuildTable() {
    Table t;
    // The reference in the return type matters: without it the lambda would return a copy, and the
    // assignments below would be lost.
    auto at = [&t](BalloonWindow w) -> std::vector<BalloonEntry>& { return t.Lists[static_cast<int>(w)]; };
    at(BalloonWindow::frmenvopt) = SettingsList();
    at(BalloonWindow::frmadv) = CalculatorList(at(BalloonWindow::frmenvopt));
    at(BalloonWindow::Maps) = MapList();
    at(BalloonWindow::frmcasinos) = CasinosList();
    at(BalloonWindow::frmtable) = TableList();
    at(BalloonWindow::frmstats) = StatsList();
    at(BalloonWindow::frmtabhn) = StrategyTablesList();
    at(BalloonWindow::frmtabf3) = TableFormatList();
    at(BalloonWindow::frmOVSelect) = SelectionList();
    at(BalloonWindow::frmBetNew) = BettingList();
    at(BalloonWindow::frmBetSimp) = SimpleBettingList();
    // Reads the Casinos slot filled above. Moved ahead of that line it would see an empty vector
    // and lose the six shared texts silently.
    at(BalloonWindow::frmwho) = UserSetupList(at(BalloonWindow::frmcasinos));
    at(BalloonWindow::frmPlayAll) = PlayingList();
    return t;
}

// The static is built on the first call, once even if several threads arrive together, and is
// const from then on.
const Table& TheTable() {
    static const Table table = BuildTable();
    return table;
}

// Each name stands at the position of its enum value, for example index 2, frmmaps, for Maps. A
// window inserted in the enum needs its name at the same place here, or names and lists would no
// longer belong together.
constexpr std::array<std::string_view, kBalloonWindowCount> kWindowNames{
    "frmenvopt", "frmadv",      "frmmaps",   "frmcasinos", "frmtable", "frmstats",  "frmtabhn",
    "frmtabf3",  "frmOVSelect", "frmBetNew", "frmBetSimp", "frmwho",   "frmPlayAll"};

}  // namespace

// The span borrows from the table and must not be freed. The index is not checked, so the value
// has to be one of the named windows.
std::span<const BalloonEntry> BalloonEntries(BalloonWindow window) {
    return TheTable().Lists[static_cast<int>(window)];
}

std::optional<BalloonWindow> BalloonWindowNamed(std::string_view objectName) {
    // This second name is tested apart because the name table holds one name per window.
    // BalloonWindowName therefore gives frmmaps for Maps, even if the window was found as
    // frmmapst.
    if (objectName == "frmmapst") return BalloonWindow::Maps;
    for (int i = 0; i < kBalloonWindowCount; ++i)
        if (kWindowNames[i] == objectName) return static_cast<BalloonWindow>(i);
    return std::nullopt;
}

std::string_view BalloonWindowName(BalloonWindow window) {
    return kWindowNames[static_cast<int>(window)];
}

bool MatchesLowerCase(BalloonWindow window) {
    return window == BalloonWindow::frmwho || window == BalloonWindow::frmcasinos;
}

const BalloonEntry* FindBalloonEntry(BalloonWindow window, std::string_view key) {
    // A copy is needed because lowering changes the characters, and the view belongs to the
    // caller.
    std::string wanted(key);
    // In the two lower-case windows OptNames becomes optnames before the search. In the others the
    // key stays as given, so cmdexit does not find the calculator's cmdExit.
    if (MatchesLowerCase(window)) std::transform(wanted.begin(), wanted.end(), wanted.begin(), LowerAscii);
    // A linear search in list order. The pointer returned refers to the table's entry, not to the
    // span, so it remains usable after this call.
    for (const BalloonEntry& entry : BalloonEntries(window))
        for (const std::string& k : entry.Keys)
            if (k == wanted) return &entry;
    return nullptr;
}

// The caption is compared exactly, including letter case. The views returned refer to string
// literals and stay valid for the whole run.
std::string_view TournamentButtonBalloon(std::string_view caption) {
    if (caption == "Start") return "Begin the tournament";
    if (caption == "Next") return "Start the next round.";
    if (caption == "Pause") return "Turn off the timer and pause the tournament.";
    if (caption == "Continue") return "Continue the current tournament.";
    if (caption == "Restart") return "Restart the last tournament.";
    return {};
}

std::string BalloonText(BalloonWindow window, std::string_view key, const BalloonFacts& facts) {
    // Tested before the lookup, so during a hand even a known key gives no balloon, in whichever
    // window.
    if (facts.HandInProgress) return {};
    const BalloonEntry* entry = FindBalloonEntry(window, key);
    if (entry == nullptr) return {};
    // The two computed kinds return from inside the switch and ignore the entry's own text; Fixed
    // leaves it and returns the stored one. A new kind without a case here would fall through to
    // its stored text.
    switch (entry->Kind) {
        case BalloonKind::TournamentButton:
            return std::string(TournamentButtonBalloon(facts.ButtonCaption));
        case BalloonKind::MapHover:
            return std::string(facts.MapHoverText);
        case BalloonKind::Fixed:
            break;
    }
    return entry->Text;
}

}  // namespace ovanta
