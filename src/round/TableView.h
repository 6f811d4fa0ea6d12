#pragma once

#include <cstdint>
#include <string>

#include "base/Money.h"
#include "round/BetsTable.h"

namespace ovanta {

// The table window's controls that the round and the table dialogs show, hide, enable or label.
enum class TableControl {
    StatusBox,        // statbox
    ErrorPanel,       // pnlerr
    ErrorPanelB,      // PnlErrB
    Question,         // cmdq
    Camouflage,       // cmdCam
    DealControl,      // cmdcont
    LimitSign,        // cmdlimit with cmdlimitback
    Marker,           // cmdmarker
    DealerError,      // cmderror
    Tray,             // cmdTray
    HideCustomize,    // cmdhide
    Customize,        // cmdcust
    SideBet,          // cmdSBet
    Go,               // cmdGo with cmdGoP
    Stop,             // cmdStop with cmdStopP
    Chips,            // cmdChips
    CardArea,         // cardarea
    TournamentBoard,  // pnltour(0..7); an index names one
    TournamentPanel,  // pnlt1(0..2)
    TablePanel,       // Panel3D1(0..9)
};

// The control-bar buttons a hand's play switches, each with its toolbar tool.
enum class ActionButton { Hit, Stand, Double, Split, Surrender };

// How a card arrives at its place.
enum class CardAnimation {
    None,
    TurnInPlace,     // the up card turns where it lies
    TurnHoleCard,    // the hole card slides out, turns and slides home
    MoveDealerCard,  // a dealer card moves from the place ten slots on
    FromShoe,        // dealt from the shoe with the dealer's hand (Ultra-Real, animated)
};

// Chip places of a flight besides a hand slot's bet place.
namespace ChipPlace {
constexpr int Insurance = 0;  // the current hand's insurance place
constexpr int Rack = -1;      // the dealer's rack
constexpr int Bankroll = -2;  // the player's bankroll stacks
}  // namespace ChipPlace

// Where a drawing goes: 0 shows it at once, 2 collects it for a batched show, 3 leaves it on the
// back buffer only.
enum class DrawMode { Show = 0, Remember = 1, Collect = 2, BackOnly = 3 };

// Every drawing and control call the round flow and the table dialogs make on the table. No Qt
// types: the round runs headless against a recording fake, and the table window implements it
// through one adapter. Calls draw what the model already says; none changes the game.
class TableView {
  public:
    virtual ~TableView() = default;

    // Controls. index picks a member of a control array (TournamentBoard, TournamentPanel,
    // TablePanel); other controls ignore it.
    virtual void ShowControl(TableControl control, bool shown, int index = 0) = 0;
    virtual void EnableControl(TableControl control, bool enabled, int index = 0) = 0;
    virtual void SetCaption(TableControl control, const std::string& caption, int index = 0) = 0;
    virtual void FocusDealControl() = 0;
    // A panel's back and fore colours (RGB as 0xBBGGRR); views without coloured panels ignore it.
    virtual void ColorControl(TableControl control, std::uint32_t back, std::uint32_t fore) {
        (void)control;
        (void)back;
        (void)fore;
    }
    // One of the five action buttons with its toolbar tool.
    virtual void SetActionButton(ActionButton button, bool enabled) = 0;
    // The toolbar's Insure tool: enabled and captioned while a decision window is open.
    virtual void SetInsureTool(bool open) = 0;
    // Between rounds the Hit and Stand tools deal and rebet ("&Deal", "&Rebet"); off: blank.
    virtual void SetDealTools(bool between) = 0;
    // The bar's Menu tool: "&Menu" from the round's end until its cards are dealt; off: blank.
    virtual void SetMenuTool(bool between) = 0;
    // The Foul tool on the Controls and pop-up bands (the F key follows the first); off: blank.
    virtual void SetFoulTools(bool open) = 0;
    // Whether a button is on the control bar at all (the play buttons only for who asked for them).
    virtual void ShowActionButton(ActionButton button, bool shown) = 0;

    // The status box (RGB as 0xBBGGRR); an empty text hides it.
    virtual void ShowStatus(const std::string& text, std::uint32_t color) = 0;
    // The table-limit sign's caption and colours (RGB as 0xBBGGRR).
    virtual void ShowLimitSign(const std::string& caption, std::uint32_t backColor,
                               std::uint32_t foreColor) = 0;

