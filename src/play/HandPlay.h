#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/ErrorTablesRecord.h"
#include "engine/PlayCheckTallies.h"
#include "play/DealerErrors.h"
#include "play/HandActions.h"
#include "play/PlayCheck.h"
#include "round/HandLog.h"
#include "round/HandSlots.h"
#include "round/RoundContext.h"
#include "round/TableView.h"

namespace ovanta {

// The checker's part of the player's record and session.
struct PlayCheckRecords {
    PlayCheckTallies& Tallies;
    ErrorTablesRecord& ErrorTables;
    PlayCheckState& State;
    std::int16_t CloseCallMargin = 6;
    bool CorrectionTipShown = false;
};

// The hand-play state of one round beside the table model (which holds the next card place, the
// splits, the sideways doubles, the surrenders and the staged log records): the hand's totals as
// last computed, the action buttons as the round set them, the double's and split's amounts.
struct HandPlayState {
    int PlayerTotal = 0;
    int PlayerHardTotal = 0;
    int DealerTotal = 0;
    ActionButtons Buttons;
    bool CardStepBusy = false;
    // A user's action is under way: its check, question and card let events run, and a second
    // press meanwhile is dropped rather than run inside it.
    bool ActionBusy = false;
    bool ShufflingInDeal = false;
    bool Tournament = false;
    Money DoubleForLessAmount;
    int DealerErrorSetting = 50;  // Settings "Dealer Errors", 0..100
    double PlayerDelay = 0;
    double DealerDelay = 0;
};

// The user's decisions on a hand: hit, stand, double, split, surrender, each checked first, and
// what they share (the card step, the end of the hand, the surrender's settlement).
class HandPlay {
  public:
    // dealerError: the round's one simulated dealer error waiting for the Foul claim (the play-out's).
    // The table's answers (questions, the helper, the player's files) come through the context's
    // host; the rest of the round (the play-out, the settlement) through steps, the full round.
    HandPlay(RoundContext& round, RoundSteps& steps, HandPlayState& state, PendingDealerError& dealerError,
             PlayCheckRecords records);
    // The checker's settings from the player's record (the close-call margin, the tip shown once).
    PlayCheckRecords& Records() { return m_records; }

    // The play-out reached a hand of the user: it becomes current and its buttons are set.
    void BeginUserHand(int hand);
    // The same with the buttons the play-out chose for the hand (already shown).
    void BeginUserHand(int hand, const ActionButtons& buttons);

    void Hit();
    void Stand();
    void Surrender();
    void Double();
    // False when the round moved on inside the split: its caller stops.
    bool Split();
    // The user's press of an action button, key, gesture or tool: one action at a time.
    void RunUserAction(ActionButton button);

    // The checker on the current hand (action codes of PlayCheck.h). False when the round moved on
    // inside the pause of its advice.
    bool CheckPlay(std::int16_t action, std::int16_t countMode);
    // The correct action for "play for me".
    std::int16_t SuggestedAction();

    // One card to the current hand and all that follows it. False when it did nothing (nested) or
    // the round moved on inside one of its waits.
    bool TakePlayerCard();
    // Ends the decisions on the current hand; the play-out goes on. False when the round moved on
    // inside the Special 7's settlement first (the hand is left as it is).
    [[nodiscard]] bool FinishHand();
    // False when the round moved on inside the surrender's settlement.
    [[nodiscard]] bool SettleSurrender(int hand);

    // Turns the hand's held cards up, down or tosses them. False when the round moved on inside the
    // toss's waits; a toss cut short leaves the cards where they lay.
    [[nodiscard]] bool ExposeHeldCards(int slot, HeldCards how);

    // The Foul button: pays a pending dealer error or says there was none.
    FoulClaimResult ClaimFoul();

    HandPlayState& State() { return m_state; }
    const ActionButtons& Buttons() const { return m_state.Buttons; }

  private:
    friend class HandPlayTestAccess;
    int StartHand(int hand);  // the hand becomes current; returns its cards
    bool GatePlayCorrection(std::int16_t action);
    bool ConfirmOddPlay(const std::string& text);
    // Only a human seat's hand lights a button: a press acts on the hand being played.
    void SetButton(ActionButton button, bool enabled);
    bool HumanSeatTurn() const;
    // Enabling a button for a human seat drops a typed double-for-less amount.
    void ForgetDoubleForLess();
    void RefreshTotals();
    int HandCards() const { return c.Table.NextCardSlot % 10; }
    bool HitStep();  // one Hit; true when it asks for the automatic hit
    // False when the round moved on inside its waits.
    bool DealPlayerCard(int slot);
    // False when the round moved on inside the bust's settlement.
    [[nodiscard]] bool SettleBust();
    void CloseHand();
    bool ShowAdvice(const PlayCheckResult& result);
    std::int16_t SeatKindOf(int hand) const;

    RoundContext& c;
    RoundSteps& m_round;
    HandPlayState& m_state;
    PendingDealerError& m_dealerError;
    PlayCheckRecords m_records;
    // Moves on whenever a hand begins or closes: an action that sees it move after its card step
    // knows the hand was finished meanwhile (never finish twice).
    std::uint32_t m_handTurn = 0;
};

}  // namespace ovanta
