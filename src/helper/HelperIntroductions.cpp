/*
 * Supplies the words that introduce a screen, looked up by the screen's number. A lookup first
 * tries the two numbers that share one text, then a constant table, and ends with an empty list
 * when neither knows the number. The result is a list because an introduction can have several
 * parts, kept in the order they are written. Nothing changes after it is built, and the caller
 * gets its own copy, so it may alter or keep what it receives.
 */
#include "helper/HelperIntroductions.h"

#include <map>

namespace ovanta {
namespace {

// Holds the table inside a function, so it is built on the first call that needs it and then
// reused. A number looked up here has already passed the check for 43 and 44 in IntroductionTexts.
const std::map<int, std::vector<std::string>>& Introductions() {
    // Each entry pairs a number with its list of texts. Neighbouring literals without a comma join
    // into one string, so blanks between words must stand inside the quotes, and a comma starts a
    // new text: 30 has two, the other entries one. A number entered twice compiles without an
    // error, but one of its entries is dropped. The order of the entries does not matter, as the
    // map sorts by number. Texts also quote button labels and counts, such as "Init" or "ten
    // folders", which nothing here checks against the screens.
    static const std::map<int, std::vector<std::string>> texts = {
        {9,
         {"There are many methods of calculating the true count. Set the options on this page to match your "
          "style. If you wish, you can set the accuracy of your remaining deck estimates differently for "
          "different "
          "deck depths."}},
        {22,
         {"You are now in the New playing strategy screen. Select an existing strategy, enter a new name and "
          "hit "
          "Init to create a new strategy. Playing strategies are always based on existing strategies."}},
        {23,
         {"Most counts start at zero. Use the top grid to enter starting counts for unbalanced strategies. "
          "The "
          "bottom grid is used for the point count values."}},
        {24,
         {"Normally, your insurance count value will be set according to the number of decks. Enter the "
          "values in "
          "the grid below. For complex insurance cover, you can use the bottom grid to vary the insurance "
          "count "
          "according to your hand."}},
        {30,
         {"Most betting strategies require only this screen. Click Advanced for highly complex strategies. "
          "Use the "
          "Sit Out button to watch a table and join it only when the count is good.",
          "To start, set the range of counts at the top of the screen. Then, fill in the units bet in the "
          "table on "
          "the left and the cover options on the right. Far more complex cover is available on the Advanced "
          "page."}},
        {32, {"This page is too complicated for me. Click on Help for more info."}},
        {33,
         {"You are now in the New betting strategy screen. Select an existing strategy, enter a new name and "
          "hit "
          "Init to create a new strategy. Betting strategies are always based on existing strategies."}},
        {35, {"You can set the controls on this page to limit play to specified hands or counts."}},
        {41,
         {"The Betting Strategy Configurator is used to maintain betting strategies. Click on New to create "
          "a "
          "strategy or Open to modify an existing strategy."}},
        {48,
         {"Click on the strategy that you wish to use and hit Attach. You can easily limit a strategy to "
          "specified "
          "index sets or ranges without modifying the strategy."}},
        {52,
         {"You are now in the Open playing strategy screen. Click on a strategy and then Open to modify "
          "it."}},
        {53,
         {"The Playing Strategy Configurator is used to maintain playing strategies. Click on New to create "
          "a "
          "strategy or Open to modify an existing strategy."}},
        {54, {"Each red button represents an index table. Click on each to modify the associated table."}},
        {57,
         {"You are now in the Open betting strategy screen. Click on a strategy and then Open to modify "
          "it."}},
        {102,
         {"You will need to select a table format. There are eleven major table formats with hundreds of "
          "modifications. New players should click the table currently on the left."}},
        {103,
         {"Click on one of the large buttons to indicate your casino Blackjack expertise. This is used "
          "to "
          "change defaults and white out expert options. You can always change this later."}},
        {104,
         {"Select the casino at which you wish to play. You can select a U.S. casino by using maps or any "
          "casino by "
          "using the tree at the bottom of the screen or you can use Tabscout."}},
        {150, {"Change the rules and your Basic Strategy advantages will be displayed."}},
        {151,
         {"Very complex betting strategies can be set up, saved and selected here. Click Attach a Strategy "
          "to use "
          "a current strategy or Define/Edit Strategies to create a new strategy."}},
        {152, {"This screen is only used if you keep a separate count for betting."}},
        {153,
         {"Use this page only for simple betting strategies. Simply enter the units and hands that you wish "
          "to "
          "bet at each count. This will be multiplied by the unit size.  Remember to set Warning on Betting "
          "Error "
          "if you want to be notified on an error."}},
        {156,
         {"Counting Drills are used to practice high-speed counting and calculations that depend on the "
          "count and the deck depth. Set your desired options and click on Launch."}},
        {157,
         {"Full Table Drills provide counting and calculation drills displaying a full table of cards at "
          "once. Set your desired options and click on Launch."}},
        {158,
         {"Flashcard Drills are used to practice playing strategy. Set your desired options and click on "
          "Launch."}},
        {159,
         {"Discard Tray Drills are designed to improve your ability to estimate penetration depth and to use "
          "this "
          "information in calculations. Set your desired options and click on Launch."}},
        {160,
         {"OV Test provides standard tests made up of combinations of drills to determine any weak spots and "
          "progress over time."}},
        {161, {"Lots of discard trays can be used. Play around until you find one you like."}},
        {162, {"Click on a field to remove it. Click again to bring it back."}},
        {163,
         {"Here you create a script one step at a time. Enter a name and click on the Add buttons to add and "
          "configure steps."}},
        {165,
         {"Welcome to the Blackjack testing machine. Click on General Options to specify options that apply "
          "to all "
          "drills. Click on one of the seven Drills buttons to enter the Drills."}},
        {167,
         {"You can specify the fields that you want in the database and displayed on the main page. You can "
          "even "
          "add your own fields."}},
        {168, {"Use one of these methods to determine the sessions to be displayed, totaled and charted."}},
        {170, {"The options of this screen affect multiple drills."}},
        {171, {"Fill in the fields and click on Add to add one or more sessions to the database."}},
        // The journal keeps its sessions in an SQLite data base file.
        {172,
         {"OVJournal is a facility designed to ease the tracking of actual casino results. Using an SQLite "
          "database, you can store, manipulate, calculate, sort, select and chart session data. If I am in "
          "the "
          "way, you can move me."}},
        {173, {"Use this screen to define keyboard actions"}},
        {174, {"Click on one of your casino's standard limits or create your own."}},
        {176, {"Here you can see all of your session logs"}},
        {177, {"Use the options below to map casino information. If I am in the way, you can move me."}},
        {178, {"Select a state in the upper right. If I am in the way, you can move me."}},
        {179, {"Here you can create a new statistics log."}},
        {180, {"You can change your seat here."}},
        {181,
         {"Use the control bar to change the tables or selected sessions. If I am in the way, you can move "
          "me."}},
        {182, {"If you are a subscriber, you can set the rules directly from the Internet."}},
        {183,
         {"You will find a large set of options in these ten folders. You can use the Locator button for an "
          "alphabetic index."}},
    };
    // Returning a reference is sound because the static map outlives the call; it lasts until the
    // program shuts down.
    return texts;
}

// One text for two numbers, kept apart from the table so that the wording exists once. The three
// literals join into a single string, so this list has one element. It is built during static
// initialization, not on first use like the table, so another file's static initializer must not
// count on it being ready.
const std::vector<std::string> kAssemble = {
    "You can assemble up to six strategies into one with this page. Use the Start Card spinners to indicate "
    "when "
    "a strategy is to take effect and the Attach buttons to select each strategy."};

}  // namespace

// Accepts any number, negative or unknown ones included, and answers those with an empty list
// instead of throwing. A caller therefore checks for an empty result before taking the first text.
// For example, 9 gives one text, 30 gives two, 43 gives the shared one and 10 gives none.
std::vector<std::string> IntroductionTexts(int screen) {
    // Comes before the lookup and returns at once, so a table entry added under 43 or 44 would
    // never be reached. To give either screen words of its own, take its number out of this test
    // first; without a table entry it would then get an empty list.
    if (screen == 43 || screen == 44) return kAssemble;
    // The reference matters: plain auto would copy the whole table, strings and all, on each call.
    const auto& texts = Introductions();
    // find leaves the table as it is and reports an absent number through end(). The const map has
    // no operator[], and at() would throw for a screen without an introduction.
    const auto it = texts.find(screen);
    // The end() test must come first, since it->second may not be read from an end iterator. Both
    // branches yield a vector by value, so a match is copied out and the table stays untouched
    // whatever the caller does with its list.
    return it == texts.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace ovanta
