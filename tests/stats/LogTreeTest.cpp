/*
 * Checks the tree of users, trips and sessions built from grouped log rows, and what a selection
 * in that tree means for deleting and for statistics. Nodes lie in one list, each after its
 * parent, and refer to the parent by index. Keys carry the user, trip and session numbers, so two
 * nodes with the same caption can still be told apart. The selection tests work on keys alone and
 * need no tree.
 */
#include <gtest/gtest.h>

#include "stats/LogTree.h"

namespace ovanta {
namespace {

using L = LogTreeKey::Level;

// Names are looked up through callbacks, and an empty result means that no name is on record. Only
// users 2 and 3 and trips 1 and 2 have one here.
LogTreeSources Names() {
    LogTreeSources s;
    s.UserName = [](std::int32_t user) -> std::optional<std::string> {
        if (user == 2) return std::string("Ann");
        if (user == 3) return std::string("Bob");
        return std::nullopt;
    };
    s.TripName = [](std::int32_t trip) -> std::optional<std::string> {
        if (trip == 1) return std::string("Trip1");
        if (trip == 2) return std::string("Vegas");
        return std::nullopt;
    };
    return s;
}

// Each node's text, indented by its depth.
std::vector<std::string> Texts(const LogTree& tree) {
    // The depth is found by following the parent indexes up to the root, whose parent is negative.
    std::vector<std::string> texts;
    for (const LogTreeNode& n : tree.Nodes) {
        std::size_t depth = 0;
        for (int p = n.Parent; p >= 0; p = tree.Nodes[static_cast<std::size_t>(p)].Parent)
            ++depth;
        texts.push_back(std::string(depth, ' ') + n.Text);
    }
    return texts;
}

// Hour 22 must show as 10 PM. Bob's session with 0 hands gets no node, so his session 2 directly
// follows his trip as node 7.
TEST(LogTree, UsersTripsAndSessionsWithoutTheSessionThatHasNoHand) {
    const LogTimestamp when{2026, 12, 13, 22, 5, 16};
    // Two users with one trip of two sessions each; Bob's first session holds only a checkpoint.
    const std::vector<LogTreeGroup> groups{{2, 1, 1, 12, when},
                                           {2, 1, 2, 3, LogTimestamp{2026, 1, 2, 9, 0, 0}},
                                           {3, 2, 1, 0, std::nullopt},
                                           {3, 2, 2, 5, when}};
    const LogTree tree = BuildLogTree(groups, Names(), LogTreeKey::ForSession(2, 1, 2));
    EXPECT_EQ(Texts(tree), (std::vector<std::string>{
                               "Logs", " Ann", "  Trip1", "   12/13/2026 10:05:16 PM Session 1, Hands=12",
                               "   1/2/2026 9:00:00 AM Session 2, Hands=3", " Bob", "  Vegas",
                               "   12/13/2026 10:05:16 PM Session 2, Hands=5"}));
    // Node 4 is Ann's session 2, counting the root as 0: Ann 1, Trip1 2, session 1 3. Current is
    // the index of the node whose key was asked for.
    ASSERT_EQ(tree.Current, 4);
    EXPECT_EQ(tree.Nodes[4].Key, LogTreeKey::ForSession(2, 1, 2));
    EXPECT_EQ(tree.Nodes[4].Parent, 2);
    EXPECT_EQ(tree.Nodes[2].Parent, 1);
    EXPECT_EQ(tree.Nodes[6].Picture, LogTreePicture::Trip);
    EXPECT_EQ(tree.Nodes[7].Picture, LogTreePicture::Session);
}

// Trip 0 is captioned "Trip1" although Names has nothing for it, so Ann gets two trips with the
// same text. Only their keys, trip 0 and trip 1, keep them apart.
TEST(LogTree, DamagedNumbersGetPlainCaptionsAndTripZeroItsOwnNode) {
    // Rows of trip 0 (before any trip), a trip without a Trips row, a user past names.dat, a hand
    // row without a date.
    const std::vector<LogTreeGroup> groups{
        {2, 0, 1, 4, std::nullopt}, {2, 1, 2, 1, std::nullopt}, {9, 7, 1, 2, std::nullopt}};
    const LogTree tree = BuildLogTree(groups, Names(), LogTreeKey::ForSession(5, 5, 5));
    EXPECT_EQ(Texts(tree), (std::vector<std::string>{"Logs", " Ann", "  Trip1", "   Session 1, Hands=4",
                                                     "  Trip1", "   Session 2, Hands=1", " Player 9",
                                                     "  Trip 7", "   Session 1, Hands=2"}));
    EXPECT_EQ(tree.Nodes[2].Key, LogTreeKey::ForTrip(2, 0));
    EXPECT_EQ(tree.Nodes[4].Key, LogTreeKey::ForTrip(2, 1));
    // A wanted session that is not in the tree gives -1, and an empty log still has its root node.
    EXPECT_EQ(tree.Current, -1);
    EXPECT_EQ(BuildLogTree({}, Names(), {}).Nodes.size(), 1u);
}

// The texts leave out the outer levels: a trip's name does not mention its user, nor does a
// session's. They are therefore not unique, and the key itself is what identifies a node.
TEST(LogTree, KeyNames) {
    EXPECT_EQ(KeyName(LogTreeKey::Root()), "Logs");
    EXPECT_EQ(KeyName(LogTreeKey::ForUser(2)), "LogUser = 2");
    EXPECT_EQ(KeyName(LogTreeKey::ForTrip(2, 3)), "Trip = 3");
    EXPECT_EQ(KeyName(LogTreeKey::ForSession(2, 3, 14)), "Trip = 3 and LogSession = 14");
}

// A key is dropped when it repeats or when another selected key already covers it, whichever of
// the two was picked first. Session 1 of Bob's trip 1 stays beside Ann's trip 1, because the user
// number is compared too.
TEST(LogTree, SelectionTakesEveryRowOnce) {
    const LogTreeKey root = LogTreeKey::Root();
    const LogTreeKey ann = LogTreeKey::ForUser(2);
    const LogTreeKey annTrip = LogTreeKey::ForTrip(2, 1);
    const LogTreeKey annSession = LogTreeKey::ForSession(2, 1, 1);
    const LogTreeKey bobSession = LogTreeKey::ForSession(3, 2, 1);
    const LogTreeKey otherTripSameNumber = LogTreeKey::ForSession(3, 1, 1);
    struct Case {
        std::vector<LogTreeKey> Selected;
        std::vector<LogTreeKey> Kept;
    };
    const Case cases[] = {
        {{}, {}},
        {{bobSession, annSession}, {bobSession, annSession}},  // selection order kept
        {{annSession, annTrip}, {annTrip}},
        {{annTrip, ann, bobSession}, {ann, bobSession}},
        {{annSession, annSession}, {annSession}},
        {{annTrip, otherTripSameNumber}, {annTrip, otherTripSameNumber}},
        {{annSession, root}, {root}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalizeSelection(c.Selected), c.Kept) << c.Selected.size();
}

// A new session is needed when the deletion takes in the player's present place: user 2, trip 1,
// session 3. User 2 or trip 1 as a whole covers it, while session 3 of user 3's trip 1 does not,
// though trip and session numbers match.
TEST(LogTree, DeletePlans) {
    const LogPosition here{2, 1, 3};
    struct Case {
        std::vector<LogTreeKey> Selected;
        LogDeletePlan::Ask Question;
        std::string Text;
        bool NewSession;
    };
    const Case cases[] = {
        {{},
         LogDeletePlan::Ask::NothingSelected,
         "Select one or more sessions, trips or users in the list using the mouse before pressing the DELETE "
         "button.",
         false},
        {{LogTreeKey::Root()},
         LogDeletePlan::Ask::DeleteAll,
         "Are you sure you want to delete all of the logs?",
         true},
        {{LogTreeKey::ForSession(2, 1, 2)},
         LogDeletePlan::Ask::One,
         "Are you sure you want to delete node",
         false},
        {{LogTreeKey::ForSession(2, 1, 3)},
         LogDeletePlan::Ask::One,
         "Are you sure you want to delete node",
         true},
        {{LogTreeKey::ForTrip(2, 1)}, LogDeletePlan::Ask::One, "Are you sure you want to delete node", true},
        {{LogTreeKey::ForUser(3), LogTreeKey::ForUser(2)},
         LogDeletePlan::Ask::Several,
         "Are you sure you want to delete multiple sessions?",
         true},
        {{LogTreeKey::ForSession(3, 1, 3), LogTreeKey::ForTrip(3, 4)},
         LogDeletePlan::Ask::Several,
         "Are you sure you want to delete multiple sessions?",
         false},
    };
    for (const Case& c : cases) {
        const LogDeletePlan plan = PlanDelete(c.Selected, "node", here);
        EXPECT_EQ(plan.Question, c.Question) << c.Text;
        EXPECT_EQ(plan.Text, c.Text);
        EXPECT_EQ(plan.NewSession, c.NewSession) << c.Text;
    }
    // The plan for deleting everything lists no nodes, and its title has the words the other way
    // round from the plan for a selection.
    const LogDeletePlan all = PlanDeleteAll();
    EXPECT_EQ(all.Title, "Confirm Delete");
    EXPECT_TRUE(all.Delete.empty());
    EXPECT_EQ(PlanDelete({LogTreeKey::ForUser(2)}, "x", here).Title, "Delete Confirm");
}

// An empty selection has no scope. The root outweighs whatever is selected with it, and other
// selections become a custom scope whose nodes keep their order.
TEST(LogTree, StatisticsScopeOfASelection) {
    EXPECT_FALSE(ScopeOfSelection({}).has_value());
    const auto root = ScopeOfSelection({LogTreeKey::Root()});
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Scope, LogScope::All);
    const auto two = ScopeOfSelection({LogTreeKey::ForSession(2, 1, 3), LogTreeKey::ForSession(3, 4, 1)});
    ASSERT_TRUE(two);
    EXPECT_EQ(two->Scope, LogScope::Custom);
    EXPECT_EQ(two->Nodes, (std::vector<LogNodeKey>{{LogNodeKey::Kind::Session, 2, 1, 3},
                                                   {LogNodeKey::Kind::Session, 3, 4, 1}}));
    const auto mixed = ScopeOfSelection({LogTreeKey::ForUser(2), LogTreeKey::Root()});
    EXPECT_EQ(mixed->Scope, LogScope::All);
}

}  // namespace
}  // namespace ovanta
