/*
 * Checks how one blackjack hand is settled against a finished dealer hand, and how the separate
 * bust-out bet is paid. Most tests fill a table fixture with cards, stakes by bet kind, options
 * and dealer facts. The settlement is worked out first and then applied, so both the returned
 * result and the changed table can be checked. Dealer totals and blackjack flags are set by hand,
 * not derived from cards, so they must agree with the situation being tested. Bets are indexed by
 * kind and then by hand number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/OptionNumbers.h"
#include "play/BustOut.h"
#include "play/HandSettlement.h"
#include "round/TableModel.h"

namespace ovanta {
namespace {

// Adds half a cent away from zero before the cast truncates, so a product landing just under a
// whole cent still gives the right amount. For example, 2.50 becomes 250.5 and is cut to 250
// cents.
Money D(double dollars) {
    return Money::FromCents(static_cast<std::int64_t>(dollars * 100 + (dollars < 0 ? -0.5 : 0.5)));
}

// Codes run from 1, so one is taken off before the modulo and put back after. Code 52 gives 51 %
// 13 + 1 = 13, which is capped at 10, while code 27 gives rank 1. An ace therefore counts 1 here;
// raising it to 11 is not done at this level.
std::int16_t ValueOfCode(int code) {
    const int rank = (code - 1) % 13 + 1;
    return static_cast<std::int16_t>(rank > 10 ? 10 : rank);
}

// Card codes: suit x 13 + rank; spades 1..13, clubs 14..26, hearts 27..39, diamonds 40..52.
constexpr int AS = 1, KS = 13, JS = 11, TS = 10, NS = 9, ES = 8, SS = 7, XS = 6, FS = 5, QS = 12;
constexpr int AH = 27, JH = 37, JC = 24, SC = 20, SH = 33, AD = 40, KD = 52, TC = 23;

// A fresh table per case, with one human at hand 6 and the dealer on the first hand. Bets start
// empty, so a test sets only the kinds it needs.
struct Table {
    TableModel t;
    // The fixed seed makes any random choice during settlement repeat from run to run.
    RandomEngine random{7};
    DealerHandFacts facts;
    OptionFlags options;

    Table() {
        t.SeatKinds[6] = SeatKind::Human;
        t.UserSpots.First = 6;
        facts.DealerHandNumber = 1;
    }
    // Writes codes, their copy and their values together so the three arrays agree. Only the slots
    // for the given cards are written: dealing a shorter hand over a longer one would leave the
    // old tail in place.
    void Cards(int hand, const std::vector<int>& codes) {
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const auto slot = static_cast<std::size_t>(FirstCardSlotOf(hand)) + i;
            t.HandCardCodes[slot] = t.HandCardCopy[slot] = static_cast<std::int16_t>(codes[i]);
            t.HandCardValues[slot] = ValueOfCode(codes[i]);
        }
    }
    // Working out and applying are separate calls. ApplyHandSettlement receives the table but not
    // the facts, so a test that settles a second hand must update the facts itself.
    HandSettlement Settle(int hand = 6) {
        HandSettlement s = SettleHand(t, hand, facts, options, random);
        ApplyHandSettlement(t, s);
        return s;
    }
};

// The stake is paid even money in kind 3 and the extra for a blackjack goes to kind 4, so kind4
// holds only the part above even money.
struct BlackjackCase {
    std::vector<int> options;
    std::vector<int> cards;
    double bet;
    double kind4;
    char logbj;
};

TEST(SettleHand, BlackjackPayoutsAndRounding) {
    // A 5 bet at 3 to 2 wins 7.50: 5 in kind 3 and 2.50 in kind 4. Extras land on half dollars:
    // 1.25 on a 2.50 bet is expected as 1.00, and 1.40 on a 7 bet at 6 to 5 as 1.50. Rounding up
    // acts on the whole payout, so 7.50 becomes 8 and the extra 3.00. The bonus rows pair a
    // qualifying hand with a near miss.
    const std::vector<BlackjackCase> cases = {
        {{}, {AS, KS}, 5, 2.50, '3'},
        {{}, {AS, KS}, 2.50, 1.00, '3'},
        {{Opt::BlackjackPays6To5}, {AS, KS}, 7, 1.50, '4'},
        {{Opt::BlackjackPays6To5}, {AS, KS}, 5, 1.00, '4'},
        {{Opt::BlackjackRoundedUp}, {AS, KS}, 5, 3.00, '3'},
        // A whole payout is left alone: 3.00 stays 3.
        {{Opt::BlackjackRoundedUp}, {AS, KS}, 6, 3.00, '3'},
        {{Opt::BlackjackRoundedUp}, {AS, KS}, 4, 2.00, '3'},
        {{Opt::BlackjackRoundedUp}, {AS, KS}, 7, 4.00, '3'},
        {{Opt::BlackjackPays2To1}, {AS, KS}, 5, 5.00, '4'},
        {{Opt::SuitedAceJackPays2To1}, {JS, AS}, 5, 5.00, '4'},
        {{Opt::SuitedAceJackPays2To1}, {AS, JC}, 5, 2.50, '3'},
        {{Opt::AceJackOfHeartsPays2To1}, {AH, JH}, 5, 5.00, '4'},
        {{Opt::AceJackOfHeartsPays2To1}, {AS, JS}, 5, 2.50, '3'},
        {{Opt::NoBlackjackBonus}, {AS, KS}, 5, 0, '2'},
        {{Opt::NoBlackjackBonus, Opt::DiamondBlackjackPays2To1}, {AD, KD}, 5, 5.00, '4'},
        {{Opt::NoBlackjackBonus, Opt::DiamondBlackjackPays2To1}, {AS, KD}, 5, 0, '2'},
    };
    for (const BlackjackCase& c : cases) {
        Table table;
        for (int n : c.options)
            table.options.Set(n);
        table.Cards(0, {TS, NS});
        table.facts.DealerTotal = 19;
        table.facts.UpCardValue = 10;
        // Set by hand in each test that expects the " 21 " result.
        table.facts.DealerMayHaveBlackjack = true;
        table.Cards(6, c.cards);
        table.t.Bets(2, 6) = D(c.bet);
        const HandSettlement s = table.Settle();
        // The row index comes from the element's address, so the loop must bind by reference; a
        // copy would not lie inside the vector.
        const auto at = "case " + std::to_string(&c - cases.data());
        EXPECT_EQ(s.ResultText, " 21 ") << at;
        EXPECT_EQ(table.t.Bets(3, 6), D(c.bet)) << at;
        EXPECT_EQ(table.t.Bets(4, 6), D(c.kind4)) << at;
        EXPECT_EQ(s.logbj, c.logbj) << at;
        // Counts winnings only; the returned stake is not part of it.
        EXPECT_EQ(s.PayoutChips, D(c.bet + c.kind4)) << at;
    }
}

struct CompareCase {
    std::vector<int> options;
    std::vector<int> cards;
    int dealerTotal;
    const char* text;
    double main;  // kind 2 afterwards
    double won;   // kind 3 afterwards
};

// Stakes are 5 throughout, so main is 5 when the stake stays on the table and 0 when it is taken,
// while won shows the rate: 5 is even money, 7.50 is 3 to 2, 50 is 10 to 1.
TEST(SettleHand, ComparisonPushRulesAndBonuses) {
    // Bare numbers such as 2, 3 and 4 are spade codes as well. A dealer total of 21 is an ordinary
    // 21 in these rows, since no blackjack flag is set. That is why three sevens can still collect
    // a bonus against it, while the 6-7-8 option that requires a win only pushes.
    const std::vector<CompareCase> cases = {
        {{}, {TS, SS}, 17, " Push ", 5, 0},
        {{Opt::DealerWinsTied17}, {TS, SS}, 17, " Lose ", 0, 0},
        {{Opt::DealerTies17To19Win}, {TS, SS}, 17, " Lose ", 0, 0},
        {{Opt::DealerTies17To19Win}, {TS, ES}, 18, " Lose ", 0, 0},
        {{Opt::DealerTies17To19Win}, {TS, KS}, 20, " Push ", 5, 0},
        {{Opt::DealerWinsTies}, {TS, KS}, 20, " Lose ", 0, 0},
        {{}, {TS, KS}, 19, " Win ", 5, 5},
        {{}, {TS, SS}, 22, " Win ", 5, 5},
        {{}, {TS, ES}, 20, " Lose ", 0, 0},
        {{}, {TS, ES, FS}, 18, " Bust ", 0, 0},
        {{Opt::FiveCard21Pays2To1}, {2, 3, 4, 5, SS}, 21, " Bonus ", 5, 10},
        {{Opt::FiveCardsUnbustedWins}, {2, 3, 4, 5, XS}, 20, " Win ", 5, 5},
        // A busted six-card hand that kept its stake does not win by its cards.
        {{Opt::SixCardsUnbustedWins}, {2, 3, 4, 5, XS, TS}, 18, " Bust ", 0, 0},
        {{Opt::SixCardsUnbustedWins}, {2, 3, 4, 2, 3, 2}, 20, " Win ", 5, 5},
        {{Opt::Player21AlwaysWins}, {TS, FS, XS}, 21, " Win ", 5, 5},
        {{Opt::Suited678Pays2To1}, {XS, SS, ES}, 19, " Bonus ", 5, 10},
        {{Opt::Suited678Pays2To1IfWins}, {XS, SS, ES}, 21, " Push ", 5, 0},
        {{Opt::SuitedSevensPay10To1}, {SS, SS, SS}, 19, " Bonus ", 5, 50},
        {{Opt::SuitedSevensPay2To1}, {SS, SS, SS}, 19, " Bonus ", 5, 10},
        {{Opt::SevensPay2To1}, {SS, SC, SH}, 21, " Bonus ", 5, 10},
        {{Opt::SevensPay3To2}, {SS, SC, SH}, 21, " Bonus ", 5, 7.50},
        {{Opt::SevensPay2To1, Opt::SevensPay3To2}, {SS, SC, SH}, 21, " Bonus ", 5, 10},
        // A hand is settled once: the first rule that applies.
        {{Opt::Player21AlwaysWins, Opt::Suited678Pays2To1}, {XS, SS, ES}, 21, " Win ", 5, 5},
    };
    for (const CompareCase& c : cases) {
        Table table;
        for (int n : c.options)
            table.options.Set(n);
        // Set for every row so that a busted hand still has its stake when it is settled; the bust
        // rows then show that the stake is lost anyway.
        table.options.Set(Opt::BustedBetsRemainIfNoPeek);
        table.facts.DealerTotal = c.dealerTotal;
        table.facts.UpCardValue = 10;
        table.Cards(6, c.cards);
        table.t.Bets(2, 6) = D(5);
        const HandSettlement s = table.Settle();
        const auto at = "case " + std::to_string(&c - cases.data());
        EXPECT_EQ(s.ResultText, c.text) << at;
        EXPECT_EQ(table.t.Bets(2, 6), D(c.main)) << at;
        EXPECT_EQ(table.t.Bets(3, 6), D(c.won)) << at;
    }
}

TEST(SettleHand, TipAndDoubleFollowTheHand) {
    struct Case {
        std::vector<int> options;
        std::vector<int> cards;
        double tipWon;
    };
    // The 2:1 bonuses pay the tip 2:1; the suited 7-7-7 at 10:1 pays it 10:1.
    const std::vector<Case> cases = {
        {{}, {TS, KS}, 1},
        {{Opt::Suited678Pays2To1}, {XS, SS, ES}, 2},
        {{Opt::SuitedSevensPay2To1}, {SS, SS, SS}, 2},
        {{Opt::SuitedSevensPay10To1}, {SS, SS, SS}, 10},
        {{Opt::SevensPay3To2}, {SS, SC, SH}, 1.50},
    };
    for (const Case& c : cases) {
        Table table;
        for (int n : c.options)
            table.options.Set(n);
        table.facts.DealerTotal = 18;
        table.Cards(6, c.cards);
        table.t.Bets(2, 6) = D(5);
        // Kind 6 holds the tip's stake and kind 7 what it wins. With a stake of 1, the expected
        // win equals the payout rate.
        table.t.Bets(6, 6) = D(1);
        table.Settle();
        EXPECT_EQ(table.t.Bets(7, 6), D(c.tipWon)) << "case " << (&c - cases.data());
    }
    Table doubled;
    doubled.facts.DealerTotal = 18;
    doubled.Cards(6, {FS, XS, NS});
    doubled.t.Bets(2, 6) = D(5);
    // Kind 0 is the doubled stake and kind 1 its winnings. 5 + 6 + 9 = 20 beats 18, so the double
    // earns its own even money apart from the main bet.
    doubled.t.Bets(0, 6) = D(5);
    doubled.Settle();
    EXPECT_EQ(doubled.t.Bets(1, 6), D(5));
}

// An ace and a ten after a split is a plain 21 that beats 20 at even money. With the option on, it
// earns the blackjack extra, 5 on a 10 bet.
TEST(SettleHand, SplitAceTenIsTwentyOneUnlessOption59) {
    for (bool option59 : {false, true}) {
        Table table;
        table.options.Set(Opt::SplitTensThenAceIsBlackjack, option59);
        table.facts.DealerTotal = 20;
        table.facts.DealerMayHaveBlackjack = true;
        // Split counts for hand 6 sit at index 1, whereas the surrender flag for the same hand is
        // at index 0.
        table.facts.SeatSplitCount[1] = 1;
        table.Cards(6, {AS, TS});
        table.t.Bets(2, 6) = D(10);
        const HandSettlement s = table.Settle();
        EXPECT_EQ(s.ResultText, option59 ? " 21 " : " Win ");
        EXPECT_EQ(table.t.Bets(4, 6), D(option59 ? 5 : 0));
    }
}

TEST(SettleHand, InsuranceAgainstDealerBlackjack) {
    Table table;
    table.Cards(0, {AS, KS});
    table.facts.DealerTotal = 21;
    table.facts.UpCardValue = 1;
    table.facts.DealerHasBlackjack = table.facts.DealerBlackjackCopy = true;
    table.Cards(6, {TS, KS});
    table.t.Bets(2, 6) = D(10);
    table.t.Bets(5, 6) = D(5);
    const HandSettlement s = table.Settle();
    EXPECT_EQ(s.ResultText, " Push ");
    EXPECT_EQ(s.logins, 'W');
    // The insurance returns its stake of 5 plus 10 at 2 to 1. That equals the 15 staked in all,
    // hence the push, even though the main bet itself is lost.
    EXPECT_EQ(table.t.Bets(3, 6), D(15));
    EXPECT_EQ(table.t.Bets(2, 6), Money());
    EXPECT_EQ(table.t.Bets(5, 6), Money());
}

// The blackjack ties, so the main 10 stays in kind 2 and only the insurance pays: 5 back plus 10
// won, giving 15 in kind 3.
TEST(SettleHand, InsuredBlackjackTiesDealerBlackjack) {
    Table table;
    table.facts.DealerTotal = 21;
    table.facts.UpCardValue = 1;
    table.facts.DealerHasBlackjack = table.facts.DealerBlackjackCopy = true;
    table.facts.DealerMayHaveBlackjack = true;
    table.Cards(6, {AS, KS});
    table.t.Bets(2, 6) = D(10);
    table.t.Bets(5, 6) = D(5);
    const HandSettlement s = table.Settle();
    EXPECT_EQ(s.logins, 'W');
    EXPECT_EQ(table.t.Bets(3, 6), D(15));
    EXPECT_EQ(s.InsuranceChips, D(5));
    EXPECT_EQ(table.t.Bets(2, 6), D(10));
    EXPECT_EQ(s.ResultText, " Win ");  // main bet back and the insurance won
}

TEST(SettleHand, InsuranceLostOnAWin) {
    Table table;
    table.facts.DealerTotal = 18;
    table.Cards(6, {TS, KS});
    table.t.Bets(2, 6) = D(10);
    table.t.Bets(5, 6) = D(5);
    const HandSettlement s = table.Settle();
    EXPECT_EQ(s.ResultText, " Win ");
    EXPECT_EQ(s.logins, 'L');
    EXPECT_EQ(table.t.Bets(5, 6), Money());
}

TEST(SettleHand, InsuranceMispaidIsRecordedOnce) {
    Table table;
    table.options.Set(Opt::InsurancePayoffErrors);
    table.facts.DealerErrorRate = 100;
    table.facts.DealerTotal = 21;
    table.facts.DealerHasBlackjack = table.facts.DealerBlackjackCopy = true;
    table.Cards(6, {TS, KS});
    table.t.Bets(2, 6) = D(10);
    table.t.Bets(5, 6) = D(5);
    const HandSettlement s = table.Settle();
    // Must be an assertion that ends the test, because the next lines dereference the optional.
    ASSERT_TRUE(s.NewError);
    EXPECT_EQ(s.NewError->Kind, DealerErrorKind::InsuranceMispaid);
    EXPECT_EQ(s.NewError->Shortfall, D(5));  // paid even money on the 5 stake, not 2 to 1
    EXPECT_EQ(table.t.Bets(3, 6), D(10));
    // With an error already pending, a second insured hand under the same options must be paid in
    // full: 5 + 10 = 15, and no new error.
    table.facts.ErrorPending = true;
    table.t.SeatKinds[12] = SeatKind::Human;
    table.Cards(12, {TS, NS});
    table.t.Bets(2, 12) = D(10);
    table.t.Bets(5, 12) = D(5);
    EXPECT_FALSE(table.Settle(12).NewError);
    EXPECT_EQ(table.t.Bets(3, 12), D(15));
}

// Both hands total 19 against 18, so only the number of cards differs: 10 + 4 + 5 may go unpaid,
// 10 + 9 is paid.
TEST(SettleHand, WinningHandNotPaidNeedsThreeCards) {
    for (bool threeCards : {true, false}) {
        Table table;
        table.options.Set(Opt::NoPayoffOnWin);
        table.facts.DealerErrorRate = 100;
        table.facts.DealerTotal = 18;
        table.Cards(6, threeCards ? std::vector<int>{TS, 4, FS} : std::vector<int>{TS, NS});
        table.t.Bets(2, 6) = D(10);
        const HandSettlement s = table.Settle();
        EXPECT_EQ(s.ResultText, threeCards ? " Push " : " Win ");
        EXPECT_EQ(s.NewError.has_value(), threeCards);
        if (threeCards) {
            // The unpaid hand is reported with the dealer's total instead of its real 19, which
            // matches the push text.
            EXPECT_EQ(s.PlayerTotal, 18);
            EXPECT_EQ(table.t.Bets(3, 6), Money());
        }
    }
}

TEST(SettleHand, SurrenderIsLeftToTheSurrenderSettlement) {
    Table table;
    table.facts.DealerTotal = 20;
    table.facts.SeatSurrendered[0] = true;
    table.Cards(6, {TS, XS});
    table.t.Bets(2, 6) = D(10);
    const HandSettlement s = table.Settle();
    EXPECT_TRUE(s.RunSurrender);
    EXPECT_TRUE(s.ResultText.empty());
    // No changes means that applying this settlement leaves the bets for the surrender step to
    // handle.
    EXPECT_TRUE(s.Changes.empty());
}

TEST(SettleHand, SplitHandTipReturnedOnDealerBlackjack) {
    Table table;
    table.facts.DealerTotal = 21;
    table.facts.DealerHasBlackjack = table.facts.DealerBlackjackCopy = true;
    table.t.SeatKinds[7] = SeatKind::HumanSplit;
    table.Cards(7, {ES, TS});
    table.t.Bets(2, 7) = D(10);
    table.t.Bets(6, 7) = D(1);
    const HandSettlement s = table.Settle(7);
    // Settled is false, yet the result still carries a change: the tip goes back to the bankroll.
    // The result must be applied even when the hand was not settled.
    EXPECT_FALSE(s.Settled);
    EXPECT_EQ(table.t.Bankroll, D(1));
    EXPECT_EQ(table.t.Bets(6, 7), Money());
    EXPECT_EQ(table.t.Bets(2, 7), D(10));
}

// Each dealer hand has its own stake and winnings kinds: 2 and 3 for the first, 12 and 13 for the
// second, 16 and 17 for the third. Here the second hand must leave kind 2 alone.
TEST(SettleHand, MultipleActionSettlesTheDealerHandsOwnKinds) {
    Table table;
    table.options.Set(Opt::MultipleAction);
    table.facts.DealerHandNumber = 2;
    table.facts.DealerTotal = 21;
    table.facts.DealerHasBlackjack = table.facts.DealerBlackjackCopy = true;
    table.facts.ActionBetAmounts = {D(10), D(10), D(10)};
    table.Cards(6, {TS, KS});
    table.t.Bets(2, 6) = D(10);
    table.t.Bets(12, 6) = D(10);
    // One insurance bet covers three dealer hands at 5 each, half of every 10 stake. This hand
    // uses one share, paying 5 + 10 = 15, and leaves 10.
    table.t.Bets(5, 6) = D(15);
    const HandSettlement s = table.Settle();
    EXPECT_EQ(s.ResultText, " Push ");
    EXPECT_EQ(table.t.Bets(13, 6), D(15));
    EXPECT_EQ(table.t.Bets(12, 6), Money());
    EXPECT_EQ(table.t.Bets(5, 6), D(10));
    EXPECT_EQ(table.t.Bets(2, 6), D(10));
    EXPECT_TRUE(s.RedrawMoney);
}

// An insured blackjack pushes each of the dealer's blackjacks: each dealer hand pays its own share
// of the insurance and leaves the rest for the hands to come.
TEST(SettleHand, MultipleActionInsuredBlackjackKeepsTheLaterShares) {
    Table table;
    table.options.Set(Opt::MultipleAction);
    table.facts.DealerHandNumber = 1;
    table.facts.DealerTotal = 21;
    table.facts.DealerHasBlackjack = table.facts.DealerBlackjackCopy = true;
    table.facts.DealerMayHaveBlackjack = true;
    table.facts.ActionBetAmounts = {D(5), D(5), D(5)};
    table.Cards(6, {AS, KS});
    for (const int kind : {2, 12, 16})
        table.t.Bets(kind, 6) = D(5);
    // Three shares of 2.50. The first dealer hand pays 2.50 + 5 = 7.50 and keeps 5 on the table.
    table.t.Bets(5, 6) = D(7.50);
    const HandSettlement s = table.Settle();
    EXPECT_EQ(s.ResultText, " Win ");
    EXPECT_EQ(s.logins, 'W');
    EXPECT_EQ(table.t.Bets(3, 6), D(7.50));
    EXPECT_EQ(table.t.Bets(2, 6), D(5));
    EXPECT_EQ(table.t.Bets(5, 6), D(5));  // two shares still to settle
}

TEST(SettleHand, BlackjackOnSecondDealerHandRoundsItsOwnPayout) {
    Table table;
    table.options.Set(Opt::MultipleAction).Set(Opt::BlackjackRoundedUp);
    table.facts.DealerHandNumber = 3;
    table.facts.DealerTotal = 20;
    table.facts.DealerMayHaveBlackjack = true;
    table.Cards(6, {AS, KS});
    // Dealer hand 3 uses kind 16, and only the last insurance share of 2.50 is left to lose. The
    // blackjack extra is paid inside kind 17 here, so kind 4 stays empty.
    table.t.Bets(16, 6) = D(5);
    table.t.Bets(5, 6) = D(2.50);
    table.facts.ActionBetAmounts = {D(5), D(5), D(5)};
    const HandSettlement s = table.Settle();
    EXPECT_EQ(s.ResultText, " 21 ");
    EXPECT_EQ(table.t.Bets(17, 6), D(8));    // 7.50 up to 8
    EXPECT_EQ(table.t.Bets(5, 6), Money());  // 2.50 - 2.50, not re-rounded
    EXPECT_EQ(table.t.Bets(4, 6), Money());
}

// Winnings already in kind 3 mark a hand as paid, so settling it again cannot pay twice. Hand 12
// has no bet and is skipped too. The order starts at hand 47 and ends at hand 6.
TEST(SettleHand, PassesOverPaidAndEmptyHands) {
    Table table;
    table.facts.DealerTotal = 20;
    table.Cards(6, {AS, KS});
    table.t.Bets(2, 6) = D(10);
    table.t.Bets(3, 6) = D(10);
    EXPECT_FALSE(table.Settle().Settled);
    EXPECT_FALSE(table.Settle(12).Settled);
    EXPECT_EQ(SettlementOrder().front(), 47);
    EXPECT_EQ(SettlementOrder().back(), 6);
}

TEST(BustOut, TenPaysTwoToOneOtherLosesNoCardReturns) {
    struct Case {
        std::optional<int> card;
        double paid;
        std::int64_t log;
    };
    // On a stake of 10, a ten returns 10 + 20 = 30, another card nothing, and no card the stake
    // itself. The logged number is twice the net dollars: +20 gives 40, -10 gives -20.
    for (const Case& c : std::vector<Case>{{10, 30, 40}, {5, 0, -20}, {std::nullopt, 10, 0}}) {
        TableModel t;
        t.UserSpots.First = 6;
        t.UserSpots.Second = 12;
        t.Bets(5, 6) = D(10);
        const BustOutSettlement s = SettleBustOut(t, c.card);
        ApplyBustOut(t, s);
        // The second user spot has no bet, so only one entry is expected. Stopping here on a
        // mismatch also protects the index below.
        ASSERT_EQ(s.Spots.size(), 1u);
        EXPECT_EQ(t.Bankroll, D(c.paid));
        EXPECT_EQ(s.Spots[0].logoverunder, c.log);
        EXPECT_EQ(t.Bets(5, 6), Money());
    }
}

}  // namespace
}  // namespace ovanta
