// The strategy selection tool's balloons: its skill inputs and the counting systems it scores.
#include <array>
#include <string_view>
#include <utility>

#include "settings/BalloonTexts.h"

namespace ovanta {
namespace {

// The position in this array is the label number, so the order of the texts must follow the
// controls. Some texts consist of several literals that the compiler joins; only a comma ends a
// text, and a missing one would merge two and shift those after it.
constexpr std::array<std::string_view, 8> kSkillTexts{
    "Estimate your ability to calculate the number of cards that you have seen. The better you are at this "
    "task, "
    "the further to the right you should move the slide.",
    "Estimate your relative ability to quickly and accurately divide numbers for True Count calculations.",
    "This is an estimate of your ability to quickly and accurately keep a Running Count of card values.",
    "A few strategies require side counts of Aces. Estimate your ability to keep an accurate side count "
    "here.",
    "Specify your ability to memorize large numbers of card indexes here.",
    "Specify your ability to deal with fractions here.",
    "Click on the button to display a list of player types. Then, click on the type of player that most "
    "accurately describes your situation.",
    "Select the number of decks that you will be playing here."};

// The position is the index of the system's bar and name: the third text, Hi-Lo, belongs to
// PBar(2) and PName(2). A system added in the middle moves all later ones, so the controls must be
// renumbered with it.
constexpr std::array<std::string_view, 18> kSystemTexts{
    "Canfield Expert - A simple Level 1 balanced count, optimized for Playing Efficiency. A good choice for "
    "single and double deck games.",
    "Canfield Master - A proprietary, advanced Level 2 balanced count. An Ace side count is assumed, which "
    "lets it bet and play well.",
    "Hi-Lo - A Level 1 balanced count, optimized for Betting. The most widely used count, easy to learn and "
    "strong in shoe games.",
    "Hi-Opt I - A simple Level 1 balanced count. It ignores the Aces, which makes it play well but bet less "
    "well without an Ace side count.",
    "Hi-Opt II - An advanced Level 2 balanced count with side counts; proprietary. Very strong for the "
    "player "
    "who can keep the side counts.",
    "K-O - A very easy unbalanced count, optimized for betting. No true count division is needed.",
    "Omega II - An advanced Level 2 balanced count with many indexes. An Ace side count is assumed.",
    "Red Seven - A Level 1+ unbalanced count, optimized for betting. Counting only the red sevens makes it "
    "nearly balanced without a true count.",
    "Red Seven Extended - The Red Seven count with extended tables for single and double deck play.",
    "Revere Advanced Plus-Minus - A Level 1 balanced count. A simple count with a sound set of indexes.",
    "Revere Point Count - An advanced Level 2 balanced count, optimized for betting. This is the 1971 "
    "multi-deck version.",
    "Silver Fox - A Level 1 balanced count, optimized for betting; proprietary. Easy to keep in fast shoe "
    "games.",
    "Unbalanced Zen 11 - A simple Level 2 unbalanced count, optimized for betting; proprietary. No true "
    "count "
    "division is needed for the bets.",
    "Uston Advanced Plus-Minus - A Level 1 balanced count, optimized for betting. A good first count for "
    "shoe "
    "games.",
    "Uston APC - An advanced Level 3 balanced count with many indexes, optimized for Playing Efficiency. It "
    "asks much of the player.",
    "Uston SS - An advanced Level 3 unbalanced count, optimized for betting; proprietary. Its starting count "
    "takes the place of the true count division.",
    "Wong Halves - An advanced Level 3 balanced count that uses fractions, optimized for betting. One of the "
    "most accurate betting counts.",
    "Zen Count - An advanced Level 2 balanced count, optimized for betting. It balances betting and playing "
    "strength well."};

}  // namespace

// Builds a new list on each call and returns it by value, so the caller may move the entries out,
// as SelectionList does.
std::vector<BalloonEntry> SelectionToolBalloonEntries() {
    std::vector<BalloonEntry> list;
    // Labels 0..5 belong to the skill bars SC(0..5), labels 6 and 7 to the lists CB(0) and CB(1).
    for (std::size_t k = 0; k < kSkillTexts.size(); ++k) {
        // Label and control share one entry, so the balloon is the same whether the mouse is on
        // the caption or on the control.
        const std::string label = "Label1(" + std::to_string(k) + ")";
        // The last two texts belong to lists that count from zero again, hence the subtraction: k
        // = 5 gives SC(5), k = 6 gives CB(0) for the player type and k = 7 gives CB(1) for the
        // number of decks.
        const std::string control =
            k < 6 ? "SC(" + std::to_string(k) + ")" : "CB(" + std::to_string(k - 6) + ")";
        list.push_back({{label, control}, std::string(kSkillTexts[k]), BalloonKind::Fixed});
    }
    for (std::size_t n = 0; n < kSystemTexts.size(); ++n) {
        // The bracketed index is built once and joined to both names, so bar and name cannot drift
        // apart: n = 17 gives PBar(17) and PName(17) for the Zen Count.
        const std::string index = "(" + std::to_string(n) + ")";
        list.push_back({{"PBar" + index, "PName" + index}, std::string(kSystemTexts[n]), BalloonKind::Fixed});
    }
    return list;
}

}  // namespace ovanta
