#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "play/PlayOut.h"
#include "play/RoundFixture.h"
#include "round/CustomBonus.h"
#include "round/SettleResult.h"

namespace ovanta {
namespace {

constexpr int kPlayOutUser = 6;  // the user's first seat
constexpr int kComputer = 12;    // a computer seat

Money Dollars(int whole) {
    return Money::FromWhole(whole);
}

struct DrawCase {
    int up, hole;
    bool hitsSoft17;
    std::vector<std::int16_t> shoe;
    int dealerCards;
    std::string computerResult;  // the computer's 20 against the dealer
};

TEST(PlayOut, DealerDrawingTable) {
    const DrawCase cases[] = {
        {1, 6, false, {10}, 2, " Win "},        // soft 17 stands
        {1, 6, true, {3}, 3, " Push "},         // H17: soft 17 draws to 20
        {10, 7, true, {4}, 2, " Win "},         // hard 17 stands under either rule
        {10, 6, false, {5}, 3, " Lose "},       // hard 16 draws to 21
        {10, 2, false, {2, 3, 5}, 4, " Win "},  // 12, 14, then 17 stands
        {10, 6, false, {10}, 3, " Win "},       // dealer busts
        {1, 1, true, {4, 1, 10}, 5, " Win "},   // A-A-4 soft 16, A: soft 17 draws under H17, T: hard 17
    };
    for (const DrawCase& k : cases) {
        RoundFixture f;
        if (k.hitsSoft17) f.options.Set(Opt::DealerHitsSoft17);
        f.Seat(kComputer, SeatKind::Computer, 10, 10, 13);
        f.Dealer(k.up, k.hole);
        f.Shoe(k.shoe);
        EXPECT_EQ(f.Play(), PlayOutStop::RoundOver);
        EXPECT_EQ(f.DealerCards(), k.dealerCards) << k.up << "/" << k.hole;
        const auto results = f.Results();
        ASSERT_FALSE(results.empty());
        bool found = false;
        for (const std::string& r : results)
            found = found || r.find("ShowResult 12 \"" + k.computerResult + "\"") == 0;
        EXPECT_TRUE(found) << k.up << "/" << k.hole << " " << k.computerResult;
    }
}

TEST(PlayOut, DealerBustShowsTheSignAndPaysTheStandingHands) {
    RoundFixture f;
    f.Seat(kComputer, SeatKind::Computer, 10, 10, 5);  // 15 stands against a 6 up
    f.Seat(18, SeatKind::Computer, 20, 10, 9);
    f.Dealer(6, 10);
    f.Shoe({10});
    EXPECT_EQ(f.Play(), PlayOutStop::RoundOver);
    EXPECT_EQ(f.view.CallsOf("ShowResult 0 \" Bust \"").size(), 1u);
    EXPECT_EQ(f.Bet(3, kComputer), Dollars(10));
    EXPECT_EQ(f.Bet(3, 18), Dollars(20));
}

TEST(PlayOut, UserBlackjackIsPaidAtOnce) {
    const struct {
        int option;
        int bet4;  // bet in quarters... the bet in cents
        Money bonus;
        char logbj;
    } cases[] = {
        {-1, 1000, Dollars(5), '3'},                       // 3:2
        {Opt::BlackjackPays6To5, 1000, Dollars(2), '4'},   // 6:5
        {-1, 750, Money::FromRaw(35000), '3'},             // 3.75 trimmed to 3.50
        {Opt::BlackjackRoundedUp, 500, Dollars(3), '3'},   // 2.50 up to 3
        {Opt::BlackjackRoundedUp, 1000, Dollars(5), '3'},  // a whole 5 stays
    };
    for (const auto& k : cases) {
        RoundFixture f;
        if (k.option >= 0) f.options.Set(k.option);
        f.table.SeatKinds[kPlayOutUser] = SeatKind::Human;
        f.table.UserSpots.First = kPlayOutUser;
        SetBet(f.table.Bets, 2, kPlayOutUser, Money::FromRaw(k.bet4 * 100));
        f.Place(kPlayOutUser * 10, 1);
        f.Place(kPlayOutUser * 10 + 1, 13);
        f.Dealer(9, 7);
        EXPECT_EQ(f.Play(), PlayOutStop::RoundOver);
        EXPECT_EQ(f.Bet(3, kPlayOutUser), Money::FromRaw(k.bet4 * 100)) << k.option;
        EXPECT_EQ(f.Bet(4, kPlayOutUser), k.bonus) << k.option << " " << k.bet4;
        EXPECT_EQ(f.DealerCards(), 2);  // nothing left for the dealer to play against
        ASSERT_EQ(f.log.Rows.size(), 1u);
        EXPECT_EQ(f.log.Rows[0].logbj, k.logbj);
        EXPECT_EQ(f.log.Rows[0].logstat, '2');
    }
}

TEST(PlayOut, UserBlackjackWaitsWhileTheDealerMayHaveOne) {
    RoundFixture f;
    f.Seat(kPlayOutUser, SeatKind::Human, 10, 1, 13);
    f.Dealer(1, 9);
    f.table.DealerMayHaveBlackjack = true;
    f.Shoe({});
    EXPECT_EQ(f.Play(), PlayOutStop::RoundOver);
    // Paid at the settlement instead, once.
    EXPECT_EQ(f.Bet(4, kPlayOutUser), Dollars(5));
    EXPECT_EQ(f.log.Rows.size(), 1u);
}

TEST(PlayOut, UserHandGetsItsButtonsAndTheStandReenters) {
    RoundFixture f;
    f.options.Set(Opt::LateSurrender);
    f.Seat(kPlayOutUser, SeatKind::Human, 10, 10, 8);
    f.Seat(kComputer, SeatKind::Computer, 10, 10, 9);
    f.Dealer(10, 8);
    f.Shoe({});
    EXPECT_EQ(f.Play(), PlayOutStop::AwaitingUser);
    EXPECT_TRUE(f.table.UserToPlay);
    EXPECT_EQ(f.table.CurrentHand, kPlayOutUser);
    for (const char* b : {"Hit on", "Stand on", "Surrender on", "Split off"})
        EXPECT_EQ(f.view.CallsOf(std::string("SetActionButton ") + b).size(), 1u) << b;
    EXPECT_TRUE(f.Results().empty());  // the computer after the user has not played yet

    EXPECT_EQ(f.Stand(), PlayOutStop::RoundOver);
    EXPECT_FALSE(f.table.HandInProgress);
    EXPECT_EQ(f.view.CallsOf("ShowResult 6 \" Push \"").size(), 1u);
    EXPECT_EQ(f.view.CallsOf("ShowResult 12 \" Win \"").size(), 1u);
    EXPECT_EQ(f.Bet(2, kPlayOutUser), Dollars(10));
    EXPECT_EQ(f.Bet(3, kPlayOutUser), Money());
    ASSERT_EQ(f.log.Rows.size(), 1u);  // the computer's hand is never logged
    const LogRow& row = f.log.Rows[0];
    EXPECT_EQ(row.logstat, 'P');
    EXPECT_EQ(row.logbet, 20);                     // doubled money
    EXPECT_EQ(row.currentmoney, 2 * (1000 + 10));  // bankroll and the stake on the table
    EXPECT_EQ(row.Hands, std::optional<std::string>("T8vT"));
    EXPECT_EQ(row.LogCountTrue, 100);              // counts stored plus 100
    EXPECT_EQ(f.flow.Settle.LastLogRowId, 40001);  // 64-bit row id
}

TEST(PlayOut, InsurancePaysTwoToOneAgainstADealerBlackjack) {
    RoundFixture f;
    f.Seat(kPlayOutUser, SeatKind::Human, 10, 10, 9);
    SetBet(f.table.Bets, 5, kPlayOutUser, Dollars(5));
    f.Dealer(1, 13);
    f.table.DealerHasBlackjack = true;
    EXPECT_EQ(f.Play(), PlayOutStop::RoundOver);
    EXPECT_EQ(f.Bet(3, kPlayOutUser), Dollars(15));
    EXPECT_EQ(f.Bet(2, kPlayOutUser), Money());
    EXPECT_EQ(f.Bet(5, kPlayOutUser), Money());
    EXPECT_EQ(f.view.CallsOf("ShowResult 6 \" Push \"").size(), 1u);
    ASSERT_EQ(f.log.Rows.size(), 1u);
    EXPECT_EQ(f.log.Rows[0].logins, 'W');
}

TEST(PlayOut, BustOutStakeIsSettledOnTheFirstDrawnCard) {
    const struct {
        std::int16_t card;
        Money bankrollGain;
    } cases[] = {{10, Dollars(30)}, {5, Money()}};
    for (const auto& k : cases) {
        RoundFixture f;
        f.options.Set(Opt::BustOut);
        f.Seat(kPlayOutUser, SeatKind::Human, 10, 10, 8);
        f.Dealer(10, 6);
        f.Shoe({k.card, 10});
        f.steps.OnWaitForBustOut = [&f](double) {
            SetBet(f.table.Bets, 5, kPlayOutUser, Dollars(10));
            f.table.Bankroll -= Dollars(10);
        };
        EXPECT_EQ(f.Play(), PlayOutStop::AwaitingUser);
        EXPECT_EQ(f.Stand(), PlayOutStop::RoundOver);
        EXPECT_EQ(f.view.CallsOf("ShowStatus \" Bust Out? \"").size(), 1u);
        EXPECT_EQ(f.table.Bankroll, Dollars(990) + k.bankrollGain);
        EXPECT_EQ(f.Bet(5, kPlayOutUser), Money());
        EXPECT_FALSE(f.table.BustOutOffered);
        ASSERT_EQ(f.log.Rows.size(), 1u);
        EXPECT_EQ(f.log.Rows[0].logsidebet, 'B');
    }
}

TEST(PlayOut, BustOutStakeGoesBackWhenTheDealerDrawsNothing) {
    RoundFixture f;
    f.options.Set(Opt::BustOut);
    f.Seat(kPlayOutUser, SeatKind::Human, 10, 1, 13);  // paid at once: no hand needs the dealer
    f.Dealer(10, 6);
    f.Shoe({10});
    f.steps.OnWaitForBustOut = [&f](double) {
        SetBet(f.table.Bets, 5, kPlayOutUser, Dollars(10));
        f.table.Bankroll -= Dollars(10);
    };
    EXPECT_EQ(f.Play(), PlayOutStop::RoundOver);
    EXPECT_EQ(f.DealerCards(), 2);
    EXPECT_EQ(f.table.Bankroll, Dollars(1000));
    EXPECT_EQ(f.Bet(5, kPlayOutUser), Money());
    EXPECT_FALSE(f.table.BustOutOffered);
}

TEST(PlayOut, ComputerDoublesOnlyWhereTheSeatMay) {
    for (const bool may : {true, false}) {
        RoundFixture f;
        f.layout.SeatMayDouble[2] = may ? -1 : 0;
        f.Seat(kComputer, SeatKind::Computer, 10, 6, 5);
        f.Dealer(10, 7);
        f.Shoe({2, 10});
        EXPECT_EQ(f.Play(), PlayOutStop::RoundOver);
        // Doubled: one card (13) and the hand loses double; else it draws 13 then 23.
        if (may) {
            // The double card lies face down until the settlement.
            const auto drawn = f.view.CallsOf("DrawCard 122 2");
            ASSERT_FALSE(drawn.empty());
            EXPECT_TRUE(drawn.front().starts_with("DrawCard 122 2 down")) << drawn.front();
            EXPECT_EQ(f.Bet(0, kComputer), Money()) << "the lost double stake is taken";
            EXPECT_EQ(f.view.CallsOf("ShowResult 12 \" Lose \"").size(), 1u);
        } else {
            EXPECT_EQ(f.view.CallsOf("ShowResult 12 \" Bust \"").size(), 1u);
        }
    }
}

TEST(PlayOut, AFailedLogWriteIsReportedOnceAndTheRoundFinishes) {
    RoundFixture f;
    f.log.Fail = true;
    const std::vector<std::string>& reports = f.host.Notices;
    f.table.SeatKinds[18] = SeatKind::Human;
    f.Seat(kPlayOutUser, SeatKind::Human, 10, 10, 9);
    f.Seat(18, SeatKind::Human, 10, 10, 8);
    f.Dealer(10, 7);
    f.options.Set(Opt::DealerMakesObviousPlays);  // both hands stand by themselves
    EXPECT_EQ(f.Play(), PlayOutStop::RoundOver);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_FALSE(f.table.HandInProgress);
    EXPECT_EQ(f.Bet(3, kPlayOutUser), Dollars(10));
}

// A split hand settled without its row (a bonus paid during the play) leaves the seat's side-bet
// money to the seat's first row written, and a split hand logged after that row carries none.
TEST(PlayOut, TheSeatsSideBetGoesToTheFirstRowWrittenOnly) {
    RoundFixture f;
    f.Seat(kPlayOutUser, SeatKind::Human, 10, 10, 9);
    const int split = kPlayOutUser + 1;
    f.table.SeatKinds[split] = SeatKind::HumanSplit;
    for (const int hand : {kPlayOutUser, split})
        f.table.HandLogRecords[static_cast<std::size_t>(hand)].logbet = 20;
    HandLogRecord& seat = f.table.HandLogRecords[kPlayOutUser];
    seat.logoverunder = 20;  // the Over ring won at the deal
    seat.logsidebet = '8';
    RoundContext c = f.Context();
    EXPECT_EQ(WriteHandLog(c, f.flow.Settle, " Bonus ", split), 0);
    f.table.DealerHandNumber = 1;
    ASSERT_EQ(WriteHandLog(c, f.flow.Settle, " Win ", kPlayOutUser), 1);
    EXPECT_EQ(f.log.Rows.back().logoverunder, 20);
    EXPECT_EQ(f.log.Rows.back().logsidebet, '8');
    ASSERT_EQ(WriteHandLog(c, f.flow.Settle, " Win ", split), 1);
    EXPECT_EQ(f.log.Rows.back().logoverunder, 0);
    EXPECT_EQ(f.log.Rows.back().logsidebet, 'N');
}

TEST(PlayOut, TheSweepMovesEveryCardToTheTray) {
    RoundFixture f;
    f.Seat(kPlayOutUser, SeatKind::Human, 10, 10, 9);
    f.Seat(kComputer, SeatKind::Computer, 10, 10, 2);
    f.Dealer(6, 10);
    f.Shoe({3, 10, 10});
    f.options.Set(Opt::DealerMakesObviousPlays);
    EXPECT_EQ(f.Play(), PlayOutStop::RoundOver);
    EXPECT_EQ(CardsOnTable(f.table), 0);
    EXPECT_EQ(f.table.TrayCards, 6 + f.table.ShoeState.CardsDealt);
    EXPECT_EQ(f.table.Phase, RoundPhase::Idle);
}

// The tray's count panel after the round: "Always peek at count", or "Peek at Count before
// Shuffle" while the cut card is out; never in a tournament.
TEST(PlayOut, TheRoundEndShowsTheCountPanelWhenAsked) {
    const struct {
        bool always, beforeShuffle, cutCardOut, tournament, shown;
    } cases[] = {
        {false, false, true, false, false}, {true, false, false, false, true},
        {false, true, true, false, true},   {false, true, false, false, false},
        {true, false, false, true, false},
    };
    for (const auto& k : cases) {
        RoundFixture f;
        f.Seat(kPlayOutUser, SeatKind::Human, 10, 10, 9);
        f.Dealer(6, 10);
        f.Shoe({3, 10, 10});
        f.options.Set(Opt::DealerMakesObviousPlays);
        f.options.Set(Opt::AlwaysPeekAtCount, k.always);
        f.options.Set(Opt::PeekAtCountBeforeShuffle, k.beforeShuffle);
        f.table.CutCardOut = k.cutCardOut;
        f.flow.Tournament = k.tournament;
        f.Play();
        EXPECT_EQ(f.table.Phase, RoundPhase::Idle);
        EXPECT_EQ(!f.view.CallsOf("ShowPeekPanel 13").empty(), k.shown)
            << k.always << k.beforeShuffle << k.cutCardOut << k.tournament;
    }
}

TEST(PlayOut, MultipleActionPlaysThreeDealerHandsFromOneUpCard) {
    RoundFixture f;
    f.options.Set(Opt::MultipleAction);
    f.Seat(kComputer, SeatKind::Computer, 10, 10, 9);
    SetBet(f.table.Bets, 12, kComputer, Dollars(10));
    SetBet(f.table.Bets, 16, kComputer, Dollars(10));
    f.Place(0, 10);
    f.Shoe({7, 10, 6, 10});  // 17; 20; 16 then bust
    EXPECT_EQ(f.Play(), PlayOutStop::RoundOver);
    EXPECT_EQ(f.Bet(3, kComputer), Dollars(10));
    EXPECT_EQ(f.Bet(12, kComputer), Money());
    EXPECT_EQ(f.Bet(17, kComputer), Dollars(10));
    for (const char* status : {"Dealer's 1st Hand", "Dealer's 2nd Hand", "Dealer's 3rd Hand"})
        EXPECT_EQ(f.view.CallsOf(std::string("ShowStatus \"") + status).size(), 1u) << status;
    EXPECT_EQ(CardsOnTable(f.table), 0);
    EXPECT_EQ(f.table.TrayCards, 3 + 4);
}

TEST(PlayOut, CustomBonusPaysAWinningSuitedHand) {
    const struct {
        int code2;
        const char* result;
        Money bonus;
        char logstat;
    } cases[] = {{9, " Bonus ", Dollars(10), 'X'}, {35, " Win ", Money(), 'W'}};
    for (const auto& k : cases) {
        RoundFixture f;
        BonusRecord bonuses{};
        SetBonusFlag(bonuses, 0, BonusColumn::On, 0, true);
        SetBonusFlag(bonuses, 0, BonusColumn::Win, 0, true);
        SetBonusSelection(bonuses, 0, BonusColumn::Suit, 0, 1);  // one suit
        SetBonusAmount(bonuses, 0, BonusColumn::Pays, 0, 2);     // 2:2, even money
        f.flow.Settle.Bonuses = &bonuses;
        f.options.Set(Opt::DealerMakesObviousPlays);
        f.Seat(kPlayOutUser, SeatKind::Human, 10, 10, k.code2);
        f.Dealer(10, 7);
        EXPECT_EQ(f.Play(), PlayOutStop::RoundOver);
        EXPECT_EQ(f.view.CallsOf(std::string("ShowResult 6 \"") + k.result).size(), 1u) << k.code2;
        EXPECT_EQ(f.Bet(4, kPlayOutUser), k.bonus);
        ASSERT_EQ(f.log.Rows.size(), 1u);
        EXPECT_EQ(f.log.Rows[0].logstat, k.logstat);
    }
}

// A tournament's computer seat that doubles lays its card sideways and face down, as in ordinary play,
// after its held cards are shown and a pause.
TEST(PlayOut, ATournamentComputerDoubleLaysItsCardSideways) {
    RoundFixture f;
    f.flow.Tournament = true;
    f.flow.Delays.Player = 1;
    f.steps.OnDecideComputerPlay = [](int, bool first) { return first ? 2 : 1; };
    std::vector<std::string> exposed;
    f.steps.OnExposeHeldCards = [&](int slot, const std::string& marks) {
        exposed.push_back(std::to_string(slot) + " " + marks);
    };
    f.table.SeatBankrolls[1] = Dollars(100);
    f.Seat(kComputer, SeatKind::Computer, 10, 6, 5);
    f.Dealer(10, 7);
    f.Shoe({2, 10});
    f.waits.ClearCalls();
    EXPECT_EQ(f.Play(), PlayOutStop::RoundOver);
    EXPECT_EQ(f.table.DoubleCardSideways[kComputer], 1);
    EXPECT_EQ(f.view.CallsOf("DrawCard 122 2 down").size(), 1u);
    EXPECT_EQ(f.table.SeatBankrolls[1], Dollars(90));
    ASSERT_FALSE(exposed.empty());
    EXPECT_EQ(exposed.front(), "120 U");
    double waited = 0;
    for (const ImmediateWaits::Call& call : f.waits.Calls())
        waited += call.Seconds;
    EXPECT_GE(waited, 1.5) << "the double's two pauses";
}

// "Dealer makes obvious plays" stands a hard 18 by itself, except in a tournament's closing stretch.
TEST(PlayOut, NoObviousPlaysInTheClosingStretch) {
    for (const bool endGame : {false, true}) {
        RoundFixture f;
        f.options.Set(Opt::DealerMakesObviousPlays);
        f.table.EndGamePhase = endGame;
        f.Seat(kPlayOutUser, SeatKind::Human, 10, 10, 8);
        f.Dealer(10, 7);
        EXPECT_EQ(f.Play(), endGame ? PlayOutStop::AwaitingUser : PlayOutStop::RoundOver) << endGame;
    }
}

// "Toss BJ's early": the computer players' blackjacks are thrown on the felt when the play begins,
// each with an even chance under "Randomize BJ toss"; not in a tournament, not a user's.
TEST(PlayOut, ComputerBlackjacksAreTossedEarly) {
    struct Case {
        const char* name;
        bool toss, randomize, tournament;
        int tossedOf100;  // rounds in which the computer's blackjack was tossed
    };
    for (const Case& c :
         {Case{"off", false, false, false, 0}, Case{"always", true, false, false, 100},
          Case{"randomized", true, true, false, -1}, Case{"tournament", true, false, true, 0}}) {
        int tossed = 0;
        for (int round = 0; round < 100; ++round) {
            RoundFixture f;
            f.random = RandomEngine(static_cast<std::uint64_t>(round + 1));
            f.options.Set(Opt::TossBlackjacksEarly, c.toss);
            f.options.Set(176, c.randomize);
            f.flow.Tournament = c.tournament;
            std::vector<std::string> exposed;
            f.steps.OnExposeHeldCards = [&](int slot, const std::string& marks) {
                exposed.push_back(std::to_string(slot) + " " + marks);
            };
            f.Seat(kPlayOutUser, SeatKind::Human, 10, 1, 13);  // the user's own blackjack is not tossed
            f.Seat(kComputer, SeatKind::Computer, 10, 13, 1);
            f.Dealer(10, 7);
            f.Play();
            tossed += std::ranges::count(exposed, std::string("120 UO")) > 0 ? 1 : 0;
            EXPECT_EQ(std::ranges::count(exposed, std::string("60 UO")), 0) << c.name;
        }
        if (c.tossedOf100 >= 0)
            EXPECT_EQ(tossed, c.tossedOf100) << c.name;
        else
            EXPECT_TRUE(tossed > 20 && tossed < 80) << c.name << " " << tossed;
    }
}

// With the voice on, the dealer calls a computer player's total after every card it draws, once the
// card has been seen for the players' pace, and the bust word before the bust is settled: 10, 2
// draws a 3 (15), then a ten.
TEST(PlayOut, TheDealerCallsAComputerPlayersTotalAfterEachHit) {
    RoundFixture f;
    f.options.Set(Opt::VoiceHandTotals);
    f.options.Set(Opt::SoundDevice);
    f.Seat(kComputer, SeatKind::Computer, 10, 10, 2);
    f.Dealer(10, 8);
    f.Shoe({3, 10});
    f.flow.Delays.Player = 1;
    std::vector<std::size_t> paces;  // the view's calls made before each wait of the players' pace
    f.waits.SetDuringWait([&](const ImmediateWaits::Call& wait) {
        if (wait.Seconds == 1.0) paces.push_back(f.view.Calls().size());
    });
    EXPECT_EQ(f.Play(), PlayOutStop::RoundOver);
    const std::vector<std::string>& calls = f.view.Calls();
    const auto first = [&](const std::function<bool(const std::string&)>& is) {
        const auto found = std::find_if(calls.begin(), calls.end(), is);
        return found == calls.end() ? 0u : static_cast<std::size_t>(found - calls.begin());
    };
    const std::size_t thirdCard = first([](const std::string& c) { return c.starts_with("DrawCard 122 "); });
    const std::size_t fifteen =
        first([](const std::string& c) { return c == "PlaySound 15.wav" || c == "PlaySound 15b.wav"; });
    const std::size_t bust = first([](const std::string& c) {
        return c == "PlaySound bust.wav" || c == "PlaySound over.wav" || c == "PlaySound toomuch.wav";
    });
    const std::size_t settled =
        first([](const std::string& c) { return c.starts_with("ShowResult 12 \" Bust \""); });
    ASSERT_GT(thirdCard, 0u);
    ASSERT_GT(settled, 0u) << "the computer's hand did not bust";
    EXPECT_GT(fifteen, thirdCard) << "15 was not called after the card";
    EXPECT_TRUE(std::any_of(paces.begin(), paces.end(), [&](std::size_t p) {
        return p > thirdCard && p <= fifteen;
    })) << "the 15 was called before the card was seen";
    EXPECT_GT(bust, fifteen) << "the bust was not called after the 15";
    EXPECT_LT(bust, settled) << "the bust was called after its settlement";
}

}  // namespace
}  // namespace ovanta
