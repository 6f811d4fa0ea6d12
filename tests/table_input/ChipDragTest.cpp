#include <gtest/gtest.h>

#include "base/Random.h"
#include "engine/OptionNumbers.h"
#include "layout/LayoutTestSupport.h"
#include "table_input/ChipDrag.h"

namespace ovanta {
namespace {

namespace O = Opt;

Money WChipDrag(std::int64_t whole) {
    return Money::FromWhole(whole);
}

// A six-seat table with the dealer at the top, the user at seats 3 and 4, in the betting phase.
class ChipDragTest : public ::testing::Test {
  protected:
    ChipDragTest() : layout(BuildFresh(0, 1)) {
        const SeatAssignment seats = AssignSeats(MakeInputs(0, 1));
        table.SeatKinds = seats.SeatKinds;
        table.UserSpots = seats.UserSpots;
        table.GameStarted = true;
        table.Bankroll = WChipDrag(1000);
        counts.fill(8);
    }
    ChipInputContext Context() {
        ChipInputContext c{
            .Layout = layout, .Options = options, .ChipValue = values, .BankChipCounts = counts};
        c.StackTop = [this](int hand, int) { return layout.BetPos(hand).Y - 2 * layout.ChipStep; };
        return c;
    }
    Money Everything() const { return table.Bankroll + table.Bets.Total() + held.HeldValue; }
    double ChipW() const { return layout.ChipSize.Width; }
    double ChipH() const { return layout.ChipSize.Height; }

