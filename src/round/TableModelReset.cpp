/*
 * Resets the card, seat and bet state of a TableModel and moves stakes between the bet table and
 * the bankrolls. Everything works on the model passed in; nothing is kept between calls. Around a
 * rebuild the order matters: ReturnBetsBeforeLayout must run while the model still holds the old
 * seats and bets, TakeLayoutSeats then replaces the seats and clears bets, and PutBackUserStakes
 * comes last, with a copy of the bets taken before the first step.
 */
#include "round/TableModelReset.h"

namespace ovanta {

namespace {

// The user's seats (1..7), 0 for a seat not played.
std::array<int, 3> UserSeatsOf(const UserSeats& spots) {
    return {SeatOfHand(spots.First), SeatOfHand(spots.Second), SeatOfHand(spots.Third)};
}

}  // namespace

void ResetTableModelAtStart(TableModel& model) {
    model.TableAway = false;
    model.DragState = DragStates::Idle;
    model.GameStarted = false;
    model.ShoeState.CardsDealt = Shoe::kForceShuffle;
    model.StepAllowed = true;
    model.HandInProgress = false;
    model.ContinueRequested = false;
    model.ActionBetKinds = {10, 14};
    model.SettleKindBase = 0;
}

void ClearTableCards(TableModel& model) {
    model.HandCardCodes.fill(0);
    model.SlotMarks.fill(0);
    model.HandCardValues.fill(0);
    model.HandCardSeen.fill('N');
}

void ResetHandsForDeal(TableModel& model) {
    // The codes in HandCardCodes are not touched here, unlike in ClearTableCards and
    // ForgetTableCards.
    model.HandCardSeen.fill('N');
    model.SlotMarks.fill(0);
    model.HandCardValues.fill(0);
    for (int hand = kFirstSeatHand; hand <= kLastSeatHand; ++hand) {
        const auto h = static_cast<std::size_t>(hand);
        model.DoubledHand[h] = 0;
        // Split kinds last for one round. Other kinds stay, so the same seats are in place for the
        // next deal.
        if (model.SeatKinds[h] == SeatKind::HumanSplit || model.SeatKinds[h] == SeatKind::ComputerSplit)
            model.SeatKinds[h] = SeatKind::Empty;
    }
    model.DragState = DragStates::Idle;
    model.HandInProgress = true;
    model.ContinueRequested = false;
}

void ForgetTableCards(TableModel& model) {
    model.HandCardCodes.fill(0);
    model.SlotMarks.fill(0);
    model.HandCardValues.fill(0);
    model.HandCardCopy.fill(0);
}

void TakeLayoutSeats(const SeatAssignment& seats, int seatCount, TableModel& model) {
    model.SeatKinds = seats.SeatKinds;
    model.UserSpots = seats.UserSpots;
    model.SeatCount = static_cast<std::int16_t>(seatCount);
    model.Bets.ClearForLayout();
}

SeatAssignment SeatsOf(const TableModel& model) {
    return {model.SeatKinds, model.UserSpots};
}

void ReturnUserBetsToBankroll(TableModel& model, RebuildKeeps keeps) {
    // With only Tips set, kind 6 stays on the table while 8 and 9 are paid back; the default keeps
    // nothing.
    const auto kept = [keeps](int kind) {
        return (kind == 6 && keeps.Tips) || ((kind == 8 || kind == 9) && keeps.SideBets);
    };
    for (int seat : UserSeatsOf(model.UserSpots)) {
        if (seat == 0) continue;
        for (int hand = FirstHandOfSeat(seat); hand < FirstHandOfSeat(seat) + 6; ++hand) {
            for (int kind = 0; kind < BetsTable::kKinds; ++kind) {
                if (kind == 5 || kind == 7 || kept(kind)) continue;
                model.Bankroll += model.Bets(kind, hand);
                // Emptying the place right after the credit keeps the total money unchanged, and a
                // second pass over it adds nothing.
                model.Bets(kind, hand) = Money();
            }
        }
    }
}

void PutBackUserStakes(const BetsTable& before, TableModel& model) {
    for (int seat : UserSeatsOf(model.UserSpots)) {
        if (seat == 0) continue;
        for (int hand = FirstHandOfSeat(seat); hand < FirstHandOfSeat(seat) + 6; ++hand) {
            for (int kind = 0; kind < BetsTable::kKinds; ++kind) {
                // The kinds the rebuild neither gave back nor cleared stay as they are.
                if (kind == 5 || kind == 7) continue;
                // Only the difference is charged. A main bet of 50 that was paid back is 50 - 0,
                // so 50 leaves the bankroll; a tip of 5 that stayed on the table is 5 - 5 and
                // costs nothing.
                const Money stake = before(kind, hand) - model.Bets(kind, hand);
                model.Bankroll -= stake;
                model.Bets(kind, hand) = before(kind, hand);
            }
        }
    }
}

void StartSessionMoney(TableModel& model, Money startingMoney) {
    model.Bankroll = startingMoney;
    // All three user seats: stakes left on the third would carry money into the new session.
    for (int seat : UserSeatsOf(model.UserSpots)) {
        // These stakes are dropped, not paid back, because Bankroll is already the full starting
        // money.
        if (seat != 0) model.Bets.ClearSeat(seat);
    }
}

std::array<Money, 21> LastBetsOf(const BetsTable& bets, const UserSeats& userSpots) {
    std::array<Money, 21> last{};
    const auto put = [&](int slot, int kind, int hand) {
        // Hand 0 means an unplayed seat, so its slot keeps the default amount and hand slot 0 is
        // not read.
        if (hand != 0) last[static_cast<std::size_t>(slot)] = bets(kind, hand);
    };
    put(LastBetSlot::FirstSeatMain, 2, userSpots.First);
    put(LastBetSlot::SecondSeatMain, 2, userSpots.Second);
    put(LastBetSlot::ThirdSeatMain, 2, userSpots.Third);
    put(LastBetSlot::FirstSeatAction2, BetsTable::kActionBetKinds[0] + 2, userSpots.First);
    put(LastBetSlot::FirstSeatAction3, BetsTable::kActionBetKinds[1] + 2, userSpots.First);
    // The position in this list is the offset within a seat's extras: kind 5 at 0, 8 at 1, 9 at 2.
    const std::array<int, 3> extras = {5, 8, 9};
    for (std::size_t i = 0; i < extras.size(); ++i) {
        const int offset = static_cast<int>(i);
        put(LastBetSlot::FirstSeatExtras + offset, extras[i], userSpots.First);
        put(LastBetSlot::SecondSeatExtras + offset, extras[i], userSpots.Second);
        put(LastBetSlot::ThirdSeatExtras + offset, extras[i], userSpots.Third);
    }
    return last;
}

void ReturnBetsBeforeLayout(TableModel& model, RebuildKeeps keeps) {
    ReturnUserBetsToBankroll(model, keeps);
    for (int seat = 1; seat <= 7; ++seat) {
        // The second bound ends a seat's six-slot range at the end of the hand slots, before .at()
        // could throw.
        for (int hand = FirstHandOfSeat(seat); hand < FirstHandOfSeat(seat) + 6 && hand < kHandSlots;
             ++hand) {
            const auto kind = model.SeatKinds.at(static_cast<std::size_t>(hand));
            if (kind != SeatKind::Computer && kind != SeatKind::ComputerSplit) continue;
            for (int k = 0; k < BetsTable::kKinds; ++k) {
                if (k >= 5 && k <= 9) continue;  // the layout keeps these
                // Seats count from 1 and bankrolls from 0, so seat 7 is paid into entry 6.
                model.SeatBankrolls.at(static_cast<std::size_t>(seat - 1)) += model.Bets(k, hand);
                model.Bets(k, hand) = Money();
            }
        }
    }
}

}  // namespace ovanta
