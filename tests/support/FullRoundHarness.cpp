/*
 * Plays complete rounds in a test, with the host answering in place of a person at a window. The
 * constructor sets up seven seats, the delays and the betting hooks. Once the user has been
 * seated, PlayRound deals through Engine and feeds one action at a time to the hand actions in
 * Round until no decision is awaited.
 */
#include "support/FullRoundHarness.h"

#include "engine/DecisionEngine.h"
#include "engine/StrategyLoader.h"
#include "round/BetAmounts.h"
#include "round/HandSlots.h"

namespace ovanta {

// Round receives references to Tallies, ErrorTables and CheckState, so the class must go on
// declaring those three before Round.
FullRoundHarness::FullRoundHarness(std::uint64_t seed, int decks)
    : RoundHarness(seed, decks), Round(Context, Engine, PlayCheckRecords{Tallies, ErrorTables, CheckState}) {
    Host.AnswerWhenEmpty = true;
    Table.GameStarted = true;
    Table.SeatCount = 7;
    Round.Flow().Delays = {0.6, 0.5, 5};
    Round.Flow().Settle.PayoffDelay = 0.5;
    Round.PlayState().DealerErrorSetting = 0;
    Betting.Decks = static_cast<std::int16_t>(decks);
    Betting.PlayerDelay = 0.5;
    Host.OnNextBetting = [this] { RunBettingPhase(Context, Betting); };
    // This is a copy of the hook, so replacing OnNextBetting later leaves OnRunBettingPhase as it
    // is.
    Host.OnRunBettingPhase = Host.OnNextBetting;
}

void FullRoundHarness::ApplyPlayerOptions() {
    // The whole flag set is replaced, so anything set directly on Options, such as the base
    // constructor's insurance and peek flags, survives only if Player carries it.
    Options = OptionFlags::FromRecord(Player);
}

bool FullRoundHarness::LoadStrategy(const std::filesystem::path& folder, std::string& message) {
    StrategyFolders folders;
    folders.DataFolder = folder;
    const StrategyLoadResult load = ReloadStrategy(Strategy, Player, IndexMaskBlocks{}, folders);
    message = load.Message;
    return load.Ok;
}

void FullRoundHarness::BetAgain(int seat, Money bet) {
    const int first = FirstHandOfSeat(seat);
    // Every bet kind on the seat's six hands goes back first, so splits and side bets of the last
    // round can't stay behind.
    for (int hand = first; hand < first + 6; ++hand)
        for (int kind = 0; kind < BetsTable::kKinds; ++kind) {
            Table.Bankroll += Table.Bets(kind, hand);
            Table.Bets(kind, hand) = Money();
        }
    Table.Bankroll -= SetBet(Table.Bets, 2, first, bet);
}

Money FullRoundHarness::UserMoney() const {
    Money total = Table.Bankroll;
    const int first = Table.UserSpots.First;
    // Before SeatUser has run, First is 0 and the bankroll is all there is.
    if (first < kFirstSeatHand) return total;
    for (int hand = first; hand < first + 6; ++hand)
        for (int kind = 0; kind < BetsTable::kKinds; ++kind)
            total += Table.Bets(kind, hand);
    return total;
}

DealOutcome FullRoundHarness::PlayRound() {
    const DealOutcome outcome = Engine.DealRound();
    if (outcome != DealOutcome::Dealt) return outcome;
    HandPlay& play = Round.Play();
    // Every decision draws a card, ends a hand or splits one: a hand of ten cards has stood long before.
    for (int guard = 0; Round.AwaitingUser() && guard < 200; ++guard) {
        const std::int16_t action = Decide ? Decide() : play.SuggestedAction();
        // The position is taken before the action, because the action itself moves these values.
        const int hand = Table.CurrentHand;
        const int next = Table.NextCardSlot;
        const int splits = Table.CurrentSplitCount;
        ++Decisions;
        switch (action) {
            case kActionHit:
                play.Hit();
                break;
            case kActionDouble:
                play.Double();
                break;
            case kActionSplit:
                play.Split();
                break;
            case kActionSurrender:
                play.Surrender();
                break;
            default:
                play.Stand();
                break;
        }
        // A resplit of the first hand leaves the hand and the next card place where they were: the
        // split count tells that it happened.
        if (Round.AwaitingUser() && Table.CurrentHand == hand && Table.NextCardSlot == next &&
            Table.CurrentSplitCount == splits) {
            ++StuckDecisions;
            const ActionButtons& b = play.Buttons();
            // Each hand owns ten slots from 10 * hand: for hand 12 with next slot 122 this gives 2
            // cards.
            LastStuck = "action " + std::to_string(action) + " on " + std::to_string(next - 10 * hand) +
                        " cards, splits " + std::to_string(Table.CurrentSplitCount) + ", buttons H" +
                        std::to_string(b.Hit) + " D" + std::to_string(b.Double) + " P" +
                        std::to_string(b.Split) + " R" + std::to_string(b.Surrender);
            // Standing moves the round on; otherwise the same refused action could repeat until
            // the guard runs out.
            play.Stand();
        }
    }
    return outcome;
}

}  // namespace ovanta
