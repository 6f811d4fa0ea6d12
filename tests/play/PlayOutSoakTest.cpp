#include <gtest/gtest.h>

#include "play/FullRound.h"
#include "play/HandActions.h"
#include "play/RoundFixture.h"
#include "round/DealOrder.h"
#include "round/ShoeRules.h"
#include "support/FullRoundHarness.h"

namespace ovanta {
namespace {

constexpr int kSoakUser = 6;
constexpr int kDecks = 6;
constexpr int kCards = kDecks * 52;

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

// Basic strategy without doubles and splits: stand on hard 17, on 12-16 against 2-6 (hit 12
// against 2 and 3), on soft 19, and on soft 18 against 2-8.
bool BasicHit(HandTotals hand, int up) {
    const bool soft = hand.Best != hand.Hard;
    if (soft) return hand.Best <= 17 || (hand.Best == 18 && (up == 1 || up >= 9));
    if (hand.Best >= 17) return false;
    if (hand.Best <= 11) return true;
    if (hand.Best == 12) return !(up >= 4 && up <= 6);
    return !(up >= 2 && up <= 6);
}

// What a hand must have won or lost against the dealer, in half bets, from the cards alone.
int ExpectedHalves(const TableModel& t, int hand, const OptionFlags& o, bool doubled) {
    const int slot = hand * 10;
    HandPlaces player = PlacesAt(t.HandCardCopy, slot);
    std::array<std::int16_t, 10> values{};
    for (int i = 0; i < 10; ++i)
        values[At(i)] = static_cast<std::int16_t>(player[At(i)] ? CardPointValue(player[At(i)]) : 0);
    std::array<std::int16_t, 10> dealerValues{};
    for (int i = 0; i < 10; ++i)
        dealerValues[At(i)] =
            static_cast<std::int16_t>(t.HandCardCopy[At(i)] ? CardPointValue(t.HandCardCopy[At(i)]) : 0);
    const HandTotals p = TotalHand(HandPlaces(values), TotalFor::Player, o);
    const HandTotals d = TotalHand(HandPlaces(dealerValues), TotalFor::Dealer, o);
    const bool playerBj = p.Best == 21 && values[2] == 0;
    const bool dealerBj = d.Best == 21 && dealerValues[2] == 0;
    const int unit = doubled ? 4 : 2;
    if (p.Best > 21) return -unit;
    if (playerBj && !dealerBj) return 3;
    if (dealerBj) return playerBj ? 0 : -unit;
    if (d.Best > 21 || p.Best > d.Best) return unit;
    return p.Best == d.Best ? 0 : -unit;
}

Money HandMoney(const TableModel& t, int hand) {
    Money sum;
    for (int kind = 0; kind < BetsTable::kKinds; ++kind)
        sum += t.Bets(kind, hand);
    return sum;
}

int ShoeLeft(const TableModel& t) {
    int n = 0;
    for (std::int16_t code : t.ShoeState.ShoeCards)
        n += code != 0 ? 1 : 0;
    return n;
}

// The fixture's table with the round's own composition: the user's hands go through the hand
// actions, the rest of the round through the play-out the table runs.
struct Soak : RoundFixture {
    Soak() : context(Context()), engine(context, RoundSettings{}), round(context, engine, Records()) {
        // The round's own steps go to the full round; every question is answered Yes.
        steps.OnFinishHand = {};
        host.AnswerWhenEmpty = true;
        for (int s = 2; s <= 7; ++s)
            layout.SeatMayDouble[At(s)] = -1;
        round.Flow().Settle.PayoffDelay = 0;
        round.Flow().Delays = {0, 0, 0};
        round.PlayState().DealerErrorSetting = 0;
    }
    PlayCheckRecords Records() { return {tallies, errorTables, checkState}; }

    PlayCheckTallies tallies;
    ErrorTablesRecord errorTables;
    PlayCheckState checkState;
    RoundContext context;
    RoundEngine engine;
    FullRound round;

    void Shuffle() {
        FilledShoe filled = FillShoeCards(kDecks, false);
        ShuffleCards(filled.ShoeCards, random);
        table.ShoeState.ShoeCards = filled.ShoeCards;
        table.ShoeState.CardsDealt = 0;
        table.TrayCards = 0;
    }

