#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/OptionNumbers.h"
#include "round/DealCard.h"
#include "round/RoundGuards.h"
#include "support/RoundHarness.h"

namespace ovanta {
namespace {

Money Dollars(int d) {
    return Money::FromWhole(d);
}

// Card codes: rank 1 ace .. 13 king of the first suit.
constexpr int Ace = 1, Six = 6, Seven = 7, Eight = 8, Nine = 9, Ten = 10, King = 13;

bool Has(const std::vector<std::string>& calls, const std::string& line) {
    return std::find(calls.begin(), calls.end(), line) != calls.end();
}

// Requests arriving while deals run: the first three nest, later ones are counted and replayed as
// deals when the third-level deal returns.
TEST(StepRound, FiveQuickDealRequestsNestThreeAndReplayTwo) {
    RoundHarness h;
    std::vector<int> depths;
    h.Host.OnMinimised = [&] {
        depths.push_back(h.Table.StepDepth);
        const auto n = depths.size();
        if (n == 1 || n == 2) {
            EXPECT_TRUE(h.Engine.StepRound());
        }
        if (n == 3) {
            EXPECT_TRUE(h.Engine.StepRound());
            EXPECT_EQ(h.Table.StepDepth, 4);
            EXPECT_TRUE(h.Engine.StepRound());
            EXPECT_EQ(h.Table.StepDepth, 5);
        }
        return true;  // each deal ends at once
    };
    EXPECT_TRUE(h.Engine.StepRound());
    EXPECT_EQ(h.Engine.DealsRun(), 5);
    EXPECT_EQ(depths, (std::vector<int>{1, 2, 3, 4, 3}));
    EXPECT_EQ(h.Table.StepDepth, 0);
}

TEST(StepRound, WaitingBettingTurnResumesButQueuedRequestDeals) {
    RoundHarness h;
    int& bettingRuns = h.Host.BettingRuns;
    h.Table.TurnTaking = true;
    h.Table.PendingBetTurn = 1;
    EXPECT_TRUE(h.Engine.StepRound());
    EXPECT_EQ(bettingRuns, 1);
    EXPECT_EQ(h.Engine.DealsRun(), 0);
    EXPECT_EQ(h.Table.StepDepth, 0);

    int calls = 0;
    h.Host.OnMinimised = [&] {
        if (++calls == 1) {
            h.Table.PendingBetTurn = 0;
            EXPECT_TRUE(h.Engine.StepRound());
        } else if (calls == 2) {
            EXPECT_TRUE(h.Engine.StepRound());
        } else if (calls == 3) {
            h.Table.PendingBetTurn = 1;
            EXPECT_TRUE(h.Engine.StepRound());  // depth 4: queued
        }
        return true;
    };
    h.Table.PendingBetTurn = 0;
    EXPECT_TRUE(h.Engine.StepRound());
    EXPECT_EQ(bettingRuns, 1);
    EXPECT_EQ(h.Engine.DealsRun(), 4);
    EXPECT_EQ(h.Table.StepDepth, 0);
}

// A deal asked for while the dealer shuffles between rounds (a key, the deal control, the dealer's
// own timer) deals nothing on the shoe being made: it is kept for the betting phase after the shuffle.
TEST(StepRound, ADealAskedForInsideABetweenRoundsShuffleWaitsForTheBetting) {
    RoundHarness h;
    h.SeatUser(3, Dollars(10));
    h.Table.ShuffleDepth = 1;
    EXPECT_TRUE(h.Engine.StepRound());
    EXPECT_EQ(h.Engine.DealsRun(), 0);
    EXPECT_FALSE(h.Table.HandInProgress);
    EXPECT_TRUE(h.Table.ContinueRequested);
    EXPECT_EQ(h.Table.StepDepth, 0);
    h.Table.ShuffleDepth = 0;
    EXPECT_TRUE(h.Engine.StepRound());
    EXPECT_EQ(h.Engine.DealsRun(), 1);
}

struct WaitCase {
    const char* name;
    double seconds;
    std::int16_t dragAtStart;
    // Runs inside the n-th wait pass.
    std::function<void(RoundHarness&, int pass)> during;
    bool earlySurrender;
    int minPasses, maxPasses;
    std::int16_t dragAtEnd;
};

TEST(WaitForPlayers, HeldDroppedAnsweredAndTableAway) {
    const WaitCase cases[] = {
        {"zero seconds", 0, 0, nullptr, false, 0, 0, 0},
        {"runs its time", 1, 0, nullptr, false, 20, 21, 0},
        {"held chips stretch it", 1, DragStates::ChipsHeld,
         [](RoundHarness& h, int pass) {
             if (pass == 40) h.Table.DragState = DragStates::ChipsDropped;
         },
         false, 60, 61, 0},
        {"answered ends at once", 5, 0,
         [](RoundHarness& h, int pass) {
             if (pass == 3) h.Table.DragState = DragStates::Answered;
         },
         false, 3, 3, DragStates::Answered},
        {"answered with early surrender starts again", 1, 0,
         [](RoundHarness& h, int pass) {
             if (pass == 3) h.Table.DragState = DragStates::Answered;
         },
         true, 23, 24, DragStates::AnsweredSurrenderOpen},
        {"table taken away", 5, 0,
         [](RoundHarness& h, int pass) {
             if (pass == 2) h.Table.TableAway = true;
         },
         false, 2, 2, 0},
    };
    for (const auto& c : cases) {
        RoundHarness h;
        h.Options.Set(Opt::EarlySurrender, c.earlySurrender);
        h.Table.DragState = c.dragAtStart;
        int passes = 0;
        h.SetDuringWait([&](const ImmediateWaits::Call&) {
            ++passes;
            if (c.during) c.during(h, passes);
        });
        EXPECT_TRUE(h.Engine.WaitForPlayers(c.seconds)) << c.name;
        EXPECT_GE(passes, c.minPasses) << c.name;
        EXPECT_LE(passes, c.maxPasses) << c.name;
        EXPECT_EQ(h.Table.DragState, c.dragAtEnd) << c.name;
    }
}

// A silent insurance window is judged once, at the first user spot with cards and no stake, not at
// CurrentHand (the last hand of the dealing sweep).
TEST(WaitForPlayers, InsuranceTimeOutJudgedAtFirstUninsuredUserSpot) {
    RoundHarness h;
    h.SeatUser(2, Dollars(10));
    h.SeatUser(4, Dollars(10));
    h.Table.HandCardValues[120] = 10;
    h.Table.HandCardValues[240] = 9;
    h.Table.Bets(5, 12) = Dollars(5);
    h.Table.SetCurrentHand(42);
    h.Table.InsuranceOfferOpen = true;
    h.Table.DragState = DragStates::ChipsDropped;
    EXPECT_TRUE(h.Engine.WaitForPlayers(1));
    EXPECT_EQ(h.NoInsuranceChecks, std::vector<int>{24});

    h.NoInsuranceChecks.clear();
    h.Table.InsuranceOfferOpen = false;
    EXPECT_TRUE(h.Engine.WaitForPlayers(1));
    EXPECT_TRUE(h.NoInsuranceChecks.empty());
}

struct RefusalCase {
    Money userBet;
    bool computer;
    const char* text;
    int roundsPlayed;
};

// The pure checks are tabled in BetChecksTest; here the deal step shows the refusal, keeps the
// stakes and gives the deal tools back, after the bookkeeping counted the round.
TEST(DealRound, RefusalsShowTheirTextAndKeepTheStakes) {
    const RefusalCase cases[] = {
        {Money(), false, " Please place a bet ", 1},
        {Dollars(2), false, " Bet below table minimum. Click on the limit sign to change ", 1},
        {Dollars(600), false, " Bet above table maximum. Click on the limit sign to change ", 1},
    };
    for (const auto& c : cases) {
        RoundHarness h;
        h.Engine.OpenTable();
        h.SeatUser(3, c.userBet);
        const Money before = h.MoneyInPlay();
        const int shoe = h.CardsInShoe();
        h.View.Clear();
        EXPECT_EQ(h.Engine.DealRound(), DealOutcome::Refused) << c.text;
        EXPECT_TRUE(Has(h.View.Calls(), std::string("ShowStatus \"") + c.text + "\" " +
                                            (c.userBet == Money() ? "16777215" : "255")))
            << c.text;
        EXPECT_FALSE(h.Table.HandInProgress);
        EXPECT_TRUE(Has(h.View.Calls(), "SetDealTools on"));
        EXPECT_FALSE(Has(h.View.Calls(), "SetMenuTool off"));
        EXPECT_EQ(h.Engine.BetStats().Rounds, c.roundsPlayed);
        EXPECT_EQ(h.MoneyInPlay(), before);
        EXPECT_EQ(h.CardsInShoe(), shoe);
        EXPECT_EQ(h.Table.Phase, RoundPhase::Betting);
    }
}

TEST(DealRound, PlayerMustBetEndsBeforeTheBookkeeping) {
    RoundHarness h;
    h.Engine.OpenTable();
    h.Options.Set(Opt::PlayerMustBet);
    h.SeatUser(3, Money());
    h.SeatComputer(1, Dollars(10));
    EXPECT_EQ(h.Engine.DealRound(), DealOutcome::PlayerMustBet);
    EXPECT_EQ(h.Engine.BetStats().Rounds, 0);
    EXPECT_TRUE(Has(h.View.Calls(), "ShowStatus \" Player must bet \" 65535"));
    // No card was dealt: the menus stay open.
    EXPECT_FALSE(Has(h.View.Calls(), "SetMenuTool off"));
}

TEST(DealRound, TournamentGracePutsTheFirstRequestOff) {
    RoundHarness h;
    h.Engine.OpenTable();
    h.Engine.Settings().Tournament = true;
    h.SeatUser(3, Money());
    h.SeatComputer(1, Dollars(10));
    EXPECT_EQ(h.Engine.DealRound(), DealOutcome::TournamentGrace);
    EXPECT_TRUE(h.Table.DealDeferred);
    EXPECT_EQ(h.Engine.DealRound(), DealOutcome::Dealt);
    EXPECT_FALSE(h.Table.DealDeferred);
}

TEST(DealRound, BookkeepingGathersStakesAndCountsRefusedDealsToo) {
    RoundHarness h;
    h.Engine.OpenTable();
    h.SeatUser(3, Dollars(2));
    EXPECT_EQ(h.Engine.DealRound(), DealOutcome::Refused);
    h.SetUserBet(3, Dollars(10));
    h.Table.Bets(3, 18) = Dollars(10);  // last round's win left on the table
    h.Table.Bets(2, 19) = Dollars(5);   // a split hand's stake
    h.Table.Bets(6, 18) = Dollars(1);   // the tip stays apart
    EXPECT_EQ(h.Engine.DealRound(), DealOutcome::Dealt);
    EXPECT_EQ(h.Table.Bets(2, 18), Dollars(25));
    EXPECT_EQ(h.Table.Bets(2, 19), Money());
    // The split hand's chips are drawn away with its money.
    EXPECT_TRUE(std::ranges::any_of(
        h.View.Calls(), [](const std::string& call) { return call.starts_with("DrawHandMoney 19 0"); }));
    EXPECT_EQ(h.Table.Bets(6, 18), Dollars(1));
    EXPECT_EQ(h.Table.LastBets[LastBetSlot::FirstSeatMain], Dollars(25));
    EXPECT_EQ(h.Engine.BetStats().Rounds, 2);
    EXPECT_EQ(h.Engine.BetStats().BetSum, Dollars(27));
    EXPECT_EQ(h.Engine.BetStats().LowBet, Dollars(2));
    EXPECT_EQ(h.Engine.BetStats().TopBet, Dollars(25));
    EXPECT_EQ(h.Table.ShoeState.ShoeRound, 2);
    EXPECT_EQ(h.Table.HandLogRecords[18].logcounttrue_before, 100);
}

// Seat 1 a computer, seat 3 the user: seat by seat, then the dealer, twice; the dealer's second
// card face down, the up card shown after the deal.
TEST(DealRound, DealsInSeatOrderWithTheHoleCardDown) {
    RoundHarness h;
    h.SeatComputer(1, Dollars(10));
    h.SeatUser(3, Dollars(10));
    h.StackShoe({Nine, Seven, Eight, King, Six, Ten});
    h.View.Clear();
    EXPECT_EQ(h.Engine.DealRound(), DealOutcome::Dealt);
    EXPECT_EQ(h.View.CallsOf("DrawCard"),
              (std::vector<std::string>{"DrawCard 60 9 up FromShoe", "DrawCard 180 7 up FromShoe",
                                        "DrawCard 0 8 down FromShoe", "DrawCard 61 13 up FromShoe",
                                        "DrawCard 181 6 up FromShoe", "DrawCard 1 10 down FromShoe",
                                        "DrawCard 0 8 up None"}));
    EXPECT_EQ(h.Table.DealerUpCard, 8);
    EXPECT_EQ(h.Table.FirstToAct[1], 6);
    EXPECT_EQ(h.Table.CurrentHand, 5);  // the hand before the first dealt: play starts at 6
    EXPECT_EQ(h.Table.HandCardSeen[1], 'N');
    EXPECT_FALSE(h.Table.DealerMayHaveBlackjack);
    EXPECT_EQ(h.Table.Phase, RoundPhase::Players);
    EXPECT_EQ(h.CardsInShoe() + h.CardsOnTable(), h.CardsExpected());
}

TEST(DealRound, RotateDealInATournamentStartsAfterTheLastRotation) {
    RoundHarness h;
    h.Engine.Settings().Tournament = true;
    h.Engine.Settings().RotateDeal = true;
    h.SeatUser(1, Dollars(10));
    h.SeatComputer(3, Dollars(10));
    h.SeatComputer(6, Dollars(10));
    h.Table.DealRotation = 30;
    h.StackShoe({});
    h.View.Clear();
    EXPECT_EQ(h.Engine.DealRound(), DealOutcome::Dealt);
    const auto cards = h.View.CallsOf("DrawCard");
    ASSERT_GE(cards.size(), 4u);
    EXPECT_EQ(cards[0].substr(0, 12), "DrawCard 360");
    EXPECT_EQ(cards[1].substr(0, 11), "DrawCard 60");
    EXPECT_EQ(cards[2].substr(0, 12), "DrawCard 180");
    EXPECT_EQ(h.Table.FirstToAct[1], 36);
    EXPECT_EQ(h.Table.DealRotation, 36);
}

TEST(DealRound, BurnAndHandCharge) {
    RoundHarness h;
    h.Options.Set(Opt::BurnCardBeforeEachRound);
    h.Context.Shoe.BurnCards = 2;  // a shoe that burnt its cards has CardsDealt 2
    h.Engine.Settings().HandCharge = Dollars(1);
    h.SeatUser(2, Dollars(10));
    h.SeatUser(4, Dollars(10));
    h.StackShoe({});
    const Money bankroll = h.Table.Bankroll;
    EXPECT_EQ(h.Engine.DealRound(), DealOutcome::Dealt);
    EXPECT_EQ(h.Table.Bankroll, bankroll - Dollars(2));
    EXPECT_EQ(h.Table.TrayCards, 1);
    EXPECT_EQ(h.CardsInShoe() + h.CardsOnTable() + h.Table.TrayCards, h.CardsExpected());
}

struct PeekCase {
    const char* name;
    std::vector<int> shoe;  // user card, dealer up, user card, hole card
    std::vector<int> options;
    bool insure;
    bool dealerBlackjack;
    bool unpeeked;
    const char* status;
    char logins;
};

TEST(DealRound, InsuranceOfferAndPeek) {
    const PeekCase cases[] = {
        {"ace up, ten under", {Nine, Ace, Eight, King}, {}, true, true, false, " Dealer has Blackjack ", 'W'},
        {"ace up, no blackjack",
         {Nine, Ace, Eight, Six},
         {},
         true,
         false,
         false,
         " No Dealer Blackjack ",
         'L'},
        {"ace up, not insured",
         {Nine, Ace, Eight, Six},
         {},
         false,
         false,
         false,
         " No Dealer Blackjack ",
         'N'},
        {"ten up, 19 ties",
         {Nine, Ten, Eight, Ace},
         {Opt::Player21TiesDealer10UpBlackjack},
         false,
         false,
         true,
         nullptr,
         'N'},
        {"ten up exposes",
         {Nine, Ten, Eight, Six},
         {Opt::TenUpExposesHoleCard},
         false,
         false,
         false,
         nullptr,
         'N'},
    };
    for (const auto& c : cases) {
        RoundHarness h;
        for (int o : c.options)
            h.Options.Set(o);
        h.SeatUser(3, Dollars(10));
        h.StackShoe(c.shoe);
        int windows = 0;
        h.SetDuringWait([&](const ImmediateWaits::Call&) {
            if (!h.Table.InsuranceOfferOpen || windows++ > 0) return;
            if (c.insure) {
                h.Table.Bankroll -= Dollars(5);
                h.Table.Bets(5, 18) = Dollars(5);
                h.Table.DragState = DragStates::Answered;
            }
        });
        h.View.Clear();
        EXPECT_EQ(h.Engine.DealRound(), DealOutcome::Dealt) << c.name;
        const bool aceUp = c.shoe[1] == Ace;
        EXPECT_EQ(Has(h.View.Calls(), "ShowStatus \" Insurance? \" 16777215"), aceUp) << c.name;
        EXPECT_EQ(h.NoInsuranceChecks.size(), aceUp && !c.insure ? 1u : 0u) << c.name;
        EXPECT_EQ(h.Table.DealerBlackjack, c.dealerBlackjack) << c.name;
        EXPECT_EQ(h.Table.DealerHasBlackjack, c.dealerBlackjack) << c.name;
        EXPECT_EQ(h.Table.DealerMayHaveBlackjack, c.unpeeked) << c.name;
        if (c.status) {
            EXPECT_TRUE(Has(h.View.Calls(), std::string("ShowStatus \"") + c.status + "\" 16777215"))
                << c.name;
        }
        EXPECT_FALSE(Has(h.View.Calls(), "ShowStatus \" No Dealer Blackjack \" 16777215") && !c.status)
            << c.name;
        EXPECT_EQ(h.Table.HandLogRecords[18].logins, c.logins) << c.name;
        // Lost insurance flies from the hand's insurance place to the dealer.
        EXPECT_EQ(Has(h.View.Calls(), "MoveChips 0 -1 5.00 0 0"), c.insure && !c.dealerBlackjack) << c.name;
        EXPECT_EQ(h.Table.Bets(5, 18), c.insure && c.dealerBlackjack ? Dollars(5) : Money()) << c.name;
        EXPECT_FALSE(h.Table.InsuranceOfferOpen);
    }
}

// "Dealer Ten up exposes hole card": the hole card is laid beside the up card as it turns, at once,
// as the dealer's turn would lay it; it does not turn over the up card and wait there. It slides
// out from under the up card only with the dealer at the top and the cards animated; otherwise the
// two are laid again in one go, the hole card first and the up card over it.
TEST(DealRound, TenUpTurnsTheHoleCardBesideTheUpCardAtOnce) {
    struct Case {
        const char* name;
        bool dealerAtTop;
        bool animate;
        std::vector<std::string> dealerCards;
    };
    const std::vector<std::string> slidOut = {"ClearHandCards 0", "DrawCard 0 up None",
                                              "DrawCard 1 up TurnHoleCard"};
    const std::vector<std::string> laidUnder = {"ClearHandCards 0", "DrawCard 1 up None",
                                                "DrawCard 0 up None"};
    const Case cases[] = {
        {"at the top, animated", true, true, slidOut},
        {"at a side", false, true, laidUnder},
        {"not animated", true, false, laidUnder},
    };
    for (const Case& c : cases) {
        RoundHarness h;
        h.Options.Set(Opt::TenUpExposesHoleCard);
        h.Options.Set(Opt::AnimateCards, c.animate);
        h.Engine.Settings().DealerAtTop = c.dealerAtTop;
        h.SeatUser(3, Dollars(10));
        h.StackShoe({Nine, Ten, Eight, Six});
        const std::vector<DealerPlaceMove>& moves = h.Host.PlaceMoves;
        std::size_t movedAt = 0;
        h.Host.OnMoveDealerPlaces = [&](DealerPlaceMove move) {
            if (move == DealerPlaceMove::AfterDeal) movedAt = h.View.Calls().size();
        };
        h.View.Clear();
        ASSERT_EQ(h.Engine.DealRound(), DealOutcome::Dealt) << c.name;
        EXPECT_EQ(h.Table.CardFaceUp[1], 1) << c.name;
        ASSERT_NE(std::find(moves.begin(), moves.end(), DealerPlaceMove::AfterDeal), moves.end())
            << c.name << ": the hole card turned where it was dealt";
        const std::vector<std::string> calls(h.View.Calls().begin() + static_cast<std::ptrdiff_t>(movedAt),
                                             h.View.Calls().end());
        // The dealer's cards from then on, without their card codes.
        std::vector<std::string> dealerCards;
        for (const std::string& call : calls) {
            std::istringstream words(call);
            std::string what, slot, card, face, animation;
            words >> what >> slot >> card >> face >> animation;
            if (what == "ClearHandCards" && slot == "0") dealerCards.push_back(call);
            if (what == "DrawCard" && (slot == "0" || slot == "1"))
                dealerCards.push_back(what + " " + slot + " " + face + " " + animation);
        }
        EXPECT_EQ(dealerCards, c.dealerCards) << c.name;
    }
}

TEST(DealRound, DealerBlackjackLogsTheUsersBetsDoubled) {
    RoundHarness h;
    h.SeatUser(3, Dollars(10));
    h.Table.Bets(6, 18) = Dollars(1);
    h.StackShoe({Nine, Ace, Eight, King});
    EXPECT_EQ(h.Engine.DealRound(), DealOutcome::Dealt);
    // The Log's money is twice the amount: $10 is 20, as every other row has it.
    EXPECT_EQ(h.Table.HandLogRecords[18].logbet, 20);
    EXPECT_EQ(h.Table.HandLogRecords[18].tips, 2);
}

// The missed error is reported once (its owner clears it) and only places that held a card are
// drawn again.
TEST(DealRound, MissedDealerErrorRedrawsOnlyHeldPlaces) {
    RoundHarness h;
    h.Engine.OpenTable();
    h.SeatUser(3, Dollars(10));
    h.Table.HandCardCopy[0] = 10;
    h.Table.HandCardCopy[1] = 7;
    h.Table.HandCardCopy[180] = 13;
    h.Table.HandCardCopy[181] = 7;
    bool pending = true;
    const std::vector<std::string>& messages = h.Host.Notices;
    h.Steps.OnTakeMissedDealerError = [&] {
        MissedErrorReport r;
        if (pending) r = {18, "You missed a dealer error: Busted a good hand"};
        pending = false;
        return r;
    };
    h.View.Clear();
    h.Engine.DealRound();
    const auto draws = h.View.CallsOf("DrawCard");
    EXPECT_EQ(std::vector<std::string>(draws.begin(), draws.begin() + 4),
              (std::vector<std::string>{"DrawCard 0 10 up None", "DrawCard 1 7 up None",
                                        "DrawCard 180 13 up None", "DrawCard 181 7 up None"}));
    EXPECT_EQ(messages, std::vector<std::string>{"You missed a dealer error: Busted a good hand"});
}

// With simulated dealer errors on, the deal closes the claim for the last round's error: the Foul
// tools and button go off before the round is dealt. Without them the deal leaves them alone.
TEST(DealRound, TheDealClosesTheFoulClaimWhileDealerErrorsAreOn) {
    for (const bool errors : {true, false}) {
        RoundHarness h;
        h.Options.Set(Opt::InsurancePayoffErrors, errors);
        h.SeatUser(3, Dollars(10));
        h.View.Clear();
        EXPECT_EQ(h.Engine.DealRound(), DealOutcome::Dealt);
        EXPECT_EQ(Has(h.View.Calls(), "SetFoulTools off"), errors);
        EXPECT_EQ(Has(h.View.Calls(), "EnableControl cmderror 0 off"), errors);
    }
}

TEST(DealRound, ShuffleAtTheDealWithBetChangeAllowed) {
    RoundHarness h;
    h.Options.Set(Opt::AllowBetChangeAfterShuffle);
    h.SeatUser(3, Dollars(10));
    h.StackShoe({});
    h.Table.CutCardOut = true;
    EXPECT_EQ(h.Engine.DealRound(), DealOutcome::ShuffledForBetChange);
    EXPECT_FALSE(h.Table.HandInProgress);
    EXPECT_EQ(h.Host.HandsTaken, 1);
    EXPECT_EQ(h.Host.HandsGivenBack, 1);  // a change held for the hand is carried out now
    EXPECT_FALSE(h.Table.CutCardOut);
    EXPECT_EQ(h.Table.ShoeState.CardsDealt, 0);
    EXPECT_EQ(h.CardsInShoe(), h.CardsExpected());
    EXPECT_EQ(h.Engine.DealRound(), DealOutcome::Dealt);
}

// The deal's save of the player's figures may show a failure box, whose loop runs the table's
// handlers: the hand already holds the table then, and a round moved on inside the box deals no card.
TEST(DealRound, ARoundMovedOnInsideTheSavesFailureBoxDealsNothing) {
    RoundHarness h;
    h.SeatUser(3, Dollars(10));
    h.StackShoe({Nine, Seven, Eight, King, Six, Ten});
    bool takenInside = false;
    h.Host.OnSave = [&] {
        takenInside = h.Table.HandInProgress;
        MoveRoundTo(h.Table, RoundPhase::Betting);
    };
    h.View.Clear();
    EXPECT_EQ(h.Engine.DealRound(), DealOutcome::MovedOn);
    EXPECT_TRUE(takenInside) << "a deal asked for inside the box would deal a second round";
    EXPECT_TRUE(h.View.CallsOf("DrawCard").empty());
}

// The first hand of a new shoe is logged from that shoe: its depth is the cards dealt since the
// shuffle (never the force-shuffle marker) and its counts start afresh, whether the shuffle was
// forced (a strategy, settings or seat change) or the cut card came out.
TEST(DealRound, FirstHandOfANewShoeLogsTheNewShoesDepthAndCounts) {
    for (const bool forced : {true, false}) {
        RoundHarness h;
        h.SeatUser(3, Dollars(10));
        h.StackShoe({});
        if (forced) {
            h.Table.ShoeState.CardsDealt = Shoe::kForceShuffle;
        } else {
            h.Table.ShoeState.CardsDealt = 240;
            for (int i = 0; i < 240; ++i)
                h.Table.ShoeState.ShoeCards[static_cast<std::size_t>(i)] = 0;
            h.Table.CutCardOut = true;
        }
        h.Count.RunningCount = -35;
        h.Count.TrueCount = -8;
        EXPECT_EQ(h.Engine.DealRound(), DealOutcome::Dealt) << forced;
        const HandLogRecord& record = h.Table.HandLogRecords[18];
        EXPECT_EQ(record.logdepth, 0) << forced;
        EXPECT_EQ(record.logcounttrue_before, 100) << forced;  // a true count of 0
        EXPECT_EQ(h.Table.DealRunningCount, 0) << forced;
        EXPECT_EQ(h.Table.DealTrueCount, 0) << forced;
    }
}

// "Delay Shuffle": the cut card no longer ends the shoe; the deal goes on from it.
TEST(DealRound, DelayShuffleDealsOnPastTheCutCard) {
    RoundHarness h;
    h.Options.Set(Opt::DelayShuffle);
    h.SeatUser(3, Dollars(10));
    h.StackShoe({});
    h.Table.ShoeState.CardsDealt = 240;
    for (int i = 0; i < 240; ++i)
        h.Table.ShoeState.ShoeCards[static_cast<std::size_t>(i)] = 0;
    h.Table.CutCardOut = true;
    EXPECT_EQ(h.Engine.DealRound(), DealOutcome::Dealt);
    EXPECT_GT(h.Table.ShoeState.CardsDealt, 240);
    EXPECT_TRUE(h.Table.CutCardOut);
}

// 6 decks at 75 per cent: the cut card comes out with the card dealt at CardsDealt 234.
TEST(ShoeShuffle, CutCardComesOutOncePastThePenetration) {
    RoundHarness h;
    h.StackShoe({});
    h.Table.ShoePenetration = 75;
    h.Table.ShoeState.CardsDealt = 233;
    for (int i = 0; i < 233; ++i)
        h.Table.ShoeState.ShoeCards[static_cast<std::size_t>(i)] = 0;
    EXPECT_TRUE(DealShoeCard(h.Context, 60, 1, 0).Dealt);
    EXPECT_FALSE(h.Table.CutCardOut);
    EXPECT_TRUE(DealShoeCard(h.Context, 61, 1, 0).Dealt);
    EXPECT_TRUE(h.Table.CutCardOut);
    EXPECT_FALSE(h.Table.CutCardPending);
}

TEST(ShoeShuffle, MidRoundShuffleKeepsTheTableCardsOutAndCountsTheShownOnes) {
    RoundHarness h(3, 1);
    h.StackShoe({Ten, Six, Nine});
    const auto& shoe = h.Context.Shoe;
    DealShoeCard(h.Context, 60, 1, 0);
    DealShoeCard(h.Context, 61, 1, 0);
    DealShoeCard(h.Context, 1, 0, 0);
    ASSERT_TRUE(ShuffleShoe(h.Context, shoe));
    EXPECT_EQ(h.Table.ShoeState.CardsDealt, 3);
    EXPECT_EQ(h.CardsInShoe(), 49);
    EXPECT_EQ(h.CardsOnTable(), 3);
    // Ten and six shown: -1 + 1; the hole card not yet.
    EXPECT_EQ(h.Count.RunningCount, 0.0F);
    EXPECT_EQ(h.Count.RankTallies[10] + h.Count.RankTallies[6], 2);
    // Dealt in order from the first card left.
    EXPECT_NE(h.Table.ShoeState.ShoeCards[3], 0);
    EXPECT_EQ(h.Table.ShoeState.ShoeCards[2], 0);
}

TEST(ShoeShuffle, AnExhaustedShoeShufflesBeforeTheCard) {
    RoundHarness h(5, 1);
    h.StackShoe({});
    for (int i = 0; i < 52; ++i)
        ASSERT_TRUE(DealShoeCard(h.Context, 100 + i, 1, 0).Dealt);
    h.SweepTableToTray();
    EXPECT_EQ(h.CardsInShoe(), 0);
    EXPECT_TRUE(DealShoeCard(h.Context, 60, 1, 0).Dealt);
    EXPECT_EQ(h.CardsInShoe(), 51);
    EXPECT_EQ(h.Table.TrayCards, 0);
}

// Stack the Deck: the user's pick is dealt and the shoe's card leaves the shoe anyway; no pick
// deals the shoe's card; team play never asks.
TEST(StackTheDeck, ThePickedCardIsDealt) {
    struct Case {
        int pick;
        bool teamPlay;
        int dealt;
        int asked;
    };
    const Case cases[] = {{52, false, 52, 1}, {0, false, Nine, 1}, {52, true, Nine, 0}};
    for (const Case& c : cases) {
        RoundHarness h(3, 1);
        h.StackShoe({Nine});
        h.Options.Set(Opt::StackTheDeck).Set(Opt::TeamPlay, c.teamPlay);
        int asked = 0;
        h.Host.OnPickCard = [&](const PickableCards&) {
            ++asked;
            return c.pick;
        };
        EXPECT_TRUE(DealShoeCard(h.Context, 60, 1, 0).Dealt);
        EXPECT_EQ(h.Table.HandCardCodes[60], c.dealt) << c.pick;
        EXPECT_EQ(asked, c.asked) << c.pick;
        EXPECT_EQ(h.Table.ShoeState.ShoeCards[0], 0) << c.pick;
        EXPECT_EQ(h.Table.ShoeState.CardsDealt, 1) << c.pick;
    }
}

// A picked card still in the shoe is the one that leaves it; the card at the dealing place waits
// for a later deal. The cards gone from the shoe are then the cards the count saw.
TEST(StackTheDeck, ThePickedCardLeavesTheShoe) {
    RoundHarness h(3, 1);
    h.StackShoe({Nine, Six, 19});
    h.Options.Set(Opt::StackTheDeck);
    h.Host.OnPickCard = [](const PickableCards&) { return 19; };  // a six of the second suit
    const std::vector<std::int16_t> before = h.Table.ShoeState.ShoeCards;
    EXPECT_TRUE(DealShoeCard(h.Context, 60, 1, 0).Dealt);
    EXPECT_EQ(h.Table.HandCardCodes[60], 19);
    const auto& shoe = h.Table.ShoeState.ShoeCards;
    const auto count = [&](const std::vector<std::int16_t>& cards, int code) {
        return std::count(cards.begin(), cards.end(), static_cast<std::int16_t>(code));
    };
    EXPECT_EQ(count(shoe, 19), count(before, 19) - 1);
    EXPECT_EQ(count(shoe, Nine), count(before, Nine));
    EXPECT_EQ(h.Table.HandCardShoePos[60], 0);
    EXPECT_EQ(h.Table.ShoeState.CardsDealt, 1);
    EXPECT_FLOAT_EQ(h.Count.RunningCount, 1.0F);
}

// The same card picked again and again: the picker is offered it only while a copy is left, a
// copy left is dealt, and one no longer in the shoe deals the shoe's own card. After every pick
// each card is in the shoe or on the table exactly as often as the decks hold it, and the running
// count is what the cards gone from the shoe give.
TEST(StackTheDeck, RepeatedPicksKeepEveryCardOnce) {
    struct Case {
        int decks;
        std::vector<int> picks;
    };
    const Case cases[] = {
        {1, {1, 1}},                  // an ace twice from one deck
        {1, {27, 27, 27}},            // a third time too
        {2, {52, 52, 52, 52}},        // two decks: two kings of one suit, then none
        {1, {1, 14, 27, 40, 1, 14}},  // every ace, then aces again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.picks));
        RoundHarness h(3, c.decks);
        h.StackShoe({Seven, Eight, Nine, Seven, Eight, Nine});
        h.Options.Set(Opt::StackTheDeck);
        std::size_t next = 0;
        PickableCards offered{};
        h.Host.OnPickCard = [&](const PickableCards& left) {
            offered = left;
            return c.picks[next];
        };
        const auto& shoe = h.Table.ShoeState.ShoeCards;
        for (; next < c.picks.size(); ++next) {
            const int pick = c.picks[next];
            const bool left = std::find(shoe.begin(), shoe.end(), pick) != shoe.end();
            const int atPlace = shoe[static_cast<std::size_t>(h.Table.ShoeState.CardsDealt)];
            const int slot = 60 + static_cast<int>(next);
            ASSERT_TRUE(DealShoeCard(h.Context, slot, 1, 0).Dealt);
            EXPECT_EQ(offered[static_cast<std::size_t>(pick)], left) << "pick " << next;
            EXPECT_EQ(h.Table.HandCardCodes[static_cast<std::size_t>(slot)], left ? pick : atPlace)
                << "pick " << next;

            int tags = 0;
            for (int code = 1; code <= 52; ++code) {
                const auto inShoe = std::count(shoe.begin(), shoe.end(), code);
                const auto onTable =
                    std::count(h.Table.HandCardCodes.begin(), h.Table.HandCardCodes.end(), code);
                EXPECT_EQ(inShoe + onTable, c.decks) << "card " << code << " after pick " << next;
                // As the tray's panel counts them: the decks' cards less those left in the shoe.
                const int value = std::min((code - 1) % 13 + 1, 10);
                tags += static_cast<int>(c.decks - inShoe) *
                        h.Strategy.CountTags[static_cast<std::size_t>(value)] / 10;
            }
            EXPECT_FLOAT_EQ(h.Count.RunningCount, static_cast<float>(tags)) << "pick " << next;
        }
    }
}

TEST(StackTheDeck, ARoundThatMovedOnWhileThePickerWasUpDealsNothing) {
    RoundHarness h(3, 1);
    h.StackShoe({Nine});
    h.Options.Set(Opt::StackTheDeck);
    h.Host.OnPickCard = [&h](const PickableCards&) {
        MoveRoundTo(h.Table, RoundPhase::Betting);
        return 5;
    };
    EXPECT_TRUE(DealCard(h.Context, 60, 1, 0).MovedOn);
    EXPECT_EQ(h.Table.HandCardValues[60], 0);
    EXPECT_EQ(h.Table.ShoeState.CardsDealt, 0);
}

}  // namespace
}  // namespace ovanta
