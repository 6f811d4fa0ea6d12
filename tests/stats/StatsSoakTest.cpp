#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/LogEncoding.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "round/BetAmounts.h"
#include "round/HandSlots.h"
#include "shell/Services.h"
#include "stats/StatsRead.h"
#include "stats/frmstats.h"
#include "support/FullRoundHarness.h"
#include "support/StarterData.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

namespace ovanta {
namespace {

namespace fs = std::filesystem;

constexpr int kPlayer = 2;
constexpr int kSeat = 4;

enum class Outcome { Win, Loss, Push };

struct Tally {
    std::int64_t Wins = 0, Losses = 0, Pushes = 0, Won = 0;
    std::int64_t Hands() const { return Wins + Losses + Pushes; }
};

Tally Sum(const StatsAccumulators& acc) {
    Tally t;
    for (const ResultTally& r : acc.BetClass) {
        t.Wins += r.Wins;
        t.Losses += r.Losses;
        t.Pushes += r.Pushes;
        t.Won += r.Won;
    }
    return t;
}

// The main bet's outcome of a user hand as the settlement showed it ("ShowResult 24 \" Win \" ...").
std::optional<Outcome> ShownOutcome(const std::string& call, int& hand) {
    const auto open = call.find('"');
    const auto close = call.find('"', open + 1);
    if (open == std::string::npos || close == std::string::npos) return std::nullopt;
    hand = std::stoi(call.substr(11, open - 11));
    const std::string text = call.substr(open + 1, close - open - 1);
    if (text == " Win " || text == " 21 " || text == " Bonus ") return Outcome::Win;
    if (text == " Push ") return Outcome::Push;
    if (text == " Lose " || text == " Bust ") return Outcome::Loss;
    return std::nullopt;
}

std::optional<Outcome> Of(const Tally& before, const Tally& after) {
    if (after.Hands() != before.Hands() + 1) return std::nullopt;
    if (after.Wins > before.Wins) return Outcome::Win;
    return after.Losses > before.Losses ? Outcome::Loss : Outcome::Push;
}

// Writer and reader agree. The table's own round plays a few hundred rounds by basic strategy
// (doubles, splits, blackjacks, insurance taken every other time it is offered, Over/Under 13 side
// bets) and each round's hand rows go into a real log while the statistics window is open on the
// session. The window follows the play; the reader's hands, wins, losses and pushes are the
// settlement's, hand by hand, and its money is the bankroll's change.
TEST(StatsSoak, RoundsPlayedIntoARealLogAddUpInTheStatistics) {
    testing::TempFolder data;
    fs::copy_file(test::StarterDataFolder() / "USP5.dat", data.Path() / "USP5.dat");
    Game game;
    Services services(game, test::TestServiceChoices(data.Path()));
    test::OpenPlayersAndLog(services, data.Path());
    game.Start.PlayerNumber = kPlayer;
    PlayerRecord& p = game.Player();
    p.TripNumber = 1;
    p.SessionCounter = 1;
    p.CurrentLogScope = 0;
    SetOption(p, Opt::LogAllHands, true);
    ASSERT_TRUE(services.Players.WritePlayer(kPlayer, p).Ok);

    FullRoundHarness h(20261214, 6);
    h.Context.SkipDrawing = true;
    h.Player.PlayStrategyNumber = 5;
    h.Player.Decks = 6;
    for (const int option : {Opt::LogAllHands, Opt::DoubleDownAfterSplit, Opt::DoubleOnAnyHard,
                             Opt::DoubleOnAnySoft, Opt::ResplitToFourHands, Opt::LateSurrender,
                             Opt::Insurance, Opt::DealerPeeksOnAce, Opt::DealerPeeksOn10, Opt::OverUnder13})
        SetOption(h.Player, option, true);
    h.ApplyPlayerOptions();
    std::string message;
    ASSERT_TRUE(h.LoadStrategy(data.Path(), message)) << message;
    h.Betting.Players = 2;
    h.SeatUser(kSeat, Money::FromWhole(10));
    h.Engine.OpenTable();
    h.Host.RunBettingPhase();
    const int first = FirstHandOfSeat(kSeat);
    int offers = 0;
    h.SetDuringWait([&h, &offers, first](const ImmediateWaits::Call&) {
        TableModel& t = h.Table;
        if (!t.InsuranceOfferOpen || t.Bets(5, first) > Money() || t.Bets(2, first) == Money()) return;
        if (++offers % 2 == 0) return;
        t.Bankroll -= SetBet(t.Bets, 5, first, t.Bets(2, first).MulDiv(1, 2));
    });

    // The session opens with its checkpoint and the table's opening row (no bet): the bankroll the
    // first hand is measured from.
    const Money start = h.UserMoney();
    LogRow opening;
    opening.loguser = kPlayer;
    opening.trip = 1;
    opening.logsession = 1;
    opening.logbj = 'C';
    opening.currentmoney = DoubledMoney(start);
    ASSERT_TRUE(services.Database.AppendRow(opening));
    opening.logbj = 'N';
    ASSERT_TRUE(services.Database.AppendRow(opening));

    frmstats window(game, services, nullptr);
    window.show();
    window.ClickTool(QStringLiteral("Hand Counts"));

    std::vector<std::optional<Outcome>> shown;  // per hand row, in the log's order
    std::int64_t hands = 0, insured = 0, sideBets = 0, doubles = 0, splits = 0, blackjacks = 0;
    for (int round = 0; round < 300; ++round) {
        h.View.Clear();
        h.Waits.ClearCalls();
        h.BetAgain(kSeat, Money::FromWhole(round % 5 == 0 ? 25 : 10));
        if (round % 3 == 0)
            h.Table.Bankroll -= SetBet(h.Table.Bets, 8 + round % 2, first, Money::FromWhole(5));
        const std::size_t rowsBefore = h.Log.Rows().size();
        const std::string pre = "spots " + std::to_string(h.Table.UserSpots.First) + " bet " +
                                std::to_string(h.Table.Bets(2, first).TruncatedWhole()) + " bank " +
                                std::to_string(h.Table.Bankroll.TruncatedWhole()) + " kind " +
                                std::to_string(static_cast<int>(h.Table.SeatKinds[first]));
        ASSERT_EQ(h.PlayRound(), DealOutcome::Dealt) << "round " << round;
        ASSERT_FALSE(h.Table.HandInProgress) << "round " << round;
        hands += 1 + h.Table.SeatSplitCount[kSeat];
        splits += h.Table.SeatSplitCount[kSeat];

        std::vector<std::optional<Outcome>> results;
        for (const std::string& call : h.View.CallsOf("ShowResult ")) {
            int hand = -1;
            const auto outcome = ShownOutcome(call, hand);
            if (hand >= first && hand < first + 6) results.push_back(outcome);
        }
        std::vector<LogRow> rows(h.Log.Rows().begin() + static_cast<std::ptrdiff_t>(rowsBefore),
                                 h.Log.Rows().end());
        if (rows.size() != static_cast<std::size_t>(1 + h.Table.SeatSplitCount[kSeat])) {
            std::string dbg;
            for (const auto& call : h.View.Calls())
                dbg += call + " | ";
            ADD_FAILURE() << pre << " round " << round << " rows " << rows.size() << " side "
                          << (round % 3 == 0) << " " << h.Host.LastMessage << " :: " << dbg;
        }
        // A surrendered hand shows no result: such a round is checked in the sums only.
        if (results.size() != rows.size()) results.assign(rows.size(), std::nullopt);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            LogRow& row = rows[i];
            row.loguser = kPlayer;
            row.trip = 1;
            row.logsession = 1;
            insured += row.logins == 'W' || row.logins == 'L' ? 1 : 0;
            sideBets += row.logsidebet == '8' || row.logsidebet == '9' ? 1 : 0;
            doubles += row.logdd == 'H' || row.logdd == 'S' ? 1 : 0;
            blackjacks += row.logbj >= '1' && row.logbj <= '9' ? 1 : 0;
            // Insurance moves the hand's money away from its main bet's result.
            shown.push_back(row.logins == 'W' || row.logins == 'L' ? std::nullopt : results[i]);
        }
        ASSERT_TRUE(services.Database.AppendRows(rows)) << services.Database.LastError();
        QCoreApplication::processEvents();  // the open window reads while the play goes on
    }
    ASSERT_EQ(h.StuckDecisions, 0) << h.LastStuck;
    // The soak covered what it is meant to.
    EXPECT_GT(insured, 3);
    EXPECT_GT(sideBets, 50);
    EXPECT_GT(doubles, 10);
    EXPECT_GT(splits, 3);
    EXPECT_GT(blackjacks, 5);
    ASSERT_EQ(static_cast<std::int64_t>(shown.size()), hands);

