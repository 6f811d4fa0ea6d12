/*
 * Settles one player hand against one dealer hand. SettleHand copies the hand's bets into a Work
 * object, decides the result there and returns the list of changed cells, leaving the table
 * untouched. Results are sought in a fixed order: surrender, wins by card count or a 21,
 * three-card bonuses, then the comparison of totals. Insurance is settled on the same working copy
 * along the way, and a simulated dealer mistake may be drawn where the options allow one.
 * ApplyHandSettlement then writes the changes, and FlySettlementChips moves the chips the result
 * names.
 */
#include "play/HandSettlement.h"

#include <algorithm>

#include "base/Rounding.h"
#include "engine/OptionNumbers.h"
#include "play/DealerRules.h"
#include "play/TurnHandOver.h"
#include "round/BetAmounts.h"
#include "round/HandRules.h"
#include "round/TableModel.h"
#include "round/TableView.h"

namespace ovanta {

namespace {

// The hand's money while it is settled, with what the settlement reports besides.
struct Work {
    const TableModel& table;
    const DealerHandFacts& facts;
    const OptionFlags& options;
    RandomEngine& random;
    HandSettlement& out;
    int hand;
    int h;  // kind offset of the dealer hand
    // Working copy of the hand's bets, indexed by kind. Cells h + 2 and h + 3 hold the stake and
    // payout against this dealer hand, 5 the insurance stake, 6 and 7 the tip and its payout.
    std::array<Money, BetsTable::kKinds> w{};
    int n = 0;
    bool blackjack = false;

    Money& operator[](int kind) { return w[static_cast<std::size_t>(kind)]; }
    bool On(int option) const { return options.On(option); }
    // One simulated error at a time: neither one still pending from before nor one recorded by
    // this settlement may exist.
    bool ErrorFree() const { return !facts.ErrorPending && !out.NewError; }

    void RecordError(DealerErrorKind kind, Money shortfall) {
        PendingDealerError e;
        e.Hand = static_cast<std::int16_t>(hand);
        e.Kind = kind;
        e.Shortfall = shortfall;
        // The hand's own Log row is written after this settlement and attached then; the row
        // written last is an earlier hand's, which a Foul claim must not correct.
        out.NewError = e;
    }

    Money ActionShare() const {
        return facts.ActionBetAmounts[static_cast<std::size_t>(std::clamp(facts.DealerHandNumber, 1, 3) - 1)];
    }

    // Under Multiple Action each dealer hand takes its own share of the stake; the rest waits.
    void ShrinkInsurance() {
        // Insurance is half the bet, so a share of 10 takes 5 off the stake: 15 becomes 10, then
        // 5, then nothing over three dealer hands. The floor covers a share larger than what is
        // left.
        Money& stake = (*this)[5];
        if (On(Opt::MultipleAction)) {
            stake = TrimToHalf(stake - ActionShare().MulDiv(1, 2));
            if (stake < Money()) stake = Money();
        } else {
            stake = Money();
        }
    }

    // Insurance returns the stake plus 2 to 1, three times the stake in all: 5 adds 15 to cell 3.
    // Under Multiple Action the same sum comes from the bet share, 10 times 3/2 = 15, because the
    // stake cell also holds money for later dealer hands.
    void InsuranceWin() {
        out.logins = 'W';
        if (On(Opt::MultipleAction)) {
            (*this)[h + 3] += ActionShare().MulDiv(3, 2);
            ShrinkInsurance();
            return;
        }
        // The draw stands last, so a random number is used up only when an error is possible;
        // moving it forward would change the sequence of later draws.
        const bool error = On(Opt::InsurancePayoffErrors) && !On(Opt::NoBlackjackBonus) && ErrorFree() &&
                           facts.DealerErrorRate / 1.5 > random.Rnd();
        if (error) {
            RecordError(DealerErrorKind::InsuranceMispaid, InsuranceMispaidShortfall((*this)[5]));
            (*this)[3] += 2 * (*this)[5];
        } else {
            (*this)[3] += 3 * (*this)[5];
        }
        (*this)[5] = Money();
    }

