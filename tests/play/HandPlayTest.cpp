#include "play/HandPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "play/HandPlayFixture.h"
#include "play/TurnFlow.h"

namespace ovanta {
namespace {

using testing::HandPlayTable;
using testing::kAce;
using testing::kTen;
constexpr int kHand = HandPlayTable::kHand;

TEST(HandPlayHit, AutomaticPlaysUnderObviousPlays) {
    const struct {
        std::vector<int> hand, shoe;
        bool doubleAnyCards, faceDown;
        int cards, playOuts;
    } cases[] = {
        {{9, 9}, {kAce}, false, false, 3, 0},  // hard 19 on two nines stays open
        {{9, 9}, {2}, false, false, 3, 1},     // hard 20 closes
        {{kTen, 2}, {5}, false, false, 3, 1},  // hard 17 closes
        {{5, 3}, {3, 2}, false, false, 4, 0},  // hard 11 draws again by itself
        {{5, 3}, {3, 2}, true, false, 3, 0},   // ... unless any number of cards may double
        {{kAce, 2}, {4}, false, false, 3, 0},  // soft 17 stays open
        {{kTen, 2}, {5}, false, true, 3, 0},   // face-down game: nothing automatic
        {{kTen, 5}, {6}, false, false, 3, 1},  // 21 ends the hand
    };
    for (const auto& c : cases) {
        HandPlayTable t;
        t.options.Set(Opt::WarningOnStrategyError, false);
        t.options.Set(Opt::DealerMakesObviousPlays);
        t.options.Set(Opt::DoubleOnAnyNumberOfCards, c.doubleAnyCards);
        t.options.Set(Opt::CardsDealtFaceDown, c.faceDown);
        t.Deal(c.hand, c.shoe);
        t.Begin();
        t.Play().Hit();
        EXPECT_EQ(t.Cards(), c.cards) << c.hand[0] << "," << c.hand[1] << " + " << c.shoe[0];
        EXPECT_EQ(t.playOuts, c.playOuts) << c.hand[0] << "," << c.hand[1] << " + " << c.shoe[0];
    }
}

TEST(HandPlayHit, BustTakesTheStakesAndSettlesAtOnce) {
    HandPlayTable t;
    t.options.Set(Opt::WarningOnStrategyError, false);
    t.Deal({kTen, 6}, {kTen});
    t.table.Bets(6, kHand) = Money::FromWhole(1);
    t.Begin();
    t.Play().Hit();
    EXPECT_EQ(t.table.Bets(2, kHand), Money());
    EXPECT_EQ(t.table.Bets(6, kHand), Money());
    EXPECT_EQ(t.settled, std::vector<std::string>{" Bust 18"});
    EXPECT_EQ(t.playOuts, 1);
    EXPECT_FALSE(t.Play().Buttons().Hit);
}

TEST(HandPlayHit, InsuredBustWaitsForTheSettlement) {
    HandPlayTable t;
    t.options.Set(Opt::WarningOnStrategyError, false);
    t.Deal({kTen, 6}, {kTen});
    t.table.Bets(5, kHand) = Money::FromWhole(5);
    t.Begin();
    t.Play().Hit();
    EXPECT_EQ(t.table.Bets(2, kHand), Money::FromWhole(10));
    EXPECT_TRUE(t.settled.empty());
    EXPECT_EQ(t.playOuts, 1);
}

TEST(HandPlayHit, CardCountWinsEndTheHand) {
    const struct {
        int option, cardsBefore;
        bool ends;
    } cases[] = {{Opt::FiveCardsUnbustedWins, 4, true},
                 {Opt::FiveCardsUnbustedWins, 3, false},
                 {Opt::SixCardsUnbustedWins, 5, true},
                 {Opt::SixCards20OrLessWins, 5, true},
                 {Opt::SevenCardsUnbustedWins, 6, true}};
    for (const auto& c : cases) {
        HandPlayTable t;
        t.options.Set(Opt::WarningOnStrategyError, false);
        t.options.Set(c.option);
        std::vector<int> hand(static_cast<std::size_t>(c.cardsBefore), 2);
        if (c.cardsBefore == 3) hand = {2, 2, 2};
        t.Deal(hand, {kAce + 13});  // an ace of the second suit
        t.Begin();
        t.Play().Hit();
        EXPECT_EQ(t.playOuts, c.ends ? 1 : 0) << c.option << " " << c.cardsBefore;
    }
}

// A hand that fills its places is finished by the card step; the Hit after it must not finish
// it a second time (the play-out would run twice).
TEST(HandPlayHit, FullHandIsFinishedOnce) {
    HandPlayTable t;
    t.options.Set(Opt::WarningOnStrategyError, false);
    t.layout.HandRoom[kHand] = 3;
    t.Deal({2, 3}, {kTen});
    t.Begin();
    t.Play().Hit();
    EXPECT_EQ(t.Cards(), 3);
    EXPECT_EQ(t.playOuts, 1);
}

TEST(HandPlayOddPlay, HitOnHardSeventeenAsksAndNoLeavesTheHand) {
    HandPlayTable t;
    t.options.Set(Opt::DealerPointsOutStupidPlays);
    t.Deal({kTen, 7}, {2});
    t.Begin();
    t.Play().Hit();
    EXPECT_EQ(t.Cards(), 2);
    EXPECT_TRUE(t.host.Said("Ask Odd Play?! Are you sure that you want to Hit?"));
    EXPECT_TRUE(t.host.Said("Sound 33"));
    EXPECT_EQ(t.tallies.SessionTotals[0], 1);  // the decision was counted before the question
    t.host.Answers.push_back(true);
    t.Play().Hit();
    EXPECT_EQ(t.Cards(), 3);
}

TEST(HandPlayOddPlay, StandAsksOnlyBelowTwelve) {
    const struct {
        std::vector<int> hand;
        bool asks;
    } cases[] = {{{5, 6}, true}, {{kAce, 7}, false}, {{kTen, 2}, false}};
    for (const auto& c : cases) {
        HandPlayTable t;
        t.options.Set(Opt::DealerPointsOutStupidPlays);
        t.Deal(c.hand, {});
        t.Begin();
        t.Play().Stand();
        EXPECT_EQ(t.host.Said("want to Stand?"), c.asks) << c.hand[0] << "," << c.hand[1];
        EXPECT_EQ(t.playOuts, c.asks ? 0 : 1);
    }
}

// The checker's verdict through the buttons: a wrong play shows the correct action, speaks the
// advice and counts in the error table; a right one leaves them alone.
TEST(HandPlayCheck, WrongPlayShowsAdviceAndCountsInTheErrorTable) {
    const struct {
        const char* name;
        void (HandPlay::*action)();
        bool wrong;
    } cases[] = {{"hit 16", &HandPlay::Hit, true}, {"stand 16", &HandPlay::Stand, false}};
    for (const auto& c : cases) {
        HandPlayTable t;
        t.Deal({kTen, 6}, {2});
        t.Begin();
        (t.Play().*c.action)();
        const auto captions = t.view.CallsOf("SetCaption pnlerr 0 \"Stand\"");
        EXPECT_EQ(!captions.empty(), c.wrong) << c.name;
        EXPECT_EQ(t.host.ErrorTableWrites, c.wrong ? 1 : 0) << c.name;
        EXPECT_EQ(t.errors.Tables[IndexCell(17 - 16, 8)], c.wrong ? 1 : 0) << c.name;
        EXPECT_EQ(t.host.Said("should have been a Stand") || t.host.Said("Stand is the correct play."),
                  c.wrong)
            << c.name;
        EXPECT_EQ(t.tallies.SessionTotals[0], 1) << c.name;
        EXPECT_EQ(t.tallies.SessionTotals[1], c.wrong ? 1 : 0) << c.name;
        EXPECT_EQ(t.table.HandLogRecords[kHand].logerrorMade, c.wrong ? 't' : 'Y') << c.name;
    }
}

TEST(HandPlayCheck, PlayCorrectionHoldsTheFirstWrongPress) {
    HandPlayTable t;
    t.options.Set(Opt::AllowPlayCorrection);
    t.Deal({kTen, 6}, {2});
    t.Begin();
    t.Play().Hit();
    EXPECT_EQ(t.Cards(), 2);
    EXPECT_TRUE(t.checkState.PlayCorrectionPending);
    t.Play().Hit();
    EXPECT_EQ(t.Cards(), 3);
    EXPECT_FALSE(t.checkState.PlayCorrectionPending);
}

TEST(HandPlayDouble, DoubleForLessTakesTheTypedAmountOnce) {
    HandPlayTable t;
    t.Deal({5, 6}, {kTen});
    t.Begin();
    t.state.DoubleForLessAmount = Money::FromWhole(5);
    t.Play().Double();
    EXPECT_EQ(t.table.Bets(0, kHand), Money::FromWhole(5));
    EXPECT_EQ(t.table.Bankroll, Money::FromWhole(95));
    EXPECT_EQ(t.state.DoubleForLessAmount, Money());
    EXPECT_EQ(t.Cards(), 3);
    EXPECT_EQ(t.table.DoubleCardSideways[kHand], 1);
    EXPECT_EQ(t.table.HandLogRecords[kHand].logdd, 'H');
    EXPECT_EQ(t.view.CallsOf("DrawCard 182").size(), 1u);
    EXPECT_NE(t.view.CallsOf("DrawCard 182")[0].find(" down"), std::string::npos);
    EXPECT_EQ(t.playOuts, 1);
    EXPECT_EQ(t.host.ErrorTableWrites, 0);  // doubling 11 is right
}

// An amount typed for a double the user then declines ("Double Down?" No) is not staked at a later
// double: the hand's buttons coming on again drop it, whether the hand or the play-out shows them.
TEST(HandPlayDouble, DeclinedDoubleForLessDoesNotOutliveItsDecision) {
    for (const bool playOutButtons : {false, true}) {
        HandPlayTable t;
        t.options.Set(Opt::DealerPointsOutStupidPlays);
        t.options.Set(Opt::AllowPartialDoubleDown);
        t.options.Set(Opt::WarningOnStrategyError, false);
        t.Deal({7, 5}, {kTen, 4});
        t.Begin();
        t.state.DoubleForLessAmount = Money::FromWhole(5);
        t.Play().Double();
        EXPECT_TRUE(t.host.Said("want to Double Down?"));
        EXPECT_EQ(t.table.Bets(0, kHand), Money());
        // The next decision of this seat, as the next round's play-out or the hand shows it.
        if (playOutButtons)
            t.Play().BeginUserHand(kHand, ActionButtons{true, true, true, false, false});
        else
            t.Begin();
        t.host.Answers.push_back(true);
        t.Play().Double();
        EXPECT_EQ(t.table.Bets(0, kHand), Money::FromWhole(10)) << playOutButtons;
    }
}

TEST(HandPlayDouble, SoftMarkAndTournamentRefusal) {
    HandPlayTable t;
    t.Deal({kAce, 6}, {2});
    t.Begin();
    t.Play().Double();
    EXPECT_EQ(t.table.HandLogRecords[kHand].logdd, 'S');

    HandPlayTable broke;
    broke.Deal({5, 6}, {kTen});
    broke.state.Tournament = true;
    broke.table.Bankroll = Money();
    broke.Begin();
    broke.Play().Double();
    EXPECT_TRUE(broke.host.Said("Message Error critical No money left."));
    EXPECT_EQ(broke.table.Bets(0, kHand), Money());
    EXPECT_EQ(broke.Cards(), 2);
}

TEST(HandPlayDouble, SurrenderAfterDoubleKeepsTheHandOpenBelowTwentyOne) {
    const struct {
        int card;
        bool open;
    } cases[] = {{9, true}, {kTen, false}};
    for (const auto& c : cases) {
        HandPlayTable t;
        t.options.Set(Opt::SurrenderAfterDouble);
        t.options.Set(Opt::HitAfterDoubleDown);
        t.Deal({5, 6}, {c.card});
        t.Begin();
        t.Play().Double();
        EXPECT_EQ(t.playOuts, c.open ? 0 : 1) << c.card;
        if (c.open) {
            EXPECT_TRUE(t.Play().Buttons().Surrender);
            EXPECT_TRUE(t.Play().Buttons().Stand);
            EXPECT_TRUE(t.Play().Buttons().Hit);
            EXPECT_FALSE(t.Play().Buttons().Double);
        }
    }
}

TEST(HandPlaySplit, FirstSplitOfEightsAtSeatThree) {
    HandPlayTable t;
    t.Deal({8, 8 + 13}, {3, kTen});
    t.Begin();
    t.Play().Split();
    EXPECT_EQ(t.table.HandCardValues[190], 8);
    EXPECT_EQ(t.table.HandCardSeen[190], 'Y');
    EXPECT_EQ(t.table.HandCardValues[181], 3);  // the hand that stays got its second card
    EXPECT_EQ(t.table.SeatKinds[19], SeatKind::HumanSplit);
    EXPECT_EQ(t.table.Bets(2, 19), Money::FromWhole(10));
    EXPECT_EQ(t.table.Bankroll, Money::FromWhole(90));
    EXPECT_EQ(t.table.SeatSplitCount[3], 1);
    EXPECT_EQ(t.table.HandLogRecords[19].logsplit, 'Y');
    EXPECT_EQ(t.table.NextCardSlot, 182);
    EXPECT_EQ(t.playOuts, 0);
    EXPECT_EQ(t.host.ErrorTableWrites, 0);  // splitting eights is right
}

TEST(HandPlaySplit, ResplitMovesTheFirstSplitHandOn) {
    HandPlayTable t;
    t.options.Set(Opt::ResplitToFourHands);
    t.Deal({8, 8 + 13}, {8 + 26, kTen, kTen});
    t.Begin();
    t.Play().Split();
    ASSERT_TRUE(t.Play().Buttons().Split);  // another eight arrived
    t.Play().Split();
    EXPECT_EQ(t.table.HandCardValues[200], 8);  // the first split hand moved from 19 to 20
    EXPECT_EQ(t.table.HandCardValues[190], 0);
    EXPECT_EQ(t.table.HandCardValues[210], 8);  // the new hand
    EXPECT_EQ(t.table.SeatKinds[19], SeatKind::Empty);
    EXPECT_EQ(t.table.SeatKinds[20], SeatKind::HumanSplit);
    EXPECT_EQ(t.table.SeatKinds[21], SeatKind::HumanSplit);
    EXPECT_EQ(t.table.Bets(2, 20), Money::FromWhole(10));
    EXPECT_EQ(t.table.Bets(2, 21), Money::FromWhole(10));
    EXPECT_EQ(t.table.SeatSplitCount[3], 2);
}

// Once the cut card has come out, each split asks the table to take it off the felt where the new
// hand's first place reaches it: the first split's hand starts at 190, the resplit's at 210.
TEST(HandPlaySplit, TheNewHandsPlaceTakesTheCutCardOff) {
    for (const bool cutCardOut : {false, true}) {
        HandPlayTable t;
        t.options.Set(Opt::ResplitToFourHands);
        t.table.CutCardOut = cutCardOut;
        t.Deal({8, 8 + 13}, {8 + 26, kTen, kTen});
        t.Begin();
        t.Play().Split();
        t.Play().Split();
        const std::vector<std::string> expected =
            cutCardOut ? std::vector<std::string>{"EraseCutCardUnder 190", "EraseCutCardUnder 210"}
                       : std::vector<std::string>{};
        EXPECT_EQ(t.view.CallsOf("EraseCutCardUnder"), expected) << "cut card out " << cutCardOut;
    }
}

TEST(HandPlaySplit, SplitAceTakesOneCardAndEnds) {
    const struct {
        bool multipleDraws;
        int playOuts;
        bool hit;
    } cases[] = {{false, 1, false}, {true, 0, true}};
    for (const auto& c : cases) {
        HandPlayTable t;
        t.options.Set(Opt::MultipleDrawsAfterAceSplit, c.multipleDraws);
        t.Deal({kAce, kAce + 13}, {5});
        t.Begin();
        t.Play().Split();
        EXPECT_EQ(t.playOuts, c.playOuts) << c.multipleDraws;
        EXPECT_EQ(t.Play().Buttons().Hit, c.hit) << c.multipleDraws;
    }
}

TEST(HandPlaySurrender, HalvesTheStakesAndSettles) {
    HandPlayTable t;
    t.options.Set(Opt::LateSurrender);
    t.options.Set(Opt::WarningOnStrategyError, false);
    t.Deal({kTen, 6}, {});
    t.table.Bets(2, kHand) = Money::FromCents(750);
    t.Begin();
    const Money bankroll = t.table.Bankroll;
    t.Play().Surrender();
    // $3.75 is kept: $3.50 in chips on the circle, the quarter in the bankroll.
    EXPECT_EQ(t.table.Bets(2, kHand), Money::FromCents(350));
    EXPECT_EQ(t.table.Bankroll, bankroll + Money::FromCents(25));
    EXPECT_EQ(t.settled, std::vector<std::string>{" Surrender 18"});
    EXPECT_EQ(t.table.HandLogRecords[kHand].logstat, 'S');
    EXPECT_EQ(t.playOuts, 1);
}

TEST(HandPlaySurrender, LateSurrenderWaitsForTheDealerWithoutPeek) {
    HandPlayTable t;
    t.options.Set(Opt::LateSurrender);
    t.options.Set(Opt::WarningOnStrategyError, false);
    t.Deal({kTen, 6}, {}, {kAce, 7});
    t.table.DealerMayHaveBlackjack = true;
    t.Begin();
    t.Play().Surrender();
    EXPECT_EQ(t.table.Bets(2, kHand), Money::FromWhole(10));
    EXPECT_TRUE(t.settled.empty());
    EXPECT_TRUE(t.table.SurrenderPending[1][2]);
    EXPECT_EQ(t.Play().Buttons(), ActionButtons{});
    // The settlement comes back for dealer hand 1 once the dealer's hand is known.
    t.table.Phase = RoundPhase::Settling;
    t.table.DealerHandNumber = 1;
    EXPECT_TRUE(t.Play().SettleSurrender(kHand));
    EXPECT_EQ(t.table.Bets(2, kHand), Money::FromWhole(5));
    EXPECT_EQ(t.settled, std::vector<std::string>{" Surrender 18"});
}

// Seeds whose first draw makes the "Busted a good hand" error at the highest error rate.
int SeedDrawingBelow(double limit) {
    for (int seed = 1;; ++seed) {
        RandomEngine probe(static_cast<std::uint64_t>(seed));
        if (probe.Rnd() < limit) return seed;
    }
}

TEST(HandPlayDealerError, BustedGoodHandAndTheFoulClaim) {
    HandPlayTable t;
    t.options.Set(Opt::WarningOnStrategyError, false);
    t.options.Set(Opt::BustOn21OrLess);
    t.state.DealerErrorSetting = 100;
    t.random = RandomEngine(static_cast<std::uint64_t>(SeedDrawingBelow(DealerErrorRate(100) / 2)));
    t.Deal({kTen, 6}, {4});  // 20 against the dealer's 17
    t.Begin();
    t.Play().Hit();
    EXPECT_EQ(t.state.PlayerTotal, 30);
    EXPECT_EQ(t.settled, std::vector<std::string>{" Bust 18"});
    ASSERT_TRUE(t.dealerError.Pending());
    EXPECT_EQ(t.dealerError.Kind, DealerErrorKind::BustedGoodHand);
    EXPECT_EQ(t.dealerError.Shortfall, Money::FromWhole(20));

    t.table.Bets(2, kHand) = Money::FromWhole(10);  // the settlement put the bet back for the claim
    const FoulClaimResult claim = t.Play().ClaimFoul();
    EXPECT_TRUE(claim.Caught);
    EXPECT_TRUE(t.host.Said("You caught a dealer error: Busted a good hand"));
    EXPECT_EQ(t.table.Bets(3, kHand), Money::FromWhole(20));
    EXPECT_FALSE(t.dealerError.Pending());

    t.view.Clear();
    EXPECT_FALSE(t.Play().ClaimFoul().Caught);
    EXPECT_FALSE(t.view.CallsOf("ShowStatus \" No dealer errors \" 255").empty());
}

TEST(HandPlayDealerError, NotOnASplitHandOrAnotherTotal) {
    const struct {
        std::int16_t seatKind;
        int card;
    } cases[] = {{SeatKind::HumanSplit, 4}, {SeatKind::Human, 3}};
    for (const auto& c : cases) {
        HandPlayTable t;
        t.options.Set(Opt::WarningOnStrategyError, false);
        t.options.Set(Opt::BustOn21OrLess);
        t.state.DealerErrorSetting = 100;
        t.random = RandomEngine(static_cast<std::uint64_t>(SeedDrawingBelow(DealerErrorRate(100) / 2)));
        t.table.SeatKinds[kHand] = c.seatKind;
        t.Deal({kTen, 6}, {c.card});
        t.Begin();
        t.Play().Hit();
        EXPECT_FALSE(t.dealerError.Pending()) << c.seatKind << " " << c.card;
    }
}

TEST(HandPlayHeldCards, TossAndTurn) {
    const struct {
        std::vector<int> hand;
        HeldCards how;
        std::vector<int> valuesAfter;  // the hand's first five places
        std::size_t areaCleared;       // a toss takes the held cards' backs off the felt first
    } cases[] = {
        {{kTen, 6}, HeldCards::Toss, {0, 0, 0, 10, 6}, 1},        // held cards land behind a free place
        {{kTen, 6, 2, 3}, HeldCards::Toss, {2, 3, 0, 10, 6}, 2},  // and again when the drawn cards move up
        {{kTen, 6}, HeldCards::TurnUp, {10, 6, 0, 0, 0}, 0},      // turned in place
    };
    for (const auto& c : cases) {
        HandPlayTable t;
        t.options.Set(Opt::CardsDealtFaceDown);
        t.layout.HandRoom[kHand] = 5;
        t.Deal(c.hand, {});
        for (int s = 180; s < 182; ++s)
            t.table.CardFaceUp[static_cast<std::size_t>(s)] = 0;
        t.table.SetCurrentHand(kHand);
        const std::string marks = MarksOf(c.how);
        EXPECT_TRUE(t.Play().ExposeHeldCards(180, c.how)) << marks;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(t.table.HandCardValues[static_cast<std::size_t>(180 + i)],
                      c.valuesAfter[static_cast<std::size_t>(i)])
                << marks << " place " << i;
        EXPECT_EQ(t.view.CallsOf("ClearHandCards").size(), c.areaCleared) << marks;
    }
}

// A toss is drawn over its pauses while the model keeps the hand whole: whatever reads the hand
// inside a pause (a paint, a panel) finds all its cards, and a table closed in a pause keeps the
// hand as it lay, with no pause after the close.
TEST(HandPlayHeldCards, TheTossKeepsTheHandWholeAcrossItsPauses) {
    const struct {
        std::vector<int> hand;
        int closeInPause;  // 0: the table stays; n: it closes in the toss's n-th pause
        int pauses;        // the pauses the toss runs
    } cases[] = {
        {{kTen, 6}, 0, 2},        // the held cards land, then the hand shows
        {{kTen, 6, 2, 3}, 0, 3},  // the drawn cards move up first
        {{kTen, 6}, 1, 1},       {{kTen, 6, 2, 3}, 1, 1}, {{kTen, 6, 2, 3}, 2, 2},
    };
    for (const auto& c : cases) {
        const std::string name =
            std::to_string(c.hand.size()) + " cards, close in pause " + std::to_string(c.closeInPause);
        HandPlayTable t;
        t.options.Set(Opt::CardsDealtFaceDown);
        t.layout.HandRoom[kHand] = 5;
        t.Deal(c.hand, {});
        for (int s = 180; s < 182; ++s)
            t.table.CardFaceUp[static_cast<std::size_t>(s)] = 0;
        t.table.SetCurrentHand(kHand);
        const auto handValues = [&t] {
            std::vector<int> values;
            for (int s = 180; s < 190; ++s)
                if (const int v = t.table.HandCardValues[static_cast<std::size_t>(s)]; v > 0)
                    values.push_back(v);
            std::ranges::sort(values);
            return values;
        };
        const std::vector<int> whole = handValues();
        const auto codesBefore = t.table.HandCardCodes;
        const auto faceUpBefore = t.table.CardFaceUp;
        int pauses = 0;
        t.waits.SetDuringWait([&](const ImmediateWaits::Call&) {
            ++pauses;
            EXPECT_EQ(handValues(), whole) << name << ": the hand in pause " << pauses;
            if (pauses == c.closeInPause) {
                // What the table window's close sets.
                t.table.TableAway = true;
                ++t.table.RoundEpoch;
            }
        });
        EXPECT_EQ(t.Play().ExposeHeldCards(180, HeldCards::Toss), c.closeInPause == 0) << name;
        EXPECT_EQ(pauses, c.pauses) << name;
        if (c.closeInPause == 0) continue;
        EXPECT_EQ(t.table.HandCardCodes, codesBefore) << name;
        EXPECT_EQ(t.table.CardFaceUp[180], faceUpBefore[180]) << name;
        EXPECT_EQ(t.table.CardFaceUp[181], faceUpBefore[181]) << name;
    }
}

// Two humans take turns at one screen: each gets the table with its own bankroll shown, and the
// bankroll goes home before the next one.
TEST(HandPlayTurns, HandOverOrderShowsEachSeatsBankroll) {
    HandPlayTable t;
    t.table.TurnTaking = true;
    t.table.HumanPlayers = 2;
    t.table.SeatBankrolls[1] = Money::FromWhole(200);
    t.table.SeatBankrolls[4] = Money::FromWhole(500);
    RoundContext c = t.Context();
    TurnState turn;
    const HandOverResult first = HandOverTurnAtTable(c, turn, 2, " Play", "Ann   ");
    EXPECT_EQ(first.Caption, "Ann Play");
    EXPECT_EQ(t.table.Bankroll, Money::FromWhole(200));
    t.table.Bankroll = Money::FromWhole(180);  // Ann lost 20
    EXPECT_TRUE(ParkHumanBankrollAtTable(c, turn));
    EXPECT_FALSE(ParkHumanBankrollAtTable(c, turn));  // parked once
    HandOverTurnAtTable(c, turn, 5, " Play", "Bob");
    EXPECT_EQ(t.table.Bankroll, Money::FromWhole(500));
    EXPECT_EQ(t.table.SeatBankrolls[1], Money::FromWhole(180));
    const auto drawn = t.view.CallsOf("DrawBankroll");
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(t.view.CallsOf("FocusDealControl").size(), 2u);
}

}  // namespace
}  // namespace ovanta
