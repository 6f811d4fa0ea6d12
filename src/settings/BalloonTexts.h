#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ovanta {

// The windows that explain their controls in help balloons, in the order the lookup tries them.
// The city and the state map share one list.
enum class BalloonWindow {
    frmenvopt,
    frmadv,
    Maps,
    frmcasinos,
    frmtable,
    frmstats,
    frmtabhn,
    frmtabf3,
    frmOVSelect,
    frmBetNew,
    frmBetSimp,
    frmwho,
    frmPlayAll,
};
inline constexpr int kBalloonWindowCount = 13;

// Most texts are fixed; two follow the state of the control.
enum class BalloonKind {
    Fixed,
    TournamentButton,  // the table's tournament button: by its caption
    MapHover,          // the map picture: the casino under the mouse
};

// One or more keys (a control's object name, "optx(12)" for a member of a control array) share a
// text. The first entry of a window's list that has the key wins.
struct BalloonEntry {
    std::vector<std::string> Keys;
    std::string Text;
    BalloonKind Kind = BalloonKind::Fixed;
};

// What a computed text needs to know at the moment the balloon is asked for.
struct BalloonFacts {
    bool HandInProgress = false;
    std::string_view ButtonCaption;  // the control's current caption
    std::string_view MapHoverText;   // the map's hover text, "" over no casino
};

std::span<const BalloonEntry> BalloonEntries(BalloonWindow window);
// The window by its object name ("frmmaps" and "frmmapst" both give Maps); none for others.
std::optional<BalloonWindow> BalloonWindowNamed(std::string_view objectName);
std::string_view BalloonWindowName(BalloonWindow window);
// The User Setup and the Casinos windows match keys without regard to letter case.
bool MatchesLowerCase(BalloonWindow window);

// The entry a key finds on a window, or null.
const BalloonEntry* FindBalloonEntry(BalloonWindow window, std::string_view key);
// The text to show, "" for no balloon: nothing while a hand is played, nothing for an unknown key
// or an empty computed text.
std::string BalloonText(BalloonWindow window, std::string_view key, const BalloonFacts& facts);
// The tournament button's text for its caption; "" for a caption without one.
std::string_view TournamentButtonBalloon(std::string_view caption);

// The Settings dialog's list and the one of the counting systems the selection tool scores.
std::vector<BalloonEntry> SettingsBalloonEntries();
std::vector<BalloonEntry> SelectionToolBalloonEntries();

}  // namespace ovanta