    // The window followed the play to its last hand.
    const std::string handsText = std::to_string(hands);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.Tables().G1.At(8, 12).Text == handsText; }, 20000))
        << window.Tables().G1.At(8, 12).Text << " shown, " << hands << " played";
    EXPECT_TRUE(window.ReadError().isEmpty()) << window.ReadError().toStdString();

    // The reader on the same log: every hand once, its money the bankroll's change.
    const std::vector<LogRowCondition> session = ScopeConditions(0, kPlayer, 1, 1, {});
    const std::atomic<bool> notCancelled{false};
    const StatsReadResult read = ReadStatsLog({services.Database.Path(), session, {}, 3}, notCancelled);
    ASSERT_TRUE(read.Error.empty()) << read.Error;
    const Tally total = Sum(read.Totals);
    EXPECT_EQ(total.Hands(), hands);
    // A split round is one dealt hand, and lands once in the first two cards' tables.
    EXPECT_EQ(read.Totals.HandsDealt, 300);
    std::int64_t firstTwo = 0;
    for (const FirstTwoTable* table : {&read.Totals.FirstTwoHard, &read.Totals.FirstTwoSoft})
        for (const auto& column : *table)
            for (const FirstTwoCell& cell : column)
                firstTwo += cell.Hands;
    EXPECT_EQ(firstTwo, 300);
    std::int64_t sideMoney = 0;
    for (std::int64_t m : read.Totals.HandTypeMoney[kSideBets])
        sideMoney += m;
    // Quarter units: the main results and the side bets make the bankroll's change.
    EXPECT_EQ(total.Won + sideMoney, 2 * DoubledMoney(h.UserMoney() - start));

    // Hand by hand: each row's win, loss or push is the settlement's.
    std::vector<StatsQueryRows> queries;
    std::string error;
    ASSERT_TRUE(ReadStatsRows(services.Database.Path(), session, notCancelled, queries, error)) << error;
    ASSERT_EQ(queries.size(), 1u);
    ASSERT_EQ(static_cast<std::int64_t>(queries[0].size()), hands + 2);
    StatsQueryRows prefix{queries[0][0], queries[0][1]};
    Tally before;
    int compared = 0;
    for (std::size_t i = 2; i < queries[0].size(); ++i) {
        prefix.push_back(queries[0][i]);
        const Tally after = Sum(RunStatsQuery({prefix}, {}, 3));
        const auto counted = Of(before, after);
        ASSERT_TRUE(counted.has_value()) << "row " << i << " was not counted once";
        if (const auto expected = shown[i - 2]) {
            ++compared;
            EXPECT_EQ(*counted, *expected)
                << "row " << i << " (" << queries[0][i].handFirst << queries[0][i].handSecond << ", split "
                << queries[0][i].logsplit << ")";
        }
        before = after;
    }
    EXPECT_GT(compared, 250);
}

}  // namespace
}  // namespace ovanta
