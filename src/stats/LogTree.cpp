/*
 * Builds the tree of users, trips and sessions from grouped log rows and interprets what is
 * selected in it. Nodes lie in one flat list and name their parent by position, so a parent is
 * always added before its children. Deleting and scope choice both pass the selection through
 * NormalizeSelection first, which relies on KeyContains to drop keys already covered by another.
 * The functions only produce plans, conditions and texts; none of them touches stored logs.
 */
#include "stats/LogTree.h"

#include <algorithm>
#include <cstdio>

namespace ovanta {

// A key contains itself, which callers looking for a strictly larger key must rule out. Trips are
// compared together with their user, since two users can have the same trip number.
bool KeyContains(const LogTreeKey& outer, const LogTreeKey& inner) {
    using L = LogTreeKey::Level;
    switch (outer.Which) {
        case L::Root:
            return true;
        case L::User:
            return inner.Which != L::Root && inner.User == outer.User;
        case L::Trip:
            return (inner.Which == L::Trip || inner.Which == L::Session) && inner.User == outer.User &&
                   inner.Trip == outer.Trip;
        case L::Session:
            return inner == outer;
    }
    return false;
}

std::string KeyName(const LogTreeKey& key) {
    switch (key.Which) {
        case LogTreeKey::Level::Root:
            return "Logs";
        case LogTreeKey::Level::User:
            return "LogUser = " + std::to_string(key.User);
        case LogTreeKey::Level::Trip:
            return "Trip = " + std::to_string(key.Trip);
        case LogTreeKey::Level::Session:
            return "Trip = " + std::to_string(key.Trip) + " and LogSession = " + std::to_string(key.Session);
    }
    return {};
}

std::optional<LogNodeKey> NodeCondition(const LogTreeKey& key) {
    // Trip and session nodes carry their user: a trip 0 is shared by every user's early rows.
    switch (key.Which) {
        case LogTreeKey::Level::Root:
            return std::nullopt;
        case LogTreeKey::Level::User:
            return LogNodeKey{LogNodeKey::Kind::User, key.User, 0, 0};
        case LogTreeKey::Level::Trip:
            return LogNodeKey{LogNodeKey::Kind::Trip, key.User, key.Trip, 0};
        case LogTreeKey::Level::Session:
            return LogNodeKey{LogNodeKey::Kind::Session, key.User, key.Trip, key.Session};
    }
    return std::nullopt;
}

std::string DefaultDateText(const LogTimestamp& when) {
    // Hours 0 and 12 both show as 12: 00:05:09 becomes 12:05:09 AM, and 13:05:09 becomes 1:05:09
    // PM.
    const int hour12 = when.hour % 12 == 0 ? 12 : when.hour % 12;
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d/%04d %d:%02d:%02d %s", when.month, when.day, when.year, hour12,
                  when.minute, when.second, when.hour < 12 ? "AM" : "PM");
    return text;
}

// Groups must arrive with each user's rows together and, within a user, each trip's rows together.
// Only the previous user and trip are remembered, so one that came back later would get a second
// node.
LogTree BuildLogTree(const std::vector<LogTreeGroup>& groups, const LogTreeSources& sources,
                     const LogTreeKey& currentSession) {
    LogTree tree;
    tree.Nodes.push_back({LogTreeKey::Root(), -1, "Logs", LogTreePicture::Folder});
    const auto userText = [&](std::int32_t user) {
        std::optional<std::string> name;
        if (sources.UserName) name = sources.UserName(user);
        return name ? *name : "Player " + std::to_string(user);
    };
    const auto tripText = [&](std::int32_t trip) {
        // Rows written before any trip existed are shown as trip 1.
        const std::int32_t shown = trip == 0 ? 1 : trip;
        std::optional<std::string> name;
        if (sources.TripName) name = sources.TripName(shown);
        return name ? *name : "Trip " + std::to_string(shown);
    };
    const auto dateText = [&](const LogTimestamp& when) {
        return sources.DateText ? sources.DateText(when) : DefaultDateText(when);
    };

    int userNode = -1;
    int tripNode = -1;
    std::optional<std::int32_t> user;
    std::optional<std::int32_t> trip;
    for (const LogTreeGroup& g : groups) {
        // An empty optional differs from every number, so the first group opens a user node even
        // for user 0.
        if (user != g.User) {
            tree.Nodes.push_back({LogTreeKey::ForUser(g.User), 0, userText(g.User), LogTreePicture::Folder});
            userNode = static_cast<int>(tree.Nodes.size()) - 1;
            user = g.User;
            // Without this reset, a new user whose first trip has the same number as the last one
            // would have its sessions hung under the previous user's trip.
            trip.reset();
        }
        if (trip != g.Trip) {
            // The key keeps the stored trip number: trip 0 is labelled as trip 1 but is still
            // selected and matched as 0.
            tree.Nodes.push_back(
                {LogTreeKey::ForTrip(g.User, g.Trip), userNode, tripText(g.Trip), LogTreePicture::Trip});
            tripNode = static_cast<int>(tree.Nodes.size()) - 1;
            trip = g.Trip;
        }
        // Skipping only here leaves the user and trip nodes in the tree even when their sessions
        // have no hands.
        if (g.Hands <= 0) continue;
        std::string text = g.LastHandDate ? dateText(*g.LastHandDate) + " " : std::string();
        text += "Session " + std::to_string(g.Session) + ", Hands=" + std::to_string(g.Hands);
        const LogTreeKey key = LogTreeKey::ForSession(g.User, g.Trip, g.Session);
        tree.Nodes.push_back({key, tripNode, std::move(text), LogTreePicture::Session});
        if (key == currentSession) tree.Current = static_cast<int>(tree.Nodes.size()) - 1;
    }
    return tree;
}

