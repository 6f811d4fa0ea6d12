#pragma once

#include <array>
#include <cstdint>

#include "base/Money.h"
#include "round/BetCheckState.h"
#include "round/BetsTable.h"
#include "round/BettorWalk.h"
#include "round/HandLog.h"
#include "round/HandSlots.h"
#include "round/Shoe.h"

namespace ovanta {

// SeatKinds values.
namespace SeatKind {
constexpr std::int16_t Empty = 0;
constexpr std::int16_t Human = 1;
constexpr std::int16_t HumanSplit = 2;
constexpr std::int16_t Computer = 3;
constexpr std::int16_t ComputerSplit = 4;
}  // namespace SeatKind

// DragState values.
namespace DragStates {
constexpr std::int16_t Idle = 0;
constexpr std::int16_t ChipsHeld = 1;
constexpr std::int16_t ChipsDropped = 2;
constexpr std::int16_t Answered = 3;
constexpr std::int16_t AnsweredSurrenderOpen = 4;
}  // namespace DragStates

// LastBets slots: the user's stakes of the last accepted deal, for Rebet.
namespace LastBetSlot {
constexpr int FirstSeatMain = 0;
constexpr int SecondSeatMain = 1;
constexpr int FirstSeatAction2 = 2;  // kind 12
constexpr int FirstSeatAction3 = 3;  // kind 16
constexpr int FirstSeatExtras = 4;   // 4, 5, 6: kinds 5, 8, 9
constexpr int SecondSeatExtras = 7;  // 7, 8, 9
constexpr int ThirdSeatExtras = 10;  // 10, 11, 12
constexpr int ThirdSeatMain = 20;
}  // namespace LastBetSlot

// Where the round stands; the flags the behaviour names (HandInProgress, StepAllowed...) stay
// beside it.
enum class RoundPhase { Idle, Betting, Dealing, Insurance, Players, Dealer, Settling };

// The table during play: cards, seats, money, shoe and the flags that keep the re-entrant round
// flow in order. Every part of the table reads and writes it in place; the flags, not locks, keep
// handlers that run inside another handler's wait from changing a round under way.
struct TableModel {
    // Per card slot.
    std::array<std::int16_t, kCardSlots> HandCardCodes{};   // 1..52 (suit x 13 + rank), 0 none
    std::array<std::int16_t, kCardSlots> HandCardValues{};  // 1..10, 0 = no card in the slot
    std::array<char, kCardSlots> HandCardSeen = AllNotSeen();
    // Keeps the card after the hand left the table (Log row, bonuses, missed-error report).
    std::array<std::int16_t, kCardSlots> HandCardCopy{};
    // The card's place in the shoe, for the shuffle-tracking marks on its face.
    std::array<std::int16_t, kCardSlots> HandCardShoePos{};
    // 1 while the card lies face up, 0 face down (set by the card drawing).
    std::array<std::int16_t, kCardSlots> CardFaceUp{};
    // 1 where the user marked the card for shuffle tracking; it leaves the slot with the card.
    std::array<std::int16_t, kCardSlots> SlotMarks{};

    // Per hand slot.
    std::array<std::int16_t, kHandSlots> SeatKinds{};
    std::array<std::int16_t, kHandSlots> DoubledHand{};

    // Seats and turns.
    UserSeats UserSpots;  // first hands of the user's three seats; 0 = not played
    std::int16_t CurrentHand = 0;
    std::int16_t CurrentSeat = 0;  // CurrentHand / 6
    // [0] first hand of the betting order, [1] of the dealing and playing order.
    std::array<std::int16_t, 2> FirstToAct = {6, 6};
    std::int16_t SeatCount = 7;
    std::int16_t HumanPlayers = 1;
    bool TurnTaking = false;
    std::int16_t PendingBetTurn = 0;
    std::int16_t DealerHandNumber = 0;  // 1..3 while played and settled; 0 from the deal
    std::array<std::int16_t, 2> ActionBetKinds = {10, 14};
    std::int16_t SettleKindBase = 0;  // 0, 10 or 14

    // Money.
    BetsTable Bets;
    Money Bankroll;
    std::array<Money, 7> SeatBankrolls{};  // seat - 1
    // Tournament: each seat's chips at the round's start and the secret bets (seats 1..6 at
    // [seat - 1]); the bet shown at the human seats 3..5 at [seat - 3], kept by the money display.
    std::array<Money, 6> RoundStartBankrolls{};
    std::array<Money, 3> HumanSeatBets{};
    std::array<bool, 6> SecretBetUsed{};
    std::array<bool, 6> SecretBetThisRound{};
    std::array<Money, 21> LastBets{};
    Money SeatMoneyShown;
    std::array<Money, 3> SeatMoneyAfterHand{};  // per user seat, UserSpots order
    Money HandMainBet;
    Money TableMinimum;
    Money TableMaximum;
    Money MarkersOutstanding;

    Shoe ShoeState;

    // Turn and re-entry flags.
    RoundPhase Phase = RoundPhase::Idle;
    // Bumped whenever the round moves on; a flow resumed after a wait compares it (RoundEpochCheck).
    std::uint32_t RoundEpoch = 0;
    bool HandInProgress = false;
    bool StepAllowed = true;
    bool ContinueRequested = false;
    std::int16_t StepDepth = 0;
    std::int16_t DragState = DragStates::Idle;
    bool InsuranceOfferOpen = false;
    bool TableAway = false;
    // The window was closed: set once, never cleared. Every round wait after it answers "no",
    // whichever wait the close came in (an animation's own pauses included).
    bool TableClosed = false;
    // The pause key: the step timer stays off, whatever option 110 says, until the person deals.
    bool GamePaused = false;
    // Set by the table window's first activation (before play opens, so a nested activation
    // cannot open it twice); the one started flag of the run.
    bool GameStarted = false;
    // The Go button offers "Start": a tournament has not begun, so the status box keeps quiet.
    bool TournamentStartPending = true;