    TableLayout layout;
    TableModel table;
    OptionFlags options;
    ChipValues values = StandardChipValues(false);
    std::array<int, 7> counts{};
    HeldChipsState held;
};

// Chips lifted off a bankroll stack: as many as lie from the pressed chip up, never more than the
// stack nor fewer than one, and the bankroll gives their value.
TEST_F(ChipDragTest, ChipsComeOffTheStackUnderThePointer) {
    const double s = layout.ChipStep;
    int checked = 0;
    for (int g = 0; g <= 6; ++g) {
        SCOPED_TRACE(g);
        const Point16 at = layout.BankPos[static_cast<std::size_t>(g)];
        if (at.X == 0 && at.Y == 0) continue;
        for (const auto& [dy, expected] : {std::pair{-5 * s, 4}, {ChipH() - 1, 8}, {-40 * s, 1}}) {
            held = {};
            counts.fill(8);
            table.Bankroll = WChipDrag(1000);
            auto context = Context();
            const PressResult r = LeftPress(context, table, held, at.X + ChipW() / 2, at.Y + ChipH() + dy);
            if (r.What != PressResult::Kind::TookBankChips || r.Stack != g) continue;  // stacks overlap
            EXPECT_EQ(held.HeldCount, expected) << dy;
            EXPECT_EQ(counts[static_cast<std::size_t>(g)], 8 - expected);
            EXPECT_EQ(held.HeldValue, values[static_cast<std::size_t>(6 - g)] * expected);
            EXPECT_EQ(table.Bankroll + held.HeldValue, WChipDrag(1000));
            ++checked;
        }
    }
    EXPECT_GE(checked, 8) << "most stacks are reached by their own chips";
}

// Released on the betting circle the chips become the main bet; released nowhere they fly back.
TEST_F(ChipDragTest, ChipsDropOnTheCircleOrGoBack) {
    auto context = Context();
    const int spot = table.UserSpots.First;
    held.HeldFrom = 2;
    held.HeldCount = 3;
    held.HeldValue = WChipDrag(75);
    table.Bankroll -= WChipDrag(75);
    counts[2] -= 3;
    const Point16 bet = layout.BetPos(spot);
    const DropTarget onCircle = FindDropTarget(context, table, 2, bet.X + ChipW(), bet.Y);
    ASSERT_EQ(onCircle.What, DropTarget::Kind::MainBet);
    EXPECT_EQ(onCircle.Hand, spot);
    EXPECT_EQ(PlaceHeldChips(context, table, held, 2, onCircle), "");
    EXPECT_EQ(table.Bets(2, spot), WChipDrag(75));
    EXPECT_EQ(held.HeldFrom, HeldSource::Nothing);
    EXPECT_EQ(held.HeldValue, Money());

    held.HeldFrom = 2;
    held.HeldCount = 3;
    held.HeldValue = WChipDrag(75);
    table.Bankroll -= WChipDrag(75);
    counts[2] -= 3;
    const DropTarget nowhere = FindDropTarget(context, table, 2, 5, 5);
    EXPECT_EQ(nowhere.What, DropTarget::Kind::None);
    ReturnHeldChips(context, table, held, 2);
    EXPECT_EQ(counts[2], 5) << "the chips taken go back on their own stack";
    EXPECT_EQ(table.Bankroll + table.Bets.Total(), WChipDrag(1000));
}

TEST(ChipDrag, ReturnStackByWhereTheChipsCameFrom) {
    const struct {
        int Saved;
        std::int64_t Value;
        int Stack;
    } cases[] = {{HeldSource::LiftedBet, 25, 2},  {HeldSource::LiftedBet, 99, 2},
                 {HeldSource::LiftedBet, 100, 4}, {HeldSource::LiftedBet, 4, 1},
                 {HeldSource::Stake, 5, 2},       {3, 500, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(ReturnStackFor(c.Saved, Money::FromWhole(c.Value)), c.Stack) << c.Saved << ' ' << c.Value;
}

// Insurance is half the bet with a quarter dropped; a Bust Out stake is the whole bet.
TEST_F(ChipDragTest, InsuranceStakeTakenDuringTheOffer) {
    const struct {
        Money Bet;
        bool BustOut;
        Money Stake;
    } cases[] = {{WChipDrag(10), false, WChipDrag(5)},
                 {Money::FromCents(450), false, WChipDrag(2)},
                 {Money::FromCents(550), false, Money::FromCents(250)},
                 {WChipDrag(10), true, WChipDrag(10)}};
    const int spot = table.UserSpots.First;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stake.ToDouble());
        held = {};
        table.Bets.Clear();
        table.Bets(2, spot) = c.Bet;
        table.HandCardValues[static_cast<std::size_t>(FirstCardSlotOf(spot))] = 10;
        table.InsuranceOfferOpen = true;
        table.HandInProgress = true;
        table.Bankroll = WChipDrag(1000);
        auto context = Context();
        context.BustOutOfferOpen = c.BustOut;
        const Point16 bank = layout.BankPos[3];
        const PressResult r = LeftPress(context, table, held, bank.X + ChipW() / 2, bank.Y);
        ASSERT_EQ(r.What, PressResult::Kind::TookStake);
        EXPECT_EQ(held.HeldChips, c.Stake);
        EXPECT_EQ(table.Bankroll, WChipDrag(1000) - c.Stake);
        EXPECT_EQ(table.DragState, DragStates::ChipsHeld);
    }
}

TEST_F(ChipDragTest, SideBetLimits) {
    options.Set(O::Super7s);
    auto context = Context();
    const int spot = table.UserSpots.First;
    const auto drop = [&](Money amount) {
        held.HeldFrom = HeldSource::LiftedBet;
        held.HeldValue = amount;
        table.Bankroll -= amount;
        return PlaceHeldChips(context, table, held, HeldSource::LiftedBet, {DropTarget::Kind::SideB, spot});
    };
    EXPECT_EQ(drop(WChipDrag(2)), "Special 7's bet must be $1.");
    EXPECT_EQ(drop(WChipDrag(1)), "");
    EXPECT_EQ(drop(WChipDrag(1)), "Special 7's bet must be $1.") << "the ring would hold $2";
    EXPECT_EQ(table.Bets(9, spot), WChipDrag(1));
    EXPECT_EQ(table.Bankroll + table.Bets.Total(), WChipDrag(1000));

    options.Set(O::Super7s, false).Set(O::TwentyOneMadness);
    EXPECT_EQ(drop(WChipDrag(5)), "21 Madness bet must be $5 or less.") << "$1 already lies there";
    EXPECT_EQ(drop(WChipDrag(4)), "");
}

// The felt marks the left ring "U" (or "R", or the one ring of a one-ring game) and the right ring
// "O" (or "B"): a chip dropped there makes that ring's bet, kind 9 left and kind 8 right. With
// one ring, the right side belongs to the main circle.
TEST_F(ChipDragTest, SideBetsGoToTheRingTheFeltMarks) {
    const int spot = table.UserSpots.First;
    const SideBetRing ring = layout.SideBetPos[0];
    const double y = ring.RingY * layout.FeltFactor;
    const struct {
        int option;
        double x;
        DropTarget::Kind kind;
    } cases[] = {
        {O::OverUnder13, static_cast<double>(ring.FirstX), DropTarget::Kind::SideB},   // Under
        {O::OverUnder13, static_cast<double>(ring.SecondX), DropTarget::Kind::SideA},  // Over
        {O::RedBlack, static_cast<double>(ring.FirstX), DropTarget::Kind::SideB},      // Red
        {O::RedBlack, static_cast<double>(ring.SecondX), DropTarget::Kind::SideA},     // Black
        {O::RoyalMatch, static_cast<double>(ring.FirstX), DropTarget::Kind::SideB},    // the one ring drawn
        {O::RoyalMatch, static_cast<double>(ring.SecondX),
         DropTarget::Kind::MainBet},  // no ring there: the circle's zone
    };
    for (const auto& c : cases) {
        options = OptionFlags{};
        options.Set(c.option);
        const DropTarget target = FindDropTarget(Context(), table, 1, c.x, y);
        EXPECT_EQ(target.What, c.kind) << c.option << " at " << c.x;
        EXPECT_EQ(target.Hand, spot);
    }
}

// A side bet gathers the split hands' chips and the first two slots' winnings into the main bet,
// and an Over bet sends chips on the Under ring back to the bankroll.
TEST_F(ChipDragTest, SideBetGathersTheSeatsChips) {
    options.Set(O::OverUnder13);
    auto context = Context();
    const int spot = table.UserSpots.First;
    table.Bets(2, spot) = WChipDrag(10);
    table.Bets(2, spot + 2) = WChipDrag(10);
    table.Bets(3, spot) = WChipDrag(10);
    table.SeatKinds[static_cast<std::size_t>(spot + 2)] = SeatKind::HumanSplit;
    table.Bets(9, table.UserSpots.Second) = WChipDrag(5);
    held.HeldFrom = 1;
    held.HeldValue = WChipDrag(5);
    table.Bankroll -= WChipDrag(5);
    EXPECT_EQ(PlaceHeldChips(context, table, held, 1, {DropTarget::Kind::SideA, spot}), "");
    EXPECT_EQ(table.Bets(2, spot), WChipDrag(30));
    EXPECT_EQ(table.Bets(2, spot + 2), Money());
    EXPECT_EQ(table.Bets(3, spot), Money());
    EXPECT_EQ(table.SeatKinds[static_cast<std::size_t>(spot + 2)], SeatKind::Empty);
    EXPECT_EQ(table.Bets(9, table.UserSpots.Second), Money());
    EXPECT_EQ(table.Bets(8, spot), WChipDrag(5));
    EXPECT_EQ(table.Bankroll + table.Bets.Total(), WChipDrag(1000) + WChipDrag(35))
        << "the $5 Under bet came home";
}

// During the user's decision a press starts a gesture and lifts nothing; while input is blocked
// nothing happens at all.
TEST_F(ChipDragTest, PressDuringPlayStartsAGesture) {
    const int spot = table.UserSpots.First;
    table.Bets(2, spot) = WChipDrag(10);
    table.HandInProgress = true;
    auto context = Context();
    context.HitEnabled = context.StandEnabled = true;
    const Point16 bet = layout.BetPos(spot);
    EXPECT_EQ(LeftPress(context, table, held, bet.X + ChipW(), bet.Y).What, PressResult::Kind::Gesture);
    EXPECT_EQ(held.GestureBox[0], bet.X + layout.ChipSize.Width);
    EXPECT_EQ(table.Bets(2, spot), WChipDrag(10));
    context.InputBlocked = true;
    held = {};
    EXPECT_EQ(LeftPress(context, table, held, bet.X + ChipW(), bet.Y).What, PressResult::Kind::Ignored);
}

// Presses and releases anywhere, in any state, never make or lose money.
TEST_F(ChipDragTest, MoneyIsKeptThroughAnyPressAndRelease) {
    RandomEngine random(7);
    options.Set(O::TippingAllowed).Set(O::OverUnder13).Set(O::TwentyOneMadness);
    const Money start = Everything();
    for (int i = 0; i < 20000; ++i) {
        table.HandInProgress = random.Uniform(0, (4) - 1) == 0;
        table.InsuranceOfferOpen = table.HandInProgress && random.Uniform(0, (3) - 1) == 0;
        auto context = Context();
        context.DoubleEnabled = table.HandInProgress && random.Uniform(0, (2) - 1) == 0;
        table.SetCurrentHand(table.UserSpots.First);
        const double x = random.Uniform(0, (layout.TableSize.Width) - 1);
        const double y = random.Uniform(0, (layout.TableSize.Height) - 1);
        if (held.HeldFrom == HeldSource::Nothing) {
            LeftPress(context, table, held, x, y);
        } else {
            const int saved = held.HeldFrom;
            const DropTarget target = FindDropTarget(context, table, saved, x, y);
            if (target.What == DropTarget::Kind::DoubleOrSplit ||
                target.What == DropTarget::Kind::Surrender || target.What == DropTarget::Kind::EarlySurrender)
                ReturnHeldChips(context, table, held, saved);
            else
                PlaceHeldChips(context, table, held, saved, target);
            EXPECT_EQ(held.HeldFrom, HeldSource::Nothing);
        }
        ASSERT_EQ(Everything(), start) << "step " << i;
        if (held.HeldFrom == HeldSource::Nothing) {
            ASSERT_EQ(held.HeldValue, Money());
        }
    }
}

}  // namespace
}  // namespace ovanta