// Selecting user 1, trip 2 of user 1 and user 1 again leaves just user 1: the trip lies inside the
// user, and the repeat is already kept. The remaining keys stay in the order selected.
std::vector<LogTreeKey> NormalizeSelection(const std::vector<LogTreeKey>& selected) {
    std::vector<LogTreeKey> kept;
    for (const LogTreeKey& key : selected) {
        // The root covers everything, so it replaces the whole selection wherever it stands in the
        // list.
        if (key.Which == LogTreeKey::Level::Root) return {LogTreeKey::Root()};
        const bool inside = std::any_of(selected.begin(), selected.end(), [&](const LogTreeKey& other) {
            // Equal keys are excluded because each contains the other; without this test every key
            // would count as inside itself and be dropped.
            return !(other == key) && KeyContains(other, key);
        });
        const bool repeated = std::find(kept.begin(), kept.end(), key) != kept.end();
        if (!inside && !repeated) kept.push_back(key);
    }
    return kept;
}

std::string SelectNodesMessage(const std::string& button) {
    return "Select one or more sessions, trips or users in the list using the mouse before pressing the " +
           button + " button.";
}

LogDeletePlan PlanDeleteAll() {
    LogDeletePlan plan;
    plan.Question = LogDeletePlan::Ask::DeleteAll;
    plan.Title = "Confirm Delete";
    plan.Text = "Are you sure you want to delete all of the logs?";
    plan.NewSession = true;
    return plan;
}

LogDeletePlan PlanDelete(const std::vector<LogTreeKey>& selected, const std::string& oneText,
                         const LogPosition& current) {
    const std::vector<LogTreeKey> keys = NormalizeSelection(selected);
    if (keys.empty()) {
        LogDeletePlan plan;
        plan.Text = SelectNodesMessage("DELETE");
        return plan;
    }
    // Looking at the first key is enough, since normalizing returns the root alone or not at all.
    if (keys.front().Which == LogTreeKey::Level::Root) return PlanDeleteAll();
    LogDeletePlan plan;
    plan.Title = "Delete Confirm";
    if (keys.size() == 1) {
        plan.Question = LogDeletePlan::Ask::One;
        plan.Text = "Are you sure you want to delete " + oneText;
    } else {
        plan.Question = LogDeletePlan::Ask::Several;
        plan.Text = "Are you sure you want to delete multiple sessions?";
    }
    plan.Delete = keys;
    const LogTreeKey here = LogTreeKey::ForSession(current.User, current.Trip, current.Session);
    // A new session is asked for when any deleted key covers the session in play, be it that
    // session, its trip or its user.
    plan.NewSession =
        std::any_of(keys.begin(), keys.end(), [&](const LogTreeKey& k) { return KeyContains(k, here); });
    return plan;
}

std::optional<LogSelectionScope> ScopeOfSelection(const std::vector<LogTreeKey>& selected) {
    const std::vector<LogTreeKey> keys = NormalizeSelection(selected);
    if (keys.empty()) return std::nullopt;
    LogSelectionScope scope;
    // For the root the scope goes back with its defaults and no nodes, as NodeCondition has no
    // condition for it.
    if (keys.front().Which == LogTreeKey::Level::Root) return scope;
    scope.Scope = LogScope::Custom;
    for (const LogTreeKey& k : keys)
        if (const std::optional<LogNodeKey> node = NodeCondition(k)) scope.Nodes.push_back(*node);
    return scope;
}

}  // namespace ovanta