    // The deal and the dealer's peek (RoundEngine): what the play-out and the settlement read.
    std::int16_t DealerUpCard = 0;  // 1 (ace) .. 10 of card slot 0
    // The peek found a blackjack. The play-out's DealerHasBlackjack is set from it at the hand-over
    // (it is cleared again for a 2nd and 3rd dealer hand); an unpeeked ace or ten up is
    // DealerMayHaveBlackjack below, written by the peek.
    bool DealerBlackjack = false;
    std::int16_t LastHandToPlay = 47;
    bool RotationWrapped = false;
    std::int16_t DealRotation = 6;  // Rotate Deal: first hand dealt last round
    bool DealDeferred = false;      // a tournament deal put off once
    std::int16_t PreviousFirstBettor = 0;
    std::array<Money, 6> PreviousSeatBets{};  // main bets of seats 1..6 at the last deal
    std::int16_t DealTrueCount = 0;
    std::int16_t DealRunningCount = 0;
    std::int16_t TurnMarkSlot = 0;  // card slot of the turn marker, 0 none
    // The shoe's cut card and the shuffle (ShoeShuffle).
    bool CutCardPending = false;  // the cut card is still in the shoe
    bool CutCardOut = false;      // it came out: shuffle after the round
    bool CutCardShowing = false;  // laid out beside the dealer: the table takes no input meanwhile
    bool BurnShowing = false;     // a new shoe's burn cards lie on the table, not yet in the tray
    bool ShuffleRequested = false;
    bool ForcedShuffle = false;
    // A playing strategy chosen during a hand: its new shoe comes once the hand is over.
    bool NewShoeAfterHand = false;
    std::int16_t RoundsSinceShuffle = 0;
    std::int16_t ShoePenetration = 75;
    std::int16_t DecksInPlay = 6;
    std::int16_t ShuffleDepth = 0;
    // Betting phase: reseating, team play and the tournament bettor walk between its stops.
    bool ReseatRequested = false;
    bool TeamPlayActive = false;
    bool PlaceBetsSpoken = false;
    // A computer player's bet was sized under the end-of-round rule (read by the play-out).
    bool EndGamePhase = false;
    // The pause after an ordinary computer bet runs (read by the table's mouse handling).
    bool ComputerBetWait = false;
    BettorWalk BetWalk;
    // The betting-strategy check at the deal: camouflage, the after-shuffle mark, the advice pause.
    BetCheckState BetCheck;

    // Play-out, dealer and settlement: what the play-out, the dealer's turn and the settlement share
    // within one round. The deal resets them.
    bool DealerHasBlackjack = false;      // cleared at the start of the 2nd and 3rd dealer hand
    bool DealerBlackjackCopy = false;     // the round's dealer blackjack, kept until the next deal
    bool DealerMayHaveBlackjack = false;  // ace or ten up, not peeked: blackjacks wait for the dealer
    bool BustOutOffered = false;          // from the Bust Out offer to the dealer's first drawn card
    bool UserToPlay = false;              // a user's hand waits for an action
    std::int16_t NextCardSlot = 0;
    std::int16_t CurrentSplitCount = 0;
    std::array<std::int16_t, 8> SeatSplitCount{};  // by seat
    std::array<bool, 7> SeatSurrendered{};         // seat - 1
    // Deferred surrenders still to settle, [dealer hand 1..3][seat - 1]. Whether the settlement has
    // begun is the round's phase (Settling), not a flag of its own.
    std::array<std::array<bool, 7>, 4> SurrenderPending{};
    std::array<std::int16_t, kHandSlots> DoubleCardSideways{};
    std::array<Money, 3> ActionBetAmounts{};                 // the user's bets against dealer hands 1..3
    std::array<HandLogRecord, kHandSlots> HandLogRecords{};  // the staged Log row per hand
    HandLogRecord LastHandLogRecord{};  // the last record completed at a settlement, logged or not
    // currentmoney - logmarkers of the last row written (doubled units); the round end folds it into
    // the session's bankroll figures, a new session starts it from LastHandLogRecord.
    std::int64_t LastNetMoney = 0;
    std::int16_t TrayCards = 0;  // cards in the discard tray since the shuffle

    static std::array<char, kCardSlots> AllNotSeen() {
        std::array<char, kCardSlots> seen{};
        seen.fill('N');
        return seen;
    }

    void SetCurrentHand(int hand) {
        CurrentHand = static_cast<std::int16_t>(hand);
        CurrentSeat = static_cast<std::int16_t>(SeatOfHand(hand));
    }
    bool HandHasCards(int hand) const { return HandCardValues.at(FirstCardSlotOf(hand)) > 0; }
    // A hand receives cards only when its seat is taken and it carries a main bet.
    bool HandIsDealtTo(int hand) const {
        return SeatKinds.at(static_cast<std::size_t>(hand)) > 0 && Bets(2, hand) > Money();
    }
};

}  // namespace ovanta
