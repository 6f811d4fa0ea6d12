/*
 * Checks the hover help texts of each window: how many keys and texts it holds, how long a text
 * may run, and what a lookup returns. A lookup takes a window, a control key and a BalloonFacts.
 * Most entries answer with a stored text, while the tournament button answers from its caption and
 * the map picture from the hover text in the facts. An empty string means no balloon, and that is
 * also the answer for an unknown key or while a hand is in progress.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "settings/BalloonTexts.h"
#include "settings/OptionCatalogue.h"

namespace ovanta {
namespace {

struct WindowSize {
    BalloonWindow Window;
    // Total of the keys over the window's entries. It can exceed Texts because one entry may list
    // several keys and separate entries may share a wording; frmOVSelect has 53 keys for 27 texts.
    std::size_t Keys;
    std::size_t Texts;  // distinct texts; a computed entry counts once per text it can give
};

TEST(BalloonTexts, EveryWindowHasItsKeysAndTexts) {
    const WindowSize cases[] = {
        {BalloonWindow::frmenvopt, 250, 207}, {BalloonWindow::frmadv, 24, 19},
        {BalloonWindow::Maps, 17, 14},        {BalloonWindow::frmcasinos, 9, 9},
        {BalloonWindow::frmtable, 19, 17},    {BalloonWindow::frmstats, 4, 4},
        {BalloonWindow::frmtabhn, 13, 13},    {BalloonWindow::frmtabf3, 13, 13},
        {BalloonWindow::frmOVSelect, 53, 27}, {BalloonWindow::frmBetNew, 15, 15},
        {BalloonWindow::frmBetSimp, 9, 8},    {BalloonWindow::frmwho, 27, 25},
        {BalloonWindow::frmPlayAll, 13, 12},
    };
    for (const WindowSize& c : cases) {
        // Both sets start empty for each window, since the same key, such as cmdcancel, may appear
        // in several windows with different texts.
        std::set<std::string> keys;
        std::set<std::string> texts;
        std::size_t keyCount = 0;
        for (const BalloonEntry& entry : BalloonEntries(c.Window)) {
            for (const std::string& key : entry.Keys)
                keys.insert(key);
            // Counted apart from the set, which swallows repeats. If a key stood in two entries,
            // the set would end smaller than this sum and the first check below would fail.
            keyCount += entry.Keys.size();
            // This entry has no single text, so all five captions it answers to are looked up and
            // each resulting text is counted.
            if (entry.Kind == BalloonKind::TournamentButton) {
                for (const char* caption : {"Start", "Next", "Pause", "Continue", "Restart"})
                    texts.insert(std::string(TournamentButtonBalloon(caption)));
            } else if (entry.Kind == BalloonKind::Fixed) {
                // A fixed entry without text could not be told from a missing one, because a
                // lookup answers both with an empty string.
                EXPECT_FALSE(entry.Text.empty()) << entry.Keys.front();
                texts.insert(entry.Text);
            } else {
                texts.insert("(hover)");
            }
        }
        const std::string name(BalloonWindowName(c.Window));
        EXPECT_EQ(keys.size(), keyCount) << name << ": a key stands twice";
        EXPECT_EQ(keyCount, c.Keys) << name;
        EXPECT_EQ(texts.size(), c.Texts) << name;
    }
}

TEST(BalloonTexts, SettingsKeysEveryBoxButSix) {
    // The boxes that have no balloon. A text added for one of them, or a new box left without a
    // text, fails the comparison below until this set agrees.
    const std::set<int> without{57, 85, 86, 192, 200, 201};
    for (const OptionBox& box : OptionBoxes()) {
        // The key is built from the box number in the same form the dialog's controls use, for
        // example optx(12) or opte(202), so this also ties the balloon keys to the catalogue's
        // naming.
        const bool has = FindBalloonEntry(BalloonWindow::frmenvopt, OptionControlName(box.Number)) != nullptr;
        EXPECT_EQ(has, !without.contains(box.Number)) << box.Number;
    }
}

TEST(BalloonTexts, TextsStayAFewSentences) {
    // Walks the windows by number, which relies on the enumerators running from 0 to
    // kBalloonWindowCount - 1 without gaps.
    for (int w = 0; w < kBalloonWindowCount; ++w) {
        for (const BalloonEntry& entry : BalloonEntries(static_cast<BalloonWindow>(w))) {
            int stops = 0;
            // Written as i + 1 < size because size() is unsigned: size() - 1 would wrap to a huge
            // number for an entry with empty Text. A stop counts only when a space follows, so the
            // one that ends the text is left out.
            for (std::size_t i = 0; i + 1 < entry.Text.size(); ++i)
                stops += (entry.Text[i] == '.' || entry.Text[i] == '?') && entry.Text[i + 1] == ' ';
            // Four inner stops allow five sentences at most, as the last sentence's own stop is
            // not counted.
            EXPECT_LE(stops, 4) << entry.Keys.front();
        }
    }
}

struct LookupCase {
    BalloonWindow Window;
    const char* Key;
    const char* Text;  // "" for no balloon
};

TEST(BalloonTexts, LookupFindsTheWindowsOwnText) {
    // The same key may mean different things per window: cmdcancel has one text in frmcasinos,
    // another in frmstats and a third in frmwho. Case matters, so cmdRules is found in Maps and
    // cmdrules is not; frmwho answers to both cmdcancel and cmdCancel. Indexed keys are matched
    // with their index, so cmdball(2) has a text where cmdball(1) has none.
    const LookupCase cases[] = {
        {BalloonWindow::frmcasinos, "cmdcancel", "Leave the screen."},
        {BalloonWindow::frmstats, "cmdcancel", "Exit the Statistics screen."},
        {BalloonWindow::frmwho, "cmdcancel", "Exit Casino Ovanta."},
        {BalloonWindow::frmwho, "cmdCancel", "Exit Casino Ovanta."},
        {BalloonWindow::frmwho, "cmdMap(1)",
         "Display maps of Las Vegas and Atlantic City. Casinos can be located and rules displayed or "
         "loaded."},
        {BalloonWindow::frmcasinos, "SST4",
         "Open up folders until you find the game you want. Then click on the game and click Rules or "
         "Select"},
        {BalloonWindow::Maps, "cmdRules", "Display the rules for the casino selected at the left."},
        {BalloonWindow::Maps, "cmdrules", ""},
        {BalloonWindow::frmstats, "cmdprint", ""},
        {BalloonWindow::frmenvopt, "OPTX(7)", ""},
        {BalloonWindow::frmenvopt, "optx(43)",
         "Pays a bonus when your first three cards are three sevens. The "
         "bonus is paid at the odds given in the caption."},
        {BalloonWindow::frmenvopt, "cmdball", "Click to turn Help Balloons off."},
        {BalloonWindow::frmtable, "cmdball", ""},
        {BalloonWindow::frmtable, "cmdhelp", ""},
        {BalloonWindow::frmOVSelect, "cmdball", ""},
        {BalloonWindow::frmOVSelect, "cmdhelp", "Click for additional help."},
        {BalloonWindow::frmwho, "cmdball(2)", "Click to turn Help Balloons off."},
        {BalloonWindow::frmwho, "cmdball(1)", ""},
        {BalloonWindow::frmtabf3, "tab1pic(2)",
         "Click here for a six seat table with the dealer at the left. You sit at seats five and six."},
        {BalloonWindow::frmadv, "optx(69)", "When set, Aces may not be split."},
        {BalloonWindow::frmadv, "optx(7)", ""},
        {BalloonWindow::frmOVSelect, "PName(2)",
         "Hi-Lo - A Level 1 balanced count, optimized for Betting. The "
         "most widely used count, easy to learn and strong in shoe games."},
        {BalloonWindow::frmOVSelect, "CB(1)", "Select the number of decks that you will be playing here."},
        {BalloonWindow::frmBetSimp, "sp(5)", "This is the size of your small bet in dollars."},
        {BalloonWindow::frmtable, "nothing", ""},
    };
    for (const LookupCase& c : cases)
        EXPECT_EQ(BalloonText(c.Window, c.Key, {}), c.Text) << BalloonWindowName(c.Window) << " " << c.Key;
}

TEST(BalloonTexts, TournamentButtonFollowsItsCaption) {
    const std::pair<const char*, const char*> cases[] = {
        {"Start", "Begin the tournament"},
        {"Next", "Start the next round."},
        {"Pause", "Turn off the timer and pause the tournament."},
        {"Continue", "Continue the current tournament."},
        {"Restart", "Restart the last tournament."},
        {"start", ""},
        {"", ""},
        {"Deal", ""},
    };
    // The caption must match exactly. A lower-case start, an empty caption and an unlisted word
    // such as Deal all give no balloon.
    for (const auto& [caption, text] : cases) {
        BalloonFacts facts;
        facts.ButtonCaption = caption;
        EXPECT_EQ(BalloonText(BalloonWindow::frmtable, "cmdGo", facts), text) << caption;
    }
}

TEST(BalloonTexts, MapPictureShowsTheHoverText) {
    BalloonFacts facts;
    // With no hover text in the facts the picture shows nothing.
    EXPECT_EQ(BalloonText(BalloonWindow::Maps, "picmap", facts), "");
    facts.MapHoverText = "Golden Nugget                 ";
    // The hover text comes back unchanged, trailing blanks included, so a caller that wants it
    // trimmed has to do that itself.
    EXPECT_EQ(BalloonText(BalloonWindow::Maps, "picmap", facts), "Golden Nugget                 ");
    EXPECT_EQ(BalloonText(BalloonWindow::frmtable, "picmap", facts), "");
}

TEST(BalloonTexts, NothingWhileAHandIsPlayed) {
    BalloonFacts facts;
    facts.HandInProgress = true;
    // Start would normally give a text for cmdGo, so the empty answer below can only come from the
    // hand in progress.
    facts.ButtonCaption = "Start";
    EXPECT_EQ(BalloonText(BalloonWindow::frmenvopt, "optx(7)", facts), "");
    EXPECT_EQ(BalloonText(BalloonWindow::frmtable, "cmdGo", facts), "");
    EXPECT_EQ(BalloonText(BalloonWindow::frmtable, "cmdcont", facts), "");
}

TEST(BalloonTexts, WindowsAreFoundByName) {
    // Two names lead to the one Maps window, so going from name to window and back need not return
    // the name that was put in.
    EXPECT_EQ(BalloonWindowNamed("frmmaps"), BalloonWindow::Maps);
    EXPECT_EQ(BalloonWindowNamed("frmmapst"), BalloonWindow::Maps);
    EXPECT_EQ(BalloonWindowNamed("frmwho"), BalloonWindow::frmwho);
    EXPECT_EQ(BalloonWindowNamed("frmstd"), std::nullopt);
    EXPECT_EQ(BalloonWindowNamed("FRMWHO"), std::nullopt);
    // The other direction does hold for each window: the name it reports finds that same window
    // again.
    for (int w = 0; w < kBalloonWindowCount; ++w) {
        const auto window = static_cast<BalloonWindow>(w);
        EXPECT_EQ(BalloonWindowNamed(BalloonWindowName(window)), window);
    }
}

}  // namespace
}  // namespace ovanta
