#pragma once

#include <functional>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <array>
#include <optional>
#include <vector>

#include "graphics/ChipFlight.h"
#include "graphics/DealerGather.h"
#include "graphics/DrawCard.h"
#include "graphics/HandMoneyDrawing.h"
#include "graphics/HeldChipStack.h"
#include "round/TableView.h"

class QWidget;

namespace ovanta {

class frmtable;
struct TableSurfaces;
struct ChipTable;

// The table window's side of TableView: the one place that turns the round's calls into widget
// and drawing work. The drawing layer is attached once the table is built.
class frmtableView : public TableView, public CardFrames {
  public:
    explicit frmtableView(frmtable& window) : m_window(window) {}

    // A card's animation frame: the table's drawing layer repainted (the chips' surfaces are the
    // cards' too).
    void ShowFrame() override;

    // The card drawing and the chips of the table in force; unset: nothing is drawn.
    void SetCardDrawing(std::function<DrawCardContext*()> cards) { m_cards = std::move(cards); }
    // The shoe and tray pictures of the table in force; unset: nothing is drawn.
    void SetShoeDrawing(std::function<void(int cardsDealt, DrawMode mode)> shoe) { m_shoe = std::move(shoe); }
    void SetChipDrawing(TableSurfaces* surfaces, ChipTable* chips) {
        m_surfaces = surfaces;
        m_chips = chips;
    }

    // Chip flights: what they read of the options, speeds and round at the moment of a flight,
    // and the table's waits between their steps. Unset: no chips fly.
    void SetChipFlight(Waits& waits, std::function<ChipFlight()> flight) {
        m_flightWaits = &waits;
        m_flight = std::move(flight);
    }
    // Whether the helper character stands at the dealer's edge: the house's chips come and go
    // beside it. Unset: never.
    void SetHelperShown(std::function<bool()> shown) { m_helperShown = std::move(shown); }
    // How the dealer's cards lie, for the dealer's result label: option 130 and the Head-On table.
    // Unset: neither.
    struct DealerCardsWay {
        bool LeftToRight = false;
        bool HeadOn = false;
    };
    void SetDealerCardsWay(std::function<DealerCardsWay()> way) { m_dealerCardsWay = std::move(way); }
    // The stack in flight (idle between flights).
    const HeldChipStack& FlyingStack() const { return m_held; }
    // Where the cut card shows on its way to its place now (empty: not on its way).
    QRect CutCardFrame() const { return m_cutCardFrame; }

    // The money text under a seat's first circle as drawn now (none: no text).
    std::optional<Money> SeatMoneyLabel(int seat) const;
    // A result label on the table now.
    struct ShownLabel {
        int Hand = 0;
        QRect Area;
        QImage Picture;
    };
    const std::vector<ShownLabel>& ResultLabels() const { return m_labels; }

    // Under Multiple Action the bet stacks of the second and third dealer hands are drawn too.
    void SetMultipleAction(bool on) { m_money.MultipleAction = on; }

    void ShowControl(TableControl control, bool shown, int index) override;
    void EnableControl(TableControl control, bool enabled, int index) override;
    void SetCaption(TableControl control, const std::string& caption, int index) override;
    void ColorControl(TableControl control, std::uint32_t back, std::uint32_t fore) override;
    void FocusDealControl() override;
    void SetActionButton(ActionButton button, bool enabled) override;
    void SetInsureTool(bool open) override;
    void SetDealTools(bool between) override;
    void SetMenuTool(bool between) override;
    void SetFoulTools(bool open) override;
    void ShowActionButton(ActionButton button, bool shown) override;
    void ShowStatus(const std::string& text, std::uint32_t color) override;
    void ShowLimitSign(const std::string& caption, std::uint32_t backColor, std::uint32_t foreColor) override;
    void DrawCard(int slot, int card, bool faceUp, CardAnimation animation) override;
    // A card of the last hand, which the model no longer holds, face up at its old place.
    void DrawPastCard(int slot, int card);
    void GatherDealerCards(bool noHoleCard) override;
    void PickUpCards(int hand) override;
    void GatherCards(int hand) override;
    // A gather picture is on the table (a test looks in through a timer).
    bool Gathering() const { return m_gathering; }
    // The hand being picked up now (0: none).
    int PickingUp() const { return m_pickingUp; }
    void ClearHandCards(int hand) override;
    void CollectHandCards(int hand) override;
    // The card at `slot` belongs to a hand the dealer took off the felt before the sweep.
    bool CardCollected(int slot) const;
    void EraseCutCardUnder(int place) override;
    void EraseCutCardOver(int hand) override;
    void RestoreDirtyAreas() override;
    int OpenBatches() const override;
    void DrawBankroll(Money bankroll, int stack, DrawMode mode) override;
    void DrawHandMoney(const BetsTable& bets, int hand, int mode) override;
    void ShowSeatMoney(int seat, Money amount) override;
    void MoveChips(int from, int to, Money amount, int dx, int dy) override;
    void ShowTurnMarker(int slot) override;
    void DrawShoeAndTray(int cardsDealt, DrawMode mode) override;
    int CutCardFrames() const override;
    void SlideCutCard(int frame) override;
    void ShowCutCard() override;
    void ShowCountPeek() override;
    void ShowCountPanel() override;
    void ShowPeekPanel(int panel) override;
    void HidePeekPanels() override;
    void HideCountPeek() override;
    void ShowResult(int hand, const std::string& text, std::uint32_t color) override;
    void ShowSideBetResult(int hand, int kind, const std::string& text) override;
    void ClearResults() override;
    void PlaySound(const std::string& file) override;
    void ArmStepTimer(int milliseconds) override;
    void StopStepTimer() override;
    void SetTournamentClock(bool running) override;