    // What the deal does before the cards: the last round's money comes off the table, the round's
    // flags start again, the bets go down.
    void NewRound() {
        for (int kind = 0; kind < BetsTable::kKinds; ++kind)
            table.Bankroll += table.Bets(kind, kSoakUser);
        table.Bets = BetsTable{};
        table.DealerHasBlackjack = table.DealerBlackjackCopy = table.DealerMayHaveBlackjack = false;
        table.SeatSplitCount = {};
        table.SeatSurrendered = {};
        table.DoubleCardSideways = {};
        table.HandLogRecords = {};
        table.LastHandToPlay = kLastSeatHand;
        table.RotationWrapped = false;
        table.HandCardCopy = {};
        table.SeatKinds = {};
        table.SeatKinds[kSoakUser] = SeatKind::Human;
        table.UserSpots.First = kSoakUser;
        SetBet(table.Bets, 2, kSoakUser, Money::FromWhole(10));
        table.Bankroll -= Money::FromWhole(10);
        for (int s = 2; s <= 7; ++s) {
            table.SeatKinds[At(s * 6)] = SeatKind::Computer;
            SetBet(table.Bets, 2, s * 6, Money::FromWhole(5 * s));
        }
        table.HandInProgress = true;
        view.Clear();
        waits.ClearCalls();
    }

    void Deal() {
        const DealPlan plan = PlanInitialDeal(table, options, DealPlanInputs{}, PeekFlips{}, random);
        CountContext counting{count, inputs, strategy, player};
        for (const DealStep& step : plan.Steps)
            ASSERT_TRUE(DealCardToSlot(table, counting, step.Slot, step.Face).Dealt);
        table.FirstToAct[1] = static_cast<std::int16_t>(plan.FirstToAct);
        table.SetCurrentHand(plan.FirstToAct - 1);
        // The dealer peeks under an ace or a ten.
        const HandTotals dealer = TotalHand(table, 0, TotalFor::Dealer, options);
        table.DealerHasBlackjack = dealer.Best == 21;
    }

    // The user's hand by basic strategy, clicked through the hand actions.
    void PlayUser() {
        HandPlay& play = round.Play();
        for (int guard = 0; round.AwaitingUser() && guard < 12; ++guard) {
            const HandTotals totals = TotalHand(table, table.CurrentHand * 10, TotalFor::Player, options);
            if (BasicHit(totals, table.HandCardValues[0]))
                play.Hit();
            else
                play.Stand();
        }
        ASSERT_FALSE(round.AwaitingUser());
    }
};

TEST(PlayOutSoak, TenThousandRoundsAccountForEveryCardAndDollar) {
    Soak f;
    f.Shuffle();
    std::size_t rows = 0;
    for (int round = 0; round < 10000; ++round) {
        f.options.Set(Opt::DealerHitsSoft17, round >= 5000);
        if (ShoeLeft(f.table) < 80) f.Shuffle();
        f.NewRound();
        const Money bankroll = f.table.Bankroll + Money::FromWhole(10);
        std::array<Money, kHandSlots> staked{};
        for (int h = kSoakUser; h <= 42; h += 6)
            staked[At(h)] = f.table.Bets(2, h);
        f.Deal();
        if (HasFatalFailure()) return;
        const PlayOutStop first = f.round.PlayOut();
        if (first == PlayOutStop::AwaitingUser) f.PlayUser();
        if (HasFatalFailure()) return;
        ASSERT_FALSE(f.table.HandInProgress) << "round " << round;

        // Cards: shoe + table + tray.
        ASSERT_EQ(ShoeLeft(f.table) + CardsOnTable(f.table) + f.table.TrayCards, kCards) << "round " << round;
        ASSERT_EQ(CardsOnTable(f.table), 0);
        // Money: each hand moved by what its cards say, and the user's bankroll by the same.
        for (int h = kSoakUser; h <= 42; h += 6) {
            const bool doubled = f.table.DoubleCardSideways[At(h)] == 1;
            const int halves = ExpectedHalves(f.table, h, f.options, doubled);
            const Money net = HandMoney(f.table, h) - staked[At(h)] - (doubled ? staked[At(h)] : Money());
            ASSERT_EQ(net, staked[At(h)].MulDiv(halves, 2))
                << "round " << round << " hand " << h << " halves " << halves;
        }
        ASSERT_EQ(f.table.Bankroll + HandMoney(f.table, kSoakUser) - bankroll,
                  Money::FromWhole(10).MulDiv(ExpectedHalves(f.table, kSoakUser, f.options, false), 2));
        // One Log row per finished human hand.
        ++rows;
        ASSERT_EQ(f.log.Rows.size(), rows) << "round " << round;
    }
}

}  // namespace
}  // namespace ovanta