    // Goes by the stake on the user's first spot, not by this hand's own. It must run before
    // ShrinkInsurance: when this hand is that spot, the working cell is read, and shrinking may
    // have emptied it.
    void InsuranceLossMark() {
        const int first = table.UserSpots.First;
        const Money firstStake = first == hand ? (*this)[5] : (first > 0 ? table.Bets(5, first) : Money());
        if (firstStake > Money()) out.logins = 'L';
    }

    // Callers fill the payout cell first: a Multiple Action insurance win adds to h + 3, and
    // assigning the payout afterwards would wipe it out.
    void SettleInsurance() {
        if ((*this)[5] > Money() && facts.DealerHasBlackjack) {
            InsuranceWin();
        } else {
            InsuranceLossMark();
            ShrinkInsurance();
        }
    }

    // With settleHand false the stake in h + 2 and the result text stay as they are, for the
    // surrender the caller runs afterwards; insurance is settled either way.
    void SettleLosingHand(bool settleHand) {
        // An insured hand comes out level, hence the push: a bet of 10 is lost, while insurance of
        // 5 brings back 15.
        if ((*this)[5] > Money() && facts.DealerBlackjackCopy) {
            InsuranceWin();
            if (On(Opt::DealerBlackjackWinsAll)) (*this)[h] = Money();
            if (!settleHand) return;
            (*this)[h + 2] = Money();
            out.ResultText = " Push ";
            return;
        }
        InsuranceLossMark();
        if (settleHand) (*this)[h + 2] = Money();
        // Cell h survives a dealer blackjack unless that blackjack wins all.
        if (On(Opt::DealerBlackjackWinsAll) || !facts.DealerHasBlackjack) (*this)[h] = Money();
        ShrinkInsurance();
        (*this)[6] = Money();
        if (!settleHand) return;
        const bool bust = out.PlayerTotal > 21 || (On(Opt::SevenAndAHalf) && out.PlayerTotal > 15);
        out.ResultText = bust ? " Bust " : " Lose ";
    }

    // A won insurance-free hand: the stake of this dealer hand's insurance share is lost.
    void LoseStakeOnWin() {
        if ((*this)[5] > Money()) out.logins = 'L';
        ShrinkInsurance();
    }

    // The stake stays in its cell beside the payout: 10 with factor 2 leaves 10 and adds 20.
    void PayBonus(int mainFactor, int tipFactor) {
        (*this)[h + 3] = (*this)[h + 2] * mainFactor;
        (*this)[7] = (*this)[6] * tipFactor;
        SettleInsurance();
        // Read after the insurance step, so a Multiple Action insurance win travels with the bonus
        // chips.
        out.PayoutChips = (*this)[h + 3];
        out.ResultText = " Bonus ";
    }

    void PayWin() {
        (*this)[h + 3] = (*this)[h + 2];
        (*this)[7] = (*this)[6];
        (*this)[h + 1] = (*this)[h];
    }

    // Codes run in blocks of thirteen per suit: the remainder by 13 is 1 for an ace, 7 for a seven
    // and 11 for a jack, and hearts start at 27.
    std::int16_t Code(int place) const {
        return table.HandCardCodes[static_cast<std::size_t>(FirstCardSlotOf(hand) + place)];
    }