  private:
    // The model's facts that put a marker chip on a bet.
    HandMoneyMarks MoneyMarks() const;
    void BeginBatchDraw() override;
    void EndBatchDraw() override;
    QWidget* Control(TableControl control, int index) const;
    // Each seat's money text follows the money the model holds at the seats just drawn: a human
    // seat shows its total, any other seat and an empty seat none.
    void SyncSeatMoneyLabels(int hand);
    void EraseSeatMoneyLabel(int seat);
    // A label lies over the cards: a card drawn under one gets it back on top.
    void KeepLabelsOnTop(const QRect& card);
    // After a card is drawn at slot: the labels over it back on top, the window told.
    void CardDrawn(const DrawCardContext& cards, int slot);
    // Takes a label off the table: the felt under it, then the cards it covered.
    void EraseLabel(const QRect& area);
    void RedrawCardsUnder(const QRect& area);
    void RedrawUncovered();
    void RedrawCardsUnder(int hand, const QRegion& erased);
    // The felt a hand's cards may cover: its first eight places, a sideways card's reach with them.
    QRegion HandPlaces(const DrawCardContext& cards, int hand) const;
    QWidget* Button(ActionButton button) const;
    // One step of a flight: the felt under the stack's last place back, the stack drawn at (x, y)
    // with what it covers saved, both shown.
    void DrawFlyingStack(const ChipTable& chips, const std::vector<int>& faces, int x, int y);
    // Where the cut card lies beside the dealer, in table pixels; empty before the table is built.
    QRect CutCardPlace(const DrawCardContext& cards) const;
    // The cut card's last slide frame taken off the visible table.
    void TakeOffCutCardFrame(TableSurfaces& t);
    // A pile of cards, its picture taken at `from`, carried off to the tray.
    void DrawCarryOff(const CarryOff& carry, const QImage& pile, Waits& waits);

    frmtable& m_window;
    std::function<DrawCardContext*()> m_cards;
    std::function<void(int, DrawMode)> m_shoe;
    // The turn marker: the back buffer under it and where it lies (x 0: none drawn).
    QImage m_markSave;
    QPoint m_markPos;
    TableSurfaces* m_surfaces = nullptr;
    ChipTable* m_chips = nullptr;
    std::function<ChipFlight()> m_flight;
    Waits* m_flightWaits = nullptr;
    bool m_gathering = false;
    int m_pickingUp = 0;
    // The last card of the hand picked up, as it lay, and its way to the tray.
    QImage m_pickedPile;
    CarryOff m_pickedCarry;
    std::function<bool()> m_helperShown;
    std::function<DealerCardsWay()> m_dealerCardsWay;
    HeldChipStack m_held;
    QRect m_flightArea;    // where the stack was last drawn
    QRect m_cutCardFrame;  // where the sliding cut card was last shown (empty: nowhere)
    // What the bet stacks show now, and the bets they were last drawn from (the clean-up redraws
    // them after restoring the felt).
    HandMoneyState m_money;
    BetsTable m_betsShown;
    // The result labels on the table now.
    std::vector<ShownLabel> m_labels;
    // The money text shown per seat 1..7.
    std::array<std::optional<Money>, 8> m_seatLabels;
    // Hands taken off the felt before the sweep, which keeps their cards in the round.
    std::array<bool, kHandSlots> m_collected{};
};

}  // namespace ovanta
