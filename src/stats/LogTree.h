#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/LogTimestamp.h"
#include "stats/LogCodes.h"

namespace ovanta {

// A node of the log tree as a value: the root (every row), a user, a trip of a user, or a session
// of a user's trip. The numbers are bound into the statements; no key is ever SQL text.
struct LogTreeKey {
    enum class Level : std::uint8_t { Root, User, Trip, Session };
    Level Which = Level::Root;
    std::int32_t User = 0;
    std::int32_t Trip = 0;
    std::int32_t Session = 0;

    static LogTreeKey Root() { return {}; }
    static LogTreeKey ForUser(std::int32_t user) { return {Level::User, user, 0, 0}; }
    static LogTreeKey ForTrip(std::int32_t user, std::int32_t trip) { return {Level::Trip, user, trip, 0}; }
    static LogTreeKey ForSession(std::int32_t user, std::int32_t trip, std::int32_t session) {
        return {Level::Session, user, trip, session};
    }
    friend bool operator==(const LogTreeKey&, const LogTreeKey&) = default;
};

// Whether `inner` lies inside `outer` (a node lies inside itself).
bool KeyContains(const LogTreeKey& outer, const LogTreeKey& inner);

// The name of a key in comparisons and for the tree items ("Logs", "LogUser = 2", "Trip = 3",
// "Trip = 3 and LogSession = 4").
std::string KeyName(const LogTreeKey& key);

// The custom-scope condition a node stands for; nullopt for the root (every row).
std::optional<LogNodeKey> NodeCondition(const LogTreeKey& key);

// One session of the log as the grouped query gives it: its rows counted as played hands and the
// date of the last of them (by IDNL).
struct LogTreeGroup {
    std::int32_t User = 0;
    std::int32_t Trip = 0;
    std::int32_t Session = 0;
    std::int64_t Hands = 0;
    std::optional<LogTimestamp> LastHandDate;
};

// Node pictures by image index: root and user 4, trip 14, session 13, any node selected 10.
enum class LogTreePicture : std::uint8_t { Folder = 4, Selected = 10, Session = 13, Trip = 14 };

struct LogTreeNode {
    LogTreeKey Key;
    int Parent = -1;  // index into the node list; -1 for the root
    std::string Text;
    LogTreePicture Picture = LogTreePicture::Folder;
};

struct LogTree {
    std::vector<LogTreeNode> Nodes;  // the root first, every parent before its children
    int Current = -1;                // the player's current session, or -1
};

// What the tree needs besides the groups: the users' names (nullopt for a number without a
// record), the trips' names (nullopt without a Trips row) and the date text of a session.
struct LogTreeSources {
    std::function<std::optional<std::string>(std::int32_t user)> UserName;
    std::function<std::optional<std::string>(std::int32_t trip)> TripName;
    std::function<std::string(const LogTimestamp&)> DateText;  // empty: DefaultDateText
};

// "12/13/2026 10:05:16 PM", the general date form of a US locale.
std::string DefaultDateText(const LogTimestamp& when);

// The tree of users, trips and sessions from groups ordered by user, trip and session. A session
// without a played hand gets no node; its user and trip do. Rows of trip 0 get a trip node of
// their own, captioned as trip 1. The current node is the given session when it has a node.
LogTree BuildLogTree(const std::vector<LogTreeGroup>& groups, const LogTreeSources& sources,
                     const LogTreeKey& currentSession);

// A selection as it is acted on: nodes inside another selected node are dropped (their rows are
// taken once), and a selection holding the root is the root alone. The selection order is kept.
std::vector<LogTreeKey> NormalizeSelection(const std::vector<LogTreeKey>& selected);

// The player's current place in the log, with the numbers of the moment.
struct LogPosition {
    std::int32_t User = 0;
    std::int32_t Trip = 0;
    std::int32_t Session = 0;
};

// What a button that needs a selection says when nothing is selected; `button` is its name
// ("DELETE", "STATISTICS", "SPREADSHEET").
std::string SelectNodesMessage(const std::string& button);

// What a press of Delete does.
struct LogDeletePlan {
    enum class Ask : std::uint8_t { NothingSelected, DeleteAll, One, Several };
    Ask Question = Ask::NothingSelected;
    std::string Title;               // of the question box
    std::string Text;                // the question, or the message when nothing is selected
    std::vector<LogTreeKey> Delete;  // empty for Delete All: every row
    bool NewSession = false;         // a deleted node held the current session, trip or user
};

// Delete on a selection (in selection order, with the selected nodes' texts); Delete All when the
// root is selected. `oneText` is the text of the node asked about when only one is deleted.
LogDeletePlan PlanDelete(const std::vector<LogTreeKey>& selected, const std::string& oneText,
                         const LogPosition& current);
// The Delete All button.
LogDeletePlan PlanDeleteAll();

// The scope the statistics window and the log sheet open with on a selection: All (4) when the
// root is selected, else Custom (100) with the nodes' conditions. nullopt when nothing is selected.
struct LogSelectionScope {
    LogScope Scope = LogScope::All;
    std::vector<LogNodeKey> Nodes;
};
std::optional<LogSelectionScope> ScopeOfSelection(const std::vector<LogTreeKey>& selected);

}  // namespace ovanta
