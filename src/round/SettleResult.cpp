#include "round/SettleResult.h"

#include <cassert>
#include <cstdio>

#include "engine/LogStore.h"
#include "engine/OptionNumbers.h"
#include "round/BetAmounts.h"
#include "round/CustomBonus.h"
#include "round/DealStep.h"
#include "round/HandMoney.h"
#include "round/HandRules.h"
#include "round/ResultSettlement.h"
#include "round/RoundGuards.h"
#include "round/TableView.h"

namespace ovanta {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGreen = 0x00C000;
constexpr std::uint32_t kRed = 0x0000E0;
constexpr std::uint32_t kYellow = 0x00FFFF;

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

void MergeSplitWinnings(BetsTable& bets, int hand, int b1, int b2) {
    auto add = [&](int to, int from) { SetBet(bets, to, hand, bets(to, hand) + bets(from, hand)); };
    SetBet(bets, 0, hand, bets(0, hand) + bets(1, hand) + bets(4, hand));
    add(b1, b1 + 1);
    add(b2, b2 + 1);
    add(2, 3);
    add(b1 + 2, b1 + 3);
    add(b2 + 2, b2 + 3);
    add(6, 7);
    for (int kind : {1, 3, 4, 7, 11, 13, 15, 17})
        SetBet(bets, kind, hand, Money());
}

// Redraws a kept hand: its money, its cards and the seat's money. The table keeps the hand's
// label on top of its cards.
void RedrawKeptHand(RoundContext& c, int hand) {
    TableModel& t = c.Table;
    const BatchDrawGuard batch(c.View);
    c.View.DrawHandMoney(t.Bets, hand, 2);
    const int first = FirstCardSlotOf(hand);
    const int from = first;
    const int to = t.Bets(5, hand) > Money() ? std::min(first + 49, kCardSlots - 1) : first + 9;
    for (int s = from; s <= to; ++s)
        if (t.HandCardValues[At(s)] > 0)
            c.View.DrawCard(s, t.HandCardCodes[At(s)], true, CardAnimation::None);
    const int seatFirst = FirstHandOfSeat(SeatOfHand(hand));
    for (int k = 0; k < 5; ++k)
        c.View.DrawHandMoney(t.Bets, seatFirst + k, 1);
}

// The hand's cards leave the table with the sound of its result: the push's, or the chips' for
// every other result but a lost one (and for the round end's sweep).
void RemoveWithSound(RoundContext& c, std::string_view text, int hand) {
    if (text != " Lose " && text != " Bust ") c.View.PlaySound(text == " Push " ? "push2.wav" : "chips2.wav");
    RemoveHandCards(c, hand);
}

}  // namespace

std::uint32_t ResultColor(std::string_view text) {
    if (IsWinningText(text)) return kGreen;
    if (text == " Push ") return kYellow;
    if (text == " Lose " || text == " Bust ") return kRed;
    return kWhite;
}

int CardsOnTable(const TableModel& table) {
    int n = 0;
    for (std::int16_t v : table.HandCardValues)
        n += v > 0 ? 1 : 0;
    return n;
}

void ReportSweptCards(RoundContext& c) {
    if (c.Tracking == nullptr) return;
    for (int slot : SweepPickupOrder(c.Tracking->PickupOrder(), c.Table.HandCardValues))
        c.Tracking->TrackDiscard(slot);
}

void RemoveHandCards(RoundContext& c, int hand) {
    TableModel& t = c.Table;
    const int first = FirstCardSlotOf(hand);
    const int seat = SeatOfHand(hand);
    const bool split = hand > 0 && t.SeatSplitCount[At(seat)] != 0;
    // On the realistic table the dealer picks the hand up and carries it off; the plain and
    // Head-On tables just take the cards away.
    const bool pickUp = hand > 0 && !c.SkipDrawing && t.HandCardValues[At(first)] > 0 &&
                        c.Options.On(Opt::UltraReal) && c.Options.On(Opt::AnimateCards) &&
                        !c.Options.On(Opt::HeadOn);
    if (pickUp) {
        c.View.PickUpCards(hand);
        if (!split) {
            {
                // The seat's chips show while the dealer's hand passes.
                const BatchDrawGuard batch(c.View);
                c.View.DrawHandMoney(t.Bets, FirstHandOfSeat(seat), 2);
            }
            c.View.GatherCards(hand);
        }
    }
    if (c.Tracking != nullptr)
        for (int s = std::min(first + 9, kCardSlots - 1); s >= first; --s)
            if (t.HandCardValues[At(s)] > 0) c.Tracking->TrackDiscard(s);
    int moved = 0;
    for (int s = first; s < first + 10 && s < kCardSlots; ++s) {
        if (t.HandCardValues[At(s)] == 0) continue;
        t.HandCardValues[At(s)] = 0;
        t.HandCardCodes[At(s)] = 0;
        t.CardFaceUp[At(s)] = 0;
        t.SlotMarks[At(s)] = 0;
        ++moved;
    }
    t.TrayCards = static_cast<std::int16_t>(t.TrayCards + moved);
    if (hand > 0) {
        c.View.ClearHandCards(hand);
        c.View.DrawHandMoney(t.Bets, hand, 0);
    }
    if (split && moved > 0 && !c.SkipDrawing) {
        // The seat's other hands may lie under the area just cleared: they and their money come back.
        {
            const BatchDrawGuard batch(c.View);
            c.View.EraseCutCardOver(hand);
            const int seatFirst = FirstCardSlotOf(FirstHandOfSeat(seat));
            for (int s = seatFirst; s < seatFirst + 50 && s < kCardSlots; ++s)
                if (t.HandCardValues[At(s)] > 0)
                    c.View.DrawCard(s, t.HandCardCodes[At(s)], t.CardFaceUp[At(s)] != 0, CardAnimation::None);
            for (int k : {0, 2, 3, 4})
                c.View.DrawHandMoney(t.Bets, FirstHandOfSeat(seat) + k, 1);
            if (t.HandCardValues[4] == 0 && t.HandCardValues[0] > 0)
                c.View.DrawCard(0, t.HandCardCodes[0], true, CardAnimation::None);
        }
        if (pickUp) c.View.GatherCards(hand);
    }
    if (moved > 0) c.View.DrawShoeAndTray(t.ShoeState.CardsDealt, DrawMode::Show);
}