    bool AutomaticWin(int total);
    bool ThreeCardBonus();
    void Compare(int dealerTotal, int limit);
    void Win(int dealerTotal);
    void PayBlackjack();
};

// These wins ignore the dealer's total: under FiveCardsUnbustedWins a five-card 14 beats a dealer
// 20. Returning false passes the hand on to the next rule.
bool Work::AutomaticWin(int p) {
    const int limit = BustLimitFor(options);
    const bool twoToOne =
        (p == 21 && ((n == 5 && On(Opt::FiveCard21Pays2To1)) || (n == 6 && On(Opt::SixCard21Pays2To1)))) ||
        (p == 21 && n >= 5 && On(Opt::FiveOrMoreCard21Pays2To1));
    // Tested first, so a five-card 21 that also meets an even-money rule gets the higher payoff.
    if (twoToOne) {
        PayBonus(2, 2);
        return true;
    }
    // A busted hand that kept its stake never wins by its number of cards.
    const bool win = (p <= limit && ((n == 5 && On(Opt::FiveCardsUnbustedWins)) ||
                                     (n == 6 && On(Opt::SixCardsUnbustedWins)) ||
                                     (n == 7 && On(Opt::SevenCardsUnbustedWins)))) ||
                     (n == 6 && On(Opt::SixCards20OrLessWins) && p <= 20) ||
                     (p == 21 && On(Opt::Player21AlwaysWins) && !blackjack);
    // A blackjack is kept out of Player21AlwaysWins so that it can reach Compare and its own
    // payoff.
    if (!win) return false;
    PayWin();
    SettleInsurance();
    out.ResultText = " Win ";
    return true;
}

bool Work::ThreeCardBonus() {
    std::array<std::int16_t, 3> c = {Code(0), Code(1), Code(2)};
    if (n < 3 || c[0] == 0 || c[1] == 0 || c[2] == 0) return false;
    // Sorting makes the dealing order irrelevant: 21, 19, 20 becomes 19, 20, 21, and 19 % 13 is 6,
    // so this is a suited 6-7-8. A run starting at remainder 6 cannot cross into the next suit.
    std::array<std::int16_t, 3> sorted = c;
    std::sort(sorted.begin(), sorted.end());
    const bool suited678 = sorted[0] % 13 == 6 && sorted[1] == sorted[0] + 1 && sorted[2] == sorted[0] + 2;
    if (suited678 &&
        (On(Opt::Suited678Pays2To1) || (On(Opt::Suited678Pays2To1IfWins) && facts.DealerTotal != 21))) {
        PayBonus(2, 2);
        return true;
    }
    const bool sevens = c[0] % 13 == 7 && c[1] % 13 == 7 && c[2] % 13 == 7;
    if (!sevens) return false;
    // Suited sevens are three equal codes, such as 20, 20, 20. With neither suited option on, they
    // still qualify for the plain sevens rules below.
    if (c[0] == c[1] && c[1] == c[2] && (On(Opt::SuitedSevensPay10To1) || On(Opt::SuitedSevensPay2To1))) {
        const int factor = On(Opt::SuitedSevensPay10To1) ? 10 : 2;
        PayBonus(factor, factor);
        return true;
    }
    if (On(Opt::SevensPay2To1)) {
        PayBonus(2, 2);
        return true;
    }
    // Written out because PayBonus takes whole factors only; a stake of 5 pays 7.50.
    if (On(Opt::SevensPay3To2)) {
        (*this)[h + 3] = TrimToHalf((*this)[h + 2].MulDiv(3, 2));
        (*this)[7] = TrimToHalf((*this)[6].MulDiv(3, 2));
        SettleInsurance();
        out.PayoutChips = (*this)[h + 3];
        out.ResultText = " Bonus ";
        return true;
    }
    return false;
}

void Work::Compare(int d, int limit) {
    const int p = out.PlayerTotal;
    // Tested before the dealer's total, so a busted hand loses even when the dealer busts too.
    if (p > limit) {
        SettleLosingHand(true);
        return;
    }
    if (d <= limit && d > p) {
        const std::int16_t kind = table.SeatKinds[static_cast<std::size_t>(hand)];
        const bool splitOff = kind == SeatKind::HumanSplit || kind == SeatKind::ComputerSplit;
        // Here only the text is set; no cell of the split-off hand changes.
        if (splitOff && facts.DealerHasBlackjack && !On(Opt::DealerBlackjackWinsAll))
            out.ResultText = " Push ";
        else
            SettleLosingHand(true);
        return;
    }
    // The payout cell must be empty, so a hand already paid is not paid twice. A player blackjack
    // also beats a dealer 21 that is no blackjack, though the totals are equal.
    const bool wins =
        (*this)[h + 3] == Money() && ((d < p || d > limit) || (blackjack && !facts.DealerHasBlackjack));
    if (wins) {
        Win(d);
        return;
    }
    // Only a hand already paid arrives here with unequal totals; it leaves without a result text.
    if (d != p) return;
    const bool tieLost = On(Opt::DealerWinsTies) || (On(Opt::DealerWinsTied17) && d == 17) ||
                         (On(Opt::DealerTies17To19Win) && d >= 17 && d <= 19) ||
                         (n >= 3 && facts.DealerHasBlackjack && On(Opt::DealerBlackjackWinsAll));
    if (tieLost) {
        SettleLosingHand(true);
        return;
    }
    // Under Multiple Action the stake left after this dealer hand's share was paid belongs to the
    // dealer hands still to come: it is not lost here.
    const bool insuranceWon = (*this)[5] > Money() && facts.DealerHasBlackjack;
    if (insuranceWon) {
        out.logins = 'W';
        if (On(Opt::MultipleAction)) {
            (*this)[h + 3] += ActionShare().MulDiv(3, 2);
            ShrinkInsurance();
        } else {
            // Noted before the stake cell is emptied, since the chip flight needs the amount.
            out.InsuranceChips = (*this)[5];
            (*this)[3] += 3 * (*this)[5];
            (*this)[5] = Money();
        }
    }
    if (facts.DealerHandNumber == 1 && facts.DealerHasBlackjack) (*this)[4] = Money();
    // A 21 that is not a blackjack loses its stake to a dealer blackjack, unless the option lets
    // it tie and the up card is not an ace.
    if (facts.DealerHasBlackjack && !blackjack &&
        !(p == 21 && facts.UpCardValue != 1 && On(Opt::Player21TiesDealer10UpBlackjack)))
        (*this)[h + 2] = Money();
    if (!insuranceWon && (*this)[5] > Money()) {
        out.logins = 'L';
        ShrinkInsurance();
    }
    // The text follows the money: stake gone and nothing paid is a loss, both present a win, and
    // just one a push, as when Multiple Action insurance makes up for a lost stake.
    const bool bet = (*this)[h + 2] > Money(), won = (*this)[h + 3] > Money();
    out.ResultText = !bet && !won ? " Lose " : (bet && won ? " Win " : " Push ");
}

void Work::Win(int d) {
    const int p = out.PlayerTotal;
    // The simulated dealer misreads a win by one point: 19 against 18 is reported as 18, a push,
    // with no payout written. Hands with a tip, insurance or money in cell 0 are left out.
    if (On(Opt::NoPayoffOnWin) && ErrorFree() &&
        table.SeatKinds[static_cast<std::size_t>(hand)] == SeatKind::Human && (*this)[6] == Money() &&
        (*this)[5] == Money() && (*this)[0] == Money() && n >= 3 &&
        facts.SeatSplitCount[static_cast<std::size_t>(SeatOfHand(hand))] <= 1 && d <= 21 && p == d + 1 &&
        p <= 21 && random.Rnd() < 2 * facts.DealerErrorRate) {
        RecordError(DealerErrorKind::WinningHandNotPaid, WinningHandNotPaidShortfall(table.Bets(2, hand)));
        out.PlayerTotal = p - 1;
        out.ResultText = " Push ";
        return;
    }
    // Without DealerMayHaveBlackjack, a blackjack is paid even money like any other win.
    if (!(facts.DealerMayHaveBlackjack && blackjack)) {
        PayWin();
        LoseStakeOnWin();
        out.ResultText = " Win ";
        return;
    }
    PayBlackjack();
}

void Work::PayBlackjack() {
    // Against the first dealer hand the payout is split: even money in h + 3 and the extra in cell
    // 4, so 10 at 3 to 2 gives 10 and 5. Against a later one, h + 3 takes the full 15.
    const bool first = facts.DealerHandNumber == 1;
    (*this)[h + 3] = (*this)[h + 2];
    bool evenMoney = On(Opt::NoBlackjackBonus);
    if (!evenMoney && ErrorFree() && On(Opt::BlackjackPayoffErrors) &&
        table.SeatKinds[static_cast<std::size_t>(hand)] == SeatKind::Human &&
        random.Rnd() < 1.5 * facts.DealerErrorRate) {
        RecordError(DealerErrorKind::BlackjackMispaid, BlackjackMispaidShortfall(table.Bets(2, hand)));
        evenMoney = true;
    }
    const std::int16_t c1 = Code(0), c2 = Code(1);
    auto payTwoToOne = [&] {
        if (first)
            (*this)[4] = (*this)[2];
        else
            (*this)[h + 3] = 2 * (*this)[h + 2];
        out.logbj = '4';
    };
    if (evenMoney) {
        out.logbj = '2';
        if (On(Opt::DiamondBlackjackPays2To1) && c1 >= 40 && c2 >= 40) payTwoToOne();
    } else if (On(Opt::BlackjackPays2To1) ||
               (On(Opt::SuitedAceJackPays2To1) && std::max(c1, c2) - std::min(c1, c2) == 10 &&
                std::min(c1, c2) % 13 == 1) ||
               (On(Opt::AceJackOfHeartsPays2To1) && std::min(c1, c2) == 27 && std::max(c1, c2) == 37)) {
        // An ace and jack of one suit have codes 10 apart with the lower leaving remainder 1, such
        // as 14 and 24.
        payTwoToOne();
    } else if (On(Opt::BlackjackPays6To5)) {
        // A bet of 12 earns 2.40 beyond even money, which the rounding below turns into 2.50.
        if (first)
            (*this)[4] = (*this)[2].MulDiv(1, 5);
        else
            (*this)[h + 3] = (*this)[h + 2].MulDiv(6, 5);
        // Half rounding: to the nearest half, halves of a half to even.
        (*this)[4] =
            Money::FromRaw(DivideRoundHalfEven((*this)[4].Raw() * 2, Money::kScale) * (Money::kScale / 2));
        out.logbj = '4';
    } else {
        if (first)
            (*this)[4] = (*this)[2].MulDiv(1, 2);
        else
            (*this)[h + 3] = (*this)[h + 2].MulDiv(3, 2);
        out.logbj = '3';
    }
    const int payoutKind = first ? 4 : h + 3;
    for (int kind : {4, 13, 17})
        (*this)[kind] = TrimToHalf((*this)[kind]);
    LoseStakeOnWin();
    if (On(Opt::BlackjackRoundedUp)) {
        // Only the blackjack payout just made, up to a whole dollar; a whole amount stays.
        Money& payout = (*this)[payoutKind];
        // An extra of 2.50 truncates to 2 and is raised to 3, so a bet of 5 against the first
        // dealer hand collects 8.
        const std::int64_t whole = payout.TruncatedWhole();
        if (payout > Money::FromWhole(whole)) payout = Money::FromWhole(whole + 1);
    }
    out.PayoutChips = (*this)[4] + (*this)[h + 3];
    out.ResultText = " 21 ";
}

}  // namespace

// A seat's first hand sits at a multiple of 6, so counting down settles slots 11 to 7 before slot
// 6.
std::vector<int> SettlementOrder() {
    std::vector<int> order;
    for (int hand = kLastSeatHand; hand >= kFirstSeatHand; --hand)
        order.push_back(hand);
    return order;
}

HandSettlement SettleHand(const TableModel& table, int hand, const DealerHandFacts& facts,
                          const OptionFlags& options, RandomEngine& random) {
    HandSettlement out;
    out.Hand = hand;
    Work work{table, facts, options, random, out, hand, DealerHandKindOf(facts.DealerHandNumber)};
    for (int kind = 0; kind < BetsTable::kKinds; ++kind)
        work[kind] = table.Bets(kind, hand);
    // Taken before any cell is changed, because the list of changes is built by comparing against
    // it.
    const std::array<Money, BetsTable::kKinds> before = work.w;
    const int h = work.h;
    const Money zero;
    const bool firstHand = hand % 6 == 0;

    // Kept outside the due test: a split hand facing a dealer blackjack may not be due, yet its
    // tip must go back.
    if (!firstHand && facts.DealerHasBlackjack && work[6] > zero &&
        !options.On(Opt::DealerBlackjackWinsAll)) {
        out.BankrollChange = work[6];
        work[6] = zero;
    }

    // An insurance stake alone makes a hand due. For the main stake, the payout cell must still be
    // empty, so a paid hand is not settled again.
    const bool due = work[5] > zero ||
                     (work[h + 2] > zero && table.HandHasCards(hand) && work[h + 3] == zero &&
                      (firstHand || !facts.DealerHasBlackjack || options.On(Opt::DealerBlackjackWinsAll)));
    if (due) {
        out.Settled = true;
        const int slot = FirstCardSlotOf(hand);
        out.PlayerTotal = TotalHand(table, slot, TotalFor::Player, options).Best;
        while (work.n < 10 && table.HandCardValues[static_cast<std::size_t>(slot + work.n)] > 0)
            ++work.n;
        const int limit = BustLimitFor(options);
        const int seat = SeatOfHand(hand);
        const bool thirdCard = table.HandCardValues[static_cast<std::size_t>(slot + 2)] > 0;
        // Two cards at the limit make a blackjack, but at a seat that has split only under
        // SplitTensThenAceIsBlackjack.
        work.blackjack = out.PlayerTotal == limit && !thirdCard && !options.On(Opt::SevenAndAHalf) &&
                         (facts.SeatSplitCount[static_cast<std::size_t>(seat)] == 0 ||
                          options.On(Opt::SplitTensThenAceIsBlackjack));

        const bool surrendered =
            seat >= 1 && seat <= 7 && facts.SeatSurrendered[static_cast<std::size_t>(seat - 1)];
        // Against a dealer blackjack a surrender holds only under these options; otherwise the
        // hand goes through the normal rules and can lose its whole stake.
        if (surrendered && (!facts.DealerHasBlackjack || options.On(Opt::LateSurrender) ||
                            options.On(Opt::EarlySurrenderVs10) ||
                            (options.On(Opt::EarlySurrender) && facts.UpCardValue == 1))) {
            // Early surrender leaves the stake for the caller to divide; without that option the
            // dealer blackjack takes it here first.
            if (facts.DealerHasBlackjack) work.SettleLosingHand(!options.On(Opt::EarlySurrender));
            out.RunSurrender = true;
        } else if (!work.AutomaticWin(out.PlayerTotal) && !work.ThreeCardBonus()) {
            work.Compare(facts.DealerTotal, limit);
        }
    }

    if (options.On(Opt::MultipleAction) && facts.DealerHandNumber <= 2 && firstHand) out.RedrawMoney = true;
    // Only cells that differ are listed, so a hand passed over without a tip refund yields no
    // changes.
    for (int kind = 0; kind < BetsTable::kKinds; ++kind)
        if (work[kind] != before[static_cast<std::size_t>(kind)])
            out.Changes.push_back({kind, hand, before[static_cast<std::size_t>(kind)], work[kind]});
    return out;
}

// The After amounts replace the cells outright, so the hand's bets must not change between
// SettleHand and this call.
void ApplyHandSettlement(TableModel& table, const HandSettlement& settlement) {
    for (const BetChange& change : settlement.Changes)
        SetBet(table.Bets, change.Kind, change.Hand, change.After);
    PayIntoBankroll(table, settlement.Hand, settlement.BankrollChange);
}

// A plain win leaves PayoutChips at zero, so no chips leave the rack for it here.
void FlySettlementChips(TableView& view, const HandSettlement& settlement) {
    if (settlement.InsuranceChips > Money())
        view.MoveChips(ChipPlace::Insurance, settlement.Hand, settlement.InsuranceChips, 0, 0);
    if (settlement.PayoutChips > Money())
        view.MoveChips(ChipPlace::Rack, settlement.Hand, settlement.PayoutChips, 0, 0);
}

}  // namespace ovanta
