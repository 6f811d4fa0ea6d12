#pragma once

// How a round step is added: declare it here as a pure virtual with a one-line comment, implement
// it in the table's host (TableRoundHost) and in the tests' double (TestRoundHost), then call it
// from round code through the context (c.Host.Step()). A step left out of either does not compile;
// where its logic belongs to the round's own parts (FullRound, HandPlay), the overrides forward
// to one named member there.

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

enum class BetCheckEnd;
struct StageFacts;

struct MissedErrorReport {
    int Hand = 0;
    std::string Message;  // "You missed a dealer error: ..."
};

// Everything the round asks of the table: the deal step's checks and notices, the play-out's and
// the hand play's hand-overs, the player's files and the helper. The table implements it once;
// tests implement it once too.
class RoundHost {
  public:
    virtual ~RoundHost() = default;

    // The deal step.
    // A turn-taking betting phase goes on (the step driver resumes it).
    virtual void RunBettingPhase() = 0;
    // The hands are played after the peek.
    virtual void PlayOutRound() = 0;
    // The last round's dealer error not claimed, cleared and its Log row marked; hand 0 when none.
    virtual MissedErrorReport TakeMissedDealerError() = 0;
    // A hand's held cards turned up ("U"), down ("D") or tossed ("UO"); false: the round moved on
    // meanwhile.
    [[nodiscard]] virtual bool ExposeHeldCards(int slot, const std::string& marks) = 0;
    // A modal notice (the Log's write failure, a bonus, a missed dealer error, a save failure).
    virtual void ShowNotice(const std::string& text) = 0;
    // The session figures the deal counted go into the player's file.
    virtual void SavePlayer() = 0;
    // The play checker judges a decision not to insure, at the hand given; false: the round moved
    // on meanwhile.
    [[nodiscard]] virtual bool CheckNoInsurance(int hand) = 0;
    // The table window is minimised: the deal waits.
    virtual bool Minimised() = 0;
    // The side bets decided on the first cards are settled; false: the round moved on meanwhile.
    [[nodiscard]] virtual bool SideBetResults() = 0;
    // The dealer's card places for the new round.
    virtual void PlaceDealerCards() = 0;
    // The dealer's card places move during the dealer's turn.
    virtual void MoveDealerPlaces(DealerPlaceMove move) = 0;
    // The betting-strategy check once the stakes are gathered; EndDealStep stops the deal.
    virtual BetCheckEnd CheckBetStrategy() = 0;
    // The Over/Under decision check once the bets are accepted; false: the round moved on meanwhile.
    [[nodiscard]] virtual bool CheckOverUnder() = 0;
    // The unit and options the deal's checks read, refreshed before they run.
    virtual void RefreshDealChecks() = 0;
    // Humans taking turns at one screen: the table goes to a seat (" Insurance", " Play").
    virtual void HandOverTurn(int seat, const std::string& what) = 0;
    // And comes back, its bankroll with it.
    virtual void ParkHumanBankroll() = 0;

    // The betting phase.
    // The round engine's wait for the players (the user acts meanwhile).
    virtual void WaitForPlayers(double seconds) = 0;
    // The step the user or the step timer asked for during the betting runs at its end.
    virtual void StepRound() = 0;
    // The betting window's step timer starts (the dealer may deal when it runs out).
    virtual void ArmBettingTimer() = 0;
    // Team play moves to a fresh table: the shoe is shuffled.
    // False: the table was given up inside the shuffle.
    [[nodiscard]] virtual bool ShuffleForFreshTable() = 0;
    // Team play: eight cards face up into the dealer's up-card slot, each counted, none drawn.
    virtual void DealBackCountCards() = 0;
    // A helper character sits at the table (shown or not).
    virtual bool HelperAtTable() const = 0;
    // The helper character speaks aloud (the Ultra-Real table asks for the bets).
    virtual void HelperSpeak(const std::string& text) = 0;
    // A tournament is started and not paused (the Go button reads "Pause"); asked after every wait.
    virtual bool TournamentRunning() = 0;
    // The computer players' pace read afresh at each of their pauses; none: the settings' pace.
    virtual std::optional<double> LivePlayerDelay() = 0;

    // The shoe.
    // A shuffle left the deck editor's marks out: they would have left under half of the cards.
    virtual void NoticeIgnoredEdits() = 0;
    // The places of that many burn cards are laid out in view.
    virtual void PlaceBurnCards(int count) = 0;
    // Stack the Deck: the user picks the card (1..52) among those left; 0: the shoe's card.
    virtual int PickCard(const PickableCards& left) = 0;
    // Each dealt card forgets the play checker's last error.
    virtual void ForgetPlayError() = 0;

    // The play-out.
    // The stand that ends a user's hand; it re-enters the play-out.
    virtual void FinishHand() = 0;
    // A computer seat presses the Split button of its current hand.
    // False: the round moved on inside the split.
    [[nodiscard]] virtual bool SplitHand() = 0;
    // The deferred surrender of a hand, after its insurance was settled; false: the round moved on
    // meanwhile.
    [[nodiscard]] virtual bool SettleSurrender(int hand) = 0;
    // The " Bust Out? " window: the user's stakes arrive while it waits.
    virtual void WaitForBustOut(double seconds) = 0;
    // A tournament computer seat's action (0 hit, 1 stand, 2 double, 3 split).
    virtual int DecideComputerPlay(int hand, bool firstDecision) = 0;
    // The round is over and swept.
    virtual void RoundEnded() = 0;
    // After the round's end: the next round's betting phase.
    virtual void NextBetting() = 0;

    // The settlement.
    // The time a hand's Log row is stamped with; none: the row's own.
    virtual std::optional<LogTimestamp> LogClock() = 0;
    // The play checker's tallies, accuracy and the deal's counts for a hand's Log row.
    virtual void FillStageFacts(StageFacts& facts) = 0;

    // The hand play.
    // The play-out goes on after the user's hand and stops at the user's next hand.
    virtual void ContinuePlayOut() = 0;
    // One hand settled with a result text (" Bust ", " Surrender "); false: the round moved on
    // meanwhile.
    [[nodiscard]] virtual bool SettleHandResult(const std::string& result, int hand) = 0;
    // The Special 7's side bet is decided on the hand's first cards; false: the round moved on
    // meanwhile.
    [[nodiscard]] virtual bool SettleSpecialSevens(int hand) = 0;
    // The round's step timer goes again (after the Foul claim).
    virtual void ArmStepTimer() = 0;
    // Yes/No with No the default and the question icon; true for Yes.
    virtual bool AskYesNo(const std::string& text, const std::string& title) = 0;
    // The system message box: OK only; critical marks an error box.
    virtual void ShowMessage(const std::string& text, const std::string& title, bool critical) = 0;
    // The helper character says it.
    virtual void HelperSay(const std::string& text) = 0;
    // The helper character stands on the screen; false: the checker buzzes instead.
    virtual bool HelperShown() const = 0;
    // A sound effect by its number (the checker's buzz, the odd play's groan).
    virtual void PlaySoundEffect(std::int16_t effect) = 0;
    // The play-accuracy panel's look (its caption goes through the TableView).
    virtual void ColorAdvicePanel(AdvicePanel look) = 0;
    // The checker's tallies into the player's record.
    virtual void SaveDecisionTallies(const PlayCheckTallies& tallies) = 0;
    // The error tables into errs.dat.
    virtual void WriteErrorTables(const ErrorTablesRecord& tables) = 0;
    // The play-correction tip was shown: saved once per player.
    virtual void SaveCorrectionTipShown() = 0;
};

}  // namespace ovanta