void SweepHand(RoundContext& c, int hand) {
    RemoveWithSound(c, "sweep", hand);
}

void SweepTable(RoundContext& c) {
    TableModel& t = c.Table;
    ReportSweptCards(c);
    int moved = 0;
    for (int s = 0; s < kCardSlots; ++s) {
        if (t.HandCardValues[At(s)] == 0) continue;
        t.HandCardValues[At(s)] = 0;
        t.HandCardCodes[At(s)] = 0;
        t.CardFaceUp[At(s)] = 0;
        t.SlotMarks[At(s)] = 0;
        ++moved;
    }
    t.TrayCards = static_cast<std::int16_t>(t.TrayCards + moved);
    ClearSlotCards(c.Counting.Inputs);
    c.View.ClearResults();
    // A batch still open keeps everything drawn since off the screen: a fault to hear of at once.
    if (const int open = c.View.OpenBatches(); open != 0) {
        std::fprintf(stderr, "ovanta: %d draw batch(es) open between rounds\n", open);
        assert(open == 0 && "a draw batch is open between rounds");
        BatchDrawGuard::CloseLeftOpen(c.View);
    }
    c.View.RestoreDirtyAreas();
    c.View.DrawShoeAndTray(t.ShoeState.CardsDealt, DrawMode::Show);
}

bool WriteHandRow(RoundContext& c, SettleEnvironment& env, const HandLogRecord& record, std::int64_t logbet,
                  int hand) {
    const TableModel& t = c.Table;
    // A closed table's stakes were never logged as lost, nor any hand of its round.
    if (t.TableClosed) return false;
    RowIdentity who = env.Who;
    if (const std::optional<LogTimestamp> now = c.Host.LogClock()) who.Now = *now;
    const std::string hands = HandsText(PlacesAt(t.HandCardCopy, FirstCardSlotOf(hand)), t.HandCardCopy[0]);
    const LogRow row = HandRow(record, logbet, hands, who, t.HumanPlayers, hand);
    c.Table.LastNetMoney = record.currentmoney - record.logmarkers;
    std::int64_t id = 0;
    if (!c.Log.AppendRow(row, &id)) {
        if (!env.LogFailureReported) {
            env.LogFailureReported = true;
            static_cast<void>(AskOn(c, [&] {
                c.Host.ShowNotice("The hand could not be written to the Log: " + c.Log.LastError());
            }));  // the settlement checks the round after its rows
        }
        return false;
    }
    env.LastLogRowId = id;
    ++env.RowsWritten;
    AttachDealerErrorLogRow(env.PendingError, hand, id);
    return true;
}

