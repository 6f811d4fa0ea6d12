/*
 * Holds the fixed tables behind the settings folders and answers lookups on them: which option
 * numbers have a box, where that box belongs and which help context a folder has. A folder number
 * from 0 to 9 ties the tables together, so box rows, captions, contexts and the FolderGroups
 * switch have to change in step. The double-down choices work differently, since several option
 * flags in a PlayerRecord stand for one list entry. There the EntrySets functions give the flags
 * of an entry, the Apply functions write them to a record, and the EntryFor functions read the
 * entry back.
 */
#include "settings/OptionCatalogue.h"

#include <algorithm>
#include <string>

#include "engine/Options.h"

namespace ovanta {
namespace {

// Rows must stay in ascending number order, because FindOptionBox does a binary search. The array
// size must equal the number of rows: spare elements would be zero-filled, and their number 0 at
// the end would break that order. The third value is the folder number and the fourth, where
// filled in, a group of that folder, so option 195 belongs to folder 4 under "Deck Bias". The 158
// rows here and the 45 numbers in kWithoutBox together cover 0 to 202, each number once.
constexpr std::array<OptionBox, 158> kBoxes{{
    {0, "Double down after split", 0, "Double Down Options", 1},
    {1, "Double down on any soft count", 0, "", 1},
    {2, "Late Surrender (Common form)", 0, "Surrender Options", 1},
    {3, "Resplit to four hands", 0, "Split Options", 1},
    {4, "Resplit Aces", 0, "Split Options", 1},
    {5, "Burn card before each round", 1, "Card Handling", 1},
    {6, "Dealer hits soft 17", 1, "Play", 1},
    {7, "Cards dealt face down", 1, "Card Handling", 1},
    {8, "Dealer shows burn cards", 1, "Card Handling", 1},
    {9, "Dealer wins ties", 2, "Win/Play Variations", 2},
    {11, "Over/Under 13", 2, "Unusual Games/Side Bets", 2},
    {12, "Dealer Blackjack wins all", 3, "Blackjack Variations", 2},
    {13, "Multiple draws after Ace split", 0, "Split Options", 2},
    {14, "Double Exposure", 2, "Unusual Games/Side Bets", 3},
    {15, "Double on any number of cards", 0, "Double Down Options", 2},
    {16, "Early Surrender (Rare form)", 0, "Surrender Options", 2},
    {17, "Dealer peeks on 10", 1, "Card Handling", 1},
    {18, "Dealer peeks on Ace", 1, "Card Handling", 1},
    {19, "Player 21 ties dealer 10 up BJ", 3, "Blackjack Variations", 2},
    {20, "Insurance", 0, "Insurance Options", 1},
    {21, "Dealer wins tied 17", 2, "Win/Play Variations", 2},
    {22, "Double down on 10, 11", 0, "", 1},
    {23, "No dealer hole card dealt", 1, "Card Handling", 1},
    {24, "Double down on 9", 0, "", 1},
    {25, "Insure Blackjack only", 0, "Insurance Options", 1},
    {26, "Five cards unbusted wins", 2, "Win/Play Variations", 2},
    {27, "Six cards unbusted wins", 2, "Win/Play Variations", 2},
    {28, "Seven cards unbusted wins", 2, "Win/Play Variations", 2},
    {29, "Suited Ace, Jack pays 2:1", 3, "Blackjack Variations", 2},
    {30, "Blackjack pays 2:1", 3, "Blackjack Variations", 2},
    {31, "777 pays 2:1", 3, "Bonuses", 2},
    {32, "Suited 777 pays 10:1", 3, "Bonuses", 2},
    {33, "Double down any hard count", 0, "", 2},
    {34, "Early Surrender vs. 10", 0, "Surrender Options", 2},
    {36, "Double down on 8", 0, "", 2},
    {37, "Ace, Jack of Hearts pays 2:1", 3, "Blackjack Variations", 2},
    {38, "Multiple Action", 2, "Unusual Games/Side Bets", 2},
    {39, "Royal Match", 2, "Unusual Games/Side Bets", 2},
    {41, "Five card 21 pays 2:1", 3, "Bonuses", 2},
    {42, "Six card 21 pays 2:1", 3, "Bonuses", 2},
    {43, "777 pays 3:2", 3, "Bonuses", 2},
    {45, "Suited 678 pays 2:1", 3, "Bonuses", 2},
    {48, "Insure then Surrender Allowed", 1, "Play", 2},
    {50, "Double down on three cards", 0, "Double Down Options", 2},
    {51, "Busted bets remain if no peek", 1, "Play", 1},
    {52, "Split tens must be same value", 0, "Split Options", 2},
    {53, "No Blackjack bonus", 3, "Blackjack Variations", 2},
    {54, "Bust Out", 2, "Unusual Games/Side Bets", 3},
    {55, "Super 7's", 2, "Unusual Games/Side Bets", 2},
    {56, "Red/Black", 2, "Unusual Games/Side Bets", 2},
    {57, "Except Dlr BJ", 2, "Win/Play Variations", 1},
    {58, "Macao Surrender", 0, "Surrender Options", 2},
    {59, "Split Tens then draw Ace is BJ", 3, "Bonuses", 2},
    {60, "Player 22 counts as 21", 2, "Win/Play Variations", 2},
    {61, "Surrender any number of cards", 0, "Surrender Options", 2},
    {63, "Dealer Ten up exposes hole card", 2, "Win/Play Variations", 2},
    {64, "Seven and 1/2", 2, "Unusual Games/Side Bets", 3},
    {65, "Multiple Action 1, 2 or 3 bets", 2, "Unusual Game Variations", 2},
    {66, "Multiple Action 1 or 2 bets", 2, "Unusual Game Variations", 2},
    {67, "Multiple Action 2 or 3 bets", 2, "Unusual Game Variations", 2},
    {69, "No Ace Splits", 0, "Split Options", 2},
    {70, "Side bets not limited to main bet", 2, "Unusual Game Variations", 2},
    {72, "Suited 678 pays 2:1 if wins", 3, "Bonuses", 2},
    {73, "Blackjack rounded up", 3, "Blackjack Variations", 2},
    {74, "Dealer ties 17, 18 && 19", 2, "Win/Play Variations", 2},
    {76, "Pair of Aces pays 7-1 Under bet", 2, "Unusual Game Variations", 2},
    {78, "Double down on soft 19, 20", 0, "", 1},
    {79, "Resplit to three hands", 0, "Split Options", 1},
    {83, "Allow partial double down bet", 0, "Double Down Options", 2},
    {84, "Royal Match pays 2.5x && 25x", 2, "Unusual Game Variations", 2},
    {85, "Pays 3:2", 3, "Bonuses", 1},
    {86, "Pays 2:1", 3, "Bonuses", 1},
    {87, "Allow partial Insurance", 0, "Insurance Options", 1},
    {88, "First dealer card up", 1, "Card Handling", 1},
    {89, "Surrender after Double", 0, "Surrender Options", 2},
    {90, "Six cards 20 or less wins", 2, "Win/Play Variations", 2},
    {91, "Five or more card 21 pays 2:1", 3, "Bonuses", 2},
    {92, "Player BJ always wins", 3, "Blackjack Variations", 2},
    {93, "Diamond BJ pays 2:1", 3, "Blackjack Variations", 2},
    {94, "Super Fun 21", 2, "Unusual Games/Side Bets", 2},
    {95, "Player 21 always wins", 2, "Win/Play Variations", 2},
    {96, "Spanish 21", 2, "Unusual Games/Side Bets", 2},
    {97, "21 Madness", 2, "Unusual Games/Side Bets", 2},
    {98, "Hit after Double Down", 0, "Double Down Options", 2},
    {99, "Blackjack pays 6:5", 3, "Blackjack Variations", 2},
    {100, "Sound On", 6, "Sound Options", 1},
    {101, "Log all hands", 5, "Logs", 1},
    {102, "Allow 100% penetration", 4, "Parameters", 2},
    {103, "Dealer makes obvious plays", 1, "Play", 1},
    {105, "Players come and go", 7, "Distractions", 2},
    {106, "Tipping allowed", 5, "Viewing Options", 1},
    {108, "Tipping on D.D. && Split", 5, "Viewing Options", 1},
    {109, "Suppress result signs", 5, "Viewing Options", 1},
    {110, "Dealer doesn't wait for bet", 1, "Play", 1},
    {113, "Warning on strategy error", 5, "Viewing Options", 1},
    {114, "Player must bet", 1, "Play", 1},
    {115, "Auto delete logs", 5, "Logs", 1},
    {117, "Peek when dealer peeks", 7, "Improving the Odds", 3},
    {118, "Peek at dealer down card", 7, "Improving the Odds", 3},
    {119, "Display error rate", 5, "Viewing Options", 1},
    {120, "Team Play", 7, "Improving the Odds", 3},
    {122, "Stack the Deck", 7, "Testing", 3},
    {127, "Always peek at count", 5, "Viewing Options", 1},
    {128, "One human player", 4, "", 2},
    {129, "First hand face up", 5, "Player Card Handling", 1},
    {130, "Dealer cards left to right", 1, "Card Handling", 1},
    {131, "Don't toss cards", 5, "Player Card Handling", 1},
    {132, "Peek at DD card", 5, "Player Card Handling", 1},
    {133, "Allow play correction", 1, "Play", 2},
    {134, "Double Down dealt face up", 1, "Card Handling", 1},
    {135, "Chip Pick-up Aid", 5, "Viewing Options", 1},
    {136, "Counter's Nightmare", 7, "Distractions", 2},
    {137, "Beeps", 9, "Signals", 2},
    {138, "Sign", 9, "Signals", 2},
    {139, "Randomize Player Speed", 4, "Speeds", 1},
    {141, "Suppress Cut Card", 5, "Viewing Options", 1},
    {143, "Randomize penetration", 4, "Parameters", 2},
    {144, "Two Players First Round", 8, "Tournament Options", 3},
    {145, "Re-entry Allowed", 8, "Tournament Options", 3},
    {147, "Keep Bankroll", 8, "Tournament Options", 3},
    {148, "Suppress Chip Count", 8, "Tournament Options", 3},
    {149, "Marble background", 5, "Viewing Options", 1},
    {151, "Warped Tens and/or Aces", 7, "Improving the Odds", 3},
    {152, "Animate Cards", 5, "Viewing Options", 1},
    {153, "$2.50 chips exist", 5, "Chips", 1},
    {154, "Silver dollars exist", 5, "Chips", 1},
    {155, "White $100 chips", 5, "Chips", 1},
    {156, "Tip Chips", 5, "Chips", 1},
    {160, "Peek right", 7, "Improving the Odds", 3},
    {161, "Peek left", 7, "Improving the Odds", 3},
    {163, "Allow bet change after shuffle", 1, "Play", 2},
    {167, "Randomize Card", 7, "Improving the Odds", 3},
    {168, "Randomize Hand", 7, "Improving the Odds", 3},
    {169, "Keypad Betting", 5, "Viewing Options", 1},
    {171, "Dealer points out stupid plays", 1, "Play", 1},
    {172, "Voice Hand Totals", 6, "Sound Options", 1},
    {175, "Toss BJ's early", 5, "Player Card Handling", 1},
    {176, "Randomize BJ toss", 5, "Player Card Handling", 1},
    {177, "Animate Chips", 5, "Viewing Options", 1},
    {181, "Adjust Volumes", 6, "Sound Options", 1},
    {182, "No numbers on cards", 5, "Viewing Options", 1},
    {185, "Neat chips", 5, "Chips", 1},
    {186, "Use non-bold fonts", 5, "Viewing Options", 1},
    {187, "Old grey background", 5, "Viewing Options", 1},
    {188, "Insurance payoff errors", 7, "Dealer Errors", 1},
    {189, "Blackjack payoff errors", 7, "Dealer Errors", 1},
    {190, "No payoff on win", 7, "Dealer Errors", 1},
    {191, "Bust on 21 or less", 7, "Dealer Errors", 1},
    {192, "Peek at next card", 7, "", 1},
    {193, "Delay Shuffle", 7, "Distractions", 2},
    {194, "Don't blackout Windows", 5, "Viewing Options", 1},
    {195, "Small cards bias", 4, "Deck Bias", 2},
    {196, "No Voice explanations", 6, "Mira Options", 1},
    {197, "Do not display Mira during play", 6, "Mira Options", 1},
    {198, "Peek under mouse", 7, "Improving the Odds", 3},
    {200, "Suppress Shoe", 5, "Viewing Options", 1},
    {201, "Suppress Discard Tray", 5, "Viewing Options", 1},
    {202, "Peek at Count before Shuffle", 5, "Viewing Options", 1},

}};

// The index is the folder number stored in kBoxes, so inserting or reordering a caption would put
// existing options under the wrong heading.
constexpr std::array<std::string_view, kSettingsFolders> kFolderCaptions{
    "Basic Rules", "Dealer Actions", "Odd Rules",   "Bonuses",    "Speeds/Parms",
    "Environment", "TC Calc./Sound", "Expert Play", "Tournament", "Multi-Player"};
// Runs parallel to kFolderCaptions but is not simply 101 plus the index: folder 1 has 103 and
// folder 2 has 102. Values must stay unique, since FolderOfHelpContext returns the first match.
constexpr std::array<int, kSettingsFolders> kFolderContexts{101, 103, 102, 104, 105, 106, 107, 108, 109, 110};

// The group lists from here on are handed out by FolderGroups. Their names are spelled exactly as
// in the kBoxes rows, so renaming a group means changing both places.
constexpr std::array<std::string_view, 4> kBasicGroups{"Surrender Options", "Double Down Options",
                                                       "Split Options", "Insurance Options"};
constexpr std::array<std::string_view, 2> kDealerGroups{"Play", "Card Handling"};
constexpr std::array<std::string_view, 3> kOddGroups{"Unusual Games/Side Bets", "Win/Play Variations",
                                                     "Unusual Game Variations"};
constexpr std::array<std::string_view, 2> kBonusGroups{"Blackjack Variations", "Bonuses"};
constexpr std::array<std::string_view, 3> kSpeedGroups{"Speeds", "Deck Bias", "Parameters"};
constexpr std::array<std::string_view, 4> kEnvironmentGroups{"Logs", "Player Card Handling", "Chips",
                                                             "Viewing Options"};
// Rows in kBoxes use "Sound Options" and "Mira Options"; the other six groups have no option box
// in that table.
constexpr std::array<std::string_view, 8> kTrueCountGroups{
    "Sound Options", "True Count Resolution", "Last Deck Resolution",  "Remaining Cards Calc", "TC Division",
    "Deck Est.",     "Mira Options",          "Deck Estimate Accuracy"};
constexpr std::array<std::string_view, 4> kExpertGroups{"Improving the Odds", "Dealer Errors", "Distractions",
                                                        "Testing"};
constexpr std::array<std::string_view, 4> kTournamentGroups{"Tournament Length", "Tournament Parameters",
                                                            "Tournament Options", "Tournament Limits"};
// The only group here with rows in kBoxes is "Signals", for options 137 and 138.
constexpr std::array<std::string_view, 8> kMultiGroups{
    "Players", "Signals", "DNA", "Risk Level", "Aggression", "Player Name", "Playing Mode", "Betting Mode"};

// The index is the entry number that the hard-double functions take and return. Each entry allows
// one more option than the entry before it, so four options need five texts, the first for none.
constexpr std::array<std::string_view, 5> kHardEntries{"No hard hand", "11 or 10", "11, 10 or 9",
                                                       "11, 10, 9 or 8", "Any hard hand"};
// Entry 1 stands for option 78 alone, entry 2 for options 78 and 1 together.
constexpr std::array<std::string_view, 3> kSoftEntries{"No soft hand", "A8 and A9 only", "Any soft hand"};

// An option that gains a row in kBoxes must leave this list, or IsOptionWithoutBox and
// FindOptionBox would contradict each other.
constexpr std::array<int, 45> kWithoutBox{10,  35,  40,  44,  46,  47,  49,  62,  68,  71,  75,  77,
                                          80,  81,  82,  104, 107, 111, 112, 116, 121, 123, 124, 125,
                                          126, 140, 142, 146, 150, 157, 158, 159, 162, 164, 165, 166,
                                          170, 173, 174, 178, 179, 180, 183, 184, 199};

}  // namespace

// The span views a table with static storage, so it stays valid for the whole run, and its rows
// come in ascending option number.
std::span<const OptionBox> OptionBoxes() {
    return kBoxes;
}

// Returns a pointer into the static table, which the caller must not free, or null when the number
// has no row.
const OptionBox* FindOptionBox(int number) {
    auto it = std::lower_bound(kBoxes.begin(), kBoxes.end(), number,
                               [](const OptionBox& b, int n) { return b.Number < n; });
    // The search stops at the first row whose number is not smaller, which need not be the one
    // asked for: 10 lands on the row of 11 and gives null. A number above 202 ends past the last
    // row, so the end test has to come before the dereference.
    return it != kBoxes.end() && it->Number == number ? &*it : nullptr;
}

// The number is not rebased for the second name: 99 gives "optx(99)" and 100 gives "opte(100)",
// not "opte(0)". Nothing checks that the option has a box, so a name comes back for any number.
std::string OptionControlName(int number) {
    return (number < 100 ? "optx(" : "opte(") + std::to_string(number) + ")";
}

// The range test guards the array index; a folder outside 0 to 9 gets an empty view.
std::string_view FolderCaption(int folder) {
    return folder >= 0 && folder < kSettingsFolders ? kFolderCaptions[folder] : std::string_view{};
}

// Returns 0 for a folder outside the range, which cannot be mistaken for a real context because
// the table starts at 101.
int FolderHelpContext(int folder) {
    return folder >= 0 && folder < kSettingsFolders ? kFolderContexts[folder] : 0;
}

// The inverse of FolderHelpContext. It searches the table instead of subtracting 101, because
// contexts 102 and 103 belong to folders 2 and 1. An unknown context, including the 0 given for a
// bad folder, yields -1.
int FolderOfHelpContext(int context) {
    for (int f = 0; f < kSettingsFolders; ++f)
        if (kFolderContexts[f] == context) return f;
    return -1;
}

// The lists differ in length, from two to eight names, so a switch picks the array and the span
// carries its size. The case numbers must follow the order of kFolderCaptions; an unknown folder
// gets an empty span, which a caller can loop over without a special case.
std::span<const std::string_view> FolderGroups(int folder) {
    switch (folder) {
        case 0:
            return kBasicGroups;
        case 1:
            return kDealerGroups;
        case 2:
            return kOddGroups;
        case 3:
            return kBonusGroups;
        case 4:
            return kSpeedGroups;
        case 5:
            return kEnvironmentGroups;
        case 6:
            return kTrueCountGroups;
        case 7:
            return kExpertGroups;
        case 8:
            return kTournamentGroups;
        case 9:
            return kMultiGroups;
        default:
            return {};
    }
}

// A text's position in this list is the entry number to pass to ApplyHardDoubleEntry.
std::span<const std::string_view> HardDoubleEntries() {
    return kHardEntries;
}
std::span<const std::string_view> SoftDoubleEntries() {
    return kSoftEntries;
}

// Tells whether an entry turns a given option on. Entry 2, "11, 10 or 9", covers positions 0 and
// 1, so 22 and 24 are on while 36 at position 2 and 33 at position 3 are off. Entry 0 turns on
// nothing, and an option outside the list gives false. The order of kHardDoubleOptions is
// therefore part of the rule and must match the texts in kHardEntries.
bool HardDoubleEntrySets(int entry, int option) {
    // Entries switch on a growing prefix of 22, 24, 36, 33.
    auto it = std::find(kHardDoubleOptions.begin(), kHardDoubleOptions.end(), option);
    return it != kHardDoubleOptions.end() && (it - kHardDoubleOptions.begin()) < entry;
}

// Entry 2 turns on both options, entry 1 just 78. The entry is not range-checked here: 3 would
// turn on 78 without 1, which matches no text, so ApplySoftDoubleEntry rejects such values first.
bool SoftDoubleEntrySets(int entry, int option) {
    if (option == 78) return entry >= 1;
    if (option == 1) return entry == 2;
    return false;
}

// Finds the entry whose complete pattern of on and off flags equals the record's. With 22 and 24
// on and the others off, entry 0 fails at 22, entry 1 fails at 24 and entry 2 matches. Flags that
// form no prefix, such as 24 on with 22 off, match nothing and give -1, so callers must be ready
// for a record without an entry.
int HardDoubleEntryFor(const PlayerRecord& record) {
    for (int e = 0; e < static_cast<int>(kHardEntries.size()); ++e) {
        bool match = std::all_of(kHardDoubleOptions.begin(), kHardDoubleOptions.end(),
                                 [&](int n) { return GetOption(record, n) == HardDoubleEntrySets(e, n); });
        if (match) return e;
    }
    return -1;
}

// Unlike the hard version this always finds an entry. Option 1 is tested first because it covers
// any soft hand, so a record with 1 on and 78 off still reads as entry 2, although applying entry
// 2 asks for both.
int SoftDoubleEntryFor(const PlayerRecord& record) {
    if (GetOption(record, 1)) return 2;
    return GetOption(record, 78) ? 1 : 0;
}

// Writes the off flags as well as the on flags; otherwise going from entry 4 to entry 1 would
// leave 24, 36 and 33 on. An entry outside the list changes nothing, so the -1 from
// HardDoubleEntryFor can be passed back and leaves a custom combination as it is.
void ApplyHardDoubleEntry(PlayerRecord& record, int entry) {
    if (entry < 0 || entry >= static_cast<int>(kHardEntries.size())) return;
    for (int n : kHardDoubleOptions)
        SetOption(record, n, HardDoubleEntrySets(entry, n));
}

// The range test comes before the loop, so a bad entry never leaves the record half changed. As
// with the hard entries, options the new entry lacks are switched off: going from entry 2 to entry
// 1 clears option 1.
void ApplySoftDoubleEntry(PlayerRecord& record, int entry) {
    if (entry < 0 || entry >= static_cast<int>(kSoftEntries.size())) return;
    for (int n : kSoftDoubleOptions)
        SetOption(record, n, SoftDoubleEntrySets(entry, n));
}

// A false result does not prove that a box exists: numbers outside 0 to 202 are in neither table
// and also give false. FindOptionBox is the test for a box.
bool IsOptionWithoutBox(int number) {
    return std::find(kWithoutBox.begin(), kWithoutBox.end(), number) != kWithoutBox.end();
}

}  // namespace ovanta