    // Cards: the card code (1..52) at a card slot (-1..480), face up or down, as the model holds it.
    virtual void DrawCard(int slot, int card, bool faceUp, CardAnimation animation) = 0;
    // The dealer lays his cards onto one pile and carries it off to the tray (Ultra-Real, animated
    // cards); the model's cards stay until the sweep. Views that do not animate ignore it.
    virtual void GatherDealerCards(bool noHoleCard) { (void)noHoleCard; }
    // The dealer picks a player's hand up, each card onto the one before (Ultra-Real, animated
    // cards); the model's cards stay until the removal. Views that do not animate ignore it.
    virtual void PickUpCards(int hand) { (void)hand; }
    // The dealer's hand carries the hand picked up last off to the tray.
    virtual void GatherCards(int hand) { (void)hand; }
    // Restores the felt under the first eight card places of a hand.
    virtual void ClearHandCards(int hand) = 0;
    // The dealer takes a settled hand's cards off the felt while the round keeps them for the
    // sweep (the realistic table without the animation): its places are cleared and nothing draws
    // its cards again until the sweep removes them. Views that draw nothing ignore it.
    virtual void CollectHandCards(int hand) { (void)hand; }
    // A split's new hand starts at card slot `place`: the cut card laid out on the felt is taken off
    // when that place reaches it. Views without the cut card's picture ignore it.
    virtual void EraseCutCardUnder(int place) { (void)place; }
    // A split seat's hand was taken off: the cut card laid out on the felt goes too when the hand's
    // places reached it. Views without the cut card's picture ignore it.
    virtual void EraseCutCardOver(int hand) { (void)hand; }
    // The felt under every seat box between rounds, with what must stay.
    virtual void RestoreDirtyAreas() = 0;
    // Batches opened and not yet closed; between rounds there are none.
    virtual int OpenBatches() const = 0;

    // Chips and money: the amounts come as arguments, the view keeps only what it last drew.
    // stack -1 redraws every bankroll stack, 0..6 that stack.
    virtual void DrawBankroll(Money bankroll, int stack, DrawMode mode) = 0;
    // hand -1 every hand, 0 none; mode as the hand-money drawing's (0, 1, 2, 3, 5, 8, 9).
    virtual void DrawHandMoney(const BetsTable& bets, int hand, int mode) = 0;
    // A seat's money text beside its circles.
    virtual void ShowSeatMoney(int seat, Money amount) = 0;
    // Flies a chip stack worth amount between two places, (dx, dy) added to the end point. Places:
    // a hand slot's bet place, 0 the current hand's insurance place, -1 the dealer's rack, -2 the
    // bankroll; 999999 stands for one chip. Drawing only: the money has moved already or moves
    // after. Views that do not animate chips ignore it.
    virtual void MoveChips(int from, int to, Money amount, int dx, int dy) {
        (void)from;
        (void)to;
        (void)amount;
        (void)dx;
        (void)dy;
    }

    // The turn marker beside card slot 1..480; 0 removes it.
    virtual void ShowTurnMarker(int slot) = 0;
    // The shoe and tray pictures after cards left the shoe or the table (mode as DrawMode).
    virtual void DrawShoeAndTray(int cardsDealt, DrawMode mode) = 0;
    // The red cut card's slide to its place beside the dealer: how many frames it takes (none: it is
    // laid there at once), and frame n (0 first) shown over the table with the one before taken off.
    // The round waits between the frames.
    virtual int CutCardFrames() const { return 0; }
    virtual void SlideCutCard(int frame) { (void)frame; }
    // The red cut card laid beside the dealer; the table's clean-up after the round takes it off.
    virtual void ShowCutCard() {}

    // The count panel, peek panel n (0..4, or 10..13 in the centre-left), or none. ShowCountPeek
    // fills the count lines; ShowCountPanel also puts the panel up and stops the step timer, and
    // HideCountPeek takes it down.
    virtual void ShowCountPeek() = 0;
    virtual void ShowCountPanel() = 0;
    virtual void ShowPeekPanel(int panel) = 0;
    virtual void HidePeekPanels() = 0;
    virtual void HideCountPeek() = 0;

    // A hand's result label ("Win", "Bust" ...); an empty text takes it away.
    virtual void ShowResult(int hand, const std::string& text, std::uint32_t color) = 0;
    virtual void ClearResults() = 0;
    // A side-bet ring's result ("Win", "Lose") beside the ring of bet kind 8 or 9, shown until
    // that part of the table is next drawn.
    virtual void ShowSideBetResult(int hand, int kind, const std::string& text) = 0;

    // A sound file of the program's sounds, played asynchronously.
    virtual void PlaySound(const std::string& file) = 0;

    // The round engine's one-shot step timer (Timer1) and the tournament minutes (Timer2).
    virtual void ArmStepTimer(int milliseconds) = 0;
    virtual void StopStepTimer() = 0;
    virtual void SetTournamentClock(bool running) = 0;

  private:
    // A batch collects what is drawn and shows it at its close. Only BatchDrawGuard opens and
    // closes one, so no return between the two can leave it open.
    friend class BatchDrawGuard;  // round/RoundGuards.h
    virtual void BeginBatchDraw() = 0;
    virtual void EndBatchDraw() = 0;
};

}  // namespace ovanta