int WriteHandLog(RoundContext& c, SettleEnvironment& env, std::string_view text, int hand) {
    TableModel& t = c.Table;
    if (hand <= 0 || hand >= kHandSlots) return 0;
    HandLogRecord& record = t.HandLogRecords[At(hand)];
    const LogStageInputs in{hand, text, t.DealerHandNumber, t.SeatKinds[At(hand)], record.logbet, false};
    if (!HandLogStaged(in, c.Options)) return 0;
    // The seat's side bets were settled at the deal into its first hand's record, and their money
    // is in the bankroll from then on: the seat's first row staged carries them, and no other row,
    // whichever of its split hands that is.
    const int first = FirstHandOfSeat(SeatOfHand(hand));
    HandLogRecord& seatRecord = t.HandLogRecords[At(first)];
    if (first != hand && (seatRecord.logoverunder != 0 || seatRecord.logsidebet != 'N')) {
        record.logoverunder += seatRecord.logoverunder;
        record.logsidebet = seatRecord.logsidebet;
        seatRecord.logoverunder = 0;
        seatRecord.logsidebet = 'N';
    }
    StageFacts facts;
    facts.Hand = hand;
    facts.ResultText = text;
    facts.DealerHandNumber = t.DealerHandNumber;
    facts.SettleKindBase = t.SettleKindBase;
    for (int d = 0; d < 3; ++d)
        facts.DealerHandBets[At(d)] = t.ActionBetAmounts[At(d)].TruncatedWhole();
    c.Host.FillStageFacts(facts);
    StageHandLog(record, t, facts, c.Options);
    t.LastHandLogRecord = record;
    int written = 0;
    if (c.Options.On(Opt::LogAllHands))
        for (std::int64_t logbet : RowBets(record, t.DealerHandNumber, facts.DealerHandBets, c.Options))
            written += WriteHandRow(c, env, record, logbet, hand) ? 1 : 0;
    if (hand == first) {
        // Logged: a split hand settled later, or this hand against a later dealer hand, does not
        // carry the side bet's money a second time.
        record.logoverunder = 0;
        record.logsidebet = 'N';
    }
    return written;
}

bool SettleHandResult(RoundContext& c, SettleEnvironment& env, std::string_view text, int hand,
                      bool finalSettlement) {
    TableModel& t = c.Table;
    const int seat = SeatOfHand(hand);
    const int splits = hand > 0 ? t.SeatSplitCount[At(seat)] : 0;

    if (hand > 0 && env.Bonuses) {
        const int slot = FirstCardSlotOf(hand);
        const BonusHand bonusHand{PlacesAt(t.HandCardCopy, slot), t.HandCardCopy[0], splits > 0};
        const BonusPayment paid =
            ApplyCustomBonuses(*env.Bonuses, BonusSetFor(c.Options), bonusHand, t.Bets(2, hand), text);
        if (paid.RowsPaid > 0) {
            SetBet(t.Bets, 4, hand, t.Bets(4, hand) + paid.Added);
            text = paid.Text;
        }
    }
    const std::string label(text);
    if (!c.Options.On(Opt::SuppressResultSigns) && text != " Surrender ")
        c.View.ShowResult(hand, label, ResultColor(text));
    if (!WaitOn(c, env.PayoffDelay)) return false;

    ResultFacts facts;
    facts.Hand = hand;
    facts.Text = text;
    facts.SeatSplitCount = splits;
    facts.FinalSettlement = finalSettlement;
    facts.UnpeekedHoleCard = t.DealerMayHaveBlackjack;
    facts.Seat1DiscardedLast = env.Seat1DiscardedLast;
    facts.HandMainBet = t.HandMainBet;
    facts.DealerHandsToCome =
        finalSettlement && t.DealerHandNumber > 0 && t.DealerHandNumber < DealerHandCount(c.Options);
    const ResultPlan plan = PlanResult(t, facts, c.Options);
    if (plan.RackToHand > Money()) {
        c.View.MoveChips(ChipPlace::Rack, hand, plan.RackToHand, 0, 0);
        c.View.DrawHandMoney(t.Bets, hand, 1);
    }
    // A close during the chip flight: the hand given up is not logged.
    if (t.TableClosed) return false;

    // A Log failure's notice runs a nested loop: the settlement of a round moved on inside it stops.
    const RoundEpochCheck logged(t);
    WriteHandLog(c, env, text, hand);
    if (logged.MovedOn() || t.TableClosed) return false;
    if (plan.MergeWinnings) MergeSplitWinnings(t.Bets, hand, t.ActionBetKinds[0], t.ActionBetKinds[1]);

    if (hand == 0) {
        return PausableWaitOn(c, env.PayoffDelay / 2);
    }
    if (plan.Remove) {
        RemoveWithSound(c, text, hand);
    } else {
        RedrawKeptHand(c, hand);
        // The realistic table without the animation: the dealer takes the hand off the felt now,
        // and the round keeps its cards for the sweep's pick-up order.
        if (c.Options.On(Opt::UltraReal) && !c.Options.On(Opt::AnimateCards) && splits == 0) {
            c.View.CollectHandCards(hand);
            c.View.DrawHandMoney(t.Bets, hand, 0);
        }
    }
    // The next deal's betting check reads what stands at the user's seat: won or lost.
    const std::int16_t spots[3] = {t.UserSpots.First, t.UserSpots.Second, t.UserSpots.Third};
    for (std::size_t k = 0; k < 3; ++k)
        if (spots[k] > 0 && spots[k] == FirstHandOfSeat(seat))
            t.SeatMoneyAfterHand[k] = SeatMoneyOnTable(t, seat);
    if (plan.HandToRack > Money()) {
        c.View.MoveChips(hand, ChipPlace::Rack, plan.HandToRack, 0, 0);
        c.View.DrawHandMoney(t.Bets, hand, 1);
        c.View.PlaySound("chipin2.wav");
    }
    return WaitOn(c, env.PayoffDelay);
}

}  // namespace ovanta
