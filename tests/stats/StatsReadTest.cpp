/*
 * Checks the path from a chosen scope to finished totals. ScopeConditions turns a scope number
 * into row conditions, StatementFor turns a condition into a parameterised WHERE clause,
 * ReadStatsRows fetches one row list per condition, and ReadStatsLog does the reading and the
 * accumulation in one call. The database tests write a real file in a temporary folder first.
 */
#include <gtest/gtest.h>

#include "platform/LogDatabase.h"
#include "stats/StatsRead.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

using K = LogRowCondition::Kind;

TEST(StatsRead, EachScopeIsAFixedStatementWithBoundNumbers) {
    EXPECT_EQ(ScopeConditions(0, 2, 7, 9, {}), (std::vector<LogRowCondition>{{K::UserTripSession, 2, 7, 9}}));
    EXPECT_EQ(ScopeConditions(1, 2, 7, 9, {}), (std::vector<LogRowCondition>{{K::UserTrip, 2, 7, 0}}));
    EXPECT_EQ(ScopeConditions(2, 2, 7, 9, {}), (std::vector<LogRowCondition>{{K::User, 2, 0, 0}}));
    // Numbers a condition does not use are 0, which keeps the comparison exact.
    EXPECT_EQ(ScopeConditions(4, 2, 7, 9, {}), (std::vector<LogRowCondition>{{K::All, 0, 0, 0}}));
    EXPECT_TRUE(ScopeConditions(3, 2, 7, 9, {}).empty());
    EXPECT_TRUE(ScopeConditions(55, 2, 7, 9, {}).empty());
    // Scope 100 takes its conditions from the chosen nodes, one for each and in their order. With
    // no nodes it falls back to the session scope.
    EXPECT_EQ(ScopeConditions(100, 2, 7, 9, {}), ScopeConditions(0, 2, 7, 9, {}));
    const std::vector<LogNodeKey> nodes{{LogNodeKey::Kind::Session, 0, 3, 4},
                                        {LogNodeKey::Kind::User, 5, 0, 0}};
    EXPECT_EQ(ScopeConditions(100, 2, 7, 9, nodes),
              (std::vector<LogRowCondition>{{K::TripSession, 0, 3, 4}, {K::User, 5, 0, 0}}));
    const LogStatement session = StatementFor({K::UserTripSession, 2, 7, 9});
    // The text holds placeholders, and the numbers travel separately in the same order as the
    // question marks.
    EXPECT_EQ(session.Where, " WHERE loguser = ? AND trip = ? AND logsession = ?");
    EXPECT_EQ(session.Values, (std::vector<std::int64_t>{2, 7, 9}));
}

// Money is in row units, so the bet of 20 is $10, and a stored true count of 100 means 0.
LogRow Row(std::int16_t user, std::int32_t session, std::int64_t money) {
    LogRow r;
    r.loguser = user;
    r.trip = 1;
    r.logsession = session;
    r.logbj = 'N';
    r.currentmoney = money;
    r.logbet = 20;
    r.logcounttrue_before = 100;
    return r;
}

TEST(StatsRead, ReadsTheScopesRowsInOrderAndClampsDamagedValues) {
    testing::TempFolder data;
    LogDatabase db;
    ASSERT_TRUE(db.Open(data.Path() / "logo.mdb"));
    // The money is far beyond 32 bits, the stored count of 250 means 150, and round 200 lies
    // outside the depth table.
    LogRow damaged = Row(2, 1, 9'000'000'000'000LL);
    damaged.logcounttrue_before = 250;
    damaged.loghand = 200;
    damaged.Hands = "Q7vZ";
    ASSERT_TRUE(db.AppendRows({Row(2, 1, 2000), Row(3, 1, 500), Row(2, 1, 2020), Row(2, 2, 100), damaged}));
    const std::atomic<bool> cancelled{false};
    std::vector<StatsQueryRows> queries;
    std::string error;
    ASSERT_TRUE(ReadStatsRows(db.Path(), ScopeConditions(0, 2, 1, 1, {}), cancelled, queries, error))
        << error;
    ASSERT_EQ(queries.size(), 1u);
    // The rows of user 3 and of session 2 drop out, leaving 2000, 2020 and the damaged row.
    ASSERT_EQ(queries[0].size(), 3u);
    EXPECT_EQ(queries[0][1].currentmoney, 2020);
    EXPECT_EQ(queries[0][2].currentmoney, INT32_MAX);
    EXPECT_EQ(queries[0][2].handFirst, 'Q');

    const StatsReadResult result =
        ReadStatsLog({db.Path(), ScopeConditions(0, 2, 1, 1, {}), {}, 3}, cancelled);
    EXPECT_TRUE(result.Error.empty());
    // The count of 150 is clamped into the top slot. Two hands are dealt from three rows because
    // the first is the baseline.
    EXPECT_EQ(result.Totals.TrueCount[50].Hands(), 1);
    EXPECT_EQ(result.Totals.HandsDealt, 2);

    // The flag is already set before the call, so the read must report itself as cancelled.
    const std::atomic<bool> stop{true};
    EXPECT_TRUE(ReadStatsLog({db.Path(), ScopeConditions(4, 2, 1, 1, {}), {}, 3}, stop).Cancelled);
    EXPECT_FALSE(ReadStatsRows(data.Path() / "missing.mdb", ScopeConditions(4, 2, 1, 1, {}), cancelled,
                               queries, error));
    EXPECT_NE(error.find("does not exist"), std::string::npos);
}

TEST(StatsRead, BatchAppendWritesInOrderAndTellsTheListenersOnce) {
    testing::TempFolder data;
    LogDatabase db;
    ASSERT_TRUE(db.Open(data.Path() / "logo.mdb"));
    int told = 0;
    db.AddAppendListener([&] { ++told; });
    ASSERT_TRUE(db.AppendRows({Row(2, 1, 10), Row(2, 1, 20)}));
    // The listener runs once for the batch, not once per row.
    EXPECT_EQ(told, 1);
    std::optional<LogRow> last;
    ASSERT_TRUE(db.LastRowOfUser(2, LogStore::RowKind::AnyRow, last));
    ASSERT_TRUE(last);
    // The second row of the batch must be the user's last, which shows the order was kept.
    EXPECT_EQ(last->currentmoney, 20);
}

}  // namespace
}  // namespace ovanta
