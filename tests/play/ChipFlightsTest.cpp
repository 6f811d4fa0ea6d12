/*
 * Checks the MoveChips calls that settling, playing out, doubling and splitting send to a
 * recording view. Each flight is compared as text: from, to, amount and the offset where it lands,
 * with -1 for the rack, -2 for the bankroll and 0 for the insurance place. The position of the
 * call in the record then shows that the hand's money is redrawn after its chips have moved.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "play/DoubleAndSplit.h"
#include "play/HandPlayFixture.h"
#include "play/RoundFixture.h"
#include "round/SettleResult.h"

// The chip flights the round asks of the table view, and where they fall between the money redraws.
namespace ovanta {
namespace {

constexpr int kUser = 6;

Money Dollars(int whole) {
    return Money::FromWhole(whole);
}

// Index of the first call starting with prefix at or after `from`; -1 when none.
int IndexOf(const std::vector<std::string>& calls, const std::string& prefix, int from = 0) {
    // Clamping lets a caller pass on the -1 of a failed search. The rfind with position 0 matches
    // at the start of the call, not further inside it.
    for (int i = std::max(from, 0); i < static_cast<int>(calls.size()); ++i)
        if (calls[static_cast<std::size_t>(i)].rfind(prefix, 0) == 0) return i;
    return -1;
}

struct ResultCase {
    const char* text;
    int splits;
    Money mainBet;
    Money won;           // kind 3
    const char* flight;  // nullptr: no chips move
};

TEST(ChipFlights, SettledResultsMoveTheirChipsBeforeTheMoneyIsRedrawn) {
    // The surrender case shows which amount counts: half of the 7.50 in HandMainBet is 3.75, while
    // half of the 10 in bet row 1 would be 5.00. A win flies as one stack, the bet of 10 plus the
    // 10 won.
    const ResultCase cases[] = {
        {" Win ", 0, Dollars(10), Dollars(10), "MoveChips -1 6 20.00 0 0"},  // kinds 1 + 3
        {" Lose ", 0, Dollars(10), Money(), "MoveChips 6 -1 10.00 0 0"},
        {" Bust ", 0, Dollars(10), Money(), "MoveChips 6 -1 10.00 0 0"},
        {" Bust ", 1, Dollars(10), Money(), nullptr},  // a split seat's lost hand moves nothing here
        {" Surrender ", 1, Money::FromCents(750), Money(), "MoveChips 6 -1 3.75 0 0"},
        {" Push ", 0, Dollars(10), Money(), nullptr},
    };
    for (const ResultCase& k : cases) {
        RoundFixture f;
        f.Seat(kUser, SeatKind::Human, 10, 10, 9);
        f.table.SeatSplitCount[1] = static_cast<std::int16_t>(k.splits);
        f.table.HandMainBet = k.mainBet;
        SetBet(f.table.Bets, 1, kUser, Dollars(10));
        SetBet(f.table.Bets, 3, kUser, k.won);
        // Drops what the setup drew, so the calls found below come from the settlement.
        f.view.Clear();
        RoundContext c = f.Context();
        SettleHandResult(c, f.flow.Settle, k.text, kUser, true);
        const auto& calls = f.view.Calls();
        const auto flights = f.view.CallsOf("MoveChips");
        if (k.flight == nullptr) {
            EXPECT_TRUE(flights.empty()) << k.text << k.splits;
            continue;
        }
        ASSERT_EQ(flights, std::vector<std::string>{k.flight}) << k.text;
        const int flight = IndexOf(calls, "MoveChips");
        // The search starts at the flight, so a result of flight + 1 means the redraw is the very
        // next call.
        EXPECT_EQ(IndexOf(calls, "DrawHandMoney 6 1", flight), flight + 1) << k.text;
    }
}

struct DealerCase {
    const char* name;
    std::vector<int> user;
    int up, hole;
    Money insurance;
    bool dealerBlackjack;
    std::vector<std::string> flights;
};

// Through the play-out: a blackjack paid at once, an insured 21 tied with the dealer's blackjack
// (the insurance pays from its place), a win at the settlement (its chips fly once, not again as a
// payout).
TEST(ChipFlights, PayoutsFromTheRackAndTheInsurancePlace) {
    // A bet of 10 pays 15 for the blackjack and 10 for 19 against 18. The insured 21 gets just the
    // 5 from the insurance place, as the hand itself ties.
    const DealerCase cases[] = {
        {"blackjack", {1, 13}, 9, 7, Money(), false, {"MoveChips -1 6 15.00 0 0"}},
        {"insured tie", {10, 5, 6}, 1, 13, Dollars(5), true, {"MoveChips 0 6 5.00 0 0"}},
        {"win", {10, 9}, 10, 8, Money(), false, {"MoveChips -1 6 10.00 0 0"}},
    };
    for (const DealerCase& k : cases) {
        RoundFixture f;
        f.Seat(kUser, SeatKind::Human, 10, k.user[0], k.user[1]);
        // A hand has ten card slots, so hand 6 starts at slot 60 and its third card goes in slot
        // 62.
        if (k.user.size() > 2) f.Place(kUser * 10 + 2, k.user[2]);
        SetBet(f.table.Bets, 5, kUser, k.insurance);
        f.Dealer(k.up, k.hole);
        f.table.DealerHasBlackjack = k.dealerBlackjack;
        f.Shoe({});
        PlayOutStop stop = f.Play();
        // A hand that needs a decision stops the play-out; standing carries it on to the end of
        // the round. The blackjack needs none.
        if (stop == PlayOutStop::AwaitingUser) stop = f.Stand();
        EXPECT_EQ(stop, PlayOutStop::RoundOver) << k.name;
        EXPECT_EQ(f.view.CallsOf("MoveChips"), k.flights) << k.name;
        const auto& calls = f.view.Calls();
        const int flight = IndexOf(calls, "MoveChips");
        ASSERT_GE(flight, 0) << k.name;
        EXPECT_EQ(IndexOf(calls, "DrawHandMoney 6 1", flight), flight + 1) << k.name;
    }
}

// Hands 18 and 24 take the double one chip width to the side, the split hands 19 and 25 take it at
// no sideways offset. Both raise it by half the chip height, with halves rounded to the even
// number.
TEST(ChipFlights, DoubleLandsBesideTheBetOrOnASplitHand) {
    const struct {
        int hand, w, h;
        ChipOffset at;
    } cases[] = {
        {18, 40, 30, {40, -15}},
        {19, 40, 30, {0, -15}},
        {24, 33, 25, {33, -12}},  // 12.5 to the even 12
        {25, 41, 31, {0, -16}},   // 15.5 to the even 16
    };
    for (const auto& k : cases)
        EXPECT_EQ(DoubleChipOffset(k.hand, k.w, k.h), k.at) << k.hand << " " << k.h;
}

TEST(ChipFlights, DoubleAndSplitChipsComeFromTheBankroll) {
    using testing::HandPlayTable;
    const struct {
        const char* name;
        bool split;
        const char* flight;
    } cases[] = {
        {"double", false, "MoveChips -2 18 10.00 40 -15"},
        {"split", true, "MoveChips -2 19 10.00 0 0"},
    };
    for (const auto& k : cases) {
        HandPlayTable t;
        t.layout.ChipSize = {40, 30};
        // The second 8 is 13 card numbers higher, which makes a pair that can be split; 5 and 6
        // give a hand to double.
        t.Deal(k.split ? std::vector<int>{8, 8 + 13} : std::vector<int>{5, 6}, {3, testing::kTen});
        t.Begin();
        t.view.Clear();
        if (k.split)
            t.Play().Split();
        else
            t.Play().Double();
        const auto flights = t.view.CallsOf("MoveChips");
        ASSERT_EQ(flights, std::vector<std::string>{k.flight}) << k.name;
        const auto& calls = t.view.Calls();
        const int flight = IndexOf(calls, "MoveChips");
        const std::string drawn = std::string("DrawHandMoney ") + (k.split ? "19" : "18") + " 1";
        // Other calls may stand between the flight and this redraw, so just the order is checked.
        EXPECT_GT(IndexOf(calls, drawn, flight), flight) << k.name;
        const int bankroll = IndexOf(calls, "DrawBankroll");
        if (!k.split) {
            // The test for bankroll >= 0 matters: a missing redraw gives -1, which would pass as
            // being before the flight.
            EXPECT_TRUE(bankroll >= 0 && bankroll < flight) << k.name;
        }
    }
}

}  // namespace
}  // namespace ovanta
