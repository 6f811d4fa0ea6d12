#pragma once

// Where a new step goes. A step that only the table window can do (a notice or question, the
// helper character, a sound, the player's files, the Log's clock, the dealer's and burn cards'
// places, the window's state, the step timers, the turn hand-overs) is declared here as a pure
// virtual with a one-line comment and implemented by the table's host (TableRoundHost) and the
// tests' double (TestRoundHost). A step of the round itself (the deal's checks, the play-out, a
// hand's finish, split or settlement, the step driver) goes into RoundSteps (RoundSteps.h), which
// the full round (FullRound) implements and the tests' TestRoundSteps stands in for. Round code
// calls the table's steps through the context's host (c.Host.Step()) and the round's own through
// the context's round (c.Round->Step()); a step left out of an implementation does not compile.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/ErrorTablesRecord.h"
#include "engine/LogTimestamp.h"
#include "engine/PlayCheckTallies.h"
#include "round/AdvicePanel.h"
#include "round/DealerPlaceMove.h"
#include "round/Shoe.h"

namespace ovanta {

struct StageFacts;

struct MissedErrorReport {
    int Hand = 0;
    std::string Message;  // "You missed a dealer error: ..."
};

// What the round asks of the table window: its notices and questions, the helper character, the
// sounds, the player's files, the Log's clock, the dealer's and burn cards' places, the step
// timers and the turn hand-overs. The table implements it once; tests implement it once too.
class RoundHost {
  public:
    virtual ~RoundHost() = default;

    // The table's stage, kept by the owner of the time between rounds.
    // The table opened with a fresh shoe: the first betting phase follows.
    virtual void TableOpened() = 0;
    // A betting phase took the bets: they are open until it closes them.
    virtual void BetsOpened() = 0;
    // The betting phase closed the bets (all placed, or the walk waits for a human bettor): the next
    // step is the deal, which may follow at once inside the phase.
    virtual void BetsClosed() = 0;
    // The deal's bookkeeping took the table for a hand.
    virtual void HandTaken() = 0;
    // The deal gave the hand back without a round's end (refused, or shuffled for a bet change): a
    // table change held for the hand is carried out now. Whether the round that gave it back is
    // still on.
    [[nodiscard]] virtual bool HandGivenBack() = 0;

    // The deal step.
    // A turn-taking betting phase goes on (the step driver resumes it).
    virtual void RunBettingPhase() = 0;
    // A modal notice (the Log's write failure, a bonus, a missed dealer error, a save failure).
    // Asked through AskOn.
    virtual void ShowNotice(const std::string& text) = 0;
    // The session figures the deal counted go into the player's file; a failed write shows a box.
    // Asked through AskOn.
    virtual void SavePlayer() = 0;
    // The table window is minimised: the deal waits.
    virtual bool Minimised() = 0;
    // The dealer's card places for the new round.
    virtual void PlaceDealerCards() = 0;
    // The dealer's card places move during the dealer's turn.
    virtual void MoveDealerPlaces(DealerPlaceMove move) = 0;
    // The unit and options the deal's checks read, refreshed before they run.
    virtual void RefreshDealChecks() = 0;
    // The bets are accepted, before the Over/Under check: the helper character rests.
    virtual void BetsAccepted() = 0;
    // The Over/Under check is done: the table's last look before the deal's cards.
    virtual void OverUnderChecked() = 0;
    // Humans taking turns at one screen: the table goes to a seat (" Insurance", " Play").
    virtual void HandOverTurn(int seat, const std::string& what) = 0;
    // And comes back, its bankroll with it.
    virtual void ParkHumanBankroll() = 0;

    // The betting phase.
    // The betting window's step timer starts (the dealer may deal when it runs out); the round's
    // own timer after the Foul claim is RoundSteps::ArmStepTimer.
    virtual void ArmBettingTimer() = 0;
    // Whether a helper character sits at the table at all, shown or not (the betting's spoken
    // "Place your bets" asks this; HelperShown asks whether it stands on the screen now).
    virtual bool HelperAtTable() const = 0;
    // The seated helper speaks aloud, shown or not (the Ultra-Real table asks for the bets).
    virtual void HelperSpeak(const std::string& text) = 0;
    // The betting opens: the helper character idles again (she rested from the bets' acceptance on).
    virtual void HelperIdle() = 0;
    // A tournament is started and not paused (the Go button reads "Pause"); asked after every wait.
    virtual bool TournamentRunning() = 0;
    // The computer players' pace read afresh at each of their pauses; none: the settings' pace.
    virtual std::optional<double> LivePlayerDelay() = 0;

    // The shoe.
    // A shuffle left the deck editor's marks out: they would have left under half of the cards.
    // Asked through AskOn.
    virtual void NoticeIgnoredEdits() = 0;
    // The places of that many burn cards are laid out in view.
    virtual void PlaceBurnCards(int count) = 0;
    // Stack the Deck: the user picks the card (1..52) among those left; 0: the shoe's card.
    // Asked through AskOn.
    virtual int PickCard(const PickableCards& left) = 0;

    // The round's end.
    // After the round's end (RoundSteps::RoundEnded): the table's bookkeeping and the next round's
    // betting phase.
    virtual void NextBetting() = 0;

    // The settlement.
    // The time a hand's Log row is stamped with; none: the row's own.
    virtual std::optional<LogTimestamp> LogClock() = 0;
    // The play checker's tallies, accuracy and the deal's counts for a hand's Log row.
    virtual void FillStageFacts(StageFacts& facts) = 0;

    // The hand play.
    // Yes/No with No the default and the question icon; true for Yes. Asked through AskOn.
    virtual bool AskYesNo(const std::string& text, const std::string& title) = 0;
    // The system message box: OK only; critical marks an error box. Asked through AskOn.
    virtual void ShowMessage(const std::string& text, const std::string& title, bool critical) = 0;
    // The helper's balloon says it when the helper is on the screen (the checker's advice).
    virtual void HelperSay(const std::string& text) = 0;
    // The helper character stands on the screen now; false: the checker buzzes instead.
    virtual bool HelperShown() const = 0;
    // A sound effect by its number (the checker's buzz, the odd play's groan).
    virtual void PlaySoundEffect(std::int16_t effect) = 0;
    // The play-accuracy panel's look (its caption goes through the TableView).
    virtual void ColorAdvicePanel(AdvicePanel look) = 0;
    // The checker's tallies into the player's record; a failed write shows a box. Asked through AskOn.
    virtual void SaveDecisionTallies(const PlayCheckTallies& tallies) = 0;
    // The error tables into errs.dat; a failed write shows a box. Asked through AskOn.
    virtual void WriteErrorTables(const ErrorTablesRecord& tables) = 0;
    // The play-correction tip was shown: saved once per player; a failed write shows a box.
    // Asked through AskOn.
    virtual void SaveCorrectionTipShown() = 0;
};

}  // namespace ovanta
